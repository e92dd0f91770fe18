#!/usr/bin/env bash
# Synthesises the module's sound effects and its background music with sox, writing
# assets/Audio/Sound/*.ogg and assets/Audio/Music/gamebgm.ogg. Running it again writes the same
# files: noise is seeded (sox -R) and nothing else is random.
#   tools/make_sounds.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

command -v sox >/dev/null || { echo "make_sounds: sox is missing (apt-get install sox)" >&2; exit 1; }

RATE=22050
SOUND_DIR=assets/Audio/Sound
MUSIC_DIR=assets/Audio/Music
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$SOUND_DIR" "$MUSIC_DIR"

# sox with the module's format: mono, 16 bits, seeded noise, no progress output.
sx() { sox -R -V1 "$@"; }

# gen OUT EFFECTS...: a mono clip from nothing; ':' between synth chains plays them one after another.
gen() {
    local out=$1
    shift
    sx -n -r $RATE -c 1 -b 16 "$work/$out.wav" "$@"
}

# mix OUT IN...: the inputs played together (each given as "-v VOLUME NAME" or "NAME").
mix() {
    local out=$1
    shift
    local args=()
    while [ $# -gt 0 ]; do
        if [ "$1" = -v ]; then
            args+=(-v "$2" "$work/$3.wav")
            shift 3
        else
            args+=("$work/$1.wav")
            shift
        fi
    done
    sx -m "${args[@]}" "$work/$out.wav"
}

# join OUT IN...: the inputs one after another.
join() {
    local out=$1
    shift
    local args=()
    for name in "$@"; do args+=("$work/$name.wav"); done
    sx "${args[@]}" "$work/$out.wav"
}

# notes OUT VOICE "NOTE:SECONDS ...": a melody line; R is a rest. VOICE is one of the functions below,
# which print the effect chain of one note.
notes() {
    local out=$1 voice=$2 chain=() first=1
    for token in $3; do
        local note=${token%%:*} seconds=${token##*:}
        [ $first -eq 1 ] || chain+=(:)
        first=0
        if [ "$note" = R ]; then
            chain+=(synth "$seconds" sine 0 vol 0)
        else
            # shellcheck disable=SC2207
            chain+=($("$voice" "$note" "$seconds"))
        fi
    done
    gen "$out" "${chain[@]}"
}

times() { awk -v a="$1" -v b="$2" 'BEGIN { print a * b }'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { print a - b }'; }

# One note of each voice: a plucked string, a soft bell, a round bass, a brassy lead, a square chip.
pluck() { echo "synth $2 pluck $1 fade h 0 $2 0.03"; }
bell() { echo "synth $2 sine $1 fade h 0.003 $2 $(times $2 0.9)"; }
bass() { echo "synth $2 triangle $1 fade h 0.004 $2 $(times $2 0.7)"; }
brass() { echo "synth $2 sawtooth $1 lowpass 2200 fade h 0.01 $2 $(times $2 0.45)"; }
chip() { echo "synth $2 square $1 lowpass 4000 fade h 0.002 $2 $(times $2 0.8)"; }
hat() { echo "synth 0.025 noise highpass 7000 fade h 0 0.025 0.02 pad 0 $(minus $2 0.025)"; }

# finish NAME IN PEAK_DB [EFFECTS...]: normalises to the peak and encodes the clip.
finish() {
    local name=$1 in=$2 peak=$3
    shift 3
    sx "$work/$in.wav" -C 1 "$SOUND_DIR/$name.ogg" "$@" norm "$peak"
}

# --- Buttons and switches ------------------------------------------------------------------------
gen click synth 0.05 sine 2200:900 fade h 0 0.05 0.045
finish click click -4

gen click_2 synth 0.07 triangle 1300:600 fade h 0 0.07 0.06
finish click_2 click_2 -4

gen shutdown synth 0.09 sine 700 fade h 0.003 0.09 0.03 : synth 0.16 sine 420 fade h 0.003 0.16 0.13
finish shutdown shutdown -5

# --- Rewards -------------------------------------------------------------------------------------
gen add_a synth 0.5 pluck A6 fade h 0 0.5 0.1
gen add_b synth 0.5 pluck E7 fade h 0 0.5 0.1
mix add add_a -v 0.7 add_b
finish add add -3

notes get_coin chip "B5:0.07 E6:0.38"
finish get_coin get_coin -5

gen jump_1 synth 0.2 sine 330:900 fade h 0.005 0.2 0.08
finish jump_1 jump_1 -4
gen jump_2 synth 0.22 sine 500:1500 fade h 0.005 0.22 0.09
finish jump_2 jump_2 -4

notes chain3 pluck "C6:0.08 E6:0.08 G6:0.35"
finish chain3 chain3 -3
notes chain4 pluck "C6:0.07 E6:0.07 G6:0.07 C7:0.35"
finish chain4 chain4 -3
notes chain5 pluck "C6:0.06 E6:0.06 G6:0.06 C7:0.06 E7:0.4"
finish chain5 chain5 -3

notes star_run bell "E7:0.05 G7:0.05 B7:0.05 E8:0.45"
gen star_glow synth 0.6 sine 3136 tremolo 18 70 fade h 0.05 0.6 0.4
mix star -v 0.9 star_run -v 0.35 star_glow
finish BingoStar star -3

gen fuse synth 0.7 noise bandpass 3200 1.5q tremolo 37 80 fade h 0.05 0.7 0.2
finish fuse fuse -8

gen urgeWord synth 0.08 sine 988 fade h 0.003 0.08 0.02 : synth 0.07 sine 0 vol 0 : \
    synth 0.12 sine 988 fade h 0.003 0.12 0.05
finish urgeWord urgeWord -4

# --- The wheel, the cards and the slot machine ------------------------------------------------
gen tick synth 0.012 square 2400 highpass 1500 fade h 0 0.012 0.01
ticks=()
for gap in 0.05 0.05 0.055 0.06 0.065 0.07 0.08 0.09 0.1 0.115 0.13 0.15; do
    gen "gap_$gap" synth "$gap" sine 0 vol 0
    ticks+=(tick "gap_$gap")
done
join ratchet "${ticks[@]}"
gen whoosh synth 1.1 pinknoise lowpass 1800 fade q 0.15 1.1 0.7
mix disk -v 0.9 ratchet -v 0.5 whoosh
finish DiskTurn disk -4

gen changecard synth 0.25 noise highpass 1800 lowpass 7000 fade q 0.03 0.25 0.2
finish changecard changecard -7

gen reel_gap synth 0.048 sine 0 vol 0
join reel_step tick reel_gap
sx "$work/reel_step.wav" "$work/reels.wav" repeat 35
gen reel_hum synth 2.16 triangle 110 tremolo 8.33 50 fade h 0.05 2.16 0.3
mix slot -v 0.8 reels -v 0.25 reel_hum
finish slot_machine slot -6

gen appear_rise synth 0.25 sine 400:1600 fade h 0.01 0.25 0.05
notes appear_ding bell "C7:0.4"
join appear appear_rise appear_ding
finish appear appear -4

gen slot_swoosh synth 0.25 noise highpass 1500 lowpass 6000 fade q 0.1 0.25 0.12
gen slot_chord_a synth 0.5 pluck G6 fade h 0 0.5 0.1
gen slot_chord_b synth 0.5 pluck C7 fade h 0 0.5 0.1
mix slot_chord slot_chord_a slot_chord_b
join slotappear slot_swoosh slot_chord
finish slotappear slotappear -4

# --- The puzzle board and boosters ----------------------------------------------------------
gen cube_pop synth 0.06 sine 300:1100 fade h 0.002 0.06 0.03
gen cube_ring synth 0.16 pluck G6 fade h 0 0.16 0.08
mix CubeRemove cube_pop -v 0.5 cube_ring
finish CubeRemove CubeRemove -5

gen boom_body synth 0.9 brownnoise lowpass 900 fade q 0.005 0.9 0.85 overdrive 8
gen boom_thump synth 0.5 sine 80:38 fade h 0.003 0.5 0.45
mix boom boom_body -v 0.9 boom_thump
finish boom boom -2

gen pop_pop synth 0.05 sine 400:1200 fade h 0.002 0.05 0.02
notes pop_ding pluck "C7:0.35"
join popreward pop_pop pop_ding
finish popreward popreward -3

gen appear_1 synth 0.32 sine 600:2400 tremolo 18 60 fade h 0.01 0.32 0.1
finish appear_1 appear_1 -5

# --- Praise and the mascot -------------------------------------------------------------------
notes cheer_1 pluck "E6:0.09 G6:0.4"
finish cheer_1 cheer_1 -3
notes cheer_2 pluck "C6:0.08 E6:0.08 A6:0.45"
finish cheer_2 cheer_2 -3
notes cheer_3_run pluck "C6:0.06 E6:0.06 G6:0.06 C7:0.5"
gen cheer_3_glow synth 0.68 sine 2093 tremolo 14 60 fade h 0.1 0.68 0.45
mix cheer_3 cheer_3_run -v 0.3 cheer_3_glow
finish cheer_3 cheer_3 -3
notes cheer_4_run pluck "C6:0.045 D6:0.045 E6:0.045 F6:0.045 G6:0.045 A6:0.045 B6:0.045 C7:0.7"
notes cheer_4_low pluck "R:0.315 C5:0.7"
notes cheer_4_mid pluck "R:0.315 G5:0.7"
mix cheer_4 cheer_4_run -v 0.6 cheer_4_low -v 0.6 cheer_4_mid
finish cheer_4 cheer_4 -3

gen yeah synth 0.42 sawtooth 280:470 bandpass 900 0.9q tremolo 6 25 fade h 0.02 0.42 0.15
finish yeah yeah -5
gen hehe synth 0.09 sawtooth 560:640 bandpass 1300 1q fade h 0.005 0.09 0.03 : \
    synth 0.05 sine 0 vol 0 : synth 0.11 sawtooth 600:680 bandpass 1300 1q fade h 0.005 0.11 0.05
finish hehe hehe -6

# --- Fanfares --------------------------------------------------------------------------------
notes goodjob pluck "C6:0.09 E6:0.09 G6:0.09 E6:0.09 C7:0.45"
finish goodjob goodjob -3

notes win_lead pluck "G5:0.1 C6:0.1 E6:0.1 G6:0.55"
notes win_chip chip "G5:0.1 C6:0.1 E6:0.1 G6:0.3 R:0.25"
mix win win_lead -v 0.25 win_chip
finish win win -3

notes victory_lead brass "G4:0.13 C5:0.13 E5:0.13 G5:0.25 E5:0.12 G5:0.9"
notes victory_low brass "R:0.76 C4:0.9"
notes victory_mid brass "R:0.76 E4:0.9"
mix victory_dry victory_lead -v 0.6 victory_low -v 0.6 victory_mid
finish victory victory_dry -3 pad 0 0.6 reverb 30 50 60

notes bigwin_lead brass "G5:0.12 R:0.04 G5:0.12 R:0.04 G5:0.12 R:0.04 C6:1.0"
notes bigwin_low brass "R:0.48 C5:1.0"
notes bigwin_mid brass "R:0.48 E5:1.0"
mix bigwin_dry bigwin_lead -v 0.6 bigwin_low -v 0.6 bigwin_mid
finish bigwin bigwin_dry -3 pad 0 0.6 reverb 35 50 70

notes jackpot_run pluck "C5:0.08 E5:0.08 G5:0.08 C6:0.08 E6:0.08 G6:0.08 C7:1.5"
notes jackpot_low brass "R:0.48 C4:1.5"
notes jackpot_mid brass "R:0.48 G4:1.5"
coins=()
for at in 0.5 0.62 0.71 0.85 0.93 1.04 1.18 1.27 1.4 1.55; do
    gen "coin_$at" synth "$at" sine 0 vol 0 : synth 0.2 pluck E7 fade h 0 0.2 0.1
    coins+=(-v 0.35 "coin_$at")
done
mix jackpot_dry jackpot_run -v 0.5 jackpot_low -v 0.5 jackpot_mid "${coins[@]}"
finish jackpot jackpot_dry -2 pad 0 0.6 reverb 35 50 70

# --- Background music: 8 bars of C Am F G at 120 beats a minute, 16 s, looping seamlessly -----
E=0.25  # an eighth
Q=0.5   # a quarter
bar_c="E5:$E G5:$E C6:$Q B5:$E G5:$E E5:$Q"
bar_am="A5:$E C6:$E E6:$Q D6:$E C6:$E A5:$Q"
bar_f="F5:$E A5:$E C6:$Q A5:$E F5:$E A5:$Q"
bar_g="G5:$E B5:$E D6:$Q B5:$E A5:$E G5:$Q"
bar_c2="E6:$E D6:$E C6:$E G5:$E E5:$E G5:$E C6:$Q"
bar_am2="C6:$E B5:$E A5:$E E5:$E C5:$E E5:$E A5:$Q"
bar_f2="A5:$E C6:$E F6:$Q E6:$E D6:$E C6:$E A5:$E"
bar_g2="B5:$E D6:$E G6:$Q F6:$E D6:$E B5:$E G5:$E"
notes bgm_melody pluck "$bar_c $bar_am $bar_f $bar_g $bar_c2 $bar_am2 $bar_f2 $bar_g2"
bass_line=""
for chord in "C3 G3" "A2 E3" "F2 C3" "G2 D3" "C3 G3" "A2 E3" "F2 C3" "G2 D3"; do
    set -- $chord
    bass_line+="$1:$Q $2:$Q $1:$Q $2:$Q "
done
notes bgm_bass bass "$bass_line"
# Off-beat chord stabs, one track per chord tone.
for tone in 1 2 3; do
    line=""
    for chord in "C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4" "C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4"; do
        set -- $chord
        note=${!tone}
        line+="R:$E $note:$E R:$E $note:$E R:$E $note:$E R:$E $note:$E "
    done
    notes "bgm_stab_$tone" pluck "$line"
done
hats=""
for _ in $(seq 64); do hats+="x:$E "; done
notes bgm_hats hat "$hats"
mix bgm_once -v 1.0 bgm_melody -v 0.8 bgm_bass -v 0.22 bgm_stab_1 -v 0.22 bgm_stab_2 -v 0.22 bgm_stab_3 \
    -v 0.12 bgm_hats
# Played twice and cut to the second pass, the reverb's tail from the end of the tune runs into its
# start, so the loop point is seamless.
join bgm_twice bgm_once bgm_once
loop_samples=$((RATE * 16))
sx "$work/bgm_twice.wav" -C 0 "$MUSIC_DIR/gamebgm.ogg" reverb 25 50 60 trim "${loop_samples}s" "${loop_samples}s" highpass 25 norm -4

du -ch "$SOUND_DIR"/*.ogg "$MUSIC_DIR"/*.ogg | tail -1
