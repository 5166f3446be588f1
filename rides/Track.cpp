// Walking a ride's track from piece to piece, and finding a piece's tiles.
#include "rides/Track.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackElement.h"
#include "rides/Ride.h"
#include "engine/MapElementStore.h"
#include "ui/Window.h"

// Scans the type's sequence up to the 0xFF terminator and matches on the stored index, not the
// position. Returns null for an unknown type or an absent tile.
const TrackBlock* TrackBlockGet(uint8_t trackType, uint8_t tileIndex) {
    if (trackType >= TrackElementTypeCount) return nullptr;
    const TrackBlock* b = TrackElementSequenceTable[trackType];
    for (; b->index != 0xFF; ++b) {
        if (b->index == tileIndex) return b;
    }
    return nullptr;
}

// The block just before the terminator, or null when the sequence has no blocks.
// TrackPreviousElement uses it to tell a piece's last tile.
const TrackBlock* TrackBlockLast(uint8_t trackType) {
    if (trackType >= TrackElementTypeCount) return nullptr;
    const TrackBlock* b = TrackElementSequenceTable[trackType];
    if (b->index == 0xFF) return nullptr;
    while (b[1].index != 0xFF) ++b;
    return b;
}

bool TrackPieceOrigin(const MapElement& e, int32_t x, int32_t y, TrackPoint* origin, int32_t* originZ) {
    const TrackBlock* b = TrackBlockGet(TrackElementTypeGet(e), TrackElementTileIndexGet(e));
    if (b == nullptr) return false;
    // Removes the block's offset, rotated to the element's direction, from the tile. For example,
    // a rotated offset of (32, 0) on tile (320, 320) gives origin (288, 320).
    const TrackPoint o = TrackRotate(b->x, b->y, MapElementDirectionOf(e));
    *origin = {x - o.x, y - o.y};
    *originZ = e.baseHeight * 4 - b->z;
    return true;
}

bool TrackPieceEndJoint(const MapElement& e, int32_t x, int32_t y, TrackJoint* joint) {
    TrackPoint origin;
    int32_t z;
    if (!TrackPieceOrigin(e, x, y, &origin, &z)) return false;
    const uint8_t d = MapElementDirectionOf(e);
    const TrackGeometry& g = TrackElementGeometryTable[TrackElementTypeGet(e)];
    const TrackPoint end = TrackRotate(g.endX, g.endY, d);
    joint->x = origin.x + end.x;
    joint->y = origin.y + end.y;
    joint->z = z + g.endZ;
    // The geometry's end direction is turned by the element's quarter turn, as are its end
    // offsets.
    joint->direction = TrackDirectionTurn(g.endDirection, d);
    // When bit 4 is clear, the joint steps one tile on in its direction, so it names the tile
    // where the next piece starts. Otherwise it stays on the end tile.
    if (!(joint->direction & 4)) {
        joint->x += TrackDirectionOffset[joint->direction][0];
        joint->y += TrackDirectionOffset[joint->direction][1];
    }
    return true;
}

bool TrackPieceStartJoint(const MapElement& e, int32_t x, int32_t y, TrackJoint* joint) {
    TrackPoint origin;
    int32_t z;
    if (!TrackPieceOrigin(e, x, y, &origin, &z)) return false;
    const TrackGeometry& g = TrackElementGeometryTable[TrackElementTypeGet(e)];
    *joint = {origin.x, origin.y, z + g.startZ, TrackDirectionTurn(g.startDirection, MapElementDirectionOf(e))};
    return true;
}

namespace {

// The piece's tile 0 element, searched at the origin.
bool PieceTileZero(const MapElement& e, int32_t x, int32_t y, TrackPosition* out) {
    TrackPoint origin;
    int32_t z;
    if (!TrackPieceOrigin(e, x, y, &origin, &z)) return false;
    const TrackBlock* b0 = TrackBlockGet(TrackElementTypeGet(e), 0);
    if (b0 == nullptr) return false;
    const TrackPoint o0 = TrackRotate(b0->x, b0->y, MapElementDirectionOf(e));
    const int32_t tx = origin.x + o0.x, ty = origin.y + o0.y;
    const int32_t height = z + b0->z;
    // Only a non-negative height on a multiple of 4 can equal some element's baseHeight.
    if (height < 0 || (height & 3)) return false;
    // The search uses the same type, direction and ride as e, with tile index 0.
    MapElement* t = TrackFindElement(tx, ty, static_cast<uint8_t>(height / 4), TrackElementTypeGet(e),
                                     MapElementDirectionOf(e), 0, TrackElementRideGet(e));
    if (t == nullptr) return false;
    *out = {static_cast<int16_t>(tx), static_cast<int16_t>(ty), t};
    return true;
}

bool JointsEqual(const TrackJoint& a, const TrackJoint& b) {
    // All four fields must agree, so a piece on the same tile and height but facing another way
    // does not join.
    return a.x == b.x && a.y == b.y && a.z == b.z && a.direction == b.direction;
}

// True for a ride's track that is walked: the maze has no joints.
bool WalkableStart(const TrackPosition& at) {
    // A null element or a non-track element also stops the walk.
    return at.element != nullptr && TrackElementIs(*at.element) && TrackElementTypeGet(*at.element) != TrackMazeTile;
}

}  // namespace

MapElement* TrackFindElement(int32_t x, int32_t y, uint8_t base, uint8_t trackType, uint8_t direction,
                             uint8_t tileIndex, uint8_t ride) {
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return nullptr;
    for (;; ++e) {
        // Scans the tile's run from its first element and returns the first element that matches
        // all six values.
        if (TrackElementIs(*e) && e->baseHeight == base && TrackElementTypeGet(*e) == trackType &&
            MapElementDirectionOf(*e) == direction && TrackElementTileIndexGet(*e) == tileIndex &&
            TrackElementRideGet(*e) == ride)
            return e;
        // The run's last element is tested before stopping, so a match there is still found.
        if (MapElementRunEnds(e)) return nullptr;
    }
}

bool TrackNextFromJoint(uint8_t ride, const TrackJoint& joint, TrackPosition* next) {
    MapElement* e = MapGetTileElements(joint.x, joint.y);
    if (e == nullptr) return false;
    for (;; ++e) {
        // Only tile 0 of one of the ride's pieces can start at a joint.
        if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && TrackElementTileIndexGet(*e) == 0) {
            TrackJoint start;
            // The candidate's own start joint is rebuilt from its position and must equal the one
            // given, direction included.
            if (TrackPieceStartJoint(*e, joint.x, joint.y, &start) && JointsEqual(start, joint)) {
                *next = {static_cast<int16_t>(joint.x), static_cast<int16_t>(joint.y), e};
                return true;
            }
        }
        if (MapElementRunEnds(e)) return false;
    }
}

bool TrackNextElement(const TrackPosition& at, TrackPosition* next, TrackJoint* nextStart) {
    if (!WalkableStart(at)) return false;
    TrackJoint end;
    if (!TrackPieceEndJoint(*at.element, at.x, at.y, &end)) return false;
    // Written before the search, so the caller has the joint even when no piece joins there.
    if (nextStart != nullptr) *nextStart = end;
    return TrackNextFromJoint(TrackElementRideGet(*at.element), end, next);
}

bool TrackPreviousElement(const TrackPosition& at, TrackPosition* previous) {
    if (!WalkableStart(at)) return false;
    TrackJoint start;
    if (!TrackPieceStartJoint(*at.element, at.x, at.y, &start)) return false;
    const uint8_t ride = TrackElementRideGet(*at.element);
    // The piece before ends one tile back; a diagonal or a stacked vertical
    // piece ends on the start tile itself.
    int32_t tiles[2][2] = {{start.x, start.y}, {start.x, start.y}};
    // A start joint in a direction with bit 4 clear looks first on the tile behind it. With bit 4
    // set, both entries name the start tile, and it is scanned twice.
    if (!(start.direction & 4)) {
        tiles[0][0] -= TrackDirectionOffset[start.direction][0];
        tiles[0][1] -= TrackDirectionOffset[start.direction][1];
    }
    for (auto& tile : tiles) {
        MapElement* e = MapGetTileElements(tile[0], tile[1]);
        if (e == nullptr) continue;
        for (;; ++e) {
            // The at element itself is skipped, so a piece never counts as its own predecessor.
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && e != at.element) {
                const TrackBlock* last = TrackBlockLast(TrackElementTypeGet(*e));
                TrackJoint end;
                // Only a candidate on its piece's last tile, whose end joint equals our start, is
                // taken. The result is that piece's tile 0, the same form TrackNextElement
                // returns.
                if (last != nullptr && last->index == TrackElementTileIndexGet(*e) &&
                    TrackPieceEndJoint(*e, tile[0], tile[1], &end) && JointsEqual(end, start) &&
                    PieceTileZero(*e, tile[0], tile[1], previous))
                    return true;
            }
            if (MapElementRunEnds(e)) break;
        }
    }
    return false;
}

bool TrackPieceLocate(int32_t x, int32_t y, int32_t z, uint8_t trackType, uint8_t direction, TrackHighlight option,
                      TrackPosition* out) {
    // Directions above 3 and negative heights match no element, so they fail at once.
    if (trackType >= TrackElementTypeCount || direction > 3 || z < 0) return false;
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return false;
    for (;; ++e) {
        // z must be exactly the element's baseHeight times 4. For example, z 42 finds nothing.
        if (TrackElementIs(*e) && e->baseHeight * 4 == z && TrackElementTypeGet(*e) == trackType &&
            MapElementDirectionOf(*e) == direction)
            break;
        if (MapElementRunEnds(e)) return false;
    }
    TrackPoint origin;
    int32_t originZ;
    if (!TrackPieceOrigin(*e, x, y, &origin, &originZ)) return false;
    const uint8_t ride = TrackElementRideGet(*e);
    bool found = false;
    // Every block is visited even after tile 0 is found, so every tile of the piece is redrawn and
    // gets the highlight change.
    for (const TrackBlock* b = TrackElementSequenceTable[trackType]; b->index != 0xFF; ++b) {
        const TrackPoint o = TrackRotate(b->x, b->y, direction);
        const int32_t tx = origin.x + o.x, ty = origin.y + o.y, h = originZ + b->z;
        // A tile whose height falls below 0 or above 255 steps cannot hold an element, so it is
        // skipped.
        if (h < 0 || h / 4 > 255) continue;
        MapElement* t = TrackFindElement(tx, ty, static_cast<uint8_t>(h / 4), trackType, direction, b->index, ride);
        if (t == nullptr) continue;
        MapInvalidateTileColumn(tx, ty);
        // TrackHighlightKeep changes neither way; it only redraws.
        if (option == TrackHighlightClear) t->typeDirection &= static_cast<uint8_t>(~TrackFlagHighlight);
        if (option == TrackHighlightSet) t->typeDirection |= TrackFlagHighlight;
        if (b->index == 0) {
            *out = {static_cast<int16_t>(tx), static_cast<int16_t>(ty), t};
            found = true;
        }
    }
    // False when tile 0 is not found, although the other tiles may already have been redrawn and
    // rehighlighted.
    return found;
}

bool TrackElementIsStation(const MapElement& element) {
    // Tests tile 0's flags for the piece type, whatever tile of the piece the element is.
    return (TrackElementTileFlags(TrackElementTypeGet(element), 0) & TrackTileFlagStation) != 0;
}

uint8_t TrackElementTileFlags(uint8_t trackType, uint8_t tileIndex) {
    // The tables hold 16 tiles per type, and anything past them reads as no flags.
    if (trackType >= TrackElementTypeCount || tileIndex >= 16) return 0;
    return TrackElementTileFlagsTable[trackType][tileIndex];
}

bool TrackPieceAllowsWall(uint8_t trackType, uint8_t tileIndex, uint8_t side) {
    if (trackType >= TrackElementTypeCount || tileIndex >= 16) return false;
    // Only the low two bits of side count. For example, side 5 reads bit 1.
    return (TrackElementWallSidesTable[trackType][tileIndex] >> (side & 3)) & 1;
}

bool RideFindTrackElement(uint8_t ride, TrackPosition* out) {
    bool any = false;
    // Scans every tile in x-major order, using world coordinates of tile times 32.
    for (int32_t tx = 0; tx < MapSize; tx++) {
        for (int32_t ty = 0; ty < MapSize; ty++) {
            MapElement* e = MapGetTileElements(tx * 32, ty * 32);
            if (e == nullptr) continue;
            for (;; ++e) {
                if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride) {
                    const uint8_t t = TrackElementTypeGet(*e);
                    const TrackPosition here{static_cast<int16_t>(tx * 32), static_cast<int16_t>(ty * 32), e};
                    // The first station element that is neither a rear nor a middle piece wins at
                    // once.
                    if (TrackElementIsStation(*e) && t != TrackStationRear && t != TrackStationMiddle) {
                        *out = here;
                        return true;
                    }
                    // Otherwise the first element of the ride met in the scan is kept, and false
                    // means the ride has no track at all.
                    if (!any) {
                        *out = here;
                        any = true;
                    }
                }
                if (MapElementRunEnds(e)) break;
            }
        }
    }
    return any;
}
