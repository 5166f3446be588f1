// Naming a person (game command 21): the name arrives in three twelve-byte
// steps, becomes a user string, and the person moves to its place in the
// name-sorted list. A few names carry a special meaning.
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "park/Finance.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "people/PersonSort.h"
#include "render/TextFormat.h"
#include "render/UserString.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <cstring>

namespace {

constexpr int NameBufferSize = 36;

char sNameBuffer[NameBufferSize];
uint16_t sNameSprite = SpriteIndexNone;

// The special names, kept scrambled: byte i of entry e is XORed with
// 0x4B + 13 i + 29 e (low byte). Only entries 4 to 8 mean anything.
struct ScrambledName {
    uint8_t length;
    uint8_t bytes[16];
};
constexpr ScrambledName SpecialNames[9] = {
    {13, {0x04, 0x0a, 0x29, 0x33, 0x5f, 0xda, 0xdc, 0xe8, 0xe7, 0x97, 0x84, 0x99, 0xac}},
    {13, {0x3c, 0x3a, 0xc0, 0xc6, 0xdd, 0xfa, 0x96, 0x85, 0x95, 0x93, 0xa4, 0xb2, 0x48}},
    {13, {0xc8, 0xd3, 0xcd, 0xeb, 0xf6, 0xe6, 0x82, 0xb5, 0xa4, 0xb6, 0x4b, 0x55, 0x6f}},
    {12, {0xe6, 0xea, 0xe6, 0xe9, 0x9e, 0xa2, 0xa2, 0xaf, 0x45, 0x40, 0x65, 0x68}},
    {12, {0xef, 0x85, 0x89, 0xc6, 0xbf, 0x41, 0x43, 0x4e, 0x62, 0x66, 0x0f, 0x0b}},
    {13, {0x92, 0xac, 0xba, 0x4f, 0x30, 0x5f, 0x78, 0x7e, 0x05, 0x03, 0x0d, 0x24, 0x36}},
    {16, {0xb2, 0x4f, 0x47, 0x00, 0x60, 0x7f, 0x15, 0x06, 0x38, 0x39, 0x3e, 0xc9, 0xc1, 0xea, 0xea, 0xee}},
    {13, {0x57, 0x76, 0x77, 0x68, 0x19, 0x03, 0x2d, 0x3f, 0x5e, 0xdb, 0xdd, 0xe9, 0xfe}},
    {15, {0x61, 0x15, 0x0b, 0x0f, 0x34, 0x54, 0xce, 0xcf, 0xd0, 0xed, 0xfb, 0x8a, 0x8e, 0x8e, 0xbd}},
};

bool SpecialNameIs(const char* upper, int entry)
{
    const ScrambledName& s = SpecialNames[entry];
    if (std::strlen(upper) != s.length) return false;
    for (int i = 0; i < s.length; ++i)
        if (static_cast<uint8_t>(upper[i]) != (s.bytes[i] ^ static_cast<uint8_t>(0x4B + 13 * i + 29 * entry)))
            return false;
    return true;
}

Person* NamedPerson()
{
    Sprite* s = SpriteGet(sNameSprite);
    return s != nullptr ? SpriteAsPerson(*s) : nullptr;
}

void NameFormat(const Person& p, char* out)
{
    uint8_t args[4];
    const uint16_t id = PersonGetNameText(SpriteOf(p), args);
    TextArgs a = TextArgsOf(args, sizeof args);
    TextFormat(id, a, out, TextBufferSize);
}

void SpecialNamesApply(Person& p)
{
    char upper[TextBufferSize];
    NameFormat(p, upper);
    for (char* c = upper; *c; ++c)
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
    const struct {
        int entry;
        uint16_t bit;
    } flagNames[] = {{5, 1 << 4}, {4, 1 << 6}, {7, 1 << 7}, {8, 1 << 8}};
    for (const auto& f : flagNames) {
        if (SpecialNameIs(upper, f.entry)) p.personFlags |= f.bit;
        else p.personFlags &= static_cast<uint16_t>(~f.bit);
    }
    if (SpecialNameIs(upper, 6)) {
        p.happiness = p.happinessTarget = 250;
        p.energy = p.energyTarget = 127;
        p.nausea = p.nauseaTarget = 0;
    }
}

int32_t Fail(uint16_t text)
{
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

}  // namespace

int32_t PersonSetNameCommand(uint16_t flags, PersonSetNameParams* params)
{
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    gGameCommandPosition = {GameCommandNoPosition, 0, 0};
    const bool apply = (flags & GameCommandFlagApply) != 0;
    if (params->step == 1) sNameSprite = params->spriteIndex;
    if (params->step > 2) return Fail(StringIdNone);
    const int offset = params->step == 1 ? 0 : params->step == 2 ? 12 : 24;
    if (apply) std::memcpy(sNameBuffer + offset, params->name, sizeof params->name);
    if (params->step != 0) return 0;

    // The sprite index came from a window: it must still be a person.
    Person* p = NamedPerson();
    if (p == nullptr) return Fail(StringIdNone);
    // The name as it will stand, cut to what a user string holds.
    char whole[NameBufferSize + 1] = {};
    std::memcpy(whole, sNameBuffer, 24);
    std::memcpy(whole + 24, params->name, sizeof params->name);
    char text[UserStringTextMax + 1] = {};
    std::memcpy(text, whole, UserStringTextMax);
    char current[TextBufferSize];
    NameFormat(*p, current);
    if (std::strcmp(current, text) == 0) return 0;
    if (text[0] == 0) return Fail(StringInvalidGuestName);
    const StringId id = UserStringAllocate(text, 4);  // stands in for the person number's 4 bytes
    if (id == 0) return GameCommandFailure;
    if (!apply) {
        UserStringFree(id);
        return 0;
    }
    const uint16_t old = p->nameStringId;
    p->nameStringId = id;
    if (UserStringIdValid(old)) UserStringFree(old);
    PersonsSortByName(*p);
    SpecialNamesApply(*p);
    ScreenInvalidateAll();
    return 0;
}

void PersonNameEntryReset()
{
    std::memset(sNameBuffer, 0, sizeof sNameBuffer);
    sNameSprite = SpriteIndexNone;
}

// Guest numbering starts again; the guest list keeps no state of its own yet.
void GuestsReset()
{
    gGameState.nextGuestNumber = 1;
}
