// Station records kept in step with the station pieces on the map, and the
// station index bits of the pieces, entrances and exits.
#include "rides/TrackStation.h"
#include <initializer_list>
#include "rides/Track.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackElement.h"
#include "rides/Ride.h"
#include "rides/Maze.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "world/Footpath.h"
#include "ui/Window.h"

namespace {

// Packs a tile position into the form the station records store: x/32 in the low byte and y/32 in
// the high byte. For example, x=96 and y=64 give 0x0203. A coordinate past 255 tiles wraps within
// its byte.
uint16_t TileWord(int32_t x, int32_t y) { return static_cast<uint16_t>(((x >> 5) & 0xFF) | ((y >> 5) & 0xFF) << 8); }

// Stores the game command's error text and returns false, so a check can end with a single return
// statement.
bool Fail(uint16_t text) {
    gGameCommandErrorText = text;
    return false;
}

bool IsStationType(uint8_t t) { return t == TrackStationFront || t == TrackStationRear || t == TrackStationMiddle; }

// The station piece of the ride on the tile at that height and direction.
MapElement* StationPieceAt(uint8_t ride, int32_t x, int32_t y, uint8_t base, uint8_t direction) {
    // Walks the tile's elements up to the last one in the run. Only front, middle or rear pieces
    // of this ride, height and direction match, so other track at the same spot is skipped.
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return nullptr;
    for (;; ++e) {
        if (TrackElementIs(*e) && e->baseHeight == base && TrackElementRideGet(*e) == ride &&
            MapElementDirectionOf(*e) == direction && IsStationType(TrackElementTypeGet(*e)))
            return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// Clears only the first slot whose tile and height both match, and does nothing when no slot
// matches. The count is kept from going below zero.
void StationRecordRemove(Ride& ride, int32_t x, int32_t y, uint8_t base) {
    const uint16_t tile = TileWord(x, y);
    for (int s = 0; s < RideStationCount; s++) {
        if (ride.stationStarts[s] == tile && ride.stationHeights[s] == base) {
            // Entrances and exits stay in the slot: the index pass hands them on.
            ride.stationStarts[s] = RideTileNone;
            ride.stationLengths[s] = 0;
            if (ride.stationCount > 0) ride.stationCount--;
            return;
        }
    }
}

// Takes the first free slot. When every one of the RideStationCount slots is in use, nothing is
// recorded.
void StationRecordAdd(Ride& ride, int32_t x, int32_t y, uint8_t base, uint8_t length) {
    for (int s = 0; s < RideStationCount; s++) {
        if (ride.stationStarts[s] == RideTileNone) {
            ride.stationStarts[s] = TileWord(x, y);
            ride.stationHeights[s] = base;
            ride.stationLengths[s] = length;
            ride.stationSignals[s] = 1;
            ride.stationCount++;
            return;
        }
    }
}

// Counts the station pieces met stepping from (x, y) by step; in the apply
// run the records of the fronts met go.
int FollowRun(uint8_t rideIndex, Ride& ride, int32_t x, int32_t y, uint8_t base, uint8_t direction, uint8_t stepDir,
              bool apply) {
    int n = 0;
    // Stops at the first tile without a matching station piece. The cap of 2*StationMaxLength+2 =
    // 26 steps bounds the walk while still reaching past StationMaxLength, so a run that is too
    // long can still be counted.
    for (int i = 1; i <= 2 * StationMaxLength + 2; i++) {
        const int32_t tx = x + TrackDirectionOffset[stepDir][0] * i;
        const int32_t ty = y + TrackDirectionOffset[stepDir][1] * i;
        MapElement* e = StationPieceAt(rideIndex, tx, ty, base, direction);
        if (e == nullptr) break;
        // A joined run keeps a single record, so each front met on either side loses its own
        // record before RunLabel adds the merged one.
        if (apply && TrackElementTypeGet(*e) == TrackStationFront) StationRecordRemove(ride, tx, ty, base);
        n++;
    }
    return n;
}

// Relabels the run from its front tile back: front, middles, rear; the front
// gets a new record.
void RunLabel(uint8_t rideIndex, Ride& ride, int32_t fx, int32_t fy, uint8_t base, uint8_t direction, int length) {
    const uint8_t back = (direction + 2) & 3;
    // With length 1, the single tile becomes a front. Labelling stops at the first tile without a
    // station piece, so tiles beyond a gap keep their type, yet the record below still gets the
    // full length.
    for (int i = 0; i < length; i++) {
        const int32_t tx = fx + TrackDirectionOffset[back][0] * i;
        const int32_t ty = fy + TrackDirectionOffset[back][1] * i;
        MapElement* e = StationPieceAt(rideIndex, tx, ty, base, direction);
        if (e == nullptr) break;
        TrackElementTypeSet(*e, i == 0 ? TrackStationFront : i == length - 1 ? TrackStationRear : TrackStationMiddle);
        MapInvalidateTileColumn(tx, ty);
    }
    StationRecordAdd(ride, fx, fy, base, static_cast<uint8_t>(length));
}

void StationAtTileRemove(Ride& ride, int32_t x, int32_t y, uint8_t base) { StationRecordRemove(ride, x, y, base); }

}  // namespace

bool TrackStationAddTile(uint8_t rideIndex, int32_t x, int32_t y, uint8_t base, uint8_t direction, bool apply) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return Fail(StringIdNone);
    // On rides where every piece is a station, each piece gets its own record of length 0, and
    // runs are never merged.
    if (RideTypeFlagsGet(ride->type) & RideTypeFlagEveryPieceIsStation) {
        if (ride->stationCount >= RideStationCount) return Fail(StringNoMoreStations);
        if (apply) {
            StationRecordAdd(*ride, x, y, base, 0);
        }
        return true;
    }
    direction &= 3;
    const uint8_t back = (direction + 2) & 3;
    // Counts the matching station pieces directly behind and directly ahead of the new tile, both
    // facing the same direction.
    const int behind = FollowRun(rideIndex, *ride, x, y, base, direction, back, apply);
    const int ahead = FollowRun(rideIndex, *ride, x, y, base, direction, direction, apply);
    // Example: 1 piece behind and 2 ahead give length 4, and the front is the tile 2 steps along
    // the direction from (x, y).
    const int length = behind + ahead + 1;
    // Only a lone new tile needs a free slot. Joining a run reuses the records that FollowRun
    // removed in the apply run.
    if (length == 1 && ride->stationCount >= RideStationCount) return Fail(StringNoMoreStations);
    if (length > StationMaxLength) return Fail(StringStationTooLong);
    if (apply) {
        // The new tile is reached only if its piece is already on the map, because RunLabel stops
        // at the first tile without one.
        RunLabel(rideIndex, *ride, x + TrackDirectionOffset[direction][0] * ahead,
                 y + TrackDirectionOffset[direction][1] * ahead, base, direction, length);
    }
    return true;
}

bool TrackStationRemoveTile(uint8_t rideIndex, int32_t x, int32_t y, uint8_t base, uint8_t direction, bool apply) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return Fail(StringIdNone);
    if (RideTypeFlagsGet(ride->type) & RideTypeFlagEveryPieceIsStation) {
        if (apply) StationAtTileRemove(*ride, x, y, base);
        return true;
    }
    direction &= 3;
    const uint8_t back = (direction + 2) & 3;
    // The removed tile's own record goes too when it is a front.
    MapElement* self = StationPieceAt(rideIndex, x, y, base, direction);
    if (apply && self != nullptr && TrackElementTypeGet(*self) == TrackStationFront)
        StationRecordRemove(*ride, x, y, base);
    // In the apply run, the fronts on both sides lose their records, and each remaining part gets
    // a fresh record below.
    const int behind = FollowRun(rideIndex, *ride, x, y, base, direction, back, apply);
    const int ahead = FollowRun(rideIndex, *ride, x, y, base, direction, direction, apply);
    if (!apply) {
        // Splitting a run into two parts needs one more record than the run had, so it fails when
        // all slots are in use.
        if (behind > 0 && ahead > 0 && ride->stationCount >= RideStationCount) return Fail(StringNoMoreStations);
        return true;
    }
    // Example: removing the middle tile of a 5-tile run leaves 2 ahead and 2 behind, giving two
    // runs of 2. The ahead part keeps the old front tile, and the behind part's front is the tile
    // right behind (x, y). Neither relabelling walk reaches (x, y) itself.
    if (ahead > 0) {
        RunLabel(rideIndex, *ride, x + TrackDirectionOffset[direction][0] * ahead,
                 y + TrackDirectionOffset[direction][1] * ahead, base, direction, ahead);
    }
    if (behind > 0) {
        RunLabel(rideIndex, *ride, x + TrackDirectionOffset[back][0], y + TrackDirectionOffset[back][1], base,
                 direction, behind);
    }
    return true;
}

namespace {

void StationIndexSet(MapElement& e, uint8_t station) {
    TrackElementStationSet(e, station);
}

// The track element of the ride in front of an entrance that lets it join.
MapElement* StationBesideEntrance(uint8_t rideIndex, const MapElement& entrance, int32_t x, int32_t y) {
    // Looks one tile along the entrance's direction, at the same base height as the entrance.
    const uint8_t d = MapElementDirectionOf(entrance);
    const int32_t tx = x + TrackDirectionOffset[d][0], ty = y + TrackDirectionOffset[d][1];
    MapElement* e = MapGetTileElements(tx, ty);
    if (e == nullptr) return nullptr;
    for (;; ++e) {
        if (TrackElementIs(*e) && TrackElementRideGet(*e) == rideIndex && e->baseHeight == entrance.baseHeight) {
            // Turns the entrance's direction into the side of the track tile that faces it, in the
            // piece's unrotated frame. For example, an entrance facing 1 and a piece facing 0 give
            // side 3. The low four tile-flag bits mark the sides of that tile where an entrance
            // may join.
            const uint8_t side = static_cast<uint8_t>((d - MapElementDirectionOf(*e) + 2) & 3);
            if ((TrackElementTileFlags(TrackElementTypeGet(*e), TrackElementTileIndexGet(*e)) >> side) & 1) return e;
        }
        if (MapElementRunEnds(e)) return nullptr;
    }
}

void EntranceDrop(MapElement* e, int32_t x, int32_t y) {
    // Queue links are cleared first, and the maze and path neighbours are updated while the
    // entrance still exists. Only then is the entrance removed and the queue links rebuilt.
    FootpathQueueRidesClear();
    MazeCloseToEntrance(*e, x, y);
    FootpathDisconnectNeighbours(e, x, y);
    MapElementRemove(e);
    FootpathQueueRidesRelink();
    MapInvalidateTileColumn(x, y);
}

}  // namespace

void RideSetStationIndexes(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    const bool everyPiece = (RideTypeFlagsGet(ride->type) & RideTypeFlagEveryPieceIsStation) != 0;
    // A maze's tiles hold their walls where station pieces keep the index:
    // only its entrance and exit are handed on.
    for (uint8_t s = 0; s < RideStationCount && ride->type != RideTypeMaze; s++) {
        const uint16_t tile = ride->stationStarts[s];
        if (tile == RideTileNone) continue;
        // Unpacks the TileWord form back into world units, for example 0x0203 gives x=96 and y=64.
        const int32_t x = (tile & 0xFF) * 32, y = (tile >> 8) * 32;
        const uint8_t base = ride->stationHeights[s];
        MapElement* e = MapGetTileElements(x, y);
        MapElement* piece = nullptr;
        // Only tile 0 of a station piece at the record's height counts as the station's start. A
        // record with no such piece is skipped.
        for (; e != nullptr; ++e) {
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == rideIndex && e->baseHeight == base &&
                TrackElementTileIndexGet(*e) == 0 && TrackElementIsStation(*e)) {
                piece = e;
                break;
            }
            if (MapElementRunEnds(e)) break;
        }
        if (piece == nullptr) continue;
        StationIndexSet(*piece, s);
        const uint8_t type = TrackElementTypeGet(*piece), dir = MapElementDirectionOf(*piece);
        if (everyPiece) {
            // Block 0 was handled above, so the walk starts at block 1 and ends at index 0xFF.
            // Offsets are rotated by the piece's direction, and heights are turned into base
            // heights: base 14 with z -8 gives 48, which is base 12. Blocks whose height falls
            // outside 0-255 are skipped.
            for (const TrackBlock* b = TrackElementSequenceTable[type] + 1; b->index != 0xFF; ++b) {
                if (!(TrackElementTileFlags(type, b->index) & TrackTileFlagStation)) continue;
                const TrackPoint o = TrackRotate(b->x, b->y, dir);
                const int32_t h = base * 4 + b->z;
                if (h < 0 || h / 4 > 255) continue;
                MapElement* t = TrackFindElement(x + o.x, y + o.y, static_cast<uint8_t>(h / 4), type, dir, b->index,
                                                 rideIndex);
                if (t != nullptr) StationIndexSet(*t, s);
            }
        } else {
            // Walks back from the front along the run, giving each piece the index, and stops at
            // the first tile without a station piece.
            const uint8_t back = (dir + 2) & 3;
            for (int i = 1; i < MapSize; i++) {
                MapElement* t = StationPieceAt(rideIndex, x + TrackDirectionOffset[back][0] * i,
                                               y + TrackDirectionOffset[back][1] * i, base, dir);
                if (t == nullptr) break;
                StationIndexSet(*t, s);
            }
        }
    }

    // Entrances and exits are handed to the station they stand beside.
    uint16_t tiles[2 * RideStationCount];
    int count = 0;
    // Gathers each distinct entrance and exit tile, at most 8 of them. Every slot is then emptied,
    // so each entrance or exit is assigned again by the station it stands beside.
    for (int s = 0; s < RideStationCount; s++) {
        for (uint16_t t : {ride->stationEntrances[s], ride->stationExits[s]}) {
            bool seen = t == RideTileNone;
            for (int i = 0; i < count && !seen; i++) seen = tiles[i] == t;
            if (!seen) tiles[count++] = t;
        }
        ride->stationEntrances[s] = RideTileNone;
        ride->stationExits[s] = RideTileNone;
    }
    for (int i = 0; i < count; i++) {
        const int32_t x = (tiles[i] & 0xFF) * 32, y = (tiles[i] >> 8) * 32;
        // What stands on the tile first: removals move the tile's elements.
        struct Found {
            uint8_t base, kind;
        } found[8];
        int n = 0;
        for (MapElement* e = MapGetTileElements(x, y); e != nullptr && n < 8; ++e) {
            if (EntranceIs(*e) && EntranceRideGet(*e) == rideIndex &&
                (EntranceKindGet(*e) == EntranceKindRideEntrance || EntranceKindGet(*e) == EntranceKindRideExit))
                found[n++] = {e->baseHeight, EntranceKindGet(*e)};
            if (MapElementRunEnds(e)) break;
        }
        for (int k = 0; k < n; k++) {
            MapElement* e = MapGetTileElements(x, y);
            for (; e != nullptr; ++e) {
                if (EntranceIs(*e) && EntranceRideGet(*e) == rideIndex && e->baseHeight == found[k].base &&
                    EntranceKindGet(*e) == found[k].kind)
                    break;
                if (MapElementRunEnds(e)) {
                    e = nullptr;
                    break;
                }
            }
            if (e == nullptr) continue;
            MapElement* track = StationBesideEntrance(rideIndex, *e, x, y);
            // With no track beside the entrance, the station falls back to 0, but the element is
            // dropped below.
            const uint8_t station = track == nullptr ? 0 : static_cast<uint8_t>(TrackElementStationGet(*track) & 3);
            uint16_t* slot = found[k].kind == EntranceKindRideExit ? &ride->stationExits[station]
                                                                    : &ride->stationEntrances[station];
            // The first entrance or exit met for a station's slot keeps that slot. One with no
            // station beside it, or one that meets a slot already taken, is removed from the map.
            if (track != nullptr && *slot == RideTileNone) {
                *slot = TileWord(x, y);
                EntranceStationSet(*e, station);
            } else {
                EntranceDrop(e, x, y);
            }
        }
    }
}
