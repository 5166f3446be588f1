// The frames of animated cars, advanced by the distance they move: the
// locomotive's pistons with their steam puffs, paddles, oars, the cabin turn.
#include "world/MiscSprites.h"
#include "rides/VehicleMotion.h"
#include "rides/VehiclePaint.h"
#include "rides/VehicleRecord.h"

namespace {

struct PuffOffset {
    int8_t x, y, z;
};
// Where the chimney is, by view direction (0-15), level, pitch 2, pitch 6.
const PuffOffset PuffOffsets[48] = {
    {-10, 0, 18}, {-9, 4, 18},  {-7, 7, 18},  {-4, 9, 18},  {0, 10, 18}, {4, 9, 18},   {7, 7, 18},   {9, 4, 18},
    {10, 0, 18},  {9, -4, 18},  {7, -7, 18},  {4, -9, 18},  {0, -10, 18}, {-4, -9, 18}, {-7, -7, 18}, {-9, -4, 18},
    {-10, 0, 21}, {-9, 4, 21},  {-7, 7, 21},  {-4, 9, 21},  {0, 10, 21}, {4, 9, 21},   {7, 7, 21},   {9, 4, 21},
    {10, 0, 21},  {9, -4, 21},  {7, -7, 21},  {4, -9, 21},  {0, -10, 21}, {-4, -9, 21}, {-7, -7, 21}, {-9, -4, 21},
    {-10, 0, 15}, {-9, 4, 15},  {-7, 7, 15},  {-4, 9, 15},  {0, 10, 15}, {4, 9, 15},   {7, 7, 15},   {9, 4, 15},
    {10, 0, 15},  {9, -4, 15},  {7, -7, 15},  {4, -9, 15},  {0, -10, 15}, {-4, -9, 15}, {-7, -7, 15}, {-9, -4, 15},
};

// Invalidates the car's sprite only when the frame changes, so an unchanged frame costs no redraw.
void FrameSet(Vehicle& car, uint8_t frame) {
    if (frame == car.animationFrame) return;
    car.animationFrame = frame;
    VehicleInvalidate(car);
}

}  // namespace

void VehicleUpdateAnimationFrame(Vehicle& car, int32_t distance) {
    uint32_t& a = car.animationAccumulator;
    switch (car.carType) {
    // Locomotive: bits 20-21 of the distance give frames 0-3, and a puff appears whenever bit 1 of
    // the frame flips, twice a cycle (1 to 2, 3 to 0). The puff row is chosen by pitch, and the
    // column by the 32-step direction halved: direction 9 at pitch 2 reads entry 4 + 16 = 20.
    case 16: {
        a += static_cast<uint32_t>(distance);
        const uint8_t frame = static_cast<uint8_t>((a >> 20) & 3);
        if (((frame ^ car.animationFrame) & 2) != 0) {
            int index = (car.direction & 31) >> 1;
            if (car.pitch == 2) index += 16;
            if (car.pitch == 6) index += 32;
            const PuffOffset& o = PuffOffsets[index];
            MiscSpriteCreateVehiclePuff(static_cast<int16_t>(car.x + o.x), static_cast<int16_t>(car.y + o.y),
                                        static_cast<int16_t>(car.z + o.z));
        }
        FrameSet(car, frame);
        break;
    }
    // Two frames, switching every 0x80000 of distance.
    case 9:
    case 30:
        a += static_cast<uint32_t>(distance);
        FrameSet(car, static_cast<uint8_t>((a >> 19) & 1));
        break;
    case 13:
        a += static_cast<uint32_t>(distance);
        // Bits 13-20 give 0-255, scaled to frames 0-5: 200 × 6 >> 8 = 4.
        FrameSet(car, static_cast<uint8_t>((((a >> 13) & 255) * 6) >> 8));
        break;
    case 14:
        a += static_cast<uint32_t>(distance);
        // The same, scaled to seven frames, 0-6.
        FrameSet(car, static_cast<uint8_t>((((a >> 13) & 255) * 7) >> 8));
        break;
    case 34: {
        // The rotating cabin ignores distance. Each call adds 0x3333 to the low half, leaving the
        // high half, and the frame steps on when it carries, about once in five calls since 5 ×
        // 0x3333 = 0xFFFF; frames wrap after 7.
        const uint32_t low = (a & 0xFFFF) + 0x3333;
        a = (a & 0xFFFF0000u) | (low & 0xFFFF);
        if (low > 0xFFFF) FrameSet(car, static_cast<uint8_t>((car.animationFrame + 1) & 7));
        break;
    }
    default:
        break;
    }
}
