// Stands in for the game frame until it lands: a window, and quit on close.
#include "zpk/Display.h"
#include "zpk/Shell.h"

void GameFrame() { if (!gScreenBuffer.valid) DisplaySetMode(DisplayModeWindowed); if (gWindowStateFlags.closeRequested) ApplicationQuit(); }
