// The map's table of calls up into the people and rides.
#include "world/WorldHooks.h"

WorldHooks gWorldHooks;
