// Map animations of track pieces and the construction aids of the main view.
#include "rides/Track.h"
#include "rides/TrackElement.h"
#include "rides/TrackCommands.h"
#include "rides/Maze.h"
#include "rides/Ride.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "ui/Window.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"

namespace {

MapElement* PieceAt(int32_t x, int32_t y, uint8_t base, uint8_t type) {
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return nullptr;
    for (;; ++e) {
        // The first track element at that base with that type, whatever its ride or direction.
        if (TrackElementIs(*e) && e->baseHeight == base && TrackElementTypeGet(*e) == type) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// The water's frame moves on when the shifted tick count does: on the other
// ticks it draws what it drew.
bool AnimateWater(int32_t x, int32_t y, uint8_t base, uint8_t type, int32_t top, int32_t bottom, int frameShift) {
    // True tells the caller the piece is gone.
    if (PieceAt(x, y, base, type) == nullptr) return true;
    // The mask is 2^frameShift minus 1. Shift 1 redraws on every second tick, and shift 2 on every
    // fourth.
    if ((gGameState.globalTicks & ((1u << frameShift) - 1)) == 0)
        MapInvalidateTileZoom0(x, y, base * 4 + top, base * 4 + bottom);
    return false;
}

}  // namespace

bool TrackAnimateWaterfall(int32_t x, int32_t y, uint8_t base) {
    return AnimateWater(x, y, base, TrackWaterfalls, 46, 14, TrackWaterFrameShift);
}
bool TrackAnimateRapids(int32_t x, int32_t y, uint8_t base) {
    return AnimateWater(x, y, base, TrackRapids, 18, 14, TrackWaterFrameShift);
}
bool TrackAnimateWhirlpool(int32_t x, int32_t y, uint8_t base) {
    return AnimateWater(x, y, base, TrackWhirlpool, 18, 14, TrackWhirlpoolFrameShift);
}

bool TrackAnimateOnRidePhoto(int32_t x, int32_t y, uint8_t base) {
    MapElement* e = PieceAt(x, y, base, TrackOnRidePhotoSection);
    if (e == nullptr) return true;
    // The whole column from clearance to base is redrawn on each call.
    MapInvalidateTileZoomBelow2(x, y, e->clearanceHeight * 4, e->baseHeight * 4);
    const uint8_t countdown = TrackElementSpeedNibbleGet(*e);
    // The speed nibble counts down the ticks left. For example, 3 runs three more calls and stops
    // on the fourth, when it reads 0.
    if (countdown == 0) return true;
    TrackElementSpeedNibbleSet(*e, static_cast<uint8_t>(countdown - 1));
    return false;
}

int32_t RideRemoveAllTrack(uint8_t ride) {
    int32_t total = 0;
    for (int32_t tx = 0; tx < MapSize; tx++) {
        for (int32_t ty = 0; ty < MapSize; ty++) {
            const int32_t x = tx * 32, y = ty * 32;
            // Each removal changes the tile's run: look again from its start.
            for (int guard = 0; guard < 256; guard++) {
                MapElement* e = MapGetTileElements(x, y);
                if (e == nullptr) break;
                for (;; ++e) {
                    if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride) break;
                    if (MapElementRunEnds(e)) {
                        e = nullptr;
                        break;
                    }
                }
                if (e == nullptr) break;
                int32_t cost = GameCommandFailure;
                const uint16_t flags = GameCommandFlagApply | GameCommandFlagQuiet;
                if (TrackElementTypeGet(*e) == TrackMazeTile) {
                    const int16_t z = static_cast<int16_t>(e->baseHeight * 4);
                    // The maze tile's four quarters, each with its x and y offset and an index 0
                    // to 3, are each sent to the maze builder in mode 2.
                    const int16_t points[4][3] = {{0, 0, 0}, {0, 16, 1}, {16, 16, 2}, {16, 0, 3}};
                    cost = 0;
                    for (const auto& pt : points) {
                        MazeBuildParams m{static_cast<int16_t>(x + pt[0]), static_cast<int16_t>(y + pt[1]), z, ride,
                                          2, static_cast<uint8_t>(pt[2])};
                        const int32_t c = MazeBuildCommand(flags, &m);
                        // A refused quarter adds nothing to the cost.
                        if (c != GameCommandFailure) cost += c;
                    }
                    // Without a maze builder the tile would stay: take it out here.
                    MapElement* again = MapGetTileElements(x, y);
                    for (; again != nullptr; ++again) {
                        if (TrackElementIs(*again) && TrackElementRideGet(*again) == ride &&
                            TrackElementTypeGet(*again) == TrackMazeTile && again->baseHeight * 4 == z) {
                            MapElementRemove(again);
                            break;
                        }
                        if (MapElementRunEnds(again)) break;
                    }
                } else {
                    TrackRemoveParams r{static_cast<int16_t>(x), static_cast<int16_t>(y),
                                        static_cast<int16_t>(e->baseHeight * 4), TrackElementTypeGet(*e),
                                        TrackElementTileIndexGet(*e), MapElementDirectionOf(*e)};
                    // A query without Apply comes first, and the piece is removed for real only
                    // when the query passes.
                    if (TrackRemoveCommand(flags & ~GameCommandFlagApply, &r) != GameCommandFailure)
                        cost = TrackRemoveCommand(flags, &r);
                    // On failure, only this tile's element is taken out. The piece's other tiles
                    // go as the scan reaches them.
                    if (cost == GameCommandFailure) {
                        // A broken piece (from a damaged file) still has to go.
                        MapElement* left = TrackFindElement(x, y, static_cast<uint8_t>(r.z / 4), r.trackType,
                                                            r.direction, r.tileIndex, ride);
                        if (left != nullptr) MapElementRemove(left);
                        cost = 0;
                    }
                }
                // Track removal returns refunds as negative costs, so the total is normally
                // negative.
                total += cost;
                MapInvalidateTileColumn(x, y);
            }
        }
    }
    return total;
}
