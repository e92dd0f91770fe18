#!/usr/bin/env bash
# Checks our sources with clang-format and clang-tidy; exits 1 on any finding.
#   tools/lint.sh BUILD_DIR   (a configured build folder with compile_commands.json)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:?usage: tools/lint.sh BUILD_DIR}

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
status=0

if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "lint: clang-format would change the files above (run: clang-format -i FILE)" >&2
    status=1
fi

# Every translation unit of ours; headers are checked through them (see HeaderFilterRegex).
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep '\.cpp$')
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# Its colour codes are stripped, so findings read the same in a terminal and in CI.
run-clang-tidy -quiet -p "$build" -j "$(nproc 2>/dev/null || echo 2)" "${units[@]/#/$PWD/}" 2>/dev/null |
    sed 's/\x1b\[[0-9;]*m//g' >"$report" || true
if grep -qE '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$report"; then
    grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$report" | sort -u
    echo "lint: clang-tidy has findings" >&2
    status=1
fi
exit $status
