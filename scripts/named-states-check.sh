#!/usr/bin/env bash
# Fails when a person's or vehicle's sub-state is written or compared as a
# bare number (the steps are named in world/PersonRecord.h and
# rides/VehicleRecord.h), or when a map element's bytes are read or written
# raw (`.data[n]`) outside the element accessors' headers. A few files still
# read element bytes raw: they are listed with their count, which may only
# fall; take a file off the list when it is done.
# Usage: named-states-check.sh [SOURCE_ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
folders=(zpk engine render ui world rides trackdraw park people game)
accessors=(engine/MapElement.h world/Surface.h world/PathElement.h world/Entrance.h rides/TrackElement.h rides/Maze.h)
declare -A owed=(
    [engine/TileQueries.cpp]=6 [game/EngineHooksInstall.cpp]=4 [game/MapClickHandlers.cpp]=6
    [people/PersonPath.cpp]=2 [people/StaffWork.cpp]=3 [render/PaintTile.cpp]=2 [render/TextFormat.cpp]=1
    [render/ViewportPick.cpp]=2 [rides/ConstructionWindowPreview.cpp]=4 [rides/RideEntrance.cpp]=4
    [rides/TrackStation.cpp]=1 [trackdraw/FlatRideVehiclePaint.cpp]=1 [trackdraw/TrackPaintRun.cpp]=5
    [world/ElementChecks.cpp]=1 [world/Entrance.cpp]=4 [world/Footpath.cpp]=4 [world/FootpathConnect.cpp]=10
    [world/FootpathPaint.cpp]=1 [world/FootpathPick.cpp]=1 [world/LandOwnership.cpp]=1 [world/LandSetHeight.cpp]=3
    [world/LargeScenery.cpp]=6 [world/MapGenerate.cpp]=1 [world/SceneryWindow.cpp]=4 [world/SmallScenery.cpp]=11
    [world/TileUpdater.cpp]=1 [world/Wall.cpp]=12 [world/Water.cpp]=1
)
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
# Raw element bytes: at most the listed count in a file, none in the others.
declare -A skip
for a in "${accessors[@]}"; do skip[$a]=1; done
while IFS=: read -r file count; do
    name=${file#"$root"/}
    [[ -n "${skip[$name]:-}" ]] && continue
    if (( count > ${owed[$name]:-0} )); then
        grep -nE '(\.|->)data\[[^]]*\]' "$file" | sed "s|^|$name:|;s|\$|  (raw element bytes: use the accessors)|"
        bad=1
    fi
done < <(grep -rcE --include='*.h' --include='*.cpp' '(\.|->)data\[[^]]*\]' "${dirs[@]}" | grep -v ':0$')
exit $bad
