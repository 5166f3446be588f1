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
     &StandUpCoasterPaintTable, 172, 93, {{ImageStandUpTrackFirst, ImageStandUpTrackLast}, {0x7679, 0x7694}}},  // diagonal lifts
    {"SuspendedCoaster", RideTypeSuspendedCoaster, SuspendedCoasterRows, &SuspendedCoasterRowCount,
     &SuspendedCoasterPaintTable, 172, 52, {{ImageSuspendedCoasterTrackFirst, ImageSuspendedCoasterTrackLast}, SteelShared}},
    {"InvertedCoaster", RideTypeInvertedCoaster, InvertedCoasterRows, &InvertedCoasterRowCount,
     &InvertedCoasterPaintTable, 172, 105, {{ImageInvertedCoasterTrackFirst, ImageInvertedCoasterTrackLast}, SteelShared}},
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
                            for (const ImageRange& range : f.track) in = in || (image >= range.first && image <= range.last);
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
