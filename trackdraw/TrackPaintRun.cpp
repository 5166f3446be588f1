// The one engine that runs track paint steps, and the table lookup.
#include "trackdraw/TrackPaint.h"
#include <cstdarg>
#include <cstdio>
#include "render/Paint.h"
#include "render/Supports.h"
#include "rides/RideRecord.h"
#include "ui/Viewport.h"

TrackPaintTraceSink gTrackPaintTrace = nullptr;

// Packed tile steps to the neighbour on frame side c, entry ViewRotation + c.
static const uint16_t TrackPaintNeighbourOffsets[7] = {0xFFFF, 0xFF00, 0x0001, 0x0100, 0xFFFF, 0xFF00, 0x0001};

static void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
static void Trace(const char* format, ...) {
    if (gTrackPaintTrace == nullptr) return;
    char line[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    gTrackPaintTrace(line);
}

static bool EntranceBeside(const TrackPaintContext& c, uint8_t side) {
    if (c.ride == nullptr) return false;
    uint8_t station = (c.element->data[1] >> 4) & 7;
    if (station >= 4) return false;
    uint16_t packed = static_cast<uint16_t>((c.tileX >> 5) + ((c.tileY >> 5) << 8));
    packed = static_cast<uint16_t>(packed + TrackPaintNeighbourOffsets[(gViewRotation & 3) + (side & 3)]);
    return packed == c.ride->stationEntrances[station] || packed == c.ride->stationExits[station];
}

// The image index raised by one test, or replaced (the see-through water).
static uint32_t TestApply(uint8_t test, int32_t amount, uint32_t index, const TrackPaintContext& c, bool& fixed) {
    const MapElement& e = *c.element;
    switch (test) {
    case TrackPaintTestLift:
        if (e.typeDirection & 0x80) index += amount;
        break;
    case TrackPaintTestStationLight:
        if (e.data[1] & 0x80) index += amount;
        break;
    case TrackPaintTestFlash:
        if (e.data[1] & 0xF0) index += amount;
        break;
    case TrackPaintTestUnderwater:
        if (gPaintViewFlags & ViewFlagUnderwater) {
            fixed = true;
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
    if (s.test == TrackPaintTestEntranceBeside) {
        if (EntranceBeside(c, s.side)) index += s.amount;
    } else {
        index = TestApply(s.test, s.amount, index, c, fixed);
    }
    index = TestApply(s.test2, s.amount2, index, c, fixed);
    if (fixed) return index;
    switch (s.imageKind) {
    case TrackPaintImageTrack: return c.trackColours | 0x80000000u | index;
    case TrackPaintImageSupport: return c.supportColours | index;
    case TrackPaintImageTrackOneColour: return c.trackColours | index;
    default: return index;
    }
}

// The hedge bits of a maze tile turned into the view frame.
static bool WallBitsAny(const TrackPaintStep& s, const TrackPaintContext& c) {
    uint32_t word = static_cast<uint32_t>(c.element->data[1] | c.element->data[2] << 8);
    unsigned turn = (s.param & 3) * 4u;
    word = ((word << turn) | (word >> ((16 - turn) & 15))) & 0xFFFF;
    return (word & static_cast<uint32_t>(s.amount)) != 0;
}

static uint32_t SupportColours(const TrackPaintStep& s, const TrackPaintContext& c) {
    if (s.imageKind == TrackPaintImageFixed) return s.image;
    return s.imageKind == 1 ? c.trackColours : c.supportColours;
}

static const char* const OpNames[TrackPaintOpCount] = {
    "parent", "withbox", "child", "attach", "wooden", "woodenlowfoot", "metal", "metalnodiagonal",
    "block", "segment", "raise", "tunnel", "vtunnel", "save", "vehicle", "keep", "restore",
};

struct RunState {
    PaintEntry* lastAdd;
    PaintEntry* kept;
    SupportResult wooden;
    bool metalFailed;
    int8_t aboveBase;  // -1 until a step asks; read once, before this routine raises the base
};

// Whether a step runs at all, by the tests that gate it.
static bool StepEnabled(const TrackPaintStep& s, const TrackPaintContext& c, RunState& state) {
    if ((s.test == TrackPaintTestAboveBase || s.test == TrackPaintTestNotAboveBase) && state.aboveBase < 0)
        state.aboveBase = static_cast<uint16_t>(c.z) > gSupportBaseHeight.height;
    switch (s.test) {
    case TrackPaintTestAboveBase: return state.aboveBase == 1;
    case TrackPaintTestNotAboveBase: return state.aboveBase == 0;
    case TrackPaintTestSupportDrawn: return state.wooden.drawn;
    case TrackPaintTestSupportNotDrawn: return !state.wooden.drawn;
    case TrackPaintTestSupportFailed: return state.metalFailed;
    case TrackPaintTestSupportHeld: return !state.metalFailed;
    case TrackPaintTestWallBits: return WallBitsAny(s, c);
    case TrackPaintTestNoEntranceBeside: return !EntranceBeside(c, s.side);
    default: return true;
    }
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
            gPaintBoxOffset = {s.boxA, s.boxB, static_cast<int16_t>(c.z + s.boxZ)};
            Trace("%s %08X (%d,%d) z%+d %dx%dx%d box (%d,%d,z%+d)", OpNames[s.op], image, s.a, s.b, s.z, s.lengthA,
                  s.lengthB, s.height, s.boxA, s.boxB, s.boxZ);
            if (s.op == TrackPaintOpAddWithBox)
                added = PaintAddImageAsParentWithBox(image, s.a, s.b, static_cast<int16_t>(z), s.lengthA, s.lengthB,
                                                     s.height);
            else
                added = PaintAddImageAsChild(image, s.a, s.b, static_cast<int16_t>(z), s.lengthA, s.lengthB, s.height);
        }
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
        break;
    }
    case TrackPaintOpBlockSegments:
        Trace("block %03X", s.segments);
        for (int i = 0; i < 9; i++)
            if (s.segments & (1u << i)) gSupportSegments[i].height = 0xFFFF;
        break;
    case TrackPaintOpSegmentHeight:
        Trace("segment %u z%+d", s.param, s.z);
        if (s.param < 9) gSupportSegments[s.param] = {static_cast<uint16_t>(z), 0x20};
        break;
    case TrackPaintOpRaiseBase:
        Trace("raise %d", s.z);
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
        gLastTrackPaintEntry = state.lastAdd;
        break;
    case TrackPaintOpVehicle:
        if (s.param != 0) Trace("vehicle (%d,%d) part %u", s.a, s.b, s.param);
        else Trace("vehicle (%d,%d)", s.a, s.b);
        if (c.ride != nullptr) FlatRideVehiclePaint(c.ride->type, c, s.a, s.b, s.param);
        break;
    case TrackPaintOpKeepEntry:
        Trace("keep");
        state.kept = gPaintLastEntry;
        break;
    case TrackPaintOpRestoreEntry:
        Trace("restore");
        gPaintLastEntry = state.kept;
        break;
    default: break;
    }
}

void TrackPaintRun(const TrackPaintRoutine& routine, const TrackPaintContext& context) {
    const TrackPaintRoutine* r = &routine;
    if (r->tileCount != 0) {
        if (context.tileIndex >= r->tileCount || r->tiles == nullptr) return;
        r = r->tiles[context.tileIndex];
        if (r == nullptr) return;
    }
    RunState state{nullptr, nullptr, {false, false}, false, -1};
    for (uint8_t i = 0; i < r->count; i++) StepRun(r->steps[i], context, state);
}

bool TrackPaintDispatch(uint8_t rideType, uint8_t piece, const TrackPaintContext& context) {
    TrackPaintTablesBuild();
    if (rideType >= TrackPaintRideTypeCount || context.element == nullptr) return false;
    const TrackPaintElementTable* table = TrackPaintTable[rideType];
    if (table == nullptr || piece >= table->count) return false;
    const TrackPaintDirectionTable* directions = table->pieces[piece];
    if (directions == nullptr) return false;
    TrackPaintRun(directions->directions[context.direction & 3], context);
    return true;
}
