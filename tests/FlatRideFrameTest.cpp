// Every flat ride, ship, the wheel, the bumper cars and the boat hire on
// generated images, in motion: a few frames of each one's cycle framed in all
// four rotations and compared by hash (tests/HashRecord.h).
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "TrackPaintFixture.h"
#include "datagen/Datagen.h"
#include "engine/SpriteStore.h"
#include "world/PersonRecord.h"
#include "render/ImageIds.h"
#include "render/ViewportPaint.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "rides/VehicleRecord.h"
#include "tests/FrameCheck.h"
#include "world/Surface.h"
#include "world/MapInit.h"

namespace {

constexpr int CentreX = 65, CentreY = 63;
// LandSet is given height 4, the same as LandBase, so the ground and the track pieces built at
// LandBase sit at one level. Reset passes WaterBase / 4 = 2 as the water level.
constexpr uint8_t LandBase = 4, WaterBase = 8;  // the lake: water level 2 (z 32)

// What a car shows: its frames, doors and riders.
struct CarLook {
    // Fields are copied straight onto the vehicle by Car. Pitch is used as the animation frame;
    // Space Rings wraps it modulo its frame count. Direction is masked to 0..31 for bumper cars
    // and boats. Riders is the number of person sprites created and seated.
    uint8_t pitch, bank, restraints, direction, riders;
};

struct FlatScene {
    // The track painter that was installed before the swap, put back by the destructor.
    ElementPainter saved;

    FlatScene() {
        // A load failure is recorded here, but the fixture is still built and the test goes on.
        EXPECT_TRUE(StandInImagesLoad());
        saved = ElementPaintTable[MapElementTypeTrack];
        ElementPaintTable[MapElementTypeTrack] = TrackTestPaint;
    }
    ~FlatScene() {
        ElementPaintTable[MapElementTypeTrack] = saved;
        ImageDataUnload();
        // The test changes gViewRotation for every frame, so it is set back to 0 for later tests.
        gViewRotation = 0;
    }
    // Flat land (a lake for boats), a ride of the type with its first piece.
    void Reset(uint8_t rideType, bool water) {
        // Clears the whole game state, so rides, trains and flags from the previous case or
        // rotation cannot leak in. Sprites and the map are rebuilt after the clear.
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        MapInit();
        gGameState.weather.gloom = 0;
        gMapSelection = MapSelection{};
        // Paints 25 x 25 tiles, from 12 below to 12 above the centre on each axis. SurfaceFind
        // takes world coordinates, so tile numbers are scaled by 32.
        for (int ty = CentreY - 12; ty <= CentreY + 12; ++ty)
            for (int tx = CentreX - 12; tx <= CentreX + 12; ++tx) {
                LandPaintTest::LandSet(tx, ty, 4, 0);
                if (water) SurfaceWaterLevelSet(*SurfaceFind(tx * 32, ty * 32), WaterBase / 4);
            }
        // Ride 0 is the only ride set up; every vehicle made by Car points at it.
        Ride& ride = gGameState.rides[0];
        ride.type = rideType;
        ride.trackMainColour = 1;
        ride.trackAdditionalColour = 18;
        ride.supportsColour = 24;
        // Packed colour pair: 12 in the low byte and 20 in the high byte, so 12 | 20 << 8 =
        // 0x140C. Car gives each vehicle the same value.
        for (uint16_t& c : ride.vehicleColours) c = static_cast<uint16_t>(12 | 20 << 8);
        // 0xFFFF marks an unused slot. No station entrance, exit, start or train exists until Car
        // fills trainHeads.
        for (int s = 0; s < 4; ++s) ride.stationEntrances[s] = ride.stationExits[s] = ride.stationStarts[s] = 0xFFFF;
        for (uint16_t& h : ride.trainHeads) h = 0xFFFF;
        ride.stationCount = 1;
    }
    // Places one map element for each block of the piece. TrackBlockGet returns null past the last
    // block, which ends the loop, and at most 16 blocks are read. Block offsets are rotated by
    // direction and added to the tile's world position.
    static void Piece(uint8_t piece, int tx, int ty, uint8_t direction, uint8_t base) {
        for (uint8_t k = 0; k < 16; ++k) {
            const TrackBlock* b = TrackBlockGet(piece, k);
            if (b == nullptr) break;
            const TrackPoint at = TrackRotate(b->x, b->y, direction);
            MapElement* e = MapElementInsert(tx * 32 + at.x, ty * 32 + at.y, base, 0x0F);
            ASSERT_NE(e, nullptr);
            // The element type goes in the bits above the low two, which hold the direction, 0..3.
            e->typeDirection = static_cast<uint8_t>(MapElementTypeTrack << 2 | direction);
            // Each piece stands 8 height units tall above its base.
            e->clearanceHeight = static_cast<uint8_t>(base + 8);
            e->data[0] = piece;
            e->data[1] = k;
        }
    }
    // A train of one car at (x, y, z) with its riders (persons riding, in
    // their seats' colours).
    static Vehicle& Car(uint8_t train, uint8_t carType, int32_t x, int32_t y, int32_t z, const CarLook& look) {
        Ride& ride = gGameState.rides[0];
        Sprite* s = SpriteCreate(false);
        EXPECT_NE(s, nullptr);
        s->type = SpriteTypeVehicle;
        Vehicle& v = *SpriteAsVehicle(*s);
        SpriteMoveToList(*s, SpriteListTrainHeads);
        v.ride = 0;
        v.carType = carType;
        v.colours = static_cast<uint16_t>(12 | 20 << 8);
        v.pitch = look.pitch;
        v.bank = look.bank;
        v.restraints = look.restraints;
        v.direction = look.direction;
        v.nextCar = 0xFFFF;
        v.boxHalfWidth = CarTypeFlagsTable[carType].halfWidth;
        v.boxHeightAbove = CarTypeFlagsTable[carType].heightAbove;
        v.boxDepthBelow = CarTypeFlagsTable[carType].heightBelow;
        // Every seat is emptied first; only the first look.riders seats get a person.
        for (uint16_t& r : v.riders) r = 0xFFFF;
        v.ridersAssigned = v.ridersSeated = look.riders;
        for (uint8_t k = 0; k < look.riders; ++k) {
            Sprite* p = SpriteCreate(false);
            EXPECT_NE(p, nullptr);
            p->type = SpriteTypePerson;
            Person& rider = *SpriteAsPerson(*p);
            SpriteMoveToList(*p, SpriteListPersons);
            rider.state = PersonStateOnRide;
            // Colours vary by seat so each rider is told apart. For example, rider 2 gets shirt 6
            // (2*3 % 28) and trousers 17 ((2*5+7) % 28).
            rider.shirtColour = static_cast<uint8_t>(k * 3 % 28);
            rider.trousersColour = static_cast<uint8_t>((k * 5 + 7) % 28);
            v.riders[k] = p->index;
            v.riderColours[k] = rider.shirtColour;
        }
        // The move comes after every box field is set, since the screen box is worked out when the
        // sprite is placed under the current view rotation.
        SpriteMove(*s, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
        ride.trainHeads[train] = s->index;
        ride.trainCount = static_cast<uint8_t>(train + 1);
        ride.flags |= RideFlagTrainsExist;
        return v;
    }
    // Renders into a zeroed, byte-per-pixel buffer of width x height with a viewport of the same
    // size. The view is centred on the middle of the centre tile (65*32+16 = 2096, 63*32+16 =
    // 2032) at height cz. The test passes LandBase*4+40 = 56.
    static std::vector<uint8_t> Frame(int width, int height, int cz) {
        std::vector<uint8_t> screen(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        DrawTarget target{screen.data(), 0, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0, 0};
        Viewport vp{static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0, 0, 0, 0,
                    static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0, 0};
        const ViewPoint at = ViewportCentreOn(vp, CentreX * 32 + 16, CentreY * 32 + 16, cz);
        vp.viewX = static_cast<int16_t>(at.x);
        vp.viewY = static_cast<int16_t>(at.y);
        ViewportPaint(vp, target);
        return screen;
    }
};


// The ride's base, its moving part and any cars; boats on the lake's surface.
void SceneBuild(uint8_t rideType, const CarLook& look) {
    const RideTypeTrackPreviewEntry& first = RideTypeTrackPreviewTable[rideType];
    // Boats are built on the lake at water base 8; every other ride stands on the land at base 4.
    const uint8_t Base = rideType == RideTypeBoatHire ? WaterBase : LandBase;
    const int32_t x = CentreX * 32, y = CentreY * 32;
    // World z is base*4 plus the ride type's vehicle offset. Land rides start at 16, boats at 32,
    // which is the water surface.
    const int32_t z = Base * 4 + RideTypeInfoTable[rideType].vehicleZ;
    const uint8_t vehicleType = RideTypeVehicleLists[rideType][0];
    const uint8_t carType = VehicleTypeCarsTable[vehicleType].defaultCar;
    switch (rideType) {
    case RideTypeBumperCars:
        // One 4x4 base piece, with its origin tile one less than the centre in both x and y.
        FlatScene::Piece(TrackBaseSize4x4, CentreX - 1, CentreY - 1, 0, Base);
        // Cars about the floor, turned by the look's direction.
        for (uint8_t k = 0; k < 3; ++k) {
            CarLook car = look;
            car.direction = static_cast<uint8_t>((look.direction + 10 * k) & 31);
            FlatScene::Car(k, carType, x + 8 + 20 * k, y - 4 + 16 * k, z, car);
        }
        return;
    case RideTypeBoatHire:
        // Four pieces make the boat course: a station, a straight, and two very small curves. The
        // second curve is on the row above, facing direction 1.
        FlatScene::Piece(TrackStationFront, CentreX + 1, CentreY, 0, Base);
        FlatScene::Piece(TrackLevel, CentreX, CentreY, 0, Base);
        FlatScene::Piece(TrackLeftCurveVerySmall, CentreX - 1, CentreY, 0, Base);
        FlatScene::Piece(TrackRightCurveVerySmall, CentreX - 1, CentreY - 1, 1, Base);
        // Two boats, each using the default car of its own vehicle-list entry (0 and 1), turned 0
        // and 12 steps apart. Boat 1 sits at (x-16, y-26) because 8-24 = -16 and 44-70 = -26.
        for (uint8_t k = 0; k < 2; ++k) {
            CarLook boat = look;
            boat.direction = static_cast<uint8_t>((look.direction + 12 * k) & 31);
            FlatScene::Car(k, VehicleTypeCarsTable[RideTypeVehicleLists[rideType][k]].defaultCar, x + 8 - 24 * k,
                           y + 44 - 70 * k, z, boat);
        }
        return;
    default:
        // Every other ride is one preview piece at the centre tile, with one car or more added
        // below.
        FlatScene::Piece(static_cast<uint8_t>(first.firstPiece), CentreX, CentreY, 0, Base);
        break;
    }
    // Four rings share one spot, their frames 20 apart modulo the ring frame count. Riders
    // alternate 0, 1, 0, 1 whatever the look says. At pitch 61, ring 3 shows frame (61+60) modulo
    // that count.
    if (rideType == RideTypeSpaceRings) {
        for (uint8_t q = 0; q < 4; ++q) {
            CarLook ring = look;
            ring.pitch = static_cast<uint8_t>((look.pitch + 20 * q) % ImageSpaceRingsFrameCount);
            ring.riders = q & 1;
            FlatScene::Car(q, carType, x + 16, y + 16, z, ring);
        }
        return;
    }
    // One car in the middle of the centre tile, +16 on each axis.
    FlatScene::Car(0, carType, x + 16, y + 16, z, look);
}

// One ride type's test data: three looks and a hash for each look and view rotation.
struct FlatCase {
    uint8_t rideType;
    CarLook frames[3];
    uint64_t expected[3][4];  // by frame and view rotation
    // A ride whose look does not move: its frames are drawn alike.
    bool still = false;
};

}  // namespace

// For every case, frame and rotation, a scene is built and drawn, then its hash is compared. The
// change between frames is also checked, per rotation, against the still flag.
TEST(FlatRideFrameTest, EveryFlatRideInMotionMatchesItsHashes) {
    const int w = 320, h = 300;
    const FlatCase cases[] = {
        {RideTypeBumperCars,
         {{0, 0, 0, 0, 1}, {0, 0, 0, 6, 1}, {0, 0, 0, 20, 0}},
         {{0x5ccf6a4784dbfaa8u, 0x82e49847570bb772u, 0xc369d5c2a3871e01u, 0x82c16c9e80b01664u},
          {0xf747db9258201ec0u, 0x8ee3d766d53fe3abu, 0xd05aef3c6222b6ebu, 0xdfeb30ea549a5187u},
          {0x9e18f5de8ef623d3u, 0x523d106d159f8f7du, 0x31edb340b2c8f8e8u, 0xf6aeb7143675aefcu}}},
        {RideTypeSwingingShip,
         {{0, 0, 0, 0, 6}, {5, 0, 0, 0, 16}, {static_cast<uint8_t>(-8), 0, 0, 0, 3}},
         {{0x448b7af14752be61u, 0xe0808b8f12f8de9du, 0x7b556b321b1b25e5u, 0xbfb6caffa2c47b25u},
          {0xeb4f0538abaf00d6u, 0x8bfdd43950296654u, 0x396094e1bd589902u, 0x057c8c67a1a849fcu},
          {0xec3643cb9e6785f5u, 0xfe84369aa13d4a62u, 0xd386c001a89cf294u, 0x42acfeac38019098u}}},
        {RideTypeSwingingInverterShip,
         {{0, 0, 0, 0, 8}, {20, 0, 0, 0, 8}, {static_cast<uint8_t>(-34), 0, 0, 0, 8}},
         {{0x7a7d7ab8aa46b34fu, 0x1dd3203f57b02e4bu, 0x8ce4b41b464ff3bdu, 0x150176fbff6f9e20u},
          {0x7bfca5409f6be346u, 0xbcd7a4dd66e0b783u, 0x98e03b9bd835bffau, 0xb5f666a4e5be01a4u},
          {0x1d721dfe4549dc74u, 0x318df3a1ddf040c0u, 0x230c181bf1191804u, 0xb9d72ee1fcc52073u}}},
        {RideTypeMerryGoRound,
         {{0, 0, 0, 0, 16}, {11, 0, 0, 8, 10}, {27, 0, 0, 24, 16}},
         {{0x0ab71be1199f6c35u, 0xc1ac8b72ca0614e7u, 0x24ee50f1a3aa5405u, 0x02c1a5b896623eb1u},
          {0xd52e59eaba97a45bu, 0x07d602f6b7eab5b9u, 0xa1f80b16c9665c94u, 0x35a4f43f4d4bc5fbu},
          {0xf0858fa919366400u, 0x02e8bdeff31b6054u, 0xb71080c197cde4cdu, 0x48da4d61a4874a8du}}},
        {RideTypeFerrisWheel,
         {{0, 0, 0, 0, 10}, {37, 0, 0, 0, 20}, {101, 0, 0, 0, 32}},
         {{0xce0a41ab0b86fedau, 0x4ec98be9dba1300cu, 0xa74f089d208476cbu, 0xa70578e3555911f6u},
          {0xa337ee08284d18fdu, 0xb66da3e72703199cu, 0x5c66c26c9887c65cu, 0x0c86d4e18ce92d05u},
          {0x19d6e4a2a24dda37u, 0xd71c57bd93abfa75u, 0x5b801d37213d3bbeu, 0xb6ebb0f5d3786625u}}},
        {RideTypeMotionSimulator,
         {{0, 0, 0, 0, 0}, {0, 0, 180, 0, 4}, {17, 0, 0, 0, 8}},
         {{0xe5b395340cf6dad8u, 0x73ac38d4646a6aaeu, 0xab7dfd7a00f94f4au, 0x1dc85060bce9b3c2u},
          {0x0f903ef882fdfab6u, 0xc527ad8bd23e5a98u, 0xab7dfd7a00f94f4au, 0x1dc85060bce9b3c2u},
          {0xce73332ebdc6637au, 0x3b0171eb45c4ad21u, 0xb81f6589ed268619u, 0x036f0a56dfe63157u}}},
        // The cinema is a closed building, nothing of it animated: the film and
        // its riders are inside, so empty, half full and full look alike.
        {RideTypeCinema3D,
         {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 10}, {0, 0, 0, 0, 20}},
         {{0x5e048002c523fdcdu, 0x41e972bdd4173971u, 0x88dd3e7fb1e01970u, 0x0188b52803445204u},
          {0x5e048002c523fdcdu, 0x41e972bdd4173971u, 0x88dd3e7fb1e01970u, 0x0188b52803445204u},
          {0x5e048002c523fdcdu, 0x41e972bdd4173971u, 0x88dd3e7fb1e01970u, 0x0188b52803445204u}},
         true},
        {RideTypeGravitron,
         {{0, 0, 0, 0, 4}, {12, 5, 0, 0, 8}, {30, 11, 0, 0, 8}},
         {{0x43cfb15ac12aba5eu, 0xaf8a05d60031dff8u, 0x8fff3c9ffec7425fu, 0xa247bf6488dba02cu},
          {0x73f3baefd5594ab2u, 0x05cab1b11a947ec0u, 0xd5ae523a62971733u, 0xee75f0a251b07938u},
          {0x2d997508459d439fu, 0x53f754cb5938e0cbu, 0x05f8846de68c63b5u, 0xf27914033f3c6dfbu}}},
        {RideTypeSpaceRings,
         {{0, 0, 0, 0, 1}, {22, 0, 0, 0, 1}, {61, 0, 0, 0, 1}},
         {{0xf2fc9f426ff5f662u, 0x9a8cf95c249a85b2u, 0xc792bbe2bf4cecabu, 0x529674e87446fd46u},
          {0xb1c6b97b16934209u, 0x4b5c43085ca848f7u, 0x96c12c60dd2cb805u, 0x2133f966ec168fecu},
          {0xf9a7a9c137ff466du, 0xc3b3b520b4b8251cu, 0x406c05faba02c6cdu, 0x2b87713507f128a7u}}},
        {RideTypeScrambledEggs,
         {{0, 0, 0, 0, 6}, {7, 0, 0, 8, 12}, {13, 0, 0, 16, 18}},
         {{0xfc4924e03d658e17u, 0x9cfdab91cea41474u, 0xff322fbe3823729du, 0x21c88000d6cf5885u},
          {0x360152dcc0117f23u, 0xc41056e32b4fbdd1u, 0x4250e96911cf0371u, 0x014c4b0635bbe74bu},
          {0xb51deeb03d1ed4fbu, 0x1261519f88568165u, 0xdf79cb831baed620u, 0x91a4b7dbfdf842c1u}}},
        {RideTypeHauntedHouse,
         {{0, 0, 0, 0, 0}, {6, 0, 0, 0, 8}, {18, 0, 0, 0, 16}},
         {{0x3cae7257f16c7bcbu, 0x3cd484220a806befu, 0x54dbe0fa59044afeu, 0x56d29393025c3aeeu},
          {0x21efb705da9284bcu, 0x748be47b3f559ae3u, 0x54dbe0fa59044afeu, 0x56d29393025c3aeeu},
          {0xc19a67e43dd5f8bcu, 0x0eee3fb88591c23cu, 0x54dbe0fa59044afeu, 0x56d29393025c3aeeu}}},
        {RideTypeBoatHire,
         {{0, 0, 0, 0, 1}, {0, 0, 0, 8, 2}, {0, 0, 0, 22, 1}},
         {{0x223f9fcabdd0f32du, 0xcef10040937137deu, 0xb9d763c488110bc7u, 0xbea7f23dcdc16735u},
          {0x6e25b9fea1e3f9b5u, 0xfc46f8aa8b76afa3u, 0x2d4fddb137f03802u, 0xd512db840f51d742u},
          {0x9407a4ef91d05f89u, 0x40279a6d73f25766u, 0x66bbe3d3c8e2c5cbu, 0xa5a7038499c4944du}}},
    };
    // One fixture serves every case, so the images are loaded once and the painter is swapped
    // once.
    FlatScene scene;
    for (const FlatCase& c : cases) {
        // The last frame drawn at each rotation, so frames are compared only within the same
        // rotation.
        std::vector<uint8_t> previous[4];
        for (int f = 0; f < 3; ++f) {
            bool moved = false;
            for (uint8_t rotation = 0; rotation < 4; ++rotation) {
                // The cars' screen boxes follow the view's rotation when they are placed.
                gViewRotation = rotation;
                // The scene is rebuilt for every rotation, after gViewRotation is set, so sprite
                // boxes match the view and no sprites pile up. Only boat hire gets water.
                scene.Reset(c.rideType, c.rideType == RideTypeBoatHire);
                // Drawn before any ride is built, so FrameHashExpect also gets an image of the
                // bare ground.
                const std::vector<uint8_t> ground = FlatScene::Frame(w, h, LandBase * 4 + 40);
                SceneBuild(c.rideType, c.frames[f]);
                const std::vector<uint8_t> frame = FlatScene::Frame(w, h, LandBase * 4 + 40);
                // Record names look like FlatRideFrame<type>_<frame>_<rotation>, with the ride
                // type written as a number.
                FrameHashExpect("FlatRideFrame" + std::to_string(c.rideType) + "_" + std::to_string(f) + "_" +
                                    std::to_string(rotation),
                                w, h, frame, ground, c.expected[f][rotation]);
                // Frame 0 never counts as motion. A later frame counts if it differs from the one
                // before at any rotation.
                moved |= f > 0 && frame != previous[rotation];
                previous[rotation] = frame;
            }
            // The motion is drawn: each frame differs from the one before, seen from some side.
            if (f > 0) {
                // A still ride must match at every rotation. A moving ride need only differ at
                // one: the simulator's frame 1 and the haunted house's frames keep the same hashes
                // at rotations 2 and 3.
                EXPECT_EQ(moved, !c.still) << "ride type " << int(c.rideType) << ", frame " << f;
            }
        }
    }
}

// Every image of the flat rides' ranges is drawn: none is left the marker an
// undrawn image is (16 x 8).
TEST(FlatRideFrameTest, EveryFlatRideImageIsDrawn) {
    // This test loads the images itself, since it uses no FlatScene, and unloads them at the end.
    ASSERT_TRUE(StandInImagesLoad());
    const struct {
        const char* name;
        uint32_t first, count;
    } ranges[] = {
        {"arena", ImageBumperCarsFloor, 13},
        {"ship", ImageSwingingShipFirst, ImageSwingingShipFrameCount * ImageSwingingShipFrameStride + 4},
        {"inverter at rest", ImageInverterShipRestA, 1},
        {"inverter at rest b", ImageInverterShipRestB, 1},
        {"inverter", ImageInverterShipSwing, 2 * ImageInverterShipSwingSteps + 4},
        {"eggs", ImageScrambledEggsFirst, ImageScrambledEggsCount + ImageScrambledEggsRiderCount},
        {"carousel", ImageMerryGoRoundFirst, ImageMerryGoRoundCount + ImageMerryGoRoundRiderCount},
        {"floors and fences", ImageFlatBaseFloorFirst, 8},
        {"rings' fences", ImageSpaceRingsFenceFirst, 4},
        {"wheel", ImageFerrisWheelFirst, 32 + 512 + 4},
        {"simulator", ImageSimulatorCapsule, 4 * ImageSimulatorFrameCount + 8},
        {"cinema and house", ImageCinema3D, 8 + 4 * ImageHauntedHouseDoorFrames},
        {"gravitron arm and supports", ImageGravitronArmBack, 2 * 2 * ImageGravitronArmSteps + 4},
        {"gravitron gondola and riders", ImageGravitronGondola, ImageGravitronLast - ImageGravitronGondola + 1},
        {"rings", ImageSpaceRingsFirst, ImageSpaceRingsLast - ImageSpaceRingsFirst + 1},
        {"boat course", ImageBoatHireEdgeFirst, 12},
        {"docks", ImageBoatHireDockFirst, 8},
        {"simulator's fences", ImageSpiralSlideFenceFirst, 4},
    };
    // Walks every id from first to first + count - 1. Each must have an entry, and none may keep
    // the 16 x 8 size. The id is printed in hex with the range name.
    for (const auto& r : ranges)
        for (uint32_t i = r.first; i < r.first + r.count; ++i) {
            const ImageEntry* e = ImageEntryGet(i);
            ASSERT_NE(e, nullptr);
            EXPECT_FALSE(e->width == 16 && e->height == 8) << r.name << std::hex << " image 0x" << i;
        }
    ImageDataUnload();
}
