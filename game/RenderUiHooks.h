// Fills the screen's, the painter's and the interface's hook tables with the
// game's own routines.
#pragma once

void RenderUiHooksInstall();
