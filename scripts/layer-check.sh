#!/usr/bin/env bash
# Fails when a file includes a header of a folder above its own. The game's
# folders, lowest first; a lower folder reaches a higher one only through the
# hook tables that the game fills at start-up.
# Usage: layer-check.sh [SOURCE_ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
order=(zpk engine render ui world rides trackdraw park people game)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
bad=0
for folder in "${order[@]}"; do
    [[ -d "$root/$folder" ]] || continue
    while IFS= read -r -d '' file; do
        while IFS=: read -r line header; do
            top=${header%%/*}
            [[ -n "${rank[$top]:-}" ]] || continue
            if (( rank[$top] > rank[$folder] )); then
                echo "${file#"$root"/}:$line includes $header (${folder} is below ${top})"
                bad=1
            fi
        done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
                 sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
    done < <(find "$root/$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done
exit $bad
