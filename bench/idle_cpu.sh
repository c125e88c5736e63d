#!/usr/bin/env bash
# CPU used by an idle window: starts the game, lets it settle, then reads the process's
# user + system time and its main thread's voluntary context switches (its wake-ups) from
# /proc over a quiet stretch. An idle window should sleep in its event wait and draw
# nothing, so the CPU should round to zero and the wake-ups too, but for one a second while
# the game clock counts. Three tables: a first start (the New Game popup over the felt), a
# dealt table resumed from a save that a headless run leaves, and the same after one move
# (its clock counts).
#
#   bench/idle_cpu.sh [path/to/tripeaks]     (default build/release/app/tripeaks)
#   IDLE_SECONDS=30 SETTLE_SECONDS=4         (the measured stretch; the wait before it
#                                            covers the splash screen)
#
# Runs on SDL's offscreen video driver, and under Xvfb with the X11 driver when Xvfb is
# installed (the driver a desktop uses, with a real event wait). Sound goes to SDL's dummy
# audio driver, which mixes the music in real time like a sound card would; one more run
# without any audio device shows what the window itself costs.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/app/tripeaks}
idle=${IDLE_SECONDS:-30}
settle=${SETTLE_SECONDS:-4}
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
# (which saves it); in the second one card is played, which starts the game clock.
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

# measure LABEL FROM [env assignments...]: one idle run from a copy of the data folder FROM
# ("-": a fresh one), one line of figures. SDL_AUDIODRIVER is dummy unless the assignments
# say otherwise.
measure() {
  local label=$1 from=$2
  shift 2
  local data="$work/data-$label"
  if [[ "$from" == "-" ]]; then mkdir -p "$data"; else cp -r "$from" "$data"; fi
  env SDL_AUDIODRIVER=dummy "$@" "$bin" --data-dir "$data" --log "$work/$label.log" &
  local pid=$!
  sleep "$settle"
  local before after woken
  before=$(cpu_ticks "$pid")
  woken=$(wakeups "$pid")
  sleep "$idle"
  after=$(cpu_ticks "$pid")
  woken=$(($(wakeups "$pid") - woken))
  kill -TERM "$pid"  # SDL turns the signal into a window close: the game quits normally
  wait "$pid" || true
  local frames
  frames=$(grep -o 'window: .*' "$work/$label.log" | tail -n 1)
  awk -v l="$label" -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$idle" -v f="$frames" \
    -v w="$woken" \
    'BEGIN { printf "%-15s cpu %.3f s over %d s idle (%.2f %%), %d wake-ups   %s\n",
             l, t / hz, s, 100 * t / hz / s, w, f }'
}

measure first-start - SDL_VIDEODRIVER=offscreen
measure dealt "$dealt" SDL_VIDEODRIVER=offscreen
measure counting "$counting" SDL_VIDEODRIVER=offscreen
measure no-sound "$dealt" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-device
if command -v Xvfb >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  measure x11-dealt "$dealt" SDL_VIDEODRIVER=x11 DISPLAY="$display"
  measure x11-counting "$counting" SDL_VIDEODRIVER=x11 DISPLAY="$display"
else
  echo "Xvfb not installed: the X11 run is skipped"
fi
