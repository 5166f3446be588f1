// Effect sprites and litter.
#pragma once

void MiscSpritesUpdate();
