// Thought types a guest can have, by number, what each starts and how its
// object is named in the text.
#pragma once
#include <cstdint>
#include <span>
#include "engine/StringIds.h"
#include "world/PersonRecord.h"

enum ThoughtType : uint8_t {
    ThoughtCantAffordRide = 0x00,
    ThoughtSpentAllMoney = 0x01,
    ThoughtSick = 0x02,
    ThoughtVerySick = 0x03,
    ThoughtMoreThrilling = 0x04,
    ThoughtTooIntense = 0x05,
    ThoughtNotFinished = 0x06,
    ThoughtTooNauseating = 0x07,
    ThoughtRideBadValue = 0x08,
    ThoughtGoHome = 0x09,
    ThoughtRideGoodValue = 0x0a,
    ThoughtAlreadyHave = 0x0b,
    ThoughtCantAffordItem = 0x0c,
    ThoughtNotHungry = 0x0d,
    ThoughtNotThirsty = 0x0e,
    ThoughtDrowning = 0x0f,
    ThoughtLost = 0x10,
    ThoughtRideWasGreat = 0x11,
    ThoughtQueueTooLong = 0x12,
    ThoughtTired = 0x13,
    ThoughtHungry = 0x14,
    ThoughtThirsty = 0x15,
    ThoughtBathroom = 0x16,
    ThoughtCantFindRide = 0x17,
    ThoughtBathroomBadValue = 0x18,
    ThoughtNotInRain = 0x19,
    ThoughtLitter = 0x1a,
    ThoughtCantFindExit = 0x1b,
    ThoughtWantToGetOff = 0x1c,
    ThoughtWantToGetOut = 0x1d,
    ThoughtNotSafe = 0x1e,
    ThoughtPathDisgusting = 0x1f,
    ThoughtCrowded = 0x20,
    ThoughtVandalism = 0x21,
    ThoughtScenery = 0x22,
    ThoughtClean = 0x23,
    ThoughtFountains = 0x24,
    ThoughtMusic = 0x25,
    ThoughtItemGoodValueFirst = 0x26,
    ThoughtItemBadValueFirst = 0x36,
    ThoughtWow = 0x46,
};
constexpr uint8_t ThoughtTypeCount = 71;
constexpr uint8_t ThoughtNone = 0xff;  // an empty thought slot
constexpr Thought ThoughtEmpty{ThoughtNone, 0xff, 0, 0};

// How a thought's text names its object.
enum ThoughtNaming : uint8_t {
    ThoughtNamesRide = 0x01,
    ThoughtNamesItem = 0x02,             // StringId ItemNameFirst + item
    ThoughtNamesItemWithArticle = 0x04,  // StringId ItemNameWithArticleFirst + item
    ThoughtNamesItemThis = 0x08,         // StringId ItemNameThisFirst + item
};

struct ThoughtTypeEntry {
    uint8_t action;  // the action the thought starts, 0xff none
    uint8_t naming;  // ThoughtNaming
};
extern const ThoughtTypeEntry ThoughtTypeTable[ThoughtTypeCount];

// The thought's text id; its object's name goes into args (at most 10 bytes).
uint16_t ThoughtTextGet(const Thought& thought, uint8_t* args);
// Takes thought i out of the list: those behind move up, the last slot empties.
void ThoughtsRemoveAt(std::span<Thought, PersonThoughtCount> thoughts, int i);
