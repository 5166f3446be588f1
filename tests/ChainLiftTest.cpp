// The chain lift shows on the stand-in images: every piece that a ride type
// builds with a chain lift (as the construction window offers it) draws
// plainly otherwise with its chain than without, in every direction and
// view, so that a chain turned off part-way up a hill is seen on the track.
#include "SteelSceneFixture.h"
#include <string>
#include <vector>
#include "rides/RideTables.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

// Every ride type whose construction offers the chain button, and the one
// piece the rules draw the same with and without its chain (none: 0xFF).
struct ChainFamily {
    const char* name;
    uint8_t rideType;
    uint8_t plainPiece;
};
constexpr uint8_t NoPlainPiece = 0xFF;
const ChainFamily ChainFamilies[] = {
    {"WoodenCoaster", RideTypeWoodenCoaster, NoPlainPiece},
    {"StandUpSteelCoaster", RideTypeStandUpSteelCoaster, NoPlainPiece},
    {"SuspendedCoaster", RideTypeSuspendedCoaster, NoPlainPiece},
    {"InvertedCoaster", RideTypeInvertedCoaster, NoPlainPiece},
    {"SteelMiniCoaster", RideTypeSteelMiniCoaster, NoPlainPiece},
    {"SuspendedSingleRailCoaster", RideTypeSuspendedSingleRailCoaster, NoPlainPiece},
    // The rodent's level track has no lift image.
    {"WoodenCrazyRodentCoaster", RideTypeWoodenCrazyRodentCoaster, TrackLevel},
    {"SingleRailCoaster", RideTypeSingleRailCoaster, NoPlainPiece},
    {"BobsledCoaster", RideTypeBobsledCoaster, NoPlainPiece},
    {"SteelCoaster", RideTypeSteelCoaster, NoPlainPiece},
    {"WaterSlide", RideTypeWaterSlide, NoPlainPiece},
    {"MineTrainCoaster", RideTypeMineTrainCoaster, NoPlainPiece},
    {"SteelCorkscrewCoaster", RideTypeSteelCorkscrewCoaster, NoPlainPiece},
    {"VerticalCoaster", RideTypeVerticalCoaster, NoPlainPiece},
};

constexpr uint32_t TrackBitChainLift = 1u << 3, TrackBitSteepLift = 1u << 4, TrackBitCurveLift = 1u << 5;
// Pixels of a piece's frame that its chain must change: a chain, not a speck.
constexpr int ChainPixelsAtLeast = 40;
constexpr int W = 256, H = 256;

// Whether the construction window builds the piece with its chain on this ride type.
bool CarriesChain(uint8_t rideType, uint8_t piece) {
    const uint32_t bits = InitialSpecialTrackBits[rideType];
    const uint16_t flags = TrackElementFlagsTable[piece];
    if (!(flags & TrackElementFlagAllowLift)) return false;
    if ((flags & TrackElementFlagCurveLift) && !(bits & TrackBitCurveLift)) return false;
    return !(flags & TrackElementFlagSteep) || (bits & TrackBitSteepLift);
}

TEST(ChainLiftTest, EveryRideTypeWithTheChainButtonIsInTheTable) {
    for (uint8_t type = 0; type < RideTypeCount; ++type) {
        bool listed = false;
        for (const ChainFamily& f : ChainFamilies) listed = listed || f.rideType == type;
        EXPECT_EQ(listed, (InitialSpecialTrackBits[type] & TrackBitChainLift) != 0) << "ride type " << int(type);
    }
}

TEST(ChainLiftTest, EveryChainLiftPieceDrawsItsChainInEveryDirectionAndView) {
    TrackPaintTablesBuild();
    for (const ChainFamily& f : ChainFamilies) {
        SCOPED_TRACE(f.name);
        const TrackPaintElementTable& table = *TrackPaintTable[f.rideType];
        SteelScene scene(f.rideType, {});
        int pieces = 0;
        for (int p = 0; p < table.count; ++p) {
            const uint8_t piece = static_cast<uint8_t>(p);
            if (table.pieces[p] == nullptr || !CarriesChain(f.rideType, piece)) continue;
            ++pieces;
            for (uint8_t d = 0; d < 4; ++d) {
                // Framed on the middle of the piece's tiles.
                int sx = 0, sy = 0, n = 0;
                for (const TrackBlock* b = TrackElementSequenceTable[piece]; b->index != 0xFF; ++b, ++n) {
                    const TrackPoint at = TrackRotate(b->x, b->y, d);
                    sx += at.x;
                    sy += at.y;
                }
                const int cx = 64 + sx / n / 32, cy = 63 + sy / n / 32;
                for (uint8_t rotation = 0; rotation < 4; ++rotation) {
                    gViewRotation = rotation;
                    std::vector<uint8_t> frames[2];
                    for (int lift = 0; lift < 2; ++lift) {
                        scene.Place({64, 63, piece, d, 8, lift == 1});
                        frames[lift] = scene.Frame(W, H, cx, cy, 60, ViewFlagInvisibleSupports);
                        scene.TrackTakeUp();
                    }
                    int differ = 0;
                    for (size_t i = 0; i < frames[0].size(); ++i) differ += frames[0][i] != frames[1][i];
                    const std::string where = "piece " + std::to_string(piece) + " direction " + std::to_string(d) +
                                              " view " + std::to_string(rotation);
                    if (piece == f.plainPiece) {
                        EXPECT_EQ(differ, 0) << where;
                        continue;
                    }
                    if (differ < ChainPixelsAtLeast) {
                        const std::string name = std::string("Chain") + f.name + "_" + std::to_string(piece) + "_" +
                                                 std::to_string(d) + "_" + std::to_string(rotation);
                        FramePngWrite(HashReviewFolder() + "/" + name + "_plain", W, H, frames[0]);
                        FramePngWrite(HashReviewFolder() + "/" + name + "_chain", W, H, frames[1]);
                    }
                    EXPECT_GE(differ, ChainPixelsAtLeast) << where << ": pixels the chain changes";
                }
            }
        }
        gViewRotation = 0;
        EXPECT_GT(pieces, 0);
    }
}

}  // namespace
