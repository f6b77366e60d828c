#!/usr/bin/env bash
# Desktop figures, run by hand after a build (never a test): under a private Xvfb at 1920x1080,
# the game beside a bare SDL2 program (software renderer, no GL) in the same run.
#   - process start to the first presented frame (game and bare program);
#   - process start to the first screen complete: the first presented frame in which every
#     picture of the screen is drawn from its own art (no placeholder, nothing still being
#     drawn), on a first run (no save, no picture cache of the player's own) and on a saved game
#     (made in the same window size); beside it, when that screen first took taps;
#   - the same first screen seen from outside, when the X screen first shows the complete
#     picture the game presented (tools/bench_screen_poll);
#   - the plain start (the game picks its renderer) beside a start asked for OpenGL;
#   - CPU time of whole frames at 1920x1080: the introduction's panel drawn whole, and every
#     frame drawn during screen changes and their fades;
#   - the video player beside `ffmpeg -f null` (tools/bench_video.py);
#   - peak resident memory at the first frame and over a whole play: every screen of the frame,
#     every chapter scene for every hero, one outcome video.
# Usage: bash tools/bench_desktop.sh [BUILD_DIR]   (default build/default; RUNS=N repeats)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
runs=${RUNS:-9}
game="$build/corvane"
bare="$build/corvane_bare_sdl"
poll="$build/corvane_bench_screen_poll"
[ -x "$game" ] && [ -x "$bare" ] && [ -x "$poll" ] || { echo "build first: cmake --build $build" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing (bash tools/setup.sh)" >&2; exit 1; }

work=$(mktemp -d)
Xvfb -displayfd 4 -screen 0 1920x1080x24 -nolisten tcp -noreset 4>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '\n' < "$work/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION CORVANE_ART_CACHE
# The floor: SDL's software renderer without loading GL at all.
bare_env=(env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
size=1920x1080

now_ns() { date +%s%N; }
# field N of the "timing WHAT" line in a log
timing() { awk -v what="$2" -v n="$3" '$1 == "timing" && $2 == what { print $n; exit }' "$1"; }
# Figures a build does not report are "nan", a screen never seen is -1: both are left out.
median() { { grep -E '^[0-9]' || true; } | sort -n | awk '{ a[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
pct95() { { grep -E '^[0-9]' || true; } | sort -n | awk '{ a[NR] = $1 } END { i = int(NR * 0.95); if (i < 1) i = 1; print NR ? a[i] : "nan" }'; }
since() { if [ -n "$1" ]; then echo $(( $1 - $2 )); else echo nan; fi; }
cpu_of() { { grep "\"drawn\":$2" "$1" || true; } | sed 's/.*"cpu_ms":\([0-9.e-]*\).*/\1/'; }

# Saved games, made in the same window: a first run through the introduction to the first hero,
# closed on the home screen a saved game opens on; and the same closed before home was ever
# shown at this size (its hero's portrait there has to be rasterised on the next start).
saved="$work/saved" cold="$work/saved_cold"
{ echo "call Lang_Eng"; for _ in $(seq 47); do echo next; done; echo "call Firstchoice_Velko"; } > "$work/first_run.txt"
"$game" --window $size --script "$work/first_run.txt" --data-dir "$cold" >/dev/null 2>&1
{ cat "$work/first_run.txt"; echo "call Home"; echo "clips end"; echo "shot $work/home_seen.png"; } > "$work/to_home.txt"
"$game" --window $size --script "$work/to_home.txt" --data-dir "$saved" >/dev/null 2>&1
for d in "$saved" "$cold"; do
    grep -q '"player":"velko"' "$d/Save.json" || { echo "could not make a saved game" >&2; exit 1; }
done

# One start: the game's figures (ms from process start) into FILE as "first_frame first_screen
# first_complete rss_at_first_frame renderer".
start() {  # start FILE DATA_DIR [ENV...]
    local out=$1 data=$2; shift 2
    local t0; t0=$(now_ns)
    env "$@" "$game" --window $size --timing --script "$work/one_frame.txt" --data-dir "$data" >/dev/null 2> "$work/start.log"
    echo "$(since "$(timing "$work/start.log" first_frame 3)" "$t0") $(since "$(timing "$work/start.log" first_screen 3)" "$t0")" \
         "$(since "$(timing "$work/start.log" first_complete 3)" "$t0") $(timing "$work/start.log" first_frame 5)" \
         "$(timing "$work/start.log" first_frame 7)" >> "$out"
}
# The script waits until the first screen is complete, then a little longer, so that the
# complete frame is presented and seen before the window closes.
{ echo frame; echo "shot $work/complete.png"; echo "tick 0.2"; } > "$work/one_frame.txt"

for i in $(seq "$runs"); do
    t0=$(now_ns); "${bare_env[@]}" "$bare" --window $size 2> "$work/bare.log"
    echo "$(( $(timing "$work/bare.log" first_frame 3) - t0 )) $(timing "$work/bare.log" first_frame 5)" >> "$work/bare.txt"
    rm -rf "$work/fresh"; start "$work/first.txt" "$work/fresh"
    cp -r "$saved" "$work/again"; start "$work/saved.txt" "$work/again"; rm -rf "$work/again"
    cp -r "$cold" "$work/again"; start "$work/cold.txt" "$work/again"; rm -rf "$work/again"
    rm -rf "$work/fresh"; start "$work/gl.txt" "$work/fresh" SDL_RENDER_DRIVER=opengl
done
renderer=$(awk '{ print $5 }' "$work/first.txt" | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')
gl_renderer=$(awk '{ print $5 }' "$work/gl.txt" | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')

# From outside: the bare window, then the game's first screen as the X screen shows it, beside
# the complete picture the game presented (shot above, once the pictures were all there).
rm -rf "$work/fresh"
"$game" --window $size --script "$work/one_frame.txt" --data-dir "$work/fresh" >/dev/null 2>&1
cp "$work/complete.png" "$work/language.png"
cp -r "$saved" "$work/again"
"$game" --window $size --script "$work/one_frame.txt" --data-dir "$work/again" >/dev/null 2>&1
cp "$work/complete.png" "$work/home.png"
rm -rf "$work/again"
for _ in $(seq 60); do echo frame; done > "$work/linger.txt"
for i in $(seq "$runs"); do
    "$poll" --colour 10121a -- "${bare_env[@]}" "$bare" --window $size --linger 300 >> "$work/poll_bare.txt"
    rm -rf "$work/fresh"
    "$poll" --picture "$work/language.png" -- "$game" --window $size --script "$work/linger.txt" --data-dir "$work/fresh" >> "$work/poll_first.txt"
    cp -r "$saved" "$work/again"
    "$poll" --picture "$work/home.png" -- "$game" --window $size --script "$work/linger.txt" --data-dir "$work/again" >> "$work/poll_saved.txt"
    rm -rf "$work/again"
done

# Whole frames at 1920x1080: the introduction's panel, as played and drawn whole, then screen
# changes with their fades (each frame drawn while a clip runs), twice round.
{ echo "call Lang_Eng"; echo "next"; echo "clips end"
  for _ in $(seq 120); do echo frame; done
  for _ in $(seq 120); do echo "frame redraw"; done; } > "$work/frames.txt"
"$game" --window $size --script "$work/frames.txt" --data-dir "$work/frames" 2>/dev/null > "$work/frames.out"
idle_ms=$(cpu_of "$work/frames.out" 0 | median)
drawn_ms=$(cpu_of "$work/frames.out" 1 | median)
{ for _ in 1 2; do
    for op in Home Eldrun Home Training Home Get_money Home Choice_Character Corvane_period; do
        echo "call $op"; for _ in $(seq 40); do echo frame; done
    done
  done; } > "$work/fades.txt"
cp -r "$saved" "$work/fades"
"$game" --window $size --script "$work/fades.txt" --data-dir "$work/fades" 2>/dev/null > "$work/fades.out"
fade_ms=$(cpu_of "$work/fades.out" 1 | median)
fade95_ms=$(cpu_of "$work/fades.out" 1 | pct95)
fade_n=$(cpu_of "$work/fades.out" 1 | wc -l)

# A whole play for memory: every screen of the frame, each shown to its end; every chapter scene
# (each operation of chapters/) for every hero, a few lines into it; one outcome video to its
# end; the no-internet notice.
screens=(Lang Intro "FirstСhoice" Corvane4 Corvane3 Gate_present Gate_past Home Eldrun Training Choice_Character
         Memorial Book_vendra Flowers Get_money Get_skilm Print Buy_Character Buy_Suit)
mapfile -t scenes < <(grep -ho '^void Game::[A-Za-z_0-9]*()' chapters/*/*.cpp | sed 's/void Game::\(.*\)()/\1/' | sort -u)
{ for op in "${screens[@]}"; do echo "call $op"; echo "clips end"; echo frame; echo frame; done
  for hero in velko drenn tamsa tarvok belcor; do
      echo "set player $hero"; echo "set status_$hero open"
      for op in "${scenes[@]}"; do
          echo "call $op"; echo "clips end"; echo frame
          for _ in 1 2 3; do echo "call $op"; echo frame; done
      done
  done
  echo "video play velko_win1_brakko"; echo frame; echo "tick 1"; echo "tick 1"; echo "tick 1"; echo "tick 2"
  echo "net none"; echo "call RekloMoneyShow"; echo "clips end"; echo frame; } > "$work/walk.txt"
cp -r "$saved" "$work/walk"
"$game" --window $size --timing --script "$work/walk.txt" --data-dir "$work/walk" 2> "$work/walk.log" > "$work/walk.out"
visited=$(grep -o '"screen":"[a-z_0-9]*"' "$work/walk.out" | sort -u | wc -l)
walk_kib=$(timing "$work/walk.log" exit 5)
walk_errors=$(grep -c '"error"' "$work/walk.out" || true)

# The video player beside the FFmpeg tool.
python3 tools/bench_video.py "$build" > "$work/video.txt"
video_ratio=$(awk '/^worst ratio/ { print $3 }' "$work/video.txt")

col() { awk -v n="$2" '$n ~ /^[0-9]/ { print $n / 1e6 }' "$1" | median; }
colk() { awk -v n="$2" '{ print $n }' "$1" | median; }
awk -v bare="$(col "$work/bare.txt" 1)" -v bk="$(colk "$work/bare.txt" 2)" \
    -v ff="$(col "$work/first.txt" 1)" -v fs="$(col "$work/first.txt" 2)" -v fc="$(col "$work/first.txt" 3)" \
    -v fk="$(colk "$work/first.txt" 4)" -v ss="$(col "$work/saved.txt" 2)" -v sc="$(col "$work/saved.txt" 3)" \
    -v cc="$(col "$work/cold.txt" 3)" \
    -v gf="$(col "$work/gl.txt" 1)" -v gc="$(col "$work/gl.txt" 3)" -v gk="$(colk "$work/gl.txt" 4)" \
    -v pb="$(col "$work/poll_bare.txt" 1)" -v pf="$(col "$work/poll_first.txt" 1)" -v ps="$(col "$work/poll_saved.txt" 1)" \
    -v idle="$idle_ms" -v drawn="$drawn_ms" -v fade="$fade_ms" -v fade95="$fade95_ms" -v fade_n="$fade_n" \
    -v wk="$walk_kib" -v runs="$runs" -v visited="$visited" -v renderer="$renderer" -v gl_renderer="$gl_renderer" \
    -v video="$video_ratio" -v errors="$walk_errors" '
function verdict(ok) { return ok ? "within" : "OVER" }
BEGIN {
    printf "desktop figures, median of %d runs, %s, plain start on renderer %s\n", runs, "1920x1080", renderer
    printf "  first frame                      bare %6.1f ms  game %6.1f ms  %5.2fx  (budget 1.5x)   %s\n", bare, ff, ff / bare, verdict(ff <= 1.5 * bare)
    printf "  first screen complete, first run              game %6.1f ms  %5.2fx  (budget 2.5x)   %s\n", fc, fc / bare, verdict(fc <= 2.5 * bare)
    printf "  first screen complete, saved game             game %6.1f ms  %5.2fx  (budget 2.5x)   %s\n", sc, sc / bare, verdict(sc <= 2.5 * bare)
    printf "    home never shown before at this size        game %6.1f ms  %5.2fx  (budget 2.5x)   %s\n", cc, cc / bare, verdict(cc <= 2.5 * bare)
    printf "    taking taps (first run, saved)          %6.1f ms, %6.1f ms  %5.2fx, %.2fx\n", fs, ss, fs / bare, ss / bare
    printf "  seen on the X screen: bare %6.1f ms, complete first run %6.1f ms (%.2fx), saved game %6.1f ms (%.2fx)\n", pb, pf, pf / pb, ps, ps / pb
    printf "  asked for OpenGL (%s): first frame %6.1f ms, complete %6.1f ms, %5.1f MiB at first frame\n", gl_renderer, gf, gc, gk / 1024
    printf "  frame on a dialogue panel, as played          %6.3f ms CPU              (budget 6 ms)   %s\n", idle, verdict(idle <= 6)
    printf "  whole frame on a dialogue panel               %6.3f ms CPU              (budget 6 ms)   %s\n", drawn, verdict(drawn <= 6)
    printf "  whole frames in screen changes (%d)  median %6.3f ms, 95th %6.3f ms CPU  (budget 6 ms)   %s\n", fade_n, fade, fade95, verdict(fade95 <= 6)
    printf "  video player / ffmpeg -f null CPU, worst file   %5.2fx                  (budget 1.5x)   %s\n", video, verdict(video <= 1.5)
    printf "  peak RSS at first frame          bare %5.1f MiB  game %5.1f MiB          (budget 32 MiB)  %s\n", bk / 1024, fk / 1024, verdict(fk <= 32 * 1024)
    printf "  peak RSS over a whole play (%d screens)        %5.1f MiB          (budget 80 MiB)  %s\n", visited, wk / 1024, verdict(wk <= 80 * 1024)
    if (errors > 0) printf "  (the walk had %d refused commands)\n", errors
}'
echo "video player, each file (tools/bench_video.py):"
sed 's/^/  /' "$work/video.txt"
