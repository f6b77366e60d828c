#!/usr/bin/env python3
"""Bakes the game's media from their sources: the outcome videos described in
content/videos.toml, made from the game's own art (content/art) and hand signs, and the music
track described in content/music/theme.toml. Output: content/videos/<field>.webm (VP9 at
1280 x 720, with a short sound as loud as the music plays) and content/music/theme.ogg
(Vorbis). Results are cached: a file is baked again only when its description, its pictures,
the music's loudness or this tool change.

Needs ffmpeg and rsvg-convert. Usage: bake_media.py [--content DIR] [--jobs N] [--force]
"""
import argparse
import concurrent.futures
import hashlib
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import tomllib
import wave

# The videos fill the 16:9 screen; K scales every position, drawn for 640 x 360, to the size baked.
# 1280 x 720 is the game's window as it first opens: there a picture is shown at its own size,
# with nothing to scale, and drawing it costs a conversion and a copy (tools/bench_video.py).
# Larger windows scale it up; K follows W if it changes.
W, H, FPS, SECONDS = 1280, 720, 24, 4.0
K = W / 640
PORTRAIT_H = int(250 * K)
END = 2.8  # when the duel is decided: the winner's rosette, the light, the loser's sinking


def sh(cmd):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed: {r.stderr.strip()[-800:]}")
    return r


def art_path(content, picture):
    """'velko[2]' -> content/art/velko/2.svg; 'video/winner' -> content/art/video/winner.svg; a
    bare name is a background."""
    if "[" in picture:
        name, index = picture[:-1].split("[")
        return os.path.join(content, "art", name, f"{index}.svg")
    if "/" in picture:
        return os.path.join(content, "art", f"{picture}.svg")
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


def looks_of(video):
    """The hero's picture, or the group's pictures side by side."""
    look = video["look"]
    return look if isinstance(look, list) else [look]


FLAMES = [f"video/flame{i}" for i in range(4)]


def inputs_of(video):
    pics = [video["place"]] + looks_of(video)
    if video["opponent"]:
        pics.append(video["opponent"])
    if video.get("prop"):
        pics.append(video["prop"])
    if video.get("beacon"):
        pics += FLAMES
    pics.append("video/winner")
    pics += [f"sprite_combo[{k}]" for k in signs_of(video)]
    pics += [video["stars"]] if video.get("stars") else []
    return pics


def signs_of(video):
    # The row shown is a fixed function of the video's name, so every bake draws the same one.
    seed = int(hashlib.sha1(video["field"].encode()).hexdigest(), 16)
    return [(seed >> (4 * i)) % 12 for i in range(video["signs"])]


def stamp_of(content, video, tool_hash, level_db):
    h = hashlib.sha256(tool_hash.encode())
    h.update(json.dumps(video, sort_keys=True).encode())
    h.update(f"{level_db:.1f}".encode())
    for p in inputs_of(video):
        path = art_path(content, p)
        h.update(p.encode())
        if os.path.exists(path):
            with open(path, "rb") as f:
                h.update(f.read())
    return h.hexdigest()


def loudness(inputs):
    """Integrated loudness (LUFS) of the sound of the given ffmpeg inputs."""
    r = sh(["ffmpeg", "-hide_banner", "-nostats"] + inputs + ["-af", "ebur128=framelog=verbose", "-f", "null", "-"])
    found = re.findall(r"I:\s+(-?[0-9.]+) LUFS", r.stderr)
    if not found:
        raise RuntimeError("ffmpeg measured no loudness")
    return float(found[-1])


def sound_of(win):
    """The ending's sound: a rising chime for a win, a falling horn for a loss, over the clack of
    the signs."""
    if win:
        tone = f"0.25*sin(2*PI*t*(523+262*floor(4*(t-{END}))))*exp(-4*mod(t-{END},0.25))*gte(t,{END})"
    else:
        tone = f"0.25*sin(2*PI*t*(220-40*(t-{END})))*exp(-1.5*(t-{END}))*gte(t,{END})"
    clack = "0.15*sin(2*PI*880*t)*exp(-30*mod(t-1,0.45))*between(t,1,2.6)"
    return f"aevalsrc='{tone}+{clack}':s=48000:c=stereo"


_raw_levels = {}


def sound_gain(win, level_db):
    """The gain that brings the sound of a win or a loss to the music's loudness as played."""
    if win not in _raw_levels:
        _raw_levels[win] = loudness(["-f", "lavfi", "-t", str(SECONDS), "-i", sound_of(win)])
    return level_db - _raw_levels[win]


def bake_video(content, video, out, level_db):
    with tempfile.TemporaryDirectory() as tmp:
        n = 0
        args = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"]

        def still(picture, height, width=None):
            nonlocal n
            path = os.path.join(tmp, f"in{n}.png")
            render(content, picture, height, path, tmp, width)
            args.extend(["-loop", "1", "-t", str(SECONDS), "-i", path])
            n += 1
            return n - 1

        win = video["result"] == "win"
        friend = video.get("friend", False)
        bg = still(video["place"], H, W)
        group = looks_of(video)
        hero_h = PORTRAIT_H if len(group) == 1 else int(PORTRAIT_H * 0.82)
        heroes = [still(p, hero_h) for p in group]
        opp = still(video["opponent"], PORTRAIT_H) if video["opponent"] else None
        prop = still(video["prop"], int(84 * K)) if video.get("prop") else None
        flames = [still(f, int(h * K)) for f, h in zip(FLAMES, (44, 80, 160, 150))] if video.get("beacon") else []
        mark = still("video/winner", int(84 * K))
        signs = [still(f"sprite_combo[{k}]", int(64 * K)) for k in signs_of(video)]
        stars = still(video["stars"], int(30 * K)) if video.get("stars") else None
        args += ["-f", "lavfi", "-t", str(SECONDS), "-i", sound_of(win)]
        audio = n

        f = [f"[{bg}:v]scale={W}:{H},setsar=1,format=rgba[s0]"]
        last = "s0"

        def over(src, x, y, enable=None):
            nonlocal last
            tag = f"o{len(f)}"
            on = f":enable='{enable}'" if enable else ""
            f.append(f"[{last}][{src}]overlay=x='{x}':y='{y}'{on}[{tag}]")
            last = tag

        # The beacon catches once the signs are shown and roars from the moment the duel is won.
        if flames:
            bx, by = 800 * W / 1600, (900 - 380 * 1.4 + 18) * H / 900
            over(f"{flames[0]}:v", f"{bx:.0f}-w/2", f"{by:.0f}-h", "between(t,2.0,2.4)")
            over(f"{flames[1]}:v", f"{bx:.0f}-w/2", f"{by:.0f}-h", f"between(t,2.4,{END})")
            over(f"{flames[2]}:v", f"{bx:.0f}-w/2", f"{by:.0f}-h", f"gte(t,{END})*lt(mod(t,0.24),0.12)")
            over(f"{flames[3]}:v", f"{bx:.0f}-w/2", f"{by:.0f}-h", f"gte(t,{END})*gte(mod(t,0.24),0.12)")
        # The heroes come in from the left, the other side from the right; the loser sinks. A
        # friend (no duel) stays standing whatever happens.
        sink = f"+if(gt(t,{END}),(t-{END})*{220 * K:.0f},0)"
        hero_w = hero_h * 4 // 5
        step = int(110 * K) if len(group) > 1 else 0
        for i, h in enumerate(heroes):
            x0 = int(30 * K) + i * step - (int(20 * K) if len(group) > 1 else 0)
            y = f"H-h{'' if win or friend else sink}"
            over(f"{h}:v", f"min({x0},{x0 - int(290 * K)}+{int(290 * K)}*t/0.8)", y)
        opp_w = PORTRAIT_H * 4 // 5
        if opp is not None:
            src = f"{opp}:v"
            if prop is not None:
                # held in front of the chest, low on the bust
                f.append(f"[{opp}:v][{prop}:v]overlay=x={int(6 * K)}:y=h*0+{int(150 * K)}[held]")
                src = "held"
            y = f"H-h{sink if win and not friend else ''}"
            over(src, f"max(W-w-{int(30 * K)},W+{int(30 * K)}-(w+{int(60 * K)})*t/0.8)", y)
        count = len(signs)
        for i, idx in enumerate(signs):
            x = W // 2 - (count * int(72 * K)) // 2 + i * int(72 * K) + int(4 * K)
            start = 1.0 + i * 0.3
            over(f"{idx}:v", str(x), str(int(60 * K)), f"between(t,{start:.2f},{END})")
        if stars is not None:
            over(f"{stars}:v", str(int(16 * K)), str(int(14 * K)))
        if win:
            f.append(f"[{last}]drawbox=x=0:y=0:w=iw:h=ih:t=fill:color=0xffd36b@0.28:enable='gte(t,{END})'[e]")
        else:
            f.append(f"[{last}]hue=s='if(gte(t,{END}),0.15,1)',"
                     f"drawbox=x=0:y=0:w=iw:h=ih:t=fill:color=0x1a1f2e@0.35:enable='gte(t,{END})'[e]")
        last = "e"
        # The winner's rosette over their head, in full colour over the ending's light or grey:
        # the heroes' on a win (over the middle of a group), the other side's on a loss.
        if win or opp is not None:
            if win:
                cx = int(30 * K) + (hero_w + step * (len(group) - 1)) // 2 - (int(20 * K) if len(group) > 1 else 0)
                top = H - hero_h
            else:
                cx = W - int(30 * K) - opp_w // 2
                top = H - PORTRAIT_H
            f.append(f"[{mark}:v]format=rgba,fade=t=in:st={END}:d=0.25:alpha=1[mk]")
            over("mk", f"{cx}-w/2", f"{top - int(36 * K)}", f"gte(t,{END})")
        f.append(f"[{last}]fade=t=in:st=0:d=0.3,fade=t=out:st={SECONDS-0.4}:d=0.4,format=yuv420p[v]")
        # the sound at the music's loudness as the game plays it
        f.append(f"[{audio}:a]volume={sound_gain(win, level_db):.2f}dB[a]")
        args += ["-filter_complex", ";".join(f), "-map", "[v]", "-map", "[a]",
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

    music_src = os.path.join(content, "music", "theme.toml")
    music_out = os.path.join(content, "music", "theme.ogg")
    with open(music_src, "rb") as f:
        music_bytes = f.read()
    music_stamp = hashlib.sha256(tool_hash.encode() + music_bytes).hexdigest()
    music_due = a.force or stamps.get("music") != music_stamp or not os.path.exists(music_out)
    failures = []
    # The music first: the videos' sound is made as loud as the music sounds in the game, at the
    # scene's volume for it.
    if music_due:
        try:
            bake_music(tomllib.loads(music_bytes.decode()), music_out)
            stamps["music"] = music_stamp
        except Exception as e:
            failures.append(f"music: {e}")
    with open(os.path.join(content, "scene.toml"), "rb") as f:
        volume = tomllib.load(f).get("music", {}).get("volume", 0.3)
    level_db = loudness(["-i", music_out]) + 20 * math.log10(volume) if os.path.exists(music_out) else -24.0

    todo = []
    for v in videos:
        out = os.path.join(out_dir, v["field"] + ".webm")
        stamp = stamp_of(content, v, tool_hash, level_db)
        if a.force or stamps.get(v["field"]) != stamp or not os.path.exists(out):
            todo.append((v, out, stamp))

    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futures = {pool.submit(bake_video, content, v, out, level_db): (v, stamp) for v, out, stamp in todo}
        for fut in concurrent.futures.as_completed(futures):
            v, stamp = futures[fut]
            key = v["field"]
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
