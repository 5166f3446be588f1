// Person names as texts, and the Persons list kept in name order.
#include "engine/SpriteListWalk.h"
#include "engine/SpriteStore.h"
#include "people/Person.h"
#include "people/PersonSort.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include <cstring>

// Fills the 4 bytes of args for the name text and returns its id. A sprite that is not a person
// gets StringEmpty and zeroed args. A person gets its personNumber as one U32 and its
// nameStringId, so args must hold at least 4 bytes.
uint16_t PersonGetNameText(const Sprite& sprite, uint8_t* args)
{
    const Person* p = SpriteAsPerson(sprite);
    if (!p) {
        std::memset(args, 0, 4);
        return StringEmpty;
    }
    FormatArgsWriter(args, 4).U32(p->personNumber);
    return p->nameStringId;
}

namespace {

// The heads array holds one entry per two list ids, so the Persons head sits at half its list id.
constexpr int PersonsSlot = SpriteListPersons / 2;

// out must hold TextBufferSize bytes. The name is formatted exactly as PersonGetNameText describes
// it, so the comparison below sees what is shown on screen.
void NameFormat(const Sprite& sprite, char* out)
{
    uint8_t args[4];
    const uint16_t id = PersonGetNameText(sprite, args);
    TextArgs a = TextArgsOf(args, sizeof args);
    TextFormat(id, a, out, TextBufferSize);
}

}  // namespace

// Takes the person out of the list, then walks what is left and puts it in front of the first name
// that compares strictly greater. An equal name therefore lands after the ones already there. This
// relies on the rest of the list being sorted already. Sprites on any other list are left alone.
void PersonsSortByName(Person& person)
{
    Sprite& me = SpriteOf(person);
    if (me.listId != SpriteListPersons) return;
    uint16_t& head = gGameState.spriteListHeads[PersonsSlot];
    // Unlink.
    if (Sprite* prev = SpriteGet(me.previous)) prev->next = me.next;
    else head = me.next;
    // After this the walk below cannot meet the person itself. Its own next and previous are stale
    // until they are overwritten further down.
    if (Sprite* next = SpriteGet(me.next)) next->previous = me.previous;

    // Numbers in full, so that 9 sorts before 10.
    gNumberPadding = 0x31;
    char mine[TextBufferSize], theirs[TextBufferSize];
    NameFormat(me, mine);
    Sprite* before = nullptr;  // the first listed person with a greater name
    Sprite* last = nullptr;
    for (Sprite& s : SpriteListWalk<>(SpriteListPersons)) {
        NameFormat(s, theirs);
        if (std::strcmp(mine, theirs) < 0) {  // strcmp compares as unsigned bytes
            before = &s;
            break;
        }
        last = &s;
    }
    // The padding is restored before anything else formats text.
    gNumberPadding = 0x30;

    const uint16_t index = me.index;
    // The person goes in front of the found one. For example, with names A, C and inserting B:
    // before is C, B takes C's old previous (A), A's next becomes B and C's previous becomes B.
    if (before != nullptr) {
        me.next = before->index;
        me.previous = before->previous;
        if (Sprite* prev = SpriteGet(before->previous)) prev->next = index;
        else head = index;
        before->previous = index;
    } else {
        // No greater name was found, so the person is appended after the last one. When the list
        // is empty, it becomes the head.
        me.next = SpriteIndexNone;
        me.previous = last != nullptr ? last->index : SpriteIndexNone;
        if (last != nullptr) last->next = index;
        else head = index;
    }
}
