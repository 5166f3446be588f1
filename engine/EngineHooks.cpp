#include "engine/EngineHooks.h"

EngineHooks gEngineHooks;
