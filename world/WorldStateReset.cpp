// The world folder's run-time state put back, through each owner's reset.
#include "world/WorldStateReset.h"
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "world/Money.h"
#include "world/SceneryWindow.h"
#include "world/Water.h"

void WorldStateReset() {
    MainViewGridlinesReset();
    MainViewUnderwaterReset();
    MainViewOwnershipMarksReset();
    SceneryWindowStateReset();
    gActingPlayer = 0;
}
