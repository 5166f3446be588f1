// The graphics start, in the order the first frame needs it.
#include "render/Graphics.h"
#include "engine/Frame.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "zpk/Shell.h"

void GraphicsInit()
{
    // The image data comes first: FontsInit reads its glyph entries.
    GraphicsLoad();
    FontsInit();
    CursorsLoad();
    uint8_t setting = SettingsDisplayGet();
    // 0xFF is replaced by display mode 1.
    if (setting == 0xFF)
        setting = 1;
    if (!DisplayModeApply(setting)) {
        FatalErrorExitWithTitle(StringGameInitFailed, StringGraphicsInitFailed);
        return;
    }
    gWindowStateFlags.displayChanged = 0;
    // A minimised window, or a client area under 64 pixels wide, ends the start.
    if (gWindowStateFlags.minimised || DisplayClientWidth() < 64) {
        FatalErrorExitWithTitle(StringGameInitFailed, StringStartMinimised);
        return;
    }
    DisplaySync();
    PaletteLoad();
}
