// Every flat ride, ship, the wheel, the bumper cars and the boat hire on
// generated images, in motion: a few frames of each one's cycle framed in all
// four rotations and compared by hash (tests/HashRecord.h).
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
         {{0x06a9adbe216b7ac7u, 0xf1a7cbb040e520f7u, 0xac8ff63e8a0a053bu, 0x9d2125f5d8e611beu},
          {0x19e5493491875cc4u, 0xa1c6e458187b5fb6u, 0xd2e0eb0ae1cae288u, 0x0bcef7b52bbdfa1au},
          {0x14db3006a6b30b84u, 0x3a9555d7e680107bu, 0x1d074536b36621d0u, 0xa3c6ab8a79d9d99eu}}},
        {RideTypeSwingingShip,
         {{0, 0, 0, 0, 6}, {5, 0, 0, 0, 16}, {static_cast<uint8_t>(-8), 0, 0, 0, 3}},
         {{0x42c5432458b326f9u, 0x9bc682e3b0f72b41u, 0x1cc256bf62702ea5u, 0xde692fc690fb79b5u},
          {0x300d73083d2254b2u, 0x4f3dff7f3e659880u, 0x0b7be00236929e46u, 0xbaa2f05114b1ae68u},
          {0x974cc6965094cf95u, 0xd5541db96caa7702u, 0x45729d62e9682848u, 0xc382d958fa37dc28u}}},
        {RideTypeSwingingInverterShip,
         {{0, 0, 0, 0, 8}, {20, 0, 0, 0, 8}, {static_cast<uint8_t>(-34), 0, 0, 0, 8}},
         {{0x0bff2290c2c8f3b7u, 0x7a5422ed5b3dd5f7u, 0xd840f64891533a49u, 0x3f86a780c8f51df8u},
          {0x067a79acd6060a7eu, 0x381289c7fcf3da47u, 0xc6d3a72889a456a2u, 0x530d1f865f8bf7e4u},
          {0xf50bff062a2615d0u, 0x4e283cbd98120834u, 0x79bfb4afbaa20cf4u, 0xcadedab30361b5d7u}}},
        {RideTypeMerryGoRound,
         {{0, 0, 0, 0, 16}, {11, 0, 0, 8, 10}, {27, 0, 0, 24, 16}},
         {{0x25b336c427884c21u, 0x44fa4b4a2fc7adc7u, 0x252e8a17fc56b0c5u, 0x5a29a96c319004a9u},
          {0x022dd4a8de5e33dfu, 0x0dd05c08184bf32du, 0xe36254a3f1c98d2cu, 0x0db48e66151b8be7u},
          {0x75e64adcc0138ee4u, 0x6d9cd7e9b65af1c8u, 0x8f6bf9746bf99871u, 0xae4036d5bc511161u}}},
        {RideTypeFerrisWheel,
         {{0, 0, 0, 0, 10}, {37, 0, 0, 0, 20}, {101, 0, 0, 0, 32}},
         {{0xe0fa87c8cdc90096u, 0x85012c073ed7e100u, 0x4055bc9452c37b43u, 0x02b826f40f0c1766u},
          {0x1944bae32cc06255u, 0xdead20405b3e0d3cu, 0x9df3e144875e6b9cu, 0x15967ab661dd66d5u},
          {0x2e3106708ff45dcfu, 0x5f66d45d6bb3f8e5u, 0xaf81e667256552aeu, 0xa641d09d910dfb61u}}},
        {RideTypeMotionSimulator,
         {{0, 0, 0, 0, 0}, {0, 0, 180, 0, 4}, {17, 0, 0, 0, 8}},
         {{0x66960a296bd47fdcu, 0x50f61af116dcaaeeu, 0x783968e31e9d1d5au, 0x5a64c7a084b8c9feu},
          {0x97bbf186ac4c7ce2u, 0xe0dbea6be6912a98u, 0x783968e31e9d1d5au, 0x5a64c7a084b8c9feu},
          {0x029a998fe7f78a5au, 0x782c70012ebfe44du, 0x10a9a90c265b3d51u, 0x56d9a8f80bc53babu}}},
        {RideTypeCinema3D,
         {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 10}, {0, 0, 0, 0, 20}},
         {{0xf1a720436868c619u, 0xeea0ad7a9eee475du, 0x32fe2266b66890fcu, 0xbbe4e7da6a992d6cu},
          {0xf1a720436868c619u, 0xeea0ad7a9eee475du, 0x32fe2266b66890fcu, 0xbbe4e7da6a992d6cu},
          {0xf1a720436868c619u, 0xeea0ad7a9eee475du, 0x32fe2266b66890fcu, 0xbbe4e7da6a992d6cu}}},
        {RideTypeGravitron,
         {{0, 0, 0, 0, 4}, {12, 5, 0, 0, 8}, {30, 11, 0, 0, 8}},
         {{0x7ee42ab5c2d0665au, 0xe81a4566b04b3404u, 0x5f4d9927a522b503u, 0x51f90110ae0d043cu},
          {0x8e6403aa9252e986u, 0xc3f1261a7684f61cu, 0xf0b39476df13a443u, 0x3430b9330fe450a8u},
          {0xc87603ef0f059ce7u, 0xf89dec79546ce79bu, 0x8c7dcbce2b9a4d55u, 0x0872cb4931108f83u}}},
        {RideTypeSpaceRings,
         {{0, 0, 0, 0, 1}, {22, 0, 0, 0, 1}, {61, 0, 0, 0, 1}},
         {{0x776e1a5e018fedc6u, 0xf58b316ced37949eu, 0x2d9a65850058ec1fu, 0x750243d377efddb2u},
          {0xd67dd5cf7b1615a5u, 0xbfd0d36586552857u, 0x133a338fa6bf5759u, 0x52eb4abbd197c424u},
          {0x68974e6de38fa9b1u, 0xb7a6c872a85808b0u, 0x8bddf0d9e72e4cbdu, 0xb8d62f3871acad2fu}}},
        {RideTypeScrambledEggs,
         {{0, 0, 0, 0, 6}, {7, 0, 0, 8, 12}, {13, 0, 0, 16, 18}},
         {{0xdac69601365a52e7u, 0x7b04d103276d2f08u, 0x58bf9e2978510769u, 0x932e526076611125u},
          {0xade62388b23d7403u, 0xf6bcc98dd804c861u, 0x98ad7c5b06a2372du, 0x88e9b14b919e74ebu},
          {0xdd031c1665d175c7u, 0xe3d739f0628e94a1u, 0xa641a2d6a224cc80u, 0xa3aad619c504ce99u}}},
        {RideTypeHauntedHouse,
         {{0, 0, 0, 0, 0}, {6, 0, 0, 0, 8}, {18, 0, 0, 0, 16}},
         {{0x15a6113b036497f7u, 0x026e616b743adaa3u, 0xba908fa8203bca1eu, 0x4dbaace6be57f5cau},
          {0xb05e4d4c954e5f90u, 0x836dc333c5b9b17fu, 0xba908fa8203bca1eu, 0x4dbaace6be57f5cau},
          {0x95a0782de3a02b58u, 0xf20f1582432688b0u, 0xba908fa8203bca1eu, 0x4dbaace6be57f5cau}}},
        {RideTypeBoatHire,
         {{0, 0, 0, 0, 1}, {0, 0, 0, 8, 2}, {0, 0, 0, 22, 1}},
         {{0x8cddb88be5ff2cd1u, 0x456e31623a6f9f64u, 0xb69c86114078626bu, 0xd81d4bfd20869b40u},
          {0x8aeb506f24fc6040u, 0x0c2079c00cd24d05u, 0x5ef609757aff4bb4u, 0x75fe18cddd236152u},
          {0x4fe0a303fdc7587bu, 0x04d9eaedbec1eb85u, 0xfab100edfa61376eu, 0xfe61008a08205c99u}}},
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
                FrameHashExpect("FlatRideFrame" + std::to_string(c.rideType) + "_" + std::to_string(f) + "_" +
                                    std::to_string(rotation),
                                w, h, frame, c.expected[f][rotation]);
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
