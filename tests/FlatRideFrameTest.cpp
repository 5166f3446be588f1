// Every flat ride, ship, the wheel, the bumper cars and the boat hire on
// generated images, in motion: a few frames of each one's cycle framed in all
// four rotations and compared by hash; a PNG of a differing frame is written
// next to the build. To take new hashes after a deliberate change, run the
// test, look at the written PNGs and copy the printed hashes in.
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

namespace {

constexpr int CentreX = 65, CentreY = 63;
constexpr uint8_t LandBase = 4, WaterBase = 8;  // the lake: water level 2 (z 32)

// What a car shows: its frames, doors and riders.
struct CarLook {
    uint8_t pitch, bank, restraints, direction, riders;
};

struct FlatScene {
    Bytes index, pixels;
    ElementPainter saved;

    FlatScene() {
        DatagenImagesBuild(index, pixels);
        EXPECT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()));
        saved = ElementPaintTable[MapElementTypeTrack];
        ElementPaintTable[MapElementTypeTrack] = TrackTestPaint;
    }
    ~FlatScene() {
        ElementPaintTable[MapElementTypeTrack] = saved;
        ImageDataUnload();
        gViewRotation = 0;
    }
    // Flat land (a lake for boats), a ride of the type with its first piece.
    void Reset(uint8_t rideType, bool water) {
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        MapInit();
        gGameState.weather.gloom = 0;
        gMapSelection = MapSelection{};
        for (int ty = CentreY - 12; ty <= CentreY + 12; ++ty)
            for (int tx = CentreX - 12; tx <= CentreX + 12; ++tx) {
                LandPaintTest::LandSet(tx, ty, 4, 0);
                if (water) SurfaceWaterLevelSet(*SurfaceFind(tx * 32, ty * 32), WaterBase / 4);
            }
        Ride& ride = gGameState.rides[0];
        ride.type = rideType;
        ride.trackMainColour = 1;
        ride.trackAdditionalColour = 18;
        ride.supportsColour = 24;
        for (uint16_t& c : ride.vehicleColours) c = static_cast<uint16_t>(12 | 20 << 8);
        for (int s = 0; s < 4; ++s) ride.stationEntrances[s] = ride.stationExits[s] = ride.stationStarts[s] = 0xFFFF;
        for (uint16_t& h : ride.trainHeads) h = 0xFFFF;
        ride.stationCount = 1;
    }
    static void Piece(uint8_t piece, int tx, int ty, uint8_t direction, uint8_t base) {
        for (uint8_t k = 0; k < 16; ++k) {
            const TrackBlock* b = TrackBlockGet(piece, k);
            if (b == nullptr) break;
            const TrackPoint at = TrackRotate(b->x, b->y, direction);
            MapElement* e = MapElementInsert(tx * 32 + at.x, ty * 32 + at.y, base, 0x0F);
            ASSERT_NE(e, nullptr);
            e->typeDirection = static_cast<uint8_t>(MapElementTypeTrack << 2 | direction);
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
        for (uint16_t& r : v.riders) r = 0xFFFF;
        v.ridersAssigned = v.ridersSeated = look.riders;
        for (uint8_t k = 0; k < look.riders; ++k) {
            Sprite* p = SpriteCreate(false);
            EXPECT_NE(p, nullptr);
            p->type = SpriteTypePerson;
            Person& rider = *SpriteAsPerson(*p);
            SpriteMoveToList(*p, SpriteListPersons);
            rider.state = PersonStateOnRide;
            rider.shirtColour = static_cast<uint8_t>(k * 3 % 28);
            rider.trousersColour = static_cast<uint8_t>((k * 5 + 7) % 28);
            v.riders[k] = p->index;
            v.riderColours[k] = rider.shirtColour;
        }
        SpriteMove(*s, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
        ride.trainHeads[train] = s->index;
        ride.trainCount = static_cast<uint8_t>(train + 1);
        ride.flags |= RideFlagTrainsExist;
        return v;
    }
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
    const uint8_t Base = rideType == RideTypeBoatHire ? WaterBase : LandBase;
    const int32_t x = CentreX * 32, y = CentreY * 32;
    const int32_t z = Base * 4 + RideTypeInfoTable[rideType].vehicleZ;
    const uint8_t vehicleType = RideTypeVehicleLists[rideType][0];
    const uint8_t carType = VehicleTypeCarsTable[vehicleType].defaultCar;
    switch (rideType) {
    case RideTypeBumperCars:
        FlatScene::Piece(TrackBaseSize4x4, CentreX - 1, CentreY - 1, 0, Base);
        // Cars about the floor, turned by the look's direction.
        for (uint8_t k = 0; k < 3; ++k) {
            CarLook car = look;
            car.direction = static_cast<uint8_t>((look.direction + 10 * k) & 31);
            FlatScene::Car(k, carType, x + 8 + 20 * k, y - 4 + 16 * k, z, car);
        }
        return;
    case RideTypeBoatHire:
        FlatScene::Piece(TrackStationFront, CentreX + 1, CentreY, 0, Base);
        FlatScene::Piece(TrackLevel, CentreX, CentreY, 0, Base);
        FlatScene::Piece(TrackLeftCurveVerySmall, CentreX - 1, CentreY, 0, Base);
        FlatScene::Piece(TrackRightCurveVerySmall, CentreX - 1, CentreY - 1, 1, Base);
        for (uint8_t k = 0; k < 2; ++k) {
            CarLook boat = look;
            boat.direction = static_cast<uint8_t>((look.direction + 12 * k) & 31);
            FlatScene::Car(k, VehicleTypeCarsTable[RideTypeVehicleLists[rideType][k]].defaultCar, x + 8 - 24 * k,
                           y + 44 - 70 * k, z, boat);
        }
        return;
    default:
        FlatScene::Piece(static_cast<uint8_t>(first.firstPiece), CentreX, CentreY, 0, Base);
        break;
    }
    if (rideType == RideTypeSpaceRings) {
        for (uint8_t q = 0; q < 4; ++q) {
            CarLook ring = look;
            ring.pitch = static_cast<uint8_t>((look.pitch + 20 * q) % ImageSpaceRingsFrameCount);
            ring.riders = q & 1;
            FlatScene::Car(q, carType, x + 16, y + 16, z, ring);
        }
        return;
    }
    FlatScene::Car(0, carType, x + 16, y + 16, z, look);
}

struct FlatCase {
    uint8_t rideType;
    CarLook frames[3];
    uint64_t expected[3][4];  // by frame and view rotation
};

}  // namespace

TEST(FlatRideFrameTest, EveryFlatRideInMotionMatchesItsHashes) {
    const int w = 320, h = 300;
    const FlatCase cases[] = {
        {RideTypeBumperCars,
         {{0, 0, 0, 0, 1}, {0, 0, 0, 6, 1}, {0, 0, 0, 20, 0}},
         {{0xe9c9d3ca1057a1b5u, 0x3aad2632f0aea007u, 0x4f74cd770075cc64u, 0x8587d87a300e71du},
          {0xff566519f3b2c1b8u, 0xb37ba8ddd6acb802u, 0x92b00cc871a3612du, 0x31684acb8188bf93u},
          {0xe6a38d0256ed35f9u, 0xf242581dc4cbb6fdu, 0x3fd69d01bab1155bu, 0xa92dcea9109c8c53u}}},
        {RideTypeSwingingShip,
         {{0, 0, 0, 0, 6}, {5, 0, 0, 0, 16}, {static_cast<uint8_t>(-8), 0, 0, 0, 3}},
         {{0xc8b1cd1c74477fe8u, 0x743e4a5c87df0f4bu, 0x8591923f58a3f82bu, 0xacca0f1ec23d6b3eu},
          {0x768af60b0a78a61eu, 0xf1627186d7090122u, 0x52b92829192eccc3u, 0x1f790d5c700c23a3u},
          {0x3b024dc8be86c06u, 0x3d6568c49984a91cu, 0xde4270f456b3c73fu, 0x9026fb58d5a1889u}}},
        {RideTypeSwingingInverterShip,
         {{0, 0, 0, 0, 8}, {20, 0, 0, 0, 8}, {static_cast<uint8_t>(-34), 0, 0, 0, 8}},
         {{0x155b090866d92c4du, 0x84c91f87e690c3eu, 0x43d40ac702586971u, 0x37010db024187ca8u},
          {0x311fdfaf87d16baeu, 0xccca0de141cc96a9u, 0x7d39a0d2c3c79b4au, 0x2e85c6b3dd4190efu},
          {0x642855a77bb4a2ccu, 0xfd744ff5f9004061u, 0xf0ff0889a20ab629u, 0xbdd8f759821897c0u}}},
        {RideTypeMerryGoRound,
         {{0, 0, 0, 0, 16}, {11, 0, 0, 8, 10}, {27, 0, 0, 24, 16}},
         {{0x5448e6116adb8c1au, 0x24da9893271dd00fu, 0x9f2d0e2ad06bec7u, 0x6d4c390c70563855u},
          {0x3f622bd4a05b9bb3u, 0xad90a088ab66c0d5u, 0xc78a0fd1b2f47a85u, 0x39541a94d9f45f50u},
          {0x82589413c5842844u, 0x5d8357bb339b4192u, 0xc6a07a170de06afcu, 0x75ebcf8a6efb6d7au}}},
        {RideTypeFerrisWheel,
         {{0, 0, 0, 0, 10}, {37, 0, 0, 0, 20}, {101, 0, 0, 0, 32}},
         {{0xb16298ee5f4959f2u, 0xc147882002eb41fu, 0xdccb387e71389a77u, 0xcd68b2a18c039aecu},
          {0xd74268e502dd2bbau, 0xf76a527cf017ca5bu, 0x64f6696c669ea9a3u, 0xdeb63c97dd2fd005u},
          {0x409e683094885edcu, 0x84037d16279f45b5u, 0xa6f865a44e5de401u, 0xaa11334bb7adea50u}}},
        {RideTypeMotionSimulator,
         {{0, 0, 0, 0, 0}, {0, 0, 180, 0, 4}, {17, 0, 0, 0, 8}},
         {{0xc361aa609fd3cbfbu, 0x9c5ea7d5dc18a36bu, 0x89ee50447470758cu, 0x39310db8be19acd9u},
          {0xe4516456d4401c55u, 0x60a74e21d545dee5u, 0x89ee50447470758cu, 0x39310db8be19acd9u},
          {0x9b79c3353996becbu, 0x8256eb4052f7b06au, 0x2f5d6b3484977b78u, 0x40ceff0ad80b1baau}}},
        {RideTypeCinema3D,
         {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 10}, {0, 0, 0, 0, 20}},
         {{0xd4d2afb86cf358e8u, 0xd23b05e3ad4f8526u, 0x7de1729490346f7fu, 0xd61b952d5f357c4cu},
          {0xd4d2afb86cf358e8u, 0xd23b05e3ad4f8526u, 0x7de1729490346f7fu, 0xd61b952d5f357c4cu},
          {0xd4d2afb86cf358e8u, 0xd23b05e3ad4f8526u, 0x7de1729490346f7fu, 0xd61b952d5f357c4cu}}},
        {RideTypeGravitron,
         {{0, 0, 0, 0, 4}, {12, 5, 0, 0, 8}, {30, 11, 0, 0, 8}},
         {{0xc5005a5a6c7f8bbu, 0xf8e9b34ed6d51dfcu, 0xf758d0bf8756b1edu, 0xf0eba7abc35ea695u},
          {0x2d34094e4b294d53u, 0x5f30b4a11a37efd3u, 0xf68e27128268a88au, 0x5450195c53994154u},
          {0x6e3059f4484aadu, 0x4776ec317c5627d4u, 0x478d0c1ec18f1d8u, 0x71e4c25be20dc2deu}}},
        {RideTypeSpaceRings,
         {{0, 0, 0, 0, 1}, {22, 0, 0, 0, 1}, {61, 0, 0, 0, 1}},
         {{0x4d9bc37deaa5aceeu, 0xd7ff39f70ad16698u, 0xf2968ca84db027c3u, 0xeed386bd2d2f531du},
          {0x3c8bfa1e9288a80u, 0x7ae9b3f82d66d9b2u, 0x9856280fb7860a37u, 0x5e1b65cf21ab3d7cu},
          {0x4fa6c06814322911u, 0xb9e267e3b31b7462u, 0x232090db5dcc741bu, 0x82b067a623633cb4u}}},
        {RideTypeScrambledEggs,
         {{0, 0, 0, 0, 6}, {7, 0, 0, 8, 12}, {13, 0, 0, 16, 18}},
         {{0x8a6b5b770024ee02u, 0x35f693e1175fb452u, 0x96a50c7ff7b77d55u, 0x8b1b2fcefb25ea9bu},
          {0x84a5ad75893b01e6u, 0xbb73e98922ab99c0u, 0x6f2fa798a0330b89u, 0x6362d54ce691407du},
          {0x1ec30b998aee2a0u, 0xe1cbe3c829f265b7u, 0xe373327324ea806bu, 0x1a4152521ff98bf5u}}},
        {RideTypeHauntedHouse,
         {{0, 0, 0, 0, 0}, {6, 0, 0, 0, 8}, {18, 0, 0, 0, 16}},
         {{0x1b24175dd5a126adu, 0x28ce90b0d280a38bu, 0x366d28c23b27be7eu, 0x92d689951e0fd8a8u},
          {0xa72b2276681e94dau, 0x59962438a7d6dde3u, 0x366d28c23b27be7eu, 0x92d689951e0fd8a8u},
          {0x73e09f6399c9a206u, 0x9854f1808c45c2d8u, 0x366d28c23b27be7eu, 0x92d689951e0fd8a8u}}},
        {RideTypeBoatHire,
         {{0, 0, 0, 0, 1}, {0, 0, 0, 8, 2}, {0, 0, 0, 22, 1}},
         {{0x99646e4151ead6f9u, 0xba6a5938d0b21bb0u, 0x11ad242f9d299bd2u, 0xa67b39845302f489u},
          {0xe613cf11bab6a3b1u, 0x9834d157217fcbd6u, 0x5e376c9aea92db2au, 0x25e12b74ce1fa6e0u},
          {0xd9627ac2facfa7ecu, 0x71a1a5303ac67ffeu, 0xcf8cd2be73adbc3au, 0x49c003e68df58565u}}},
    };
    FlatScene scene;
    for (const FlatCase& c : cases)
        for (int f = 0; f < 3; ++f)
            for (uint8_t rotation = 0; rotation < 4; ++rotation) {
                // The cars' screen boxes follow the view's rotation when they are placed.
                gViewRotation = rotation;
                scene.Reset(c.rideType, c.rideType == RideTypeBoatHire);
                SceneBuild(c.rideType, c.frames[f]);
                const std::vector<uint8_t> frame = FlatScene::Frame(w, h, LandBase * 4 + 40);
                const uint64_t got = Fnv1a(frame);
                if (got != c.expected[f][rotation]) {
                    ADD_FAILURE() << "ride type " << int(c.rideType) << " frame " << f << " rotation " << int(rotation)
                                  << std::hex << ": hash 0x" << got;
                    FrameWrite("FlatRideFrame" + std::to_string(c.rideType) + "_" + std::to_string(f) + "_" +
                                   std::to_string(rotation),
                               w, h, frame);
                }
            }
}

// Every image of the flat rides' ranges is drawn: none is left the marker an
// undrawn image is (16 x 8).
TEST(FlatRideFrameTest, EveryFlatRideImageIsDrawn) {
    Bytes index, pixels;
    DatagenImagesBuild(index, pixels);
    ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()));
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
    for (const auto& r : ranges)
        for (uint32_t i = r.first; i < r.first + r.count; ++i) {
            const ImageEntry* e = ImageEntryGet(i);
            ASSERT_NE(e, nullptr);
            EXPECT_FALSE(e->width == 16 && e->height == 8) << r.name << std::hex << " image 0x" << i;
        }
    ImageDataUnload();
}
