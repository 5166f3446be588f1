// The ratings calculators: one routine over the ride type's row of constants,
// with the shared parts every tracked ride is scored by.
#include "rides/RideRatingCalc.h"
#include <algorithm>
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "rides/Ride.h"
#include "rides/RideRatingData.h"
#include "rides/RideRatings.h"

namespace {
constexpr uint8_t RideDepartureSync = RideDepartureSynchroniseOrMusic;
// The scan covers every tile up to 5 away on each axis, an 11 by 11 square around the station
// tile.
constexpr int32_t SceneryRadius = 5;
// 47 counted elements times 5 gives the 235 ceiling of RideRatingsCountScenery.
constexpr int32_t SceneryCountCap = 47;
constexpr int32_t SceneryUnderground = 40;
constexpr int32_t RatingMax = RideRatingNone - 1;  // 0xFFFF reads as "not rated"

// Running excitement, intensity and nausea totals in rating x 100 units. They are signed so
// negative weights and bonuses can pull them down before RideRatingsCalculate clamps them.
struct Sum {
    int32_t e = 0, i = 0, n = 0;
    void Add(int32_t de, int32_t di, int32_t dn) {
        e += de;
        i += di;
        n += dn;
    }
};

int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }

// Station lengths are fixed point with the whole part in the top 16 bits. Callers shift the sum
// right 16, or keep it raw where both sides of a ratio share the scale.
uint32_t TotalLengthRaw(const Ride& r) { return r.lengths[0] + r.lengths[1] + r.lengths[2] + r.lengths[3]; }

void AddWeighted(Sum& s, const RideRatingParts& p, const int32_t w[3]) {
    s.Add(RideRatingWeigh(p.excitement, w[0]), RideRatingWeigh(p.intensity, w[1]), RideRatingWeigh(p.nausea, w[2]));
}
// A part whose three weights are all zero is neither computed nor added.
bool Used(const int32_t w[3]) { return w[0] != 0 || w[1] != 0 || w[2] != 0; }

// Length, cars, maximum and average speed and time of a tracked ride.
void AddTrackTerms(Sum& s, const Ride& r, const RideRatingTypeData& d) {
    const RideRatingTrackTerms& t = d.track;
    // With the wooden constants, a length of 8000 is capped to 6000, and 6000 * 873 >> 16 gives 79
    // excitement. A zero cap leaves the length unbounded.
    const int32_t length = static_cast<int32_t>(TotalLengthRaw(r) >> 16);
    if (t.lengthK != 0) s.e += RideRatingWeigh(t.lengthCap != 0 ? Min(length, t.lengthCap) : length, t.lengthK);
    if (d.lengthNauseaK != 0) s.n += RideRatingWeigh(length, d.lengthNauseaK);
    // The first car adds nothing; each extra car adds carsK.
    if (t.carsK != 0) s.e += RideRatingWeigh(r.carsPerTrain - 1, t.carsK);
    // Maximum speed feeds all three totals; average speed feeds only excitement and intensity.
    const int32_t maxSpeed = r.maxSpeed >> 16, averageSpeed = r.averageSpeed >> 16;
    s.Add(RideRatingWeigh(maxSpeed, t.maxSpeedK[0]), RideRatingWeigh(maxSpeed, t.maxSpeedK[1]),
          RideRatingWeigh(maxSpeed, t.maxSpeedK[2]));
    s.Add(RideRatingWeigh(averageSpeed, t.averageSpeedK[0]), RideRatingWeigh(averageSpeed, t.averageSpeedK[1]), 0);
    if (t.timeK != 0) {
        // The four station times are summed and truncated to 16 bits before a nonzero timeCap
        // limits them.
        const uint16_t time = static_cast<uint16_t>(r.times[0] + r.times[1] + r.times[2] + r.times[3]);
        s.e += RideRatingWeigh(t.timeCap != 0 ? Min(time, t.timeCap) : time, t.timeK);
    }
}

// Each matching vehicle entry and mode entry adds its triple, so several matches stack. Entries
// keyed RideRatingKeyNone never match.
void AddBonuses(Sum& s, const Ride& r, const RideRatingTypeData& d) {
    for (const RideRatingBonus& b : d.vehicleBonus) {
        if (b.key != RideRatingKeyNone && b.key == r.vehicleType) s.Add(b.excitement, b.intensity, b.nausea);
    }
    for (const RideRatingBonus& b : d.modeBonus) {
        if (b.key != RideRatingKeyNone && b.key == r.mode) s.Add(b.excitement, b.intensity, b.nausea);
    }
    if (r.departureFlags & RideDepartureSync) s.Add(d.syncExcitement, d.syncIntensity, 0);
    const RideRatingOptionTerms& o = d.option;
    for (int k = 0; k < 3; k++) {
        if (o.k[k] == 0) continue;
        // Weighted options pass through RideRatingWeigh; otherwise the option multiplies directly.
        // An option of 7 with constants {5, 5, 10} therefore adds 35, 35 and 70.
        const int32_t term = o.weighted ? RideRatingWeigh(r.operationOption, o.k[k]) : r.operationOption * o.k[k];
        (k == 0 ? s.e : k == 1 ? s.i : s.n) += term;
    }
}

// The surroundings term reads the shared counters in gGameState rather than the ride, so those
// counters must describe this ride when the calculation runs.
void AddSharedParts(Sum& s, const Ride& r, const RideRatingWeights& w) {
    if (Used(w.gForces)) AddWeighted(s, RideRatingsGForces(r), w.gForces);
    if (Used(w.features)) AddWeighted(s, RideRatingsFeatures(r), w.features);
    if (Used(w.drops)) AddWeighted(s, RideRatingsDrops(r), w.drops);
    if (Used(w.underground)) AddWeighted(s, RideRatingsUnderground(r), w.underground);
    if (w.surroundings != 0) {
        s.e += RideRatingWeigh(RideRatingsSurroundings(gGameState.rideRatingsState.counters), w.surroundings);
    }
    if (w.scenery != 0) s.e += RideRatingWeigh(RideRatingsCountScenery(r), w.scenery);
}

// Each requirement the ride fails halves all three ratings.
void ApplyRequirements(Sum& s, const Ride& r, const RideRatingRequirements& q) {
    // Only the low five bits count inversions. A requirement is waived only when the ride has an
    // inversion and that requirement's bit is set in waivedByInversions.
    const bool inverts = (r.inversions & 0x1F) != 0;
    auto waived = [&](uint8_t bit) { return inverts && (q.waivedByInversions & bit) != 0; };
    int failed = 0;
    if (r.highestDrop < q.highestDrop && !waived(RideRatingNeedDrop)) failed++;
    // A zero maxSpeed requirement is off; otherwise it is shifted left 16 to match the ride's
    // fixed-point speed.
    if (q.maxSpeed != 0 && r.maxSpeed < static_cast<int32_t>(q.maxSpeed) << 16) failed++;
    // Fails when the ride's most negative vertical G is above the required value, that is, not
    // negative enough.
    if (r.maxNegativeVerticalG > q.negativeG && !waived(RideRatingNeedNegativeG)) failed++;
    if (r.maxLateralG < q.lateralG) failed++;
    // Only the first station's length is checked, in whole units.
    if (q.firstLength != 0 && (r.lengths[0] >> 16) < q.firstLength) failed++;
    if ((r.drops & 0x3F) < q.drops && !waived(RideRatingNeedDrops)) failed++;
    // Each failure halves all three totals, so two failures turn 600 excitement into 150. The
    // shift is unsigned, which is why the caller clamps the totals to zero first.
    for (int k = 0; k < failed; k++) {
        s.e = static_cast<int32_t>(static_cast<uint32_t>(s.e) >> 1);
        s.i = static_cast<int32_t>(static_cast<uint32_t>(s.i) >> 1);
        s.n = static_cast<int32_t>(static_cast<uint32_t>(s.n) >> 1);
    }
}

// A listed vehicle's loss wins outright. Next, a by-option type adds twice the option, so a loss
// of 14 with option 3 gives 20. A powered launch uses its own loss only when that loss is nonzero.
uint8_t LossOf(const Ride& r, const RideRatingTypeData& d) {
    for (const RideRatingLossVehicle& v : d.lossByVehicle) {
        if (v.vehicle != RideRatingKeyNone && v.vehicle == r.vehicleType) return v.loss;
    }
    if (d.lossKind == RideRatingLossByOption) return static_cast<uint8_t>(d.loss + 2 * r.operationOption);
    if (r.mode == RideModePoweredLaunch && d.lossPoweredLaunch != 0) return d.lossPoweredLaunch;
    return d.loss;
}

// The terms no column holds, before the base and after the intensity penalty.
void ExtraNone(Sum&, const Ride&) {}
// Tiles cap at 100, so a 100-tile maze adds 100 excitement and 50 intensity.
void ExtraMazeTiles(Sum& s, const Ride& r) {
    const int32_t tiles = Min(r.slidePersonOrMazeTiles, 100);
    s.Add(tiles, tiles / 2, 0);
}
// Only race mode with three or more trains scores. It adds 140 and 50, plus 30 and 15 per option
// step above 1, so option 4 adds 230 excitement and 95 intensity in all.
void ExtraKartRace(Sum& s, const Ride& r) {
    if (r.mode != RideModeRace || r.trainCount < 3) return;
    s.Add(140, 50, 0);
    const int32_t x = (r.operationOption - 1) * 30;
    s.Add(x, x >> 1, 0);
}
// Four or more trains add 40 excitement twice, 80 in all. The option adds itself to excitement and
// half itself to intensity, so 5 trains at option 10 add 90 excitement and 5 intensity.
void ExtraBumperTrains(Sum& s, const Ride& r) {
    if (r.trainCount >= 4) s.e += 40;
    s.Add(r.operationOption, r.operationOption / 2, 0);
    if (r.trainCount >= 4) s.e += 40;
}
// Runs after the intensity penalty. A ride with at most one station loses all its excitement and
// half its intensity.
void ExtraSingleStation(Sum& s, const Ride& r) {
    if (r.stationCount > 1) return;
    s.e = 0;
    s.i >>= 1;
}
struct ExtraRoutines {
    void (*beforeBase)(Sum&, const Ride&);
    void (*afterPenalty)(Sum&, const Ride&);
};
// d.extra indexes this array directly, so each extra value must equal its row position, starting
// with None at 0.
constexpr ExtraRoutines Extras[] = {
    {ExtraNone, ExtraNone},           // None
    {ExtraMazeTiles, ExtraNone},      // MazeTiles
    {ExtraKartRace, ExtraNone},       // KartRace
    {ExtraBumperTrains, ExtraNone},   // BumperTrains
    {ExtraNone, ExtraSingleStation},  // SingleStation
};

// Clamps into 0 to RatingMax, so a computed rating can never be stored as the not-rated value.
uint16_t Stored(int32_t rating) { return static_cast<uint16_t>(std::clamp(rating, 0, RatingMax)); }

bool CountsAsScenery(const MapElement& e) {
    const uint8_t kind = MapElementTypeOf(e);
    return kind == MapElementTypeSmallScenery || kind == MapElementTypeLargeScenery;
}
}  // namespace

// Non-negative inputs use the unsigned product, as in 6000 * 873 >> 16 = 79. A negative input
// takes the 64-bit path, whose shift rounds down, so 100 * -6425 >> 16 gives -10 rather than -9.
int32_t RideRatingWeigh(int32_t x, int32_t k) {
    if (x < 0 || k < 0) return static_cast<int32_t>((static_cast<int64_t>(x) * k) >> 16);
    return static_cast<int32_t>((static_cast<uint32_t>(x) * static_cast<uint32_t>(k)) >> 16);
}

// Negative G adds excitement only below zero, capped at 250, while 100 - q raises intensity and
// nausea the more negative q gets. Lateral G above 280 adds 375 intensity and 200 nausea. Above
// 310 it adds a further 850 and 400 and halves all excitement gathered so far. A lateral G of 320
// thus adds 1545 intensity and 706 nausea in all, the last 106 being 320 * 21845 >> 16.
RideRatingParts RideRatingsGForces(const Ride& r) {
    const int32_t p = r.maxPositiveVerticalG, q = r.maxNegativeVerticalG, g = r.maxLateralG;
    RideRatingParts out{};
    out.excitement = RideRatingWeigh(p, 5242);
    out.intensity = RideRatingWeigh(p, 52428);
    out.nausea = RideRatingWeigh(p, 17039);
    if (q < 0) out.excitement += RideRatingWeigh(Min(-q, 250), 15728);
    out.intensity += RideRatingWeigh(100 - q, 52428);
    out.nausea += RideRatingWeigh(100 - q, 14563);
    out.excitement += RideRatingWeigh(Min(g, 150), 26214);
    if (g > 280) {
        out.intensity += 375;
        out.nausea += 200;
    }
    if (g > 310) {
        out.intensity += 850;
        out.nausea += 400;
        out.excitement >>= 1;
    }
    out.intensity += g;
    out.nausea += RideRatingWeigh(g, 21845);
    return out;
}

// specialTrackElements packs three flags in bits 5-7 and a helix count in bits 0-4. Excitement
// counts at most 9 helices and intensity at most 11. Nausea counts only the helices beyond 5, up
// to 10 more.
RideRatingParts RideRatingsFeatures(const Ride& r) {
    RideRatingParts out{};
    auto add = [&](int32_t e, int32_t i, int32_t n) {
        out.excitement += e;
        out.intensity += i;
        out.nausea += n;
    };
    const uint8_t special = r.specialTrackElements;
    if (special & 0x20) add(50, 30, 20);
    if (special & 0x40) add(55, 30, 0);
    if (special & 0x80) add(35, 20, 23);
    const int32_t helices = special & 0x1F;
    add(RideRatingWeigh(Min(helices, 9), 254862), RideRatingWeigh(Min(helices, 11), 148945),
        RideRatingWeigh(std::clamp(helices - 5, 0, 10), 1310720));
    // Turns: long (bits 8-10), two-tile (bits 5-7), one-tile (bits 0-4).
    struct TurnWeights {
        int32_t e, i, n;
    };
    constexpr TurnWeights Flat[3] = {{163840, 81920, 327680}, {196608, 49152, 204800}, {63421, 21140, 42281}};
    constexpr TurnWeights Banked[3] = {{245760, 81920, 327680}, {245760, 49152, 204800}, {73992, 21140, 48623}};
    const int32_t flat[3] = {r.turnCountFlat >> 8 & 7, r.turnCountFlat >> 5 & 7, r.turnCountFlat & 0x1F};
    const int32_t banked[3] = {r.turnCountBanked >> 8 & 7, r.turnCountBanked >> 5 & 7, r.turnCountBanked & 0x1F};
    for (int k = 0; k < 3; k++) {
        add(RideRatingWeigh(flat[k], Flat[k].e), RideRatingWeigh(flat[k], Flat[k].i),
            RideRatingWeigh(flat[k], Flat[k].n));
        add(RideRatingWeigh(banked[k], Banked[k].e), RideRatingWeigh(banked[k], Banked[k].i),
            RideRatingWeigh(banked[k], Banked[k].n));
    }
    const uint16_t sloped = r.turnCountSloped;
    // Steep sloped turns sit in bits 11-15. The other three sloped-turn counts use the same 3-3-5
    // bit layout as flat and banked turns, each with its own cap.
    const int32_t steep = sloped >> 11;
    add(RideRatingWeigh(Min(steep, 4), 491520), 0, RideRatingWeigh(Min(steep, 8), 491520));
    add(RideRatingWeigh(Min(sloped >> 8 & 7, 6), 273066), 0, 0);
    add(RideRatingWeigh(Min(sloped >> 5 & 7, 6), 240298), 0, 0);
    add(RideRatingWeigh(Min(sloped & 0x1F, 7), 187245), 0, 0);
    // Excitement counts at most 6 inversions, so six give 6 * 1747626 >> 16 = 159; intensity and
    // nausea are uncapped.
    const int32_t inversions = r.inversions & 0x1F;
    add(RideRatingWeigh(Min(inversions, 6), 1747626), RideRatingWeigh(inversions, 3276800),
        RideRatingWeigh(inversions, 1419946));
    return out;
}

RideRatingParts RideRatingsDrops(const Ride& r) {
    // Drops use the low six bits. Excitement counts at most 9 of them; intensity and nausea count
    // all.
    const int32_t drops = r.drops & 0x3F, highest = r.highestDrop;
    return {RideRatingWeigh(Min(drops, 9), 728177) + RideRatingWeigh(highest, 16000),
            RideRatingWeigh(drops, 928426) + RideRatingWeigh(highest, 32000),
            RideRatingWeigh(drops, 655360) + RideRatingWeigh(highest, 10240)};
}

RideRatingParts RideRatingsUnderground(const Ride& r) {
    // Underground length is taken in whole units. Stretch bits 6 and 5 each add 20 excitement and
    // 15 nausea, and the low five bits count stretches, capped at 11.
    const int32_t u = static_cast<int32_t>(r.undergroundLength >> 16);
    RideRatingParts out{RideRatingWeigh(Min(u, 1000), 9175), RideRatingWeigh(Min(u, 2000), 9830),
                        RideRatingWeigh(Min(u, 1000), 16384)};
    for (uint8_t bit : {0x40, 0x20}) {
        if (r.undergroundStretches & bit) {
            out.excitement += 20;
            out.nausea += 15;
        }
    }
    out.excitement += RideRatingWeigh(Min(r.undergroundStretches & 0x1F, 11), 774516);
    return out;
}

namespace {
// Plain caps the count. Biased and Biased4 first add 10 or 4 to a nonzero count, so a single
// path-under crossing already scores 11 * 245760 >> 16 = 41. PlusEight adds 8 even to zero, so the
// queue-below term always yields at least 50. Flat pays its cap once the count is nonzero.
enum SurroundKind : uint8_t { Plain, Biased, Biased4, PlusEight, Flat };
struct SurroundTerm {
    uint8_t counter;
    SurroundKind kind;
    int32_t cap;  // the flat bonus for Flat
    int32_t k;
};
constexpr SurroundTerm SurroundTerms[] = {
    {RideRatingsWaterBelow, Plain, 60, 43690},
    {RideRatingsWaterAtTrack, Plain, 22, 148945},
    {RideRatingsWaterJustBelow, Plain, 10, 131072},
    {RideRatingsWaterFarBelow, Plain, 40, 40960},
    {RideRatingsTrackAtLand, Plain, 70, 112347},
    {RideRatingsQueueBelow, PlusEight, 12, 409600},
    {RideRatingsQueueUnder, Flat, 40, 0},
    {RideRatingsQueueOver, Flat, 45, 0},
    {RideRatingsPathUnder, Biased, 20, 245760},
    {RideRatingsPathOver, Biased, 20, 278528},
    {RideRatingsOwnTrackTouching, Biased, 15, 218453},
    {RideRatingsOwnTrackClose, Plain, 5, 393216},
    {RideRatingsOtherTrackOnTile, Biased, 15, 174762},
    {RideRatingsOtherTrackTouching, Biased, 15, 305834},
    {RideRatingsOtherTrackClose, Plain, 5, 589824},
    {RideRatingsSceneryBeside, Plain, 35, 93622},
    {RideRatingsSceneryBelowBeside, Plain, 35, 56173},
    {RideRatingsOwnStationTouching, Flat, 55, 0},
    {RideRatingsOwnStationClose, Flat, 25, 0},
    {RideRatingsLoopCrossingTrack, Biased4, 6, 1310720},
    {RideRatingsLoopPathAbove, Biased4, 6, 983040},
    {RideRatingsInterlockingLoops, Flat, 100, 0},
    {RideRatingsUnderLoopTop, Biased4, 6, 655360},
    {RideRatingsPathBeside, Biased, 20, 114688},
    {RideRatingsOtherTrackBeside, Biased, 20, 147456},
    {RideRatingsTrackInCutting, Biased, 20, 163840},
};
}  // namespace

// Each term reads counters at its own index, so the array must reach the highest counter index
// listed in SurroundTerms.
int32_t RideRatingsSurroundings(const uint16_t* counters) {
    int32_t e = 0;
    for (const SurroundTerm& t : SurroundTerms) {
        const int32_t c = counters[t.counter];
        switch (t.kind) {
        case Plain: e += RideRatingWeigh(Min(c, t.cap), t.k); break;
        case Biased: e += RideRatingWeigh(Min(c > 0 ? c + 10 : 0, t.cap), t.k); break;
        case Biased4: e += RideRatingWeigh(Min(c > 0 ? c + 4 : 0, t.cap), t.k); break;
        case PlusEight: e += RideRatingWeigh(Min(c + 8, t.cap), t.k); break;
        case Flat: e += c > 0 ? t.cap : 0; break;
        }
    }
    return e;
}

int32_t RideRatingsCountScenery(const Ride& r) {
    const int station = RideFirstStation(r);
    // A ride without a first station scores 0.
    if (station < 0) return 0;
    uint16_t tile = r.stationStarts[station];
    // A maze is scored around its entrance; a maze without one around its start.
    if (r.type == RideTypeMaze && r.stationEntrances[0] != RideTileNone) tile = r.stationEntrances[0];
    // The station tile packs x in the low byte and y in the high byte. Both are scaled by 32 to
    // world units, and the height by 4, before comparing with the land.
    const int32_t x = (tile & 0xFF) * 32, y = (tile >> 8) * 32;
    const int32_t z = r.stationHeights[station] * 4;
    // A station below the land surface scores the fixed SceneryUnderground instead of a count.
    if (MapGetLandHeight(x, y).land > z) return SceneryUnderground;
    int32_t count = 0;
    for (int32_t dy = -SceneryRadius; dy <= SceneryRadius; dy++) {
        for (int32_t dx = -SceneryRadius; dx <= SceneryRadius; dx++) {
            const int32_t tx = x + dx * 32, ty = y + dy * 32;
            // Tiles whose coordinates fall outside 0-4094 are skipped.
            if (tx < 0 || ty < 0 || tx > 4094 || ty > 4094) continue;
            const MapElement* e = MapGetTileElements(tx, ty);
            if (e == nullptr) continue;
            // Every element of the tile's run is tested, including the one that ends it, before
            // the run-end check breaks out.
            for (;; e++) {
                count += CountsAsScenery(*e);
                if (MapElementRunEnds(e)) break;
            }
        }
    }
    return Min(count, SceneryCountCap) * 5;
}

int32_t RideRatingsIntensityPenalty(int32_t excitement, int32_t intensity) {
    const uint16_t i = static_cast<uint16_t>(intensity);
    // Each threshold the intensity reaches removes a quarter of the excitement left. At intensity
    // 1450, 1000 excitement falls to 750, 563, 423, 318 and finally 239.
    for (uint16_t step : {1000, 1100, 1200, 1320, 1450}) {
        if (i >= step) excitement -= excitement >> 2;
    }
    return excitement;
}

void RideUpdateUpkeep(Ride& r) {
    if (r.type >= RideTypeCount) return;
    const uint16_t* w = RideTypeUpkeepTable[r.type];
    const uint16_t* counters = gGameState.rideRatingsState.counters;
    const uint32_t length = TotalLengthRaw(r) >> 16;
    // Drops contribute their top two bits (drops >> 6), and length contributes its whole units
    // times w[2] / 1024. Booster and brake piece counts come from the shared counters, not the
    // ride.
    uint32_t cost = w[0] + w[1] * (r.drops >> 6) + ((length * w[2]) >> 10);
    if (r.flags & RideFlagOnRidePhoto) cost += w[3];
    cost += w[4] * counters[RideRatingsBoosterPieces] + w[5] * counters[RideRatingsBrakesPieces];
    cost += w[6] * r.trainCount + w[7] * r.carsPerTrain + w[8] * r.stationCount;
    // The total is scaled by 10/16, so 160 becomes 100, then truncated to 16 bits.
    r.runningCost = static_cast<uint16_t>((cost * 10) >> 4);
    r.windowRedraw |= 0x02;
}

uint8_t RideGetUndergroundEighths(const Ride& r) {
    // Both sides stay in the raw length scale, so the fixed point cancels: underground for half
    // the total length gives 4. A zero total length gives the highest value, 7.
    const uint32_t eighth = TotalLengthRaw(r) >> 3;
    if (eighth == 0) return 7;
    return static_cast<uint8_t>(std::min<uint32_t>(r.undergroundLength / eighth, 7));
}

void RideRatingsCalculate(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || ride->type >= RideTypeCount) return;
    Ride& r = *ride;
    const RideRatingTypeData& d = RideRatingDataTable[r.type];
    // Shop types only refresh running cost. Test types wait for a completed test, Sets types mark
    // themselves tested without track measurements, and Always types rate regardless.
    switch (d.entry) {
    case RideRatingEntryShop:
        RideUpdateUpkeep(r);
        return;
    case RideRatingEntryTest:
        if (!(r.flags & RideFlagTestComplete)) return;
        break;
    case RideRatingEntrySets:
        r.flags |= RideFlagTestComplete | RideFlagNoTrackMeasurements;
        break;
    case RideRatingEntryAlways:
        break;
    }
    r.reliabilityLoss = LossOf(r, d);

    // The sum gathers track terms, bonuses, the early extra, shared parts and base before any
    // halving. Requirements and the intensity penalty therefore act on the whole total.
    Sum s;
    AddTrackTerms(s, r, d);
    AddBonuses(s, r, d);
    Extras[d.extra].beforeBase(s, r);
    AddSharedParts(s, r, d.weights);
    s.Add(d.base[0], d.base[1], d.base[2]);
    // Negative totals would wrap into huge ratings when halved and stored.
    s.e = std::max(s.e, 0);
    s.i = std::max(s.i, 0);
    s.n = std::max(s.n, 0);
    // Requirements halve intensity too, so the penalty below sees the reduced intensity.
    ApplyRequirements(s, r, d.requirements);
    s.e = RideRatingsIntensityPenalty(s.e, s.i);
    // The late extra sees the penalised excitement, so the single-station rule zeroes excitement
    // after the penalty has run.
    Extras[d.extra].afterPenalty(s, r);
    r.excitement = Stored(s.e);
    r.intensity = Stored(s.i);
    r.nausea = Stored(s.n);

    // Upkeep runs after the ratings. The shelter is then packed into bits 5-7 of inversions above
    // the count, so shelter values must stay within 0-7.
    RideUpdateUpkeep(r);
    const uint8_t eighths = RideGetUndergroundEighths(r);
    uint8_t shelter = d.shelter == RideRatingShelterEighths ? eighths : d.shelter;
    if (d.shelterVehicle != RideRatingKeyNone && r.vehicleType == d.shelterVehicle) shelter = d.shelterForVehicle;
    r.inversions = static_cast<uint8_t>((r.inversions & 0x1F) | shelter << 5);
    // Applied to the stored excitement. With quarterAt 4 and 5 eighths underground, 400 excitement
    // becomes 100.
    if (d.quarterAt != 0 && eighths >= d.quarterAt) r.excitement >>= 2;
}

// Every slot points at the same calculator; the differences between types live in
// RideRatingDataTable.
RideRatingsCalculator RideRatingsTable[RideTypeCount] = {
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
    RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate, RideRatingsCalculate,
};
