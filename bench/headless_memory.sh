#!/usr/bin/env bash
# Memory of a long headless run: deals 10,000 times in one headless process and prints its
# resident memory after 1,000 and after 10,000 deals. What the run records (sounds asked,
# log lines) keeps only a recent tail, so the two figures should be about the same.
#
#   bench/headless_memory.sh [path/to/tripeaks]     (default build/release/app/tripeaks)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/app/tripeaks}
[[ -x "$bin" ]] || { echo "no game at $bin (build it first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{"Game_Installed":"True","update3.0":1}' >"$work/preferences.json"
mkfifo "$work/commands" "$work/answers"

# deals N: N new deals (the wait lets the deal and any advert between deals finish), then a
# dump, whose answer says they are done.
deals() {
  for ((i = 0; i < $1; ++i)); do
    printf 'click NewGameButton\nwait 1\nclick NewDealButton\nwait 6\n'
  done
  printf 'dump\n'
}
# resident LABEL: waits for the dump's answer, then prints the process's resident memory.
resident() {
  local line
  while IFS= read -r line <&4; do [[ "$line" == "{"* ]] && break; done
  echo "$1: $(awk '/^VmRSS/ {print $2, $3}' "/proc/$pid/status") resident"
}

"$bin" --headless --data-dir "$work" --seed 7 <"$work/commands" >"$work/answers" 2>/dev/null &
pid=$!
exec 3>"$work/commands" 4<"$work/answers"
printf 'wait 3\n' >&3
deals 1000 >&3
resident "after 1000 deals"
deals 9000 >&3
resident "after 10000 deals"
printf 'quit\n' >&3
exec 3>&-
wait "$pid"
