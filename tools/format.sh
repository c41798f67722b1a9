#!/bin/sh
# Formats C++ sources in place with the house style (.clang-format at the top of the tree).
#
#   tools/format.sh [--check] [file ...]
#
# With no files it takes every tracked *.cpp and *.h. With --check it changes nothing,
# prints the files that formatting would change and exits 1 if there are any.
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

# Reads file names, one a line; formats each (or, with --check, prints it if formatting
# would change it). Exits 1 if --check found a file to change.
formatFiles()
{
    changed=0
    while IFS= read -r f; do
        if [ ! -f "$f" ]; then
            echo "tools/format.sh: no such file: $f" >&2
            exit 2
        fi
        if [ "$check" -eq 1 ]; then
            # The style is the .clang-format found above the file.
            "$format" --style=file "$f" >"$formatted" || exit 2
            if ! cmp -s "$formatted" "$f"; then
                echo "$f"
                changed=1
            fi
        else
            "$format" --style=file -i "$f" || exit 2
        fi
    done
    exit "$changed"
}

formatted=$(mktemp)
trap 'rm -f "$formatted"' EXIT
status=0
if [ "$#" -eq 0 ]; then
    cd "$(git rev-parse --show-toplevel)"
    git ls-files '*.cpp' '*.h' | formatFiles || status=$?
else
    for f in "$@"; do printf '%s\n' "$f"; done | formatFiles || status=$?
fi
exit "$status"
