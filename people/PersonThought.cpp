// Adding a thought (the newest goes first, a repeat replaces its twin) and
// taking one out; the thoughts' texts.
#include "people/PersonStates.h"
#include "people/PersonPath.h"
#include "people/Person.h"
#include "people/Thought.h"
#include "render/FormatArgs.h"
#include "rides/Ride.h"
#include "ui/Window.h"
#include <cstring>

// {action, naming} by thought type.
const ThoughtTypeEntry ThoughtTypeTable[ThoughtTypeCount] = {
    {2, 1}, {3, 0}, {0xff, 0}, {0xff, 0}, {0xff, 1}, {7, 1}, {0xff, 2}, {0xff, 1},  // 0x00
    {0xff, 1}, {0xff, 0}, {0xff, 1}, {0xff, 4}, {2, 4}, {0xff, 0}, {0xff, 0}, {0xff, 0},  // 0x08
    {22, 0}, {20, 1}, {0, 1}, {0xff, 0}, {0xff, 0}, {0xff, 0}, {0xff, 0}, {22, 1},  // 0x10
    {0xff, 1}, {0xff, 1}, {0xff, 0}, {22, 0}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {27, 0},  // 0x18
    {0xff, 0}, {0xff, 0}, {25, 0}, {0xff, 0}, {0xff, 0}, {0xff, 0}, {0xff, 1}, {0xff, 1},  // 0x20
    {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1},  // 0x28
    {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1},  // 0x30
    {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1},  // 0x38
    {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 1}, {0xff, 0},  // 0x40
};

// Closes the gap at i by shifting the later thoughts one slot left, then empties the last slot. i
// must lie in 0 to PersonThoughtCount - 1.
void ThoughtsRemoveAt(std::span<Thought, PersonThoughtCount> thoughts, int i)
{
    for (int k = i; k < PersonThoughtCount - 1; ++k) thoughts[k] = thoughts[k + 1];
    thoughts[PersonThoughtCount - 1] = ThoughtEmpty;
}

// A type past the table is ignored. The table's action starts only when no action is already under
// way (action at or above Pose).
void PersonAddThought(Person& g, uint8_t type, uint8_t object)
{
    const std::span<Thought, PersonThoughtCount> thoughts = PersonThoughtsEdit(g);
    if (type >= ThoughtTypeCount) return;
    const uint8_t action = ThoughtTypeTable[type].action;
    if (action != 0xff && g.action >= PersonActionPose) PersonActionStart(g, action);
    // The search stops at the first empty slot. A thought with the same type and object is removed
    // so it can move to the front. For example, [A, B, C] plus B becomes [A, C, empty] and then
    // [B, A, C].
    for (int i = 0; i < PersonThoughtCount; ++i) {
        const Thought& t = thoughts[i];
        if (t.type == ThoughtNone) break;
        if (t.type == type && t.object == object) {
            ThoughtsRemoveAt(thoughts, i);
            break;
        }
    }
    // When the list is full, the oldest thought falls off the end to make room at slot 0.
    for (int k = PersonThoughtCount - 1; k > 0; --k) thoughts[k] = thoughts[k - 1];
    thoughts[0] = Thought{type, object, 0, 0};
    g.redrawFlags |= PersonRedrawThoughts;
}

// Fills 10 bytes of args and returns ThoughtTextFirst plus the type. A type past the table returns
// text 0.
uint16_t ThoughtTextGet(const Thought& t, uint8_t* args)
{
    std::memset(args, 0, 10);
    if (t.type >= ThoughtTypeCount) return 0;
    const uint8_t naming = ThoughtTypeTable[t.type].naming;
    uint16_t name = 0;
    if (naming & ThoughtNamesRide) {
        // For a ride that no longer exists, args stay zeroed, but the thought's text is still
        // returned.
        if (const Ride* ride = RideGet(t.object)) {
            FormatArgsWriter(args, 10).U16(ride->name).U32(ride->nameArguments);
        }
        return static_cast<uint16_t>(ThoughtTextFirst + t.type);
    }
    // An object out of range names nothing rather than a stray text.
    if (t.object < 16) {
        // The naming flags are tried in this order, so only the first one set chooses the item
        // name; with none set, name stays 0.
        if (naming & ThoughtNamesItem) name = ItemNameFirst + t.object;
        else if (naming & ThoughtNamesItemWithArticle) name = ItemNameWithArticleFirst + t.object;
        else if (naming & ThoughtNamesItemThis) name = ItemNameThisFirst + t.object;
    }
    FormatArgsWriter(args, 10).U16(name);
    return static_cast<uint16_t>(ThoughtTextFirst + t.type);
}
