#include "world/WorldHooks.h"

WorldHooks gWorldHooks;
