// The platform's run-time state put back as a fresh process has it.
#pragma once

// No keys or mouse events queued or held, no error report pending, the
// window caption, no failure, no quit posted, the frame timer restarted, no
// window-state flags and no command line. The program's entry calls it
// before it sets the platform up.
void PlatformStateReset();
