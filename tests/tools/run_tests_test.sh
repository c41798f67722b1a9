#!/bin/sh
# The self-test of tools/run-tests.sh, with a stand-in for ctest that leaves CTest's records
# of a run as CTest writes them: a run that passes ends with nothing more; a failed check, a
# leak report or a sanitizer's own fatal error fails the run, which ends with a digest that
# names each failed test and why. ctest runs it as RunTestsSelfTest.
set -eu
. "$(dirname "$0")/selftest.sh"

# The stand-in fails the tests listed in $dir/failing (name|kind a line); kinds: tracer,
# check, leak.
cat >"$dir/ctest" <<'EOF'
#!/bin/sh
build=""
while [ $# -gt 0 ]; do
    case "$1" in
    --test-dir) build=$2; shift ;;
    esac
    shift
done
echo "run" >>"$FAKE_DIR/runs"
records="$build/Testing/Temporary"
mkdir -p "$records"
: >"$records/LastTestsFailed.log"
: >"$records/LastTest.log"
n=0
while IFS='|' read -r name kind; do
    [ -n "$name" ] || continue
    n=$((n + 1))
    echo "$n:$name" >>"$records/LastTestsFailed.log"
    {
        echo "$n/9 Testing: $name"
        echo "$n/9 Test: $name"
        echo "Command: \"/x/test\" \"--gtest_filter=$name\""
        echo "Output:"
        echo "----------------------------------------------------------"
        echo "[ RUN      ] $name"
        case "$kind" in
        check)
            echo "/x/a_test.cpp:12: Failure"
            echo "Expected equality of these values:"
            echo "[  FAILED  ] $name (5 ms)"
            echo "[  FAILED  ] 1 test, listed below:"
            ;;
        tracer)
            echo "[       OK ] $name (5 ms)"
            echo "[  PASSED  ] 1 test."
            echo "Tracer caught signal 11: addr=0x0 pc=0x1 sp=0x2"
            echo "==7==LeakSanitizer has encountered a fatal error."
            ;;
        leak)
            echo "[       OK ] $name (5 ms)"
            echo "[  PASSED  ] 1 test."
            echo "==7==ERROR: LeakSanitizer: detected memory leaks"
            echo "SUMMARY: AddressSanitizer: 288 byte(s) leaked in 1 allocation(s)."
            ;;
        esac
        echo "<end of output>"
        echo "Test time =   0.10 sec"
        echo "----------------------------------------------------------"
        echo "Test Failed."
        echo
    } >>"$records/LastTest.log"
done <"$FAKE_DIR/failing"
[ "$n" -eq 0 ] || exit 8
EOF
chmod +x "$dir/ctest"

# check <what> <status wanted> <failing> [text the output holds...]
check() {
    what=$1 want=$2 before=$failures
    printf '%b' "$3" >"$dir/failing"
    shift 3
    rm -rf "$dir/build" "$dir/runs"
    status=0
    FAKE_DIR=$dir VK_CTEST="$dir/ctest" sh "$source/tools/run-tests.sh" "$dir/build" 4 >"$dir/out" 2>&1 || status=$?
    [ "$status" -eq "$want" ] || fail "$what: status $status, not $want"
    got=$(wc -l <"$dir/runs")
    [ "$got" -eq 1 ] || fail "$what: ctest ran $got times, not once"
    for text in "$@"; do
        grep -qF -- "$text" "$dir/out" || fail "$what: no \"$text\" in the output"
    done
    [ "$failures" -eq "$before" ] || cat "$dir/out"
}

check "all pass" 0 ""
if grep -qF "=== Failed tests: why ===" "$dir/out"; then fail "a digest after a run that passed"; fi
check "a failed check" 8 "A.One|check\n" "--- A.One" "/x/a_test.cpp:12: Failure" "Expected equality"
check "a leak report" 8 "A.One|leak\n" "--- A.One" "ERROR: LeakSanitizer: detected memory leaks"
check "the leak check's own fatal error" 8 "A.One|tracer\nB.Two|check\n" "=== Failed tests: why ===" \
    "--- A.One" "LeakSanitizer has encountered a fatal error" "--- B.Two"

status=0
sh "$source/tools/run-tests.sh" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "no build folder: status $status, not 2"

[ "$failures" -eq 0 ] || exit 1
echo "run-tests.sh self-test passed"
