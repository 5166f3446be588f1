// The one engine that runs track paint steps, and the table lookup.
#include "trackdraw/TrackPaint.h"
#include <cstdarg>
#include <cstdio>
#include "engine/MapElementStore.h"
#include "render/Paint.h"
#include "render/Supports.h"
#include "engine/RideRecord.h"
#include "engine/TrackElementBytes.h"
#include "rides/Maze.h"
#include "render/Viewport.h"

// A null sink turns tracing off. When one is set, each step that runs sends it one formatted line.
TrackPaintTraceSink gTrackPaintTrace = nullptr;

// Packed tile steps to the neighbour on frame side c, entry ViewRotation + c.
static const uint16_t TrackPaintNeighbourOffsets[7] = {0xFFFF, 0xFF00, 0x0001, 0x0100, 0xFFFF, 0xFF00, 0x0001};

// The printf attribute lets the compiler check each Trace call's arguments against its format.
static void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
static void Trace(const char* format, ...) {
    if (gTrackPaintTrace == nullptr) return;
    char line[160];
    va_list args;
    va_start(args, format);
    // Lines longer than 159 characters are cut short.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    gTrackPaintTrace(line);
}

// Tile coordinates are packed as x/32 in the low byte and y/32 in the high byte. Adding a table
// entry wraps in 16 bits, so 0xFFFF steps x back by one and 0xFF00 steps y back by one. For tile
// (64,96), packed is 0x0302. With 0xFF00 added it becomes 0x0202, which is then compared with the
// station's entrance and exit.
static bool EntranceBeside(const TrackPaintContext& c, uint8_t side) {
    if (c.ride == nullptr) return false;
    uint8_t station = TrackElementStationGet(*c.element);
    // Station numbers of 4 or more are treated as having no entrance beside them.
    if (station >= 4) return false;
    uint16_t packed = static_cast<uint16_t>((c.tileX >> 5) + ((c.tileY >> 5) << 8));
    // The index is ViewRotation plus side, which is at most 6, the last table entry.
    packed = static_cast<uint16_t>(packed + TrackPaintNeighbourOffsets[(gViewRotation & 3) + (side & 3)]);
    return packed == c.ride->stationEntrances[station] || packed == c.ride->stationExits[station];
}

// Whether a station piece of the same ride goes on from this tile, ahead of
// it (side 0) or behind it (side 1), at its height or one step below. A
// neighbour off the map holds nothing.
static bool StationGoesOn(const TrackPaintContext& c, uint8_t side) {
    // Each direction steps one tile of 32 units. Side 1 negates the step and walks the opposite
    // way.
    static const int16_t Step[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};
    const MapElement& e = *c.element;
    uint8_t direction = MapElementDirectionOf(e);
    int sign = side ? -1 : 1;
    int32_t x = c.tileX + sign * Step[direction][0], y = c.tileY + sign * Step[direction][1];
    if (x < 0 || y < 0 || x >= MapWorldSize || y >= MapWorldSize) return false;
    const MapElement* n = MapGetTileElements(x, y);
    if (n == nullptr) return false;
    for (;; n++) {
        if (MapElementTypeOf(*n) == MapElementTypeTrack && TrackElementRideGet(*n) == TrackElementRideGet(e) &&
            (n->baseHeight == e.baseHeight || n->baseHeight + 2 == e.baseHeight))
            return true;
        if (MapElementRunEnds(n)) return false;
    }
}

// The frame of the guest sliding down, or -1 for none.
static int SlideFrame(const TrackPaintContext& c) {
    // No frame is drawn without a ride, at any zoom other than 0, or when the slide is not in use.
    if (c.ride == nullptr || gPaintTarget.zoom != 0 || c.ride->slideInUse == 0) return -1;
    int frame = c.ride->slideProgress;
    // Progress 0 and 1 both give frame 0, and progress p gives p-1 after that. Progress 46 and 47
    // both give 45. From 48 on the frame is 46 or more, which returns -1.
    if (frame != 0) frame--;
    if (frame == 46) frame--;
    return frame >= 46 ? -1 : frame;
}

// The image index raised by one test, or replaced (the see-through water).
static uint32_t TestApply(uint8_t test, int32_t amount, uint32_t index, const TrackPaintContext& c, bool& fixed) {
    const MapElement& e = *c.element;
    switch (test) {
    case TrackPaintTestLift:
        if (TrackElementHasChainLift(e)) index += amount;
        break;
    case TrackPaintTestStationLight:
        if (TrackElementSignalGreen(e)) index += amount;
        break;
    case TrackPaintTestFlash:
        if (TrackElementSpeedNibbleGet(e) != 0) index += amount;
        break;
    case TrackPaintTestTicks:
        // The low byte of amount is a shift and the upper bits are a mask. Amount 0x0302 adds
        // (ticks >> 2) & 3.
        index += (gGameState.globalTicks >> (amount & 0xFF)) & static_cast<uint32_t>(amount >> 8);
        break;
    case TrackPaintTestBullwheel:
        if (c.ride != nullptr) index += c.ride->chairliftBullwheelAngle >> 14;
        break;
    case TrackPaintTestSlideGuest: {
        int frame = SlideFrame(c);
        fixed = true;
        // The guest image is built whole here: 0x20000000, the person colour shifted to bit 17,
        // and the base index plus the frame, where -1 counts as 0. Fixed is set so no colours are
        // added afterward.
        return 0x20000000u | static_cast<uint32_t>(c.ride->slidePersonColour) << 17 |
               (index + static_cast<uint32_t>(frame < 0 ? 0 : frame));
    }
    case TrackPaintTestUnderwater:
        if (gPaintViewFlags & ViewFlagUnderwater) {
            fixed = true;
            // With the underwater view flag set, amount replaces the image outright and is marked
            // fixed.
            return static_cast<uint32_t>(amount);
        }
        break;
    default: break;
    }
    return index;
}

static uint32_t StepImage(const TrackPaintStep& s, const TrackPaintContext& c) {
    bool fixed = false;
    uint32_t index = s.image;
    // The entrance test reads the step's side, so it is handled here rather than in TestApply. The
    // second test always goes through TestApply, after the first.
    if (s.test == TrackPaintTestEntranceBeside) {
        if (EntranceBeside(c, s.side)) index += s.amount;
    } else {
        index = TestApply(s.test, s.amount, index, c, fixed);
    }
    index = TestApply(s.test2, s.amount2, index, c, fixed);
    // Once a test has marked the image fixed, colouring by kind is skipped.
    if (fixed) return index;
    switch (s.imageKind) {
    // The track kind ORs in the track colours plus 0x80000000, while the one-colour kind adds the
    // colours alone.
    case TrackPaintImageTrack: return c.trackColours | 0x80000000u | index;
    case TrackPaintImageSupport: return c.supportColours | index;
    case TrackPaintImageTrackOneColour: return c.trackColours | index;
    default: return index;
    }
}

// The hedge bits of a maze tile turned into the view frame.
static bool WallBitsAny(const TrackPaintStep& s, const TrackPaintContext& c) {
    uint32_t word = MazeWallsGet(*c.element);
    unsigned turn = (s.param & 3) * 4u;
    // This rotates the 16-bit word left by 4 bits per quarter turn. With turn 1, 0x1234 becomes
    // 0x2341, and turn 0 leaves it as it is.
    word = ((word << turn) | (word >> ((16 - turn) & 15))) & 0xFFFF;
    return (word & static_cast<uint32_t>(s.amount)) != 0;
}

static uint32_t SupportColours(const TrackPaintStep& s, const TrackPaintContext& c) {
    // For the fixed kind, the step's image field is used as the colour value. Kind 1 takes the
    // track colours, and every other kind takes the support colours.
    if (s.imageKind == TrackPaintImageFixed) return s.image;
    return s.imageKind == 1 ? c.trackColours : c.supportColours;
}

// Indexed by op for trace lines, so this list must follow the op numbering.
static const char* const OpNames[TrackPaintOpCount] = {
    "parent", "withbox", "child", "attach", "wooden", "woodenlowfoot", "metal", "metalnodiagonal",
    "block", "segment", "raise", "tunnel", "vtunnel", "save", "vehicle", "keep", "restore", "metalfrombase",
};

// Shared by every step of one run and reset for each run. Later gates read what earlier steps
// stored here, so the order of steps matters. metalFailed holds the latest metal result, while
// anyMetalFailed stays set once any metal step fails.
struct RunState {
    PaintEntry* lastAdd;
    PaintEntry* kept;
    SupportResult wooden;
    bool metalFailed;
    bool anyMetalFailed;
    int8_t aboveBase;  // -1 until a step asks; read once, before this routine raises the base
};

// Whether one gate lets a step run; tests that are not gates do.
static bool GateOpen(uint8_t test, int32_t amount, uint8_t side, const TrackPaintStep& s, const TrackPaintContext& c,
                     RunState& state) {
    // Worked out on first use and then cached, so a later raise step in the same run does not
    // change the answer.
    if ((test == TrackPaintTestAboveBase || test == TrackPaintTestNotAboveBase) && state.aboveBase < 0)
        state.aboveBase = static_cast<uint16_t>(c.z) > gSupportBaseHeight.height;
    switch (test) {
    case TrackPaintTestAboveBase: return state.aboveBase == 1;
    case TrackPaintTestNotAboveBase: return state.aboveBase == 0;
    case TrackPaintTestSupportDrawn: return state.wooden.drawn;
    case TrackPaintTestSupportNotDrawn: return !state.wooden.drawn;
    case TrackPaintTestSupportFailed: return state.metalFailed;
    case TrackPaintTestSupportHeld: return !state.metalFailed;
    case TrackPaintTestAnyMetalFailed: return state.anyMetalFailed;
    case TrackPaintTestWallBits: return WallBitsAny(s, c);
    case TrackPaintTestStationGoesOn: return StationGoesOn(c, static_cast<uint8_t>(amount));
    case TrackPaintTestStationEnds: return !StationGoesOn(c, static_cast<uint8_t>(amount));
    case TrackPaintTestSlideGuest: return SlideFrame(c) >= 0;
    case TrackPaintTestEntranceNotBeside: return !EntranceBeside(c, side);
    case TrackPaintTestNothingAbove:
        // Elements of a tile lie together by height; what starts inside this
        // element's height (a section's own second tile) is passed over.
        for (const MapElement* e = c.element; !MapElementIsLast(*e);) {
            ++e;
            // The first element that starts at or above this element's clearance decides. One
            // starting exactly at the clearance height means something is above. With clearance
            // 40, a next base of 40 gives false and a base of 48 gives true.
            if (e->baseHeight >= c.element->clearanceHeight) return e->baseHeight != c.element->clearanceHeight;
        }
        return true;
    default: return true;
    }
}

// Whether a step runs at all, by the tests that gate it.
static bool StepEnabled(const TrackPaintStep& s, const TrackPaintContext& c, RunState& state) {
    // The first gate takes side as its amount and the second takes amount2, and a step runs only
    // if both are open.
    return GateOpen(s.test, s.side, s.side, s, c, state) && GateOpen(s.test2, s.amount2, s.side, s, c, state);
}

static void StepRun(const TrackPaintStep& s, const TrackPaintContext& c, RunState& state) {
    int32_t z = c.z + s.z;
    if (!StepEnabled(s, c, state)) return;
    switch (s.op) {
    case TrackPaintOpAddParent:
    case TrackPaintOpAddWithBox:
    case TrackPaintOpAddChild: {
        uint32_t image = StepImage(s, c);
        PaintEntry* added;
        if (s.op == TrackPaintOpAddParent) {
            Trace("parent %08X (%d,%d) z%+d %dx%dx%d", image, s.a, s.b, s.z, s.lengthA, s.lengthB, s.height);
            added = PaintAddImageAsParent(image, s.a, s.b, static_cast<int16_t>(z), s.lengthA, s.lengthB, s.height);
        } else {
            // The box offset is set globally before the add. Its z is relative to the context's z,
            // not to the step's z.
            gPaintBoxOffset = {s.boxA, s.boxB, static_cast<int16_t>(c.z + s.boxZ)};
            Trace("%s %08X (%d,%d) z%+d %dx%dx%d box (%d,%d,z%+d)", OpNames[s.op], image, s.a, s.b, s.z, s.lengthA,
                  s.lengthB, s.height, s.boxA, s.boxB, s.boxZ);
            if (s.op == TrackPaintOpAddWithBox)
                added = PaintAddImageAsParentWithBox(image, s.a, s.b, static_cast<int16_t>(z), s.lengthA, s.lengthB,
                                                     s.height);
            else
                added = PaintAddImageAsChild(image, s.a, s.b, static_cast<int16_t>(z), s.lengthA, s.lengthB, s.height);
        }
        // Whatever the add returned is kept, for a later save step.
        state.lastAdd = added;
        break;
    }
    case TrackPaintOpAttach: {
        uint32_t image = StepImage(s, c);
        Trace("attach %08X (%d,%d)", image, s.a, s.b);
        PaintAttachImage(image, s.a, s.b);
        break;
    }
    case TrackPaintOpWooden:
    case TrackPaintOpWoodenLowFoot: {
        uint32_t colours = SupportColours(s, c);
        uint8_t type = s.param;
        // Under the rotation-parity test, odd view rotations use amount as the wooden type in
        // place of param.
        if (s.test == TrackPaintTestRotationParity && (gViewRotation & 1)) type = static_cast<uint8_t>(s.amount);
        Trace("%s type %u top %u z%+d", OpNames[s.op], type, s.segments, s.z);
        state.wooden = s.op == TrackPaintOpWooden
                           ? SupportsPaintWooden(type, z, static_cast<uint8_t>(s.segments), colours)
                           : SupportsPaintWoodenLowFoot(type, z, static_cast<uint8_t>(s.segments), colours);
        break;
    }
    case TrackPaintOpMetal:
    case TrackPaintOpMetalNoDiagonal: {
        uint32_t colours = SupportColours(s, c);
        Trace("%s segment %d type %d z%+d extra %u", OpNames[s.op], s.a, s.b, s.z, s.segments);
        state.metalFailed = s.op == TrackPaintOpMetal
                                ? SupportsPaintMetal(static_cast<uint8_t>(s.a), static_cast<uint8_t>(s.b), z, s.segments,
                                                     colours)
                                : SupportsPaintMetalNoDiagonal(static_cast<uint8_t>(s.a), static_cast<uint8_t>(s.b), z,
                                                               s.segments, colours);
        state.anyMetalFailed = state.anyMetalFailed || state.metalFailed;
        break;
    }
    case TrackPaintOpMetalFromBase: {
        // A segment of 9 or more falls back to segment 4.
        uint8_t segment = static_cast<uint8_t>(s.a) < 9 ? static_cast<uint8_t>(s.a) : 4;
        Trace("%s segment %d type %d z%+d extra %u", OpNames[s.op], s.a, s.b, s.z, s.segments);
        SupportSegment kept = gSupportSegments[segment];
        // The segment's height is set to the base height just for this draw, then restored, so the
        // support starts from the base while the segment keeps its height.
        gSupportSegments[segment].height = gSupportBaseHeight.height;
        state.metalFailed = SupportsPaintMetal(segment, static_cast<uint8_t>(s.b), z, s.segments, SupportColours(s, c));
        gSupportSegments[segment] = kept;
        break;
    }
    case TrackPaintOpBlockSegments:
        Trace("block %03X", s.segments);
        // Only bits 0 to 8 are looked at, and each marked segment gets height 0xFFFF.
        for (int i = 0; i < 9; i++)
            if (s.segments & (1u << i)) gSupportSegments[i].height = 0xFFFF;
        break;
    case TrackPaintOpSegmentHeight:
        Trace("segment %u z%+d", s.param, s.z);
        // A param of 9 or more leaves every segment as it was.
        if (s.param < 9) gSupportSegments[s.param] = {static_cast<uint16_t>(z), 0x20};
        break;
    case TrackPaintOpRaiseBase:
        Trace("raise %d", s.z);
        // The base only ever rises, compared as signed 16-bit, so a lower z is ignored.
        if (static_cast<int16_t>(gSupportBaseHeight.height) < z)
            gSupportBaseHeight = {static_cast<uint16_t>(z), 0x20};
        break;
    case TrackPaintOpTunnel:
        Trace("tunnel %c z%+d kind %u", s.param ? 'B' : 'A', s.z, s.segments);
        // A full list keeps its 32 entries; the add is dropped.
        TunnelListAdd(s.param ? TunnelListB : TunnelListA, static_cast<uint8_t>(z >> 4),
                      static_cast<uint8_t>(s.segments));
        break;
    case TrackPaintOpVerticalTunnel:
        Trace("vtunnel z%+d", s.z);
        gVerticalTunnel = {static_cast<uint8_t>(z >> 4), 6};
        break;
    case TrackPaintOpSaveLastEntry:
        Trace("save");
        // Publishes this run's last added entry globally, and it can be null if nothing was added
        // yet.
        gLastTrackPaintEntry = state.lastAdd;
        break;
    case TrackPaintOpVehicle:
        if (s.param != 0) Trace("vehicle (%d,%d) part %u", s.a, s.b, s.param);
        else Trace("vehicle (%d,%d)", s.a, s.b);
        // Without a ride, no vehicle is drawn.
        if (c.ride != nullptr) FlatRideVehiclePaint(c.ride->type, c, s.a, s.b, s.param);
        break;
    case TrackPaintOpKeepEntry:
        Trace("keep");
        state.kept = gPaintLastEntry;
        break;
    case TrackPaintOpRestoreEntry:
        Trace("restore");
        // Puts back the entry from the last keep, or null if no keep ran this run.
        gPaintLastEntry = state.kept;
        break;
    default: break;
    }
}

void TrackPaintRun(const TrackPaintRoutine& routine, const TrackPaintContext& context) {
    const TrackPaintRoutine* r = &routine;
    if (r->tileCount != 0) {
        // A routine with tiles runs the one for the context's tile. An index out of range or a
        // missing tile routine draws nothing.
        if (context.tileIndex >= r->tileCount || r->tiles == nullptr) return;
        r = r->tiles[context.tileIndex];
        if (r == nullptr) return;
    }
    RunState state{nullptr, nullptr, {false, false}, false, false, -1};
    for (uint8_t i = 0; i < r->count; i++) StepRun(r->steps[i], context, state);
}

bool TrackPaintDispatch(uint8_t rideType, uint8_t piece, const TrackPaintContext& context) {
    if (rideType >= TrackPaintRideTypeCount || context.element == nullptr) return false;
    // Builds the ride type's table, if needed, before it is read.
    TrackPaintTableBuild(rideType);
    const TrackPaintElementTable* table = TrackPaintTable[rideType];
    if (table == nullptr || piece >= table->count) return false;
    const TrackPaintDirectionTable* directions = table->pieces[piece];
    if (directions == nullptr) return false;
    // The direction is masked to 0 to 3. True is returned even when the routine draws nothing.
    TrackPaintRun(directions->directions[context.direction & 3], context);
    return true;
}
