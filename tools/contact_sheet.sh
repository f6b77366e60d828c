#!/usr/bin/env bash
# Contact sheets of the game's screens, one per language, for reviewing the layout at a glance:
# docs/screens-rus.png, docs/screens-eng.png, docs/screens-portu.png.
#
# Builds nothing: it drives build/default/corvane (or $CORVANE) through every screen a fresh game
# can reach without the chapter scenes, under a private Xvfb, shoots each one once its fades have
# finished, and tiles the shots with ImageMagick's montage, each tile named after its screen.
# Of the chapter scenes, the sheets show the town's errand, gate, endings, shop, office, Brothwick,
# plaza and memorial, the training ground in its two chains (belcor's and the three friends'),
# and the outskirts (forest, meadow, Drakhal); then the memorial screen, a finished page of the
# book, a duel through its real clips, three outcome videos near their end, a screen mid-fade and
# the house advert.
# Usage: bash tools/contact_sheet.sh [OUT_DIR]   (default docs; KEEP=DIR keeps the full-size shots there)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${CORVANE:-build/default/corvane}
out=${1:-docs}
[ -x "$game" ] || { echo "no game at $game: build first (cmake --build build/default)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (bash tools/setup.sh)" >&2; exit 1; }
if ! command -v montage >/dev/null; then
    [ "$(id -u)" = 0 ] || { echo "ImageMagick's montage is missing: apt-get install imagemagick" >&2; exit 1; }
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq imagemagick >/dev/null
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The driver script for one language. Every shot waits for the running fades to end and for a
# presented frame; the tile list (file, label, line of the answer to check) goes beside it.
write_script() {
    local lang=$1 shots=$2 s=$3 tiles=$4
    : > "$s"
    : > "$tiles"
    shoot() {  # shoot NAME LABEL: the label starts with the screen expected in view
        # the answer to "clips end" names the screen in view: its line is kept to check it
        printf '%s/%s.png\t%s\t%s\n' "$shots" "$1" "$2" "$(($(wc -l < "$s") + 1))" >> "$tiles"
        printf 'clips end\nframe\nshot %s/%s.png\n' "$shots" "$1" >> "$s"
    }
    run() { printf '%s\n' "$@" >> "$s"; }
    shoot_now() {  # shoot_now NAME LABEL: as shoot, but mid-clip (no "clips end"); "state" names the screen
        printf '%s/%s.png\t%s\t%s\n' "$shots" "$1" "$2" "$(($(wc -l < "$s") + 1))" >> "$tiles"
        printf 'state\nshot %s/%s.png\n' "$shots" "$1" >> "$s"
    }
    frames() { for _ in $(seq "$1"); do run frame; done; }

    shoot 01_language "language"
    case $lang in rus) run "call Lang_Rus" ;; eng) run "call Lang_Eng" ;; portu) run "call Lang_Portu" ;; esac
    shoot 02_intro_first "intro: first line"
    # step 25 of the introduction is one of its longest lines in every language; the last
    # step hands over to the first hero choice
    for _ in $(seq 24); do run next; done
    shoot 03_intro_later "intro: a long line"
    for _ in $(seq 23); do run next; done
    shoot 04_first_choice "first_choice"
    run "tap Firstchoice_Drenn"
    shoot 05_present_town "present_town"
    run "call Home"
    shoot 06_home "home"
    run "call Eldrun"
    shoot 07_office "office"
    run "call Training"
    shoot 08_training "training"
    run "call Power_skilm"
    shoot 09_power "power"
    run "call Get_money"
    shoot 10_coins "coins"
    # the carousel starts on its first card, velko, locked for a drenn player
    run "call Choice_Character"
    shoot 11_carousel_locked "carousel: locked hero"
    run "call Choice_right"
    shoot 12_carousel_current "carousel: current hero"
    run "call Choice_left" "call Choice_left"
    shoot 13_carousel_dev "carousel: in development"
    run "call Character"
    shoot 14_buy_character_dev "buy_character: in development"
    run "call Choice_right" "call Character"
    shoot 15_buy_character "buy_character: no money"
    run "call Buy_Suit"
    shoot 16_buy_suit "buy_suit: drenn"
    run "call Vendra_brakko"
    shoot 17_wanted_1 "wanted_list: page 1"
    run "call Vendra_right"
    shoot 18_wanted_2 "wanted_list: page 2"
    run "call Vendra_right" "call Vendra_right" "call Vendra_right"
    shoot 19_wanted_5 "wanted_list: page 5"
    run "call Flowers"
    shoot 20_flowers "flowers"
    run "call Gate_present"
    shoot 21_present_gate "present_gate"
    # drenn beyond the gate: corran's first challenge, two lines in (the step is put back to 0
    # by hand, since the challenge only ends in a duel), then his one-line visits
    run "tap gate4_forest" next
    shoot 21b_forest "forest_scene: drenn and corran"
    run "set next 0" "call Gate_present" "tap gate4_meadow"
    shoot 21c_meadow "meadow_scene: drenn's visit"
    run next "tap gate4_drakhal"
    shoot 21d_drakhal "drakhal_scene: drenn's visit"
    run next
    # the advert button stays disabled without an advert service, so its operation is called
    run "net none" "call Get_money" "call RekloMoneyShow"
    shoot 22_no_internet "no_internet"
    run next
    shoot 23_no_internet_2 "no_internet: second line"
    run next "net lan"
    # belcor, the fifth card, lives in the past: choosing him opens the past town and its gate
    # (the carousel stands on velko, card 0, since the last offer)
    run "call Choice_Character" "call Choice_right" "call Choice_right" "call Choice_right" "call Choice_right"
    shoot 24_carousel_belcor "carousel: belcor"
    # his first home is Faelin's errand; its end opens the past town
    run "call Character" next next
    shoot 25_home_scene "home_scene: belcor's errand"
    for _ in $(seq 8); do run next; done
    shoot 26_past_town "past_town"
    run "call Gate_past"
    shoot 27_past_gate "past_gate"
    # kobal's camp in the old forest, two lines in
    run "tap gate3_forest" next
    shoot 27b_forest_past "forest_scene: belcor and kobal"
    run "set next 0" "call Gate_past"
    # the stall with no coins: the price, then belcor finds his purse light
    run "tap gate3_back" "tap town3_stall" next next next
    shoot 28_dango_scene "dango_scene: a light purse"
    run next next next
    # the past ending, from the gate: the party sets out, then the grove
    run "set quest_belcor 11" "set quest_tarvok 3" "tap town3_gate"
    for _ in $(seq 6); do run next; done
    shoot 29_gate_scene_past "gate_scene: belcor's party"
    for _ in $(seq 8); do run next; done
    for _ in $(seq 12); do run next; done
    shoot 30_mushroom_scene "mushroom_scene: the fog"
    for _ in $(seq 8); do run next; done
    shoot 31_mushroom_scene_end "mushroom_scene: end of content"
    for _ in $(seq 2); do run next; done
    # the present ending: grown tarvok at the gate, Wendt's news, the road and the brothers
    # (its opening fade must finish before the later seat clips take the same fade entry, as it
    # does for any player who reads the lines)
    run "set player tarvok" "set period present" "set quest_tarvok 11" "set quest_trivex 10" "call Gate" "clips end"
    for _ in $(seq 13); do run next; done
    shoot 32_gate_scene_present "gate_scene: Wendt's news"
    for _ in $(seq 5); do run next; done
    for _ in $(seq 3); do run next; done
    shoot 33_road_scene "road_scene: the marker stone"
    for _ in $(seq 5); do run next; done
    shoot 34_gorrun_scene "gorrun_scene: the brothers"
    for _ in $(seq 3); do run next; done
    # the shop, for drenn without his coat
    run "set player drenn" "call Corvane_period" "tap town4_shop" next
    shoot 35_shop_scene "shop_scene: the coat"
    # the training ground in the past: osgar has just strode in on belcor and the two boys (the
    # opening fade ends before the taps, as a reader's would: a later clip on the entry cuts it)
    run "set next 0" "set player belcor" "set period past" "set quest_belcor 0" "call Corvane_period" \
        "tap town3_training" "tap training_mission" "clips end" next next next next next next
    shoot 36_training_belcor "training_scene: belcor, osgar has come"
    # the three friends at tarvok's last test, reached through velko's lead-in (four lines)
    run "set next 0" "set player velko" "set period present" "set quest_velko 10" "set quest_tamsa 10" \
        "set quest_drenn 10" "set quest_trivex 0" "call Training_quest" next next next next next next next
    shoot 37_training_trivex "training_scene: Trivex at the last test"
    # The town's chapter scenes, each entered at the value its story waits at and shot
    # mid-dialogue (the state is set directly: the chapters before them are not all in yet); the
    # opening fade ends before the taps, as it would for a player reading the first line
    run "set next 0" "set period present" "set player velko" "set quest_velko 1" "call Eldrun_quest" "clips end"
    for _ in $(seq 7); do run next; done
    shoot 38_office_scene "office_scene: velko and ticco"
    run "set next 0" "set quest_velko 0" "call Brothwick" "clips end" next
    shoot 39_brothwick_scene "brothwick_scene: the missing bell"
    run "set next 0" "set quest_velko 3" "call Plaza" "clips end" next next next
    shoot 40_plaza_scene "plaza_scene: hadrel takes the stage"
    run "set next 0" "set player tarvok" "set quest_tarvok 0" "call Memorial_quest" "clips end"
    for _ in $(seq 11); do run next; done
    shoot 41_memorial_scene "memorial_scene: the sign row"
    run "set next 0" "set period past" "set tarvok_condition child" "set quest_tarvok 2" "call Eldrun_quest"
    shoot 42_office_scene_past "office_scene: the boy and skev"
    # the memorial screen, for grown tarvok once the way is open
    run "set next 0" "set period present" "set tarvok_condition adult" "set quest_tarvok 1" "call Memorial"
    shoot 43_memorial "memorial"
    run "set vendra_brakko 3" "call Vendra_brakko"
    shoot 44_wanted_done "wanted_list: a finished page"
    run "set vendra_brakko 0"
    # a duel as a player meets it, through its real clips: the row while it shows, then hidden
    # under the ink with the buttons on
    run "set enemy none" "set combo 5" "call Print"
    frames 100
    shoot_now 45_duel_shown "signs: the row to learn"
    shoot 46_duel_hidden "signs: the row hidden, now repeat it"
    # outcome videos near their end, the winner marked (each plays by its own clock and closes
    # itself; a "frame" of the script is two frames of the game, a thirtieth of a second)
    run "video play drenn_fire"
    frames 95
    shoot_now 47_video_beacon "video: the beacon roars"
    frames 45
    run "set next 0" "video play belcor_faelin"
    frames 95
    shoot_now 48_video_dango "video: Faelin brings the box"
    frames 45
    run "set next 0" "video play tarvok_win_grusk"
    frames 95
    shoot_now 49_video_grusk "video: Grusk beaten"
    frames 45
    run "set next 0" "set player tarvok" "set period present"
    # a screen a moment into its fade: the finished screen darkened as one picture (seen once
    # before, so its pictures are ready and the shot is not held up)
    run "call Home" "clips end" "frame" "frame" "call Home" "tick 0.15"
    shoot_now 50_home_fading "home: fading in"
    # the house advert over the coins screen, counting down
    run "net lan" "ads fill" "call Get_money"
    frames 200
    run "call RekloMoneyShow"
    shoot_now 51_advert "coins: the house advert"
    run "ads finish"
}

for lang in rus eng portu; do
    shots="$work/$lang"
    mkdir -p "$shots"
    write_script "$lang" "$shots" "$work/$lang.txt" "$work/$lang.tiles"
    SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0 \
        xvfb-run -a -s "-screen 0 1920x1080x24" \
        "$game" --data-dir "$work/data-$lang" --window 1600x900 --script "$work/$lang.txt" \
        > "$work/$lang.answers" 2> "$work/$lang.log" ||
        { cat "$work/$lang.log" >&2; echo "the $lang run failed" >&2; exit 1; }
    if grep -q '"error"' "$work/$lang.answers"; then
        grep -n '"error"' "$work/$lang.answers" >&2
        echo "the $lang run refused a command (line numbers of $work/$lang.txt)" >&2
        exit 1
    fi
    args=()
    while IFS=$'\t' read -r file label line; do
        [ -s "$file" ] || { echo "missing shot $file" >&2; exit 1; }
        want=${label%%:*}
        sed -n "${line}p" "$work/$lang.answers" | grep -q "\"screen\":\"$want\"" ||
            { echo "$lang: $file shows $(sed -n "${line}p" "$work/$lang.answers"), not $want" >&2; exit 1; }
        args+=(-label "$label" "$file")
    done < "$work/$lang.tiles"
    # 640 x 360 tiles, four across, the labels under them; full colour (a palette bands the skies),
    # shrunk with a plain triangle filter, which keeps the sheet under 3 MB
    montage "${args[@]}" -filter Triangle -tile 4x -geometry 640x360+8+8 -background '#20232b' \
        -fill '#e8e2d4' -font DejaVu-Sans -pointsize 22 -title "Corvane: screens ($lang)" -depth 8 \
        -define png:compression-level=9 -define png:compression-filter=5 "PNG24:$out/screens-$lang.png"
    size=$(stat -c %s "$out/screens-$lang.png")
    [ "$size" -le 3200000 ] || echo "warning: $out/screens-$lang.png is $((size / 1000)) kB" >&2
    if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp -r "$shots" "$KEEP/"; fi
    echo "$out/screens-$lang.png: $(du -h "$out/screens-$lang.png" | cut -f1)"
done
