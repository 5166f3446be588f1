// The car image table: each car type's slots laid out one after another in
// the car image ranges, riders and restraints with them, boxes from the
// car's shape in the slot's pose.
#include "rides/VehicleImages.h"
#include <cmath>
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/VehiclePaths.h"

namespace {

// Groups of the generic slots a car type has images for.
enum SlotGroup : uint16_t {
    GroupFlat = 0x0001,           // 0x00-0x0F level, every view direction
    GroupGentle = 0x0002,         // 0x10-0x2F pitches 1-8 along the axes
    GroupBanked = 0x0004,         // 0x30-0x4F banks 2 and 4, every direction
    GroupBankAxis = 0x0008,       // 0x50-0x57 banks 1 and 3 along the axes
    GroupSlopeBankAxis = 0x0010,  // 0x58-0x67
    GroupDiagGentle = 0x0020,     // 0x68-0x7F pitches 2 and 6 off the axes
    GroupSteep = 0x0040,          // 0x80-0xBB pitches 9-23
    GroupInverted = 0x0080,       // 0xBC-0xE3 banks 5 and up
    GroupLoop = 0x0100,           // 0xE4-0x133 pitches 24-43
    GroupDiagOther = 0x0200,      // 0x134-0x14B pitches 4 and others off the axes
    GroupCurved = 0x0400,         // 0x14C-0x16B pitches 50 and up, 3 and 7 off the axes
    GroupDiagSlopeBank = 0x0800,  // 0x16C-0x17B
    GroupDiagBank = 0x1000,       // 0x17C-0x183
};
// All thirteen group bits, 0x0001 to 0x1000.
constexpr uint16_t SetFull = 0x1FFF;
constexpr uint16_t SetMild =
    GroupFlat | GroupGentle | GroupBanked | GroupBankAxis | GroupSlopeBankAxis | GroupDiagGentle | GroupDiagOther;
constexpr uint16_t SetCoaster = SetMild | GroupSteep;
constexpr uint16_t SetLevel = GroupFlat | GroupGentle | GroupDiagGentle | GroupDiagOther;
constexpr uint16_t SetFlat = GroupFlat;

// Maps a generic slot to its group by the same range bounds GenericPose decodes. Slots past 0x183
// fall into GroupDiagBank, so callers bound the slot first, as HasSlot does.
constexpr uint16_t GroupOfSlot(int s) {
    if (s < 0x10) return GroupFlat;
    if (s < 0x30) return GroupGentle;
    if (s < 0x50) return GroupBanked;
    if (s < 0x58) return GroupBankAxis;
    if (s < 0x68) return GroupSlopeBankAxis;
    if (s < 0x80) return GroupDiagGentle;
    if (s < 0xBC) return GroupSteep;
    if (s < 0xE4) return GroupInverted;
    if (s < 0x134) return GroupLoop;
    if (s < 0x14C) return GroupDiagOther;
    if (s < 0x16C) return GroupCurved;
    if (s < 0x17C) return GroupDiagSlopeBank;
    return GroupDiagBank;
}

// Fixed and None layouts have no slot count, so Build leaves their sets empty.
enum class Painter : uint8_t { Generic, Spinning, RapidsBoat, Fixed, None };

struct Layout {
    Painter painter;
    uint16_t groups;   // generic slots with images
    uint8_t length, width, height;
    bool restraints;
    uint16_t stride;   // rider stride when wider than the car's own images
};

constexpr Layout G(uint16_t set, uint8_t l, uint8_t w, uint8_t h, bool restraints = false, uint16_t stride = 0) {
    return {Painter::Generic, set, l, w, h, restraints, stride};
}
constexpr Layout NoImages{Painter::None, 0, 0, 0, 0, false, 0};
constexpr Layout FixedImages{Painter::Fixed, 0, 0, 0, 0, false, 0};

// Spinning cars and rapids boats: slots of their own, a round body.
constexpr int SpinningSlotCount = 0xB4, RapidsSlotCount = 0x24;

const Layout Layouts[CarTypeCount] = {
    G(SetCoaster, 28, 12, 14, true, 280),  // 0 coaster front car
    G(SetMild, 28, 12, 14, true),      // 1
    G(SetFull, 28, 12, 14, true),      // 2 wooden coaster car
    G(SetMild, 24, 12, 14),            // 3
    G(SetFlat, 24, 12, 14),            // 4 swinging
    G(SetLevel, 22, 12, 12),           // 5
    G(SetMild, 28, 12, 18, true),      // 6
    {Painter::Spinning, 0, 18, 18, 12, true, 0},  // 7 spinning car
    G(SetFlat, 12, 10, 14),            // 8 swinging
    G(SetLevel, 22, 12, 12),           // 9 swan boat
    G(SetLevel, 30, 14, 16),           // 10
    G(SetLevel, 30, 14, 16),           // 11
    G(SetLevel, 30, 14, 16),           // 12
    G(SetLevel, 24, 8, 8),             // 13 canoe
    G(SetLevel, 24, 10, 8),            // 14 rowing boat
    G(SetLevel, 20, 14, 14),           // 15
    G(SetLevel, 30, 14, 20),           // 16 steam locomotive
    G(SetLevel, 30, 14, 16),           // 17
    G(SetMild, 18, 12, 12),            // 18
    G(SetMild, 28, 12, 14, true),      // 19
    G(SetFull, 28, 12, 14, true),      // 20 wooden coaster car
    G(SetLevel, 22, 12, 12),           // 21
    G(SetLevel, 18, 8, 14),            // 22
    G(SetLevel, 22, 12, 10),           // 23
    G(SetFlat, 24, 12, 14),            // 24 swinging
    G(SetMild, 20, 12, 12),            // 25
    G(SetFlat, 24, 12, 14),            // 26 swinging
    G(SetLevel, 26, 12, 14),           // 27
    G(SetMild, 20, 10, 10),            // 28 bobsleigh car
    G(SetLevel, 26, 12, 14),           // 29
    G(SetLevel, 20, 10, 10),           // 30 water tricycle
    FixedImages,                       // 31 whoa belly car
    G(SetMild, 24, 12, 14),            // 32 mine train car
    G(SetMild, 22, 12, 16),            // 33
    FixedImages,                       // 34 rotating cabin
    G(SetLevel, 14, 10, 10),           // 35
    G(SetMild, 28, 12, 14, true),      // 36
    G(SetLevel, 16, 8, 12),            // 37
    G(SetLevel, 20, 10, 10),           // 38
    G(SetLevel, 22, 12, 12),           // 39
    G(SetMild, 28, 12, 14, true),      // 40 corkscrew coaster front car
    G(SetLevel, 30, 12, 14),           // 41 vertical coaster front car
    G(SetFlat, 18, 14, 10),            // 42
    G(SetFlat, 16, 10, 8),             // 43
    {Painter::RapidsBoat, 0, 24, 24, 10, false, 0},  // 44 rapids boat
    G(SetLevel, 24, 12, 10),           // 45 log flume boat
    G(SetFlat, 18, 14, 10),            // 46
    NoImages, NoImages, NoImages, NoImages, NoImages, NoImages, NoImages, NoImages,  // 47-54 structures
    G(SetMild, 26, 12, 14, true),      // 55
    G(SetMild, 30, 12, 14, true),      // 56
    G(SetLevel, 22, 12, 12),           // 57
    NoImages, NoImages,                // 58, 59 structures
    G(SetLevel, 22, 12, 12),           // 60
};

// Bank angles in degrees, by bank index.
constexpr float BankDegrees[VehicleBankCount] = {0,   22.5f, 45,    -22.5f, -45,    67.5f,  90,     -67.5f,
                                                 -90, 112.5f, 135, 157.5f, -112.5f, -135, -157.5f, 180};

// Decodes a generic slot into its pose range by range; the axis helper gives the four axis views
// 0, 4, 8 and 12 from the low two bits. Slot 0x1A is a gentle slope: 10 = 0x1A - 0x10, view 4 × 1
// = 4, pitch 10 % 8 + 1 = 3.
bool GenericPose(int s, VehicleSlotPose* p) {
    *p = {0, 0, 0, 0};
    auto axis = [&](int c) { p->direction = static_cast<uint8_t>(4 * (c & 3)); };
    if (s < 0x10) p->direction = static_cast<uint8_t>(s);
    else if (s < 0x30) { axis((s - 0x10) / 8); p->pitch = static_cast<uint8_t>((s - 0x10) % 8 + 1); }
    else if (s < 0x50) { p->direction = static_cast<uint8_t>(s & 15); p->bank = s < 0x40 ? 2 : 4; }
    else if (s < 0x58) { axis(s); p->bank = s < 0x54 ? 1 : 3; }
    else if (s < 0x68) {
        const int o = s - 0x58;
        axis(o);
        // Bit 3 of the offset picks pitch 5 over 1, bit 2 picks bank 3 over 1, and the low bits
        // pick the view.
        p->pitch = (o & 8) ? 5 : 1;
        p->bank = (o & 4) ? 3 : 1;
    } else if (s < 0x80) {
        const int o = (s - 0x68) % 12;
        // The twelve off-axis views, three between each pair of axis views: offset 4 gives 4 × 1 +
        // 1 + 1 = 6.
        p->direction = static_cast<uint8_t>(4 * (o / 3) + o % 3 + 1);
        p->pitch = s < 0x74 ? 2 : 6;
    } else if (s < 0xBC) { axis(s); p->pitch = static_cast<uint8_t>(9 + (s - 0x80) / 4); }
    else if (s < 0xE4) { axis(s); p->bank = static_cast<uint8_t>(5 + (s - 0xBC) / 4); }
    else if (s < 0x134) { axis(s); p->pitch = static_cast<uint8_t>(24 + (s - 0xE4) / 4); }
    else if (s < 0x14C) {
        const int o = (s - 0x134) % 12;
        p->direction = static_cast<uint8_t>(4 * (o / 3) + o % 3 + 1);
        p->pitch = s < 0x140 ? 4 : 8;
    } else if (s < 0x16C) {
        const int v = (s - 0x14C) / 4;
        axis(s);
        // Offsets 2 and 6 are pitches 3 and 7 turned two views off the axis; the rest count
        // pitches 50-55, skipping those two: v 3 gives 52, v 7 gives 55.
        if (v == 2 || v == 6) {
            p->direction = static_cast<uint8_t>(p->direction + 2);
            p->pitch = v == 2 ? 3 : 7;
        } else {
            p->pitch = static_cast<uint8_t>(50 + v - (v > 2) - (v > 6));
        }
    } else if (s < 0x17C) {
        const int o = s - 0x16C;
        p->direction = static_cast<uint8_t>(4 * (o & 3) + 2);
        p->pitch = (o & 8) ? 53 : 50;
        p->bank = (o & 4) ? 3 : 1;
    } else if (s < 0x184) {
        p->direction = static_cast<uint8_t>(4 * (s & 3) + 2);
        p->bank = s < 0x180 ? 1 : 3;
    } else {
        return false;
    }
    return true;
}

// Spinning car: level 0-3; 1/5: 4-0x13; 3/7: 0x14-0x23 and 0x94-0xA3;
// 4/8: 0x24-0x33; 2/6: 0x34-0x73 by direction; 50-55 from 0x74.
bool SpinningPose(int s, VehicleSlotPose* p) {
    *p = {0, 0, 0, static_cast<uint8_t>(s & 3)};
    if (s < 4) return true;
    // Each group of four slots holds the four spin frames, and the groups cycle through the axis
    // views: slot 0x18 is group 5, quadrant 5 % 4 × 4 = 4.
    const uint8_t quadrant = static_cast<uint8_t>(((s - 4) / 4 % 4) * 4);
    // Pitch 2 alone covers all 16 views, four slots per view. Slots 0x94-0xA3 show pitch 3 two
    // views past their quadrant, such as view 2 for slot 0x96.
    if (s < 0x14) p->pitch = 1, p->direction = quadrant;
    else if (s < 0x24) p->pitch = 3, p->direction = quadrant;
    else if (s < 0x34) p->pitch = 4, p->direction = quadrant;
    else if (s < 0x74) p->pitch = 2, p->direction = static_cast<uint8_t>((s - 0x34) / 4);
    else if (s < 0x84) p->pitch = 50, p->direction = quadrant;
    else if (s < 0x94) p->pitch = 51, p->direction = quadrant;
    else if (s < 0xA4) p->pitch = 3, p->direction = static_cast<uint8_t>(quadrant | 2);
    else if (s < 0xB4) p->pitch = 52, p->direction = quadrant;
    else return false;
    return true;
}

bool RapidsPose(int s, VehicleSlotPose* p) {
    *p = {0, 0, 0, static_cast<uint8_t>(s & 3)};
    if (s < 4) return true;
    // The same four-slot spin groups as the spinning car, over pitches 1 and 2 only.
    p->direction = static_cast<uint8_t>(((s - 4) / 4 % 4) * 4);
    if (s < 0x14) p->pitch = 1;
    else if (s < 0x24) p->pitch = 2;
    else return false;
    return true;
}

int SlotCountOf(const Layout& l) {
    switch (l.painter) {
    case Painter::Generic: return VehicleImageSlotCount;
    case Painter::Spinning: return SpinningSlotCount;
    case Painter::RapidsBoat: return RapidsSlotCount;
    default: return 0;
    }
}

// Generic layouts have an image only in slots whose group bit is set; spinning and rapids layouts
// have one in every slot below their counts.
bool HasSlot(const Layout& l, int s) {
    if (s < 0 || s >= SlotCountOf(l)) return false;
    return l.painter != Painter::Generic || (l.groups & GroupOfSlot(s));
}

// Images per slot: 13 swing frames for swinging cars, and one for cars that are not animated.
// Animated cars get the frame counts VehicleUpdateAnimationFrame steps through: 4 for type 16, 6
// for 13, 7 for 14 and 2 otherwise.
uint8_t FramesOf(uint8_t carType) {
    const uint16_t flags = CarTypeFlagsTable[carType].flags;
    if (flags & CarFlagSwings) return 13;
    if (!(flags & CarFlagAnimated)) return 1;
    switch (carType) {
    case 16: return 4;
    case 13: return 6;
    case 14: return 7;
    default: return 2;
    }
}

// The box of a car of the shape in the pose: the bounds of its corners.
VehicleImageRecord BoxOf(const Layout& l, const VehicleSlotPose& pose) {
    // The 16 view directions index every second entry of the 32-entry direction tables, read as
    // fixed point over 1024. The pitch angle comes from atan2 of the pitch tables' sine and
    // cosine, so their scale cancels, and a pitch past the tables is read as level.
    const float heading = static_cast<float>(2 * pose.direction);
    const float ha = static_cast<float>(VehicleDirectionX[static_cast<int>(heading) & 31]) / 1024.0f;
    const float hb = static_cast<float>(VehicleDirectionY[static_cast<int>(heading) & 31]) / 1024.0f;
    const uint8_t p = pose.pitch < VehiclePitchCount ? pose.pitch : 0;
    const float pitch = std::atan2(static_cast<float>(VehiclePitchSinTable[p]), static_cast<float>(VehiclePitchCosTable[p]));
    const float roll = BankDegrees[pose.bank & 15] * 3.14159265f / 180.0f;
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    // Corner i takes bit 0 for the front or back half length, bit 1 for the side, and bit 2 for
    // the top or the floor.
    for (int i = 0; i < 8; i++) {
        const float s = (i & 1 ? 0.5f : -0.5f) * l.length;
        const float t = (i & 2 ? 0.5f : -0.5f) * l.width;
        const float r = (i & 4) ? l.height : 0.0f;
        // Roll about the length, then pitch, then turn to the heading.
        const float t1 = t * std::cos(roll) - r * std::sin(roll), r1 = t * std::sin(roll) + r * std::cos(roll);
        const float s2 = s * std::cos(pitch) - r1 * std::sin(pitch), z = s * std::sin(pitch) + r1 * std::cos(pitch);
        const float a = s2 * ha - t1 * hb, b = s2 * hb + t1 * ha;
        const float v[3] = {a, b, z};
        for (int k = 0; k < 3; k++) {
            lo[k] = v[k] < lo[k] ? v[k] : lo[k];
            hi[k] = v[k] > hi[k] ? v[k] : hi[k];
        }
    }
    // With ha 1, hb 0 and no pitch or bank, a 28 × 12 × 14 car spans x -14 to 14, y -6 to 6 and z
    // 0 to 14, giving offsets -14, -6 and 1, lengths 28 and 12, and height 14.
    VehicleImageRecord r{};
    const int x0 = static_cast<int>(std::lround(lo[0])), y0 = static_cast<int>(std::lround(lo[1]));
    const int z0 = static_cast<int>(std::lround(lo[2]));
    r.offsetX = static_cast<int8_t>(x0);
    r.offsetY = static_cast<int8_t>(y0);
    // The z offset sits one above the lowest corner, and the height is held between 1 and 127 even
    // for a flat box.
    r.offsetZ = static_cast<int8_t>(z0 + 1);
    r.lengthX = static_cast<int8_t>(std::lround(hi[0]) - x0);
    r.lengthY = static_cast<int8_t>(std::lround(hi[1]) - y0);
    const long h = std::lround(hi[2]) - z0;
    r.height = static_cast<uint8_t>(h < 1 ? 1 : h > 127 ? 127 : h);
    return r;
}

// Per car type; filled once by Build and read through VehicleImageTableGet.
VehicleImageSet gSets[CarTypeCount];
// Returned for car types beyond the table; as a global it is zero-filled.
VehicleImageSet gEmpty;
bool gBuilt = false;
// Turns false when any set could not be placed, and nothing turns it back.
bool gFit = true;

// The windows of the image table the car images fill, in order.
struct ImageWindow {
    uint32_t first, end;
};
// The window ending at ImageGravitronGondola resumes after ImageSpaceRingsLast, so the images
// between those two are never given to cars.
constexpr ImageWindow Windows[] = {
    {ImageVehicleFirst, ImageVehicleFirstEnd},
    {ImageVehicleSecond, ImageGravitronGondola},
    {ImageSpaceRingsLast + 1, ImageVehicleSecondEnd},
    {ImageVehicleThird, ImageVehicleThirdEnd},
};
constexpr int WindowCount = sizeof Windows / sizeof Windows[0];

void Build() {
    int window = 0;
    uint32_t at = Windows[0].first;
    for (uint8_t t = 0; t < CarTypeCount; t++) {
        VehicleImageSet& set = gSets[t];
        set = {};
        const Layout& l = Layouts[t];
        const int slots = SlotCountOf(l);
        // Layouts without slots keep the zeroed set.
        if (slots == 0) continue;
        const uint8_t frames = FramesOf(t);
        uint32_t count = 0;
        for (int s = 0; s < slots; s++) count += HasSlot(l, s) ? frames : 0;
        // Each set's own images are frames per present slot, plus 12 restraint images after them.
        const uint32_t own = count + (l.restraints ? 12 : 0);
        // If type 0 has one frame per slot, its 212 slots (flat 16, gentle 32, banked 32,
        // bank-axis 8, slope-bank 16, diagonal 48, steep 60) plus 12 restraints give 224, and its
        // 280 stride wins.
        const uint32_t stride = own > l.stride ? own : l.stride;
        const VehicleShape shape = VehicleShapeGet(t);
        // The car's images are followed by one block per rider pair, each a stride long, so a set
        // takes stride × (1 + rider pairs) images.
        const uint32_t span = stride * (1u + shape.riderPairs);
        // A set that no longer fits its window goes on in the next.
        while (window < WindowCount && at + span > Windows[window].end)
            if (++window < WindowCount) at = Windows[window].first;
        // Once the last window is passed, window stays at WindowCount, so every later type with
        // slots is skipped too.
        if (window == WindowCount) {
            gFit = false;  // left without images rather than over others
            continue;
        }
        uint32_t image = at;
        for (int s = 0; s < slots; s++) {
            if (!HasSlot(l, s)) continue;
            VehicleSlotPose pose;
            // HasSlot already holds here, so the pose is always filled.
            VehicleSlotPoseGet(t, s, &pose);
            set.records[s] = BoxOf(l, pose);
            // A slot's record holds its first image and its frames follow it, so the next present
            // slot starts that many frames later.
            set.records[s].image = static_cast<uint16_t>(image);
            image += frames;
        }
        if (l.restraints)
            for (int k = 0; k < 12; k++) set.header[VehicleImageRestraintFirst + k] = static_cast<uint16_t>(image + k);
        else
            // No pictures of its restraints: the car keeps its level picture
            // of the quadrant while they open, rather than none at all.
            for (int k = 0; k < 12; k++)
                set.header[VehicleImageRestraintFirst + k] = set.records[4 * (k / 3)].image;
        // Cars without rider pairs store a zero stride.
        set.header[VehicleImageRiderStride] = shape.riderPairs ? static_cast<uint16_t>(stride) : 0;
        at += span;
    }
}

}  // namespace

// Unknown car types get an all-zero shape.
VehicleShape VehicleShapeGet(uint8_t carType) {
    if (carType >= CarTypeCount) return {};
    const Layout& l = Layouts[carType];
    VehicleShape shape{l.length, l.width, l.height, FramesOf(carType), 0, l.restraints};
    const uint8_t seats = CarTypeTable[carType].capacity & 0x7F;
    // Rider pairs come from the seat count in the capacity's low seven bits, only for types with
    // slots and the has-riders flag: 5 seats give 3 pairs, and 8 or more give 4.
    if (SlotCountOf(l) && (CarTypeFlagsTable[carType].flags & CarFlagHasRiders))
        shape.riderPairs = static_cast<uint8_t>(seats >= 8 ? 4 : (seats + 1) / 2);
    return shape;
}

// Returns false without touching the pose for an unknown type or a slot the type lacks. Generic is
// the default case, since the other painters have no slots.
bool VehicleSlotPoseGet(uint8_t carType, int slot, VehicleSlotPose* pose) {
    if (carType >= CarTypeCount || !HasSlot(Layouts[carType], slot)) return false;
    switch (Layouts[carType].painter) {
    case Painter::Spinning: return SpinningPose(slot, pose);
    case Painter::RapidsBoat: return RapidsPose(slot, pose);
    default: return GenericPose(slot, pose);
    }
}

const VehicleImageSet& VehicleImageTableGet(uint8_t carType) {
    // Builds every set on the first call, whichever type is asked for.
    if (!gBuilt) {
        Build();
        gBuilt = true;
    }
    return carType < CarTypeCount ? gSets[carType] : gEmpty;
}

bool VehicleImagesFit() {
    // The call only forces the build, so gFit is settled before it is read.
    VehicleImageTableGet(0);
    return gFit;
}
