// The date's ride steps: running costs every half month and the check that
// entrances, exits and stalls have paths, every quarter month.
#include <cstring>
#include "rides/TrackElement.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/Money.h"
#include "world/News.h"
#include "render/FormatArgs.h"
#include "rides/Ride.h"
#include "rides/Track.h"
#include "world/Entrance.h"
#include "engine/PathElement.h"
#include "engine/StringIds.h"

namespace {
// A warned ride is checked again on the third quarter-month step after the warning: the countdown
// goes 3, 2, 1 and is checked at 0.
constexpr uint8_t PathWarningQuarterMonths = 3;
// Offsets to the neighbouring tile for directions 0 to 3: -x, +y, +x, -y, each 32 units.
constexpr int16_t StepX[4] = {-32, 0, 32, 0};
constexpr int16_t StepY[4] = {0, 32, 0, -32};

// Whether the tile one step in direction d holds a footpath that meets an
// opening at base height b facing d.
bool PathMeets(int32_t x, int32_t y, uint8_t d, uint8_t b) {
    MapElement* e = MapGetTileElements(x + StepX[d], y + StepY[d]);
    if (e == nullptr) return false;  // beyond the map's edge
    for (;; e++) {
        if (PathIs(*e)) {
            if (!PathIsSloped(*e)) {
                if (e->baseHeight == b) return true;
            } else if (PathSlopeDirection(*e) == d) {
                if (e->baseHeight == b) return true;
            } else if (PathSlopeDirection(*e) == ((d + 2) & 3)) {
                if (e->baseHeight + 4 == b) return true;
            }
        }
        if (MapElementRunEnds(e)) return false;
    }
}

void Warn(const Ride& ride, uint8_t index, uint16_t text) {
    // The ride's name goes into the format arguments before the news item is added.
    FormatArgsAt().U16(ride.name).U32(ride.nameArguments);
    NewsItemAdd(NewsTypeRide, text, index);
}

// True when the stall has a path at one of its open sides, or its element is gone.
bool StallReachable(uint8_t index) {
    TrackPosition stall{};
    if (!RideFindStationPiece(index, 0, &stall)) return true;
    const MapElement& e = *stall.element;
    const uint8_t rot = MapElementDirectionOf(e);
    // The open sides are the low four bits, rotated left within four bits by the element's
    // direction: sides 0b0001 at rotation 1 become 0b0010.
    const uint8_t sides = TrackElementTileFlags(TrackElementTypeGet(e), 0) & 0x0F;
    const uint8_t open = static_cast<uint8_t>(((sides << rot) | (sides >> (4 - rot))) & 0x0F);
    for (uint8_t d = 0; d < 4; d++) {
        if ((open >> d & 1) && PathMeets(stall.x, stall.y, d, e.baseHeight)) return true;
    }
    return false;
}

// True when the entrance or exit at the tile has a path in front, or is not found.
bool DoorReachable(uint16_t tile, uint8_t height, uint8_t kind) {
    const int32_t x = (tile & 0xFF) * 32, y = (tile >> 8) * 32;
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return true;
    for (;; e++) {
        if (EntranceIs(*e) && EntranceKindGet(*e) == kind && e->baseHeight == height) {
            // The path is looked for on the side opposite the element's direction.
            const uint8_t front = static_cast<uint8_t>((MapElementDirectionOf(*e) + 2) & 3);
            return PathMeets(x, y, front, height);
        }
        if (MapElementRunEnds(e)) return true;
    }
}

void CheckRidePaths(Ride& ride, uint8_t index) {
    if (RideTypeFlagsGet(ride.type) & RideTypeFlagShop) {
        if (StallReachable(index)) return;
        Warn(ride, index, NewsNoPathToEntrance);
        ride.pathWarningCountdown = PathWarningQuarterMonths;
        return;
    }
    // Entrances are checked before exits at each station. The first door without a path warns and
    // ends the check.
    for (uint8_t s = 0; s < RideStationCount; s++) {
        if (ride.stationStarts[s] == RideTileNone) continue;
        const uint8_t h = ride.stationHeights[s];
        if (ride.stationEntrances[s] != RideTileNone &&
            !DoorReachable(ride.stationEntrances[s], h, EntranceKindRideEntrance)) {
            Warn(ride, index, NewsNoPathToEntrance);
            ride.pathWarningCountdown = PathWarningQuarterMonths;
            return;
        }
        if (ride.stationExits[s] != RideTileNone && !DoorReachable(ride.stationExits[s], h, EntranceKindRideExit)) {
            Warn(ride, index, NewsNoPathFromExit);
            ride.pathWarningCountdown = PathWarningQuarterMonths;
            return;
        }
    }
}
}  // namespace

// Charges each ride that is not closed its running cost, both to the finances and to its total
// profit. A cost of 0xFFFF is not charged. Crash reputation drops by one per call even on closed
// rides.
void RidesPayRunningCosts() {
    gActingPlayer = 0;
    for (int i = 0; i < RideCount; i++) {
        Ride* ride = RideGet(static_cast<uint8_t>(i));
        if (ride == nullptr) continue;
        if (ride->status != RideStatusClosed && ride->runningCost != 0xFFFF) {
            ride->totalProfit -= ride->runningCost;
            ride->windowRedraw |= 0x02;
            gExpenditureCategory = ExpenditureCategoryOf(ExpenditureRideRunningCosts);
            FinancePay(ride->runningCost);
        }
        if (ride->crashReputation > 0) ride->crashReputation--;
    }
}

void RidesCheckEntranceExitPaths() {
    for (int i = 0; i < RideCount; i++) {
        Ride* ride = RideGet(static_cast<uint8_t>(i));
        if (ride == nullptr) continue;
        // The countdown runs down for every ride, but only open rides whose countdown is at 0 are
        // checked.
        if (ride->pathWarningCountdown > 0) ride->pathWarningCountdown--;
        if (ride->status != RideStatusOpen || ride->pathWarningCountdown != 0) continue;
        CheckRidePaths(*ride, static_cast<uint8_t>(i));
    }
}
