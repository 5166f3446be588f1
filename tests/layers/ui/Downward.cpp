// A higher folder reaching down is fine.
#include "engine/GameState.h"
