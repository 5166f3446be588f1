// The tutorial's lesson in the first scenario: the park opened from the park
// window, a path laid off the street, a stall built beside it, a spiral
// slide built, its entrance and exit placed and joined to the path with the
// view turned so their open ends face away, both opened, and guests riding.
#include "datagen/DatagenTutorialLesson.h"
#include "datagen/DatagenTutorialHand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"
#include "engine/RideRecord.h"
#include "engine/SurfaceElement.h"
#include "engine/ViewRotation.h"
#include "render/MapSelection.h"
#include "render/Viewport.h"
#include "rides/ConstructionWindow.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "world/FootpathWindow.h"
#include "world/ParkFlags.h"
#include "world/PersonRecord.h"
#include <cstdlib>

namespace {

// The windows' buttons the player presses, by widget number.
constexpr int CloseBox = 2;
constexpr int ParkTabEntrance = 4, ParkOpen = 12, ParkLocate = 17;
constexpr int NewRideTabFirst = 4, NewRideCards = 10, NewRideBuild = 11;
constexpr int NewRideTabGentle = 1, NewRideTabShops = 5;
constexpr int ConstructionRotate = 32;
constexpr int RideOpen = 15;

// How long the viewer is given to see a step (frames of 31 ms).
constexpr int Glance = 20, Look = 45, Read = 90;
// The longest the lesson waits for the first guest to ride.
constexpr int WatchMost = 6000;

constexpr int Step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
struct Tile {
    int x, y;
};
Tile Plus(Tile t, int d, int n = 1) { return {t.x + Step[d & 3][0] * n, t.y + Step[d & 3][1] * n}; }

const MapElement* PathOn(Tile t) {
    for (const MapElement* e = MapGetTileElements(t.x * 32, t.y * 32); e; ++e) {
        if (PathIs(*e) && !MapElementIsGhost(*e)) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

// A level street tile (not a queue) at the height.
bool StreetAt(Tile t, uint8_t height) {
    const MapElement* e = PathOn(t);
    return e != nullptr && !PathIsSloped(*e) && !PathIsQueue(*e) && e->baseHeight == height;
}

// Owned, dry, flat land at the height with nothing on it.
bool LandFree(Tile t, uint8_t height) {
    if (t.x < 2 || t.y < 2 || t.x >= MapSize - 2 || t.y >= MapSize - 2) return false;
    const MapElement* e = MapGetTileElements(t.x * 32, t.y * 32);
    return e != nullptr && MapElementRunEnds(e) && MapElementTypeOf(*e) == MapElementTypeSurface &&
           e->baseHeight == height && SurfaceSlopeGet(*e) == 0 && SurfaceWaterLevelGet(*e) == 0 &&
           (SurfaceOwnershipGet(*e) & SurfaceLandOwned);
}

// The lesson's plot: a new path across open land from one street to the
// next (u = 1..length along it, v = 0), the slide's square beside it a tile
// off (v = 2, 3), its gates between (v = 1) opening onto the path, and the
// stall on the path's other side (v = -1) serving onto it. Guests walking
// from street to street pass both.
struct Plot {
    Tile street;
    uint8_t along, side;  // map directions: along the path, towards the slide
    uint8_t height;       // the streets'
    int length;           // path tiles between the streets
    int slideAt;          // u of the slide's first column (and of the entrance)
    int stallAt;
    Tile At(int u, int v) const { return Plus(Plus(street, along, u), side, v); }
    Tile Path(int u) const { return At(u, 0); }
    Tile Stall() const { return At(stallAt, -1); }
    // The slide's square by its corner with the least x and y.
    Tile SlideCorner() const {
        const Tile a = At(slideAt, 2), b = At(slideAt + 1, 3);
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    Tile Gate(int i) const { return At(slideAt + i, 1); }  // 0 entrance, 1 exit
    uint8_t StallFacing() const { return side; }
    uint8_t GateOpenSide() const { return static_cast<uint8_t>((side + 2) & 3); }
};

constexpr int PlotLengthMost = 12;

// The slide and its gates at u, and a stall before them, on the path of a
// plot whose length is known; false when they do not fit.
bool PlotRidesFit(Plot& p) {
    for (int a = 2; a + 1 <= p.length; ++a) {
        bool free = true;
        for (int u = a; u <= a + 1; ++u)
            for (int v = 1; v <= 3; ++v) free = free && LandFree(p.At(u, v), p.height);
        if (!free) continue;
        for (int b = a - 1; b >= 1; --b)
            if (LandFree(p.At(b, -1), p.height)) {
                p.slideAt = a;
                p.stallAt = b;
                return true;
            }
    }
    return false;
}

// The plot nearest the park gate. Its gates open to +x or +y, towards the
// viewer in the view's first rotation, so that the view must be turned to
// see their open ends.
bool PlotFind(Plot& out) {
    const ParkRecord& park = gGameState.park;
    const Tile gate = {park.entranceX / 32, park.entranceY / 32};
    for (int reach = 1; reach <= 16; ++reach)
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                if (std::abs(dx) != reach && std::abs(dy) != reach) continue;
                const Tile t = {gate.x + dx, gate.y + dy};
                const MapElement* street = PathOn(t);
                if (street == nullptr || !StreetAt(t, street->baseHeight)) continue;
                for (uint8_t along = 0; along < 4; ++along)
                    for (uint8_t side : {static_cast<uint8_t>((along + 1) & 3), static_cast<uint8_t>((along + 3) & 3)}) {
                        Plot p{t, along, side, street->baseHeight, 0, 0, 0};
                        if (p.GateOpenSide() != 1 && p.GateOpenSide() != 2) continue;
                        int u = 1;
                        while (u <= PlotLengthMost && LandFree(p.Path(u), p.height)) ++u;
                        if (u > PlotLengthMost || !StreetAt(p.Path(u), p.height)) continue;
                        p.length = u - 1;
                        if (PlotRidesFit(p)) {
                            out = p;
                            return true;
                        }
                    }
            }
    return false;
}

int32_t TileZ(Tile t) {
    const MapElement* e = MapGetTileElements(t.x * 32, t.y * 32);
    return e ? e->baseHeight * 4 : 0;
}

// Where the middle of the tile shows; false when not in the main view.
bool TilePoint(Tile t, int32_t* x, int32_t* y) { return HandMapPoint(t.x * 32 + 16, t.y * 32 + 16, TileZ(t), x, y); }

// A toolbar button: the pointer rests on it until its tooltip names it.
bool ToolbarPress(int button) { return HandClickWidget(WindowClassTopToolbar, 0, button, HandTooltipHover); }

// The card of the ride type in the new ride window's row, found as a player
// finds it: the pointer run along the cards until the tooltip names it.
bool NewRideCardPick(uint8_t rideType) {
    const Window* w = WindowFindByClass(WindowClassNewRide, 0);
    if (w == nullptr) return false;
    const Widget& row = w->widgets[NewRideCards];
    const int32_t y = w->y + (row.top + row.bottom) / 2;
    for (int32_t x = w->x + row.left + 60; x < w->x + row.right - 10; x += 122) {
        HandMoveTo(x, y);
        HandRest(Glance);
        w = WindowFindByClass(WindowClassNewRide, 0);
        if (w == nullptr) return false;
        if (w->widgets[NewRideCards].tooltip == RideTypeNameFirst + rideType) {
            HandClick();
            HandRest(Look);
            return gNewRideHighlighted[gNewRideTab] == rideType;
        }
    }
    return false;
}

// A new ride of the type from the toolbar's window: its tab, its card, "Build this...".
bool NewRideStart(int tab, uint8_t rideType) {
    if (!ToolbarPress(TopToolbarNewRide)) return false;
    HandRest(Look);
    if (!HandClickWidget(WindowClassNewRide, 0, NewRideTabFirst + tab, Glance)) return false;
    HandRest(Look);
    if (!NewRideCardPick(rideType)) return false;
    if (!HandClickWidget(WindowClassNewRide, 0, NewRideBuild, Glance)) return false;
    HandRest(Glance);
    return WindowFindByClass(WindowClassConstruction, 0) != nullptr &&
           gTrackConstruction.state == ConstructionStateFirstPiece && RideGetType(gTrackConstruction.ride) == rideType;
}

// The tiles the construction tool marks under the pointer, as the player
// sees them: the piece's footprint.
bool FootprintIs(Tile corner, int size) {
    int n = 0;
    for (; n < MapSelectionTileMax && gMapSelection.tiles[n].x != -1; ++n) {
        const int tx = gMapSelection.tiles[n].x / 32 - corner.x, ty = gMapSelection.tiles[n].y / 32 - corner.y;
        if (tx < 0 || ty < 0 || tx >= size || ty >= size) return false;
    }
    return n == size * size;
}

// The pointer moved over the tiles of the square until the footprint the
// tool shows covers it; false when no tile of it does.
bool FootprintOver(Tile corner, int size, int32_t* x, int32_t* y) {
    for (int i = 0; i < size * size; ++i) {
        if (!TilePoint({corner.x + i % size, corner.y + i / size}, x, y)) continue;
        HandMoveTo(*x, *y);
        HandRest(Glance);
        if (FootprintIs(corner, size)) return true;
    }
    return false;
}

// The first piece turned with the window's rotate button until it faces the
// way asked, its footprint moved over the square of tiles, and placed there
// with a click.
bool FirstPiecePlace(Tile at, int size, uint8_t direction) {
    int32_t x, y;
    if (!FootprintOver(at, size, &x, &y)) return false;
    HandRest(Look);
    for (int i = 0; i < 4 && (gTrackConstruction.direction & 3) != direction; ++i) {
        if (!HandClickWidget(WindowClassConstruction, 0, ConstructionRotate, Glance)) return false;
        HandMoveTo(x, y);
        HandRest(Glance);
    }
    if ((gTrackConstruction.direction & 3) != direction || !FootprintIs(at, size)) return false;
    HandClick();
    HandRest(Look);
    return true;
}


// The gate tool's ghost on the tile: the pointer tried at points across the
// tile, those farthest from the ride first, until the tool offers it there
// facing the ride; then clicked.
bool GatePlace(const Plot& plot, int i) {
    const Tile at = plot.Gate(i);
    const uint8_t towardRide = plot.side;
    const int32_t z = TileZ(at);
    const int32_t cx = at.x * 32 + 16, cy = at.y * 32 + 16;
    const uint8_t across = static_cast<uint8_t>((towardRide + 1) & 3);
    for (int out = 8; out >= -8; out -= 4)
        for (int side : {0, -6, 6}) {
            const int32_t wx = cx - Step[towardRide][0] * out + Step[across][0] * side;
            const int32_t wy = cy - Step[towardRide][1] * out + Step[across][1] * side;
            int32_t x, y;
            if (!HandMapPoint(wx, wy, z, &x, &y)) continue;
            HandMoveTo(x, y);
            HandRest(3);
            const TrackConstruction& c = gTrackConstruction;
            if (c.entranceX == at.x * 32 && c.entranceY == at.y * 32 && c.entranceDirection == towardRide) {
                HandRest(Look);
                HandClick();
                return true;
            }
        }
    return false;
}

// A guest walking the new path, in the view; null when none.
const Person* GuestOnPath(const Plot& plot) {
    for (const Person& g : PersonsWalk()) {
        if (g.personKind != PersonKindGuest || g.state != PersonStateWalking || g.x == SpriteLocationNull) continue;
        for (int u = 1; u <= plot.length; ++u) {
            const Tile t = plot.Path(u);
            int32_t x, y;
            if (g.x / 32 == t.x && g.y / 32 == t.y && HandMapPoint(g.x, g.y, g.z, &x, &y)) return &g;
        }
    }
    return nullptr;
}

// The guest followed with the pointer and clicked: its window opens.
bool GuestClick(uint16_t index) {
    for (int aim = 0; aim < 3; ++aim) {
        const Person* g = nullptr;
        for (const Person& p : PersonsWalk())
            if (p.index == index) g = &p;
        int32_t x, y;
        if (g == nullptr || !HandMapPoint(g->x, g->y, g->z + 8, &x, &y)) return false;
        HandMoveTo(x, y);
    }
    HandClick();
    HandRest(Look);
    return WindowFindByClass(WindowClassPerson, index) != nullptr;
}

// Lays path with the path window's land tool from tile `from` to tile `to`
// (u along the plot) in one drag.
bool PathDrag(const Plot& plot, int from, int to) {
    int32_t x0, y0, x1, y1;
    if (!TilePoint(plot.Path(from), &x0, &y0) || !TilePoint(plot.Path(to), &x1, &y1)) return false;
    HandMoveTo(x0, y0);
    HandRest(Look);
    HandDragTo(x1, y1);
    for (int u = from; u <= to; ++u)
        if (PathOn(plot.Path(u)) == nullptr) return false;
    return true;
}

}  // namespace

int TutorialLessonPlay() {
    // The scenario opens on its objective in the park window: read, then
    // the entrance page, where the park opens.
    HandRest(Read);
    if (WindowFindByClass(WindowClassPark, 0) == nullptr) return 10;
    if (!HandClickWidget(WindowClassPark, 0, ParkTabEntrance, Glance)) return 11;
    HandRest(Look);
    if (!HandClickWidget(WindowClassPark, 0, ParkOpen, HandTooltipHover)) return 12;
    HandRest(Look);
    if (!(gGameState.park.flags & ParkFlagOpen)) return 13;
    // The main view brought to the gate, and the window closed.
    if (!HandClickWidget(WindowClassPark, 0, ParkLocate, HandTooltipHover)) return 14;
    HandRest(Look);
    if (!HandClickWidget(WindowClassPark, 0, CloseBox, Glance)) return 15;
    HandRest(Glance);

    Plot plot;
    if (!PlotFind(plot)) return 20;
    // The view dragged with the right button until the plot shows in the
    // middle, clear of the path window at the left.
    {
        const Tile mid = plot.At((plot.length + 1) / 2, 1);
        const Window* main = WindowFindByClass(WindowClassMainView, 0);
        const Viewport& v = *main->viewport;
        const ViewPoint p = ViewProject(mid.x * 32 + 16, mid.y * 32 + 16, TileZ(mid), gViewRotation);
        const int32_t sx = v.screenX + (p.x - v.viewX), sy = v.screenY + (p.y - v.viewY);
        const int32_t wantX = 380, wantY = v.screenY + v.height / 2;
        HandMoveTo(360, 300);
        HandRest(Glance);
        HandDragView(sx - wantX, sy - wantY);
        HandRest(Look);
        int32_t x, y;
        if (!TilePoint(mid, &x, &y)) return 21;
    }

    // A path off the street towards the next, as far as the slide will stand.
    if (!ToolbarPress(TopToolbarPath)) return 30;
    HandRest(Look);
    if (WindowFindByClass(WindowClassFootpath, 0) == nullptr) return 31;
    if (!PathDrag(plot, 1, plot.slideAt - 1)) return 32;
    HandRest(Look);
    if (!HandClickWidget(WindowClassFootpath, 0, CloseBox, Glance)) return 33;
    HandRest(Look);

    // A stall beside it, serving onto it, opened from its window.
    if (!NewRideStart(NewRideTabShops, RideTypeBurgerBar)) return 40;
    const uint8_t stall = gTrackConstruction.ride;
    if (!FirstPiecePlace(plot.Stall(), 1, plot.StallFacing())) return 41;
    if (WindowFindByClass(WindowClassRide, stall) == nullptr) return 42;
    if (!HandClickWidget(WindowClassRide, stall, RideOpen, HandTooltipHover)) return 43;
    HandRest(Look);
    if (gGameState.rides[stall].status != RideStatusOpen) return 44;
    if (!HandClickWidget(WindowClassRide, stall, CloseBox, Glance)) return 45;
    HandRest(Look);

    // A spiral slide a tile off the path's other side.
    if (!NewRideStart(NewRideTabGentle, RideTypeSpiralSlide)) return 50;
    const uint8_t slide = gTrackConstruction.ride;
    if (!FirstPiecePlace(plot.SlideCorner(), 2, gTrackConstruction.direction & 3)) return 51;
    // Its entrance, then its exit, on the tiles between it and the path:
    // the pointer moved over each until the tool shows the gate there.
    for (int i = 0; i < 2; ++i) {
        if (!GatePlace(plot, i)) return 52 + i;
        HandRest(Look);
    }
    const Ride& r = gGameState.rides[slide];
    const Tile entrance = plot.Gate(0), exit = plot.Gate(1);
    if (r.stationEntrances[0] != (entrance.x | entrance.y << 8) || r.stationExits[0] != (exit.x | exit.y << 8)) return 54;
    // The slide's window, opened when construction ended, is put away for now.
    if (WindowFindByClass(WindowClassConstruction, 0) != nullptr) return 55;
    if (!HandClickWidget(WindowClassRide, slide, CloseBox, Glance)) return 56;
    HandRest(Look);

    // The gates' open ends face the viewer: the view is turned with the
    // toolbar's button until they face away, and the path is laid on past
    // them to the next street.
    const uint8_t away[2] = {static_cast<uint8_t>((3 - plot.GateOpenSide()) & 3),
                             static_cast<uint8_t>((0 - plot.GateOpenSide()) & 3)};
    for (int i = 0; i < 4 && gViewRotation != away[0] && gViewRotation != away[1]; ++i) {
        if (!ToolbarPress(TopToolbarRotate)) return 60;
        HandRest(Look);
    }
    if (gViewRotation != away[0] && gViewRotation != away[1]) return 61;
    if (!ToolbarPress(TopToolbarPath)) return 62;
    HandRest(Look);
    if (!PathDrag(plot, plot.slideAt, plot.length)) return 63;
    for (int i = 0; i < 2; ++i) {
        const MapElement* path = PathOn(plot.Path(plot.slideAt + i));
        if (!(PathEdges(*path) & (1u << plot.side))) return 64;
    }
    HandRest(Look);
    if (!HandClickWidget(WindowClassFootpath, 0, CloseBox, Glance)) return 65;
    HandRest(Look);

    // The slide's window, opened with a click on the slide, opens it.
    {
        const Tile c = plot.SlideCorner();
        int32_t x, y;
        if (!HandMapPoint(c.x * 32 + 32, c.y * 32 + 32, TileZ(c) + 24, &x, &y)) return 70;
        HandClickAt(x, y, Glance);
        HandRest(Look);
        if (WindowFindByClass(WindowClassRide, slide) == nullptr) return 71;
        if (!HandClickWidget(WindowClassRide, slide, RideOpen, HandTooltipHover)) return 72;
        HandRest(Look);
        if (r.status != RideStatusOpen) return 73;
    }
    if (!HandClickWidget(WindowClassRide, slide, CloseBox, Glance)) return 74;
    HandRest(Look);

    // The pointer rests on the slide's entrance, whose hover text counts the
    // queue, until a guest comes along the new path; the guest is clicked,
    // and its window shows it until a guest has ridden the slide.
    {
        const Tile g = plot.Gate(0);
        int32_t x, y;
        if (!HandMapPoint(g.x * 32 + 16, g.y * 32 + 16, TileZ(g) + 8, &x, &y)) return 80;
        HandMoveTo(x, y);
        int waited = 0;
        const Person* walker = nullptr;
        for (; walker == nullptr && r.totalCustomers == 0; waited += Glance) {
            if (waited > WatchMost) return 81;
            HandRest(Glance);
            walker = GuestOnPath(plot);
        }
        if (walker != nullptr) {
            const uint16_t guest = walker->index;
            if (!GuestClick(guest)) return 82;
            for (; r.totalCustomers == 0; waited += Glance) {
                if (waited > WatchMost) return 83;
                HandRest(Glance);
            }
            HandRest(Read);
            if (!HandClickWidget(WindowClassPerson, guest, CloseBox, Glance)) return 84;
        }
    }
    // Control goes back with the pointer over open land, the park running.
    {
        const Tile t = plot.At(plot.slideAt, -2);
        int32_t x, y;
        if (!TilePoint(t, &x, &y)) return 82;
        HandMoveTo(x, y);
        HandRest(Read);
    }
    return 0;
}
