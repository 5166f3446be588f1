// Declares a window that a higher folder defines.
#pragma once

void ParkMapOpen();
