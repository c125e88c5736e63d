#!/usr/bin/env bash
# How many of a build's objects a header reaches: the objects that include it, directly or
# not, and so rebuild when it changes. Reads the build's own dependency records (a Ninja
# build that has been built once).
#
#   tools/header_reach.sh BUILD_DIR HEADER...      e.g. build/release src/rules/DealState.h
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: $0 BUILD_DIR HEADER..." >&2; exit 2; }
build="$1"
shift
deps=$(ninja -C "$build" -t deps)
echo "objects: $(grep -c '#deps' <<< "$deps")"
for header in "$@"; do
    path=$(realpath "$header")
    reached=$(awk -v h="$path" '/^[^ ].*: #deps/ { object = $1 } /^    / && $1 == h { print object }' \
        <<< "$deps" | sort -u | wc -l)
    echo "$header: $reached"
done
