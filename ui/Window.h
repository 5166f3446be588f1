// The window manager.
#pragma once

void WindowManagerReset();
void WindowTickAll();
