// The park record: name, rating, value and guest generation.
#pragma once

void ParkClearName();
void ParkReset();
void ParkUpdate();
