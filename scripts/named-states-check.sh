#!/usr/bin/env bash
# Fails when a person's or vehicle's sub-state is written or compared as a
# bare number (the steps are named in world/PersonRecord.h and
# rides/VehicleRecord.h), when a map element's bytes are read or written
# raw (`.data[n]`, n a number) outside the element accessors' headers (other
# arrays named data are indexed by a variable and pass), when a sprite
# list is walked by hand from its head instead of through SpriteListWalk, or
# when a guest's memory (thoughts, refused stall) or a person's redraw bits
# are read past the accessors that bring the counted ageing up to date.
# Usage: named-states-check.sh [SOURCE_ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
folders=(zpk engine render ui world rides trackdraw park people game)
accessors=(engine/MapElement.h engine/SurfaceElement.h engine/PathElement.h engine/EntranceElement.h
           engine/TrackElementBytes.h rides/Maze.h world/SmallScenery.h world/LargeScenery.h world/Wall.h)
# Files that read a sprite list's head for another reason than a walk: the
# store and the walk themselves, the checks of a loaded block (not yet the
# live state) and the persons' sorted insert (it relinks the list).
listOwners=(engine/GameState.h engine/SpriteStore.h engine/SpriteStore.cpp engine/SpriteListWalk.h
            engine/GameStateValidate.cpp people/PersonValidate.cpp people/PersonSort.cpp)
bad=0
dirs=()
for folder in "${folders[@]}"; do [[ -d "$root/$folder" ]] && dirs+=("$root/$folder"); done
(( ${#dirs[@]} )) || exit 0
# A number stored in, compared with or passed as a sub-state.
if grep -rnE --include='*.h' --include='*.cpp' \
    '[sS]ubState[[:space:]]*(==|!=|<=|>=|<|>|=)[[:space:]]*[0-9]|[0-9][[:space:]]*(==|!=)[[:space:]]*[a-z.>-]*subState|GuestJoinQueue\([^;]*,[[:space:]]*[0-9]+\)' \
    "${dirs[@]}" | sed "s|^$root/||"; then
    bad=1
fi
# A case label by number in a switch on a sub-state.
if find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 awk -v root="$root/" '
    FNR == 1 { inside = 0 }
    /switch[[:space:]]*\(.*subState\)/ { inside = 1; depth = 0 }
    inside {
        if ($0 ~ /case[[:space:]]+[0-9]/) { name = FILENAME; sub(root, "", name); print name ":" FNR ": " $0; found = 1 }
        depth += gsub(/\{/, "{"); depth -= gsub(/\}/, "}")
        if (depth <= 0 && $0 ~ /\}/) inside = 0
    }
    END { exit found ? 0 : 1 }'; then
    bad=1
fi
# Lines that match a pattern outside the files allowed it, each with why.
refuse() {
    local pattern=$1 why=$2 a name file line text
    shift 2
    local -A allowed=()
    for a in "$@"; do allowed[$a]=1; done
    while IFS=: read -r file line text; do
        name=${file#"$root"/}
        [[ -n "${allowed[$name]:-}" ]] && continue
        echo "$name:$line:$text  ($why)"
        bad=1
    done < <(grep -rnE --include='*.h' --include='*.cpp' "$pattern" "${dirs[@]}")
}
# Raw element bytes: none outside the accessors.
refuse '(\.|->)data\[[[:space:]]*[0-9]+[[:space:]]*\]' 'raw element bytes: use the accessors' "${accessors[@]}"
# A walk over a sprite list by hand: it starts at the list's head.
refuse 'SpriteListHead[[:space:]]*\(|spriteListHeads[[:space:]]*\[' 'sprite list walked by hand: use SpriteListWalk' \
    "${listOwners[@]}"
# The memory's private fields: only the ageing's owner reaches them.
refuse 'PersonMemoryFieldsOf' 'memory read raw: use PersonThoughtsGet and the like' world/PersonRecord.h people/Person.cpp
# A redraw bit tested: the ageing may owe the thoughts bit.
refuse 'redrawFlags[[:space:]]*&[[:space:]]*[^=[:space:]]' 'redraw bits read raw: use PersonRedrawTake' people/Person.cpp
exit $bad
