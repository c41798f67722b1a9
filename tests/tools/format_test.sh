#!/bin/sh
# The self-test of tools/format.sh: in a scratch folder with the tree's .clang-format, --check
# lists exactly the files that formatting would change (more files than jobs, so that they
# run in parallel batches), sorted, and exits 1; with nothing to change it prints nothing and
# exits 0; formatting in place leaves nothing to change; a file that is not there, a style
# that clang-format cannot read and a bad job count end it with status 2, not a pass.
# ctest runs it as FormatCheckSelfTest.
# shellcheck disable=SC2086  # $files: the scratch files' names, one word each
set -eu
. "$(dirname "$0")/selftest.sh"
# run <expected status> <what> <arguments>: runs the formatter in the scratch folder.
run() {
    want=$1
    what=$2
    shift 2
    status=0
    (cd "$dir" && VK_JOBS=${JOBS:-4} "$source/tools/format.sh" "$@") >"$dir/out" 2>"$dir/err" || status=$?
    [ "$status" -eq "$want" ] || { fail "$what: status $status, not $want"; cat "$dir/out" "$dir/err"; }
}

cp "$source/.clang-format" "$dir/"
mkdir "$dir/src"
: >"$dir/expected"
i=1
while [ "$i" -le 40 ]; do
    printf 'int f%d(int a) { return a; }\n' "$i" >"$dir/src/tidy$i.cpp"
    if [ $((i % 3)) -eq 0 ]; then
        printf 'int   g%d( int a ) { return a; }\n' "$i" >"$dir/src/untidy$i.cpp"
        echo "src/untidy$i.cpp" >>"$dir/expected"
    fi
    i=$((i + 1))
done
sort -o "$dir/expected" "$dir/expected"
files=$(cd "$dir" && ls src/*.cpp)

run 1 "files to change" --check $files
cmp -s "$dir/out" "$dir/expected" || { fail "--check does not list exactly the files to change:"; cat "$dir/out"; }
JOBS=1 run 1 "files to change, one job" --check $files
cmp -s "$dir/out" "$dir/expected" || fail "--check with one job lists other files"
run 0 "tidy files" --check src/tidy1.cpp src/tidy2.cpp
[ ! -s "$dir/out" ] || fail "--check lists tidy files"
run 0 "formatting in place" $files
run 0 "formatted files" --check $files
[ ! -s "$dir/out" ] || fail "--check lists files after formatting"

run 2 "a file that is not there" --check src/tidy1.cpp src/missing.cpp
grep -q "no such file: src/missing.cpp" "$dir/err" || fail "the missing file is not named"
JOBS=0 run 2 "no jobs" --check src/tidy1.cpp
echo "BasedOnStyle: NoSuchStyle" >"$dir/src/.clang-format"
run 2 "a style clang-format cannot read" --check src/tidy1.cpp
run 2 "a style clang-format cannot read, in place" src/tidy1.cpp

if [ "$failures" -ne 0 ]; then
    echo "format.sh self-test: $failures failures"
    exit 1
fi
echo "format.sh self-test: --check lists exactly the files to change, and a failed step fails it."
