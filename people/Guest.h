// Guest needs, thoughts and spending, and the park warnings they raise.
#pragma once

void GuestsUpdateQueueTime();
void ParkWarningsUpdate();
