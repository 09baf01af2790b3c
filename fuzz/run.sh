#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a while on its seed corpus. Exits non-zero when any target finds a fault.
#
#   fuzz/run.sh [seconds per target] [build folder]
#
# Defaults: 600 seconds, build/fuzz under the work tree. New inputs that reach new code are
# kept in <build>/corpus/<target>; a failing input is written to <build>/artifacts/ and its
# path printed. Replay one with: <build>/fuzz/<target> <file>
set -euo pipefail

seconds=${1:-600}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${2:-$root/build/fuzz}
targets=(commands_fuzz paste_fuzz window_input_fuzz profile_fuzz)

if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZENTALLY_FUZZ=ON -DZENTALLY_TESTS=OFF >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; exit 1; }
fi
ninja -C "$build" -j2 fuzz_targets

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp:print_suppressions=0}
mkdir -p "$build/artifacts"

failed=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  echo "== $t for ${seconds}s"
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$t-" "$build/corpus/$t" "$root/fuzz/corpus/$t" \
      >"$build/$t.log" 2>&1; then
    failed+=("$t")
    grep -E "ERROR|runtime error|SUMMARY|differ|Test unit written" "$build/$t.log" | head -20 || true
  fi
  grep -E "^Done|stat::number_of_executed_units" "$build/$t.log" | tail -1 || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (logs in $build/<target>.log)"
  exit 1
fi
echo "fuzzing found nothing"
