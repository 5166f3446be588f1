// Scrolling sign texts of queue banners and entrances.
#include "world/SignPaint.h"
#include <cstring>
#include "engine/GameState.h"
#include "render/FormatArgs.h"
#include "render/Paint.h"
#include "render/Text.h"
#include "render/TextSprite.h"
#include "rides/Ride.h"
#include "render/StringIds.h"

namespace {
}  // namespace

// A null ride, a ride whose status is not open, or an open ride flagged broken down all get the
// closed text; only an open, working ride shows its name text.
uint16_t SignRideTextId(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride && ride->status == RideStatusOpen && !(ride->flags & RideFlagBrokenDown)) return StringSignRideOpen;
    return StringSignRideClosed;
}

uint32_t SignTextImage(uint16_t id, uint16_t name, uint32_t nameArgs, uint16_t path) {
    // Zeroes the whole argument area first, so the bytes after the name and its four argument
    // bytes are zero when the text is formatted.
    std::memset(gFormatArgs, 0, TextSpriteArgBytes);
    FormatArgsAt().U16(name).U32(nameArgs);
    // Only zoom-0 views show the text; the width is not needed elsewhere.
    if (PaintTargetZoom() != 0) return TextSpriteGet(id, 0, path);
    char text[256];
    TextFormat(id, gFormatArgs, TextSpriteArgBytes, text, sizeof text);
    const uint16_t savedFont = gFontBase;
    gFontBase = FontTiny;
    const int width = TextGetWidth(text);
    gFontBase = savedFont;
    // The scroll is half the tick count modulo width + 1, and the + 1 keeps a zero width from
    // dividing by zero; for example, width 99 at tick 250 gives 125 % 100 = 25.
    const uint16_t scroll = (uint16_t)((gGameState.scenarioTicks / 2) % (uint32_t)(width + 1));
    return TextSpriteGet(id, scroll, path);
}
