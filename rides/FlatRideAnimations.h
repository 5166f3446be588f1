// Frame sequences of the flat rides that turn, show films or swing their arms:
// authored data, read by the vehicle update and shown by the flat-ride painters.
#pragma once
#include <cstdint>

// Rotating rides: the step (1/256 frame a tick, 32 frames a turn) of each
// tick of the speed-up sequence; the slow-down plays it backwards.
constexpr int RotatingRampLength = 32;
extern const uint16_t RotatingRampSteps[RotatingRampLength];
constexpr uint16_t RotatingSteadyStep = 128;
// Frames of a quarter turn, by ride type: after each quarter the car's
// direction turns on by 8, so the painters see the whole turn.
constexpr uint32_t RotatingFramesPerTurn = 32;
constexpr uint32_t RotatingEggsFramesPerTurn = 16;
uint32_t RotatingFramesOf(uint8_t rideType);

// One step of a flat ride's animation: the frame shown (pitch byte), its
// second value (bank byte) and how long it is held. A step held 0 ends it.
struct FlatRideAnimationStep {
    uint8_t frame;
    uint8_t second;
    uint8_t ticks;
};

// The animation of a status (14-18) and film or mode number (the sub-state),
// or nullptr when there is none.
const FlatRideAnimationStep* FlatRideAnimationGet(uint8_t status, uint8_t film);
// The sub-state a flat status starts with for a ride mode (the film or mode).
uint8_t FlatRideFilmOfMode(uint8_t mode);
