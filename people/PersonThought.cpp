// Adding a thought: the newest goes first, a repeat replaces its twin.
#include "people/PersonStates.h"
#include "people/PersonPath.h"
#include "people/Person.h"
#include "people/Thought.h"
#include "ui/Window.h"

const uint8_t ThoughtActionTable[ThoughtTypeCount] = {
    2, 3, 0xff, 0xff, 0xff, 7, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 2, 0xff, 0xff, 0xff,  // 0x00
    22, 20, 0, 0xff, 0xff, 0xff, 0xff, 22, 0xff, 0xff, 0xff, 22, 0xff, 0xff, 0xff, 27,   // 0x10
    0xff, 0xff, 25, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,  // 0x20
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,  // 0x30
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,                                                    // 0x40
};

void PersonAddThought(Person& g, uint8_t type, uint8_t object)
{
    if (type >= ThoughtTypeCount) return;
    const uint8_t action = ThoughtActionTable[type];
    if (action != 0xff && g.action >= PersonActionPose) PersonActionStart(g, action);
    for (int i = 0; i < PersonThoughtCount; ++i) {
        const Thought& t = g.thoughts[i];
        if (t.type == ThoughtNone) break;
        if (t.type == type && t.object == object) {
            for (int k = i; k < PersonThoughtCount - 1; ++k) g.thoughts[k] = g.thoughts[k + 1];
            g.thoughts[PersonThoughtCount - 1] = Thought{ThoughtNone, 0xff, 0, 0};
            break;
        }
    }
    for (int k = PersonThoughtCount - 1; k > 0; --k) g.thoughts[k] = g.thoughts[k - 1];
    g.thoughts[0] = Thought{type, object, 0, 0};
    g.redrawFlags |= PersonRedrawThoughts;
}
