// The graphics start, in the order the first frame needs it.
#include "ui/GraphicsStart.h"
#include "render/Graphics.h"
#include "engine/GameFlags.h"
#include "engine/FrameExit.h"
#include "engine/Settings.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "ui/Cursor.h"
#include "zpk/Shell.h"

void GraphicsInit()
{
    GraphicsLoad();
    FontsInit();
    CursorsLoad();
    // 0xFF in the settings means no mode was chosen, and mode 1 is used.
    uint8_t setting = gGameSettings.displayMode;
    if (setting == 0xFF)
        setting = 1;
    // A mode that cannot be applied is fatal; the return keeps the later steps from running.
    if (!DisplayModeApply(setting)) {
        FatalErrorExitWithTitle(StringGameInitFailed, StringGraphicsInitFailed);
        return;
    }
    gWindowStateFlags.displayChanged = 0;
    // Starting minimised or with a client area under 64 px wide is also fatal.
    if (gWindowStateFlags.minimised || gClientWidth < 64) {
        FatalErrorExitWithTitle(StringGameInitFailed, StringStartMinimised);
        return;
    }
    // The display is synced before the palette is loaded.
    DisplaySync();
    PaletteLoad();
}
