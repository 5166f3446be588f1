// Every ride type's track drawing, from rows or step tables, as one table:
// the rows parse and agree with the routines, every piece the ride type
// draws (and every piece only it builds) has a routine for each direction
// and each of its tiles, the track images stay in the ride type's ranges, a
// diagonal's images lie on the one tile of each direction, and every image a
// row names or a routine's tests can reach is drawn by the stand-in set; the
// families' own tests (station ends, moving water, the slide's guest, floors
// under raised rails); and a framed scene of each in four rotations compared
// by hash (a PNG of a differing frame is written next to the build; look at
// it before taking a new hash).
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>
#include "SteelSceneFixture.h"
#include "datagen/Datagen.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/Viewport.h"
#include "rides/RideTables.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "tests/FrameCheck.h"
#include "trackdraw/TrackPaintBlocks.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

struct ImageRange {
    uint32_t first, last;
};

struct Family {
    const char* name;
    uint8_t rideType;
    const TrackPaintRowText* rows;  // null: a step table of its own
    int rowCount;
    const TrackPaintElementTable* table;
    int length;  // N: the element table's length
    int drawn;   // pieces with routines
    std::vector<ImageRange> track;  // where its track images lie
};

const ImageRange SteelShared{ImageSteelSharedFirst, ImageSteelSharedLast};

const Family Families[] = {
    {"WoodenCoaster", RideTypeWoodenCoaster, WoodenCoasterRows, WoodenCoasterRowCount, &WoodenCoasterPaintTable, 172,
     86, {{ImageWoodenCoasterTrackFirst, ImageWoodenCoasterTrackLast}}},
    {"StandUpSteelCoaster", RideTypeStandUpSteelCoaster, StandUpCoasterRows, StandUpCoasterRowCount,
     &StandUpCoasterPaintTable, 172, 93,
     {{ImageStandUpTrackFirst, ImageStandUpTrackLast}, {0x7679, 0x7694}}},  // its diagonals' lift images
    {"SuspendedCoaster", RideTypeSuspendedCoaster, SuspendedCoasterRows, SuspendedCoasterRowCount,
     &SuspendedCoasterPaintTable, 172, 52,
     {{ImageSuspendedCoasterTrackFirst, ImageSuspendedCoasterTrackLast}, SteelShared}},
    {"InvertedCoaster", RideTypeInvertedCoaster, InvertedCoasterRows, InvertedCoasterRowCount,
     &InvertedCoasterPaintTable, 172, 105,
     {{ImageInvertedCoasterTrackFirst, ImageInvertedCoasterTrackLast}, SteelShared}},
    {"SteelMiniCoaster", RideTypeSteelMiniCoaster, SteelMiniCoasterRows, SteelMiniCoasterRowCount,
     &SteelMiniCoasterPaintTable, 172, 56, {{ImageSteelMiniTrackFirst, ImageSteelMiniTrackLast}}},
    {"SuspendedSingleRailCoaster", RideTypeSuspendedSingleRailCoaster, SuspendedSingleRailCoasterRows,
     SuspendedSingleRailCoasterRowCount, &SuspendedSingleRailCoasterPaintTable, 44, 16,
     {{ImageSuspendedSingleRailTrackFirst, ImageSuspendedSingleRailTrackLast}}},
    {"WoodenCrazyRodentCoaster", RideTypeWoodenCrazyRodentCoaster, WoodenCrazyRodentCoasterRows,
     WoodenCrazyRodentCoasterRowCount, &WoodenCrazyRodentCoasterPaintTable, 66, 28,
     {{ImageRodentTrackFirst, ImageRodentTrackLast}, {ImageRodentCurveSlopeFirst, ImageRodentCurveSlopeLast}}},
    {"SingleRailCoaster", RideTypeSingleRailCoaster, SingleRailCoasterRows, SingleRailCoasterRowCount,
     &SingleRailCoasterPaintTable, 44, 16, {{ImageSingleRailTrackFirst, ImageSingleRailTrackLast}}},
    {"CarRide", RideTypeCarRide, CarRideRows, CarRideRowCount, &CarRidePaintTable, 52, 14,
     {{ImageCarRideTrackFirst, ImageCarRideTrackLast}}},
    {"WhoaBelly", RideTypeWhoaBelly, WhoaBellyRows, WhoaBellyRowCount, &WhoaBellyPaintTable, 68, 2,
     {{ImageWhoaBellyTowerFirst, ImageWhoaBellyTowerLast}}},
    {"BobsledCoaster", RideTypeBobsledCoaster, BobsledCoasterRows, BobsledCoasterRowCount, &BobsledCoasterPaintTable,
     95, 42, {{ImageBobsledTrackFirst, ImageBobsledTrackLast}}},
    {"ObservationTower", RideTypeObservationTower, ObservationTowerRows, ObservationTowerRowCount,
     &ObservationTowerPaintTable, 68, 2, {{ImageObservationTowerFirst, ImageObservationTowerLast}}},
    {"SteelCoaster", RideTypeSteelCoaster, SteelCoasterRows, SteelCoasterRowCount, &SteelCoasterPaintTable, 172, 106,
     {{ImageSteelCoasterTrackFirst, ImageSteelCoasterTrackLast}, SteelShared}},
    {"MineTrainCoaster", RideTypeMineTrainCoaster, MineTrainCoasterRows, MineTrainCoasterRowCount,
     &MineTrainCoasterPaintTable, 172, 93, {{ImageMineTrainTrackFirst, ImageMineTrainTrackLast}}},
    {"SteelCorkscrewCoaster", RideTypeSteelCorkscrewCoaster, SteelCorkscrewCoasterRows,
     SteelCorkscrewCoasterRowCount, &SteelCorkscrewCoasterPaintTable, 172, 106,
     {{ImageSteelCorkscrewTrackFirst, ImageSteelCorkscrewTrackLast}, SteelShared}},
    {"ReverseWhoaBellyCoaster", RideTypeReverseWhoaBellyCoaster, ReverseWhoaBellyCoasterRows,
     ReverseWhoaBellyCoasterRowCount, &ReverseWhoaBellyCoasterPaintTable, 126, 6,
     {{ImageReverseWhoaBellyTrackFirst, ImageReverseWhoaBellyTrackLast}}},
    {"VerticalCoaster", RideTypeVerticalCoaster, VerticalCoasterRows, VerticalCoasterRowCount,
     &VerticalCoasterPaintTable, 172, 113,
     {{ImageVerticalCoasterTrackFirst, ImageVerticalCoasterTrackLast}, {0x8018, 0x801B}}},  // the corkscrew's boosters
    {"MiniatureRailroad", RideTypeMiniatureRailroad, MiniatureRailroadRows, MiniatureRailroadRowCount,
     &MiniatureRailroadPaintTable, 172, 27, {{ImageRailroadTrackFirst, ImageRailroadTrackLast}}},
    {"Monorail", RideTypeMonorail, MonorailRows, MonorailRowCount, &MonorailPaintTable, 172, 27,
     {{ImageMonorailTrackFirst, ImageMonorailTrackLast}}},
    {"WaterSlide", RideTypeWaterSlide, WaterSlideRows, WaterSlideRowCount, &WaterSlidePaintTable, 87, 41,
     {{ImageWaterSlideTrackFirst, ImageWaterSlideTrackLast}}},
    {"Chairlift", RideTypeChairlift, nullptr, 0, &ChairliftPaintTable, 52, 12,
     {{ImageChairliftFirst, ImageChairliftLast}, {ImageTowerBaseFloor, ImageTowerBaseFenceFirst + 3}}},
    {"SpiralSlide", RideTypeSpiralSlide, nullptr, 0, &SpiralSlidePaintTable, 111, 1,
     {{ImageSpiralSlideTowerFirst, ImageSpiralSlideGuest + ImageSpiralSlideGuestFrames - 1}}},
    {"GoKarts", RideTypeGoKarts, GoKartsRows, GoKartsRowCount, &GoKartsPaintTable, 52, 12,
     {{ImageGoKartsTrackFirst, ImageGoKartsTrackLast}}},
    {"LogFlume", RideTypeLogFlume, LogFlumeRows, LogFlumeRowCount, &LogFlumePaintTable, 44, 14,
     {{ImageLogFlumeTrackFirst, ImageLogFlumeTrackLast}}},
    {"RiverRapids", RideTypeRiverRapids, RiverRapidsRows, RiverRapidsRowCount, &RiverRapidsPaintTable, 121, 15,
     {{ImageRiverRapidsTrackFirst, ImageRiverRapidsTrackLast}}},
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

// First in the suite, so that no test has built every table yet: drawing a
// ride type builds its table alone, whole.
TEST(TrackFamiliesTest, EachTableIsBuiltWhenItsRideTypeIsFirstDrawn) {
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name);
        TrackPaintTableBuild(f.rideType);
        ASSERT_EQ(TrackPaintTable[f.rideType], f.table);
        int drawn = 0;
        for (int p = 0; p < f.table->count; ++p) drawn += f.table->pieces[p] != nullptr;
        EXPECT_EQ(drawn, f.drawn);
    }
}

TEST(TrackFamiliesTest, RowsAgreeAndEveryPieceHasItsTiles) {
    TrackPaintTablesBuild();
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(TrackPaintTable[f.rideType], f.table);
        EXPECT_EQ(f.table->count, f.length);
        if (f.rows != nullptr) {
            for (int i = 0; i < f.rowCount; ++i) {
                TrackPaintRow row;
                const char* error = "";
                EXPECT_TRUE(TrackPaintRowParse(f.rows[i], f.rows, f.rowCount, row, &error))
                    << f.rows[i].name << ": " << error;
            }
            char message[128];
            EXPECT_TRUE(TrackPaintRowsCheck(f.rows, f.rowCount, *f.table, message, sizeof message)) << message;
        }
        int drawn = 0;
        for (int p = 0; p < f.table->count; ++p) {
            const TrackPaintDirectionTable* d = f.table->pieces[p];
            if (d == nullptr) continue;
            drawn++;
            for (int r = 0; r < 4; ++r) {
                const TrackPaintRoutine& routine = d->directions[r];
                EXPECT_EQ(routine.tileCount ? routine.tileCount : 1, TrackPieceTileCount((uint8_t)p))
                    << "piece " << p << " direction " << r;
                for (int t = 0; t < routine.tileCount; ++t) EXPECT_NE(routine.tiles[t], nullptr) << "piece " << p;
            }
        }
        EXPECT_EQ(drawn, f.drawn);
        // The pieces only this ride type builds are all drawn.
        for (int p = 0; p < TrackElementTypeCount; ++p) {
            if (TrackElementConnectionTable[p].availability != (0x80 | f.rideType)) continue;
            EXPECT_TRUE(p < f.table->count && f.table->pieces[p] != nullptr) << "piece " << p;
        }
    }
}

// A piece drawn with its twin's tile routines (a right curve as a turned
// left curve, a curve down as a curve up the other way round) has each tile
// where its twin's tile of that routine lies, turned: else the routines draw
// their track on tiles the piece does not cross.
TEST(TrackFamiliesTest, MirrorsStandOnTheirTwinsTiles) {
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name);
        for (int i = 0; f.rows != nullptr && i < f.rowCount; ++i) {
            TrackPaintRow row;
            const char* error = "";
            // (A twin of two tiles that lists no order draws on its first tile alone.)
            if (!TrackPaintRowParse(f.rows[i], f.rows, f.rowCount, row, &error) || row.aliasOf < 0 ||
                std::strstr(f.rows[i].trackImages, "tiles") == nullptr)
                continue;
            const uint8_t twin = static_cast<uint8_t>(row.aliasOf);
            for (uint8_t d = 0; d < 4; ++d) {
                const uint8_t turned = static_cast<uint8_t>((d + row.turn) & 3);
                const TrackBlock& p0 = *TrackBlockGet(row.piece, 0);
                const TrackBlock& q0 = *TrackBlockGet(twin, row.order[0]);
                for (uint8_t k = 0; k < row.tiles; ++k) {
                    const TrackBlock& p = *TrackBlockGet(row.piece, k);
                    const TrackBlock& q = *TrackBlockGet(twin, row.order[k]);
                    const TrackPoint pAt = TrackRotate(p.x - p0.x, p.y - p0.y, d);
                    const TrackPoint qAt = TrackRotate(q.x - q0.x, q.y - q0.y, turned);
                    EXPECT_TRUE(pAt.x == qAt.x && pAt.y == qAt.y && p.z - p0.z == q.z - q0.z)
                        << f.rows[i].name << " direction " << int(d) << " tile " << int(k) << " at " << pAt.x << ","
                        << pAt.y << "," << p.z - p0.z << ", its twin's tile " << int(row.order[k]) << " at " << qAt.x
                        << "," << qAt.y << "," << q.z - q0.z;
                }
            }
        }
    }
}

// Where a piece joins its neighbours: a tile (the next piece's first, or
// for a diagonal end the tile both share), the direction of travel there
// (4-7 diagonal) and z; slope and bank as the joint's codes.
struct PieceJoint {
    int32_t x, y, z;
    uint8_t direction, slope, bank;
    bool operator==(const PieceJoint& o) const {
        return x == o.x && y == o.y && z == o.z && direction == o.direction && slope == o.slope && bank == o.bank;
    }
};
uint8_t SlopeReversed(uint8_t slope) {
    static const uint8_t pairs[][2] = {{2, 6}, {4, 8}, {10, 18}};
    for (const auto& p : pairs)
        if (slope == p[0] || slope == p[1]) return slope == p[0] ? p[1] : p[0];
    return slope;
}
uint8_t BankReversed(uint8_t bank) { return bank == 2 ? 4 : bank == 4 ? 2 : bank; }
// The joint travelled the other way.
PieceJoint JointReversed(PieceJoint j) {
    j.direction = TrackDirectionTurn(j.direction, 2);
    j.slope = SlopeReversed(j.slope);
    j.bank = BankReversed(j.bank);
    return j;
}
// A piece's start and end joints, laid in direction d with its origin at (x, y, z).
void PieceJoints(uint8_t piece, uint8_t d, int32_t x, int32_t y, int32_t z, PieceJoint& start, PieceJoint& end) {
    const TrackGeometry& g = TrackElementGeometryTable[piece];
    const TrackConnection& c = TrackElementConnectionTable[piece];
    const TrackPoint e = TrackRotate(g.endX, g.endY, d);
    start = {x, y, z + g.startZ, TrackDirectionTurn(g.startDirection, d), c.startSlope, c.startBank};
    end = {x + e.x, y + e.y, z + g.endZ, TrackDirectionTurn(g.endDirection, d), c.endSlope, c.endBank};
}

// A piece drawn with its twin's routines shows the twin's track, laid where
// its tiles lie: that track starts and ends where the piece does (its twin
// run the other way round, as a curve down is a curve up the other way),
// at the same heights, slopes and banks: else the piece's picture and ghost
// end where the next piece does not begin.
TEST(TrackFamiliesTest, MirrorsEndWhereTheirTwinsTrackEnds) {
    int checked = 0;
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name);
        for (int i = 0; f.rows != nullptr && i < f.rowCount; ++i) {
            TrackPaintRow row;
            const char* error = "";
            if (!TrackPaintRowParse(f.rows[i], f.rows, f.rowCount, row, &error) || row.aliasOf < 0) continue;
            const uint8_t twin = static_cast<uint8_t>(row.aliasOf);
            // A vertical piece shows a line up its tile that runs on into
            // the pieces above and below: its picture has no ends to meet.
            const TrackConnection& c = TrackElementConnectionTable[row.piece];
            if (c.startSlope == TrackJointVerticalUp || c.startSlope == TrackJointVerticalDown) continue;
            const bool ordered = std::strstr(f.rows[i].trackImages, "tiles") != nullptr;
            const TrackBlock& p0 = *TrackBlockGet(row.piece, 0);
            const TrackBlock& q0 = *TrackBlockGet(twin, ordered ? row.order[0] : 0);
            // The twin laid in direction turn, its tile of the piece's tile 0 on that tile.
            const TrackPoint q0At = TrackRotate(q0.x, q0.y, row.turn);
            PieceJoint start, end, twinStart, twinEnd;
            PieceJoints(row.piece, 0, 0, 0, 0, start, end);
            PieceJoints(twin, row.turn, p0.x - q0At.x, p0.y - q0At.y, p0.z - q0.z, twinStart, twinEnd);
            const bool forwards = start == twinStart && end == twinEnd;
            const bool backwards = start == JointReversed(twinEnd) && end == JointReversed(twinStart);
            EXPECT_TRUE(forwards || backwards)
                << f.rows[i].name << " starts at " << start.x << "," << start.y << "," << start.z << " heading "
                << int(start.direction) << " and ends at " << end.x << "," << end.y << "," << end.z << " heading "
                << int(end.direction) << "; its twin's track runs from " << twinStart.x << "," << twinStart.y << ","
                << twinStart.z << " heading " << int(twinStart.direction) << " to " << twinEnd.x << "," << twinEnd.y
                << "," << twinEnd.z << " heading " << int(twinEnd.direction);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The mirror of a piece's ground, tile blocks, joints and quarters across
// the line it starts along: the x axis for a piece starting along -x, the
// line y = -x for one starting on the diagonal between -x and +y.
struct PieceMirror {
    bool diagonal;
    TrackPoint At(int32_t x, int32_t y) const { return diagonal ? TrackPoint{-y, -x} : TrackPoint{x, -y}; }
    uint8_t Direction(uint8_t d) const {
        if (d & 4) return static_cast<uint8_t>(4 | ((diagonal ? 4 - d : 3 - d) & 3));
        return static_cast<uint8_t>((diagonal ? 5 - d : 4 - d) & 3);
    }
    uint8_t Quarters(uint8_t q) const {
        uint8_t out = 0;
        for (int i = 0; i < 4; ++i) {
            const int m = (diagonal ? 2 - i : 1 - i) & 3;
            if (q & (1 << i)) out |= static_cast<uint8_t>(1 << m);
            if (q & (16 << i)) out |= static_cast<uint8_t>(16 << m);
        }
        return out;
    }
};
uint8_t CurveMirrored(uint8_t curve) {
    return curve >= 1 && curve <= 8 ? static_cast<uint8_t>(curve & 1 ? curve + 1 : curve - 1) : curve;
}

// Each left piece of the wooden coaster and its right counterpart (by name)
// are mirror images: every tile at the mirrored place and height with the
// mirrored quarters, the end on the mirrored tile heading the mirrored way
// at the same height, the same slopes, mirrored banks and turns, the same
// price; the window offers the mirrored curve after each.
TEST(TrackFamiliesTest, WoodenLeftAndRightPiecesAreMirrorImages) {
    int pairs = 0;
    for (int i = 0; i < WoodenCoasterRowCount; ++i) {
        const std::string name = WoodenCoasterRows[i].name;
        const size_t at = name.find("Left");
        if (at == std::string::npos) continue;
        const std::string mirrorName = name.substr(0, at) + "Right" + name.substr(at + 4);
        int j = 0;
        while (j < WoodenCoasterRowCount && mirrorName != WoodenCoasterRows[j].name) ++j;
        ASSERT_LT(j, WoodenCoasterRowCount) << name << " has no " << mirrorName;
        SCOPED_TRACE(name + " and " + mirrorName);
        ++pairs;
        const uint8_t left = WoodenCoasterRows[i].piece, right = WoodenCoasterRows[j].piece;
        const TrackGeometry &gl = TrackElementGeometryTable[left], &gr = TrackElementGeometryTable[right];
        const PieceMirror m{(gl.startDirection & 4) != 0};
        ASSERT_EQ(gr.startDirection, gl.startDirection);
        EXPECT_EQ(gr.endDirection, m.Direction(gl.endDirection));
        const TrackPoint end = m.At(gl.endX, gl.endY);
        EXPECT_EQ(gr.endX, end.x);
        EXPECT_EQ(gr.endY, end.y);
        EXPECT_EQ(gr.startZ, gl.startZ);
        EXPECT_EQ(gr.endZ, gl.endZ);
        // Tile by tile (a straight diagonal is its own mirror, its tiles
        // numbered the same way: matched by place).
        ASSERT_EQ(TrackPieceTileCount(right), TrackPieceTileCount(left));
        for (uint8_t k = 0; k < TrackPieceTileCount(left); ++k) {
            const TrackBlock& bl = *TrackBlockGet(left, k);
            const TrackPoint p = m.At(bl.x, bl.y);
            const TrackBlock* br = TrackBlockGet(right, k);
            for (uint8_t n = 0; n < TrackPieceTileCount(right) && (br->x != p.x || br->y != p.y); ++n)
                br = TrackBlockGet(right, n);
            EXPECT_TRUE(br->x == p.x && br->y == p.y && br->z == bl.z && br->clearance == bl.clearance &&
                        br->quarters == m.Quarters(bl.quarters) && br->flags == bl.flags)
                << "tile " << int(k) << " mirrored: " << p.x << "," << p.y << "," << bl.z << " quarters "
                << int(m.Quarters(bl.quarters)) << "; the right piece's there: " << br->x << "," << br->y << ","
                << br->z << " quarters " << int(br->quarters);
        }
        const TrackConnection &cl = TrackElementConnectionTable[left], &cr = TrackElementConnectionTable[right];
        EXPECT_EQ(cr.startSlope, cl.startSlope);
        EXPECT_EQ(cr.endSlope, cl.endSlope);
        EXPECT_EQ(cr.startBank, BankReversed(cl.startBank));
        EXPECT_EQ(cr.endBank, BankReversed(cl.endBank));
        EXPECT_EQ(cr.curveAfter, CurveMirrored(cl.curveAfter));
        EXPECT_EQ(cr.curveBefore, CurveMirrored(cl.curveBefore));
        const uint16_t fl = TrackElementFlagsTable[left], fr = TrackElementFlagsTable[right];
        const uint16_t turns = TrackElementFlagTurnLeft | TrackElementFlagTurnRight;
        EXPECT_EQ(fr & ~turns, fl & ~turns);
        EXPECT_EQ((fr & TrackElementFlagTurnRight) != 0, (fl & TrackElementFlagTurnLeft) != 0);
        EXPECT_EQ(TrackElementPriceTable[right], TrackElementPriceTable[left]);
    }
    EXPECT_GE(pairs, 20);
}

// A right curve drawn by routines of its own that lists some of the left
// curve's images shows each of them on the ground where the left curve
// turned by 3 shows it, in the same place among its tile's images.
TEST(TrackFamiliesTest, ARightCurveShowsTheLeftCurvesImagesWhereTheLeftCurveDoes) {
    TrackPaintTablesBuild();
    auto images = [](const TrackPaintRoutine& routine) {
        std::vector<uint32_t> out;
        for (uint8_t i = 0; i < routine.count; ++i) {
            const TrackPaintStep& s = routine.steps[i];
            if (s.op <= TrackPaintOpAddChild &&
                (s.imageKind == TrackPaintImageTrack || s.imageKind == TrackPaintImageTrackOneColour))
                out.push_back(s.image);
        }
        return out;
    };
    int checked = 0;
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name);
        for (uint8_t right : {43, 51}) {
            TrackPaintRow rows[2];
            bool own[2] = {};
            for (int i = 0; f.rows != nullptr && i < f.rowCount; ++i) {
                const char* error = "";
                for (int k = 0; k < 2; ++k)
                    if (f.rows[i].piece == right - 1 + k)
                        own[k] = TrackPaintRowParse(f.rows[i], f.rows, f.rowCount, rows[k], &error) &&
                                 rows[k].aliasOf < 0;
            }
            if (!own[0] || !own[1] || !f.table->pieces[right] || !f.table->pieces[right - 1]) continue;
            std::vector<uint32_t> leftListed(rows[0].track, rows[0].track + rows[0].trackCount);
            const uint8_t order[4] = {3, 1, 2, 0};
            for (uint8_t d = 0; d < 4; ++d) {
                const TrackPaintRoutine& r = f.table->pieces[right]->directions[d];
                const TrackPaintRoutine& l = f.table->pieces[right - 1]->directions[(d + 3) & 3];
                const int tiles = r.tileCount ? r.tileCount : 1;
                for (int t = 0; t < tiles; ++t) {
                    const std::vector<uint32_t> mine = images(r.tileCount ? *r.tiles[t] : r);
                    const std::vector<uint32_t> twin = images(l.tileCount ? *l.tiles[order[t]] : l);
                    for (size_t k = 0; k < mine.size(); ++k) {
                        if (std::find(leftListed.begin(), leftListed.end(), mine[k]) == leftListed.end()) continue;
                        ++checked;
                        EXPECT_TRUE(k < twin.size() && twin[k] == mine[k])
                            << "piece " << int(right) << " direction " << int(d) << " tile " << t << " image "
                            << std::hex << mine[k] << " is not the left curve's there";
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// A bend turned half round covers the same ground with its tiles in
// reverse and draws the same track there, so stands its columns in the same
// places: else they move off the track as the view turns.
TEST(TrackFamiliesTest, SBendsTurnedHalfRoundStandTheirColumnsInTheSamePlaces) {
    TrackPaintTablesBuild();
    auto columns = [](const TrackPaintRoutine& routine) {
        uint16_t mask = 0;
        for (uint8_t i = 0; i < routine.count; ++i) {
            const TrackPaintStep& s = routine.steps[i];
            if (s.op == TrackPaintOpMetal || s.op == TrackPaintOpMetalNoDiagonal)
                mask = static_cast<uint16_t>(mask | (1u << s.a));
        }
        return mask;
    };
    int checked = 0;
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name);
        for (uint8_t piece : {38, 39}) {
            if (f.table->count <= piece || f.table->pieces[piece] == nullptr) continue;
            const TrackPaintDirectionTable& d = *f.table->pieces[piece];
            if (d.directions[0].tileCount != 4) continue;
            for (uint8_t r = 0; r < 4; ++r)
                for (uint8_t t = 0; t < 4; ++t) {
                    const uint16_t mine = columns(*d.directions[r].tiles[t]);
                    if (mine == 0) continue;
                    ++checked;
                    EXPECT_EQ(columns(*d.directions[(r + 2) & 3].tiles[3 - t]), mine)
                        << "piece " << int(piece) << " direction " << int(r) << " tile " << int(t)
                        << " and the bend turned half round";
                }
        }
    }
    EXPECT_GT(checked, 0);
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
    ASSERT_TRUE(StandInImagesLoad());
    ASSERT_TRUE(IsPlaceholder(1));
    for (const Family& f : Families) {
        int missing = 0;
        auto check = [&](uint32_t image, const char* where, int piece) {
            if (!IsPlaceholder(image & 0xFFFF)) return;
            if (++missing <= 4)
                ADD_FAILURE() << f.name << " " << where << " " << piece << std::hex << ": image 0x" << (image & 0xFFFF);
        };
        for (int i = 0; i < f.rowCount; ++i) {
            TrackPaintRow row;
            const char* error;
            if (!TrackPaintRowParse(f.rows[i], f.rows, f.rowCount, row, &error)) continue;
            for (int k = 0; k < row.trackCount; ++k) check(row.track[k], f.rows[i].name, row.piece);
            for (int k = 0; k < row.supportCount; ++k) check(row.support[k], f.rows[i].name, row.piece);
            for (int k = 0; k < row.fixedCount; ++k) check(row.fixed[k], f.rows[i].name, row.piece);
        }
        // Every frame or variant a step's tests can choose: lift, light,
        // flash, fence, moving water, bullwheel, the slide's guest.
        for (int piece = 0; piece < f.table->count; ++piece) {
            if (f.table->pieces[piece] == nullptr) continue;
            for (const TrackPaintRoutine& d : f.table->pieces[piece]->directions)
                TilesEach(d, [&](const TrackPaintRoutine& routine, uint8_t) {
                    for (uint8_t i = 0; i < routine.count; ++i) {
                        const TrackPaintStep& s = routine.steps[i];
                        if (s.op > TrackPaintOpAddChild) continue;
                        if (s.test == TrackPaintTestUnderwater) continue;  // the land's water
                        int frames = 0;
                        if (s.test == TrackPaintTestTicks) frames = (s.amount >> 8) + 1;
                        if (s.test == TrackPaintTestBullwheel) frames = 4;
                        if (s.test == TrackPaintTestSlideGuest) frames = (int)ImageSpiralSlideGuestFrames;
                        for (int k = 0; k < frames; ++k) check(s.image + (uint32_t)k, "frame of piece", piece);
                        if (frames) continue;
                        check(s.image, "piece", piece);
                        if (s.test != TrackPaintTestNone)
                            check(s.image + (uint32_t)s.amount, "variant of piece", piece);
                        if (s.test2 != TrackPaintTestNone) {
                            check(s.image + (uint32_t)s.amount2, "variant of piece", piece);
                            check(s.image + (uint32_t)(s.amount + s.amount2), "variant of piece", piece);
                        }
                    }
                });
        }
        EXPECT_EQ(missing, 0) << f.name;
    }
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

// A scene framed around its centre in a w x h frame, its ride in the given
// track colours, its elements as tall as the ride clears.
struct Scene {
    const char* name;
    uint8_t rideType;
    std::vector<SteelScenePiece> pieces;
    int centreX, centreY, centreZ;
    uint64_t expected[4];  // by rotation
    uint8_t main = 7, additional = 14, clearance = 12;
    int w = 480, h = 400;
};

// The water, transport and kart rides' scenes: the station and climb heading
// -x, the family's own pieces beside them, in the default colours.
Scene Gentle(const char* name, uint8_t rideType, std::vector<SteelScenePiece> pieces, const uint64_t (&expected)[4]) {
    Scene s{name, rideType, std::move(pieces), 67, 64, 100, {expected[0], expected[1], expected[2], expected[3]}};
    s.main = 1;
    s.additional = 18;
    s.clearance = 6;
    s.h = 420;
    return s;
}
std::vector<SteelScenePiece> GentleCommon(std::vector<SteelScenePiece> extra) {
    std::vector<SteelScenePiece> out = StationAndLift(false);
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

// The wooden coaster in one of its presets' colours (yellow rails on black
// ties): its curves and S-bends between straights, each the same track.
Scene Wooden(const uint64_t (&expected)[4]) {
    Scene s{"WoodenCoaster", RideTypeWoodenCoaster,
            With(StationAndLift(), {{64, 66, 16, 0, 16, false}, {72, 60, 0, 0, 8, false}, {71, 60, 38, 0, 8, false},
                                    {68, 59, 0, 0, 8, false}, {72, 63, 0, 0, 8, false}, {71, 63, 39, 0, 8, false},
                                    {68, 64, 0, 0, 8, false}, {62, 60, 42, 1, 8, false}}),
            67, 63, 60, {expected[0], expected[1], expected[2], expected[3]}};
    s.main = 18;
    s.additional = 0;
    s.clearance = 6;
    return s;
}

const Scene Scenes[] = {
    Wooden({0x9536bdf2f2a731b7ull, 0x85772e9a650c515dull, 0x91bba9e5109be2a1ull, 0x79ed464268a030feull}),
    {"SuspendedSingleRailCoaster", RideTypeSuspendedSingleRailCoaster,
     With(StationAndLift(), {{64, 66, 16, 0, 16, false}, {70, 60, 38, 0, 8, false}, {62, 60, 42, 1, 8, false}}), 67,
     63, 60, {0x045cefc09adf7c79ull, 0xa21a252644025445ull, 0x349789b2200dd0f9ull, 0xb5be4d8dfd4a27e0ull}},
    {"WoodenCrazyRodentCoaster", RideTypeWoodenCrazyRodentCoaster,
     With(StationAndLift(), {{64, 66, 42, 0, 16, false}, {70, 60, 62, 0, 8, true}, {69, 60, 63, 0, 14, false},
                             {64, 60, 46, 0, 8, false}, {60, 62, 50, 1, 8, false}}),
     67, 63, 60, {0xba779bb792561e91ull, 0x864027c411746368ull, 0xddf9cf5dc7540e3dull, 0x1415af63c92e2456ull}},
    {"SingleRailCoaster", RideTypeSingleRailCoaster,
     With(StationAndLift(), {{64, 66, 16, 0, 16, false}, {70, 60, 38, 0, 8, false}, {62, 60, 42, 1, 8, false}}), 67,
     63, 60, {0x94816ca76489b6fdull, 0x7d361d9b49410c41ull, 0x110ef0e755a2516eull, 0x4943406443430b8bull}},
    {"CarRide", RideTypeCarRide,
     With(StationAndLift(false), {{64, 66, 42, 0, 16, false}, {68, 60, 50, 0, 8, false}, {66, 60, 43, 2, 8, false}}),
     67, 63, 60, {0x33dbbec35fe96529ull, 0x67ceff31b1107fa8ull, 0xec9cef28f038d0dfull, 0xc952c6bd7b717eefull}},
    {"WhoaBelly", RideTypeWhoaBelly,
     {{66, 63, 66, 0, 8, false}, {66, 63, 67, 0, 32, false}, {66, 63, 67, 0, 40, false}}, 66, 63, 100,
     {0x9a666e478345bb79ull, 0xcfcab9954b8841aeull, 0xc801ca7efa89a696ull, 0xc77d29db30ebace5ull}},
    {"BobsledCoaster", RideTypeBobsledCoaster,
     With(StationAndLift(), {{64, 66, 22, 0, 16, false}, {70, 60, 87, 1, 8, false}, {62, 60, 44, 1, 8, false}}), 67,
     63, 60, {0xcc2ee850eed7dad1ull, 0x6bf4967f1f2738c5ull, 0x28897ccf3494025eull, 0x9cc3432e4469e41eull}},
    {"ObservationTower", RideTypeObservationTower,
     {{66, 63, 66, 1, 8, false}, {66, 63, 67, 1, 32, false}, {66, 63, 67, 1, 40, false}}, 66, 63, 100,
     {0xfe5d567c35f76753ull, 0x0d31df8ee371c5fcull, 0x74095da9955a3d6cull, 0xce04dc5353139c4bull}},
    {"ReverseWhoaBellyCoaster", RideTypeReverseWhoaBellyCoaster,
     {{72, 64, 2, 0, 8, false}, {71, 64, 3, 0, 8, false}, {70, 64, 1, 0, 8, false}, {69, 64, 0, 0, 8, false},
      {68, 64, 124, 0, 8, false}, {63, 64, 125, 0, 68, false}, {63, 64, 125, 0, 88, false}},
     66, 64, 150, {0xacc12dcd1dc19675ull, 0x90cebe23437edcf8ull, 0x8c674cd8f5b06aa7ull, 0x57c596060cbb4259ull}},
    {"VerticalCoaster", RideTypeVerticalCoaster,
     With(StationAndLift(), {{64, 66, 62, 0, 16, false}, {63, 66, 5, 0, 22, false}, {62, 66, 128, 0, 38, false},
                             {61, 66, 126, 0, 52, false}, {61, 66, 130, 0, 68, false}, {70, 60, 132, 0, 8, false},
                             {66, 60, 141, 0, 8, false}, {62, 60, 95, 0, 8, false}}),
     63, 64, 150, {0x3bea5af958f5c924ull, 0x9bb4160b6c74745cull, 0xe6b21c805cc84f4aull, 0x1c4fc9d96567860bull}},
    Gentle("Railroad", RideTypeMiniatureRailroad,
           GentleCommon({{68, 60, 16, 1, 8, false}, {62, 60, 0, 0, 4, false}, {63, 62, 141, 0, 8, false}}),
           {0x538e1164da8ff716ull, 0xdc21fedb0553e670ull, 0x652ba0c8f1ae4692ull, 0x242bd4a51c07de83ull}),
    Gentle("Monorail", RideTypeMonorail, GentleCommon({{68, 60, 16, 1, 8, false}, {63, 60, 38, 0, 8, false}}),
           {0x3638c9550a11efacull, 0x2f78b711ae01ad2bull, 0xed3dc187658413d5ull, 0xf878c356173224a4ull}),
    Gentle("WaterSlide", RideTypeWaterSlide,
           GentleCommon({{68, 60, 42, 1, 8, false}, {63, 60, 68, 0, 8, false}, {62, 60, 69, 0, 8, false}}),
           {0x429f54d7416f52deull, 0xe60df88202226174ull, 0x8f34be68b5e094acull, 0x25316f0d6d1581beull}),
    Gentle("LogFlume", RideTypeLogFlume, GentleCommon({{68, 60, 43, 1, 8, false}, {63, 60, 10, 0, 8, false}}),
           {0xb8be3badb96dd521ull, 0x539b75ca1a2f5315ull, 0x02b620d6fd9f71fbull, 0xed0904150f576d06ull}),
    Gentle("RiverRapids", RideTypeRiverRapids,
           GentleCommon({{64, 60, 112, 0, 8, false},
                         {63, 60, 113, 0, 8, false},
                         {62, 60, 120, 0, 8, false},
                         {61, 60, 50, 0, 8, false}}),
           {0xb60248c5d510ba2eull, 0xb9b032a85473be62ull, 0xe4c9ddd244a6178full, 0xef72ef5c06e5c16full}),
    Gentle("GoKarts", RideTypeGoKarts, GentleCommon({{64, 60, 50, 0, 8, false}, {63, 60, 0, 0, 8, false}}),
           {0xf37f9d75319a735dull, 0x204cbc68edc48fc6ull, 0x569e29fd4f9386a7ull, 0xae318e31b775c87eull}),
    Gentle("Chairlift", RideTypeChairlift, GentleCommon({{64, 60, 50, 0, 8, false}, {63, 60, 0, 0, 8, false}}),
           {0xee43ea71cdfdec61ull, 0x95c044591b9930c5ull, 0x20c9fee6142e738eull, 0xb914f895a1af36fdull}),
    Gentle("SpiralSlide", RideTypeSpiralSlide, std::vector<SteelScenePiece>{{66, 64, 110, 0, 4, false}},
           {0xa97927ecf9b49a91ull, 0x570e209eb7010468ull, 0x60b2b61cc8a2fe17ull, 0x21a27ac3b41fcf07ull}),
};

}  // namespace

TEST(TrackFamiliesFrameTest, ScenesMatchTheirHashesInEveryRotation) {
    for (const Scene& s : Scenes) {
        SteelScene scene(s.rideType, s.pieces, s.main, s.additional, s.clearance);
        for (uint8_t rotation = 0; rotation < 4; ++rotation) {
            gViewRotation = rotation;
            std::vector<uint8_t> frame = scene.Frame(s.w, s.h, s.centreX, s.centreY, s.centreZ);
            FrameHashExpect(std::string("FamilyFrame") + s.name + "_" + std::to_string(rotation), s.w, s.h, frame,
                            scene.FrameWithoutTrack(s.w, s.h, s.centreX, s.centreY, s.centreZ), s.expected[rotation]);
        }
    }
}

// An S-bend turned half round covers the same tiles in reverse order, so
// draws the same track: rides list images for two of its directions, and
// the other two must show those, whole, not pieces of the bend. (Supports
// hidden: their places are listed by tile, not by the shape.)
TEST(TrackFamiliesFrameTest, SBendsTurnedHalfRoundDrawTheSameTrack) {
    constexpr int W = 256, H = 200;
    for (const Family& f : Families) {
        std::vector<uint8_t> bends;
        for (int i = 0; f.rows != nullptr && i < f.rowCount; ++i) {
            const uint8_t piece = f.rows[i].piece;
            if (std::strstr(f.rows[i].name, "SBend") != nullptr) bends.push_back(piece);
        }
        // The log flume lists its walls for every direction, each drawn with
        // board joints of its own: whole, but not the same pixels.
        if (bends.empty() || f.rideType == RideTypeLogFlume) continue;
        SCOPED_TRACE(f.name);
        SteelScene scene(f.rideType, {});
        for (uint8_t piece : bends)
            for (uint8_t d = 0; d < 2; ++d) {
                // The last tile of the bend in d is the first of the bend in d + 2.
                uint8_t last = 0;
                while (TrackBlockGet(piece, static_cast<uint8_t>(last + 1)) != nullptr) ++last;
                const TrackBlock& end = *TrackBlockGet(piece, last);
                const TrackPoint to = TrackRotate(end.x, end.y, d);
                const SteelScenePiece at{64, 63, piece, d, 8, false};
                const SteelScenePiece turned{64 + to.x / 32, 63 + to.y / 32, piece, static_cast<uint8_t>(d + 2), 8,
                                             false};
                const int cx = 64 + to.x / 64, cy = 63 + to.y / 64;
                std::vector<uint8_t> frames[2];
                for (int k = 0; k < 2; ++k) {
                    scene.Place(k == 0 ? at : turned);
                    frames[k] = scene.Frame(W, H, cx, cy, 60, ViewFlagInvisibleSupports);
                    scene.TrackTakeUp();
                }
                EXPECT_NE(frames[0], scene.Frame(W, H, cx, cy, 60, ViewFlagInvisibleSupports))
                    << "piece " << int(piece) << " draws nothing";
                int differ = 0;
                for (size_t p = 0; p < frames[0].size(); ++p) differ += frames[0][p] != frames[1][p];
                if (differ != 0) {
                    const std::string name = std::string("SBend") + f.name + "_" + std::to_string(piece) + "_" +
                                             std::to_string(d);
                    FramePngWrite(HashReviewFolder() + "/" + name, W, H, frames[0]);
                    FramePngWrite(HashReviewFolder() + "/" + name + "_turned", W, H, frames[1]);
                }
                EXPECT_EQ(differ, 0) << "piece " << int(piece) << " in directions " << int(d) << " and " << d + 2
                                     << ": pixels that differ";
            }
    }
}

// A right curve covers the ground of the left curve turned by 3, in reverse
// (tile k of the right small curve is tile 3, 1, 2, 0 of the left), so draws
// the same track there, whether it reuses the left curve's routines or has
// its own that list some of its images. Compared by where track shows, a
// pixel's neighbours forgiven: walls and rims drawn along each curve have
// board joints of their own.
TEST(TrackFamiliesFrameTest, RightCurvesDrawTheLeftCurvesTrackTurned) {
    constexpr int W = 256, H = 200;
    for (const Family& f : Families) {
        std::vector<uint8_t> rights;
        for (int i = 0; f.rows != nullptr && i < f.rowCount; ++i)
            if (f.rows[i].piece == 43 || f.rows[i].piece == 51) rights.push_back(f.rows[i].piece);
        if (rights.empty()) continue;
        SCOPED_TRACE(f.name);
        SteelScene scene(f.rideType, {});
        const std::vector<uint8_t> bare = scene.Frame(W, H, 64, 63, 60, ViewFlagInvisibleSupports);
        for (uint8_t right : rights)
            for (uint8_t d = 0; d < 4; ++d) {
                const uint8_t left = static_cast<uint8_t>(right - 1), leftD = static_cast<uint8_t>((d + 3) & 3);
                uint8_t last = 0;
                while (TrackBlockGet(left, static_cast<uint8_t>(last + 1)) != nullptr) ++last;
                const TrackBlock& end = *TrackBlockGet(left, last);
                const TrackPoint from = TrackRotate(end.x, end.y, leftD);
                std::vector<uint8_t> frames[2];
                for (int k = 0; k < 2; ++k) {
                    scene.Place(k == 0 ? SteelScenePiece{64, 63, right, d, 8, false}
                                       : SteelScenePiece{64 - from.x / 32, 63 - from.y / 32, left, leftD, 8, false});
                    frames[k] = scene.Frame(W, H, 64, 63, 60, ViewFlagInvisibleSupports);
                    scene.TrackTakeUp();
                }
                int differ = 0, shown = 0;
                auto shows = [&](int k, int x, int y) {
                    const size_t p = static_cast<size_t>(y) * W + static_cast<size_t>(x);
                    return frames[k][p] != bare[p];
                };
                for (int y = 1; y + 1 < H; ++y)
                    for (int x = 1; x + 1 < W; ++x) {
                        shown += shows(0, x, y);
                        bool near = false;
                        for (int dy = -1; dy <= 1 && !near; ++dy)
                            for (int dx = -1; dx <= 1 && !near; ++dx) near = shows(1, x + dx, y + dy) == shows(0, x, y);
                        differ += !near;
                    }
                EXPECT_GT(shown, 0) << "piece " << int(right) << " draws nothing";
                if (differ * 20 > shown) {
                    const std::string name = std::string("RightCurve") + f.name + "_" + std::to_string(right) + "_" +
                                             std::to_string(d);
                    FramePngWrite(HashReviewFolder() + "/" + name, W, H, frames[0]);
                    FramePngWrite(HashReviewFolder() + "/" + name + "_left", W, H, frames[1]);
                }
                EXPECT_LE(differ * 20, shown) << "piece " << int(right) << " in direction " << int(d)
                                              << ": pixels where only one of the two curves shows track";
            }
    }
}
