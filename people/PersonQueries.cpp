// What other modules read of a person record.
#include "people/Guest.h"
#include "people/Person.h"
#include "engine/SpriteStore.h"

bool PersonIsStaff(const Sprite& person)
{
    // A sprite that is not a person gives false.
    const Person* p = SpriteAsPerson(person);
    return p != nullptr && p->personKind == PersonKindStaff;
}

bool PersonIsTracked(const Sprite& person)
{
    const Person* pRecord = SpriteAsPerson(person);
    if (!pRecord) return false;
    const Person& p = *pRecord;
    // Only guests count as tracked; a staff record with the flag set still gives false.
    return p.personKind == PersonKindGuest && (p.personFlags & PersonFlagTracked) != 0;
}

bool GuestParkStatusGet(const Sprite& person, GuestParkStatus& status)
{
    const Person* pRecord = SpriteAsPerson(person);
    if (!pRecord) return false;
    const Person& p = *pRecord;
    // The status is written only when true is returned; for staff and non-persons it is left as it
    // was.
    if (p.personKind != PersonKindGuest) return false;
    status.inPark = p.outsidePark == 0;
    status.leavingPark = (p.personFlags & PersonFlagLeavingPark) != 0;
    status.happiness = p.happiness;
    status.searchTimer = p.searchTimer;
    return true;
}

// Counts are added to, not reset, so the caller must start them at zero.
void GuestsCountAwardThoughts(AwardGuestCounts& counts) {
    // Only thoughts this young count.
    constexpr uint8_t ThoughtRecentAge = 5;
    for (Person& g : PersonsWalk()) {
        if (g.personKind != PersonKindGuest || g.outsidePark) continue;
        // Only the newest thought slot is read, and only for guests inside the park.
        const Thought& t = PersonThoughtsGet(g)[0];
        if (t.type == ThoughtNone || t.age > ThoughtRecentAge) continue;
        // A vandalism thought adds to both complaints and vandalism.
        counts.complaints += t.type == ThoughtLitter || t.type == ThoughtPathDisgusting || t.type == ThoughtVandalism;
        counts.clean += t.type == ThoughtClean;
        counts.scenery += t.type == ThoughtScenery;
        counts.vandalism += t.type == ThoughtVandalism;
    }
}
