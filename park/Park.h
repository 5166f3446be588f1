// The park record: rating, histories, owned land and the entrance fee.
#pragma once

void ParkUpdateHistories();
void ParkCountOwnedTiles();
void ParkCheckEntranceFee();


void ParkClearName();
void ParkReset();
void ParkUpdate();
// After a load: a negative count of guests in the park becomes 0.
void ParkGuestCountClamp();
// Park rating, park value and company value, computed now.
void ParkScoresCalculate();
// Opens the park window on its objective page when the scenario sets one.
void ParkObjectiveWindowShow();
