#!/bin/sh
# run-tests.sh <build folder> [jobs]: runs the build's CTest suite as CI does (every test,
# output on failure, 600 s a test), then ends with a digest of each test that failed: its
# name and the lines that say why (the checks that failed, sanitizer reports, crashes), so
# that the end of a long log names the cause.
#
# The digest reads CTest's own records (Testing/Temporary/LastTestsFailed.log and
# LastTest.log). $VK_CTEST names the ctest program (its self-test gives a stand-in).
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 <build folder> [jobs]" >&2
    exit 2
fi
build=$1
jobs=${2:-1}
ctest=${VK_CTEST:-ctest}
records="$build/Testing/Temporary"

# failedNames: the names of the tests the last run failed, one a line.
failedNames() {
    [ -f "$records/LastTestsFailed.log" ] || return 0
    sed 's/^[0-9]*://' "$records/LastTestsFailed.log"
}

# testOutput <name>: what the test printed in the last run (LastTest.log's section of it).
testOutput() {
    awk -v name="$1" '
        $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); inTest = ($0 == name); inOutput = 0; next }
        inTest && $0 == "Output:" { inOutput = 1; getline; next }
        inTest && inOutput && $0 == "<end of output>" { inOutput = 0; inTest = 0; next }
        inTest && inOutput { print }
    ' "$records/LastTest.log"
}

# digest: each failed test's name and the lines that say why it failed (at most 40).
digest() {
    names=$(failedNames)
    [ -n "$names" ] || return 0
    echo
    echo "=== Failed tests: why ==="
    printf '%s\n' "$names" | while IFS= read -r name; do
        echo "--- $name"
        testOutput "$name" | awk '
            / Failure$/ { after = 5 }
            after > 0 { print; after--; next }
            /error|Error|ERROR|Sanitizer|SUMMARY|Tracer|FAILED|Aborted|Assertion|signal|timed out|Timeout|#[0-9]+ 0x/ { print }
        ' | head -n 40 || true
    done
}

status=0
"$ctest" --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600 || status=$?
if [ "$status" -ne 0 ]; then
    digest
fi
exit "$status"
