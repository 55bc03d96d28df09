#!/usr/bin/env bash
# Runs every fuzzer of a build for a bounded time. Any crash, leak, timeout or
# sanitizer report fails the run, with the fuzzer's last lines and the path of
# the input that set it off. Corpora stay in the build folder between runs.
#
# usage: run-fuzzers.sh <fuzz build folder> <seconds per fuzzer>
set -uo pipefail
build=$1
seconds=$2
failed=()
for fuzzer in "$build"/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer")
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name/"
  log="$build/logs/$name.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  echo "== $name ($seconds s)"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1
  status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 30 "$log"
    reproducer=$(grep -o 'Test unit written to .*' "$log" | sed 's/Test unit written to //' | tail -n 1)
    echo "!! $name failed (exit status $status); reproducer: ${reproducer:-none written}; full log: $log"
    failed+=("$name")
  else
    tail -n 2 "$log"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzers that failed: ${failed[*]}"
  exit 1
fi
