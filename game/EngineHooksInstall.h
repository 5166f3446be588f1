// Fills the lower layers' hook tables with the game's own routines.
#pragma once

void EngineHooksInstall();
