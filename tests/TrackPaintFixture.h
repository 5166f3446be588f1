// A one-tile world for the track drawing: land, a ride with a station's
// entrance and exit, track elements on the tile, and the trace of every
// paint primitive and support call the track engine makes.
#pragma once
#include <span>
#include <string>
#include <vector>
#include "LandPaintFixture.h"
#include "rides/Ride.h"
#include "engine/RideRecord.h"
#include "trackdraw/TrackPaint.h"

inline std::vector<std::string> gTrackTrace;
inline void TrackTraceSink(const char* line) { gTrackTrace.emplace_back(line); }

// Stands in for the element dispatch while it is built elsewhere: colours
// from the ride, kind Ride, then the table.
inline void TrackTestPaint(MapElement& e, uint8_t direction, int32_t z) {
    Ride* ride = RideGet(e.data[3]);
    if (ride == nullptr) return;
    uint32_t track = (uint32_t)ride->trackMainColour << 17 | (uint32_t)ride->trackAdditionalColour << 24 | 0x20000000u;
    uint32_t support = (uint32_t)ride->supportsColour << 17 | 0x20000000u;
    PaintInteractionSet(ViewportInteractionRide, &e);
    TrackPaintContext c{&e, (uint8_t)(e.data[1] & 15), direction, z, ride, gPaintTileX, gPaintTileY, track, support};
    TrackPaintDispatch(ride->type, e.data[0], c);
}

// A routine's expected trace: one tile of a piece on the test tile, at base
// height 8 (z 32, over land at z 16).
struct TrackTraceCase {
    const char* name;
    uint8_t rideType, piece, direction, tile;
    bool lift;
    const char* expected;
};

// A piece drawn by its twin's routine turned: tile `tile` of `piece` in
// direction `r` traces as tile `twinTile` of `twin` in direction `twinR`.
struct TrackMirrorCase {
    uint8_t rideType, piece, r, tile, twin, twinR, twinTile;
};

class TrackDrawTest : public LandPaintTest {
protected:
    static constexpr int TX = 64, TY = 64;
    ElementPainter savedTrack = nullptr;

    void SetUp() override {
        LandPaintTest::SetUp();
        auto range = [&](uint32_t first, uint32_t last) {
            for (uint32_t i = first; i <= last; ++i) images.Add(i, 1, 1, 0, 0, 0, {1});
        };
        range(ImageWoodenCoasterTrackFirst, ImageWoodenCoasterTrackLast);
        range(ImageCoasterPlatformFirst, ImageCoasterPlatformLast);
        range(ImageSteelCoasterTrackFirst, ImageSteelCorkscrewTrackLast);
        range(ImageSteelSharedFirst, ImageSteelSharedLast);
        range(ImageSteelFloorFirst, ImageSteelFloorLast);
        range(ImageStandUpTrackFirst, ImageSteelSharedFirst - 1);
        range(ImageSteelSharedLast + 1, ImageStandUpTrackLast);
        range(ImageSteelMiniTrackFirst, ImageSteelMiniTrackLast);
        range(ImageMineTrainTrackFirst, ImageMineTrainTrackLast);
        range(ImageSuspendedCoasterTrackFirst, ImageInvertedCoasterTrackLast);
        ASSERT_TRUE(images.Load());
        savedTrack = ElementPaintTable[MapElementTypeTrack];
        ElementPaintTable[MapElementTypeTrack] = TrackTestPaint;
        Ride& ride = gGameState.rides[0];
        std::memset(&ride, 0, sizeof ride);
        ride.type = 0;
        for (int s = 0; s < 4; ++s) ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
        gTrackTrace.clear();
        gTrackPaintTrace = TrackTraceSink;
    }
    void TearDown() override {
        gTrackPaintTrace = nullptr;
        ElementPaintTable[MapElementTypeTrack] = savedTrack;
        LandPaintTest::TearDown();
    }
    // A track element of piece p on the test tile.
    static MapElement* TrackPlace(uint8_t piece, uint8_t direction, uint8_t base, uint8_t tile = 0,
                                  uint8_t byte5 = 0, bool lift = false, uint8_t ride = 0) {
        MapElement* e = MapElementInsert(TX * 32, TY * 32, base, 0x0F);
        EXPECT_NE(e, nullptr);
        e->typeDirection = (uint8_t)(MapElementTypeTrack << 2 | direction | (lift ? 0x80 : 0));
        e->clearanceHeight = (uint8_t)(base + 4);
        e->data[0] = piece;
        e->data[1] = (uint8_t)(tile | byte5);
        e->data[2] = 0;
        e->data[3] = ride;
        return e;
    }
    static void TrackClear() {
        for (bool removed = true; removed;) {
            removed = false;
            for (MapElement* e = MapGetTileElements(TX * 32, TY * 32); e; ++e) {
                if (MapElementTypeOf(*e) == MapElementTypeTrack) {
                    MapElementRemove(e);
                    removed = true;
                    break;
                }
                if (MapElementIsLast(*e)) break;
            }
        }
    }
    // Every case's trace, each on a test tile cleared of track.
    static void TracesExpect(std::span<const TrackTraceCase> cases) {
        for (const TrackTraceCase& c : cases) {
            TrackClear();
            gGameState.rides[0].type = c.rideType;
            TrackPlace(c.piece, c.direction, 8, c.tile, 0, c.lift);
            EXPECT_EQ(TileTrace(), c.expected) << c.name;
        }
    }
    static void MirrorsExpect(std::span<const TrackMirrorCase> mirrors) {
        for (const TrackMirrorCase& m : mirrors) {
            gGameState.rides[0].type = m.rideType;
            TrackClear();
            TrackPlace(m.piece, m.r, 8, m.tile);
            std::string mine = TileTrace();
            TrackClear();
            TrackPlace(m.twin, m.twinR, 8, m.twinTile);
            EXPECT_EQ(mine, TileTrace()) << int(m.rideType) << " piece " << int(m.piece);
            EXPECT_FALSE(mine.empty());
        }
    }
    // The trace of painting the test tile alone.
    static std::string TileTrace() {
        gTrackTrace.clear();
        PaintSessionReset();
        TilePaint(TX * 32, TY * 32);
        std::string out;
        for (const std::string& line : gTrackTrace) out += line + "\n";
        return out;
    }
};
