#!/usr/bin/env bash
# Measures Zentally side by side with galculator, xcalc and a bare Qt window on an Xvfb
# display, in interleaved rounds, and runs the command and display-format benchmarks.
# Prints a table with the ratios to each peer and writes it to bench/RESULTS.md.
#
#   bench/run.sh [rounds]          (default 15; at least 9 for the published table: single
#                                   runs vary widely on a shared machine)
#
# Environment: ZENTALLY_BENCH_BUILD  the Release build folder (default build/bench-release)
#              BENCH_KEEP_RAW=1     keep the raw per-run lines beside RESULTS.md
# bench/NOTES.md, when present, is appended to RESULTS.md: where the start-up time goes.
set -euo pipefail

rounds=${1:-15}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZENTALLY_BENCH_BUILD:-$root/build/bench-release}
results=$root/bench/RESULTS.md

# --- Packages: what the program needs, then the peers, the X server and the probe's libraries -
bash "$root/scripts/install-deps.sh" run
packages=(galculator x11-apps x11-utils xvfb xauth libbenchmark-dev libx11-dev libxdamage-dev libxtst-dev
          cmake ninja-build qt6-base-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# --- Release build of the program, the yardstick, the probe and the benchmarks --------------
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTALLY_BENCH=ON -DZENTALLY_TESTS=OFF >/dev/null
ninja -C "$build" -j2 zentally bare_qt_window x11_probe commands_bench profile_bench

# --- An X display of our own ------------------------------------------------------------------
work=$(mktemp -d /tmp/zentally-bench.XXXXXX)
display=""
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Each program keeps its settings in the scratch folder, and Zentally asks no first-use question.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Settings]\nFirstUse=0\n' >"$work/bench.INI"

# bare_qt is the yardstick of the goals; bare_qt_text is the same window drawing one line of
# text, which shows what any text costs (fontconfig, a face, glyphs) apart from our own code.
names=(zentally bare_qt bare_qt_text galculator xcalc)
commands=("$build/zentally /nosave $work/bench.INI" "$build/bench/bare_qt_window" "$build/bench/bare_qt_window --text"
          "galculator" "xcalc")

# --- Interleaved rounds: every program once per round, the order rotating -------------------
raw=$work/raw.txt
: >"$raw"
for r in $(seq 1 "$rounds"); do
  for i in "${!names[@]}"; do
    k=$(( (i + r) % ${#names[@]} ))
    line=$("$build/bench/x11_probe" --keys 9 -- ${commands[$k]} 2>/dev/null | tail -1 || true)
    echo "${names[$k]} round=$r $line" | tee -a "$raw"
  done
done

# --- Medians, minima, maxima and ratios ---------------------------------------------------------
stats() {  # stats NAME FIELD -> "median min max" over the rounds (nan values skipped)
  grep "^$1 " "$raw" | tr ' ' '\n' | grep "^$2=" | cut -d= -f2 | grep -v nan | sort -g |
    awk '{v[NR]=$1} END {if (NR==0) {print "nan nan nan"; exit}
         m = (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2; print m, v[1], v[NR]}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b+0 == 0 || a == "nan" || b == "nan") print "n/a"; else printf "%.2f", a/b }'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { if (v == "n/a") print "n/a"; else print (v+0 <= limit+0) ? "met" : "MISSED" }'; }

declare -A med
table="| program | first paint ms (median, min-max) | RSS after 1 s, MiB (median, min-max) | key to first repaint ms | key to repaint done ms |
|---|---|---|---|---|"
for n in "${names[@]}"; do
  read -r fp fpmin fpmax <<<"$(stats "$n" first_paint_ms)"
  read -r rss rssmin rssmax <<<"$(stats "$n" rss_kb)"
  read -r key keymin keymax <<<"$(stats "$n" key_ms)"
  read -r done donemin donemax <<<"$(stats "$n" key_done_ms)"
  med[$n.fp]=$fp; med[$n.rss]=$rss; med[$n.key]=$key; med[$n.done]=$done
  mib() { awk -v k="$1" 'BEGIN { if (k == "nan") print "nan"; else printf "%.1f", k/1024 }'; }
  table+="
| $n | $fp ($fpmin-$fpmax) | $(mib "$rss") ($(mib "$rssmin")-$(mib "$rssmax")) | $key ($keymin-$keymax) | $done ($donemin-$donemax) |"
done

ratios="| Zentally / peer | first paint | RSS | key to first repaint | key to repaint done |
|---|---|---|---|---|"
for n in bare_qt bare_qt_text galculator xcalc; do
  ratios+="
| $n | $(ratio "${med[zentally.fp]}" "${med[$n.fp]}") | $(ratio "${med[zentally.rss]}" "${med[$n.rss]}") | $(ratio "${med[zentally.key]}" "${med[$n.key]}") | $(ratio "${med[zentally.done]}" "${med[$n.done]}") |"
done

fp_galc=$(ratio "${med[zentally.fp]}" "${med[galculator.fp]}")
fp_bare=$(ratio "${med[zentally.fp]}" "${med[bare_qt.fp]}")
rss_bare=$(ratio "${med[zentally.rss]}" "${med[bare_qt.rss]}")
goals="| goal | measured | verdict |
|---|---|---|
| first paint at most 0.5 x galculator's | $fp_galc | $(verdict "$fp_galc" 0.5) |
| first paint at most 1.3 x the bare Qt window's | $fp_bare | $(verdict "$fp_bare" 1.3) |
| memory at most 1.25 x the bare Qt window's | $rss_bare | $(verdict "$rss_bare" 1.25) |
| key to repaint done under 3 ms | ${med[zentally.done]} ms | $(verdict "${med[zentally.done]}" 2.999) |"

echo
echo "$table"
echo
echo "$ratios"
echo
echo "$goals"

# --- Commands and display formats on a tight loop -----------------------------------------------
bench_out=$work/commands_bench.txt
QT_QPA_PLATFORM=offscreen "$build/bench/commands_bench" --benchmark_min_time=0.05 \
  --benchmark_format=console --benchmark_counters_tabular=true 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' >"$bench_out"
grep -E "Baseline|Painted|DisplayFormat/1234.5678/(0|9|17)$" "$bench_out" || true

# --- Settings profiles up to 100,000 sections: load and save grow linearly -------------------
profile_out=$work/profile_bench.txt
QT_QPA_PLATFORM=offscreen "$build/bench/profile_bench" --benchmark_format=console 2>/dev/null |
  sed 's/\x1b\[[0-9;]*m//g' >"$profile_out"
grep -E "100000" "$profile_out" || true

# --- The report -------------------------------------------------------------------------------
cpu=$(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | head -1)
mem=$(awk '/MemTotal/ {printf "%.1f GiB", $2/1048576}' /proc/meminfo)
version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo "?"; }
{
  echo "# Benchmark results"
  echo
  echo "Written by \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), $rounds interleaved rounds."
  echo
  echo "Machine: $(nproc) cores, ${cpu:-unknown CPU}, $mem memory; $(uname -sr);"
  echo "Debian $(cat /etc/debian_version 2>/dev/null || echo '?'), Qt $(version libqt6core6), galculator $(version galculator), xcalc (x11-apps) $(version x11-apps)."
  echo "Display: Xvfb 1280x1024x24, no window manager. Zentally and the bare Qt window are Release builds."
  echo
  echo "How it is measured (bench/x11_probe.cpp): first paint is the time from exec to the last"
  echo "DAMAGE event on the program's window before 300 ms of quiet; RSS is VmRSS one second after"
  echo "the window maps; keys are the digits 1 to 9 sent with XTEST after the input focus is given"
  echo "to the window, timed to the first DAMAGE event they cause and to the last one of that repaint."
  echo
  echo "## Start-up, memory and key latency (medians over the rounds, min-max in parentheses)"
  echo
  echo "$table"
  echo
  echo "## Ratios"
  echo
  echo "$ratios"
  echo
  echo "## Goals"
  echo
  echo "$goals"
  echo
  echo "## Commands and display formats (Google Benchmark, window hidden offscreen)"
  echo
  echo "Each Command row is Reset, the digit 2, then the command, through PrepareForCommand and"
  echo "DispatchCommand; subtract Baseline for the command alone. DisplayFormat/<value>/<mode> is"
  echo "one FormatValue in display mode 0 (Decimal) to 17 (IEEE Double). Painted rows show the window."
  echo
  echo '```'
  cat "$bench_out"
  echo '```'
  echo
  echo "## Settings profiles (Google Benchmark)"
  echo
  echo "A generated profile of N sections of one item, each with a comment: Load opens and closes"
  echo "it unchanged, Text builds what a save writes, LoadAndSave writes the program's items into"
  echo "it and replaces the file (fsync included)."
  echo
  echo '```'
  cat "$profile_out"
  echo '```'
  # Where the time goes, written by hand after a run (perf, start-up traces).
  if [ -f "$root/bench/NOTES.md" ]; then echo; cat "$root/bench/NOTES.md"; fi
} >"$results"
[ "${BENCH_KEEP_RAW:-0}" = 1 ] && cp "$raw" "$root/bench/raw_runs.txt"
echo
echo "wrote $results"
