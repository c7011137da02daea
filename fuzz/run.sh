#!/usr/bin/env bash
# Builds the fuzz targets and fuzzes each for SECONDS (default 60), or only
# the targets named after it: fuzz/run.sh 600 wv des
# Seeds come from tests/fixtures (by extension) and fuzz/corpus/<target>/
# (kept findings and grown inputs); crashes land in fuzz/artifacts/. An input
# that takes more than 2 seconds (a reader slower than linear) is a failure.
# KORVANE_FUZZ_SEED=N fixes the random seed, so that a run repeats the inputs
# of an earlier run with that seed (a shorter run tries a prefix of them).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${KORVANE_FUZZ_BUILD:-build-fuzz}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(wv wif wifw des pwv pwa pwe pcl ptl dtx wpo plm twa)

scripts/setup.sh clang libclang-rt-14-dev >&2
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DKORVANE_FUZZ=ON -DBUILD_TESTING=OFF \
  -DKORVANE_BENCHMARKS=OFF -DKORVANE_GUI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

mkdir -p fuzz/artifacts
status=0
for t in "${targets[@]}"; do
  seeds="fuzz/corpus-work/$t"
  mkdir -p "$seeds" "fuzz/corpus/$t"
  find tests/fixtures -maxdepth 1 -iname "*.$t" -exec cp {} "$seeds/" \;
  [ "$t" = wifw ] && find tests/fixtures -maxdepth 1 -iname "*.wif" -exec cp {} "$seeds/" \;
  [ "$t" = plm ] && find tests/fixtures -maxdepth 1 -iname "*.wif" -exec cp {} "$seeds/" \;
  cp fuzz/corpus/"$t"/* "$seeds/" 2>/dev/null || true
  echo "== fuzz_$t for ${seconds}s" >&2
  if ! ASAN_OPTIONS=detect_leaks=1 "$build"/fuzz/fuzz_"$t" -max_total_time="$seconds" \
      ${KORVANE_FUZZ_SEED:+-seed="$KORVANE_FUZZ_SEED"} \
      -max_len=262144 -rss_limit_mb=2048 -timeout=2 -print_final_stats=1 \
      -artifact_prefix=fuzz/artifacts/"$t"- "$seeds" 2>fuzz/artifacts/"$t".log; then
    status=1
    echo "fuzz_$t found a failure: see fuzz/artifacts/" >&2
    # The report, and the input as hex, so that a log alone shows the fault.
    grep -E -A25 "^==[0-9]+==|runtime error|ALARM|out-of-memory" fuzz/artifacts/"$t".log |
      grep -v -E "^\s+#[0-9]+ 0x" | head -40 >&2 || true
    for a in fuzz/artifacts/"$t"-*; do
      [ -f "$a" ] && { echo "-- $a" >&2; od -A d -c "$a" | head -60 >&2; }
    done
  fi
  grep -E "stat::number_of_executed_units|cov:" fuzz/artifacts/"$t".log | tail -2 >&2 || true
done
exit $status
