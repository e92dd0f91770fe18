#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz for a while each and fails on the first crash, hang or
# broken property.
#   tools/run_fuzz.sh [TARGET|all] [SECONDS]     (default: all, 30 seconds each)
# It configures and builds the fuzz preset (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) when needed. Each target runs on its working corpus in
# build/fuzz/corpus/<target> (kept between runs, seeded from the shipped assets), its checked-in
# seeds in tests/fuzz/corpus/<target> and, where the assets hold a folder of its kind, that folder.
# An input that breaks a target is written to build/fuzz/artifacts/<target>/; keep it in
# tests/fuzz/regressions/<target>/ once the fault is fixed, so the ordinary tests replay it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
target=${1:-all}
seconds=${2:-30}
build=build/fuzz
targets=(level game_settings slot_table scratch_table reward_tables sdk_setting language_table records templates script)

if [[ $target != all ]]; then
    known=0
    for name in "${targets[@]}"; do [[ $name == "$target" ]] && known=1; done
    if [[ $known == 0 ]]; then
        echo "run_fuzz: unknown target '$target'; one of: all ${targets[*]}" >&2
        exit 2
    fi
    targets=("$target")
fi
if ! [[ $seconds =~ ^[0-9]+$ ]] || [[ $seconds == 0 ]]; then
    echo "run_fuzz: SECONDS must be a whole number above 0" >&2
    exit 2
fi

[[ -f $build/build.ninja ]] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${PIM_FUZZ_JOBS:-6}" >/dev/null

# The shipped files a target reads, copied into its working corpus (libFuzzer reads folders), and
# the asset folders it is pointed at as they are.
seed_files() {
    case $1 in
        game_settings) echo assets/game_configuration.json ;;
        slot_table) echo assets/Config/SlotConfig.json ;;
        scratch_table) echo assets/Config/ScratchCardConfig.json ;;
        sdk_setting) echo assets/SDKSetting.json ;;
        language_table) echo assets/Config/SDKLanguage.json ;;
    esac
}
seed_folders() {
    case $1 in
        level) echo assets/Levels ;;
        templates) find assets/Prefabs -type d | sort ;;
    esac
}

# The reward tables' target reads the table the first byte picks, in this order.
seed_reward_tables() {
    local corpus=$1 index=0 name
    for name in CommonRewardConfig LevelRewardConfig StarBoxConfig TurnTabRewardConfig; do
        local seed=$corpus/shipped-$name.json
        [[ -f $seed ]] || { printf "\\x$(printf %02x $index)"; cat "assets/Config/$name.json"; } >"$seed"
        index=$((index + 1))
    done
}

status=0
for name in "${targets[@]}"; do
    corpus=$build/corpus/$name
    artifacts=$build/artifacts/$name
    mkdir -p "$corpus" "$artifacts"
    for file in $(seed_files "$name"); do cp -n "$file" "$corpus/shipped-$(basename "$file")"; done
    [[ $name == reward_tables ]] && seed_reward_tables "$corpus"
    read -r -a folders <<<"$(seed_folders "$name" | tr '\n' ' ')"
    log=$build/fuzz_$name.log
    echo "fuzz_$name: ${seconds} s"
    if ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1} \
        UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
        PIM_ASSET_ROOT="$root/assets" \
        "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$corpus" tests/fuzz/corpus/"$name" "${folders[@]}" >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | tr '\n' ' ' | sed 's/^/  /'
        echo
    else
        status=1
        echo "fuzz_$name FAILED; the input is in $artifacts/, the log in $log" >&2
        grep -E 'ERROR|broken property|SUMMARY|Test unit written' "$log" | head -10 >&2 || true
    fi
done
exit $status
