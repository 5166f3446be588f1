// The error window: a see-through box in front of everything, centred in the
// client area, showing a title and a text for seven seconds.
#include "ui/ErrorWindow.h"
#include "render/FormatArgs.h"
#include "ui/ScreenRefresh.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/Window.h"
#include "zpk/Shell.h"
#include "engine/StringIds.h"
#include <cstring>

namespace {
// The window closes on its seventh periodic event: the counter in the window's periodics class
// variable starts at 0 in ErrorWindowOpen and rises by one per periodic event.
constexpr int PeriodicsShown = 7;
// Both the title and the text are formatted from this one copy of the first 20 bytes of the shared
// format arguments, taken when the window opens.
constexpr int ArgumentBytes = 20;

// A single image button spans the whole window, from 0 to width-1 and from 0 to height-1, so every
// point inside the box is over a widget; the list-end entry terminates the array.
const Widget ErrorWindowWidgets[] = {
    {WidgetImageButton, 0x96, 0, ErrorWindowWidth - 1, 0, ErrorWindowHeight - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// The arguments as they were when the error came: later texts change the shared block.
uint8_t sArguments[ArgumentBytes];

int32_t ErrorWindowEvent(Window& w, uint8_t event, WindowEventArgs&) {
    // Only periodic events count, e.g. the 7th raises the counter from 6 to 7 and closes the
    // window; every event returns 0.
    if (event == WindowEventPeriodic && ++w.classVariables[ErrorWindowVarPeriodics] >= PeriodicsShown)
        WindowClose(w);
    return 0;
}

void ErrorWindowPaint(Window& w, const DrawTarget* target, int) {
    // A call without a target draws nothing, as when the resize code repaints with a null target.
    if (!target) return;
    WindowDrawWidgets(w, *target);
    const uint16_t title = w.classVariables[ErrorWindowVarTitle];
    const uint16_t text = w.classVariables[ErrorWindowVarText];
    const int32_t cx = w.x + ErrorWindowWidth / 2;
    // With no text the title drops from y+6 to y+16 so it sits alone in the box; both lines wrap
    // at 238 px, centred on x+120.
    TextDrawWrappedCentred(*target, title, TextArgsOf(sArguments, sizeof sArguments), gWindowTextColour, cx,
                           w.y + (text != StringIdNone ? 6 : 16), ErrorWindowWidth - 2);
    if (text != StringIdNone)
        TextDrawWrappedCentred(*target, text, TextArgsOf(sArguments, sizeof sArguments), gWindowTextColour, cx,
                               w.y + 26, ErrorWindowWidth - 2);
}
}  // namespace

void ErrorWindowOpen(uint16_t title, uint16_t text) {
    // The copy is taken before any window is closed or created here, since the shared block is
    // rewritten by later formatting.
    std::memcpy(sArguments, gFormatArgs, ArgumentBytes);
    // At most one error window exists: any earlier one closes before the new one is created.
    WindowCloseByClass(WindowClassError | WindowClassAnyNumber, 0);
    // Centred in the client area, e.g. a client 640 wide gives x = (640 - 240) / 2 = 200.
    const int16_t x = static_cast<int16_t>((gClientWidth - ErrorWindowWidth) / 2);
    const int16_t y = static_cast<int16_t>((gClientHeight - ErrorWindowHeight) / 2);
    const uint16_t flags = WindowFlagStickToFront | WindowFlagSeeThrough;
    // The window flags go in bits 8 and up of the class argument; the class stays in the low byte.
    Window* w = WindowCreate(x, y, ErrorWindowWidth, ErrorWindowHeight, WindowClassError | (static_cast<uint32_t>(flags) << 8),
                             ErrorWindowEvent, ErrorWindowPaint);
    // If creation fails nothing else changes, but sArguments already holds the new copy.
    if (!w) return;
    w->widgets = ErrorWindowWidgets;
    w->classVariables[ErrorWindowVarPeriodics] = 0;
    w->classVariables[ErrorWindowVarTitle] = title;
    w->classVariables[ErrorWindowVarText] = text;
}

// Formats with the same kept arguments the paint uses, so the strings match what is shown; each
// buffer must hold capacity bytes.
void ErrorWindowTextsFormat(const Window& w, char* title, char* text, size_t capacity) {
    TextFormat(w.classVariables[ErrorWindowVarTitle], sArguments, sizeof sArguments, title, capacity);
    TextFormat(w.classVariables[ErrorWindowVarText], sArguments, sizeof sArguments, text, capacity);
}
