#!/usr/bin/env bash
# Desktop figures, run by hand after a build (never a test): under a private Xvfb with the
# software renderer, the game beside a bare SDL2 program in the same run.
#   - process start to the first presented frame (game and bare program);
#   - process start to the first screen accepting taps: the language screen on a first run, the
#     home screen of a saved game;
#   - median CPU time of a frame on the introduction's dialogue panel at 1920x1080, as played
#     (nothing changes between taps) and drawn whole;
#   - peak resident memory at the first frame and after walking every screen of the frame.
# Usage: bash tools/bench_desktop.sh [BUILD_DIR]   (default build/default; RUNS=N repeats)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
runs=${RUNS:-9}
game="$build/corvane"
bare="$build/corvane_bare_sdl"
[ -x "$game" ] && [ -x "$bare" ] || { echo "build first: cmake --build $build" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing (bash tools/setup.sh)" >&2; exit 1; }

work=$(mktemp -d)
Xvfb -displayfd 4 -screen 0 1920x1080x24 -nolisten tcp -noreset 4>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '\n' < "$work/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software

now_ns() { date +%s%N; }
# field N of the "timing WHAT" line in a log
timing() { awk -v what="$2" -v n="$3" '$1 == "timing" && $2 == what { print $n; exit }' "$1"; }
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# A saved game: a first run through the introduction to the first hero, closed by the script.
saved="$work/saved"
{ echo "call Lang_Eng"; for _ in $(seq 47); do echo next; done; echo "call Firstchoice_Velko"; } > "$work/first_run.txt"
"$game" --script "$work/first_run.txt" --data-dir "$saved" >/dev/null 2>&1
grep -q '"player":"velko"' "$saved/Save.json" || { echo "could not make a saved game" >&2; exit 1; }

echo frame > "$work/one_frame.txt"
for i in $(seq "$runs"); do
    t0=$(now_ns); "$bare" --window 1920x1080 2> "$work/bare.log"
    echo "$(( $(timing "$work/bare.log" first_frame 3) - t0 )) $(timing "$work/bare.log" first_frame 5)" >> "$work/bare.txt"

    rm -rf "$work/fresh"
    t0=$(now_ns); "$game" --window 1920x1080 --timing --script "$work/one_frame.txt" --data-dir "$work/fresh" >/dev/null 2> "$work/first.log"
    echo "$(( $(timing "$work/first.log" first_frame 3) - t0 )) $(( $(timing "$work/first.log" first_screen 3) - t0 )) $(timing "$work/first.log" first_frame 5)" >> "$work/first.txt"

    cp -r "$saved" "$work/again"
    t0=$(now_ns); "$game" --window 1920x1080 --timing --script "$work/one_frame.txt" --data-dir "$work/again" >/dev/null 2> "$work/saved.log"
    echo "$(( $(timing "$work/saved.log" first_screen 3) - t0 ))" >> "$work/saved.txt"
    rm -rf "$work/again"
done
renderer=$(timing "$work/first.log" first_frame 7)

# Frames on the introduction's panel at 1920x1080.
{ echo "call Lang_Eng"; echo "next"; echo "clips end"
  for _ in $(seq 240); do echo frame; done
  for _ in $(seq 120); do echo "frame redraw"; done; } > "$work/frames.txt"
"$game" --window 1920x1080 --script "$work/frames.txt" --data-dir "$work/frames" 2>/dev/null > "$work/frames.out"
idle_ms=$(grep '"drawn":0' "$work/frames.out" | sed 's/.*"cpu_ms":\([0-9.e-]*\).*/\1/' | median)
drawn_ms=$(grep '"drawn":1' "$work/frames.out" | sed 's/.*"cpu_ms":\([0-9.e-]*\).*/\1/' | median)

# Every screen of the frame, each shown to its end, then the peak memory of the whole session.
screens=(Lang Intro "FirstСhoice" Corvane4 Corvane3 Gate_present Gate_past Home Eldrun Training Choice_Character
         Memorial Book_vendra Flowers Get_money Get_skilm Print Buy_Character Buy_Suit)
{ for op in "${screens[@]}"; do echo "call $op"; echo "clips end"; echo frame; echo frame; done
  echo "net none"; echo "call RekloMoneyShow"; echo "clips end"; echo frame; } > "$work/walk.txt"
cp -r "$saved" "$work/walk"
"$game" --window 1920x1080 --timing --script "$work/walk.txt" --data-dir "$work/walk" 2> "$work/walk.log" > "$work/walk.out"
visited=$(grep -o '"screen":"[a-z_0-9]*"' "$work/walk.out" | sort -u | wc -l)
walk_kib=$(timing "$work/walk.log" exit 5)

bare_ms=$(awk '{ print $1 / 1e6 }' "$work/bare.txt" | median)
bare_kib=$(awk '{ print $2 }' "$work/bare.txt" | median)
first_ms=$(awk '{ print $1 / 1e6 }' "$work/first.txt" | median)
lang_ms=$(awk '{ print $2 / 1e6 }' "$work/first.txt" | median)
first_kib=$(awk '{ print $3 }' "$work/first.txt" | median)
home_ms=$(awk '{ print $1 / 1e6 }' "$work/saved.txt" | median)

awk -v bare="$bare_ms" -v first="$first_ms" -v lang="$lang_ms" -v home="$home_ms" -v idle="$idle_ms" \
    -v drawn="$drawn_ms" -v bk="$bare_kib" -v fk="$first_kib" -v wk="$walk_kib" -v runs="$runs" \
    -v visited="$visited" -v renderer="$renderer" '
function verdict(ok) { return ok ? "within" : "OVER" }
BEGIN {
    printf "desktop figures, median of %d runs, 1920x1080, renderer %s\n", runs, renderer
    printf "  first frame                 bare %7.1f ms   game %7.1f ms   %.2fx  (budget 1.5x)  %s\n", bare, first, first / bare, verdict(first <= 1.5 * bare)
    printf "  language screen, first run                  game %7.1f ms   %.2fx  (budget 3x)    %s\n", lang, lang / bare, verdict(lang <= 3 * bare)
    printf "  home screen, saved game                     game %7.1f ms   %.2fx  (budget 3x)    %s\n", home, home / bare, verdict(home <= 3 * bare)
    printf "  frame on a dialogue panel, as played        %7.3f ms CPU         (budget 2 ms)  %s\n", idle, verdict(idle <= 2)
    printf "  frame on a dialogue panel, drawn whole      %7.3f ms CPU         (budget 2 ms)  %s\n", drawn, verdict(drawn <= 2)
    printf "  peak RSS at first frame     bare %7.1f MiB  game %7.1f MiB         (budget 40 MiB)  %s\n", bk / 1024, fk / 1024, verdict(fk <= 40 * 1024)
    printf "  peak RSS after the walk (%d screens)         %7.1f MiB         (budget 100 MiB) %s\n", visited, wk / 1024, verdict(wk <= 100 * 1024)
}'
