// Effect sprites and litter: creation, update and removal.
#pragma once

bool WaterBirdsCreate();
