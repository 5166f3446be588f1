// The footpath commands, the addition table and the right-click handlers.
#include "world/Footpath.h"
#include "world/MapAnimation.h"
#include "world/FootpathWindow.h"
#include "world/LandOwnership.h"
#include "engine/PathElement.h"
#include "world/Wall.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/TileQueries.h"
#include "world/WorldHooks.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include "world/Money.h"

namespace {

constexpr Money PriceNewPath = 120;
constexpr Money PriceTypeChange = 60;
constexpr Money PriceBelowLand = 200;
// A removal returns this negative cost, so the command gives money back.
constexpr Money RefundRemove = -100;

// Fail sets the error text and returns the failure, so a refusal fits in one return.
int32_t Fail(uint16_t text) {
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

MapElement* PathFind(int32_t x, int32_t y, uint8_t h, bool matchSlope, uint8_t slope) {
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        // When matchSlope is set, only the low three bits of slope are compared with the element's
        // slope bits.
        if (PathIs(*e) && e->baseHeight == h && (!matchSlope || PathSlopeBits(*e) == (slope & 7))) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

const MapElement* SurfaceFind(int32_t x, int32_t y) {
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeSurface) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

int32_t PathChange(uint16_t flags, const FootpathPlaceParams& p, MapElement* e, int32_t x, int32_t y) {
    const uint8_t a = p.addition;
    // There are three cases. The same type and addition changes nothing. The same type with a new
    // addition checks the table and charges its price. A new type relinks the neighbours and
    // charges PriceTypeChange.
    if (PathTypeGet(*e) == p.pathType) {
        if (PathAdditionGet(*e) == a) {
            // With GameCommandFlagNoChange set, every case fails, but with no text of its own.
            if (flags & GameCommandFlagNoChange) return Fail(StringIdNone);
            return 0;
        }
        const FootpathAdditionEntry& add = FootpathAdditionTable[a];
        if ((add.flags & FootpathAdditionNotSloped) && PathIsSloped(*e)) return Fail(StringCantBuildOnSloped);
        if ((add.flags & FootpathAdditionNotQueue) && PathIsQueue(*e)) return Fail(StringNotOnQueueLine);
        if (a != 0 && a != 5 && PathEdges(*e) == 0x0F) return GameCommandFailure;  // keeps no text of its own
        if (flags & GameCommandFlagNoChange) return Fail(StringIdNone);
        if (flags & GameCommandFlagApply) {
            PathAdditionSet(*e, a);
            // A litter-bin addition sets the element's ride field to 0xFF.
            if (add.flags & FootpathAdditionLitterBin) PathRideSet(*e, 0xFF);
            MapInvalidateTileColumn(x, y);
        }
        return add.price;
    }
    if (flags & GameCommandFlagNoChange) return Fail(StringIdNone);
    if (flags & GameCommandFlagApply) {
        // The neighbours are disconnected while the old type is still in place and reconnected
        // after the change, with the queue's ride links cleared around both steps.
        FootpathQueueRidesClear();
        FootpathDisconnectNeighbours(e, x, y);
        PathTypeSet(*e, p.pathType);
        PathAdditionSet(*e, a);
        FootpathConnectNeighbours(e, x, y);
        FootpathQueueRidesRelink();
        MapInvalidateTileColumn(x, y);
    }
    return PriceTypeChange;
}

}  // namespace

// name, price, flags, broken form
const FootpathAdditionEntry FootpathAdditionTable[FootpathAdditionCount] = {
    {1586, 0, 0x00, 0xFF},  {1587, 40, 0x10, 8},    {1588, 50, 0x10, 9},    {1589, 30, 0x16, 10},
    {1590, 50, 0x1B, 11},   {1591, 200, 0x03, 0xFF}, {1592, 60, 0x10, 12},   {1593, 60, 0x10, 13},
    {1594, 40, 0x20, 0xFF}, {1595, 50, 0x20, 0xFF}, {1596, 30, 0x20, 0xFF}, {1597, 50, 0x20, 0xFF},
    {1598, 60, 0x20, 0xFF}, {1599, 50, 0x20, 0xFF},
};

int32_t FootpathPlaceCommand(uint16_t flags, FootpathPlaceParams* params) {
    const FootpathPlaceParams& p = *params;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const int32_t x = p.x, y = p.y, z = 4 * p.height;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    gGameCommandPosition = {(int16_t)(x + 16), (int16_t)(y + 16), (int16_t)z};
    // A paused game can refuse the command before any checks run.
    if (GameCommandPausedRefuses(GameCommandFootpathPlace, flags)) return GameCommandFailure;
    // The record comes from tools and windows: a tile off the map, or a type
    // or addition beyond the tables, is refused before anything is touched.
    if (!MapGetTileElements(x, y)) return Fail(StringOffEdgeOfMap);
    if (p.pathType >= FootpathTypeCount || p.addition >= FootpathAdditionCount) return Fail(StringIdNone);
    // People are made to stand up only when the command applies, and before the
    // construction-rights check.
    if (apply && gWorldHooks.personsStandUpAt) gWorldHooks.personsStandUpAt(x, y, z);
    if (!LandCheckConstructionRights(x, y, z)) return GameCommandFailure;
    if (p.slope & 0x08) return Fail(StringLandSlopeUnsuitable);
    // Heights from 4 to 0xF0 inclusive pass these two checks.
    if (p.height < 4) return Fail(StringTooLow);
    if (p.height > 0xF0) return Fail(StringTooHigh);

    // A path already at this height and slope is changed in place, and its cost replaces the
    // new-path price.
    if (MapElement* e = PathFind(x, y, p.height, true, p.slope)) return PathChange(flags, p, e, x, y);

    // Space is made before any litter or walls are removed, so a failure here leaves the tile
    // untouched.
    if (!ElementPoolEnsureSpace()) return GameCommandFailure;
    // GameCommandFlagQuiet keeps litter and walls in place even when the command applies.
    if (apply && !(flags & GameCommandFlagQuiet)) {
        LitterRemoveAtHeight(x, y, z);
        WallRemoveAtHeight(x, y, z);
    }
    Money cost = PriceNewPath;
    const bool sloped = (p.slope & PathSlopeFlag) != 0;
    static const uint8_t SlopeExemptions[4] = {0xC, 0x9, 0x3, 0x6};
    // A sloped path needs 12 height steps of room, a flat one 8. The low two bits of the slope
    // pick which quarters are exempt from the clearance check.
    const uint8_t clearance = (uint8_t)(p.height + (sloped ? 12 : 8));
    if (!MapCheckClearance(x, y, p.height, clearance, 0x0F, sloped ? SlopeExemptions[p.slope & 3] : 0))
        return GameCommandFailure;
    if (gMapClearanceResult & MapClearanceUnderWater) return Fail(StringPathCantBuildUnderwater);

    const MapElement* surface = SurfaceFind(x, y);
    // With no surface element, the land counts as height 0.
    const int32_t land = surface ? surface->baseHeight : 0;
    // The path's top may stand at most 64 steps above the land. With land 20, height 76 gives 84 -
    // 20 = 64 and passes, while height 80 gives 68 and is refused.
    if (p.height + 8 >= land && p.height + 8 - land > 64) return Fail(StringTooHighForSupports);
    // With land 20 and height 76, the path costs 120 + 50 * 56 / 4 = 820. Any path below the land
    // costs 120 + 200 = 320.
    cost += p.height >= land ? 50 * (p.height - land) / 4 : PriceBelowLand;

    if (apply) {
        MapElement* e = MapElementInsert(x, y, p.height, 0x0F);
        if (!e) return GameCommandFailure;
        e->typeDirection = (uint8_t)(MapElementTypePath << 2);
        e->clearanceHeight = clearance;
        PathInit(*e, p.pathType, p.slope, p.addition);
        // A ghost element is inserted and linked like a real one, with only its flag to tell them
        // apart.
        if (flags & GameCommandFlagGhostElement) e->flags |= MapElementFlagGhost;
        FootpathQueueRidesClear();
        FootpathDisconnectNeighbours(e, x, y);
        FootpathConnectNeighbours(e, x, y);
        FootpathQueueRidesRelink();
        MapInvalidateTileColumn(x, y);
    }
    return cost;
}

int32_t FootpathRemoveCommand(uint16_t flags, FootpathRemoveParams* params) {
    const int32_t x = params->x, y = params->y, z = 4 * params->height;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    gGameCommandPosition = {(int16_t)(x + 16), (int16_t)(y + 16), (int16_t)z};
    if (GameCommandPausedRefuses(GameCommandFootpathRemove, flags)) return GameCommandFailure;
    // Standing people up and clearing litter happen before the rights check, and only when the
    // command applies.
    if (flags & GameCommandFlagApply) {
        if (gWorldHooks.personsStandUpAt) gWorldHooks.personsStandUpAt(x, y, z);
        LitterRemoveAtHeight(x, y, z);
    }
    if (!LandCheckConstructionRights(x, y, z)) return GameCommandFailure;
    if (flags & GameCommandFlagApply) {
        // A path at this height is removed whatever its slope. It is invalidated while the pointer
        // still refers to it, then removed.
        if (MapElement* e = PathFind(x, y, params->height, false, 0)) {
            FootpathQueueRidesClear();
            FootpathDisconnectNeighbours(e, x, y);
            MapInvalidateTileColumn(x, y);
            MapElementRemove(e);
            FootpathQueueRidesRelink();
        }
    }
    // The refund is returned even when no path was found.
    return (flags & GameCommandFlagGhost) ? 0 : RefundRemove;
}

bool FootpathAnimateQueueBanner(int32_t x, int32_t y, uint8_t base) {
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return true;
    for (;; ++e) {
        if (PathIs(*e) && e->baseHeight == base && PathIsQueue(*e) && PathHasBanner(*e)) break;
        if (MapElementRunEnds(e)) return true;
    }
    // The banner's direction is turned by the view rotation, and only view directions 1 and 2 are
    // redrawn.
    const uint8_t v = (uint8_t)((PathBannerDirection(*e) + gViewRotation) & 3);
    if ((v == 1 || v == 2) && gMapAnimationSignsChange) MapInvalidateTileZoom0(x, y, 4 * base + 30, 4 * base + 16);
    return false;
}

void FootpathRemoveAtElement(const MapElement& picked, int32_t x, int32_t y) {
    const uint8_t base = picked.baseHeight;
    // The provisional path is removed first, so the check below only sees a path that is really
    // built.
    FootpathProvisionalRemove();
    if (!PathFind(x, y, base, false, 0)) return;
    FootpathRemoveParams p{(int16_t)x, (int16_t)y, base};
    // The title is set just before the command runs, so any error it raises is shown under it.
    gGameCommandErrorTitle = StringCantRemoveFootpath;
    GameCommandExecute(GameCommandFootpathRemove, GameCommandFlagApply, &p);
}

void FootpathRemoveAdditionAtElement(const MapElement& picked, int32_t x, int32_t y) {
    // The same height, slope bits and type are placed again with addition 0, which leads PathFind
    // to this path and PathChange to its addition branch. If the addition is already 0, that
    // branch changes nothing.
    FootpathPlaceParams p{(int16_t)x, (int16_t)y, picked.baseHeight, PathSlopeBits(picked), PathTypeGet(picked), 0};
    gGameCommandErrorTitle = StringCantRemoveThis;
    GameCommandExecute(GameCommandFootpathPlace, GameCommandFlagApply, &p);
}
