// The flat rides' frame sequences: turns, films and swings.
#include "rides/FlatRideAnimations.h"
#include <array>
#include "engine/RideRecord.h"
#include "rides/RideTables.h"
#include "rides/VehicleRecord.h"

// A gentle ease-in: 4 steps a tick more each tick, up to the steady step.
const uint16_t RotatingRampSteps[RotatingRampLength] = {
    4,  8,  12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64,
    68, 72, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, 116, 120, 124, 128,
};

namespace {

using Step = FlatRideAnimationStep;
constexpr Step End{0, 0, 0};

// Films are a frame held for their running time, in chunks of 250 ticks.
template <int Chunks>
constexpr std::array<Step, Chunks + 1> Film(uint8_t lastChunk) {
    std::array<Step, Chunks + 1> a{};
    for (int i = 0; i < Chunks - 1; i++) a[i] = Step{0, 0, 250};
    a[Chunks - 1] = Step{0, 0, lastChunk};
    a[Chunks] = End;
    return a;
}
constexpr auto FilmMouseTails = Film<9>(200);     // 2200 ticks
constexpr auto FilmStormChasers = Film<12>(50);   // 2800 ticks
constexpr auto FilmSpaceRaiders = Film<10>(150);  // 2400 ticks

// The simulator's capsule: frames 0-3 are the doors, 4-34 its motion.
template <int N>
constexpr std::array<Step, 2 * N + 1> Sway(const uint8_t (&peaks)[N], uint8_t hold) {
    std::array<Step, 2 * N + 1> a{};
    for (int i = 0; i < N; i++) {
        a[2 * i] = Step{peaks[i], 0, hold};
        a[2 * i + 1] = Step{static_cast<uint8_t>(38 - peaks[i]), 0, hold};
    }
    a[2 * N] = End;
    return a;
}
constexpr uint8_t AviatorPeaks[] = {4, 8, 12, 6, 10, 14, 19, 5, 9, 13, 17, 4, 7, 11, 15, 18,
                                    6, 10, 14, 5, 9, 13, 17, 19, 4, 8, 12, 16, 19, 4};
constexpr uint8_t ThrillPeaks[] = {5, 11, 17, 4, 9, 15, 19, 6, 13, 19, 4, 10, 16, 7, 13, 19,
                                   5, 12, 18, 4, 9, 15, 19, 8, 14, 19, 4, 11, 17, 19, 6, 12};
constexpr auto SimAviators = Sway(AviatorPeaks, 20);  // 1200 ticks
constexpr auto SimThrill = Sway(ThrillPeaks, 18);     // 1152 ticks

// Space rings: the ring turns over through its 88 frames, four times.
constexpr std::array<Step, 4 * 88 + 1> RingsTurn() {
    std::array<Step, 4 * 88 + 1> a{};
    for (int i = 0; i < 4 * 88; i++) a[i] = Step{static_cast<uint8_t>(i % 88), 0, 2};
    a[4 * 88] = End;
    return a;
}
constexpr auto Rings = RingsTurn();

// Gravitron: the arm lifts through frames 0-24, the gondola (second value,
// 0-15) spins while it is up, and the arm comes down through 25-47.
template <int Spin>
constexpr std::array<Step, 24 + Spin + 24 + 1> Gravitron(uint8_t spinTicks) {
    std::array<Step, 24 + Spin + 24 + 1> a{};
    int n = 0;
    for (int s = 0; s < 24; s++) a[n++] = Step{static_cast<uint8_t>(s), static_cast<uint8_t>(s & 15), 4};
    for (int i = 0; i < Spin; i++) a[n++] = Step{24, static_cast<uint8_t>((24 + i) & 15), spinTicks};
    for (int s = 25; s < 48; s++) a[n++] = Step{static_cast<uint8_t>(s), static_cast<uint8_t>((s + Spin) & 15), 4};
    a[n++] = Step{0, 0, 4};
    a[n] = End;
    return a;
}
constexpr auto GravitronBeginners = Gravitron<160>(4);  // slow turns
constexpr auto GravitronIntense = Gravitron<240>(3);
constexpr auto GravitronBerserk = Gravitron<320>(2);

// Haunted house: the doors open (frames 1-18), the house is dark, they close.
constexpr std::array<Step, 18 + 6 + 18 + 1> HauntedHouse() {
    std::array<Step, 18 + 6 + 18 + 1> a{};
    int n = 0;
    for (int f = 1; f <= 18; f++) a[n++] = Step{static_cast<uint8_t>(f), 0, 2};
    for (int i = 0; i < 6; i++) a[n++] = Step{0, 0, 250};
    for (int f = 18; f >= 1; f--) a[n++] = Step{static_cast<uint8_t>(f), 0, 2};
    a[n] = End;
    return a;
}
constexpr auto Haunted = HauntedHouse();

}  // namespace

const FlatRideAnimationStep* FlatRideAnimationGet(uint8_t status, uint8_t film) {
    switch (status) {
    case VehicleStatusSimulatorOperating: return film == 1 ? SimThrill.data() : SimAviators.data();
    case VehicleStatusShowingFilm:
        return film == 2 ? FilmSpaceRaiders.data() : film == 1 ? FilmStormChasers.data() : FilmMouseTails.data();
    case VehicleStatusSpaceRingsRotating: return Rings.data();
    case VehicleStatusGravitronOperating:
        return film == 2 ? GravitronBerserk.data() : film == 1 ? GravitronIntense.data() : GravitronBeginners.data();
    case VehicleStatusHauntedHouseOperating: return Haunted.data();
    default: return nullptr;
    }
}

uint8_t FlatRideFilmOfMode(uint8_t mode) {
    switch (mode) {
    case RideModeFilmThrillRiders:
    case RideModeFilm3DStormChasers:
    case RideModeIntense: return 1;
    case RideModeFilm3DSpaceRaiders:
    case RideModeBerserk: return 2;
    default: return 0;
    }
}

uint32_t RotatingFramesOf(uint8_t rideType) {
    return rideType == RideTypeScrambledEggs ? RotatingEggsFramesPerTurn : RotatingFramesPerTurn;
}
