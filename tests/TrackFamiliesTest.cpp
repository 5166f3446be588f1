// Every ride type drawn from rows, as one table: the rows parse and agree with
// the generated routines, every drawn piece has a routine for each direction
// and each of its tiles, the track images stay in the ride type's ranges, a
// diagonal's images lie on the one tile of each direction, and every image a
// routine can add is drawn in the stand-in set (not the placeholder).
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "datagen/Datagen.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "rides/RideTables.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

struct ImageRange {
    uint32_t first, last;
};

struct Family {
    const char* name;
    uint8_t rideType;
    const TrackPaintRowText* rows;
    const int* rowCount;
    const TrackPaintElementTable* table;
    int length;  // N: the element table's length
    int drawn;   // pieces with routines
    std::vector<ImageRange> track;  // where its track images lie
};

const ImageRange SteelShared{ImageSteelSharedFirst, ImageSteelSharedLast};

const Family Families[] = {
    {"WoodenCoaster", RideTypeWoodenCoaster, WoodenCoasterRows, &WoodenCoasterRowCount, &WoodenCoasterPaintTable, 172,
     86, {{ImageWoodenCoasterTrackFirst, ImageWoodenCoasterTrackLast}}},
    {"StandUpSteelCoaster", RideTypeStandUpSteelCoaster, StandUpCoasterRows, &StandUpCoasterRowCount,
     &StandUpCoasterPaintTable, 172, 93,
     {{ImageStandUpTrackFirst, ImageStandUpTrackLast}, {0x7679, 0x7694}}},  // its diagonals' lift images
    {"SuspendedCoaster", RideTypeSuspendedCoaster, SuspendedCoasterRows, &SuspendedCoasterRowCount,
     &SuspendedCoasterPaintTable, 172, 52,
     {{ImageSuspendedCoasterTrackFirst, ImageSuspendedCoasterTrackLast}, SteelShared}},
    {"InvertedCoaster", RideTypeInvertedCoaster, InvertedCoasterRows, &InvertedCoasterRowCount,
     &InvertedCoasterPaintTable, 172, 105,
     {{ImageInvertedCoasterTrackFirst, ImageInvertedCoasterTrackLast}, SteelShared}},
    {"SteelMiniCoaster", RideTypeSteelMiniCoaster, SteelMiniCoasterRows, &SteelMiniCoasterRowCount,
     &SteelMiniCoasterPaintTable, 172, 56, {{ImageSteelMiniTrackFirst, ImageSteelMiniTrackLast}}},
    {"SuspendedSingleRailCoaster", RideTypeSuspendedSingleRailCoaster, SuspendedSingleRailCoasterRows,
     &SuspendedSingleRailCoasterRowCount, &SuspendedSingleRailCoasterPaintTable, 44, 16,
     {{ImageSuspendedSingleRailTrackFirst, ImageSuspendedSingleRailTrackLast}}},
    {"WoodenCrazyRodentCoaster", RideTypeWoodenCrazyRodentCoaster, WoodenCrazyRodentCoasterRows,
     &WoodenCrazyRodentCoasterRowCount, &WoodenCrazyRodentCoasterPaintTable, 66, 28,
     {{ImageRodentTrackFirst, ImageRodentTrackLast}, {ImageRodentCurveSlopeFirst, ImageRodentCurveSlopeLast}}},
    {"SingleRailCoaster", RideTypeSingleRailCoaster, SingleRailCoasterRows, &SingleRailCoasterRowCount,
     &SingleRailCoasterPaintTable, 44, 16, {{ImageSingleRailTrackFirst, ImageSingleRailTrackLast}}},
    {"CarRide", RideTypeCarRide, CarRideRows, &CarRideRowCount, &CarRidePaintTable, 52, 14,
     {{ImageCarRideTrackFirst, ImageCarRideTrackLast}}},
    {"WhoaBelly", RideTypeWhoaBelly, WhoaBellyRows, &WhoaBellyRowCount, &WhoaBellyPaintTable, 68, 2,
     {{ImageWhoaBellyTowerFirst, ImageWhoaBellyTowerLast}}},
    {"BobsledCoaster", RideTypeBobsledCoaster, BobsledCoasterRows, &BobsledCoasterRowCount, &BobsledCoasterPaintTable,
     95, 42, {{ImageBobsledTrackFirst, ImageBobsledTrackLast}}},
    {"ObservationTower", RideTypeObservationTower, ObservationTowerRows, &ObservationTowerRowCount,
     &ObservationTowerPaintTable, 68, 2, {{ImageObservationTowerFirst, ImageObservationTowerLast}}},
    {"SteelCoaster", RideTypeSteelCoaster, SteelCoasterRows, &SteelCoasterRowCount, &SteelCoasterPaintTable, 172, 106,
     {{ImageSteelCoasterTrackFirst, ImageSteelCoasterTrackLast}, SteelShared}},
    {"MineTrainCoaster", RideTypeMineTrainCoaster, MineTrainCoasterRows, &MineTrainCoasterRowCount,
     &MineTrainCoasterPaintTable, 172, 93, {{ImageMineTrainTrackFirst, ImageMineTrainTrackLast}}},
    {"SteelCorkscrewCoaster", RideTypeSteelCorkscrewCoaster, SteelCorkscrewCoasterRows,
     &SteelCorkscrewCoasterRowCount, &SteelCorkscrewCoasterPaintTable, 172, 106,
     {{ImageSteelCorkscrewTrackFirst, ImageSteelCorkscrewTrackLast}, SteelShared}},
    {"ReverseWhoaBellyCoaster", RideTypeReverseWhoaBellyCoaster, ReverseWhoaBellyCoasterRows,
     &ReverseWhoaBellyCoasterRowCount, &ReverseWhoaBellyCoasterPaintTable, 126, 6,
     {{ImageReverseWhoaBellyTrackFirst, ImageReverseWhoaBellyTrackLast}}},
    {"VerticalCoaster", RideTypeVerticalCoaster, VerticalCoasterRows, &VerticalCoasterRowCount,
     &VerticalCoasterPaintTable, 172, 113,
     {{ImageVerticalCoasterTrackFirst, ImageVerticalCoasterTrackLast}, {0x8018, 0x801B}}},  // the corkscrew's boosters
};

// Each tile routine of a direction routine (the routine itself when it has one tile).
template <typename F>
void TilesEach(const TrackPaintRoutine& d, F f) {
    if (d.tileCount == 0) {
        f(d, 0);
        return;
    }
    for (uint8_t t = 0; t < d.tileCount; ++t)
        if (d.tiles[t]) f(*d.tiles[t], t);
}

bool AddsTrackImage(const TrackPaintRoutine& routine) {
    for (uint8_t i = 0; i < routine.count; ++i) {
        const TrackPaintStep& s = routine.steps[i];
        if (s.op <= TrackPaintOpAddChild &&
            (s.imageKind == TrackPaintImageTrack || s.imageKind == TrackPaintImageTrackOneColour))
            return true;
    }
    return false;
}

TEST(TrackFamiliesTest, RowsParseAndAgreeWithTheRoutines) {
    TrackPaintTablesBuild();
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i < *f.rowCount; ++i) {
            TrackPaintRow row;
            const char* error = "";
            EXPECT_TRUE(TrackPaintRowParse(f.rows[i], f.rows, *f.rowCount, row, &error))
                << f.rows[i].name << ": " << error;
        }
        char message[128];
        EXPECT_TRUE(TrackPaintRowsCheck(f.rows, *f.rowCount, *f.table, message, sizeof message)) << message;
        EXPECT_EQ(TrackPaintTable[f.rideType], f.table);
        EXPECT_EQ(f.table->count, f.length);
        int drawn = 0;
        for (int p = 0; p < f.table->count; ++p) drawn += f.table->pieces[p] != nullptr;
        EXPECT_EQ(drawn, f.drawn);
    }
}

TEST(TrackFamiliesTest, EveryPieceHasARoutinePerDirectionAndTile) {
    TrackPaintTablesBuild();
    for (const Family& f : Families)
        for (int piece = 0; piece < f.table->count; ++piece) {
            const TrackPaintDirectionTable* directions = f.table->pieces[piece];
            if (directions == nullptr) continue;
            for (int d = 0; d < 4; ++d) {
                const TrackPaintRoutine& r = directions->directions[d];
                EXPECT_EQ(r.tileCount ? r.tileCount : 1, TrackPieceTileCount((uint8_t)piece))
                    << f.name << " piece " << piece << " direction " << d;
                for (int t = 0; t < r.tileCount; ++t)
                    EXPECT_NE(r.tiles[t], nullptr) << f.name << " piece " << piece << " tile " << t;
            }
        }
}

TEST(TrackFamiliesTest, TrackImagesStayInTheirRanges) {
    TrackPaintTablesBuild();
    for (const Family& f : Families)
        for (int piece = 0; piece < f.table->count; ++piece) {
            if (f.table->pieces[piece] == nullptr) continue;
            for (const TrackPaintRoutine& d : f.table->pieces[piece]->directions)
                TilesEach(d, [&](const TrackPaintRoutine& routine, uint8_t) {
                    for (uint8_t i = 0; i < routine.count; ++i) {
                        const TrackPaintStep& s = routine.steps[i];
                        if (s.op > TrackPaintOpAddChild || (s.imageKind != TrackPaintImageTrack &&
                                                            s.imageKind != TrackPaintImageTrackOneColour))
                            continue;
                        for (uint32_t image : {s.image & 0xFFFF, (s.image + (s.test == TrackPaintTestLift
                                                                                 ? (uint32_t)s.amount
                                                                                 : 0u)) & 0xFFFF}) {
                            bool in = false;
                            for (const ImageRange& range : f.track)
                                in = in || (image >= range.first && image <= range.last);
                            EXPECT_TRUE(in) << f.name << " piece " << piece << std::hex << " image 0x" << image;
                        }
                    }
                });
        }
}

// A diagonal piece covers the same four tiles whether it climbs or drops, so
// in each direction its images lie on the same tile: 1, 3, 2, 0 for r = 0-3.
TEST(TrackFamiliesTest, DiagonalImagesLieOnTheImageTileOfTheirDirection) {
    TrackPaintTablesBuild();
    const uint8_t imageTile[4] = {1, 3, 2, 0};
    int seen = 0;
    for (const Family& f : Families)
        for (int piece = 141; piece < f.table->count && piece <= 171; ++piece) {
            if (f.table->pieces[piece] == nullptr) continue;
            for (uint8_t r = 0; r < 4; ++r)
                TilesEach(f.table->pieces[piece]->directions[r], [&](const TrackPaintRoutine& routine, uint8_t t) {
                    EXPECT_EQ(AddsTrackImage(routine), t == imageTile[r])
                        << f.name << " piece " << piece << " r " << int(r) << " tile " << int(t);
                    seen++;
                });
        }
    EXPECT_GT(seen, 0);
}

// The marker an image without a drawn role shows.
bool IsPlaceholder(uint32_t image) {
    const ImageEntry* e = ImageEntryGet(image);
    const ImageEntry* marker = ImageEntryGet(1);
    return e == nullptr || (e->width == marker->width && e->height == marker->height && e->data == marker->data);
}

TEST(TrackFamiliesTest, EveryImageARowNamesOrARoutineReachesIsDrawn) {
    Bytes index, pixels;
    DatagenImagesBuild(index, pixels);
    ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()));
    ASSERT_TRUE(IsPlaceholder(1));
    for (const Family& f : Families) {
        int missing = 0;
        auto check = [&](uint32_t image, const char* where) {
            if (!IsPlaceholder(image & 0xFFFF)) return;
            if (++missing <= 4) ADD_FAILURE() << f.name << " " << where << std::hex << ": image 0x" << (image & 0xFFFF);
        };
        for (int i = 0; i < *f.rowCount; ++i) {
            TrackPaintRow row;
            const char* error;
            if (!TrackPaintRowParse(f.rows[i], f.rows, *f.rowCount, row, &error)) continue;
            for (int k = 0; k < row.trackCount; ++k) check(row.track[k], f.rows[i].name);
            for (int k = 0; k < row.supportCount; ++k) check(row.support[k], f.rows[i].name);
            for (int k = 0; k < row.fixedCount; ++k) check(row.fixed[k], f.rows[i].name);
        }
        // Every variant a step's tests can reach: lift, light, flash, fence.
        for (int piece = 0; piece < f.table->count; ++piece) {
            if (f.table->pieces[piece] == nullptr) continue;
            for (const TrackPaintRoutine& d : f.table->pieces[piece]->directions)
                TilesEach(d, [&](const TrackPaintRoutine& routine, uint8_t) {
                    for (uint8_t i = 0; i < routine.count; ++i) {
                        const TrackPaintStep& s = routine.steps[i];
                        if (s.op > TrackPaintOpAddChild) continue;
                        if (s.test == TrackPaintTestUnderwater) continue;  // the land's water
                        check(s.image, "routine");
                        if (s.test != TrackPaintTestNone) check(s.image + (uint32_t)s.amount, "variant");
                        if (s.test2 != TrackPaintTestNone) {
                            check(s.image + (uint32_t)s.amount2, "variant");
                            check(s.image + (uint32_t)(s.amount + s.amount2), "variant");
                        }
                    }
                });
        }
        EXPECT_EQ(missing, 0) << f.name;
    }
    ImageDataUnload();
}

}  // namespace

// One scene of each family's telling pieces on generated images, framed in
// the four rotations and compared by hash; a PNG of a differing frame is
// written next to the build. To take new hashes after a deliberate change,
// run the test, look at the written PNGs and copy the printed hashes in.
#include "SteelSceneFixture.h"
#include "tests/FrameCheck.h"

namespace {

// A station heading -x along row 66 with a lift hill beyond, as most
// coasters begin.
std::vector<SteelScenePiece> StationAndLift(bool lift = true) {
    return {{72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false}, {70, 66, 1, 0, 8, false},
            {69, 66, 0, 0, 8, lift},  {68, 66, 6, 0, 8, lift},  {67, 66, 4, 0, 10, lift},
            {66, 66, 9, 0, 14, lift}, {65, 66, 0, 0, 16, false}};
}

std::vector<SteelScenePiece> With(std::vector<SteelScenePiece> pieces, const std::vector<SteelScenePiece>& more) {
    pieces.insert(pieces.end(), more.begin(), more.end());
    return pieces;
}

struct Scene {
    const char* name;
    uint8_t rideType;
    std::vector<SteelScenePiece> pieces;
    int centreX, centreY, centreZ;
    uint64_t expected[4];  // by rotation
};

const Scene Scenes[] = {
    {"SuspendedSingleRailCoaster", RideTypeSuspendedSingleRailCoaster,
     With(StationAndLift(), {{64, 66, 16, 0, 16, false}, {70, 60, 38, 0, 8, false}, {62, 60, 42, 1, 8, false}}), 67,
     63, 60, {0x88871ca5b80c2effull, 0x3c0218a556f6860aull, 0x58982a52dd5a9b87ull, 0xf29a558d6ad63664ull}},
    {"WoodenCrazyRodentCoaster", RideTypeWoodenCrazyRodentCoaster,
     With(StationAndLift(), {{64, 66, 42, 0, 16, false}, {70, 60, 62, 0, 8, true}, {69, 60, 63, 0, 14, false},
                             {64, 60, 46, 0, 8, false}, {60, 62, 50, 1, 8, false}}),
     67, 63, 60, {0xb4ed7571ca7690d4ull, 0x38969bf3cc62a3c6ull, 0x7ce07e0fa5fbc233ull, 0x23b2acff0c645baaull}},
    {"SingleRailCoaster", RideTypeSingleRailCoaster,
     With(StationAndLift(), {{64, 66, 16, 0, 16, false}, {70, 60, 38, 0, 8, false}, {62, 60, 42, 1, 8, false}}), 67,
     63, 60, {0xd008383acb953543ull, 0x816bef6ec6fc8145ull, 0x2a6543daa3af05c6ull, 0x28360201fe91bafcull}},
    {"CarRide", RideTypeCarRide,
     With(StationAndLift(false), {{64, 66, 42, 0, 16, false}, {68, 60, 50, 0, 8, false}, {66, 60, 43, 2, 8, false}}),
     67, 63, 60, {0x6d44e0e9cbcac8d6ull, 0xc360145c5b2c4df8ull, 0xcd4b4242c1aea23cull, 0x01ff4b14256d1e46ull}},
    {"WhoaBelly", RideTypeWhoaBelly,
     {{66, 63, 66, 0, 8, false}, {66, 63, 67, 0, 32, false}, {66, 63, 67, 0, 40, false}}, 66, 63, 100,
     {0x827809071172f704ull, 0x04b0f3438cc4105bull, 0xeb24e6996c1d7d43ull, 0x790cea47e6a7c038ull}},
    {"BobsledCoaster", RideTypeBobsledCoaster,
     With(StationAndLift(), {{64, 66, 22, 0, 16, false}, {70, 60, 87, 1, 8, false}, {62, 60, 44, 1, 8, false}}), 67,
     63, 60, {0xcc49d9fe2471b7c2ull, 0x604a4c8c317ce8c9ull, 0xf971706d67d25d26ull, 0x88815c2afb22151bull}},
    {"ObservationTower", RideTypeObservationTower,
     {{66, 63, 66, 1, 8, false}, {66, 63, 67, 1, 32, false}, {66, 63, 67, 1, 40, false}}, 66, 63, 100,
     {0xbca7fb37db537f99ull, 0xc25f150e72321432ull, 0x9088be71b04f5f4aull, 0x8bec20c12caa834dull}},
    {"ReverseWhoaBellyCoaster", RideTypeReverseWhoaBellyCoaster,
     {{72, 64, 2, 0, 8, false}, {71, 64, 3, 0, 8, false}, {70, 64, 1, 0, 8, false}, {69, 64, 0, 0, 8, false},
      {68, 64, 124, 0, 8, false}, {63, 64, 125, 0, 68, false}, {63, 64, 125, 0, 88, false}},
     66, 64, 150, {0x865c43797c8369bcull, 0x935e640748a4ffeeull, 0x921651090a92b573ull, 0x34b3b5dd918aaae8ull}},
    {"VerticalCoaster", RideTypeVerticalCoaster,
     With(StationAndLift(), {{64, 66, 62, 0, 16, false}, {63, 66, 5, 0, 22, false}, {62, 66, 128, 0, 38, false},
                             {61, 66, 126, 0, 52, false}, {61, 66, 130, 0, 68, false}, {70, 60, 132, 0, 8, false},
                             {66, 60, 141, 0, 8, false}, {62, 60, 95, 0, 8, false}}),
     63, 64, 150, {0x06ddeac107b2c146ull, 0x090b4af63c6f046dull, 0x32dfb3fd4465afd3ull, 0x11fcae7843665a9eull}},
};

}  // namespace

TEST(TrackFamiliesFrameTest, ScenesMatchTheirHashesInEveryRotation) {
    const int w = 480, h = 400;
    for (const Scene& s : Scenes) {
        SteelScene scene(s.rideType, s.pieces, 7, 14, 12);
        for (uint8_t rotation = 0; rotation < 4; ++rotation) {
            gViewRotation = rotation;
            std::vector<uint8_t> frame = scene.Frame(w, h, s.centreX, s.centreY, s.centreZ);
            uint64_t got = Fnv1a(frame);
            if (got != s.expected[rotation]) {
                ADD_FAILURE() << s.name << " rotation " << (int)rotation << std::hex << ": hash 0x" << got;
                FrameWrite(std::string("FamilyFrame") + s.name + "_" + std::to_string(rotation), w, h, frame);
            }
        }
    }
}
