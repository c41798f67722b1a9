#!/usr/bin/env bash
# mutate.sh [processes] [savemutate options...]: the mutation run over saved games
# (tests/mutate/savemutate.cpp). Builds the harness with AddressSanitizer and
# UndefinedBehaviorSanitizer (float-to-integer conversions included; halting on the first
# error) at -O1 in a build folder of its own (build-mutate/, or $VK_MUTATE_BUILD), checks
# its table of float fields against the records' declarations, plays the base games, then
# runs the cases in that many processes at once (default $VK_JOBS, tools/jobs.sh: one per
# processor): a 32-bit word of a record overwritten with a fill of repeated bytes, an
# integer extreme or a float bit pattern, the integrity trailer made again, the file
# loaded, and an accepted file played on for a few turns with the check of the whole game
# state after each, then saved by the game's own saver and that save loaded again; each
# case in a child process with a time limit.
# Options after the count go to every savemutate run and pick what a run covers:
#   (none)                  every word of chosen records of every block (every house's 224
#                           attributes and other fields, all eight houses) with all seventeen
#                           patterns; `--patterns quick --records 0` for a shorter run
#   --floats [--spread K]   every float field of every record of every block (of at most K
#                           records per block) with the fourteen float patterns
#   --random N [--seed S]   N cases of random base, block, record, word and pattern
#   --block houses          one block only (as $MUTATE_BLOCK)
# $MUTATE_BASES picks the bases (default "1 2 3 4"), $MUTATE_BLOCK one block (default all),
# $MUTATE_RUN the name of the run's folder in the build folder (default run-mutate; what
# it held is removed).
#
# Each run's lines stay in that folder; the summary gives the cases, the accepted loads and
# the finds by block, the cases per second, every find (sanitizer reports, broken checks,
# crashes, hangs, own saves failed or refused) by kind and where, and by block, field,
# kind and where with the patterns and bases that made it. Exits non-zero when there is a
# find. Not part of CI's run: the full runs take hours of processor time.
set -euo pipefail
processes=""
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  processes="$1"
  shift
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VK_MUTATE_BUILD:-$root/build-mutate}"
. "$root/tools/jobs.sh"
processes="${processes:-$VK_JOBS}"
if [ "$processes" -lt 1 ]; then echo "mutate: the number of processes must be 1 or more" >&2; exit 2; fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" "-DCMAKE_C_FLAGS_DEBUG=-g -O1" \
  -DVK_SANITIZE=ON -DVK_TESTS=ON >/dev/null
cmake --build "$build" -j"$VK_JOBS" --target savemutate
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Children end with _exit: no leak report is wanted from them.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:quarantine_size_mb=8"
export VK_SOURCE_DIR="$root" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
tool="$build/tests/savemutate"
"$tool" --self-test
run="$build/${MUTATE_RUN:-run-mutate}"
rm -rf "$run"
mkdir -p "$run/bases"
"$tool" --make-bases "$run/bases"

bases="${MUTATE_BASES:-1 2 3 4}"
blockArgs=()
# One block only when $MUTATE_BLOCK names it.
if [ -n "${MUTATE_BLOCK:-}" ]; then blockArgs=(--block "$MUTATE_BLOCK"); fi
# Random cases are drawn over all the bases at once: every process takes every n-th of
# them. Otherwise every base is cut into as many shards as there are processes (every
# shard takes every n-th case of the base's run), so that the processes finish together.
groups=()
if [[ " $* " == *" --random "* ]]; then
  groups=("$(echo $bases | tr ' ' ',')")
else
  for base in $bases; do groups+=("$base"); done
fi
started=$SECONDS
# Every shard leaves its exit status in a file of its own: a shard that ended while the
# loop waited for a free process is no longer a job this shell can wait for by number.
for group in "${groups[@]}"; do
  for ((shard = 0; shard < processes; ++shard)); do
    while [ "$(jobs -rp | wc -l)" -ge "$processes" ]; do sleep 1; done
    name="${group//,/-}-$shard"
    (rc=0
     "$tool" --bases "$run/bases" --base "$group" --shard "$shard/$processes" "${blockArgs[@]}" "$@" \
       >"$run/out-$name.txt" 2>"$run/err-$name.txt" || rc=$?
     echo "$rc" >"$run/rc-$name.txt") &
  done
done
wait
failed=0
for f in "$run"/rc-*.txt; do
  if [ "$(cat "$f")" != 0 ]; then failed=1; fi
done
if [ "$failed" -ne 0 ]; then echo "mutate: a run failed (see $run/err-*.txt)" >&2; fi
seconds=$((SECONDS - started))

cat "$run"/out-*.txt >"$run/all.txt"
echo "mutate: cases, accepted loads and finds by block"
awk -v seconds="$seconds" '/^DONE/ { match($0, /"[^"]*"/); b = substr($0, RSTART, RLENGTH); n = split(substr($0, RSTART + RLENGTH), f, " ");
  c[b] += f[1]; a[b] += f[2]; x[b] += f[3]; C += f[1]; A += f[2]; X += f[3] }
  END { for (b in c) printf "  %-18s %8d cases %8d accepted %5d finds\n", b, c[b], a[b], x[b];
        printf "  %-18s %8d cases %8d accepted %5d finds\n", "all", C, A, X;
        printf "mutate: %d s, %.1f cases per second\n", seconds, (seconds > 0 ? C / seconds : 0) }' "$run/all.txt"
if grep -q '^FIND' "$run/all.txt"; then
  echo "mutate: finds by kind and where"
  grep '^FIND' "$run/all.txt" | sed -E 's/^FIND [0-9]+ "[^"]*" -?[0-9]+ [0-9]+ [^ ]+ [^ ]+ //' | sort | uniq -c | sort -rn
  echo "mutate: finds by block, field, kind and where (patterns; bases; first records), values written N"
  awk 'function plain(t,   head, rest, at) {
      # The values a report names (the sanitizer'"'"'s operands, the loader'"'"'s record numbers)
      # written N, so that one cause is one line; file:line stays.
      at = index(t, "runtime error: "); if (at == 0) at = index(t, "): ");
      if (at == 0) return t;
      head = substr(t, 1, at + 2); rest = substr(t, at + 3);
      at = index(rest, " | "); tail = at ? substr(rest, at) : ""; if (at) rest = substr(rest, 1, at - 1);
      gsub(/-?(inf|nan|[0-9][0-9.]*(e[+-][0-9]+)?)/, "N", rest);
      return head rest tail }
    /^FIND/ { match($0, /"[^"]*"/); block = substr($0, RSTART, RLENGTH); base = $2;
      rest = substr($0, RSTART + RLENGTH + 1); split(rest, f, " ");
      record = f[1]; field = f[3]; pattern = f[4];
      if (field ~ /^#[0-9]+\./) { record = substr(field, 2, index(field, ".") - 2); sub(/^#[0-9]+\./, "", field) }
      where = rest; for (k = 1; k <= 4; ++k) sub(/^[^ ]+ /, "", where);
      key = block " " field " " plain(where); n[key]++;
      if (index(" " p[key] " ", " " pattern " ") == 0) p[key] = p[key] (p[key] == "" ? "" : " ") pattern;
      if (index(" " s[key] " ", " " base " ") == 0) s[key] = s[key] (s[key] == "" ? "" : " ") base;
      if (r[key] !~ /\.\.\.$/ && index(" " r[key] " ", " " record " ") == 0)
        r[key] = (split(r[key], x, " ") >= 6) ? r[key] " ..." : r[key] (r[key] == "" ? "" : " ") record }
    END { for (key in n) printf "%7d %s (%s; %s; %s)\n", n[key], key, p[key], s[key], r[key] }' "$run/all.txt" | sort -rn
  echo "mutate: every find is in $run/all.txt (FIND base block record offset field pattern kind where)"
  exit 1
fi
echo "mutate: no finds"
