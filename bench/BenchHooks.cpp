// The game's hook tables, installed before any benchmark runs as the game's
// first frame installs them.
#include "game/RenderUiHooks.h"

namespace {
[[maybe_unused]] const bool kHooksInstalled = (RenderUiHooksInstall(), true);
}  // namespace
