// The drawing of flat rides, ships, the wheel, the simulator, the bumper cars'
// arena and the boat course, as the traces of their routines and the entries
// their moving parts add; and what the painters make of the car's values,
// which come from the park file.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include "TrackPaintFixture.h"
#include "engine/SpriteStore.h"
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "rides/VehicleRecord.h"
#include "trackdraw/FlatRidePaint.h"

namespace {

class FlatDrawTest : public TrackDrawTest {
protected:
    void SetUp() override {
        TrackDrawTest::SetUp();
        auto range = [&](uint32_t first, uint32_t last) {
            for (uint32_t i = first; i <= last; ++i) images.Add(i, 1, 1, 0, 0, 0, {1});
        };
        range(0x89CE, 0x89DA);                      // the arena
        range(0x89E8, 0x8BF3);                      // the ships
        range(0x8C08, 0x8D6B);                      // eggs, carousel, bases
        range(0x8D7A, 0x9185);                      // wheel, simulator, cinema, house, gravitron
        range(ImageGravitronGondola, ImageSpaceRingsLast);
        range(0x7B49, 0x7B54);                      // the boat course
        range(ImageSpiralSlideFenceFirst, ImageSpiralSlideFenceFirst + 3);
        range(ImageSteelFloorFirst, ImageSteelFloorLast);
        ASSERT_TRUE(images.Load());
        SpritesReset();
    }
    // The trace of tile `tile` of the ride type's piece, alone on the test tile.
    static std::string Trace(uint8_t rideType, uint8_t piece, uint8_t r, uint8_t tile) {
        TrackClear();
        gGameState.rides[0].type = rideType;
        TrackPlace(piece, r, 4, tile);
        return TileTrace();
    }
    // The vehicle line of the trace, or "" when the routine calls no painter.
    static std::string VehicleLine(const std::string& trace) {
        const size_t at = trace.find("vehicle (");
        if (at == std::string::npos) return "";
        return trace.substr(at, trace.find('\n', at) - at);
    }
    // The ride's first train: one car, in this ride, with the given frame.
    static Vehicle& Car(uint8_t pitch, uint8_t ride = 0) {
        Sprite* s = SpriteCreate(false);
        EXPECT_NE(s, nullptr);
        s->type = SpriteTypeVehicle;
        Vehicle& v = *SpriteAsVehicle(*s);
        v.ride = ride;
        v.pitch = pitch;
        for (uint16_t& r : v.riders) r = 0xFFFF;
        gGameState.rides[0].trainHeads[0] = s->index;
        gGameState.rides[0].flags |= RideFlagTrainsExist;
        return v;
    }
};

struct Call {
    int8_t tile, a, b, part;  // tile -1 ends the list
};
std::string Expected(const Call* calls, uint8_t tile) {
    for (const Call* c = calls; c->tile >= 0; ++c)
        if (c->tile == tile) {
            char line[48];
            if (c->part > 0) std::snprintf(line, sizeof line, "vehicle (%d,%d) part %d", c->a, c->b, c->part);
            else std::snprintf(line, sizeof line, "vehicle (%d,%d)", c->a, c->b);
            return line;
        }
    return "";
}

}  // namespace

// Which tiles call the moving part's painter, with their offsets to its
// middle (and the part), by rotated direction.
TEST_F(FlatDrawTest, PainterCallsByTileAndDirection) {
    const struct {
        uint8_t rideType, piece, r, tiles;
        Call calls[10];
    } cases[] = {
        {RideTypeSwingingShip, TrackBaseSize5x1, 0, 5, {{0, 0, 0, 0}, {1, 64, 0, 0}, {2, 32, 0, 0}, {3, -32, 0, 0}, {4, -64, 0, 0}, {-1, 0, 0, 0}}},
        {RideTypeSwingingShip, TrackBaseSize5x1, 1, 5, {{0, 0, 0, 0}, {1, 0, -64, 0}, {2, 0, -32, 0}, {3, 0, 32, 0}, {4, 0, 64, 0}, {-1, 0, 0, 0}}},
        {RideTypeSwingingShip, TrackBaseSize5x1, 2, 5, {{0, 0, 0, 0}, {1, -64, 0, 0}, {2, -32, 0, 0}, {3, 32, 0, 0}, {4, 64, 0, 0}, {-1, 0, 0, 0}}},
        {RideTypeSwingingShip, TrackBaseSize5x1, 3, 5, {{0, 0, 0, 0}, {1, 0, 64, 0}, {2, 0, 32, 0}, {3, 0, -32, 0}, {4, 0, -64, 0}, {-1, 0, 0, 0}}},
        {RideTypeSwingingInverterShip, TrackBaseSize4x1, 0, 4, {{0, -16, 0, 0}, {1, 48, 0, 0}, {2, 16, 0, 0}, {3, -48, 0, 0}, {-1, 0, 0, 0}}},
        {RideTypeSwingingInverterShip, TrackBaseSize4x1, 1, 4, {{0, 0, 16, 0}, {1, 0, -48, 0}, {2, 0, -16, 0}, {3, 0, 48, 0}, {-1, 0, 0, 0}}},
        {RideTypeSwingingInverterShip, TrackBaseSize4x1, 2, 4, {{0, 16, 0, 0}, {1, -48, 0, 0}, {2, -16, 0, 0}, {3, 48, 0, 0}, {-1, 0, 0, 0}}},
        {RideTypeSwingingInverterShip, TrackBaseSize4x1, 3, 4, {{0, 0, -16, 0}, {1, 0, 48, 0}, {2, 0, 16, 0}, {3, 0, -48, 0}, {-1, 0, 0, 0}}},
        {RideTypeFerrisWheel, TrackBaseSize4x1Wheel, 0, 4, {{0, -16, 0, 0}, {1, 48, 0, 0}, {2, 16, 0, 0}, {3, -48, 0, 0}, {-1, 0, 0, 0}}},
        {RideTypeFerrisWheel, TrackBaseSize4x1Wheel, 3, 4, {{0, 0, -16, 0}, {1, 0, 48, 0}, {2, 0, 16, 0}, {3, 0, -48, 0}, {-1, 0, 0, 0}}},
        {RideTypeMotionSimulator, TrackBaseSize2x2, 0, 4, {{1, 16, -16, 0}, {2, -16, 16, 0}, {3, -16, -16, 0}, {-1, 0, 0, 0}}},
        {RideTypeMerryGoRound, TrackBaseSize3x3, 0, 9,
         {{1, 32, 32, 0}, {3, 32, -32, 0}, {5, 0, -32, 0}, {6, -32, 32, 0}, {7, -32, -32, 0}, {8, -32, 0, 0}, {-1, 0, 0, 0}}},
        {RideTypeGravitron, TrackBaseSize3x3, 0, 9,
         {{1, 32, 32, 0}, {3, 32, -32, 0}, {5, 0, -32, 0}, {6, -32, 32, 0}, {7, -32, -32, 0}, {8, -32, 0, 0}, {-1, 0, 0, 0}}},
        {RideTypeHauntedHouse, TrackBaseSize3x3, 0, 9, {{3, 32, -32, 0}, {6, -32, 32, 4}, {7, -32, -32, 2}, {-1, 0, 0, 0}}},
        {RideTypeSpaceRings, TrackBaseSize3x3, 0, 9, {{0, 0, 0, 0}, {5, 0, 0, 1}, {7, 0, 0, 2}, {8, 0, 0, 3}, {-1, 0, 0, 0}}},
    };
    for (const auto& c : cases)
        for (uint8_t tile = 0; tile < c.tiles; ++tile)
            EXPECT_EQ(VehicleLine(Trace(c.rideType, c.piece, c.r, tile)), Expected(c.calls, tile))
                << "ride type " << int(c.rideType) << " r " << int(c.r) << " tile " << int(tile);
}

// One tile of each base, step by step.
TEST_F(FlatDrawTest, BaseTilesDrawTheirStepsInOrder) {
    const struct {
        const char* name;
        uint8_t rideType, piece, r, tile;
        const char* trace;
    } cases[] = {
        {"arena far corner", RideTypeBumperCars, TrackBaseSize4x4, 0, 0,
         "wooden type 0 top 0 z+0\nwithbox 200089CE (0,0) z+0 30x30x1 box (1,1,z+0)\n"
         "child 200089DA (0,0) z+0 32x1x7 box (0,2,z+2)\nchild 200089D7 (0,0) z+0 1x32x7 box (2,0,z+2)\n"
         "parent A00089D1 (0,0) z+30 32x32x2\nattach 405089D5 (0,0)\nsegment 0 z+36\nsegment 1 z+36\nsegment 2 z+36\n"
         "segment 3 z+36\nsegment 4 z+36\nsegment 5 z+36\nsegment 6 z+36\nsegment 7 z+36\nsegment 8 z+36\nraise 48\n"},
        {"arena second row", RideTypeBumperCars, TrackBaseSize4x4, 1, 5,
         "wooden type 1 top 0 z+0\nwithbox 200089CE (0,0) z+0 30x30x1 box (1,1,z+0)\n"
         "parent A00089D0 (0,0) z+30 32x32x2\nattach 405089D4 (0,0)\nsegment 0 z+36\nsegment 1 z+36\nsegment 2 z+36\n"
         "segment 3 z+36\nsegment 4 z+36\nsegment 5 z+36\nsegment 6 z+36\nsegment 7 z+36\nsegment 8 z+36\nraise 48\n"},
        {"carousel near corner", RideTypeMerryGoRound, TrackBaseSize3x3, 0, 7,
         "wooden type 0 top 0 z+0\nwithbox 20008D5C (0,0) z+0 32x32x1 box (0,0,z+0)\n"
         "withbox 00008D61 (0,0) z+0 32x1x7 box (0,30,z+2)\nwithbox 00008D62 (0,0) z+0 1x32x7 box (30,0,z+2)\n"
         "vehicle (-32,-32)\nsegment 1 z+2\nsegment 2 z+2\nsegment 3 z+2\nsegment 7 z+2\nsegment 8 z+2\nblock 071\nraise 64\n"},
        {"carousel centre", RideTypeMerryGoRound, TrackBaseSize3x3, 2, 0,
         "wooden type 0 top 0 z+0\nwithbox 00008D5F (0,0) z+0 32x32x1 box (0,0,z+0)\nblock 1FF\nraise 64\n"},
        {"rings far edge", RideTypeSpaceRings, TrackBaseSize3x3, 0, 2,
         "wooden type 0 top 0 z+0\nwithbox 20008D5F (0,0) z+0 32x32x1 box (0,0,z+0)\n"
         "child 00008D68 (0,0) z+0 1x32x7 box (2,0,z+2)\nblock 1FF\nraise 48\n"},
        {"wheel end", RideTypeFerrisWheel, TrackBaseSize4x1Wheel, 0, 3,
         "wooden type 0 top 0 z+0\nwithbox 20008D5C (0,0) z+0 32x32x1 box (0,0,z+0)\n"
         "child 00008D63 (0,0) z+0 32x1x7 box (0,2,z+2)\nwithbox 00008D61 (0,0) z+0 28x1x7 box (0,29,z+3)\n"
         "withbox 00008D62 (0,0) z+0 1x32x7 box (30,0,z+2)\nvehicle (-48,0)\nraise 176\nblock 0DF\n"},
        {"ship platform end", RideTypeSwingingShip, TrackBaseSize5x1, 0, 3,
         "metal segment 5 type 0 z+0 extra 0\nmetal segment 8 type 0 z+0 extra 0\nparent 200091CA (0,0) z+0 32x32x1\n"
         "block 1FF\nchild 20009194 (0,0) z+9 32x8x1 box (-2,0,z+9)\nparent 20009192 (0,24) z+9 32x8x1\n"
         "parent 2000919C (0,31) z+11 32x1x7\nparent 2000919E (31,0) z+11 1x8x7\nvehicle (-32,0)\nraise 112\n"},
        {"ship end", RideTypeSwingingShip, TrackBaseSize5x1, 1, 4,
         "wooden type 1 top 0 z+0\nblock 13F\nvehicle (0,64)\nraise 112\n"},
        {"inverter platform", RideTypeSwingingInverterShip, TrackBaseSize4x1, 0, 2,
         "metal segment 5 type 0 z+0 extra 0\nmetal segment 8 type 0 z+0 extra 0\nparent 200091D0 (0,0) z+0 32x32x1\n"
         "block 1FF\nparent 20009192 (0,24) z+9 32x8x1\nvehicle (16,0)\nraise 176\n"},
        {"simulator far corner", RideTypeMotionSimulator, TrackBaseSize2x2, 0, 0,
         "wooden type 0 top 0 z+0\nwithbox 20008D5C (0,0) z+0 32x32x1 box (0,0,z+0)\n"
         "child 200087AF (0,0) z+0 32x1x7 box (0,2,z+2)\nchild 200087AC (0,0) z+0 1x32x7 box (2,0,z+2)\nblock 1FF\n"
         "raise 128\n"},
        {"course straight", RideTypeBoatHire, TrackLevel, 0, 0,
         "withbox 20007B49 (0,0) z+0 32x1x3 box (0,4,z+0)\nwithbox 20007B4A (0,0) z+0 32x1x3 box (0,28,z+0)\n"
         "block 0D0\nraise 16\n"},
        {"course dock", RideTypeBoatHire, TrackStationMiddle, 1, 0,
         "block 1FF\ntunnel B z+0 kind 6\nparent 200091C1 (0,0) z+0 8x32x1\nparent 200091BD (24,0) z+0 8x32x1\n"
         "parent 200091C3 (31,0) z+2 1x32x7\nraise 32\n"},
        {"course corner", RideTypeBoatHire, TrackLeftCurveVerySmall, 0, 0,
         "withbox 20007B4D (0,0) z+0 32x32x0 box (0,0,z+0)\nwithbox 20007B4E (0,0) z+0 3x3x3 box (28,28,z+2)\n"
         "block 0B0\nraise 16\n"},
        {"course right corner is the left turned", RideTypeBoatHire, TrackRightCurveVerySmall, 1, 0,
         "withbox 20007B4D (0,0) z+0 32x32x0 box (0,0,z+0)\nwithbox 20007B4E (0,0) z+0 3x3x3 box (28,28,z+2)\n"
         "block 0B0\nraise 16\n"},
        {"course corner posted first", RideTypeBoatHire, TrackLeftCurveVerySmall, 3, 0,
         "withbox 20007B54 (0,0) z+0 3x3x3 box (1,28,z+2)\nwithbox 20007B53 (0,0) z+0 32x32x0 box (0,0,z+0)\n"
         "block 190\nraise 16\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Trace(c.rideType, c.piece, c.r, c.tile), c.trace) << c.name;
}

// An entrance beyond a far edge leaves out that edge's fence only; a near
// fence stays whatever lies beyond it.
TEST_F(FlatDrawTest, EntranceBesideAFarEdgeLeavesOutThatFenceOnly) {
    Ride& ride = gGameState.rides[0];
    // Rotation 0, r 0: frame side 1 (-b) of the test tile is the tile at -y.
    ride.stationEntrances[0] = static_cast<uint16_t>(TX | (TY - 1) << 8);
    std::string trace = Trace(RideTypeMerryGoRound, TrackBaseSize3x3, 0, 1);
    EXPECT_EQ(trace.find("8D63"), std::string::npos) << trace;
    EXPECT_NE(trace.find("child 00008D60"), std::string::npos) << trace;
    ride.stationEntrances[0] = 0xFFFF;
    ride.stationExits[0] = static_cast<uint16_t>((TX + 1) | TY << 8);  // beyond the near +a edge
    trace = Trace(RideTypeMerryGoRound, TrackBaseSize3x3, 0, 8);
    EXPECT_NE(trace.find("withbox 00008D62"), std::string::npos) << trace;
}

// Nothing of the boat course stands on supports, whatever lies under it.
TEST_F(FlatDrawTest, BoatCourseDrawsNoSupports) {
    for (uint8_t piece : {TrackLevel, TrackStationFront, TrackStationRear, TrackStationMiddle, TrackLeftCurveVerySmall,
                          TrackRightCurveVerySmall})
        for (uint8_t r = 0; r < 4; ++r) {
            const std::string trace = Trace(RideTypeBoatHire, piece, r, 0);
            EXPECT_EQ(trace.find("wooden"), std::string::npos) << trace;
            EXPECT_EQ(trace.find("metal"), std::string::npos) << trace;
            EXPECT_NE(trace.find("raise"), std::string::npos) << trace;
        }
}

// A click on the moving part picks its car; with no car, or a train slot that
// names no car of this ride (the slots come from the park file), the part is
// drawn at rest and picks the ride.
TEST_F(FlatDrawTest, MovingPartPicksItsCarOnlyWhenTheSlotHoldsOne) {
    enum Slot { Valid, NoTrains, PastTheStore, NotACar, OtherRidesCar };
    for (Slot slot : {Valid, NoTrains, PastTheStore, NotACar, OtherRidesCar}) {
        SCOPED_TRACE(int(slot));
        SpritesReset();
        Ride& ride = gGameState.rides[0];
        ride.flags = 0;
        ride.trainHeads[0] = 0xFFFF;
        Vehicle& car = Car(5);  // swinging one way
        if (slot == NoTrains) ride.flags = 0;
        if (slot == PastTheStore) ride.trainHeads[0] = SpriteCount + 3;
        if (slot == NotACar) car.type = SpriteTypePerson;
        if (slot == OtherRidesCar) car.ride = 7;
        TrackClear();
        ride.type = RideTypeSwingingShip;
        MapElement* e = TrackPlace(TrackBaseSize5x1, 0, 4, 0);
        TileTrace();
        const uint32_t rest = ImageSwingingShipFirst, swung = ImageSwingingShipFirst + 5 * ImageSwingingShipFrameStride;
        const void* owner = slot == Valid ? static_cast<const void*>(&car) : e;
        bool shipSeen = false;
        for (const PaintEntry* p : EntriesOf(owner)) {
            const uint32_t image = p->image & 0x7FFFF;
            if (image != rest && image != swung) continue;
            shipSeen = true;
            EXPECT_EQ(image, slot == Valid ? swung : rest);
            EXPECT_EQ(p->kind, slot == Valid ? ViewportInteractionSprite : ViewportInteractionRide);
        }
        EXPECT_TRUE(shipSeen);
        EXPECT_EQ(gPaintCurrentKind, ViewportInteractionRide);
        EXPECT_EQ(gPaintCurrentElement, e);
    }
}

// The swing frames a ship shows: mirrored in orientations 2 and 3, and a
// frame beyond the swing (from a damaged park) shows the ship at rest.
TEST(FlatRidePainters, ShipFramesAreCheckedBeforeUse) {
    const struct {
        int8_t swing;
        uint8_t o, frame;
    } ship[] = {
        {0, 0, 0},  {5, 0, 5},   {-5, 0, 14}, {5, 2, 14},  {-5, 3, 5},  {9, 0, 9},
        {-9, 0, 18}, {10, 0, 0}, {-10, 1, 0}, {127, 0, 0}, {-128, 2, 0},
    };
    for (const auto& c : ship) EXPECT_EQ(SwingingShipFrame(c.swing, c.o), c.frame) << int(c.swing) << " o " << int(c.o);
    const struct {
        int8_t swing;
        uint8_t o;
        uint32_t image;
    } inverter[] = {
        {0, 0, ImageInverterShipRestA},       {0, 3, ImageInverterShipRestB},
        {1, 0, ImageInverterShipSwing},       {71, 0, ImageInverterShipSwing + 140},
        {-1, 0, ImageInverterShipSwing + 140}, {36, 1, ImageInverterShipSwing + 1 + 70},
        {1, 2, ImageInverterShipSwing + 140}, {-36, 2, ImageInverterShipSwing + 70},
        {72, 0, ImageInverterShipRestA},      {100, 1, ImageInverterShipRestB},
        {-72, 0, ImageInverterShipRestA},     {-128, 0, ImageInverterShipRestA},
    };
    for (const auto& c : inverter)
        EXPECT_EQ(SwingingInverterShipImage(c.swing, c.o), c.image) << int(c.swing) << " o " << int(c.o);
}

// The gravitron's lift step indexes its 48-entry tables: a larger frame is
// held at the last step.
TEST(FlatRidePainters, GravitronStepIsClampedToItsTables) {
    EXPECT_EQ(GravitronStep(nullptr), 0);
    Vehicle car{};
    for (const auto& [pitch, step] : {std::pair{0, 0}, {24, 24}, {47, 47}, {48, 47}, {200, 47}, {255, 47}}) {
        car.pitch = static_cast<uint8_t>(pitch);
        EXPECT_EQ(GravitronStep(&car), step) << pitch;
    }
    EXPECT_EQ(GravitronLift[0], -10);
    EXPECT_EQ(GravitronLift[23], 73);
    EXPECT_EQ(GravitronReach[12], 34);
    EXPECT_EQ(GravitronReach[47], -3);
}

// Riders behind the carousel's centre are not drawn: the test takes 13 off
// unsigned, so the places just before 13 wrap round and fail it too; 60 of
// the 128 turn steps hide each pair.
TEST(FlatRidePainters, CarouselRidersBehindTheCentreAreHidden) {
    uint32_t frame = 0;
    EXPECT_TRUE(MerryGoRoundRiderFrame(13, 0, &frame));
    EXPECT_EQ(frame, 0u);
    EXPECT_TRUE(MerryGoRoundRiderFrame(80, 0, &frame));
    EXPECT_EQ(frame, 67u);
    EXPECT_FALSE(MerryGoRoundRiderFrame(12, 0, &frame));
    EXPECT_FALSE(MerryGoRoundRiderFrame(0, 0, &frame));
    EXPECT_FALSE(MerryGoRoundRiderFrame(81, 0, &frame));
    EXPECT_TRUE(MerryGoRoundRiderFrame(117, 2, &frame));  // pair 1 sits 32 on: (117 + 32) & 127 = 21
    EXPECT_EQ(frame, 8u);
    for (uint8_t k = 0; k < 16; k += 2) {
        int hidden = 0;
        for (int t = 0; t < 128; ++t) hidden += !MerryGoRoundRiderFrame(static_cast<uint8_t>(t), k, &frame);
        EXPECT_EQ(hidden, 60) << int(k);
    }
}

// The carousel's turn is the car's quarter and the view's, and its frame;
// the simulator shows its doors while they open; the scrambled eggs' place
// stays below 216.
TEST(FlatRidePainters, TurnsDoorsAndPlaces) {
    Vehicle car{};
    car.direction = 24;  // the third quarter
    car.pitch = 5;
    gViewRotation = 1;
    EXPECT_EQ(MerryGoRoundTurn(&car), (3 + 1) * 32 % 128 + 5);
    gViewRotation = 0;
    EXPECT_EQ(MerryGoRoundTurn(nullptr), 0);
    car.restraints = 63;
    EXPECT_EQ(MotionSimulatorFrame(&car), 5);
    car.restraints = 64;
    EXPECT_EQ(MotionSimulatorFrame(&car), 1);
    car.restraints = 255;
    EXPECT_EQ(MotionSimulatorFrame(&car), 3);
    EXPECT_EQ(MotionSimulatorFrame(nullptr), 0);
    EXPECT_EQ(ScrambledEggsPlace(nullptr, 3), 48u);
    car.pitch = 200;
    EXPECT_EQ(ScrambledEggsPlace(&car, 3), (48u + 48 + 200) % 216);
}
