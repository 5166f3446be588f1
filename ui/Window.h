// The window manager: windows, viewports and marking screen areas changed.
#pragma once

void ScreenInvalidateAll();
