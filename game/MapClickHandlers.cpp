// Clicks and hover in the park view: what lies under the pointer, the map
// tooltip text, left clicks that open windows and right clicks that modify
// or remove, each by interaction kind.
#include "game/MapClickHandlers.h"
#include "ui/MouseInput.h"
#include "ui/MapClick.h"
#include "ui/ScreenPick.h"
#include "ui/GameSound.h"
#include "ui/Window.h"
#include "engine/MiscSprite.h"
#include "engine/GameFlags.h"
#include "engine/GameCommand.h"
#include "engine/SpriteListWalk.h"
#include "engine/SpriteStore.h"
#include "render/Paint.h"
#include "render/PaintPick.h"
#include "render/ImageIds.h"
#include "people/Person.h"
#include "park/Park.h"
#include "rides/ConstructionWindow.h"
#include "rides/RideTables.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"
#include "rides/Vehicle.h"
#include "rides/Track.h"
#include "rides/TrackElement.h"
#include "world/Entrance.h"
#include "world/Footpath.h"
#include "world/LargeScenery.h"
#include "engine/PathElement.h"
#include "world/SmallScenery.h"
#include "world/Wall.h"
#include "engine/StringIds.h"
#include "ui/SoundIds.h"
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <initializer_list>

namespace {
// This is a Manhattan distance in view units. bestDistance starts one above it, so only a person
// within 32 units of the point can be chosen.
constexpr int32_t PersonSearchRange = 32;
// The widget on the ride window that RightSprite sends a mouse-up to.
constexpr uint8_t RideVehicleWidgetConstruction = 19;

// bit k - 1 set: kind k is not picked
constexpr uint16_t MaskOnly(std::initializer_list<uint8_t> kinds) {
    // Sets the bits of the kinds to keep, then inverts them. For kinds {1, 3}, keep is 0b101 and
    // the result is 0xFFFA, so every other kind is masked out. Kinds must start at 1.
    uint16_t keep = 0;
    for (uint8_t k : kinds) keep = static_cast<uint16_t>(keep | (1u << (k - 1)));
    return static_cast<uint16_t>(~keep);
}
// Hover picks only sprites, ride elements and the park; every other kind is masked.
constexpr uint16_t HoverMask =
    MaskOnly({ViewportInteractionSprite, ViewportInteractionRide, ViewportInteractionPark});
// Unlike HoverMask, this names the kinds to skip: surface and water are masked and all other kinds
// can be picked.
constexpr uint16_t RightClickMask = (1u << (ViewportInteractionSurface - 1)) | (1u << (ViewportInteractionWater - 1));

ViewportInteraction Picked(const PickResult& p) {
    return ViewportInteraction{p.kind, p.element, p.mapX, p.mapY, p.detail};
}

// memcpy writes the two bytes in host order, with no alignment needed on the argument buffer.
void Put16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }

// The args are cleared first, so bytes past size read as zero. Input longer than the buffer is cut
// to its capacity.
void TooltipSet(uint16_t id, const uint8_t* args, size_t size) {
    gMapTooltip.stringId = id;
    std::memset(gMapTooltip.args, 0, sizeof gMapTooltip.args);
    if (args) std::memcpy(gMapTooltip.args, args, size < sizeof gMapTooltip.args ? size : sizeof gMapTooltip.args);
}

// The id of a ride name in the nested-text form: id, then 4 argument bytes.
size_t RideNameArgs(uint8_t ride, uint8_t* out) {
    // The name call writes its arguments at out + 2 and returns the id, which goes into out[0..1].
    // The result is 2 + 4 = 6 bytes; callers pass 8, so the last 2 stay zero.
    Put16(out, RideGetNameText(ride, out + 2));
    return 6;
}

// The ride picked: a track piece, a ride entrance or exit, or a queue banner.
uint8_t RideOfElement(const MapElement& e) {
    // Any type other than entrance or path is read as a track element, so only ride-kind picks
    // should be passed.
    switch (MapElementTypeOf(e)) {
    case MapElementTypeEntrance: return EntranceRideGet(e);
    case MapElementTypePath: return PathRideGet(e);
    default: return TrackElementRideGet(e);
    }
}
uint8_t StationOfElement(const MapElement& e) {
    switch (MapElementTypeOf(e)) {
    case MapElementTypeEntrance: return EntranceStationGet(e);
    case MapElementTypePath: return PathStationGet(e);
    default: return TrackElementStationGet(e);
    }
}

// The guest or staff member whose screen box centre is nearest the point.
Sprite* NearestPerson(int32_t x, int32_t y) {
    Window* w = WindowFindAtPoint(x, y);
    if (!w || !w->viewport) return nullptr;
    const Viewport& vp = *w->viewport;
    // At zoom 2 or more, no person is searched for.
    if (vp.zoom >= 2) return nullptr;
    // Screen to view coordinates. At zoom 1, with x = 100, screenX = 20 and viewX = 500, vx = (80
    // << 1) + 500 = 660.
    const int32_t vx = ((x - vp.screenX) << vp.zoom) + vp.viewX;
    const int32_t vy = ((y - vp.screenY) << vp.zoom) + vp.viewY;
    Sprite* best = nullptr;
    int32_t bestDistance = PersonSearchRange + 1;
    for (Sprite& sprite : SpriteListWalk<>(SpriteListPersons)) {
        Sprite* s = &sprite;
        // Persons whose x holds the null location are skipped.
        if (s->x == SpriteLocationNull) continue;
        const int32_t cx = (s->boxLeft + s->boxRight) / 2, cy = (s->boxTop + s->boxBottom) / 2;
        // The comparison is strict, so when two persons are equally near, the first one in list
        // order is kept.
        const int32_t d = std::abs(cx - vx) + std::abs(cy - vy);
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

// These sprites are passed over on hover, so the nearest person is used in their place. Water
// birds still count.
bool IgnoredSprite(const Sprite& s) {
    if (s.type == SpriteTypeLitter) return true;
    return s.type == SpriteTypeMisc && s.subtype != MiscSpriteWaterBird;
}

// --- Left clicks ----------------------------------------------------------

void LeftSprite(const ViewportInteraction& i) {
    // For this kind the subject is a Sprite. Any sprite type not handled below does nothing.
    Sprite& s = *static_cast<Sprite*>(i.subject);
    switch (s.type) {
    case SpriteTypeVehicle: RideWindowOpenForVehicle(s); break;
    case SpriteTypePerson: PersonWindowOpen(s); break;
    case SpriteTypeMisc:
        if (s.subtype == MiscSpriteWaterBird) SoundPlayAtMapPosition(SoundWaterBird, s.x, s.y, s.z);
        break;
    default: break;
    }
}

void LeftRide(const ViewportInteraction& i) {
    // Entrances and station track pieces open the ride window at their station. Other pieces, and
    // queue banners on paths, open it without one.
    const MapElement& e = *static_cast<MapElement*>(i.subject);
    const uint8_t type = MapElementTypeOf(e);
    const uint8_t ride = RideOfElement(e);
    const uint8_t station = StationOfElement(e);
    if (type == MapElementTypeEntrance || (type == MapElementTypeTrack && TrackElementIsStation(e)))
        RideWindowOpenAtStation(ride, station);
    else
        RideWindowOpen(ride);
}

void LeftPark(const ViewportInteraction&) { ParkWindowOpen(); }

// --- Right clicks -----------------------------------------------------------

void RightRide(const ViewportInteraction& i) {
    ConstructionWindowOpenAtElement(i.mapX, i.mapY, *static_cast<MapElement*>(i.subject));
}

void RightSprite(const ViewportInteraction& i) {
    Sprite& s = *static_cast<Sprite*>(i.subject);
    // Only vehicles react. The ride window is opened, then found again by class and ride so that a
    // mouse-up can be sent to it as if the player clicked. If the window is not found, nothing
    // more happens.
    if (s.type != SpriteTypeVehicle) return;
    const uint8_t ride = VehicleGetRide(s);
    RideWindowOpenForVehicle(s);
    if (Window* w = WindowFindByClass(WindowClassRide, ride)) {
        WindowEventArgs a{};
        a.widget = RideVehicleWidgetConstruction;
        WindowEventSend(*w, WindowEventMouseUp, a);
    }
}

void RightScenery(const ViewportInteraction& i) {
    // The error title is set before the removal call. RightFootpath leaves it as it stands.
    gGameCommandErrorTitle = StringCantRemoveThis;
    SmallSceneryRemoveAtElement(i.mapX, i.mapY, *static_cast<MapElement*>(i.subject));
}
void RightFootpath(const ViewportInteraction& i) {
    FootpathRemoveAtElement(*static_cast<MapElement*>(i.subject), i.mapX, i.mapY);
}
void RightFootpathItem(const ViewportInteraction& i) {
    gGameCommandErrorTitle = StringCantRemoveThis;
    FootpathRemoveAdditionAtElement(*static_cast<MapElement*>(i.subject), i.mapX, i.mapY);
}
void RightWall(const ViewportInteraction& i) {
    gGameCommandErrorTitle = StringCantRemoveThis;
    WallRemoveAtElement(i.mapX, i.mapY, *static_cast<MapElement*>(i.subject), i.detail);
}
void RightLargeScenery(const ViewportInteraction& i) {
    gGameCommandErrorTitle = StringCantRemoveThis;
    LargeSceneryRemoveAtElement(i.mapX, i.mapY, *static_cast<MapElement*>(i.subject));
}

// --- Hover texts ----------------------------------------------------------

// Builds a tooltip's argument bytes in the order its codes consume them.
struct ArgsWriter {
    // at is the next free offset in bytes.
    uint8_t bytes[sizeof gMapTooltip.args] = {};
    size_t at = 0;
    // Room for n bytes at the end, or a scratch area when full.
    uint8_t* Take(size_t n) {
        // A Take that does not fit returns this shared scratch area, so the overflowing bytes are
        // lost instead of written past bytes. At 8 bytes it holds the largest Take made here, the
        // one in RideStatus.
        static uint8_t scratch[8];
        // On overflow, at is not advanced.
        if (at + n > sizeof bytes) return scratch;
        uint8_t* p = bytes + at;
        at += n;
        return p;
    }
    void U16(uint16_t v) { Put16(Take(2), v); }
    void U32(uint32_t v) { std::memcpy(Take(4), &v, 4); }
    void RideName(uint8_t ride) {
        // The id slot is reserved before the 4 argument bytes, so the id comes before its
        // arguments even though it is known only after the call fills them.
        uint8_t* id = Take(2);
        Put16(id, RideGetNameText(ride, Take(4)));
    }
    void RideStatus(uint8_t ride) {
        uint8_t* id = Take(2);
        Put16(id, RideGetStatusText(ride, Take(8)));
    }
    // The whole buffer is passed, and its unused tail is zero.
    void Set(uint16_t id) { TooltipSet(id, bytes, sizeof bytes); }
};

constexpr uint8_t EntranceKindEntrance = 0;
constexpr uint8_t EntranceKindExit = 1;

void HoverRideText(const MapElement& e) {
    ArgsWriter a;
    const uint8_t ride = RideOfElement(e);
    const uint8_t type = MapElementTypeOf(e);
    const uint8_t slot = StationOfElement(e);
    // This is 0 or 1, added to a string id. One station gives StringIdExitLine; two or more give
    // StringIdExitLine + 1.
    const uint16_t several = RideStationCountOf(ride) > 1 ? 1 : 0;
    const uint16_t station = RideStationNumber(ride, slot);
    // For an exit, the line string itself is the tooltip id, and no ride status follows.
    if (type == MapElementTypeEntrance && EntranceKindGet(e) == EntranceKindExit) {
        a.RideName(ride);
        a.U16(0);
        a.U16(station);
        a.Set(static_cast<uint16_t>(StringIdExitLine + several));
        return;
    }
    if (type == MapElementTypeEntrance && EntranceKindGet(e) == EntranceKindEntrance) {
        a.U16(static_cast<uint16_t>(StringIdEntranceLine + several));
        a.RideName(ride);
        a.U16(0);
        a.U16(station);
        const uint16_t queue = RideStationQueueLength(ride, slot);
        // The queue text is chosen by min(queue, 2): 0 gives StringNobodyInQueue, 1 gives + 1, and
        // 5 gives + 2. The count follows it.
        a.U16(static_cast<uint16_t>(StringNobodyInQueue + (queue > 1 ? 2 : queue)));
        a.U16(queue);
        a.Set(StringIdRideHover);
        return;
    }
    // A station piece gets its line id, the name, the capitalised station noun and the number. Any
    // other ride piece gets just the name. Both then end with the status.
    if (type == MapElementTypeTrack && TrackElementIsStation(e)) {
        a.U16(static_cast<uint16_t>(StringIdStationLine + several));
        a.RideName(ride);
        a.U16(static_cast<uint16_t>(RideGetStationNoun(ride) + RideNounCapitalised));
        a.U16(station);
    } else {
        a.RideName(ride);
    }
    a.RideStatus(ride);
    a.Set(StringIdRideHover);
}

void HoverSpriteText(Sprite& s) {
    ArgsWriter a;
    if (s.type == SpriteTypeVehicle) {
        const uint8_t ride = VehicleGetRide(s);
        a.U16(StringIdVehicleLine);
        a.RideName(ride);
        a.U16(static_cast<uint16_t>(RideGetVehicleNoun(ride) + RideNounCapitalised));
        a.U16(VehicleGetTrainNumber(s));
        a.RideStatus(ride);
        a.Set(StringIdRideHover);
        return;
    }
    // Any other sprite leaves the tooltip as it was.
    if (s.type != SpriteTypePerson) return;
    // Staff show only a name and a status. Guests put a face image first. Tracked guests put a
    // mark image before that and use the next string id.
    uint16_t id = StringIdStaffHover;
    if (!PersonIsStaff(s)) {
        id = StringIdGuestHover;
        if (PersonIsTracked(s)) {
            id = StringIdGuestHover + 1;
            a.U32(ImageTrackingMark);
        }
        a.U32(PersonGetFaceImage(s).small);
    }
    // As in RideName, each id slot is reserved before the arguments its call writes.
    uint8_t* nameId = a.Take(2);
    Put16(nameId, PersonGetNameText(s, a.Take(4)));
    uint8_t* statusId = a.Take(2);
    Put16(statusId, PersonGetStatusText(s.index, a.Take(6)));
    a.Set(id);
}

void HoverParkText() {
    ArgsWriter a;
    const uint16_t id = ParkGetNameText(a.Take(4));
    a.Set(id);
}

bool RemoveHintsShown() {
    // The remove hints are shown while a tool with map tooltips is active, or while a construction
    // or footpath window is open.
    if ((gInputFlags & InputFlagToolActive) && (gInputFlags & InputFlagToolMapTooltips)) return true;
    return WindowFindByClass(WindowClassConstruction | WindowClassAnyNumber, 0) ||
           WindowFindByClass(WindowClassFootpath | WindowClassAnyNumber, 0);
}

uint16_t WallNameOf(const MapElement& e) {
    // The first of edges 0 to 3 that holds a wall type gives the name. If no edge does,
    // StringIdWallTypeFirst is used.
    for (int edge = 0; edge < 4; edge++) {
        const uint8_t type = WallTypeOnEdge(e, static_cast<uint8_t>(edge));
        if (type != WallTypeNone) return static_cast<uint16_t>(StringIdWallTypeFirst + type);
    }
    return StringIdWallTypeFirst;
}

// The removal hint's item name, 0 when the kind has none.
uint16_t RemoveHintName(uint8_t kind, const MapElement& e) {
    // Each kind adds its element's type to the first id of that kind's names.
    switch (kind) {
    case ViewportInteractionScenery: return SmallSceneryNameGet(SmallSceneryTypeOf(e));
    case ViewportInteractionFootpath: return static_cast<uint16_t>(StringIdFootpathTypeFirst + PathTypeGet(e));
    case ViewportInteractionFootpathItem:
        return static_cast<uint16_t>(StringIdFootpathAdditionFirst + PathAdditionGet(e));
    case ViewportInteractionWall: return WallNameOf(e);
    case ViewportInteractionLargeScenery:
        return static_cast<uint16_t>(StringLargeSceneryNameFirst + LargeSceneryTypeOf(e));
    default: return 0;
    }
}

ViewportInteraction MapHoverAt(int32_t x, int32_t y) {
    ViewportInteraction none{ViewportInteractionNone, nullptr, 0, 0, 0};
    // Nothing is picked in title mode.
    if (GameTitleMode()) return none;
    ViewportInteraction i = Picked(ViewportPickAtScreenPoint(x, y, HoverMask));
    // If nothing is picked, or an ignored sprite is, the nearest person is used, with its map
    // position and a detail of 0.
    if (i.kind == ViewportInteractionNone ||
        (i.kind == ViewportInteractionSprite && i.subject && IgnoredSprite(*static_cast<Sprite*>(i.subject)))) {
        Sprite* person = NearestPerson(x, y);
        if (!person) return none;
        i = ViewportInteraction{ViewportInteractionSprite, person, person->x, person->y, 0};
    }
    // A pick with a null subject yields none.
    if (!i.subject) return none;
    switch (i.kind) {
    case ViewportInteractionRide: HoverRideText(*static_cast<MapElement*>(i.subject)); break;
    case ViewportInteractionSprite: HoverSpriteText(*static_cast<Sprite*>(i.subject)); break;
    case ViewportInteractionPark: HoverParkText(); break;
    default: break;
    }
    return i;
}

ViewportInteraction MapRightClickAt(int32_t x, int32_t y) {
    ViewportInteraction none{ViewportInteractionNone, nullptr, 0, 0, 0};
    if (GameTitleMode()) return none;
    ViewportInteraction i = Picked(ViewportPickAtScreenPoint(x, y, RightClickMask));
    if (i.kind == ViewportInteractionNone || !i.subject) return none;
    switch (i.kind) {
    case ViewportInteractionRide: {
        const MapElement& e = *static_cast<MapElement*>(i.subject);
        // Queue banners are paths picked under the ride kind, and they yield none here.
        if (MapElementTypeOf(e) == MapElementTypePath) return none;  // a queue banner
        // A piece shown while it is being placed is not built: there is
        // nothing to modify, and construction must not select it.
        if (MapElementIsGhost(e)) return none;
        const uint8_t ride = RideOfElement(e);
        // The modify hint is set only for closed rides. Open rides still return the pick, without
        // setting a tooltip.
        if (RideIsClosed(ride)) {
            uint8_t args[8] = {};
            RideNameArgs(ride, args);
            TooltipSet(StringIdRightClickModify, args, sizeof args);
        }
        return i;
    }
    case ViewportInteractionSprite: {
        Sprite& s = *static_cast<Sprite*>(i.subject);
        if (s.type != SpriteTypeVehicle) return none;
        const uint8_t ride = VehicleGetRide(s);
        if (RideIsClosed(ride)) {
            uint8_t args[8] = {};
            RideNameArgs(ride, args);
            TooltipSet(StringIdRightClickModify, args, sizeof args);
        }
        return i;
    }
    case ViewportInteractionScenery:
    case ViewportInteractionFootpath:
    case ViewportInteractionFootpathItem:
    case ViewportInteractionWall:
    case ViewportInteractionLargeScenery: {
        // Unless the hints are shown, none is returned.
        if (!RemoveHintsShown()) return none;
        // The argument is only the item name's id, which is 0 for kinds without a name.
        uint8_t args[2];
        Put16(args, RemoveHintName(i.kind, *static_cast<MapElement*>(i.subject)));
        TooltipSet(StringIdRightClickRemove, args, sizeof args);
        return i;
    }
    default: return none;
    }
}
}  // namespace

void MapClickInstall() {
    // By the kind of thing under the pointer; kinds not named do nothing.
    std::fill(std::begin(gViewportLeftClickHandlers), std::end(gViewportLeftClickHandlers), nullptr);
    std::fill(std::begin(gViewportRightClickHandlers), std::end(gViewportRightClickHandlers), nullptr);
    gViewportLeftClickHandlers[ViewportInteractionSprite] = LeftSprite;
    gViewportLeftClickHandlers[ViewportInteractionRide] = LeftRide;
    gViewportLeftClickHandlers[ViewportInteractionPark] = LeftPark;
    gViewportRightClickHandlers[ViewportInteractionSprite] = RightSprite;
    gViewportRightClickHandlers[ViewportInteractionRide] = RightRide;
    gViewportRightClickHandlers[ViewportInteractionScenery] = RightScenery;
    gViewportRightClickHandlers[ViewportInteractionFootpath] = RightFootpath;
    gViewportRightClickHandlers[ViewportInteractionFootpathItem] = RightFootpathItem;
    gViewportRightClickHandlers[ViewportInteractionWall] = RightWall;
    gViewportRightClickHandlers[ViewportInteractionLargeScenery] = RightLargeScenery;
    // The whole hook struct is replaced, both hooks at once.
    gMapClickHooks = MapClickHooks{.hoverAt = MapHoverAt, .rightClickAt = MapRightClickAt};
}
