// Car painting: the slot of each pose, the car image table, the paint list
// of a car with riders, and generated cars framed in several directions.
#include "tests/StandInSet.h"
#include <cmath>
#include "tests/PaintFixture.h"
#include "tests/FrameCheck.h"
#include "datagen/Datagen.h"
#include "render/ViewportPaint.h"
#include <vector>
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/VehicleImages.h"
#include "rides/VehiclePaint.h"
#include "rides/VehicleRecord.h"
#include "LandPaintFixture.h"
#include "world/MapInit.h"

namespace {

// Each case gives a pose (pitch, bank, 16-step direction, restraint byte), the image slot it
// selects and whether the restraint picture is used.
TEST(VehicleSlotTest, PoseChoosesItsSlot) {
    struct Case {
        uint8_t pitch, bank, d16, restraints;
        int slot;
        bool restraint;
    };
    // A level car with no bank and closed restraints uses the slot equal to its direction, for
    // example 5 for direction 5. With restraints 0x80, direction 4 sets the flag and direction 6
    // does not, because that direction lies off the axes. Neighbouring directions can land far
    // apart: bank 1 gives 0x52 at direction 8 and 0x17E at direction 9.
    const Case cases[] = {
        {0, 0, 5, 0, 5, false},         {46, 0, 4, 0x80, 4, true},     {0, 0, 6, 0x80, 6, false},
        {0, 1, 8, 0, 0x52, false},      {0, 1, 9, 0, 0x17E, false},    {0, 3, 12, 0, 0x57, false},
        {0, 3, 13, 0, 0x183, false},    {0, 2, 7, 0, 0x37, false},     {0, 4, 7, 0, 0x47, false},
        {0, 6, 4, 0, 0xC1, false},      {50, 0, 0, 0, 0x14C, false},   {52, 0, 4, 0, 0x159, false},
        {55, 0, 0, 0, 0x168, false},    {3, 0, 4, 0, 0x1A, false},     {12, 0, 8, 0, 0x8E, false},
        {30, 0, 12, 0, 0xFF, false},    {3, 0, 5, 0, 0x155, false},    {7, 0, 6, 0, 0x165, false},
        {2, 0, 1, 0, 0x68, false},      {6, 0, 3, 0, 0x76, false},     {4, 0, 14, 0, 0x13E, false},
        {1, 0, 2, 0, 0x141, false},     {1, 1, 0, 0, 0x58, false},     {5, 3, 4, 0, 0x65, false},
        {50, 1, 2, 0, 0x16C, false},    {1, 3, 6, 0, 0x179, false},
    };
    for (const Case& c : cases) {
        // The flag starts out as the opposite of the expected value, so a call that never writes
        // it fails the check.
        bool restraint = !c.restraint;
        EXPECT_EQ(VehicleSlotSelect(c.pitch, c.bank, c.d16, c.restraints, &restraint), c.slot)
            << "pitch " << int(c.pitch) << " bank " << int(c.bank) << " direction " << int(c.d16);
        EXPECT_EQ(restraint, c.restraint) << "pitch " << int(c.pitch) << " direction " << int(c.d16);
    }
}

// Car type 0 places rider copies 280 images after the car's own. Its twelve restraint images run
// from 1237 to 1248. Its first record is image 1025, with a box offset of (-14, -6, 1) and a size
// of 28 by 12 by 14.
TEST(VehicleImageTableTest, FrontCarOfTheSteelCoaster) {
    const VehicleImageSet& set = VehicleImageTableGet(0);
    EXPECT_EQ(set.header[VehicleImageRiderStride], 280);
    for (int k = 0; k < 12; k++) EXPECT_EQ(set.header[VehicleImageRestraintFirst + k], 1237 + k);
    const VehicleImageRecord& r = set.records[0];
    EXPECT_EQ(r.image, 1025);
    EXPECT_EQ(r.offsetX, -14);
    EXPECT_EQ(r.offsetY, -6);
    EXPECT_EQ(r.offsetZ, 1);
    EXPECT_EQ(r.lengthX, 28);
    EXPECT_EQ(r.lengthY, 12);
    EXPECT_EQ(r.height, 14);
    // Every car type's images fit their ranges; the structures have none.
    EXPECT_TRUE(VehicleImagesFit());
    EXPECT_NE(VehicleImageTableGet(2).records[0x183].image, 0);
    EXPECT_EQ(VehicleImageTableGet(47).records[0].image, 0);
}

// Every image a car type uses (each slot's frames, its riders' copies and its
// restraints) lies in the car windows, none on the gravitron's and space
// rings' images, which the car ranges surround.
TEST(VehicleImageTableTest, CarImagesKeepClearOfTheFixedRideImages) {
    // The second window is split around the gravitron and space rings images: it stops before
    // ImageGravitronGondola and starts again just after ImageSpaceRingsLast.
    auto inWindows = [](uint32_t image) {
        return (image >= ImageVehicleFirst && image < ImageVehicleFirstEnd) ||
               (image >= ImageVehicleSecond && image < ImageGravitronGondola) ||
               (image > ImageSpaceRingsLast && image < ImageVehicleSecondEnd) ||
               (image >= ImageVehicleThird && image < ImageVehicleThirdEnd);
    };
    for (uint8_t t = 0; t < CarTypeCount; t++) {
        const VehicleImageSet& set = VehicleImageTableGet(t);
        const VehicleShape shape = VehicleShapeGet(t);
        const uint32_t stride = set.header[VehicleImageRiderStride];
        std::vector<uint32_t> used;
        // Every non-zero record uses its image and the images of its following animation frames.
        for (const VehicleImageRecord& r : set.records)
            if (r.image != 0)
                for (uint32_t f = 0; f < shape.frames; f++) used.push_back(r.image + f);
        if (shape.restraints)
            for (int k = 0; k < 12; k++) used.push_back(set.header[VehicleImageRestraintFirst + k]);
        // Restraint images are added before own is taken, so they also get rider copies.
        const size_t own = used.size();
        // Pair k copies the car's own images k strides further on: for type 0, image 1025 gives
        // 1305 for pair 1 and 1585 for pair 2. A stride of 0 means no copies.
        for (uint32_t pair = 1; stride != 0 && pair <= shape.riderPairs; pair++)
            for (size_t i = 0; i < own; i++) used.push_back(used[i] + pair * stride);
        for (uint32_t image : used) EXPECT_TRUE(inWindows(image)) << "car type " << int(t) << " image 0x" << std::hex << image;
    }
}

// One car of type 0 stands alone at (2064, 2064, 32), with body colour 5, trim 9 and rider colour
// pairs (3, 4) and (6, 7). Only its body, its first two rider copies, its first restraint image
// with one rider copy, and wreck frame 3 are loaded, each as an 8 by 8 transparent image.
class VehiclePaintTest : public PaintTest {
protected:
    Vehicle* car = nullptr;
    void SetUp() override {
        PaintTest::SetUp();
        Sprite* s = SpriteCreate(false);
        s->type = 0;
        SpriteMoveToList(*s, SpriteListTrainHeads);
        SpriteMove(*s, 2064, 2064, 32);
        car = SpriteAsVehicle(*s);
        car->carType = 0;
        car->colours = 5 | 9 << 8;
        // 0xFFFF as nextCar makes this car the end of its train.
        car->nextCar = 0xFFFF;
        for (uint8_t& c : car->riderColours) c = 0;
        car->riderColours[0] = 3, car->riderColours[1] = 4, car->riderColours[2] = 6, car->riderColours[3] = 7;
        for (uint32_t image : {1025u, 1025u + 280, 1025u + 560, 1237u, 1237u + 280, ImageVehicleWreck + 3})
            images.Add(image, 8, 8, -4, -4, ImageFlagTransparent, std::vector<uint8_t>(64, 3));
        ASSERT_TRUE(images.Load());
        TargetSet(-64, 1900, 128, 256);
    }
    // Returns only the paint entries tied to this car, after a fresh session with its tile as the
    // origin.
    std::vector<const PaintEntry*> Paint(uint8_t direction) {
        PaintSessionReset();
        PaintInteractionSet(ViewportInteractionSprite, car);
        PaintTileOriginSet(car->x, car->y);
        VehiclePaint(SpriteOf(*car), car->x, car->y, car->z, direction);
        return EntriesOf(car);
    }
    // Body colour goes in from bit 17 and trim from bit 24, on top of the flag bits 0xA0000000:
    // Colours(5, 9) is 0xA90A0000.
    static uint32_t Colours(uint32_t body, uint32_t trim) { return body << 17 | trim << 24 | 0xA0000000; }
};

TEST_F(VehiclePaintTest, CarRidersRestraintsAndWreck) {
    // Three riders fill two seat pairs, so the car is drawn with two rider copies, each in its own
    // pair's colours.
    car->ridersAssigned = 3;
    auto e = Paint(0);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]->image, 1025 | Colours(5, 9));
    EXPECT_EQ(e[1]->image, (1025 + 280) | Colours(3, 4));
    EXPECT_EQ(e[2]->image, (1025 + 560) | Colours(6, 7));
    // The box runs from z 32 plus offset 1 = 33 up to 33 plus height 14 = 47.
    EXPECT_EQ(e[0]->boxZ, 33);
    EXPECT_EQ(e[0]->boxZEnd, 47);

    // Opening restraints seen along an axis, with the riders over them.
    car->restraints = 0x40;
    e = Paint(0);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]->image, 1237 | Colours(5, 9));

    // Zoomed out or empty: the car alone.
    car->restraints = 0;
    // The extra argument 2 gives a zoomed-out target, at which only the car itself is drawn.
    TargetSet(-64, 1900, 128, 256, 2);
    EXPECT_EQ(Paint(0).size(), 1u);
    TargetSet(-64, 1900, 128, 256);
    car->ridersAssigned = 0;
    EXPECT_EQ(Paint(0).size(), 1u);

    // A wreck is drawn as ImageVehicleWreck plus its animation frame, with no riders.
    car->spriteFlags = VehicleSpriteFlagWreck;
    car->animationFrame = 3;
    e = Paint(0);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->image, ImageVehicleWreck + 3);

    car->spriteFlags = 0;
    car->carType = 50;  // a flat ride's structure is drawn by its track
    EXPECT_TRUE(Paint(0).empty());
}

// A car without pictures of its restraints (boats, trains, karts) stays in
// sight at its station while they open: its level picture of the quadrant.
TEST(VehicleImageTableTest, CarsWithoutRestraintPicturesKeepTheirLevelPicture) {
    struct Case {
        const char* name;
        uint8_t carType;
    };
    const Case cases[] = {{"swan boat", 9}, {"rowing boat", 14}, {"bumper boat", 46}, {"go kart", 43}};
    for (const Case& c : cases) {
        const VehicleImageSet& set = VehicleImageTableGet(c.carType);
        ASSERT_FALSE(VehicleShapeGet(c.carType).restraints) << c.name;
        for (uint8_t d16 = 0; d16 < 16; d16 += 4)
            for (uint8_t restraints : {0x40, 0x80, 0xFF}) {
                bool restraint = false;
                const int slot = VehicleSlotSelect(0, 0, d16, restraints, &restraint);
                ASSERT_TRUE(restraint);
                // The header index is 3 * (d16 / 4) + (restraints - 0x40) / 64: 0x40, 0x80 and
                // 0xFF give 0, 1 and 2, so d16 8 with 0xFF reads entry 8.
                const uint16_t image = set.header[VehicleImageRestraintFirst + 3 * (d16 >> 2) + ((restraints - 0x40) >> 6)];
                EXPECT_NE(image, 0) << c.name << " direction " << int(d16);
                // The slot chosen for the opening restraints shows the same image the header
                // lists, so these cars keep their level picture.
                EXPECT_EQ(image, set.records[slot].image) << c.name << " direction " << int(d16);
            }
    }
}

TEST(VehicleFrameTest, GeneratedCarsInEveryDirection) {
    ASSERT_TRUE(StandInImagesLoad());
    // The state is zeroed, with gloom, map selection and view rotation reset, so that only the
    // land and the cars decide the frame.
    std::memset(&gGameState, 0, sizeof gGameState);
    SpritesReset();
    MapInit();
    gGameState.weather.gloom = 0;
    gMapSelection = MapSelection{};
    gViewRotation = 0;
    // Flat land all round at the cars' feet.
    for (int ty = 1; ty < 127; ++ty)
        for (int tx = 1; tx < 127; ++tx) LandPaintTest::LandSet(tx, ty, 4, 0);
    // Wooden coaster cars: eight headings round a ring, one climbing, riders in each.
    Sprite* cars[8];
    // The eight cars sit 45 degrees apart on a ring of radius 48 around the point (2064, 2064),
    // facing directions 0, 4 and so on up to 28. Car 2 climbs at pitch 2 and stands at z 26
    // instead of 18. The cars hold 1 to 4 riders in turn.
    for (int k = 0; k < 8; k++) {
        Sprite* s = cars[k] = SpriteCreate(false);
        s->type = 0;
        SpriteMoveToList(*s, SpriteListTrainHeads);
        Vehicle& v = *SpriteAsVehicle(*s);
        v.carType = 2;
        v.direction = static_cast<uint8_t>(4 * k);
        v.pitch = k == 2 ? 2 : 0;
        v.colours = 14 | 1 << 8;
        v.nextCar = 0xFFFF;
        v.ridersAssigned = static_cast<uint8_t>(1 + k % 4);
        for (int seat = 0; seat < 4; seat++) v.riderColours[seat] = static_cast<uint8_t>(2 + 5 * seat);
        const double angle = k * 3.14159265 / 4;
        SpriteMove(*s, static_cast<int16_t>(64 * 32 + 16 + 48 * std::cos(angle)),
                   static_cast<int16_t>(64 * 32 + 16 + 48 * std::sin(angle)), k == 2 ? 26 : 18);
    }
    const int w = 200, h = 140;
    const uint64_t expected[4] = {0xb48ce90bea4037e7ull, 0xd6c23b87afa0d9eeull, 0xe25d19c6a44caa1eull,
                                   0x74f5ca4882129d3cull};
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        gViewRotation = rotation;
        // Moving each car to where it already stands works out its screen box again for this
        // rotation before the frame is drawn.
        for (Sprite* s : cars) SpriteMove(*s, s->x, s->y, s->z);  // screen boxes of this rotation
        // Each call draws onto a fresh zeroed 200 by 140 screen, with the view centred on the ring
        // at z 24.
        auto frame = [&] {
            std::vector<uint8_t> screen(static_cast<size_t>(w) * h, 0);
            DrawTarget target{screen.data(), 0, 0, static_cast<uint16_t>(w), static_cast<uint16_t>(h), 0, 0};
            Viewport vp{static_cast<uint16_t>(w), static_cast<uint16_t>(h), 0, 0, 0, 0, static_cast<uint16_t>(w),
                        static_cast<uint16_t>(h), 0, 0};
            ViewPoint at = ViewportCentreOn(vp, 64 * 32 + 16, 64 * 32 + 16, 24);
            vp.viewX = static_cast<int16_t>(at.x);
            vp.viewY = static_cast<int16_t>(at.y);
            ViewportPaint(vp, target);
            return screen;
        };
        // The frame is also drawn without vehicle sprites, so the check can compare the two, and
        // each rotation has its own expected hash.
        FrameHashExpect("VehicleFrame" + std::to_string(rotation), w, h, frame(),
                        FrameWithoutSprites(SpriteTypeVehicle, frame), expected[rotation]);
    }
    // Rotation and image data are put back so that later tests do not draw with them.
    gViewRotation = 0;
    ImageDataUnload();
}

}  // namespace
