// The benchmarks run the game's routines as the game's start-up installs them.
#include "game/EngineHooksInstall.h"
#include "game/SimHooks.h"

namespace {

[[maybe_unused]] const bool gGameHooksInstalled = (EngineHooksInstall(), SimHooksInstall(), true);

}  // namespace
