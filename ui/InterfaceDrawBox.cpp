// The bevelled box every widget is made of: outset or inset edges in the
// colour's light and dark shades and a face fill, or the see-through variant.
#include "render/DrawRect.h"
#include "ui/Widget.h"
#include <algorithm>

namespace {
int16_t Clamp16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

// Takes left, right, top, bottom in that order. Each bevel edge below is a one-pixel-wide
// rectangle whose two bounds along one axis are equal.
void Fill(const DrawTarget& t, int32_t l, int32_t r, int32_t top, int32_t b, uint32_t value) {
    DrawFillRect(t, Clamp16(l), Clamp16(r), Clamp16(top), Clamp16(b), value);
}
}  // namespace

void InterfaceDrawBox(int32_t left, int32_t right, int32_t top, int32_t bottom, uint8_t colour, uint8_t flags,
                      const DrawTarget& target) {
    // The high bit of colour selects the see-through variant. The low seven bits index the colour
    // table, and out-of-range values fall back to colour 0 just as InterfaceShade does.
    const bool translucent = (colour & 0x80) != 0;
    uint8_t c = colour & 0x7F;
    if (c >= InterfaceColourCount) c = 0;
    const bool inset = (flags & (BoxFlagInset | BoxFlagInsetFace)) != 0;

    uint32_t light, dark, face;
    if (translucent) {
        const uint8_t e = InterfaceTranslucentEffect[c];
        // See-through edges offset the colour's base effect: light is base+2, dark is base+1 and
        // face is the base. For example, base 47 gives 49, 48 and 47.
        light = FillTranslucent | (e + 2u);
        dark = FillTranslucent | (e + 1u);
        face = FillTranslucent | e;
    } else {
        light = InterfaceShade(c, InterfaceShadeLight);
        dark = InterfaceShade(c, InterfaceShadeDark);
        // A plain inset box fills its face with the pressed shade. BoxFlagInsetFace still gives
        // inset edges but keeps the normal face shade.
        face = InterfaceShade(c, inset && !(flags & BoxFlagInsetFace) ? InterfaceShadePressed : InterfaceShadeFace);
    }
    if (flags & BoxFlagFillOnly) {
        // Fill-only ignores any pressed shade and always uses the face shade for opaque colours.
        Fill(target, left, right, top, bottom, translucent ? face : InterfaceShade(c, InterfaceShadeFace));
        return;
    }
    if (!inset) {
        // Outset boxes draw light on the left and top and dark on the right and bottom. The bottom
        // row spans the full width so it owns both lower corners.
        Fill(target, left, left, top, bottom - 1, light);
        Fill(target, left + 1, right - 1, top, top, light);
        Fill(target, right, right, top, bottom - 1, dark);
        Fill(target, left, right, bottom, bottom, dark);
    } else {
        // Inset: the see-through edges swap their effects as the opaque ones do.
        Fill(target, left, left, top, bottom, dark);
        Fill(target, left + 1, right, top, top, dark);
        Fill(target, right, right, top + 1, bottom - 1, light);
        Fill(target, left + 1, right, bottom, bottom, light);
    }
    if (flags & BoxFlagNoFill) return;
    // BoxFlagFillBlack fills with value 0 instead of the face. The fill covers only the interior
    // inside the one-pixel border.
    const uint32_t fill = (flags & BoxFlagFillBlack) ? 0u : face;
    Fill(target, left + 1, right - 1, top + 1, bottom - 1, fill);
}
