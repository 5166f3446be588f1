// The construction window's tools on the map: placing the first piece of a
// ride (or the first tile of a maze), the maze arrows, and placing entrances
// and exits at station tiles.
#include "render/MapSelection.h"
#include "rides/ConstructionWindow.h"
#include <algorithm>
#include "engine/EntranceElement.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "render/Paint.h"
#include "render/PaintPick.h"
#include "rides/Maze.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/Track.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "ui/MouseInput.h"
#include "ui/GameSound.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "ui/ScreenPick.h"
#include "ui/ErrorWindow.h"
#include "ui/Window.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "world/Surface.h"
#include "engine/StringIds.h"
#include "ui/SoundIds.h"

namespace {

constexpr int16_t WidgetFirstPiece = 23, WidgetEntrance = 29, WidgetExit = 30;
constexpr int32_t Tile = 32;
// The pick sees only rides when choosing a station edge.
constexpr uint16_t PickRidesOnly = static_cast<uint16_t>(~(1u << (ViewportInteractionRide - 1)));

// While the tool moves from entrance to exit its abort must not end the placement.
bool sToolSwitching;

bool OnMap(int32_t x, int32_t y) { return x >= Tile && y >= Tile && x < (MapSize - 1) * Tile && y < (MapSize - 1) * Tile; }

// The ground under the footprint: land (raised corners and steep tops count) or water.
int32_t GroundHeight(int32_t x, int32_t y) {
    const MapElement* s = SurfaceFind(x, y);
    if (s == nullptr) return 0;
    int32_t z = s->baseHeight * 4;
    const uint8_t slope = SurfaceSlopeGet(*s);
    if (slope & 0x0F) z += 16;
    if (slope & 0x10) z += 16;
    const int32_t water = SurfaceWaterLevelGet(*s) * 16;
    return water > z ? water : z;
}

uint8_t FirstPieceType() {
    const uint8_t rideType = RideGetType(gTrackConstruction.ride);
    return rideType < RideTypeCount ? static_cast<uint8_t>(RideTypeTrackPreviewTable[rideType].firstPiece) : 0;
}

void FootprintSelect(int32_t x, int32_t y) {
    MapSelectionInvalidateTiles();
    gMapSelection.flags &= static_cast<uint16_t>(~MapSelectionFlagTiles);
    if (!OnMap(x, y)) return;
    const uint8_t type = FirstPieceType(), d = gTrackConstruction.direction & 3;
    int n = 0;
    for (uint8_t i = 0; i < 16 && n < MapSelectionTileMax; ++i) {
        const TrackBlock* b = TrackBlockGet(type, i);
        if (b == nullptr) break;
        const TrackPoint o = TrackRotate(b->x, b->y, d);
        gMapSelection.tiles[n++] = {static_cast<int16_t>(x + o.x), static_cast<int16_t>(y + o.y)};
    }
    gMapSelection.tiles[n] = {-1, -1};
    gMapSelection.flags |= MapSelectionFlagTiles;
    MapSelectionInvalidateTiles();
}

// A station tile edge of the ride under the pointer: the entrance tile and its facing.
struct EntranceSpot {
    int32_t x, y;
    uint8_t direction, station;
};

// A station tile of the ride at the base height (tile 0's byte makes a piece a
// station piece), or null.
const MapElement* StationElementAt(int32_t tileX, int32_t tileY, uint8_t ride, uint8_t baseHeight) {
    if (!OnMap(tileX, tileY)) return nullptr;
    for (const MapElement* e = MapGetTileElements(tileX, tileY); e != nullptr; ++e) {
        if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && e->baseHeight == baseHeight &&
            !MapElementIsGhost(*e) && (TrackElementTileFlags(TrackElementTypeGet(*e), 0) & TrackTileFlagStation))
            return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

// The open edge (bit d: map direction d) on the pointer's side of the tile's
// middle: a station's two long sides split it along the track, a rim tile
// offers only its outer half, and where two open edges meet at a corner the
// nearer one wins. 0xFF: none.
uint8_t EntranceEdgeAt(int32_t dx, int32_t dy, uint8_t openEdges) {
    const uint8_t halfX = dx < Tile / 2 ? 0 : 2, halfY = dy < Tile / 2 ? 3 : 1;
    const bool x = openEdges & (1u << halfX), y = openEdges & (1u << halfY);
    if (x && y) return TileEdgeOf(dx, dy);
    return x ? halfX : y ? halfY : 0xFF;
}

// The sides of a station tile an entrance may join, as map directions (bit d).
uint8_t StationOpenSides(const MapElement& e) {
    // The tile's own byte names them (a flat ride's base: its rim).
    const uint8_t sides = TrackElementTileFlags(TrackElementTypeGet(e), TrackElementTileIndexGet(e)) & 0x0F;
    const uint8_t d = MapElementDirectionOf(e);
    return static_cast<uint8_t>(((sides << d) | (sides >> (4 - d))) & 0x0F);
}

// The open side of a station tile nearest a point in it (offsets dx, dy), as
// a map direction; a side facing another station tile of the ride leads
// nowhere. 0xFF: none.
uint8_t EntranceSideNearest(int32_t tileX, int32_t tileY, int32_t dx, int32_t dy, const MapElement& e) {
    const int32_t distance[4] = {dx, Tile - 1 - dy, Tile - 1 - dx, dy};
    const uint8_t open = StationOpenSides(e);
    uint8_t best = 0xFF;
    for (uint8_t d = 0; d < 4; ++d) {
        if (!(open & (1u << d)) || (best != 0xFF && distance[d] >= distance[best])) continue;
        if (StationElementAt(tileX + TrackDirectionOffset[d][0], tileY + TrackDirectionOffset[d][1],
                             TrackElementRideGet(e), e.baseHeight) == nullptr)
            best = d;
    }
    return best;
}

// The pointer on the ground rather than on the ride: the tile under it,
// where it lies against an open side of one of the ride's station tiles,
// facing that tile. Ground a station tile stands on (showing beside the
// track's picture) offers that tile's nearest open side.
bool EntranceSpotBeside(int32_t sx, int32_t sy, EntranceSpot* out) {
    const uint8_t ride = gTrackConstruction.ride;
    const Ride* r = RideGet(ride);
    if (r == nullptr) return false;
    const MapPoint land = ViewportScreenToMap(sx, sy);
    const MapElement* own = nullptr;
    MapPoint ownPoint{};
    for (uint8_t s = 0; s < 4; ++s) {
        if (r->stationStarts[s] == RideTileNone) continue;
        const uint8_t height = RideStationHeightGet(ride, s);
        for (const MapPoint m : {land, ViewportScreenToMapAtHeight(sx, sy, height * 4)}) {
            if (m.x == MapPointNone) continue;
            const int32_t tileX = m.x & ~(Tile - 1), tileY = m.y & ~(Tile - 1);
            if (const MapElement* e = StationElementAt(tileX, tileY, ride, height)) {
                if (own == nullptr) own = e, ownPoint = m;
                continue;
            }
            for (uint8_t d = 0; d < 4; ++d) {
                const MapElement* e = StationElementAt(tileX + TrackDirectionOffset[d][0],
                                                       tileY + TrackDirectionOffset[d][1], ride, height);
                if (e == nullptr || !(StationOpenSides(*e) & (1u << (d ^ 2)))) continue;
                *out = {tileX, tileY, d, TrackElementStationGet(*e)};
                return true;
            }
        }
    }
    if (own == nullptr) return false;
    const int32_t tileX = ownPoint.x & ~(Tile - 1), tileY = ownPoint.y & ~(Tile - 1);
    const uint8_t side = EntranceSideNearest(tileX, tileY, ownPoint.x - tileX, ownPoint.y - tileY, *own);
    if (side == 0xFF) return false;
    *out = {tileX + TrackDirectionOffset[side][0], tileY + TrackDirectionOffset[side][1],
            static_cast<uint8_t>(side ^ 2), TrackElementStationGet(*own)};
    return true;
}

bool EntranceSpotAt(int32_t sx, int32_t sy, EntranceSpot* out) {
    const uint8_t ride = gTrackConstruction.ride;
    const PickResult pick = ViewportPickAtScreenPoint(sx, sy, PickRidesOnly);
    if (pick.kind != ViewportInteractionRide || pick.element == nullptr) return EntranceSpotBeside(sx, sy, out);
    const MapElement& picked = *static_cast<const MapElement*>(pick.element);
    const bool track = TrackElementIs(picked) && TrackElementRideGet(picked) == ride;
    // The ride's own entrance or exit may stand in front of its platforms.
    const bool gate = EntranceIs(picked) && EntranceKindGet(picked) != EntranceKindPark && EntranceRideGet(picked) == ride;
    if (!track && !gate) return EntranceSpotBeside(sx, sy, out);
    const uint8_t rideType = RideGetType(ride);
    if (rideType >= RideTypeCount) return false;
    // The pointer read at the height of the floor persons walk on: a
    // platform's pixels land on its own side of the track, and a part of the
    // ride drawn over a farther tile (a canopy, a fence, the entrance) gives
    // way to the floor under the pointer.
    const MapPoint m =
        ViewportScreenToMapAtHeight(sx, sy, picked.baseHeight * 4 + RideTypeInfoTable[rideType].personZ);
    if (m.x == MapPointNone) return false;
    int32_t tileX = m.x & ~(Tile - 1), tileY = m.y & ~(Tile - 1);
    const MapElement* e = StationElementAt(tileX, tileY, ride, picked.baseHeight);
    if (e == nullptr && track) {
        // A part standing out of its tile (a tall fence, the supports below):
        // the picked tile, at its nearest point.
        tileX = pick.mapX;
        tileY = pick.mapY;
        e = StationElementAt(tileX, tileY, ride, picked.baseHeight);
    }
    if (e == nullptr) return EntranceSpotBeside(sx, sy, out);
    const int32_t dx = std::clamp(m.x - tileX, 0, Tile - 1), dy = std::clamp(m.y - tileY, 0, Tile - 1);
    const uint8_t edge = EntranceEdgeAt(dx, dy, StationOpenSides(*e));
    if (edge == 0xFF) return false;
    out->x = tileX + TrackDirectionOffset[edge][0];
    out->y = tileY + TrackDirectionOffset[edge][1];
    out->direction = static_cast<uint8_t>(edge ^ 2);
    out->station = TrackElementStationGet(*e);
    return true;
}

void EntranceToolUpdate(int32_t sx, int32_t sy) {
    TrackConstruction& c = gTrackConstruction;
    MapSelectionInvalidateArea();
    gMapSelection.flags &= static_cast<uint16_t>(~(MapSelectionFlagArea | MapSelectionFlagArrow | MapSelectionFlagGate));
    EntranceSpot s;
    c.entranceDirection = 0xFF;
    if (!EntranceSpotAt(sx, sy, &s)) return;
    c.entranceX = static_cast<int16_t>(s.x);
    c.entranceY = static_cast<int16_t>(s.y);
    c.entranceDirection = s.direction;
    c.entranceStation = s.station;
    gMapSelection.x0 = gMapSelection.x1 = static_cast<int16_t>(s.x);
    gMapSelection.y0 = gMapSelection.y1 = static_cast<int16_t>(s.y);
    gMapSelection.part = 4;
    // The gate itself, drawn at the station's height, shows which side its path joins.
    MapElement& gate = gMapSelection.gate;
    const uint8_t base = RideStationHeightGet(c.ride, s.station);
    gate = MapElement{};
    gate.typeDirection = static_cast<uint8_t>(MapElementTypeEntrance << 2 | s.direction);
    gate.flags = MapElementFlagLast | MapElementFlagGhost | MapElementQuarterBits;
    gate.baseHeight = base;
    gate.clearanceHeight = static_cast<uint8_t>(base + RideGateClearance(c.entranceIsExit));
    EntranceInit(gate, c.entranceIsExit ? EntranceKindRideExit : EntranceKindRideEntrance, 0, s.station, c.ride);
    gMapSelection.flags |= MapSelectionFlagArea | MapSelectionFlagGate;
    MapSelectionInvalidateArea();
}

void EntrancePlacementEnd() {
    TrackConstruction& c = gTrackConstruction;
    if (c.state == ConstructionStateEntranceExit) c.state = c.entranceReturnState;
    ConstructionWindowRefresh();
}

}  // namespace

void ConstructionToolStart(const Window& w, int16_t widget) {
    if ((gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassConstruction &&
        gActiveTool.widget == widget)
        return;
    ToolSet(w, widget, CursorCrosshair);
}

void ConstructionEntrancePlacementStart(const Window& w, bool isExit) {
    TrackConstruction& c = gTrackConstruction;
    ConstructionRemoveGhost();
    const int16_t widget = isExit ? WidgetExit : WidgetEntrance;
    const bool active = (gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassConstruction;
    if (active && gActiveTool.widget == widget) {
        ToolCancel();  // the same button again ends the placement
        return;
    }
    if (c.state != ConstructionStateEntranceExit) c.entranceReturnState = c.state;
    c.state = ConstructionStateEntranceExit;
    c.entranceIsExit = isExit;
    c.entranceDirection = 0xFF;
    sToolSwitching = true;
    ToolSet(w, widget, CursorCrosshair);
    sToolSwitching = false;
    ConstructionWindowRefresh();
}

bool ConstructionPlaceEntrance(int32_t x, int32_t y, uint8_t direction, uint8_t station) {
    TrackConstruction& c = gTrackConstruction;
    RideEntrancePlaceParams p{static_cast<int16_t>(x), static_cast<int16_t>(y), c.ride, c.entranceIsExit, direction,
                              station};
    gGameCommandErrorTitle = c.entranceIsExit ? StringCantBuildExit : StringCantBuildEntrance;
    if (GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &p) == GameCommandFailure) return false;
    SoundPlayAtMapPosition(SoundPlaceItem, x + 16, y + 16, RideStationHeightGet(c.ride, station) * 4);
    const uint8_t ride = c.ride;
    if (RideCheckEntrancesExits(ride)) {
        ToolCancel();
        EntrancePlacementEnd();
        if (RideTypeFlagsGet(RideGetType(ride)) & RideTypeFlagEveryPieceIsStation)
            WindowCloseByClass(WindowClassConstruction, 0);
        return true;
    }
    // One of the two is still missing: the tool moves to the other.
    if (Window* w = WindowFindByClass(WindowClassConstruction, 0)) ConstructionEntrancePlacementStart(*w, !c.entranceIsExit);
    return true;
}

bool ConstructionFirstPieceAt(int32_t x, int32_t y, ConstructionPiece* out) {
    if (!OnMap(x, y)) return false;
    x &= ~(Tile - 1);
    y &= ~(Tile - 1);
    const uint8_t type = FirstPieceType(), d = gTrackConstruction.direction & 3;
    int32_t z = GroundHeight(x, y);
    for (uint8_t i = 0; i < 16; ++i) {
        const TrackBlock* b = TrackBlockGet(type, i);
        if (b == nullptr) break;
        const TrackPoint o = TrackRotate(b->x, b->y, d);
        if (!OnMap(x + o.x, y + o.y)) continue;
        const int32_t g = GroundHeight(x + o.x, y + o.y);
        if (g > z) z = g;
    }
    *out = {type, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), d, 0, 0};
    return true;
}

void ConstructionFirstPieceShow() {
    TrackConstruction& c = gTrackConstruction;
    if (c.state != ConstructionStateFirstPiece || !c.firstPieceHovered) return;
    FootprintSelect(c.hoverX, c.hoverY);
    // A maze's first tile is carved by the maze command: it has no piece to show.
    ConstructionPiece p;
    if (RideGetType(c.ride) == RideTypeMaze || !ConstructionFirstPieceAt(c.hoverX, c.hoverY, &p)) return;
    // Where it cannot stand there is no ghost: the footprint alone shows the tile.
    ConstructionGhostPlace(p);
}

void ConstructionFirstPieceRotate() {
    TrackConstruction& c = gTrackConstruction;
    if (c.state != ConstructionStateFirstPiece) return;
    ConstructionRemoveGhost();
    c.direction = static_cast<uint8_t>((c.direction + 1) & 3);
    c.cost = ConstructionCostNone;
    ConstructionFirstPieceShow();
    ConstructionWindowRefresh();
}

bool ConstructionPlaceFirstPiece(int32_t x, int32_t y) {
    TrackConstruction& c = gTrackConstruction;
    const Ride* ride = RideGet(c.ride);
    if (ride == nullptr || ride->type >= RideTypeCount) return false;
    ConstructionRemoveGhost();
    ConstructionPiece first;
    if (!ConstructionFirstPieceAt(x, y, &first)) {
        ErrorWindowOpen(StringCantConstruct, StringOffEdgeOfMap);
        return false;
    }
    x = first.x;
    y = first.y;
    const uint8_t type = first.type, d = first.direction;
    const int32_t z = first.z;
    if (ride->type == RideTypeMaze) {
        gMazeCursor = {};
        gMazeCursor.x = static_cast<int16_t>(x + 8);
        gMazeCursor.y = static_cast<int16_t>(y + 8);
        gMazeCursor.z = static_cast<int16_t>(z);
        MazeBuildParams p{gMazeCursor.x, gMazeCursor.y, gMazeCursor.z, c.ride, MazeModeBuild, MazeSideNone};
        gGameCommandErrorTitle = StringCantConstruct;
        if (GameCommandExecute(GameCommandMazeBuild, GameCommandFlagApply, &p) == GameCommandFailure) return false;
        c.state = ConstructionStateMazeBuild;
        gMazeCursor.state = c.state;
        if (gActiveTool.windowClass == WindowClassConstruction) ToolCancel();
        WindowCloseByClass(WindowClassError | WindowClassAnyNumber, 0);
        ConstructionWindowRefresh();
        return true;
    }
    c.state = ConstructionStateForwards;
    c.x = static_cast<int16_t>(x);
    c.y = static_cast<int16_t>(y);
    c.z = static_cast<int16_t>(z);
    c.direction = d;
    c.jointSlope = c.jointBank = c.slope = c.bank = 0;
    c.curve = static_cast<uint8_t>(CurveSpecial + type);
    if (!ConstructionConstruct()) {
        c.state = ConstructionStateFirstPiece;
        c.direction = d;
        ConstructionWindowRefresh();
        return false;
    }
    if ((gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassConstruction &&
        gActiveTool.widget == WidgetFirstPiece)
        ToolCancel();
    WindowCloseByClass(WindowClassError | WindowClassAnyNumber, 0);
    // A flat ride complete with its base: on to its entrance and exit; a shop
    // needs none and is done, so construction closes (its close opens the
    // shop's own window).
    if (c.state == ConstructionStateNone) {
        if (!RideCheckEntrancesExits(c.ride)) {
            if (Window* w = WindowFindByClass(WindowClassConstruction, 0)) ConstructionEntrancePlacementStart(*w, false);
        } else {
            WindowCloseByClass(WindowClassConstruction, 0);
        }
    }
    return true;
}

bool ConstructionMazeArrow(uint8_t k) {
    TrackConstruction& c = gTrackConstruction;
    if (c.state < ConstructionStateMazeBuild || c.state > ConstructionStateMazeFill) return false;
    const uint8_t side = static_cast<uint8_t>((k - gViewRotation) & 3);
    const int32_t x = gMazeCursor.x + TrackDirectionOffset[side][0] / 2;
    const int32_t y = gMazeCursor.y + TrackDirectionOffset[side][1] / 2;
    const uint8_t mode = static_cast<uint8_t>(c.state - ConstructionStateMazeBuild);
    uint16_t flags = GameCommandFlagApply;
    // Moving and filling in cost nothing and work while paused.
    if (mode != MazeModeBuild) flags |= GameCommandFlagGhost;
    MazeBuildParams p{static_cast<int16_t>(x), static_cast<int16_t>(y), gMazeCursor.z, c.ride, mode, side};
    gGameCommandErrorTitle = StringCantConstruct;
    if (GameCommandExecute(GameCommandMazeBuild, flags, &p) == GameCommandFailure) return false;
    MazeCursorHide();
    gMazeCursor.x = static_cast<int16_t>(x);
    gMazeCursor.y = static_cast<int16_t>(y);
    if (mode != MazeModeMove) SoundPlayAtMapPosition(SoundPlaceItem, x, y, gMazeCursor.z);
    return true;
}

void ConstructionToolEvent(Window& w, uint8_t event, const WindowEventArgs& a) {
    TrackConstruction& c = gTrackConstruction;
    (void)w;
    const int16_t widget = gActiveTool.widget;
    if (event == WindowEventToolAbort) {
        if ((widget == WidgetEntrance || widget == WidgetExit) && !sToolSwitching) EntrancePlacementEnd();
        if (widget == WidgetFirstPiece && c.state == ConstructionStateFirstPiece) {
            ConstructionRemoveGhost();
            c.firstPieceHovered = 0;
        }
        return;
    }
    if (widget == WidgetFirstPiece && c.state == ConstructionStateFirstPiece) {
        const MapPoint m = ViewportScreenToMap(a.x, a.y);
        if (m.x == MapPointNone) {
            // A click on no land is a refusal too: it says so.
            if (event == WindowEventToolDown) ErrorWindowOpen(StringCantConstruct, StringOffEdgeOfMap);
            return;
        }
        const int32_t tx = m.x & ~(Tile - 1), ty = m.y & ~(Tile - 1);
        if (event == WindowEventToolUpdate) {
            c.firstPieceHovered = 1;
            c.hoverX = static_cast<int16_t>(tx);
            c.hoverY = static_cast<int16_t>(ty);
            ConstructionFirstPieceShow();
        } else if (event == WindowEventToolDown) {
            ConstructionPlaceFirstPiece(tx, ty);
        }
        return;
    }
    if ((widget == WidgetEntrance || widget == WidgetExit) && c.state == ConstructionStateEntranceExit) {
        if (event == WindowEventToolUpdate) {
            EntranceToolUpdate(a.x, a.y);
        } else if (event == WindowEventToolDown) {
            EntranceToolUpdate(a.x, a.y);
            if (c.entranceDirection != 0xFF)
                ConstructionPlaceEntrance(c.entranceX, c.entranceY, c.entranceDirection, c.entranceStation);
            else  // a click beside no station side is a refusal too: it says so
                ErrorWindowOpen(c.entranceIsExit ? StringCantBuildExit : StringCantBuildEntrance,
                                StringIdNeedsStation);
        }
    }
}
