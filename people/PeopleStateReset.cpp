// The people folder's run-time state put back, through each owner's reset.
#include "people/PeopleStateReset.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/Staff.h"

void PeopleStateReset() {
    GuestListReset();
    StaffListWindowReset();
    PersonNameEntryReset();
    PersonsAgeingReset();
    PersonPathReset();
}
