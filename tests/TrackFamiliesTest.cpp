// Every track family drawn from rows or step tables, as one table: rows
// against routines, every piece of the family with a routine whose tile
// count is the piece's, every image a routine adds drawn by the stand-in
// set, the families' own tests (station ends, moving water, the slide's
// guest, floors under raised rails), and a framed scene of each in four
// rotations compared by hash (a PNG of a differing frame is written next to
// the build; look at it before taking a new hash).
#include <string>
#include "SteelSceneFixture.h"
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/TrackPieceData.h"
#include "tests/FrameCheck.h"
#include "trackdraw/TrackPaintBlocks.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

struct Family {
    const char* name;
    uint8_t rideType;
    const TrackPaintRowText* rows;  // null: a step table of its own
    int rowCount;
    const TrackPaintElementTable* table;
    int length, drawn;
};

const Family Families[] = {
    {"MiniatureRailroad", RideTypeMiniatureRailroad, MiniatureRailroadRows, MiniatureRailroadRowCount,
     &MiniatureRailroadPaintTable, 172, 27},
    {"Monorail", RideTypeMonorail, MonorailRows, MonorailRowCount, &MonorailPaintTable, 172, 27},
    {"WaterSlide", RideTypeWaterSlide, WaterSlideRows, WaterSlideRowCount, &WaterSlidePaintTable, 87, 41},
    {"Chairlift", RideTypeChairlift, nullptr, 0, &ChairliftPaintTable, 52, 12},
    {"SpiralSlide", RideTypeSpiralSlide, nullptr, 0, &SpiralSlidePaintTable, 111, 1},
    {"GoKarts", RideTypeGoKarts, GoKartsRows, GoKartsRowCount, &GoKartsPaintTable, 52, 12},
    {"LogFlume", RideTypeLogFlume, LogFlumeRows, LogFlumeRowCount, &LogFlumePaintTable, 44, 14},
    {"RiverRapids", RideTypeRiverRapids, RiverRapidsRows, RiverRapidsRowCount, &RiverRapidsPaintTable, 121, 15},
};

template <typename F>
void EachRoutine(const Family& f, F&& visit) {
    for (int p = 0; p < f.table->count; ++p) {
        const TrackPaintDirectionTable* d = f.table->pieces[p];
        if (d == nullptr) continue;
        for (int r = 0; r < 4; ++r) {
            const TrackPaintRoutine& routine = d->directions[r];
            if (routine.tileCount == 0) visit(p, r, 0, routine);
            for (int t = 0; t < routine.tileCount; ++t)
                if (routine.tiles[t]) visit(p, r, t, *routine.tiles[t]);
        }
    }
}

TEST(TrackFamiliesTest, RowsAgreeAndEveryPieceHasItsTiles) {
    TrackPaintTablesBuild();
    for (const Family& f : Families) {
        EXPECT_EQ(TrackPaintTable[f.rideType], f.table) << f.name;
        EXPECT_EQ(f.table->count, f.length) << f.name;
        if (f.rows != nullptr) {
            char message[128];
            EXPECT_TRUE(TrackPaintRowsCheck(f.rows, f.rowCount, *f.table, message, sizeof message))
                << f.name << ": " << message;
        }
        int drawn = 0;
        for (int p = 0; p < f.table->count; ++p) {
            const TrackPaintDirectionTable* d = f.table->pieces[p];
            if (d == nullptr) continue;
            drawn++;
            for (int r = 0; r < 4; ++r) {
                const TrackPaintRoutine& routine = d->directions[r];
                EXPECT_EQ(routine.tileCount ? routine.tileCount : 1, TrackPieceTileCount((uint8_t)p))
                    << f.name << " piece " << p << " direction " << r;
                for (int t = 0; t < routine.tileCount; ++t) EXPECT_NE(routine.tiles[t], nullptr) << f.name << " " << p;
            }
        }
        EXPECT_EQ(drawn, f.drawn) << f.name;
        // The pieces only this ride type builds are all drawn.
        for (int p = 0; p < TrackElementTypeCount; ++p) {
            if (TrackElementConnectionTable[p].availability != (0x80 | f.rideType)) continue;
            EXPECT_TRUE(p < f.table->count && f.table->pieces[p] != nullptr) << f.name << " piece " << p;
        }
    }
}

TEST(TrackFamiliesTest, EveryImageARoutineAddsIsDrawn) {
    Bytes index, pixels;
    DatagenImagesBuild(index, pixels);
    ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()));
    for (const Family& f : Families)
        EachRoutine(f, [&](int p, int r, int t, const TrackPaintRoutine& routine) {
            for (uint8_t i = 0; i < routine.count; ++i) {
                const TrackPaintStep& s = routine.steps[i];
                if (s.op > TrackPaintOpAddChild) continue;
                // Every frame or variant a test can choose.
                int variants = 1;
                uint32_t step = (uint32_t)s.amount;
                if (s.test == TrackPaintTestTicks) variants = (s.amount >> 8) + 1;
                if (s.test == TrackPaintTestBullwheel) variants = 4;
                if (s.test == TrackPaintTestSlideGuest) variants = (int)ImageSpiralSlideGuestFrames;
                if (variants > 2) step = 1;
                if (s.test == TrackPaintTestLift || s.test == TrackPaintTestStationLight ||
                    s.test == TrackPaintTestEntranceBeside)
                    variants = 2;
                for (int v = 0; v < variants; ++v) {
                    uint32_t image = (s.image + (uint32_t)v * step) & 0xFFFF;
                    const ImageEntry* e = ImageEntryGet(image);
                    ASSERT_NE(e, nullptr);
                    // The marker of an undrawn image is 16 x 8.
                    EXPECT_FALSE(e->width == 16 && e->height == 8)
                        << f.name << " piece " << p << " r" << r << " tile " << t << std::hex << " image 0x" << image;
                }
            }
        });
    ImageDataUnload();
}

constexpr uint8_t Base = 8;  // z 32, over land at z 16

class TrackFamiliesDrawTest : public TrackDrawTest {
protected:
    // The images a routine adds on the test tile, in order.
    static std::string Images() {
        std::string out;
        std::string trace = TileTrace();
        for (size_t at = 0; at < trace.size();) {
            size_t end = trace.find('\n', at);
            std::string line = trace.substr(at, end - at);
            if (line.rfind("parent ", 0) == 0 || line.rfind("withbox ", 0) == 0 || line.rfind("child ", 0) == 0)
                out += line.substr(line.find(' ') + 1, 8) + " ";
            at = end + 1;
        }
        return out;
    }
    static bool Shows(const std::string& images, uint32_t image) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%04X ", image & 0xFFFF);
        return images.find(hex) != std::string::npos;
    }
};

TEST_F(TrackFamiliesDrawTest, ChairliftStationEndsComeFromTheMap) {
    Ride& ride = gGameState.rides[0];
    ride.type = RideTypeChairlift;
    ride.chairliftBullwheelAngle = 0x8000;  // frame 2
    const uint32_t wheel = ImageChairliftBullwheel + 2;
    struct Case {
        const char* name;
        int dx;         // the neighbour's tile, from the test tile, along x
        int8_t height;  // its base against this one
        uint8_t ride;
        bool end;
    } cases[] = {
        {"alone", 0, 0, 0, true},
        {"station ahead", -1, 0, 0, false},
        {"station ahead one step lower", -1, -2, 0, false},
        {"station ahead one step higher", -1, 2, 0, true},
        {"another ride's station ahead", -1, 0, 1, true},
        {"station behind only", 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        TrackClear();
        MapElement* e = TrackPlace(TrackStationFront, 0, Base);
        MapElement* n = nullptr;
        if (c.dx != 0) {
            n = MapElementInsert((TX + c.dx) * 32, TY * 32, (uint8_t)(Base + c.height), 0x0F);
            ASSERT_NE(n, nullptr);
            n->typeDirection = (uint8_t)(MapElementTypeTrack << 2);
            n->data[0] = TrackStationMiddle;
            n->data[3] = c.ride;
        }
        std::string images = Images();
        EXPECT_EQ(Shows(images, wheel), c.end) << c.name << ": " << images;
        EXPECT_EQ(Shows(images, ImageChairliftPost + 0) && !c.end, !c.end) << c.name;
        if (n != nullptr) MapElementRemove(n);
        (void)e;
    }
}

TEST_F(TrackFamiliesDrawTest, ChairliftStationAtTheMapEdgeLooksNoFurther) {
    // Station ends facing off the map on each edge are drawn as ends; the
    // look beyond the edge stays on the map (the sanitizers watch the read).
    Ride& ride = gGameState.rides[0];
    ride.type = RideTypeChairlift;
    const struct {
        int x, y;
        uint8_t direction;
    } edges[] = {{0, 40, 0}, {127, 40, 2}, {40, 0, 3}, {40, 127, 1}};
    for (const auto& edge : edges) {
        MapElement* e = MapElementInsert(edge.x * 32, edge.y * 32, Base, 0x0F);
        ASSERT_NE(e, nullptr);
        e->typeDirection = (uint8_t)(MapElementTypeTrack << 2 | edge.direction);
        e->data[0] = TrackStationFront;
        e->data[3] = 0;
        gTrackTrace.clear();
        PaintSessionReset();
        TrackPaintContext c{e, 0, edge.direction, Base * 4, &ride, (int16_t)(edge.x * 32), (int16_t)(edge.y * 32),
                            0, 0};
        EXPECT_TRUE(TrackPaintDispatch(RideTypeChairlift, TrackStationFront, c));
        std::string trace;
        for (const std::string& line : gTrackTrace) trace += line + "\n";
        char wheel[16];
        std::snprintf(wheel, sizeof wheel, "%04X", ImageChairliftBullwheel);
        EXPECT_NE(trace.find(wheel), std::string::npos) << edge.x << "," << edge.y << "\n" << trace;
        MapElementRemove(e);
    }
}

TEST_F(TrackFamiliesDrawTest, AnimatedPartsFollowTheirCounters) {
    Ride& ride = gGameState.rides[0];
    struct Case {
        const char* name;
        uint8_t rideType, piece;
        uint32_t first;
        int ticksPerFrame, frames;
    } cases[] = {
        {"rapids", RideTypeRiverRapids, TrackRapids, ImageRapidsWaterEven, 2, 8},
        {"waterfall", RideTypeRiverRapids, TrackWaterfalls, ImageWaterfallEven, 2, 8},
        {"whirlpool", RideTypeRiverRapids, TrackWhirlpool, ImageWhirlpoolFirst, 4, 16},
    };
    for (const Case& c : cases) {
        TrackClear();
        ride.type = c.rideType;
        TrackPlace(c.piece, 0, Base);
        for (uint32_t tick : {0u, 1u, 2u, 3u, 5u, 17u, 63u, 64u, 1000u}) {
            gGameState.globalTicks = tick;
            uint32_t frame = (tick / (uint32_t)c.ticksPerFrame) % (uint32_t)c.frames;
            EXPECT_TRUE(Shows(Images(), c.first + frame)) << c.name << " tick " << tick;
        }
    }
    gGameState.globalTicks = 0;
    // The bullwheel turns a frame each quarter of the angle.
    TrackClear();
    ride.type = RideTypeChairlift;
    TrackPlace(TrackStationRear, 0, Base);
    for (uint16_t angle : {0x0000, 0x3FFF, 0x4000, 0xC123}) {
        ride.chairliftBullwheelAngle = angle;
        EXPECT_TRUE(Shows(Images(), ImageChairliftBullwheel + (angle >> 14))) << std::hex << angle;
    }
}

TEST_F(TrackFamiliesDrawTest, SlidingGuestFrameByProgressAndZoom) {
    Ride& ride = gGameState.rides[0];
    ride.type = RideTypeSpiralSlide;
    ride.slideInUse = 1;
    ride.slidePersonColour = 5;
    TrackPlace(TrackBaseSize2x2, 0, Base, 3);  // the near tile in direction 0
    const struct {
        uint8_t progress;
        int frame;  // -1 none
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {46, 45}, {47, 45}, {48, -1}, {200, -1}};
    for (const auto& c : cases) {
        ride.slideProgress = c.progress;
        std::string images = Images();
        bool any = false;
        for (uint32_t f = 0; f < ImageSpiralSlideGuestFrames; ++f)
            any = any || Shows(images, ImageSpiralSlideGuest + f);
        EXPECT_EQ(any, c.frame >= 0) << int(c.progress);
        if (c.frame >= 0) {
            EXPECT_TRUE(Shows(images, ImageSpiralSlideGuest + (uint32_t)c.frame)) << int(c.progress);
            EXPECT_NE(images.find("200A"), std::string::npos) << "the guest's colour 5: " << images;
        }
    }
    ride.slideProgress = 10;
    gPaintTarget.zoom = 1;
    std::string zoomed = TileTrace();
    gPaintTarget.zoom = 0;
    char guest[16];
    std::snprintf(guest, sizeof guest, "%04X", ImageSpiralSlideGuest + 9);
    EXPECT_EQ(zoomed.find(guest), std::string::npos);
    ride.slideInUse = 0;
    EXPECT_FALSE(Shows(Images(), ImageSpiralSlideGuest + 9));
}

TEST_F(TrackFamiliesDrawTest, AnEntranceBesideTheSlideOpensOnlyItsOwnFence) {
    Ride& ride = gGameState.rides[0];
    ride.type = RideTypeSpiralSlide;
    TrackPlace(TrackBaseSize2x2, 0, Base, 0);  // the far corner tile: both far fences
    const uint32_t farB = ImageSpiralSlideFenceFirst + 3, farA = ImageSpiralSlideFenceFirst;
    std::string fenced = Images();
    EXPECT_TRUE(Shows(fenced, farB) && Shows(fenced, farA)) << fenced;
    ride.stationEntrances[0] = (uint16_t)(TX + ((TY - 1) << 8));  // beyond the -b edge
    std::string open = Images();
    EXPECT_FALSE(Shows(open, farB)) << open;
    EXPECT_TRUE(Shows(open, farA)) << open;
}

TEST_F(TrackFamiliesDrawTest, RailroadFloorOnlyUnderRaisedRails) {
    gGameState.rides[0].type = RideTypeMiniatureRailroad;
    TrackPlace(TrackLevel, 0, 4);  // on the land
    std::string ground = Images();
    EXPECT_FALSE(Shows(ground, ImageRailroadFloorWhole)) << ground;
    EXPECT_TRUE(Shows(ground, 0x718C)) << ground;
    TrackClear();
    TrackPlace(TrackLevel, 0, Base);
    std::string raised = TileTrace();
    // The floor in the supports' colours, the rails hung under it.
    EXPECT_NE(raised.find("withbox 20005889"), std::string::npos) << raised;
    EXPECT_NE(raised.find("child 2000718C"), std::string::npos) << raised;
}

TEST_F(TrackFamiliesDrawTest, TestsThatChangeOneImage) {
    struct Case {
        const char* name;
        uint8_t rideType, piece, direction;
        uint8_t byte5;
        bool lift;
        uint32_t plain, changed;  // shown without and with the test's condition
    } cases[] = {
        {"karts start light r0", RideTypeGoKarts, TrackStationFront, 0, 0x80, false, 0x88A0, 0x88A1},
        {"karts start light r3", RideTypeGoKarts, TrackStationFront, 3, 0x80, false, 0x88A4, 0x88A5},
        {"water slide lift r0", RideTypeWaterSlide, TrackLevel, 0, 0, true, 0x8464, 0x8468},
        {"water slide lift r2", RideTypeWaterSlide, TrackLevel, 2, 0, true, 0x8464, 0x846C},
        {"enclosed slide has no lift", RideTypeWaterSlide, 68, 0, 0, true, 0x8474, 0x8474},
    };
    for (const Case& c : cases) {
        gGameState.rides[0].type = c.rideType;
        for (int on = 0; on < 2; ++on) {
            TrackClear();
            TrackPlace(c.piece, c.direction, Base, 0, on ? c.byte5 : 0, on && c.lift);
            std::string images = Images();
            EXPECT_TRUE(Shows(images, on ? c.changed : c.plain)) << c.name << " " << on << ": " << images;
        }
    }
}

TEST(TrackFamiliesFrameTest, ScenesMatchTheirHashes) {
    using P = SteelScenePiece;
    // A station of three pieces heading -x, level track, a climb and a
    // level run at the top; each family's own pieces beside them.
    const std::vector<P> common = {{72, 66, 2, 0, 8, false},  {71, 66, 3, 0, 8, false}, {70, 66, 1, 0, 8, false},
                                   {69, 66, 0, 0, 8, false},  {68, 66, 6, 0, 8, false}, {67, 66, 4, 0, 10, false},
                                   {66, 66, 9, 0, 14, false}, {65, 66, 0, 0, 16, false}};
    auto with = [&](std::vector<P> extra) {
        std::vector<P> out = common;
        out.insert(out.end(), extra.begin(), extra.end());
        return out;
    };
    const struct {
        const char* name;
        uint8_t rideType;
        std::vector<P> pieces;
        uint64_t expected[4];
    } cases[] = {
        {"Railroad",
         RideTypeMiniatureRailroad,
         with({{68, 60, 16, 1, 8, false}, {62, 60, 0, 0, 4, false}, {63, 62, 141, 0, 8, false}}),
         {0xb6184f6f45be035cull, 0xcd2e219657c9e225ull, 0xc8cc7bd7b3e96ec6ull, 0x87f7dd728ba06265ull}},
        {"Monorail",
         RideTypeMonorail,
         with({{68, 60, 16, 1, 8, false}, {63, 60, 38, 0, 8, false}}),
         {0x966176c45e56fdddull, 0x97a53b3d530b10a1ull, 0xb5344a7525061e9full, 0xc6244bc71e7851faull}},
        {"WaterSlide",
         RideTypeWaterSlide,
         with({{68, 60, 42, 1, 8, false}, {63, 60, 68, 0, 8, false}, {62, 60, 69, 0, 8, false}}),
         {0x3a8fa2965c7dd109ull, 0xf994e088a8a15d24ull, 0x4e23dac4485fde1ull, 0x22b4ea514ffdbf4bull}},
        {"LogFlume",
         RideTypeLogFlume,
         with({{68, 60, 43, 1, 8, false}, {63, 60, 10, 0, 8, false}}),
         {0xe7ec138ff4c0506eull, 0xb04676ff0d561720ull, 0xbedc7448e17451bbull, 0xde9f0d36df8347afull}},
        {"RiverRapids",
         RideTypeRiverRapids,
         with({{64, 60, 112, 0, 8, false},
               {63, 60, 113, 0, 8, false},
               {62, 60, 120, 0, 8, false},
               {61, 60, 50, 0, 8, false}}),
         {0x2711bb612d4796eeull, 0x13263b5feed6af75ull, 0xd97482d97952fd47ull, 0x39e354a82fcf3dabull}},
        {"GoKarts",
         RideTypeGoKarts,
         with({{64, 60, 50, 0, 8, false}, {63, 60, 0, 0, 8, false}}),
         {0xa3dd4ab11a395b79ull, 0xdabcf8bb19f77722ull, 0xf434996cd95065b9ull, 0x4705b7146fc4c0f6ull}},
        {"Chairlift",
         RideTypeChairlift,
         with({{64, 60, 50, 0, 8, false}, {63, 60, 0, 0, 8, false}}),
         {0x2c8ee85d6eab350bull, 0xa726081dcf576a8aull, 0x58c264eb5cd82f43ull, 0xc96586301d9ebf39ull}},
        {"SpiralSlide",
         RideTypeSpiralSlide,
         {{66, 64, 110, 0, 4, false}},
         {0x5c03f41fb366f136ull, 0xe7312db8471a729bull, 0xf089907c9b3e0e00ull, 0xe59055e8f115f694ull}},
    };
    const int w = 480, h = 420;
    for (const auto& c : cases) {
        SteelScene scene(c.rideType, c.pieces);
        for (uint8_t rotation = 0; rotation < 4; ++rotation) {
            gViewRotation = rotation;
            std::vector<uint8_t> frame = scene.Frame(w, h, 67, 64);
            uint64_t got = Fnv1a(frame);
            if (got != c.expected[rotation]) {
                ADD_FAILURE() << c.name << " rotation " << (int)rotation << std::hex << ": hash 0x" << got;
                FrameWrite(std::string("TrackFamilies") + c.name + "_" + std::to_string(rotation), w, h, frame);
            }
        }
    }
}

}  // namespace
