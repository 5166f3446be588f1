// A car's screen box holds every picture the painter can draw for it: each
// pose, swing and animation frame of its images, its restraints, riders and
// effects, in the stand-in set, where the painter places them. The views
// redraw a moving car by its box, so a picture reaching past it leaves a
// sliver of the car behind.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include "tests/StandInSet.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "render/Viewport.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "rides/VehicleImages.h"
#include "rides/VehiclePaint.h"
#include "rides/VehicleRecord.h"

namespace {

// The car types some ride's vehicle types put in a train.
std::set<uint8_t> BuildableCarTypes() {
    std::set<uint8_t> out;
    for (const auto& list : RideTypeVehicleLists)
        for (uint8_t vehicleType : list) {
            if (vehicleType >= VehicleTypeCount) break;
            const VehicleTypeCarsEntry& e = VehicleTypeCarsTable[vehicleType];
            for (uint8_t car : {e.defaultCar, e.firstCar, e.secondCar, e.lastCar})
                if (car < CarTypeCount) out.insert(car);
        }
    return out;
}

// How far the drawn pictures reach from the car's screen position, right
// and bottom exclusive, as the box's fields would hold it.
struct Reach {
    int left = 0, right = 0, up = 0, down = 0;
    void Add(int l, int t, int r, int b) {
        left = std::max(left, -l), right = std::max(right, r);
        up = std::max(up, -t), down = std::max(down, b);
    }
    int HalfWidth() const { return std::max(left, right); }
};

class CarScreenBoxTest : public ::testing::Test {
protected:
    Vehicle* car = nullptr;
    void SetUp() override {
        ASSERT_TRUE(StandInImagesLoad());
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        Sprite* s = SpriteCreate(false);
        ASSERT_NE(s, nullptr);
        s->type = SpriteTypeVehicle;
        SpriteMoveToList(*s, SpriteListTrainHeads);
        car = SpriteAsVehicle(*s);
        car->nextCar = 0xFFFF;
    }
    void TearDown() override {
        ImageDataUnload();
        gViewRotation = 0;
    }
    // The car as its train builds it.
    void CarReset(uint8_t carType) {
        Vehicle& v = *car;
        const CarTypeFlagsEntry& f = CarTypeFlagsTable[carType];
        v.carType = carType;
        v.boxHalfWidth = f.halfWidth;
        v.boxHeightAbove = f.heightAbove;
        v.boxDepthBelow = f.heightBelow;
        v.pitch = v.bank = v.direction = v.restraints = v.swingFrame = v.animationFrame = v.spinAngle = 0;
        v.spriteFlags = 0;
        v.velocity = 0;
        v.trackTypeDirection = 0;
        v.subPosition = 0;
        v.capacity = CarTypeTable[carType].capacity;
        v.ridersAssigned = v.ridersSeated = static_cast<uint8_t>(std::min(v.capacity & 0x7F, VehicleSeatCount));
    }
    // Paints the car in view rotation r facing d32 and adds what it drew to
    // the reach; the number of the first image drawn, or 0 for none.
    uint32_t PaintAndMeasure(uint8_t rotation, uint8_t d32, Reach& reach) {
        gViewRotation = rotation;
        car->direction = static_cast<uint8_t>((d32 - 8 * rotation) & 31);
        Sprite& s = SpriteOf(*car);
        SpriteMove(s, 2000, 2100, 120);
        const ViewPoint at = ViewProject(s.x, s.y, s.z, rotation);
        EXPECT_EQ(s.boxLeft, at.x - s.boxHalfWidth);  // the box is measured from here
        // A target far larger than any car, all round it.
        static uint8_t none;
        gPaintTarget = DrawTarget{&none, static_cast<int16_t>(at.x - 512), static_cast<int16_t>(at.y - 512), 1024, 1024, 0, 0};
        PaintSessionReset();
        PaintInteractionSet(ViewportInteractionSprite, &s);
        PaintTileOriginSet(s.x, s.y);
        VehiclePaint(s, s.x, s.y, s.z, static_cast<uint8_t>((rotation * 8 + car->direction) & 31));
        uint32_t first = 0;
        for (const PaintEntry* head : gPaintQuadrants)
            for (const PaintEntry* p = head; p; p = p->next)
                for (const PaintEntry* e = p; e; e = e->child) {
                    const ImageEntry* img = ImageEntryGet(e->image & ImageIdNumberMask);
                    if (img == nullptr) continue;
                    if (first == 0) first = e->image & ImageIdNumberMask;
                    const int left = e->screenX + img->xOffset - at.x, top = e->screenY + img->yOffset - at.y;
                    reach.Add(left, top, left + img->width, top + img->height);
                }
        return first;
    }
};

TEST_F(CarScreenBoxTest, EveryPictureOfEveryCarLiesInItsBox) {
    std::ostringstream outside;
    for (uint8_t t : BuildableCarTypes()) {
        const VehicleImageSet& set = VehicleImageTableGet(t);
        const VehicleShape shape = VehicleShapeGet(t);
        const bool swings = CarTypeFlagsTable[t].flags & CarFlagSwings;
        const uint8_t spins = (CarTypeFlagsTable[t].flags & CarFlagSpins) ? 16 : 1;
        const uint8_t frames = t == 34 ? 8 : shape.frames;  // the cabin turns through 8 frames
        Reach reach;
        for (uint8_t rotation = 0; rotation < 4; rotation++) {
            CarReset(t);
            // Every image slot of the set, in each of its frames, riders aboard.
            for (int slot = 0; slot < VehicleImageSlotCount; slot++) {
                VehicleSlotPose pose;
                if (!VehicleSlotPoseGet(t, slot, &pose)) continue;
                for (uint8_t f = 0; f < shape.frames; f++)
                    for (uint8_t spin = pose.spin; spin < spins; spin += 4) {
                        car->pitch = pose.pitch, car->bank = pose.bank;
                        car->swingFrame = swings ? f : 0;
                        car->animationFrame = swings ? 0 : f;
                        car->spinAngle = static_cast<uint8_t>(((spin - 4 * rotation) & 15) << 4);
                        const uint32_t drawn = PaintAndMeasure(rotation, static_cast<uint8_t>(2 * pose.direction), reach);
                        ASSERT_EQ(drawn, set.records[slot].image + f)
                            << "car type " << int(t) << " slot 0x" << std::hex << slot << " not chosen for its pose";
                    }
            }
            CarReset(t);
            // The restraints opening, seen along each axis; the special cars'
            // stages and frames in every direction.
            for (uint8_t stage = 0; stage < 4; stage++)
                for (uint8_t f = 0; f < frames; f++)
                    for (uint8_t d32 = 0; d32 < 32; d32 += 2) {
                        car->restraints = static_cast<uint8_t>(stage << 6 | 0x20);
                        car->animationFrame = swings ? 0 : f;
                        PaintAndMeasure(rotation, d32, reach);
                    }
            // Spray and wakes at speed: level along an axis, and on a splash.
            CarReset(t);
            car->velocity = 0x60000;
            car->trackTypeDirection = TrackWaterSplash << 2;
            car->subPosition = 0x40;
            for (uint32_t tick = 0; tick < 16; tick++)
                for (uint8_t d32 = 0; d32 < 32; d32 += 8) {
                    gGameState.scenarioTicks = tick;
                    PaintAndMeasure(rotation, d32, reach);
                }
            // Any car may end as a smoking wreck.
            CarReset(t);
            car->spriteFlags = VehicleSpriteFlagWreck;
            for (uint8_t f = 0; f < ImageVehicleWreckCount; f++) {
                car->animationFrame = f;
                PaintAndMeasure(rotation, 0, reach);
            }
        }
        const CarTypeFlagsEntry& box = CarTypeFlagsTable[t];
        if (reach.HalfWidth() > box.halfWidth || reach.up > box.heightAbove || reach.down > box.heightBelow)
            outside << "\n car type " << int(t) << ": box " << int(box.halfWidth) << " half wide, " << int(box.heightAbove)
                    << " above, " << int(box.heightBelow) << " below; pictures reach " << reach.HalfWidth() << ", "
                    << reach.up << ", " << reach.down;
    }
    EXPECT_TRUE(outside.str().empty()) << "pictures outside their car's screen box:" << outside.str();
}

}  // namespace
