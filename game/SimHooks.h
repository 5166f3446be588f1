// Fills the hook tables through which the map, the rides and the park reach
// the guests, staff and park above them.
#pragma once

void SimHooksInstall();
