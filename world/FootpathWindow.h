// The Path Construction window.
#pragma once

// Takes the window's provisional path (or its arrow) off the map.
void FootpathProvisionalRemove();
