#!/usr/bin/env python3
"""Video benchmark, run by hand: for a few outcome videos, the game's player (offscreen, software
renderer, real-time pacing) beside `ffmpeg -f null` decoding the same file, in the same run.
Prints each file's CPU seconds per second of video for both, their ratio (budget: within 1.5x,
in the window as the game first opens it, 1280 x 720, where the videos show at their own size),
the same ratio in a 1920 x 1080 window (scaled up), and how late pictures reached the screen (on
time: later than one frame is a miss). Beside the budget's measure it prints the player's CPU
over `ffmpeg -re` (the same tool decoding at the video's own pace, as a player must): on a
virtual machine, decoding one picture at a time after a pause costs more than decoding flat out.
Each figure is the median of VIDEO_RUNS rounds (default 5).

Usage: tools/bench_video.py [BUILD_DIR] [FILES...]
"""
import glob
import json
import os
import resource
import statistics
import subprocess
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "default")
files = sys.argv[2:] or sorted(glob.glob(os.path.join(root, "content", "videos", "*.webm")))[:6]
player_exe = os.path.join(build, "corvane_bench_video")


def child_cpu(cmd, env=None):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    out = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env, check=True).stdout
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime), out


env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_FRAMEBUFFER_ACCELERATION="0")
runs = int(os.environ.get("VIDEO_RUNS", "5"))


def player(f, *args):
    return json.loads(child_cpu([player_exe, f, *args], env)[1])


def ffmpeg_cpu(f, *pace):
    return child_cpu(["ffmpeg", "-hide_banner", "-loglevel", "error", "-threads", "1", *pace, "-i", f, "-f", "null",
                      "-"])[0]


def ratio(a, b):
    return a / b if b else float("inf")


# The runs of each file are interleaved, one of each kind after the other, and every ratio is
# taken within one round: this machine's speed drifts over minutes, and measuring the player in
# one stretch and the tool in another would put that drift into the ratio.
worst = worst_decode = worst_large = worst_paced = 0.0
print(f"{'file':28} {'player cpu/s':>12} {'decode only':>12} {'ffmpeg cpu/s':>12} {'ratio':>6} {'decode':>6} "
      f"{'1080p':>6} {'to -re':>6} {'late p95':>9} {'late max':>9}")
for f in files:
    rounds = []
    for _ in range(runs):
        r = player(f)
        ff = ffmpeg_cpu(f) / r["seconds"]
        d = player(f, "--decode-only")["cpu_per_video_second"]
        large = player(f, "--size", "1920x1080")["cpu_per_video_second"]
        paced = ffmpeg_cpu(f, "-re") / r["seconds"]
        rounds.append({"r": r, "ff": ff, "d": d, "ratio": ratio(r["cpu_per_video_second"], ff),
                       "decode": ratio(d, ff), "large": ratio(large, ff),
                       "paced": ratio(r["cpu_per_video_second"], paced)})
    med = lambda key: statistics.median(x[key] for x in rounds)
    r = sorted((x["r"] for x in rounds), key=lambda x: x["cpu_per_video_second"])[len(rounds) // 2]
    ratio_, decode_ratio, large_ratio, paced_ratio = med("ratio"), med("decode"), med("large"), med("paced")
    worst = max(worst, ratio_)
    worst_decode = max(worst_decode, decode_ratio)
    worst_large = max(worst_large, large_ratio)
    worst_paced = max(worst_paced, paced_ratio)
    print(f"{os.path.basename(f):28} {r['cpu_per_video_second']:12.4f} {med('d'):12.4f} "
          f"{med('ff'):12.4f} {ratio_:6.2f} {decode_ratio:6.2f} {large_ratio:6.2f} {paced_ratio:6.2f} "
          f"{r['late_p95_ms']:7.1f}ms {r['late_max_ms']:7.1f}ms  (frame {r['frame_ms']:.1f}ms)")
print(f"worst ratio {worst:.2f} with drawing, {worst_decode:.2f} decoding alone (budget 1.5), "
      f"{worst_large:.2f} drawing in a 1920 x 1080 window, {worst_paced:.2f} to ffmpeg -re")
