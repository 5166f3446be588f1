// Thought types a guest can have, by number, and the guest walk's own
// word of what the last walking step met.
#pragma once
#include <cstdint>

enum ThoughtType : uint8_t {
    ThoughtCantAffordRide = 0x00,
    ThoughtSpentAllMoney = 0x01,
    ThoughtMoreThrilling = 0x04,
    ThoughtTooIntense = 0x05,
    ThoughtNotFinished = 0x06,
    ThoughtTooNauseating = 0x07,
    ThoughtRideBadValue = 0x08,
    ThoughtRideGoodValue = 0x0a,
    ThoughtAlreadyHave = 0x0b,
    ThoughtCantAffordItem = 0x0c,
    ThoughtNotHungry = 0x0d,
    ThoughtNotThirsty = 0x0e,
    ThoughtDrowning = 0x0f,
    ThoughtRideWasGreat = 0x11,
    ThoughtQueueTooLong = 0x12,
    ThoughtHungry = 0x14,
    ThoughtThirsty = 0x15,
    ThoughtBathroom = 0x16,
    ThoughtBathroomBadValue = 0x18,
    ThoughtNotInRain = 0x19,
    ThoughtNotSafe = 0x1e,
    ThoughtItemGoodValueFirst = 0x26,
    ThoughtItemBadValueFirst = 0x36,
};
constexpr uint8_t ThoughtTypeCount = 71;

// The action a thought starts (0xff none), by ThoughtType.
extern const uint8_t ThoughtActionTable[ThoughtTypeCount];
