// Small scenery: the place and remove commands, the painter, the fountains'
// map animation and the right-click removal.
#include "world/SmallScenery.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "world/MapAnimation.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/TileQueries.h"
#include "world/Money.h"
#include "world/ParkFlags.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "ui/ErrorWindow.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"
#include "world/SceneryWindow.h"
#include "world/Surface.h"

namespace {

// The fountain types, whose map animation redraws them.
constexpr uint8_t SmallSceneryAnimatedTypes[] = {43, 86, 79, 58};
// These are three of the types in SmallSceneryAnimatedTypes; the painter picks jet images by them,
// and the remaining listed type takes its last branch.
constexpr uint8_t TypeElephantFountain = 43, TypeDolphinFountain = 79, TypeCupidFountains = 86;
// Removal is refused under the park flag only when a type's height is strictly above this, in z
// units.
constexpr uint8_t TallSceneryHeight = 64;

// Stores the error text for the caller to show, then returns the shared failure code.
int32_t Fail(uint16_t text) {
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

// Only the type list decides this; the SmallSceneryAnimated flag is not consulted here.
bool SmallSceneryIsAnimated(const MapElement& e) {
    if (MapElementTypeOf(e) != MapElementTypeSmallScenery) return false;
    for (uint8_t t : SmallSceneryAnimatedTypes)
        if (SmallSceneryTypeOf(e) == t) return true;
    return false;
}

// The position is the tile corner offset by 16 on each axis, at the land height of that corner.
void PositionSet(int32_t x, int32_t y) {
    gGameCommandPosition = {(int16_t)(x + 16), (int16_t)(y + 16), (int16_t)MapGetLandHeight(x, y).land};
}

}  // namespace

// Both a query and an apply run every check and return the same cost, buildPrice × 10; only an
// apply changes the map.
int32_t SmallSceneryPlaceCommand(uint16_t flags, SmallSceneryPlaceParams* params) {
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const int32_t x = params->x, y = params->y;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    PositionSet(x, y);
    if (GameCommandPausedRefuses(GameCommandSmallSceneryPlace, flags)) return GameCommandFailure;
    if (!ElementPoolEnsureSpace()) return GameCommandFailure;
    if (x < 0 || y < 0 || x > 0xFFF || y > 0xFFF || !MapGetTileElements(x, y)) return Fail(StringIdNone);
    // Type and quarter come from the tool or a recording: checked before use.
    if (params->sceneryType >= SmallSceneryTypeCount) return Fail(StringIdNone);
    const uint8_t type = params->sceneryType, q = params->quarter & 3;
    const SmallSceneryType& t = SmallSceneryTypes[type];
    const bool full = (t.flags & SmallSceneryFullTile) != 0;
    // Land height is sampled at the object's own point: the tile centre for a full-tile type, or
    // one unit short of the quarter's centre; for example, a full tile at x = 32 samples x = 48.
    const int32_t px = full ? x + 16 : x + SmallSceneryQuarterCentres[q].x - 1;
    const int32_t py = full ? y + 16 : y + SmallSceneryQuarterCentres[q].y - 1;
    const MapLandHeight h = MapGetLandHeight(px, py);
    const int32_t z = h.land;
    if (!LandCheckConstructionRights(x, y, z)) return GameCommandFailure;
    if (apply) LitterRemoveAtHeight(x, y, z);
    // A water level of zero skips the check; water 40 over land 32 fails, because 39 > 32.
    if (h.water && h.water - 1 > z) return Fail(StringPathCantBuildUnderwater);
    const MapElement* surface = SurfaceFind(x, y);
    if ((t.flags & SmallSceneryNeedsLevel) && surface && SurfaceSlopeGet(*surface) != 0)
        return Fail(StringLevelLandRequired);
    // Heights are stored in units of 4; land z 32 with a type height of 64 gives base 8 and
    // clearance 24, and anything past 0xFF cannot fit the element's byte.
    const int32_t base = z / 4, clearance = z / 4 + t.height / 4;
    if (clearance > 0xFF) return Fail(StringTooHigh);
    const uint8_t quarters = SmallSceneryQuartersOf(type, q);
    if (!MapCheckClearance(x, y, (uint8_t)base, (uint8_t)clearance, quarters, 0x0F)) return GameCommandFailure;
    if (apply) {
        uint8_t rotation;
        // A preview ghost takes the window's rotation so that hovering draws no random numbers.
        if ((t.flags & SmallSceneryKeepsRotation) || (flags & GameCommandFlagGhostElement))
            rotation = (uint8_t)((gSceneryWindow.rotation - gViewRotation) & 3);
        else
            rotation = (uint8_t)(RandomNext() & 3);
        MapElement* e = MapElementInsert(x, y, (uint8_t)base, quarters);
        if (!e) return GameCommandFailure;
        // Bits 6-7 hold the quarter (0 for a full tile), bits 2-5 the element type, and bits 0-1
        // the rotation.
        e->typeDirection = (uint8_t)((full ? 0 : q) << 6 | MapElementTypeSmallScenery << 2 | rotation);
        e->clearanceHeight = (uint8_t)clearance;
        SmallSceneryInit(*e, type);
        if (flags & GameCommandFlagGhostElement) e->flags |= MapElementFlagGhost;
        MapInvalidateTileColumn(x, y);
        // Registering the animation at the base height lets SmallSceneryAnimate find this element
        // by that height.
        if (t.flags & SmallSceneryAnimated) MapAnimationAdd(x, y, (uint8_t)base, MapAnimationSmallScenery);
    }
    return t.buildPrice * 10;
}

// The element is matched on byte 0, base height and all four data bytes, age included, so
// parameters taken before the element aged no longer match.
int32_t SmallSceneryRemoveCommand(uint16_t flags, SmallSceneryRemoveParams* params) {
    const int32_t x = params->x, y = params->y;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    PositionSet(x, y);
    if (GameCommandPausedRefuses(GameCommandSmallSceneryRemove, flags)) return GameCommandFailure;
    const uint8_t type = params->elementData[0];
    if (type >= SmallSceneryTypeCount) return Fail(StringIdNone);
    const SmallSceneryType& t = SmallSceneryTypes[type];
    if ((ParkFlagsGet() & ParkFlagTallSceneryRemovalForbidden) && t.height > TallSceneryHeight)
        return Fail(StringForbiddenByLocalAuthority);
    if (!LandCheckOwned(x, y)) return GameCommandFailure;
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return Fail(StringIdNone);
    // The run-end test comes after the comparison, so the tile's last element is checked too
    // before the command fails.
    for (;; ++e) {
        if (e->typeDirection == params->elementByte0 && e->baseHeight == params->baseHeight &&
            SmallSceneryBytesAre(*e, params->elementData))
            break;
        if (MapElementRunEnds(e)) return Fail(StringIdNone);
    }
    // A query stops here and only reports the price; a negative removalPrice yields a refund.
    if (flags & GameCommandFlagApply) {
        MapInvalidateTileColumn(x, y);
        MapElementRemove(e);
    }
    return t.removalPrice * 10;
}

// The image is the type's base plus direction r; aged types add 4 from age 40 and 8 from age 55.
void SmallSceneryPaint(MapElement& element, uint8_t r, int32_t z) {
    const uint8_t type = SmallSceneryTypeOf(element);
    if (type >= SmallSceneryTypeCount) return;  // a damaged type draws nothing
    const SmallSceneryType& t = SmallSceneryTypes[type];
    PaintInteractionSet(ViewportInteractionScenery, &element);
    r &= 3;
    const bool full = (t.flags & SmallSceneryFullTile) != 0;
    const uint8_t v = (uint8_t)((SmallSceneryQuarterOf(element) + gViewRotation) & 3);
    const int8_t ox = full ? 15 : SmallSceneryQuarterCentres[v].x;
    const int8_t oy = full ? 15 : SmallSceneryQuarterCentres[v].y;
    // Heights above 128 are capped before subtracting one, so a type of height 200 gets a box of
    // 127.
    const int8_t boxHeight = (int8_t)((t.height < 128 ? t.height : 128) - 1);
    uint32_t image = t.image + r;
    if (t.flags & SmallSceneryAges) {
        if (SmallSceneryAgeGet(element) >= 55) image += 8;
        else if (SmallSceneryAgeGet(element) >= 40) image += 4;
    }
    gPaintBoxOffset = {ox, oy, (int16_t)z};
    PaintAddImageAsParentWithBox(image, ox, oy, (int16_t)z, 2, 2, boxHeight);
    // Jets are drawn only at zoom 0, and the frame advances every two ticks through 16 values:
    // tick 37 gives (37 / 2) & 15 = 2.
    if ((t.flags & SmallSceneryAnimated) && PaintTargetZoom() == 0) {
        const uint32_t f = (gGameState.scenarioTicks / 2) & 15;
        if (type == TypeElephantFountain) {
            PaintAddImageAsChild(ImageFountainJets + f, ox, oy, (int16_t)z, 2, 2, boxHeight);
        } else if (type == TypeDolphinFountain) {
            // The box offset is moved down with the image, so the jets sort 19 units below the
            // base.
            gPaintBoxOffset.z = (int16_t)(z - 19);
            PaintAddImageAsChild(ImageFountainJets + f, ox, oy, (int16_t)(z - 19), 2, 2, boxHeight);
        } else if (type == TypeCupidFountains) {
            PaintAddImageAsChild(ImageCupidJetsLow + f, ox, oy, (int16_t)z, 2, 2, boxHeight);
            // These children are added as low jets, then the statue at rotation r, then high jets.
            PaintAddImageAsChild(ImageCupidStatue + r, ox, oy, (int16_t)z, 2, 2, boxHeight);
            PaintAddImageAsChild(ImageCupidJetsHigh + f, ox, oy, (int16_t)z, 2, 2, boxHeight);
        } else {
            PaintAddImageAsChild(ImageFountainJetsOther + f, ox, oy, (int16_t)z, 2, 2, boxHeight);
        }
    }
    // The top is rounded up to a multiple of 16: z 32 and height 40 give 87 & ~15 = 80; the
    // support base is only ever raised.
    const int32_t top = (z + t.height + 15) & ~15;
    if (gSupportBaseHeight.height < top) gSupportBaseHeight = {(uint16_t)top, 0x20};
    // A solid full tile blocks all segments and a non-solid one blocks only segment 4; a solid
    // quarter object blocks three segments chosen by its view-rotated quarter.
    if (full) {
        if (t.flags & SmallScenerySolid) {
            for (SupportSegment& s : gSupportSegments) s.height = 0xFFFF;
        } else {
            gSupportSegments[4].height = 0xFFFF;
        }
    } else if (t.flags & SmallScenerySolid) {
        // The corner and the two edge middles beside the rotated quarter.
        static const uint8_t QuarterSegments[4][3] = {{0, 5, 6}, {2, 6, 8}, {3, 7, 8}, {1, 7, 5}};
        for (uint8_t s : QuarterSegments[v]) gSupportSegments[s].height = 0xFFFF;
    }
}

// Returns true when the tile has no elements or no animated small scenery at this base height,
// which tells the animation handler the object is gone; otherwise it redraws on even ticks,
// converting heights back to z units.
bool SmallSceneryAnimate(int32_t x, int32_t y, uint8_t baseHeight) {
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return true;
    for (;; ++e) {
        if (e->baseHeight == baseHeight && SmallSceneryIsAnimated(*e)) break;
        if (MapElementRunEnds(e)) return true;
    }
    if ((gGameState.scenarioTicks & 1) == 0)
        MapInvalidateTileZoom0(x, y, 4 * e->clearanceHeight, 4 * e->baseHeight);
    return false;
}

// A type outside the table falls through to a single quarter.
uint8_t SmallSceneryQuartersOf(uint8_t type, uint8_t quarter) {
    if (type < SmallSceneryTypeCount && (SmallSceneryTypes[type].flags & SmallSceneryFullTile)) return 0x0F;
    // Quarter q maps to bit q ^ 2: q = 0 gives 0x04, q = 1 gives 0x08.
    return (uint8_t)(1u << ((quarter & 3) ^ 2));
}

// The parameters are copied from the element itself, current age included, so the remove command's
// exact match finds this element.
void SmallSceneryRemoveAtElement(int32_t x, int32_t y, MapElement& element) {
    SmallSceneryRemoveParams p{(int16_t)x, (int16_t)y, element.baseHeight, element.typeDirection, {}};
    SmallSceneryBytesGet(element, p.elementData);
    gGameCommandErrorTitle = StringCantRemoveThis;
    GameCommandExecute(GameCommandSmallSceneryRemove, GameCommandFlagApply, &p);
}
