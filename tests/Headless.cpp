// Every test process runs on SDL's dummy video and audio drivers, whether
// ctest starts it or it runs alone; the tests that want a real window start
// the game (or this program, for the windows' pictures) as its own process
// with the drivers named.
#include <cstdlib>

namespace {
const bool sHeadless = [] {
    // The windows' pictures run this program again in a real window.
    if (!std::getenv("QVN_WINDOW_SHOTS")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();
}  // namespace
