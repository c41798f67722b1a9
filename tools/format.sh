#!/bin/sh
# Formats C++ sources in place with the house style (.clang-format at the top of the tree).
#
#   tools/format.sh [--check] [file ...]
#
# With no files it takes every tracked *.cpp and *.h. With --check it changes nothing,
# prints the files that formatting would change (sorted) and exits 1 if there are any. It
# exits 2 when a step of its own fails (no clang-format, a file that is not there, a
# clang-format that fails). The files are formatted in parallel, on the machine's
# processors (tools/jobs.sh; VK_JOBS sets another number).
set -eu

check=0
if [ "${1:-}" = "--check" ]; then
    check=1
    shift
fi
case "${1:-}" in
-*)
    echo "usage: tools/format.sh [--check] [file ...]" >&2
    exit 2
    ;;
esac

if command -v clang-format-14 >/dev/null 2>&1; then
    format=clang-format-14
elif command -v clang-format >/dev/null 2>&1; then
    format=clang-format
else
    echo "tools/format.sh: neither clang-format-14 nor clang-format is installed" >&2
    exit 2
fi
. "$(dirname "$0")/jobs.sh"

list=$(mktemp)
changed=$(mktemp)
trap 'rm -f "$list" "$changed"' EXIT
if [ "$#" -eq 0 ]; then
    cd "$(git rev-parse --show-toplevel)"
    git ls-files '*.cpp' '*.h' >"$list"
else
    for f in "$@"; do printf '%s\n' "$f"; done >"$list"
fi
while IFS= read -r f; do
    if [ ! -f "$f" ]; then
        echo "tools/format.sh: no such file: $f" >&2
        exit 2
    fi
done <"$list"

# Each batch of files runs in a shell of its own, VK_JOBS at a time. A batch that fails
# exits 255, which stops xargs (and fails it); a file that would change is printed. The
# style is the .clang-format found above each file.
status=0
if [ "$check" -eq 1 ]; then
    # shellcheck disable=SC2016  # the batch's script is quoted whole
    tr '\n' '\0' <"$list" | xargs -0 -r -n 16 -P "$VK_JOBS" sh -c '
        format=$1
        shift
        formatted=$(mktemp) || exit 255
        trap "rm -f \"$formatted\"" EXIT
        for f in "$@"; do
            "$format" --style=file "$f" >"$formatted" || exit 255
            cmp -s "$formatted" "$f" && continue
            [ $? -eq 1 ] || exit 255
            printf "%s\n" "$f"
        done' sh "$format" >"$changed" || status=$?
else
    tr '\n' '\0' <"$list" | xargs -0 -r -n 16 -P "$VK_JOBS" "$format" --style=file -i || status=$?
fi
if [ "$status" -ne 0 ]; then
    echo "tools/format.sh: $format failed" >&2
    exit 2
fi
sort "$changed"
if [ -s "$changed" ]; then exit 1; fi
