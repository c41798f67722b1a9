# shellcheck shell=sh
# jobs.sh: the number of parallel jobs the tool scripts build with (and CI tests with),
# in one place. Sourced by them (`. tools/jobs.sh`), it sets VK_JOBS: $VK_JOBS when it is
# set (a whole number from 1 up; anything else stops the script), else the number of
# processors (nproc).
VK_JOBS="${VK_JOBS:-$(nproc)}"
case "$VK_JOBS" in
  '' | *[!0-9]* | 0*) echo "VK_JOBS must be a whole number from 1 up, not '$VK_JOBS'" >&2; exit 2 ;;
esac
