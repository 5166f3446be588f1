// Guests and staff: the person record's update dispatch, state changes,
// movement, animation and drawing.
#pragma once
#include <cstdint>
#include <span>
#include "engine/Sprite.h"
#include "world/PersonRecord.h"
#include "people/PersonAnimations.h"
#include "people/Thought.h"

struct GameState;
struct MapElement;

// Persons seated at z on the tile get up and walk on.
void PersonsStandUpAt(int32_t x, int32_t y, int32_t z);
void PersonPaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);

// Every person once per tick; the slow update when its list slot comes up.
void PersonsUpdate();
void PersonSlowUpdate(Person& person, uint32_t listPosition);
void PersonTickUpdate(Person& person);
// A guest's thoughts and refused stall age on every tick, but the ticks are
// counted and applied when they are reached: these are the one way to them,
// and each brings the person up to date first. A span holds until the next
// tick.
std::span<const Thought, PersonThoughtCount> PersonThoughtsGet(Person& person);
std::span<Thought, PersonThoughtCount> PersonThoughtsEdit(Person& person);
uint8_t PersonRefusedStallGet(Person& person);
// The stall refused (or none) and the ticks since (0: refused now).
void PersonRefusedStallSet(Person& person, uint8_t ride, uint16_t age = 0);
// The bits of RedrawFlags asked for that are set, which are cleared: the
// ageing sets the thoughts bit when it drops a thought.
uint8_t PersonRedrawTake(Person& person, uint8_t bits);
// A record set up afresh: no thoughts, no refused stall, and no ticks owed
// from the sprite's last holder.
void PersonMemoryReset(Person& person);
// A record as a block stores it, for a block that is not running (a loaded
// one owes nothing): whether every thought's type is known, and the repair
// that empties the thoughts from the first unknown one.
bool PersonThoughtsStoredValid(const Person& person);
void PersonThoughtsStoredRepair(Person& person);
// Every person brought up to date, before the block is read whole.
void PersonsAgeingCatchUpAll();
// Writes into copy, a copy of the block, the ticks its guests owe; the
// counters are left as they are.
void PersonsAgeingAppliedTo(GameState& copy);
// Nothing owed, counting as at start.
void PersonsAgeingReset();

using PersonStateRoutine = void (*)(Person& person);
// By PersonState; null where a state has no routine.
extern PersonStateRoutine PersonUpdateTable[PersonStateCount];
using PersonSlowRoutine = void (*)(Person& person, uint32_t listPosition);
// By PersonKind: the guest and the staff slow update.
extern PersonSlowRoutine PersonSlowUpdateTable[2];

// Around every change of the state byte: rider counts and window redraws.
void PersonStateLeave(Person& person);
void PersonStateEnter(Person& person);
// Takes the person out of the park and the sprite store (a crash victim).
void PersonRemove(Person& person);
// Leave, set the state, enter.
void PersonStateChange(Person& person, uint8_t state);

// Whether the footing is still there; false and the person falls.
bool PersonFootingHolds(Person& person);
// Counts a call; true on every 16th, when the footing is to be looked at.
inline bool PersonFootingCheckDue(Person& person)
{
    ++person.footingCheckCounter;
    return ((person.footingCheckCounter ^ person.index) & 15) == 0;
}
// False (and the person falls) when its footing has gone; checked every
// 16th call only, so the other fifteen stay inline in every state's step.
inline bool PersonCheckFooting(Person& person) { return !PersonFootingCheckDue(person) || PersonFootingHolds(person); }
// One movement or action step. True while moving or acting, false on
// arrival; x and y get the point to move to.
bool PersonStepToDestination(Person& person, int16_t& x, int16_t& y);
// nextTileSlope's bits saying the tile is land, not footpath.
constexpr uint8_t PersonTileLand = 0x18;
inline bool PersonOnLand(const Person& person) { return (person.nextTileSlope & PersonTileLand) != 0; }
// The person's height at a point of its tile.
int16_t PersonHeightAt(const Person& person, int32_t x, int32_t y);
// Moves the person's sprite; the views redraw what it covered and covers now.
void PersonSpriteMove(Person& person, int16_t x, int16_t y, int16_t z);
void PersonSetWalkStyle(Person& person, uint8_t walkStyle);
void PersonUpdateAnimation(Person& person);

// After a load: a person whose state, sprite type or indices are out of
// range starts again as Falling, so nothing indexes past a table.
void PersonsStateRepair(GameState& state);
// The loaded block's check of the guest and staff sprites and the staff slots.
bool PersonsStateValidate(const GameState& state);

// Opens the guest's or the staff member's window.
void PersonWindowOpen(Sprite& person);
bool PersonIsStaff(const Sprite& person);
// Guests marked to be followed in the news.
bool PersonIsTracked(const Sprite& person);
// The name as a text id and its arguments (up to 4 bytes) at args.
uint16_t PersonGetNameText(const Sprite& person, uint8_t* args);
// The status text id and its 6 argument bytes.
uint16_t PersonGetStatusText(uint16_t spriteIndex, uint8_t* args);
struct PersonFaceImages {
    uint32_t large, small;
};
PersonFaceImages PersonGetFaceImage(const Sprite& guest);
// Tells the person on a spiral slide that it has come down one more turn.
void PersonSlideAdvance(uint16_t spriteIndex);
