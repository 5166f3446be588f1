// Picking a person up off the map and setting it down elsewhere: the
// permission by state, the pick-up tool's selection, the place check and
// putting a carried person back when the tool ends.
#include "render/MapSelection.h"
#include "people/PersonWindow.h"
#include "engine/GameCommand.h"
#include "engine/MapElement.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "people/GuestWalk.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "render/ImageData.h"
#include "render/Overlays.h"
#include "render/PaintPick.h"
#include "engine/StringIds.h"
#include "ui/ScreenPick.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"

namespace {

// By PersonState: 1 where the person may be lifted.
constexpr uint8_t PickUpAllowed[PersonStateCount] = {
    1, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0,
};

// The x value that marks a person as lifted off the map; PersonPickUpPutBack compares the saved
// old x with it to decide whether the person stands up again.
constexpr int16_t OffMap = static_cast<int16_t>(0x8000);

// The tile and element a press or move at the screen point means: the land
// or footpath under the point 16 pixels lower, where the carried figure's feet are.
TilePart PlaceUnder(int32_t x, int32_t y) { return ViewportScreenToMapOnPath(x, y + 16); }

// The area is invalidated before the change so the old highlight is redrawn away, and again after
// so the new single tile is drawn; clearing only drops the area flag and needs the first
// invalidation alone.
void SelectionSet(int32_t tileX, int32_t tileY, bool on) {
    MapSelectionInvalidateArea();
    if (!on) {
        gMapSelection.flags &= ~MapSelectionFlagArea;
        return;
    }
    gMapSelection.flags |= MapSelectionFlagArea;
    gMapSelection.x0 = gMapSelection.x1 = static_cast<int16_t>(tileX);
    gMapSelection.y0 = gMapSelection.y1 = static_cast<int16_t>(tileY);
    gMapSelection.part = 4;
    MapSelectionInvalidateArea();
}

// The carried figure under the pointer; none when nothing of a view lies there.
void DragImageSet(const Person& p, uint16_t frame, int32_t x, int32_t y) {
    // The image is cleared first so that every early return leaves no figure under the pointer.
    gCursorDragImage.imageId = ImageIdNone;
    if (ViewportPickAtScreenPoint(x, y, 0).kind == 0) return;
    if (p.spriteType >= PersonSpriteTypeCount) return;
    const PersonAnimation* animations = PersonAnimationTable[p.spriteType].animations;
    if (!animations) return;
    // The picture advances by 4 images every 4 frames: frame 0 to 3 adds 0, frame 9 adds 8;
    // colours keep only their low five bits.
    gCursorDragImage.imageId = (animations[PersonAnimationCarried].baseImage + 4u * (frame / 4)) |
                               ImageIdPrimaryColour(p.shirtColour & 0x1f) |
                               ImageIdSecondaryColour(p.trousersColour & 0x1f) | ImageIdTwoColour | ImageIdRemap;
    // The 16 pixel drop matches PlaceUnder, so the figure's feet sit over the tile that would be
    // chosen.
    gCursorDragImage.x = static_cast<int16_t>(x - 1);
    gCursorDragImage.y = static_cast<int16_t>(y + 16);
}

void DragImageClear() { gCursorDragImage.imageId = ImageIdNone; }

// A set-down person starts falling from the first frame with no action and a normal walk; the
// caller picks the animation id.
void StandUp(Person& p, uint8_t animationId) {
    PersonStateChange(p, PersonStateFalling);
    p.action = PersonActionNone;
    p.walkStyle = PersonWalkStyleNormal;
    p.frame = 0;
    p.animationId = animationId;
    p.footingCheckCounter = 0;
}

}  // namespace

// The bound check keeps the table index in range; a state outside the table is never liftable.
bool PersonCanBePickedUp(const Person& p) { return p.state < PersonStateCount && PickUpAllowed[p.state]; }

void PersonPickUpStart(Window& w, int16_t widget, Person& p) {
    if (!PersonCanBePickedUp(p)) return;
    // True when the active tool belongs to this window and this very widget.
    const bool carrying = (gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == w.windowClass &&
                          gActiveTool.windowNumber == w.number && gActiveTool.widget == widget;
    if (carrying && p.state == PersonStatePickedUp) return;  // already on the pointer
    // If the tool cannot be set, the person and window are left unchanged.
    if (!ToolSet(w, widget, CursorPickup)) return;
    w.classVariables[PersonVarPickupFrame] = 0;
    // The old x is saved before any move so PersonPickUpPutBack can restore it.
    w.classVariables[PersonVarOldX] = static_cast<uint16_t>(p.x);  // off the map for a new hire
    // A person already picked up keeps its off-map place; only one still on the map is reset,
    // moved to the OffMap x with y and z kept, and switched state.
    if (p.state != PersonStatePickedUp) {
        PersonReset(p);
        Sprite& s = SpriteOf(p);
        SpriteInvalidate(s);
        SpriteMove(s, OffMap, p.y, p.z);
        PersonStateChange(p, PersonStatePickedUp);
    }
    w.pressedWidgets |= 1u << widget;
    WindowInvalidate(&w);
}

void PersonPickUpToolMove(Window& w, const Person& p, int32_t x, int32_t y, bool showTile) {
    // The counter wraps at 4 times the carried frame count, so with DragImageSet's step each
    // carried picture shows for four moves.
    const uint16_t frame = static_cast<uint16_t>((w.classVariables[PersonVarPickupFrame] + 1) % (4 * PersonCarriedFrames));
    w.classVariables[PersonVarPickupFrame] = frame;
    const TilePart t = PlaceUnder(x, y);
    SelectionSet(t.x, t.y, showTile && t.x != MapPointNone);
    DragImageSet(p, frame, x, y);
}

bool PersonPickUpPlace(Window& w, Person& p, int32_t x, int32_t y) {
    const TilePart t = PlaceUnder(x, y);
    if (t.x == MapPointNone || !t.element) return false;
    const MapElement& e = *static_cast<const MapElement*>(t.element);
    // The person stands 16 units above the element's base in world height: base height 10 gives z
    // 56.
    const int32_t z = e.baseHeight * 4 + 16;
    bool ok = LandCheckConstructionRights(t.x, t.y, z);
    // A failed clearance check still allows placing when the blocker is only land to raise or
    // lower or a footpath.
    if (ok && !MapCheckClearance(t.x, t.y, e.baseHeight, static_cast<uint8_t>(e.baseHeight + 2), 0x0F, 0))
        ok = gGameCommandErrorText == StringRaiseOrLowerLand || gGameCommandErrorText == StringFootpathInTheWay;
    if (!ok) {
        ErrorWindowOpen(StringCantPlacePerson, StringIdNone);
        return false;
    }
    Sprite& s = SpriteOf(p);
    SpriteMove(s, static_cast<int16_t>(t.x + 16), static_cast<int16_t>(t.y + 16), static_cast<int16_t>(z));
    SpriteInvalidate(s);
    const bool guest = p.personKind == PersonKindGuest;
    // Guests get animation id 0xFF and a fresh animation update; staff get 0.
    StandUp(p, guest ? 0xFF : 0);
    if (guest) {
        PersonUpdateAnimation(p);
        // The target drops by 10 but stops at 0 instead of wrapping: 25 becomes 15, 7 becomes 0.
        p.happinessTarget = static_cast<uint8_t>(p.happinessTarget > 10 ? p.happinessTarget - 10 : 0);
    }
    w.pressedWidgets &= ~(1u << gActiveTool.widget);
    SelectionSet(0, 0, false);
    DragImageClear();
    ToolCancel();
    WindowInvalidate(&w);
    return true;
}

// The selection, drag image and pressed widget are cleared even when the person is no longer
// picked up.
void PersonPickUpPutBack(Window& w, Person& p) {
    SelectionSet(0, 0, false);
    DragImageClear();
    w.pressedWidgets &= ~(1u << gActiveTool.widget);
    WindowInvalidate(&w);
    if (p.state != PersonStatePickedUp) return;
    const int16_t oldX = static_cast<int16_t>(w.classVariables[PersonVarOldX]);
    Sprite& s = SpriteOf(p);
    // The person goes back to the saved x at its current y, 8 units higher, so it lands by
    // falling.
    SpriteMove(s, oldX, p.y, static_cast<int16_t>(p.z + 8));
    SpriteInvalidate(s);
    // A person whose saved x is OffMap stays off the map and is not stood up.
    if (oldX != OffMap) StandUp(p, 0);
}

// Unlike the check in PersonPickUpStart, the widget is not compared, so any tool of this person
// window counts.
bool PersonWindowToolActive(const Window& w) {
    return (gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassPerson &&
           gActiveTool.windowNumber == w.number;
}
