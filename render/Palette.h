// The palette step and the screen overlays (drag image, rain).
#pragma once

void PaletteUpdate();
void ScreenDrawOverlays();
void ScreenRemoveOverlays();
