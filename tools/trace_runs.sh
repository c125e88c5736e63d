#!/usr/bin/env bash
# Scripted headless runs, traced frame by frame, to show that a change leaves the game's
# behaviour exactly as it was.
#
#   tools/trace_runs.sh TRIPEAKS OUT_DIR          writes OUT_DIR/<run>.jsonl for every run
#   tools/trace_runs.sh --compare OLD NEW         traces both programs and diffs the traces
#
# A run is tools/traces/<run>.txt: the runner's own commands, plus `trace S` (a dump after every
# frame for S seconds) and `solve LAYOUT DEAL` (the presses of the solver's winning line, each
# followed by `wait 0.4` and a dump). Every command line is followed by a dump. The first line
# of a run may be `#flags ...`: the program's flags for it (a seed, a size, a deal).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

expand() {  # $1: program, $2: run file
    local program="$1" line
    while IFS= read -r line || [[ -n "$line" ]]; do
        case "$line" in
            "#"* | "") ;;
            trace\ *)
                local frames
                frames=$(awk -v s="${line#trace }" 'BEGIN { printf "%d", s * 60 + 0.5 }')
                for ((f = 0; f < frames; f++)); do printf 'wait 0.0166667\ndump\n'; done ;;
            solve\ *)
                local presses
                presses=$("$program" --solve ${line#solve } | sed -n 's/^press[^:]*: //p')
                for p in $presses; do printf 'card %s\nwait 0.4\ndump\n' "$p"; done ;;
            *) printf '%s\ndump\n' "$line" ;;
        esac
    done < "$2"
    printf 'quit\n'
}

trace_all() {  # $1: program, $2: output folder
    local program="$1" out="$2" run name flags data
    mkdir -p "$out"
    for run in "$here"/traces/*.txt; do
        name=$(basename "$run" .txt)
        flags=$(sed -n '1s/^#flags //p' "$run")
        data=$(mktemp -d)
        # shellcheck disable=SC2086
        expand "$program" "$run" | "$program" --headless --data-dir "$data" $flags \
            > "$out/$name.jsonl" 2> /dev/null
        rm -rf "$data"
        echo "$name: $(wc -l < "$out/$name.jsonl") lines"
    done
}

if [[ "${1:-}" == "--compare" ]]; then
    [[ $# -eq 3 ]] || { echo "usage: $0 --compare OLD_TRIPEAKS NEW_TRIPEAKS" >&2; exit 2; }
    work=$(mktemp -d)
    trace_all "$2" "$work/old" > /dev/null
    trace_all "$3" "$work/new"
    if diff -rq "$work/old" "$work/new" > /dev/null; then
        echo "traces identical"
        rm -rf "$work"
    else
        diff -rq "$work/old" "$work/new" || true
        echo "traces differ; both are kept in $work" >&2
        exit 1
    fi
else
    [[ $# -eq 2 ]] || { echo "usage: $0 TRIPEAKS OUT_DIR | --compare OLD NEW" >&2; exit 2; }
    trace_all "$1" "$2"
fi
