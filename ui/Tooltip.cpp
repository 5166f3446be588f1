// Widget tooltips: the hover timers, the Tooltip window and its cool-down.
#include "ui/MouseInput.h"
#include "ui/Window.h"
#include "engine/GameFlags.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/Screen.h"
#include "render/Text.h"
#include <cstring>

TooltipState gTooltip = {0, 0xFF, 0, 0, PointerNone, PointerNone};
// Starting "long ago" makes the first tooltip wait the full second. TooltipEvent zeroes the
// cooldown on each tick while a tooltip window exists, so the count runs from when the last one
// closed.
uint16_t gTooltipCooldownMs = TooltipCooldownLongAgo;

namespace {
// A move resets hovering only once the cooldown reaches 500. Within 1000 of a tooltip closing, the
// next one opens with no wait.
constexpr uint16_t TooltipRestMs = 500;
constexpr uint16_t TooltipWaitMs = 1000;
constexpr uint16_t TooltipShowMs = 6000;
constexpr int TooltipMaxWidth = 200;
constexpr int TooltipWrapWidth = 197;
constexpr uint8_t TooltipBorderColour = 0;
constexpr uint8_t TooltipFaceColour = 0x5C;
// The window keeps its text id in class variable 0 and 8 argument bytes in 1-4.
constexpr int TooltipArgsBytes = 8;

// Example: 65000 + 1000 gives 65535 instead of wrapping to 464.
uint16_t AddSaturating(uint16_t a, uint16_t b) {
    const uint32_t s = static_cast<uint32_t>(a) + b;
    return static_cast<uint16_t>(s > 0xFFFF ? 0xFFFF : s);
}

void TooltipPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    // Scroll areas (scrollIndex 0 or more) are not drawn.
    if (!target || scrollIndex >= 0) return;
    const int16_t l = w.x, t = w.y, r = static_cast<int16_t>(w.x + w.width - 1),
                  b = static_cast<int16_t>(w.y + w.height - 1);
    // Filling the whole rectangle and then the inset one leaves a one-pixel border.
    DrawFillRect(*target, l, r, t, b, TooltipBorderColour);
    DrawFillRect(*target, static_cast<int16_t>(l + 1), static_cast<int16_t>(r - 1), static_cast<int16_t>(t + 1),
                 static_cast<int16_t>(b - 1), TooltipFaceColour);
    uint8_t args[TooltipArgsBytes];
    // The arguments are copied byte by byte out of the class variables into a local buffer for the
    // text call.
    std::memcpy(args, &w.classVariables[1], TooltipArgsBytes);
    TextDrawWrappedCentred(*target, w.classVariables[0], TextArgsOf(args, sizeof args), 0, w.x + w.width / 2,
                           w.y + w.height / 2 - 5, TooltipWrapWidth);
}

int32_t TooltipEvent(Window&, uint8_t event, WindowEventArgs&) {
    if (event == WindowEventTick) gTooltipCooldownMs = 0;
    return 0;
}

int CountNewLines(const char* text) {
    int n = 0;
    for (const uint8_t* s = reinterpret_cast<const uint8_t*>(text); *s;) {
        const uint8_t c = *s++;
        if (c == TextCodeNewLine) n++;
        // Bytes below 0x20 are codes whose argument bytes are skipped, so an argument equal to the
        // newline code is not counted.
        if (c < 0x20) {
            // Skip the code's argument bytes, but never past the end.
            for (int k = TextControlArgBytes(c); k > 0 && *s; k--) s++;
        }
    }
    return n;
}

bool SameWidget(const Window* w, int widget) {
    return w && w->windowClass == gTooltip.ownerClass && w->number == gTooltip.ownerNumber &&
           widget == gTooltip.ownerWidget;
}
}  // namespace

void TooltipCooldownAdvance(uint16_t ms) { gTooltipCooldownMs = AddSaturating(gTooltipCooldownMs, ms); }

void TooltipTimersRestart() {
    TooltipClose();
    gTooltipCooldownMs = TooltipCooldownLongAgo;
    gTooltip.refX = gTooltip.refY = PointerNone;
}

void TooltipClose() {
    WindowCloseByClass(WindowClassTooltip | WindowClassAnyNumber, 0);
    gTooltip.hoverMs = 0;
    // An ownerClass of 0xFF means no tooltip is open; TooltipStep tests for it.
    gTooltip.ownerClass = 0xFF;
}

void TooltipOpen(Window* window, int widget, int32_t x, int32_t y) {
    if (!window || widget < 0 || !window->widgets) return;
    if (window->paint) window->paint(*window, nullptr, -1);
    const uint16_t id = window->widgets[widget].tooltip;
    if (id == WidgetTooltipNone) return;
    gTooltip.ownerClass = window->windowClass;
    gTooltip.ownerNumber = window->number;
    gTooltip.ownerWidget = widget;
    WindowEventArgs query{};
    query.widget = static_cast<int16_t>(widget);
    // The owner is already recorded when a window refuses with -1. TooltipStep then treats the
    // widget as served and offers nothing until the pointer leaves it.
    if (WindowEventSend(*window, WindowEventTooltipQuery, query) == -1) return;

    char text[TextBufferSize];
    TextFormat(id, gFormatArgs, sizeof gFormatArgs, text, sizeof text);
    gFontBase = FontDefault;
    const int textWidth = TextGetWidth(text);
    int w = textWidth + 4, h = 14;
    // Wide text is capped at 200, and its lines are estimated at 171 pixels each. Example: width
    // 400 gives 400 / 171 + 1 = 3 lines and a height of 34.
    if (w > TooltipMaxWidth) {
        w = TooltipMaxWidth;
        h = (textWidth / 171 + 1) * 10 + 4;
    }
    for (int n = CountNewLines(text); n > 0; n--) {
        h += 10;
        // Each newline adds 10 of height and moves the width halfway toward 50: 200 becomes 125.
        w = (w + 50) / 2;
    }
    const int32_t screenW = gScreenSize.width, screenH = gScreenSize.height;
    // The tip is placed 26 below the pointer, at least 22 down. Within 32 of the bottom it moves
    // 60 up: on a 480-high screen, y = 470 gives 496, then 436.
    int32_t ty = y + 26;
    if (ty < 22) ty = 22;
    if (ty > screenH - 32) {
        ty -= 60;
        if (ty > screenH - 32) ty = screenH - 32;
    }
    // Centred on the pointer and kept on screen; the left edge wins when the tip is wider than the
    // screen.
    int32_t tx = x - w / 2;
    if (tx > screenW - w) tx = screenW - w;
    if (tx < 0) tx = 0;

    Window* tip = WindowCreate(static_cast<int16_t>(tx), static_cast<int16_t>(ty), static_cast<int16_t>(w),
                               static_cast<int16_t>(h),
                               WindowClassTooltip | (static_cast<uint32_t>(WindowFlagStickToFront) << 8), TooltipEvent,
                               TooltipPaint);
    if (tip) {
        tip->classVariables[0] = id;
        std::memcpy(&tip->classVariables[1], gFormatArgs, TooltipArgsBytes);
        WindowInvalidate(tip);
    }
    gTooltipCooldownMs = 0;
}

void TooltipStep(Window* window, int widget, int32_t x, int32_t y) {
    if (gTooltip.ownerClass == 0xFF) {
        // Moving the pointer restarts the hover at the new point, but only after the 500 rest.
        if (gTooltipCooldownMs >= TooltipRestMs && (x != gTooltip.refX || y != gTooltip.refY)) {
            gTooltip.hoverMs = 0;
            gTooltip.refX = x;
            gTooltip.refY = y;
            return;
        }
        gTooltip.hoverMs = AddSaturating(gTooltip.hoverMs, gFrameDeltaMs);
        // Example: with a cooldown of 1200 the hover must reach 1000. With 300, the tooltip opens
        // on this call.
        const uint16_t wait = gTooltipCooldownMs > TooltipWaitMs ? TooltipWaitMs : 0;
        if (gTooltip.hoverMs < wait) return;
        TooltipOpen(window, widget, x, y);
        gTooltip.hoverMs = 0;
        gTooltip.refX = x;
        gTooltip.refY = y;
        return;
    }
    if (SameWidget(window, widget)) {
        gTooltip.hoverMs = AddSaturating(gTooltip.hoverMs, gFrameDeltaMs);
        // The window closes after 6000 while the owner stays recorded, so it does not reopen until
        // the pointer moves to another widget.
        if (gTooltip.hoverMs >= TooltipShowMs) WindowCloseByClass(WindowClassTooltip | WindowClassAnyNumber, 0);
        return;
    }
    // A different widget, or none, closes the tip and clears the owner. The next call then starts
    // a fresh hover.
    TooltipClose();
}
