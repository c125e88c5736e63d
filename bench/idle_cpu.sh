#!/usr/bin/env bash
# CPU used by an idle window: starts the game, lets it settle, then reads the process's
# user + system time and its main thread's voluntary context switches (its wake-ups) from
# /proc over a quiet stretch, and about how many frames it drew in that stretch (those of the
# whole run less those of a run of the same start alone, which vary by a frame or two). An idle
# window should sleep in its event wait and draw nothing, so the CPU should round to zero,
# the frames too but for one a second while the game clock counts, and the wake-ups as well
# where the driver has an event wait. Three tables: a first start (the New Game popup over
# the felt), a dealt table resumed from a save that a headless run leaves, and the same
# table with its clock counting (a resumed clock waits for the next move: the window draws
# a card once the splash has gone).
#
#   bench/idle_cpu.sh [path/to/tripeaks]     (default build/release/app/tripeaks)
#   IDLE_SECONDS=30 SETTLE_SECONDS=8         (the measured stretch; the wait before it
#                                            covers the start: the splash screen, then a
#                                            resumed deal's layout name)
#
# Runs on SDL's offscreen video driver, and under Xvfb with the X11 driver when Xvfb is
# installed (the driver a desktop uses, with a real event wait). Sound goes to SDL's dummy
# audio driver, which mixes the music in real time like a sound card would; one more run
# without any audio device shows what the window itself costs.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/app/tripeaks}
idle=${IDLE_SECONDS:-30}
settle=${SETTLE_SECONDS:-8}
[[ -x "$bin" ]] || { echo "no game at $bin (build it first)" >&2; exit 1; }
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ticks_per_second=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks (fields 14 and 15 after the command name).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
# Times the main thread gave up the CPU of its own accord: each is a sleep and a wake-up.
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status"; }

# Data folders with an unfinished deal: dealt headless (past the first-run help), then quit
# (which saves it); in the second one card is played.
deal() {
  mkdir -p "$work/$1"
  printf '{"Game_Installed":"True","update3.0":1}' >"$work/$1/preferences.json"
  printf 'wait 3\nclick NewGameButton\nwait 1\nclick NewDealButton\nwait 3\n%bquit\n' "$2" |
    "$bin" --headless --data-dir "$work/$1" --seed 7 >/dev/null 2>&1
}
deal dealt ""
deal counting 'card 50\nwait 2\n'
dealt="$work/dealt"
counting="$work/counting"
# The key that draws a card, pressed after the window's 40th frame (the splash has gone).
draw_card=(--setting window.press=key:D@40)

# start NAME FROM [env assignments...] [-- game arguments...]: starts the window on a copy of
# the data folder FROM ("-": a fresh one) with its log in $work/NAME.log, and sets `pid`.
# SDL_AUDIODRIVER is dummy unless the assignments say otherwise.
start() {
  local name=$1 from=$2
  shift 2
  local data="$work/data-$name" vars=() args=()
  while (($#)) && [[ "$1" != "--" ]]; do vars+=("$1"); shift; done
  (($#)) && shift
  args=("$@")
  if [[ "$from" == "-" ]]; then mkdir -p "$data"; else cp -r "$from" "$data"; fi
  env SDL_AUDIODRIVER=dummy "${vars[@]}" "$bin" --data-dir "$data" --log "$work/$name.log" \
    "${args[@]}" &
  pid=$!
}
# SDL turns the signal into a window close: the game quits normally and logs its frames.
finish() { kill -TERM "$pid"; wait "$pid" || true; }
# The frames the window of log NAME drew, as its last line about them says.
drawn() { grep -o 'window: [0-9]* frames run, [0-9]* drawn' "$work/$1.log" | tail -n 1 | awk '{print $5}'; }

# measure LABEL FROM [env assignments...] [-- game arguments...]: one idle run and one
# line of figures.
measure() {
  local label=$1
  start "$label-start" "${@:2}"
  sleep "$settle"
  finish
  start "$label" "${@:2}"
  sleep "$settle"
  local before after woken
  before=$(cpu_ticks "$pid")
  woken=$(wakeups "$pid")
  sleep "$idle"
  after=$(cpu_ticks "$pid")
  woken=$(($(wakeups "$pid") - woken))
  finish
  local total startup
  total=$(drawn "$label")
  startup=$(drawn "$label-start")
  awk -v l="$label" -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$idle" \
    -v w="$woken" -v f=$((total - startup)) -v n="$startup" \
    'BEGIN { printf "%-15s cpu %.3f s over %d s idle (%.2f %%), %d wake-ups, about %d frames drawn (%d before it)\n",
             l, t / hz, s, 100 * t / hz / s, w, f < 0 ? 0 : f, n }'
}

measure first-start - SDL_VIDEODRIVER=offscreen
measure dealt "$dealt" SDL_VIDEODRIVER=offscreen
measure counting "$counting" SDL_VIDEODRIVER=offscreen -- "${draw_card[@]}"
measure no-sound "$dealt" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-device
if command -v Xvfb >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  measure x11-dealt "$dealt" SDL_VIDEODRIVER=x11 DISPLAY="$display"
  measure x11-counting "$counting" SDL_VIDEODRIVER=x11 DISPLAY="$display" -- "${draw_card[@]}"
else
  echo "Xvfb not installed: the X11 run is skipped"
fi
