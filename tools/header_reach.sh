#!/usr/bin/env bash
# How many of a build's objects a header reaches: the objects that include it, directly or
# not, and so rebuild when it changes. Reads the build's own dependency records (a Ninja
# build that has been built once).
#
#   tools/header_reach.sh BUILD_DIR HEADER...   e.g. build/release src/rules/DealState.h
#   (headers named from the source root)
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: $0 BUILD_DIR HEADER..." >&2; exit 2; }
build="$1"
shift
deps=$(ninja -C "$build" -t deps)
echo "objects: $(grep -c '#deps' <<< "$deps")"
# Ninja records a header as the compiler named it (absolute, or relative to the build
# folder), so a header given from the source root is matched on its ending.
for header in "$@"; do
    reached=$(awk -v h="/${header#./}" '/^[^ ].*: #deps/ { object = $1 }
        /^    / && substr($1, length($1) - length(h) + 1) == h { print object }' \
        <<< "$deps" | sort -u | wc -l)
    echo "$header: $reached"
done
