# shellcheck shell=sh
# selftest.sh: what the tools' self-tests share (sourced, after `set -eu`): $source, the
# tree's root; $dir, a scratch folder removed at exit; fail <what>, which prints the failure
# and counts it in $failures.
source=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
