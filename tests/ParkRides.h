// A ride of any type built by the scripted player beside a street of a
// stand-in park: chosen in the new ride window, its stored design placed,
// its track laid piece by piece through the track command as construction
// lays it, or a maze carved through the construction window's arrows; its
// entrance and exit each joined to a street by a straight queue line or
// path, and opened.
#pragma once
#include "tests/Harness.h"
#include "tests/ParkPlayer.h"
#include "datagen/DatagenRides.h"
#include "engine/SpriteListWalk.h"
#include "game/GameFrame.h"
#include "park/Finance.h"
#include "park/Research.h"
#include "people/PersonStates.h"
#include "rides/ConstructionWindow.h"
#include "rides/Maze.h"
#include "rides/NewRideWindow.h"
#include "rides/TrackDesignFile.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "ui/Dropdown.h"
#include "ui/Widget.h"
#include "world/Water.h"
#include <algorithm>
#include <set>
#include <span>
#include <utility>

namespace park_player {

constexpr int GateLineMost = 6;       // the longest queue line or exit path
constexpr int CircuitStationPieces = 3;
constexpr int ChairliftStationPieces = 3;
constexpr int NewRideBuildWidget = 11;  // the new ride window's "Build this..."
constexpr int DesignListWidget = 3;     // the design list's rows, "Build Custom Design" first
constexpr int MazeArrowWidgetFirst = 24;  // the construction window's maze arrows, one a side on screen

// The park's ticks up to the same day of the next month.
inline void MonthRun() {
    const GameDate end{static_cast<uint16_t>(gGameState.date.months + 1), gGameState.date.fraction};
    while (gGameState.date.months < end.months ||
           (gGameState.date.months == end.months && gGameState.date.fraction < end.fraction))
        GameTick();
}

// An entrance or exit and the straight line of path tiles from it to a street.
struct GateLine {
    Tile gate;
    uint8_t facing;  // from the gate to its station
    bool exit;
    std::vector<Tile> path;
};

// What the player built, for the checks that follow.
struct RideBuilt {
    uint8_t ride = 0xFF;
    int32_t trackSpend = 0;  // paid for the track, maze tiles or base alone
    std::vector<GateLine> gates;
    Tile start{};  // a carved maze's first tile, and the way its steps were turned
    uint8_t direction = 0;
};

// The map as the player sees it for building: each tile free to clear and
// level, a street, or taken.
class Spots {
public:
    static constexpr uint8_t Free = 0, Street = 1, Taken = 2;
    explicit Spots(const Player& p) : spot(MapTileCount) {
        for (int y = 0; y < MapSize; ++y)
            for (int x = 0; x < MapSize; ++x)
                spot[y * MapSize + x] = p.StreetAt({x, y}) ? Street : p.ClearCost({x, y}) >= 0 ? Free : Taken;
    }
    uint8_t At(Tile t) const {
        return t.x < 0 || t.y < 0 || t.x >= MapSize || t.y >= MapSize ? Taken : spot[t.y * MapSize + t.x];
    }

private:
    std::vector<uint8_t> spot;
};

using TileSet = std::set<std::pair<int, int>>;
inline bool In(const TileSet& s, Tile t) { return s.count({t.x, t.y}) != 0; }

// The straight line from a gate, away from its station, to a street: at
// least one path tile, free tiles with nothing beside them for a path to
// join. Its tiles join the taken set.
inline bool GateLineFind(const Spots& spots, TileSet& taken, GateLine& g) {
    const int d = (g.facing + 2) & 3;
    if (spots.At(g.gate) != Spots::Free || In(taken, g.gate)) return false;
    g.path.clear();
    for (int k = 1; k <= GateLineMost; ++k) {
        const Tile t = Plus(g.gate, d, k);
        if (spots.At(t) == Spots::Street) {
            if (k < 2) return false;
            taken.insert({g.gate.x, g.gate.y});
            for (const Tile& p : g.path) taken.insert({p.x, p.y});
            return true;
        }
        if (spots.At(t) != Spots::Free || In(taken, t)) return false;
        for (int side : {(d + 1) & 3, (d + 3) & 3})
            if (spots.At(Plus(t, side)) != Spots::Free || In(taken, Plus(t, side))) return false;
        g.path.push_back(t);
    }
    return false;
}

// Where a ride goes: the track (and a boat pond), and an entrance and exit
// for every station.
struct RideSite {
    Tile start{};
    uint8_t direction = 0;
    std::vector<Tile> track, pond;
    std::vector<GateLine> gates;
};

// A place beside a station tile where a gate may stand, by station run;
// a stored maze's entrance and exit are fixed by its design.
enum class GateRole : uint8_t { Either, Entrance, Exit };
struct GateSpot {
    int run;
    Tile gate;
    uint8_t facing;
    GateRole role = GateRole::Either;
};

// What a ride covers built from tile (0, 0) in one direction: its track's
// tiles and the gate spots beside its stations; moved to a site by adding
// the site's tile.
struct RideShape {
    std::vector<Tile> track;
    std::vector<GateSpot> gates;
};

// A plan's shape, its gate spots from the station pieces' tile flags.
inline RideShape PlanShape(const DatagenTrackPlan& plan, uint8_t direction) {
    RideShape shape;
    TrackJoint at{0, 0, 0, direction};
    for (const DatagenTrackTile& t : DatagenTrackTiles(at, plan.pieces)) shape.track.push_back({t.x, t.y});
    int run = -1;
    bool inRun = false;
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        const uint8_t type = plan.pieces[i];
        const bool station = TrackElementTileFlags(type, 0) & TrackTileFlagStation;
        if (station && !inRun) ++run;
        inRun = station;
        for (const TrackBlock* b = TrackElementSequenceTable[type]; b->index != 0xFF && station; ++b) {
            const uint8_t flags = TrackElementTileFlags(type, b->index);
            const TrackPoint o = TrackRotate(b->x, b->y, at.direction);
            const Tile t{(at.x + o.x) >> 5, (at.y + o.y) >> 5};
            for (int s = 0; s < 4; ++s)
                if (flags & (1 << s)) {
                    const int side = (s + at.direction) & 3;
                    shape.gates.push_back({run, Plus(t, side), static_cast<uint8_t>((side + 2) & 3)});
                }
        }
        at = DatagenTrackFollow(at, {type});
    }
    return shape;
}

// The chosen stored coaster's shape: every tile of its pieces laid from
// (0, 0) (the preview leaves out the corners of curves), and its station:
// the first piece, the front of the station, and those behind it that
// close the circuit.
inline RideShape DesignShape(uint8_t direction) {
    RideShape shape;
    const TrackDesignBuffer& d = gTrackDesignBuffer;
    int32_t x = 0, y = 0;
    uint8_t dir = direction;
    for (int i = 0; i < TrackDesignPieceCount(d); ++i) {
        const uint8_t type = d.list[i * 2];
        for (const TrackBlock* b = TrackElementSequenceTable[type]; b->index != 0xFF; ++b) {
            const TrackPoint o = TrackRotate(b->x, b->y, dir & 3);
            shape.track.push_back({(x + o.x) >> 5, (y + o.y) >> 5});
        }
        const TrackGeometry& g = TrackElementGeometryTable[type];
        const TrackPoint e = TrackRotate(g.endX, g.endY, dir & 3);
        x += e.x;
        y += e.y;
        dir = static_cast<uint8_t>((((dir & 3) + g.endDirection - g.startDirection) & 3) | (g.endDirection & 4));
        if (!(g.endDirection & 4)) {
            x += TrackDirectionOffset[dir & 3][0];
            y += TrackDirectionOffset[dir & 3][1];
        }
    }
    for (int k = 0; k < Player::DesignStationPieces(); ++k)
        for (int side : {(direction + 1) & 3, (direction + 3) & 3})
            shape.gates.push_back({0, Plus(Plus({0, 0}, direction, -k), side), static_cast<uint8_t>((side + 2) & 3)});
    return shape;
}

// A site for the shape at (start, direction): every tile free, each
// station's entrance and exit with their lines to a street, boats on a pond
// round their dock (the gates' side left dry).
inline bool RideSiteCheck(const Spots& spots, uint8_t type, const RideShape& shape, RideSite& site) {
    const auto at = [&](Tile t) { return Tile{t.x + site.start.x, t.y + site.start.y}; };
    TileSet taken;
    site.track.clear();
    site.pond.clear();
    site.gates.clear();
    for (const Tile& rel : shape.track) {
        const Tile t = at(rel);
        if (spots.At(t) != Spots::Free) return false;
        if (taken.insert({t.x, t.y}).second) site.track.push_back(t);
    }
    const TileSet track = taken;
    int runs = 0;
    for (const GateSpot& g : shape.gates) runs = std::max(runs, g.run + 1);
    // Boats keep their gates on one side, the pond round the others.
    const bool oneSide = DatagenRideKindOf(type) == DatagenRideKind::Boats;
    int side = -1;
    for (int run = 0; run < runs; ++run) {
        bool found = false;
        for (size_t a = 0; a < shape.gates.size() && !found; ++a)
            for (size_t b = shape.gates.size(); b-- > 0 && !found;) {
                const GateSpot &in = shape.gates[a], &out = shape.gates[b];
                if (in.run != run || out.run != run) continue;
                if (in.role == GateRole::Exit || out.role == GateRole::Entrance) continue;
                if (oneSide && (in.facing != out.facing || (side >= 0 && in.facing != side))) continue;
                if (std::abs(in.gate.x - out.gate.x) + std::abs(in.gate.y - out.gate.y) < 2) continue;
                if (In(track, at(in.gate)) || In(track, at(out.gate))) continue;
                TileSet trial = taken;
                GateLine entrance{at(in.gate), in.facing, false, {}}, exit{at(out.gate), out.facing, true, {}};
                if (!GateLineFind(spots, trial, entrance) || !GateLineFind(spots, trial, exit)) continue;
                taken = trial;
                site.gates.push_back(entrance);
                site.gates.push_back(exit);
                side = in.facing;
                found = true;
            }
        if (!found) return false;
    }
    if (DatagenRideKindOf(type) == DatagenRideKind::Boats) {
        int x0 = MapSize, x1 = -1, y0 = MapSize, y1 = -1;
        for (const Tile& t : site.track)
            x0 = std::min(x0, t.x), x1 = std::max(x1, t.x), y0 = std::min(y0, t.y), y1 = std::max(y1, t.y);
        // The gates face their station from the side (side + 2): no water there.
        const int dry = (side + 2) & 3;
        x0 -= dry == 0 ? 0 : 2, x1 += dry == 2 ? 0 : 2, y0 -= dry == 3 ? 0 : 2, y1 += dry == 1 ? 0 : 2;
        // The dock and its course stand in the water too.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                if (spots.At({x, y}) != Spots::Free || (In(taken, {x, y}) && !In(track, {x, y}))) return false;
                site.pond.push_back({x, y});
            }
    }
    return true;
}

// The free site nearest the park gate for the shape (by direction), or the farthest.
template <typename ShapeOf>
bool RideSiteFind(const Player& p, uint8_t type, ShapeOf shapeOf, RideSite& site, bool farthest = false) {
    const Spots spots(p);
    RideShape shapes[4];
    for (uint8_t d = 0; d < 4; ++d) shapes[d] = shapeOf(d);
    const ParkRecord& park = gGameState.park;
    const Tile gate{park.entranceX / 32, park.entranceY / 32};
    std::vector<Tile> order;
    for (int y = 2; y < MapSize - 2; ++y)
        for (int x = 2; x < MapSize - 2; ++x)
            if (spots.At({x, y}) == Spots::Free) order.push_back({x, y});
    std::stable_sort(order.begin(), order.end(), [&](const Tile& a, const Tile& b) {
        const int fromA = std::abs(a.x - gate.x) + std::abs(a.y - gate.y);
        const int fromB = std::abs(b.x - gate.x) + std::abs(b.y - gate.y);
        return farthest ? fromA > fromB : fromA < fromB;
    });
    for (const Tile& t : order)
        for (uint8_t d = 0; d < 4; ++d) {
            site.start = t;
            site.direction = d;
            if (RideSiteCheck(spots, type, shapes[d], site)) return true;
        }
    return false;
}

// The chosen stored maze's shape: its tiles and its entrance and exit out
// of the design's records, turned by direction about its first tile.
inline RideShape MazeShape(uint8_t direction) {
    RideShape shape;
    const TrackDesignBuffer& d = gTrackDesignBuffer;
    const int records = TrackDesignMazeRecordCount(d);
    for (int i = 0; i < records; ++i) {
        const uint8_t* r = d.list + i * 4;
        const TrackPoint o = TrackRotate(static_cast<int8_t>(r[0]), static_cast<int8_t>(r[1]), direction);
        if (i < records - 2) {
            shape.track.push_back({o.x, o.y});
            continue;
        }
        const bool exit = r[3] == TrackDesignMazeExit;
        shape.gates.push_back({0, {o.x, o.y}, static_cast<uint8_t>((r[2] + direction) & 3),
                               exit ? GateRole::Exit : GateRole::Entrance});
    }
    return shape;
}

// A maze carved by hand from its first tile: each step moves the cursor half
// a tile to one side (sides as if the maze faced direction 0), across tile
// edges, in a mode of the construction window: building carves the quarter
// it moves into, moving only moves (over hedges too, within the maze's
// tiles), filling in plants hedges on the quarter it leaves.
struct MazeStep {
    uint8_t mode;  // MazeBuildMode
    uint8_t side;
};
// One that snakes through every quarter of three tiles by two.
constexpr MazeStep MazeCarveSteps[] = {
    {MazeModeBuild, 1}, {MazeModeBuild, 2}, {MazeModeBuild, 2}, {MazeModeBuild, 2}, {MazeModeBuild, 2},
    {MazeModeBuild, 2}, {MazeModeBuild, 1}, {MazeModeBuild, 0}, {MazeModeBuild, 0}, {MazeModeBuild, 0},
    {MazeModeBuild, 0}, {MazeModeBuild, 0}, {MazeModeBuild, 1}, {MazeModeBuild, 2}, {MazeModeBuild, 2},
    {MazeModeBuild, 2}, {MazeModeBuild, 2}, {MazeModeBuild, 2},
};

// The cursor's points from the first tile's corner for the maze turned by
// direction: where the construction window starts it, then one a step.
inline std::vector<TrackPoint> MazeCarvePoints(uint8_t direction, std::span<const MazeStep> steps) {
    std::vector<TrackPoint> points{{8, 8}};
    for (const MazeStep& step : steps) {
        const uint8_t side = static_cast<uint8_t>((step.side + direction) & 3);
        const TrackPoint p = points.back();
        points.push_back({p.x + TrackDirectionOffset[side][0] / 2, p.y + TrackDirectionOffset[side][1] / 2});
    }
    return points;
}
inline Tile MazePointTile(const TrackPoint& p) { return {p.x >> 5, p.y >> 5}; }

// The carved maze's tiles; its entrance beside the first point's quarter
// and its exit beside the last one's, on an edge with no maze tile beyond
// (an entrance or exit opens the two quarters along its side).
inline RideShape MazeCarveShape(uint8_t direction, std::span<const MazeStep> steps) {
    RideShape shape;
    const std::vector<TrackPoint> points = MazeCarvePoints(direction, steps);
    TileSet tiles;
    for (const TrackPoint& p : points) {
        const Tile t = MazePointTile(p);
        if (tiles.insert({t.x, t.y}).second) shape.track.push_back(t);
    }
    for (bool exit : {false, true}) {
        const TrackPoint& p = exit ? points.back() : points.front();
        for (int side : {(p.x & 31) < 16 ? 0 : 2, (p.y & 31) < 16 ? 3 : 1}) {
            const Tile gate = Plus(MazePointTile(p), side);
            if (!In(tiles, gate))
                shape.gates.push_back({0, gate, static_cast<uint8_t>((side + 2) & 3),
                                       exit ? GateRole::Exit : GateRole::Entrance});
        }
    }
    return shape;
}

// Clears and levels the site's tiles, lowers and floods the pond.
inline bool SiteClear(const Player& p, const RideSite& site) {
    std::vector<Tile> all = site.track;
    all.insert(all.end(), site.pond.begin(), site.pond.end());
    for (const GateLine& g : site.gates) {
        all.push_back(g.gate);
        all.insert(all.end(), g.path.begin(), g.path.end());
    }
    for (const Tile& t : all)
        if (!p.Clear(t)) return p.Fail("clearing the ride's site");
    // The pond: its bed a step under the streets, its water level with them.
    for (const Tile& t : site.pond) {
        LandSetHeightParams bed{static_cast<int16_t>(t.x * 32), static_cast<int16_t>(t.y * 32),
                                static_cast<uint8_t>(p.height - 4), 0};
        if (Player::Run(GameCommandLandSetHeight, &bed) == GameCommandFailure) return p.Fail("the pond's bed");
    }
    for (const Tile& t : site.pond) {
        WaterSetHeightParams water{static_cast<int16_t>(t.x * 32), static_cast<int16_t>(t.y * 32), p.height};
        if (Player::Run(GameCommandWaterSetHeight, &water) == GameCommandFailure) return p.Fail("the pond's water");
    }
    return true;
}

// The lines from the gates to their street: a queue to an entrance, a path from an exit.
inline bool GateLinesLay(const Player& p, const std::vector<GateLine>& gates) {
    for (const GateLine& g : gates)
        for (const Tile& t : g.path) {
            FootpathPlaceParams path{static_cast<int16_t>(t.x * 32), static_cast<int16_t>(t.y * 32), p.height, 0,
                                     g.exit ? PathTarmac : FootpathTypeQueue, 0};
            if (Player::Run(GameCommandFootpathPlace, &path) == GameCommandFailure)
                return p.Fail(g.exit ? "the exit path" : "the queue line");
        }
    return true;
}

// The station whose tile stands beside a gate.
inline uint8_t GateStation(uint8_t ride, const GateLine& g) {
    const Tile beside = Plus(g.gate, g.facing);
    uint8_t station = 0;
    for (const MapElement* e = MapGetTileElements(beside.x * 32, beside.y * 32); e; ++e) {
        if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && TrackElementTypeGet(*e) != TrackMazeTile)
            station = TrackElementStationGet(*e);
        if (MapElementRunEnds(e)) break;
    }
    return station;
}

// The gates placed (each by the station beside it) and their lines laid:
// a queue to the entrance, a path from the exit.
inline bool GatesBuild(const Player& p, uint8_t ride, const std::vector<GateLine>& gates) {
    for (const GateLine& g : gates) {
        RideEntrancePlaceParams place{static_cast<int16_t>(g.gate.x * 32), static_cast<int16_t>(g.gate.y * 32), ride,
                                      static_cast<uint8_t>(g.exit), g.facing, GateStation(ride, g)};
        if (Player::Run(GameCommandRideEntrancePlace, &place) == GameCommandFailure)
            return p.Fail(g.exit ? "the exit" : "the entrance");
    }
    return GateLinesLay(p, gates);
}

// Research has made the type and its first vehicle available, so the new
// ride window offers it and lists its stored designs.
inline void RideTypeInvent(uint8_t type) {
    ResearchItemComplete(ResearchItemRideType(type));
    const uint8_t vehicle = RideTypeVehicleLists[type][0];
    if (vehicle != RideListEnd) ResearchItemComplete(ResearchItemVehicle(type, vehicle));
}

// "Build this..." in the new ride window for the type: the design list
// opens when the park holds designs for it, else construction of a new ride.
inline bool NewRideChoose(const Player& p, uint8_t type) {
    NewRideWindowOpen();
    NewRideWindowShowRideType(type);
    Window* w = WindowFindByClass(WindowClassNewRide, 0);
    if (!w) return p.Fail("no new ride window");
    WindowEventArgs a{};
    a.widget = NewRideBuildWidget;
    WindowEventSend(*w, WindowEventMouseUp, a);
    return true;
}

// The stored design of the list opened for the type, placed on a site the
// player finds for it (its gates' lines to a street), as the list's tool
// places it.
inline bool DesignBuild(Player& p, uint8_t type, const char* design, RideBuilt& built) {
    Window* list = WindowFindByClass(WindowClassTrackDesignList, 0);
    if (!list) return p.Fail("no design list");
    int row = -1;
    for (int i = 0; gTrackDesignNameList[i][0]; ++i)
        if (std::strcmp(gTrackDesignNameList[i], design) == 0) row = i;
    if (row < 0) return p.Fail("no stored design of that name");
    WindowEventArgs a{};
    a.widget = 3;
    a.y = static_cast<int16_t>((row + 1) * 16 + 4);
    WindowEventSend(*list, WindowEventScrollMouseDown, a);
    RideSite site;
    const bool maze = type == RideTypeMaze;
    if (!RideSiteFind(p, type, maze ? MazeShape : DesignShape, site)) return p.Fail("no site for the design");
    if (!SiteClear(p, site)) return false;
    const int32_t z = TrackDesignGetPlaceHeight(site.start.x * 32, site.start.y * 32, site.direction);
    if (z != p.height * 4) return p.Fail("the design does not stand at the streets' height");
    TrackDesignPlaceParams place{static_cast<int16_t>(site.start.x * 32), static_cast<int16_t>(site.start.y * 32),
                                 static_cast<int16_t>(z), site.direction};
    gGameCommandErrorTitle = StringIdCantCreateRide;
    const int32_t cost = Player::Run(GameCommandTrackDesignPlace, &place);
    if (cost == GameCommandFailure) return p.Fail("placing the design");
    WindowCloseByClass(WindowClassTrackDesignList, 0);
    WindowCloseByClass(WindowClassConstruction, 0);
    built.ride = gTrackDesignLastPlacedRide;
    built.trackSpend = cost;
    built.gates = site.gates;
    if (!maze) return GatesBuild(p, built.ride, site.gates);
    // A maze's design places its entrance and exit: only their lines are laid.
    return GateLinesLay(p, site.gates);
}

// A ride laid from its type's plan on the construction window's new ride:
// the pieces by the track command, the window closed after.
inline bool PlanBuild(Player& p, uint8_t type, RideBuilt& built) {
    if (!WindowFindByClass(WindowClassConstruction, 0)) return p.Fail("no construction window");
    const uint8_t ride = gTrackConstruction.ride;
    const DatagenRideKind kind = DatagenRideKindOf(type);
    const DatagenTrackPlan plan =
        DatagenTrackPlanOf(type, kind == DatagenRideKind::Chairlift ? ChairliftStationPieces : CircuitStationPieces);
    if (plan.pieces.empty()) return p.Fail("no plan for the type");
    RideSite site;
    if (!RideSiteFind(p, type, [&](uint8_t d) { return PlanShape(plan, d); }, site))
        return p.Fail("no site for the ride");
    if (!SiteClear(p, site)) return false;
    TrackJoint at{site.start.x * 32, site.start.y * 32, p.height * 4, site.direction};
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        const uint8_t piece = plan.pieces[i];
        const int32_t z = at.z - TrackElementGeometryTable[piece].startZ;
        TrackPlaceParams place{static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), static_cast<int16_t>(z), ride,
                               piece, at.direction, static_cast<uint8_t>(i >= plan.liftFirst && i < plan.liftEnd), 0};
        const int32_t cost = Player::Run(GameCommandTrackPlace, &place);
        if (cost == GameCommandFailure) return p.Fail("a piece of track");
        built.trackSpend += cost;
        const MapElement* placed = nullptr;
        for (const MapElement* e = MapGetTileElements(at.x, at.y); e; ++e) {
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && e->baseHeight == z / 4 &&
                TrackElementTypeGet(*e) == piece && TrackElementTileIndexGet(*e) == 0)
                placed = e;
            if (MapElementRunEnds(e)) break;
        }
        if (!placed || !TrackPieceEndJoint(*placed, at.x, at.y, &at)) return p.Fail("the track does not join");
    }
    WindowCloseByClass(WindowClassConstruction, 0);
    if (!GatesBuild(p, ride, site.gates)) return false;
    built.ride = ride;
    built.gates = site.gates;
    return true;
}

// A maze carved by hand on a site found for it: "Build Custom Design" at the
// top of the design list (construction opens straight away when the park
// holds no maze design), the first tile clicked on the main view, then the
// construction window's arrows clicked through the steps, each in its mode
// (the mode's button pressed when it changes); its gates placed.
constexpr int MazeModeWidgetFirst = 6;  // the construction window's Build, Move and Fill-in buttons
inline bool MazeCarveBuild(Player& p, RideBuilt& built, std::span<const MazeStep> steps = MazeCarveSteps) {
    if (Window* list = WindowFindByClass(WindowClassTrackDesignList, 0)) {
        WindowEventArgs a{};
        a.widget = DesignListWidget;
        a.y = 4;
        WindowEventSend(*list, WindowEventScrollMouseDown, a);
    }
    if (!WindowFindByClass(WindowClassConstruction, 0)) return p.Fail("no construction window");
    const uint8_t ride = gTrackConstruction.ride;
    RideSite site;
    if (!RideSiteFind(p, RideTypeMaze, [&](uint8_t d) { return MazeCarveShape(d, steps); }, site))
        return p.Fail("no site for the maze");
    if (!SiteClear(p, site)) return false;
    const int32_t cash = gGameState.park.cash;
    const int32_t x = site.start.x * 32, y = site.start.y * 32;
    const ViewPoint first = MainViewCentreOn(x + 16, y + 16, p.height * 4);
    StandInGame::Click(first.x, first.y);
    if (!MazeTileFind(x, y, p.height, ride)) return p.Fail("the maze's first tile");
    const std::vector<TrackPoint> points = MazeCarvePoints(site.direction, steps);
    uint8_t mode = MazeModeBuild;
    for (size_t i = 0; i < steps.size(); ++i) {
        const TrackPoint& at = points[i + 1];
        const int32_t dx = x + at.x - gMazeCursor.x, dy = y + at.y - gMazeCursor.y;
        uint8_t side = 0;
        while (side < 4 && (TrackDirectionOffset[side][0] / 2 != dx || TrackDirectionOffset[side][1] / 2 != dy))
            ++side;
        if (side == 4) return p.Fail("the maze cursor went astray");
        if (steps[i].mode != mode) {
            mode = steps[i].mode;
            StandInGame::ClickWidget(WindowFindByClass(WindowClassConstruction, 0), MazeModeWidgetFirst + mode);
        }
        // The arrows point the ways the screen shows: turned with the view.
        StandInGame::ClickWidget(WindowFindByClass(WindowClassConstruction, 0),
                                 MazeArrowWidgetFirst + ((side + gViewRotation) & 3));
        if (gMazeCursor.x != x + at.x || gMazeCursor.y != y + at.y) return p.Fail("a maze step");
    }
    WindowCloseByClass(WindowClassConstruction, 0);
    built.ride = ride;
    built.trackSpend = cash - gGameState.park.cash;
    built.gates = site.gates;
    built.start = site.start;
    built.direction = site.direction;
    return GatesBuild(p, ride, site.gates);
}

// The ride opened; a ride that breaks down now and then gets a mechanic to
// mend it, patrolling round its exit and the path from it.
inline bool RideOpenWithMechanic(Player& p, uint8_t type, const RideBuilt& built) {
    RideSetStatusParams open{built.ride, RideStatusOpen};
    if (Player::Run(GameCommandRideSetStatus, &open) == GameCommandFailure) return p.Fail("opening the ride");
    Tile exitPath{-1, -1}, exit{-1, -1};
    // The first station's exit, where a breakdown calls him to.
    for (const GateLine& g : built.gates)
        if (g.exit && !g.path.empty() && exit.x < 0) exitPath = g.path.front(), exit = g.gate;
    if (RideTypeBreakdownMask[type] != 0 && !p.StaffHire(StaffTypeMechanic, exitPath, exit)) return false;
    return true;
}

// The type invented, chosen in the new ride window and built beside a
// street; opened. Stalls stand beside the street nearest the park gate; a
// maze without a design is carved by hand.
inline bool RideBuildBesideStreet(Player& p, uint8_t type, const char* design, RideBuilt& built) {
    RideTypeInvent(type);
    if (!NewRideChoose(p, type)) return false;
    const DatagenRideKind kind = DatagenRideKindOf(type);
    if (design) {
        if (!DesignBuild(p, type, design, built)) return false;
    } else if (kind == DatagenRideKind::Maze) {
        if (!MazeCarveBuild(p, built)) return false;
    } else if (kind == DatagenRideKind::Stall) {
        // Construction waits for the stall's first piece: the street decides where.
        if (!WindowFindByClass(WindowClassConstruction, 0)) return p.Fail("no construction window");
        const ParkRecord& park = gGameState.park;
        if (!p.StallBuild(type, {park.entranceX / 32, park.entranceY / 32}, gTrackConstruction.ride)) return false;
        WindowCloseByClass(WindowClassConstruction, 0);
        built.ride = p.lastStall;
        built.trackSpend = p.lastStallSpend;
        return true;
    } else if (!PlanBuild(p, type, built)) {
        return false;
    }
    return RideOpenWithMechanic(p, type, built);
}

// By hand: what a player does in the construction window, button by button.

// A button of a window pressed, as a click on it sends.
inline void WidgetPress(Window& w, int widget) {
    WindowEventArgs a{};
    a.widget = static_cast<int16_t>(widget);
    WindowEventSend(w, WindowEventMouseUp, a);
}
// Whether the window offers the button: shown and not greyed out.
inline bool WidgetOffered(const Window& w, int widget) {
    return w.widgets[widget].type != WidgetEmpty && !WidgetIsDisabled(w, widget);
}
inline Window* ConstructionWindowFind() { return WindowFindByClass(WindowClassConstruction, 0); }
// The piece the construction window would build next, or 0xFF.
inline uint8_t ConstructionNextType() {
    ConstructionPiece next;
    return ConstructionGetNextPiece(&next) ? next.type : 0xFF;
}

// The construction window's buttons that make its next piece the one wanted,
// pressed: none when the choices carried over from the last piece give it,
// else a curve, a slope and a bank button, else the special list's entry;
// then the chain lift button when the piece's lift differs.
inline bool HandPieceChoose(Window& w, uint8_t want, bool chain) {
    constexpr int Curves[] = {9, 8, 10, 7, 11, 6, 12, 25, 31};
    constexpr int Slopes[] = {16, 17, 15, 18, 14};
    constexpr int Banks[] = {21, 20, 22};
    constexpr int Special = 13, Chain = 19;
    ConstructionRemoveGhost();
    const TrackConstruction before = gTrackConstruction;
    bool found = ConstructionNextType() == want;
    for (int curve : Curves)
        for (int slope : Slopes)
            for (int bank : Banks) {
                if (found) break;
                gTrackConstruction = before;
                ConstructionWindowRefresh();
                for (int button : {curve, slope, bank}) {
                    if (found || !WidgetOffered(w, button)) break;
                    WidgetPress(w, button);
                    found = ConstructionNextType() == want;
                }
            }
    if (!found) {
        gTrackConstruction = before;
        ConstructionWindowRefresh();
        if (!WidgetOffered(w, Special)) return false;
        WindowEventArgs a{};
        a.widget = Special;
        WindowEventSend(w, WindowEventMouseDown, a);
        for (int i = 0; i < gTrackConstruction.specialCount && !found; ++i)
            if (gTrackConstruction.specials[i] == want && ConstructionSpecialEnabled(i)) {
                // Chosen where the pointer would click it: an entry the
                // pointer cannot choose is not chosen.
                const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
                if (!menu || DropdownItemAt(menu->x + 4, menu->y + 6 + DropdownItemHeight * i + 4) != i) break;
                a.value = i;
                WindowEventSend(w, WindowEventDropdownSelect, a);
                found = ConstructionNextType() == want;
            }
        WindowCloseByClass(WindowClassDropdown, 0);
        if (!found) return false;
    }
    ConstructionWindowRefresh();
    if ((gTrackConstruction.chainLift & 1) != chain) {
        if (!WidgetOffered(w, Chain)) return false;
        WidgetPress(w, Chain);
    }
    return ConstructionNextType() == want;
}

// The construction window's first piece turned to the direction with its
// rotate button and placed on the tile as a click there places it.
inline bool HandFirstPiece(const Player& p, Tile at, uint8_t direction) {
    Window* w = ConstructionWindowFind();
    if (!w) return p.Fail("no construction window");
    for (int k = 0; k < 4 && (gTrackConstruction.direction & 3) != direction; ++k) WidgetPress(*w, 32);
    if (!ConstructionPlaceFirstPiece(at.x * 32, at.y * 32)) return p.Fail("the first piece");
    return true;
}

// The scenario started as its window starts it, the loan taken and the park opened.
inline void ParkStartOpen(uint8_t slot, Player& player) {
    GameFrame();
    ASSERT_TRUE(HarnessScenarioStart(slot));
    ASSERT_TRUE(player.Begin());
    FinanceSetLoanParams loan{gGameState.park.maxLoan};
    ASSERT_NE(Player::Run(GameCommandFinanceSetLoan, &loan), GameCommandFailure);
    ParkSetOpenParams open{1};
    ASSERT_NE(Player::Run(GameCommandParkSetOpen, &open), GameCommandFailure);
}

// The same a month before: guests about, who have used its rides.
inline void ParkStartAMonthAgo(uint8_t slot, Player& player) {
    ASSERT_NO_FATAL_FAILURE(ParkStartOpen(slot, player));
    MonthRun();
}

// The park's ticks until a guest has come through the maze or a month has
// passed: how many came through (in at its entrance, over more than one of
// its tiles, out by its exit onto the path tile out, as each must), and in
// entered how many went in.
inline int MazeWalkersThrough(uint8_t maze, Tile out, int& entered) {
    // Each guest in the maze, by sprite: the maze tiles it has stood on.
    std::vector<std::set<std::pair<int, int>>> walked(SpriteCount);
    std::vector<bool> inside(SpriteCount);
    int through = 0;
    entered = 0;
    const uint16_t month = gGameState.date.months;
    while (through == 0 && gGameState.date.months <= month) {
        GameTick();
        for (const Person& g : PersonsWalk()) {
            const bool inMaze = g.currentRide == maze && g.state == PersonStateInRideArea &&
                                g.subState == PersonRideStepMaze;
            if (inMaze) {
                entered += !inside[g.index];
                walked[g.index].insert({g.x / 32, g.y / 32});
                inside[g.index] = true;
            } else if (inside[g.index] && g.state != PersonStateLeavingRide) {
                EXPECT_EQ(g.x / 32, out.x);
                EXPECT_EQ(g.y / 32, out.y);
                through += walked[g.index].size() > 1;
                inside[g.index] = false;
                walked[g.index].clear();
            }
        }
    }
    return through;
}

// Each gate placed with the construction window's entrance or exit button
// and a click beside its station, then the lines to the street laid.
inline bool HandGatesBuild(const Player& p, uint8_t ride, const std::vector<GateLine>& gates) {
    for (const GateLine& g : gates) {
        Window* w = ConstructionWindowFind();
        if (!w) return p.Fail("the construction window closed before its gates");
        const TrackConstruction& c = gTrackConstruction;
        if (c.state != ConstructionStateEntranceExit || c.entranceIsExit != g.exit) WidgetPress(*w, g.exit ? 30 : 29);
        if (!ConstructionPlaceEntrance(g.gate.x * 32, g.gate.y * 32, g.facing, GateStation(ride, g)))
            return p.Fail(g.exit ? "the exit" : "the entrance");
    }
    WindowCloseByClass(WindowClassConstruction, 0);
    return GateLinesLay(p, gates);
}

// A ride's track (or a flat ride's base) built by hand from the type's plan
// on a site beside a street (the nearest the gate, or the farthest): the
// first piece by a click, each piece after by the window's buttons and
// "Build this". Its gates stand where the shape (by direction) offers them,
// by default beside any station tile.
template <typename ShapeOf>
bool HandTrackBuild(Player& p, uint8_t type, const DatagenTrackPlan& plan, RideBuilt& built, ShapeOf shapeOf,
                    bool farthest = false) {
    if (!ConstructionWindowFind()) return p.Fail("no construction window");
    const uint8_t ride = gTrackConstruction.ride;
    if (plan.pieces.empty() || plan.pieces[0] != RideTypeTrackPreviewTable[type].firstPiece)
        return p.Fail("the plan does not start with the window's first piece");
    RideSite site;
    if (!RideSiteFind(p, type, shapeOf, site, farthest)) return p.Fail("no site for the ride");
    if (!SiteClear(p, site)) return false;
    const int32_t cash = gGameState.park.cash;
    if (!HandFirstPiece(p, site.start, site.direction)) return false;
    TrackJoint at{site.start.x * 32, site.start.y * 32, p.height * 4, site.direction};
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        const uint8_t piece = plan.pieces[i];
        const int32_t z = at.z - TrackElementGeometryTable[piece].startZ;
        if (i > 0) {
            Window* w = ConstructionWindowFind();
            if (!w) return p.Fail("the construction window closed");
            if (!HandPieceChoose(*w, piece, i >= plan.liftFirst && i < plan.liftEnd))
                return p.Fail("no buttons give the next piece");
            WidgetPress(*w, 23);
        }
        const MapElement* placed = nullptr;
        for (const MapElement* e = MapGetTileElements(at.x, at.y); e; ++e) {
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && e->baseHeight == z / 4 &&
                !MapElementIsGhost(*e) && TrackElementTileIndexGet(*e) == 0)
                placed = e;
            if (MapElementRunEnds(e)) break;
        }
        if (!placed || !TrackPieceEndJoint(*placed, at.x, at.y, &at)) return p.Fail("a piece was not built");
    }
    built.ride = ride;
    built.trackSpend = cash - gGameState.park.cash;
    built.gates = site.gates;
    return HandGatesBuild(p, ride, site.gates);
}
inline bool HandTrackBuild(Player& p, uint8_t type, const DatagenTrackPlan& plan, RideBuilt& built,
                           bool farthest = false) {
    return HandTrackBuild(p, type, plan, built, [&](uint8_t d) { return PlanShape(plan, d); }, farthest);
}

// A maze Side x Side tiles, with its gates' spots round its rim.
constexpr int HandMazeSide = 3;
inline RideShape HandMazeShape(uint8_t) {
    RideShape shape;
    for (int y = 0; y < HandMazeSide; ++y)
        for (int x = 0; x < HandMazeSide; ++x) {
            shape.track.push_back({x, y});
            for (int d = 0; d < 4; ++d) {
                const Tile out = Plus({x, y}, d);
                if (out.x < 0 || out.y < 0 || out.x >= HandMazeSide || out.y >= HandMazeSide)
                    shape.gates.push_back({0, out, static_cast<uint8_t>((d + 2) & 3)});
            }
        }
    return shape;
}

// A maze carved by hand: its first tile by a click, then the arrows in
// build mode walk the cursor along every quarter of the square, row by row,
// each step carving (and the first into a tile making it).
inline bool HandMazeBuild(Player& p, RideBuilt& built) {
    if (!ConstructionWindowFind()) return p.Fail("no construction window");
    const uint8_t ride = gTrackConstruction.ride;
    RideSite site;
    if (!RideSiteFind(p, RideTypeMaze, HandMazeShape, site)) return p.Fail("no site for the maze");
    if (!SiteClear(p, site)) return false;
    const int32_t cash = gGameState.park.cash;
    if (!HandFirstPiece(p, site.start, 0)) return false;
    Window* w = ConstructionWindowFind();
    if (!w) return p.Fail("the construction window closed");
    // Arrows by map direction with the view unturned: -x, +y, +x, -y.
    constexpr int ArrowFirst = 24, West = 0, South = 1, East = 2;
    for (int row = 0; row < HandMazeSide * 2; ++row) {
        if (row > 0) WidgetPress(*w, ArrowFirst + South);
        for (int step = 1; step < HandMazeSide * 2; ++step) WidgetPress(*w, ArrowFirst + (row % 2 ? West : East));
    }
    built.ride = ride;
    built.trackSpend = cash - gGameState.park.cash;
    built.gates = site.gates;
    return HandGatesBuild(p, ride, site.gates);
}

// A stall built by hand beside the street nearest the park gate: turned
// to face it and placed by a click; construction closes by itself.
inline bool HandStallBuild(Player& p, RideBuilt& built) {
    if (!ConstructionWindowFind()) return p.Fail("no construction window");
    const uint8_t ride = gTrackConstruction.ride;
    const ParkRecord& park = gGameState.park;
    Tile at{};
    uint8_t facing = 0;
    if (!p.StallSiteFind({park.entranceX / 32, park.entranceY / 32}, at, facing)) return p.Fail("no site for a stall");
    if (!p.Clear(at)) return p.Fail("clearing a stall's site");
    const int32_t cash = gGameState.park.cash;
    if (!HandFirstPiece(p, at, facing)) return false;
    if (ConstructionWindowFind()) return p.Fail("construction stays open after the stall");
    built.ride = ride;
    built.trackSpend = cash - gGameState.park.cash;
    return true;
}

// How a ride is built by hand.
enum class HandBuild : uint8_t {
    Circuit,       // the type's circuit, with its lift hill where it has one
    LevelCircuit,  // a level circuit: stations, straights and curves
    Pieces,        // the type's other plans: a base, a tower, a chairlift's line, a dock, a launch
    Stall,
    Maze,          // carved tile by tile
};

// The type invented, chosen in the new ride window ("Build custom design"
// where the park holds stored designs for it) and built by hand beside a
// street; opened, a mechanic hired for it.
inline bool RideBuildByHand(Player& p, uint8_t type, HandBuild how, RideBuilt& built) {
    RideTypeInvent(type);
    if (!NewRideChoose(p, type)) return false;
    if (Window* list = WindowFindByClass(WindowClassTrackDesignList, 0)) {
        WindowEventArgs a{};
        a.widget = 3;
        a.y = 4;  // the first row: "Build custom design"
        WindowEventSend(*list, WindowEventScrollMouseDown, a);
    }
    const DatagenRideKind kind = DatagenRideKindOf(type);
    bool ok = false;
    switch (how) {
    case HandBuild::Stall: return HandStallBuild(p, built);
    case HandBuild::Maze: ok = HandMazeBuild(p, built); break;
    default:
        ok = HandTrackBuild(p, type,
                            DatagenTrackPlanOf(type,
                                               kind == DatagenRideKind::Chairlift ? ChairliftStationPieces
                                                                                  : CircuitStationPieces,
                                               how == HandBuild::LevelCircuit),
                            built);
        break;
    }
    return ok && RideOpenWithMechanic(p, type, built);
}

}  // namespace park_player
