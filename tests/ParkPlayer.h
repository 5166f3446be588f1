// The scripted player of the stand-in parks: where the streets run, the
// tiles it may clear and level, and what it builds through the game's
// windows and commands (stored coasters, stalls, staff, prices).
#pragma once
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElement.h"
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"
#include "engine/RideRecord.h"
#include "park/Park.h"
#include "park/ParkCommands.h"
#include "people/Person.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideEntrance.h"
#include "rides/TrackDesignWindow.h"
#include "rides/RideTables.h"
#include "rides/TrackCommands.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignFile.h"
#include "rides/TrackElement.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/Footpath.h"
#include "world/Land.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"
#include "world/Wall.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace park_player {

constexpr int Step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr uint8_t PathTarmac = 1;
constexpr int32_t EntranceFeeMost = 100;
constexpr int HandymenMax = 16;
constexpr int LevelMost = 16;  // how far a corner may be raised or lowered for a site

struct Tile {
    int x, y;
};
inline Tile Plus(Tile t, int d, int n = 1) { return {t.x + Step[d][0] * n, t.y + Step[d][1] * n}; }

struct PlayerRecord {
    int coasters = 0, stalls = 0, staff = 0;
};

// The player: where the streets run, what it has built.
class Player {
public:
    uint8_t height = 0;  // the streets' height
    PlayerRecord built;
    std::vector<uint8_t> coasters;
    std::vector<Tile> exits;  // the path tile before each coaster's exit
    int handymen = 0;
    int32_t lastDesignSpend = 0;  // what the last stored design cost to place
    uint8_t lastStall = 0xFF;
    int32_t lastStallSpend = 0;
    mutable std::string failure;  // what the last failed step was

    bool Fail(const char* what) const {
        char text[160];
        std::snprintf(text, sizeof text, "%s (error text %d)", what, gGameCommandErrorText);
        failure = text;
        return false;
    }

    // The streets' height: the path inside the park gate.
    bool Begin() {
        const ParkRecord& park = gGameState.park;
        const Tile inside = Plus({park.entranceX / 32, park.entranceY / 32}, park.entranceDirection);
        for (MapElement* e = MapGetTileElements(inside.x * 32, inside.y * 32); e; ++e) {
            if (PathIs(*e)) height = e->baseHeight;
            if (MapElementRunEnds(e)) break;
        }
        return height != 0;
    }

    static MapElement* Surface(Tile t) { return SurfaceFind(t.x * 32, t.y * 32); }
    bool StreetAt(Tile t) const {
        if (t.x < 1 || t.y < 1 || t.x >= MapSize - 1 || t.y >= MapSize - 1) return false;
        for (MapElement* e = MapGetTileElements(t.x * 32, t.y * 32); e; ++e) {
            if (PathIs(*e) && e->baseHeight == height && !PathIsQueue(*e)) return true;
            if (MapElementRunEnds(e)) break;
        }
        return false;
    }
    static bool Built(Tile t) {
        for (MapElement* e = MapGetTileElements(t.x * 32, t.y * 32); e; ++e) {
            const uint8_t type = MapElementTypeOf(*e);
            if (type == MapElementTypePath || type == MapElementTypeTrack || type == MapElementTypeEntrance ||
                type == MapElementTypeLargeScenery)
                return true;
            if (MapElementRunEnds(e)) break;
        }
        return false;
    }
    // A tile the player may clear and level: owned dry land near the streets' height, nothing built.
    int ClearCost(Tile t) const {
        if (t.x < 2 || t.y < 2 || t.x >= MapSize - 2 || t.y >= MapSize - 2) return -1;
        const MapElement* land = Surface(t);
        if (!land || !(SurfaceOwnershipGet(*land) & SurfaceLandOwned) || SurfaceWaterLevelGet(*land) != 0) return -1;
        if (Built(t)) return -1;
        int cost = 0;
        for (uint8_t c = 0; c < 4; ++c) {
            const int off = SurfaceCornerHeight(*land, c) - height;
            if (off < -LevelMost || off > LevelMost) return -1;
            cost += off != 0;
        }
        for (MapElement* e = MapGetTileElements(t.x * 32, t.y * 32); e; ++e) {
            if (!MapElementTypeIs(*e, MapElementTypeSurface)) cost += 2;
            if (MapElementRunEnds(e)) break;
        }
        return cost;
    }
    static int32_t Run(uint8_t command, void* params) {
        return GameCommandExecute(command, GameCommandFlagApply, params);
    }
    // Clears the tile's scenery and walls and levels it at the streets' height.
    bool Clear(Tile t) const {
        const int16_t x = static_cast<int16_t>(t.x * 32), y = static_cast<int16_t>(t.y * 32);
        for (bool again = true; again;) {
            again = false;
            for (MapElement* e = MapGetTileElements(x, y); e; ++e) {
                if (MapElementTypeIs(*e, MapElementTypeSmallScenery)) {
                    SmallSceneryRemoveParams p{x, y, e->baseHeight, e->typeDirection, {e->data[0], e->data[1], e->data[2], e->data[3]}};
                    if (Run(GameCommandSmallSceneryRemove, &p) == GameCommandFailure) return false;
                    again = true;
                    break;
                }
                if (MapElementTypeIs(*e, MapElementTypeWall)) {
                    for (uint8_t edge = 0; edge < 4; ++edge) {
                        WallRemoveParams p{x, y, edge};
                        if (Run(GameCommandWallRemove, &p) == GameCommandFailure) return false;
                    }
                    again = true;
                    break;
                }
                if (MapElementRunEnds(e)) break;
            }
        }
        const MapElement* land = Surface(t);
        if (!land) return false;
        if (land->baseHeight == height && SurfaceSlopeGet(*land) == 0) return true;
        LandSetHeightParams p{x, y, height, 0};
        return Run(GameCommandLandSetHeight, &p) != GameCommandFailure;
    }

    // The chosen design's station: its pieces at the start of the circuit
    // and those that close it at the end.
    static int DesignStationPieces() {
        const auto station = [](int i) {
            const uint8_t type = gTrackDesignBuffer.list[i * 2];
            return type == TrackStationFront || type == TrackStationMiddle || type == TrackStationRear;
        };
        const int count = TrackDesignPieceCount(gTrackDesignBuffer);
        int n = 0;
        while (n < count && station(n)) ++n;
        for (int i = count - 1; i >= n && station(i); --i) ++n;
        return std::max(n, 1);
    }

    // Every tile a coaster at origin o heading d takes: its track, and its
    // gates and their paths on the side away from the ring.
    struct CoasterSite {
        Tile origin;
        uint8_t direction, side;
        std::vector<Tile> tiles;
        int cost;
    };
    bool CoasterSiteCheck(CoasterSite& s) const {
        const int d = s.direction, side = s.side;
        const Tile first = s.origin, last = Plus(s.origin, d, 1 - DesignStationPieces());
        if (!StreetAt(Plus(first, side, 3)) || !StreetAt(Plus(last, side, 3))) return false;
        gMapSelection.tiles[0].x = -1;
        TrackDesignPlaceTrack(s.origin.x * 32, s.origin.y * 32, height * 4, s.direction, TrackDesignPlacePreview, 0);
        s.tiles.clear();
        for (int n = 0; n < MapSelectionTileMax && gMapSelection.tiles[n].x != -1; ++n)
            s.tiles.push_back({gMapSelection.tiles[n].x / 32, gMapSelection.tiles[n].y / 32});
        gMapSelection.tiles[0].x = -1;
        if (s.tiles.empty()) return false;
        for (const Tile& t : s.tiles)
            for (const Tile& g : {Plus(first, side), Plus(last, side)})
                if (t.x == g.x && t.y == g.y) return false;  // the ring lies on that side
        // The whole rectangle under the ring is cleared and levelled.
        int x0 = MapSize, x1 = -1, y0 = MapSize, y1 = -1;
        for (const Tile& t : s.tiles) x0 = std::min(x0, t.x), x1 = std::max(x1, t.x), y0 = std::min(y0, t.y), y1 = std::max(y1, t.y);
        s.tiles.clear();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) s.tiles.push_back({x, y});
        for (const Tile& g : {first, last})
            for (int k = 1; k <= 2; ++k) s.tiles.push_back(Plus(g, side, k));
        s.cost = 0;
        for (const Tile& t : s.tiles) {
            const int c = ClearCost(t);
            if (c < 0) return false;
            s.cost += c;
        }
        // Nothing beside the new paths for them to join but the gates and the street.
        for (const Tile& g : {first, last}) {
            const Tile path = Plus(g, side, 2);
            for (int n : {d, (d + 2) & 3})
                if (Built(Plus(path, n))) return false;
        }
        return true;
    }
    // The cheapest site, the design turned to `direction` (any with -1).
    bool CoasterSiteFind(CoasterSite& best, int direction = -1) const {
        best.cost = -1;
        for (int y = 2; y < MapSize - 2; ++y)
            for (int x = 2; x < MapSize - 2; ++x) {
                if (!StreetAt({x, y})) continue;
                for (uint8_t d = 0; d < 4; ++d) {
                    if (direction >= 0 && d != direction) continue;
                    for (uint8_t side : {static_cast<uint8_t>((d + 1) & 3), static_cast<uint8_t>((d + 3) & 3)}) {
                        CoasterSite s{Plus({x, y}, side, -3), d, side, {}, 0};
                        if (CoasterSiteCheck(s) && (best.cost < 0 || s.cost < best.cost)) best = s;
                    }
                }
            }
        return best.cost >= 0;
    }

    // A stored coaster (the wooden one unless named) chosen in the design
    // list and placed by the command the list's tool issues, on a site
    // beside a street; its ride number, or 0xFF.
    uint8_t CoasterPlace(CoasterSite& site, uint8_t rideType = RideTypeWoodenCoaster,
                         const char* design = "Wooden Ring.TD4", int direction = -1) {
        const auto None = [this](const char* what) {
            Fail(what);
            return uint8_t{0xFF};
        };
        TrackDesignListWindowOpen(rideType);
        Window* list = WindowFindByClass(WindowClassTrackDesignList, 0);
        if (!list) return None("no design list");
        int row = -1;
        for (int i = 0; gTrackDesignNameList[i][0]; ++i)
            if (std::strcmp(gTrackDesignNameList[i], design) == 0) row = i;
        if (row < 0) return None("no stored coaster of that name");
        WindowEventArgs a{};
        a.widget = 3;
        a.y = static_cast<int16_t>((row + 1) * 16 + 4);
        WindowEventSend(*list, WindowEventScrollMouseDown, a);
        // The site: where the design's preview fits beside a street.
        if (!CoasterSiteFind(site, direction)) {
            WindowCloseByClass(WindowClassTrackDesignList, 0);
            return None("no site for a coaster");
        }
        for (const Tile& t : site.tiles)
            if (!Clear(t)) return None("clearing the coaster's site");
        const int before = RideCountUsed();
        const int32_t z = TrackDesignGetPlaceHeight(site.origin.x * 32, site.origin.y * 32, site.direction);
        if (z != height * 4) return None("the design does not stand at the streets' height");
        TrackDesignPlaceParams p{static_cast<int16_t>(site.origin.x * 32), static_cast<int16_t>(site.origin.y * 32),
                                 static_cast<int16_t>(z), site.direction};
        gGameCommandErrorTitle = StringIdCantCreateRide;
        lastDesignSpend = Run(GameCommandTrackDesignPlace, &p);
        if (lastDesignSpend == GameCommandFailure) return None("placing the design");
        WindowCloseByClass(WindowClassTrackDesignList, 0);
        if (RideCountUsed() != before + 1) return None("the design made no ride");
        return gTrackDesignLastPlacedRide;
    }

    // The stored coaster placed, its entrance and exit on the street's side
    // joined to the street, and opened.
    bool CoasterBuild(uint8_t rideType = RideTypeWoodenCoaster, const char* design = "Wooden Ring.TD4") {
        CoasterSite site;
        const uint8_t ride = CoasterPlace(site, rideType, design);
        if (ride == 0xFF) return false;
        WindowCloseByClass(WindowClassConstruction, 0);
        const int d = site.direction, right = site.side;
        const uint8_t facing = static_cast<uint8_t>((right + 2) & 3);
        const Tile first = site.origin, last = Plus(site.origin, d, 1 - DesignStationPieces());
        RideEntrancePlaceParams entrance{static_cast<int16_t>(Plus(first, right).x * 32),
                                         static_cast<int16_t>(Plus(first, right).y * 32), ride, 0, facing, 0};
        RideEntrancePlaceParams exit{static_cast<int16_t>(Plus(last, right).x * 32),
                                     static_cast<int16_t>(Plus(last, right).y * 32), ride, 1, facing, 0};
        if (Run(GameCommandRideEntrancePlace, &entrance) == GameCommandFailure) return Fail("the entrance");
        if (Run(GameCommandRideEntrancePlace, &exit) == GameCommandFailure) return Fail("the exit");
        const Tile queue = Plus(first, right, 2), out = Plus(last, right, 2);
        FootpathPlaceParams q{static_cast<int16_t>(queue.x * 32), static_cast<int16_t>(queue.y * 32), height, 0,
                              FootpathTypeQueue, 0};
        FootpathPlaceParams o{static_cast<int16_t>(out.x * 32), static_cast<int16_t>(out.y * 32), height, 0,
                              PathTarmac, 0};
        if (Run(GameCommandFootpathPlace, &q) == GameCommandFailure) return Fail("the queue");
        if (Run(GameCommandFootpathPlace, &o) == GameCommandFailure) return Fail("the exit path");
        RideSetStatusParams open{ride, RideStatusOpen};
        if (Run(GameCommandRideSetStatus, &open) == GameCommandFailure) return Fail("opening the coaster");
        coasters.push_back(ride);
        exits.push_back(out);
        built.coasters++;
        return true;
    }

    static int RideCountUsed() {
        int n = 0;
        for (const Ride& r : gGameState.rides) n += r.type != RideTypeNone;
        return n;
    }

    // A free tile for a stall beside the street nearest to the tile given,
    // and the way it faces the street.
    bool StallSiteFind(Tile near, Tile& best, uint8_t& facing) const {
        int bestDistance = -1, bestCost = 0;
        for (int y = 2; y < MapSize - 2; ++y)
            for (int x = 2; x < MapSize - 2; ++x) {
                const Tile t{x, y};
                const int distance = std::abs(x - near.x) + std::abs(y - near.y);
                if (bestDistance >= 0 && distance > bestDistance) continue;
                for (uint8_t d = 0; d < 4; ++d) {
                    if (!StreetAt(Plus(t, d))) continue;
                    const int cost = ClearCost(t);
                    if (cost < 0) break;
                    // Stalls stand apart, so each keeps the street tile before it.
                    bool crowded = false;
                    for (int n = 0; n < 4; ++n)
                        for (const MapElement* e = MapGetTileElements(Plus(t, n).x * 32, Plus(t, n).y * 32); e; ++e) {
                            crowded = crowded || MapElementTypeIs(*e, MapElementTypeTrack) ||
                                      MapElementTypeIs(*e, MapElementTypeEntrance) ||
                                      (PathIs(*e) && PathIsQueue(*e));
                            if (MapElementRunEnds(e)) break;
                        }
                    if (crowded) break;
                    if (bestDistance < 0 || distance < bestDistance || cost < bestCost) {
                        bestDistance = distance, bestCost = cost, best = t, facing = d;
                    }
                    break;
                }
            }
        return bestDistance >= 0;
    }

    // A stall on a free tile beside the street nearest to the tile given,
    // facing the street; a new ride unless one is given.
    bool StallBuild(uint8_t type, Tile near, uint8_t ride = 0xFF) {
        Tile best{};
        uint8_t facing = 0;
        if (!StallSiteFind(near, best, facing)) return Fail("no site for a stall");
        if (!Clear(best)) return Fail("clearing a stall's site");
        RideCreateParams create{type, ride};
        if (ride == 0xFF && Run(GameCommandRideCreate, &create) == GameCommandFailure) return Fail("creating a stall");
        const uint8_t piece = static_cast<uint8_t>(RideTypeTrackPreviewTable[type].firstPiece);
        TrackPlaceParams p{static_cast<int16_t>(best.x * 32), static_cast<int16_t>(best.y * 32),
                           static_cast<int16_t>(height * 4), create.newRide, piece, facing, 0, 0};
        lastStallSpend = Run(GameCommandTrackPlace, &p);
        if (lastStallSpend == GameCommandFailure) return Fail("placing a stall");
        RideSetStatusParams open{create.newRide, RideStatusOpen};
        if (Run(GameCommandRideSetStatus, &open) == GameCommandFailure) return Fail("opening a stall");
        lastStall = create.newRide;
        built.stalls++;
        return true;
    }

    // A staff member put down on the path tile; a mechanic patrols the block
    // round it, and the block round the second tile given (a ride's exit,
    // where a breakdown calls him to) when that is another.
    bool StaffHire(uint8_t type, Tile on, Tile also = {-1, -1}) {
        StaffHireParams hire{type, static_cast<int16_t>(on.x * 32 + 16), static_cast<int16_t>(on.y * 32 + 16),
                             static_cast<int16_t>(height * 4), SpriteIndexNone};
        if (Run(GameCommandStaffHire, &hire) == GameCommandFailure) return Fail("hiring");
        if (type == StaffTypeMechanic) {
            constexpr int Block = 4;  // tiles a side
            // The command toggles a block: the second tile's is set only when it is another.
            const bool alsoOwnBlock = also.x >= 0 && (also.x / Block != on.x / Block || also.y / Block != on.y / Block);
            const Tile blocks[2] = {on, also};
            for (int i = 0; i < (alsoOwnBlock ? 2 : 1); ++i) {
                const Tile& t = blocks[i];
                StaffSetPatrolAreaParams patrol{hire.newSpriteIndex, static_cast<int16_t>(t.x * 32),
                                                static_cast<int16_t>(t.y * 32)};
                if (Run(GameCommandStaffSetPatrolArea, &patrol) == GameCommandFailure) return Fail("the patrol area");
            }
        }
        built.staff++;
        handymen += type == StaffTypeHandyman;
        return true;
    }

    // Weekly: old litter lowers the park's rating; another handyman sweeps
    // the streets by the coasters in turn while it lies about.
    void SweepersHire() {
        if (exits.empty() || handymen >= HandymenMax || ParkRatingGather().oldLitter < 10) return;
        StaffHire(StaffTypeHandyman, exits[handymen % exits.size()]);
    }

    // A coaster with its stalls, mechanic and handyman.
    bool CoasterAreaBuild(bool first) {
        if (!CoasterBuild()) return false;
        const Tile exit = exits.back();
        static const uint8_t FirstStalls[] = {RideTypeDrinkStall, RideTypeFriesStall, RideTypeBathroom,
                                              RideTypeBurgerBar, RideTypeIceCreamStall, RideTypeBalloonStall};
        static const uint8_t MoreStalls[] = {RideTypeDrinkStall, RideTypeBurgerBar, RideTypeBathroom};
        if (first) {
            for (uint8_t type : FirstStalls)
                if (!StallBuild(type, exit)) return false;
        } else {
            for (uint8_t type : MoreStalls)
                if (!StallBuild(type, exit)) return false;
        }
        // A mechanic for each coaster, his patrol holding its exit, where a
        // breakdown calls him to, and a handyman to sweep its streets:
        // litter left lying drags the park's rating down.
        const uint16_t gate = gGameState.rides[coasters.back()].stationExits[0];
        return StaffHire(StaffTypeMechanic, exit, {gate & 0xFF, gate >> 8}) && StaffHire(StaffTypeHandyman, exit);
    }

    // Weekly: prices follow the rides' values once they are rated. A ride
    // priced at half its worth leaves the park the other half as value for
    // money, and the gate asks no more than that: a dearer gate keeps
    // guests away.
    void PricesSet() const {
        for (uint8_t r : coasters) {
            const Ride& ride = gGameState.rides[r];
            if (ride.value == RideValueNone || ride.value == 0) continue;
            const int16_t price = static_cast<int16_t>(std::min<int>(ride.value / 2, 200) / 10 * 10);
            if (price == ride.price) continue;
            RideSetPriceParams p{r, 0, price};
            Run(GameCommandRideSetPrice, &p);
        }
        const ParkRecord& park = gGameState.park;
        ParkSetEntranceFeeParams fee{static_cast<uint16_t>(std::min<int32_t>(park.totalRideValue, EntranceFeeMost) / 10 * 10)};
        if (fee.fee != park.entranceFee) Run(GameCommandParkSetEntranceFee, &fee);
    }
};

}  // namespace park_player
