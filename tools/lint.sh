#!/usr/bin/env bash
# Checks our sources with clang-format and clang-tidy; exits 1 on any finding.
#   tools/lint.sh BUILD_DIR [--since REV]   (a configured build folder with compile_commands.json)
# clang-format reads every file. clang-tidy reads every translation unit, or with --since only those
# changed since REV and those that include a header changed since REV (clang-tidy takes most of the
# time of a lint).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:?usage: tools/lint.sh BUILD_DIR [--since REV]}
since=
if [ "${2:-}" = --since ]; then
    since=${3:?usage: tools/lint.sh BUILD_DIR [--since REV]}
fi

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
status=0

if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "lint: clang-format would change the files above (run: clang-format -i FILE)" >&2
    status=1
fi

# Every translation unit of ours; headers are checked through them (see HeaderFilterRegex).
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep '\.cpp$')
if [ -n "$since" ]; then
    # What changed and still exists, and the units that include a changed header by its path.
    mapfile -t changed < <(git diff --name-only --diff-filter=d "$since" -- '*.cpp' '*.h')
    mapfile -t units < <(
        for file in "${changed[@]}"; do
            case "$file" in
                *.cpp) echo "$file" ;;
                *.h) printf '%s\n' "${units[@]}" | xargs -r grep -lF "#include \"$file\"" || true ;;
            esac
        done | sort -u
    )
    echo "lint: clang-tidy on the ${#units[@]} translation units that changed since $since, or include a header that did" >&2
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# Its colour codes are stripped, so findings read the same in a terminal and in CI.
if [ ${#units[@]} -gt 0 ]; then
    run-clang-tidy -quiet -p "$build" -j "$(nproc 2>/dev/null || echo 2)" "${units[@]/#/$PWD/}" 2>/dev/null |
        sed 's/\x1b\[[0-9;]*m//g' >"$report" || true
fi
if grep -qE '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$report"; then
    grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$report" | sort -u
    echo "lint: clang-tidy has findings" >&2
    status=1
fi
exit $status
