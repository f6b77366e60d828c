#!/usr/bin/env python3
"""Bakes the game's media from their sources: the outcome videos described in
content/videos.toml, made from the game's own art (content/art) and hand signs, and the music
track described in content/music/theme.toml. Output: content/videos/<field>.webm (VP9, with a
short sound) and content/music/theme.ogg (Vorbis). Results are cached: a file is baked again
only when its description, its pictures or this tool change.

Needs ffmpeg and rsvg-convert. Usage: bake_media.py [--content DIR] [--jobs N] [--force]
"""
import argparse
import concurrent.futures
import hashlib
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import tomllib
import wave

W, H, FPS, SECONDS = 640, 360, 24, 4.0
PORTRAIT_H = 250


def sh(cmd):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed: {r.stderr.strip()[-800:]}")


def art_path(content, picture):
    """'velko[2]' -> content/art/velko/2.svg; a bare name is a background."""
    if "[" in picture:
        name, index = picture[:-1].split("[")
        return os.path.join(content, "art", name, f"{index}.svg")
    return os.path.join(content, "art", "backgrounds", f"{picture}.svg")


def placeholder_svg(name, w, h):
    hue = int(hashlib.sha1(name.encode()).hexdigest()[:6], 16)
    r, g, b = (hue >> 16) & 255, (hue >> 8) & 255, hue & 255
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="8" y="8" width="{w-16}" height="{h-16}" rx="24" fill="rgb({r},{g},{b})" opacity="0.85"/></svg>')


def render(content, picture, height, out, tmp, width=None):
    """Rasterises a picture to PNG at the given height (placeholder when the art is missing)."""
    src = art_path(content, picture)
    if not os.path.exists(src):
        src = os.path.join(tmp, hashlib.sha1(picture.encode()).hexdigest() + ".svg")
        with open(src, "w") as f:
            f.write(placeholder_svg(picture, width or height * 4 // 5, height))
    cmd = ["rsvg-convert", "-h", str(height), "-o", out, src]
    if width:
        cmd = ["rsvg-convert", "-w", str(width), "-h", str(height), "--keep-aspect-ratio", "-o", out, src]
    sh(cmd)


def inputs_of(video):
    pics = [video["place"], video["look"]]
    if video["opponent"]:
        pics.append(video["opponent"])
    pics += [f"sprite_combo[{k}]" for k in signs_of(video)]
    pics += [video["stars"]] if video.get("stars") else []
    return pics


def signs_of(video):
    # The row shown is a fixed function of the video's name, so every bake draws the same one.
    seed = int(hashlib.sha1(video["field"].encode()).hexdigest(), 16)
    return [(seed >> (4 * i)) % 12 for i in range(video["signs"])]


def stamp_of(content, video, tool_hash):
    h = hashlib.sha256(tool_hash.encode())
    h.update(json.dumps(video, sort_keys=True).encode())
    for p in inputs_of(video):
        path = art_path(content, p)
        h.update(p.encode())
        if os.path.exists(path):
            with open(path, "rb") as f:
                h.update(f.read())
    return h.hexdigest()


def bake_video(content, video, out):
    with tempfile.TemporaryDirectory() as tmp:
        bg, hero, opp = (os.path.join(tmp, n) for n in ("bg.png", "hero.png", "opp.png"))
        render(content, video["place"], H, bg, tmp, width=W)
        render(content, video["look"], PORTRAIT_H, hero, tmp)
        win = video["result"] == "win"
        args = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
                "-loop", "1", "-t", str(SECONDS), "-i", bg, "-loop", "1", "-t", str(SECONDS), "-i", hero]
        n = 2
        if video["opponent"]:
            render(content, video["opponent"], PORTRAIT_H, opp, tmp)
            args += ["-loop", "1", "-t", str(SECONDS), "-i", opp]
            opp_index = n
            n += 1
        sign_inputs = []
        for i, k in enumerate(signs_of(video)):
            p = os.path.join(tmp, f"sign{i}.png")
            render(content, f"sprite_combo[{k}]", 64, p, tmp)
            args += ["-loop", "1", "-t", str(SECONDS), "-i", p]
            sign_inputs.append(n)
            n += 1
        star_index = None
        if video.get("stars"):
            p = os.path.join(tmp, "stars.png")
            render(content, video["stars"], 30, p, tmp)
            args += ["-loop", "1", "-t", str(SECONDS), "-i", p]
            star_index = n
            n += 1
        # The ending's sound: a rising chime for a win, a falling horn for a loss.
        if win:
            tone = "0.25*sin(2*PI*t*(523+262*floor(4*(t-2.8))))*exp(-4*mod(t-2.8,0.25))*gte(t,2.8)"
        else:
            tone = "0.25*sin(2*PI*t*(220-40*(t-2.8)))*exp(-1.5*(t-2.8))*gte(t,2.8)"
        clack = "0.15*sin(2*PI*880*t)*exp(-30*mod(t-1,0.45))*between(t,1,2.6)"
        args += ["-f", "lavfi", "-t", str(SECONDS), "-i",
                 f"aevalsrc='{tone}+{clack}':s=48000:c=stereo"]
        audio_index = n

        f = [f"[0:v]scale={W}:{H},setsar=1,format=rgba[s0]"]
        last = "s0"
        # The hero comes in from the left, the opponent from the right; the loser sinks.
        sink = "+if(gt(t,2.8),(t-2.8)*220,0)"
        hero_y = f"H-h{'' if win else sink}"
        f.append(f"[{last}][1:v]overlay=x='min(30,-260+290*t/0.8)':y='{hero_y}'[s1]")
        last = "s1"
        if video["opponent"]:
            opp_y = f"H-h{sink if win else ''}"
            f.append(f"[{last}][{opp_index}:v]overlay=x='max(W-w-30,W+30-(w+60)*t/0.8)':y='{opp_y}'[s2]")
            last = "s2"
        count = len(sign_inputs)
        for i, idx in enumerate(sign_inputs):
            x = W // 2 - (count * 72) // 2 + i * 72 + 4
            start = 1.0 + i * 0.3
            f.append(f"[{last}][{idx}:v]overlay=x={x}:y=60:enable='between(t,{start:.2f},2.8)'[g{i}]")
            last = f"g{i}"
        if star_index is not None:
            f.append(f"[{last}][{star_index}:v]overlay=x=16:y=14[st]")
            last = "st"
        if win:
            f.append(f"[{last}]drawbox=x=0:y=0:w=iw:h=ih:t=fill:color=0xffd36b@0.28:enable='gte(t,2.8)'[e]")
        else:
            f.append(f"[{last}]hue=s='if(gte(t,2.8),0.15,1)',"
                     f"drawbox=x=0:y=0:w=iw:h=ih:t=fill:color=0x1a1f2e@0.35:enable='gte(t,2.8)'[e]")
        f.append(f"[e]fade=t=in:st=0:d=0.3,fade=t=out:st={SECONDS-0.4}:d=0.4,format=yuv420p[v]")
        args += ["-filter_complex", ";".join(f), "-map", "[v]", "-map", f"{audio_index}:a",
                 "-r", str(FPS), "-t", str(SECONDS),
                 "-c:v", "libvpx-vp9", "-pix_fmt", "yuv420p", "-b:v", "0", "-crf", "38",
                 "-deadline", "realtime", "-cpu-used", "8", "-row-mt", "1",
                 "-c:a", "libvorbis", "-q:a", "3", out + ".part.webm"]
        sh(args)
        os.replace(out + ".part.webm", out)


def midi_hz(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def bake_music(theme, out):
    rate = 44100
    step = 60.0 / theme["tempo"] / 2  # eighth notes
    melody, pads = theme["melody"], theme["pads"]
    bar = 8
    total = int(len(melody) * step * rate) * theme["loops"]
    samples = [0.0] * total
    one = int(len(melody) * step * rate)
    for loop in range(theme["loops"]):
        base = loop * one
        for i, note in enumerate(melody):
            if not note:
                continue
            start, length = base + int(i * step * rate), int(step * 1.8 * rate)
            hz = midi_hz(note)
            for j in range(length):
                if start + j >= total:
                    break
                t = j / rate
                env = min(1.0, t * 40) * math.exp(-3.0 * t)
                samples[start + j] += 0.22 * env * (math.sin(2 * math.pi * hz * t) + 0.3 * math.sin(4 * math.pi * hz * t))
        for b, chord in enumerate(pads):
            start, length = base + int(b * bar * step * rate), int(bar * step * rate)
            for j in range(length):
                if start + j >= total:
                    break
                t = j / rate
                env = min(1.0, t * 2, (length - j) / rate * 2)
                samples[start + j] += 0.05 * env * sum(math.sin(2 * math.pi * midi_hz(n) * t) for n in chord)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "theme.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))
        sh(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", wav, "-c:a", "libvorbis", "-q:a", "4",
            out + ".part.ogg"])
        os.replace(out + ".part.ogg", out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--content", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--force", action="store_true")
    a = ap.parse_args()
    content = os.path.abspath(a.content)
    for tool in ("ffmpeg", "rsvg-convert"):
        if not shutil.which(tool):
            sys.exit(f"bake_media: {tool} is missing (tools/setup.sh installs it)")
    with open(__file__, "rb") as f:
        tool_hash = hashlib.sha256(f.read()).hexdigest()

    with open(os.path.join(content, "videos.toml"), "rb") as f:
        videos = tomllib.load(f)["videos"]
    out_dir = os.path.join(content, "videos")
    os.makedirs(out_dir, exist_ok=True)
    stamps_path = os.path.join(out_dir, "stamps.json")
    try:
        with open(stamps_path) as f:
            stamps = json.load(f)
    except (OSError, ValueError):
        stamps = {}

    todo = []
    for v in videos:
        out = os.path.join(out_dir, v["field"] + ".webm")
        stamp = stamp_of(content, v, tool_hash)
        if a.force or stamps.get(v["field"]) != stamp or not os.path.exists(out):
            todo.append((v, out, stamp))
    music_src = os.path.join(content, "music", "theme.toml")
    music_out = os.path.join(content, "music", "theme.ogg")
    with open(music_src, "rb") as f:
        music_bytes = f.read()
    music_stamp = hashlib.sha256(tool_hash.encode() + music_bytes).hexdigest()
    music_due = a.force or stamps.get("music") != music_stamp or not os.path.exists(music_out)

    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futures = {pool.submit(bake_video, content, v, out): (v, stamp) for v, out, stamp in todo}
        if music_due:
            futures[pool.submit(bake_music, tomllib.loads(music_bytes.decode()), music_out)] = (None, music_stamp)
        for fut in concurrent.futures.as_completed(futures):
            v, stamp = futures[fut]
            key = v["field"] if v else "music"
            try:
                fut.result()
                stamps[key] = stamp
            except Exception as e:  # report every failure, keep what succeeded
                failures.append(f"{key}: {e}")
    with open(stamps_path + ".part", "w") as f:
        json.dump(stamps, f, indent=1, sort_keys=True)
    os.replace(stamps_path + ".part", stamps_path)
    print(f"bake_media: {len(todo)} video(s){' and the music' if music_due else ''} baked, "
          f"{len(videos) - len(todo)} cached")
    if failures:
        sys.exit("bake_media: failed:\n  " + "\n  ".join(failures))


if __name__ == "__main__":
    main()
