// Every test process runs on SDL's dummy video and audio drivers, whether
// ctest starts it or it runs alone; the tests that want a real window start
// the game as its own process with the drivers named.
#include <cstdlib>

namespace {
const bool sHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();
}  // namespace
