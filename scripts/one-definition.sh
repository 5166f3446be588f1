#!/usr/bin/env bash
# Fails when any function or variable is defined in more than one object of
# the given static libraries. A static link takes whichever definition it
# meets first and never says so, so a second definition must stop the build.
# Usage: one-definition.sh [--nm NM] LIBRARY...
set -euo pipefail
nm_tool=nm
if [[ "${1:-}" == "--nm" ]]; then
    nm_tool=$2
    shift 2
fi
if [[ $# -eq 0 ]]; then
    echo "usage: $0 [--nm NM] LIBRARY..." >&2
    exit 2
fi
# Strong global definitions only: text, data, bss and read-only data. Weak
# symbols (inline functions, templates) may be defined in many objects.
"$nm_tool" -A --defined-only "$@" |
    awk '
        NF >= 3 && $(NF-1) ~ /^[TDBRG]$/ {
            where = $1; sub(/:[^:]*$/, "", where)
            name = $NF
            count[name]++
            places[name] = places[name] "\n    " where
        }
        END {
            bad = 0
            for (name in count)
                if (count[name] > 1) {
                    printf "%s defined %d times:%s\n", name, count[name], places[name]
                    bad = 1
                }
            exit bad
        }'
echo "one definition per symbol in $# libraries"
