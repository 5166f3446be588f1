// The open windows as the frame overlays see them.
#pragma once
#include "render/Overlays.h"

// The open windows from back to front, at most max; the count.
int WindowOverlayListGet(OverlayWindow* windows, int max);
