// What other modules read of a person record.
#include "people/Guest.h"
#include "people/Person.h"

bool PersonIsStaff(const Sprite& person)
{
    const Person* p = SpriteAsPerson(person);
    return p != nullptr && p->personKind == PersonKindStaff;
}

bool PersonIsTracked(const Sprite& person)
{
    const Person* pRecord = SpriteAsPerson(person);
    if (!pRecord) return false;
    const Person& p = *pRecord;
    return p.personKind == PersonKindGuest && (p.personFlags & PersonFlagTracked) != 0;
}

bool PersonItemIsFoodOrDrink(uint8_t item) { return item < 16 && ((PersonItemsFoodOrDrink >> item) & 1) != 0; }

bool GuestParkStatusGet(const Sprite& person, GuestParkStatus& status)
{
    const Person* pRecord = SpriteAsPerson(person);
    if (!pRecord) return false;
    const Person& p = *pRecord;
    if (p.personKind != PersonKindGuest) return false;
    status.inPark = p.outsidePark == 0;
    status.leavingPark = (p.personFlags & PersonFlagLeavingPark) != 0;
    status.happiness = p.happiness;
    status.searchTimer = p.searchTimer;
    return true;
}
