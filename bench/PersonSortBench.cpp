// Benchmark of placing a newly named guest into the name-sorted list of 2,000.
#include <benchmark/benchmark.h>
#include <cstring>
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "people/Person.h"
#include "people/PersonSort.h"
#include "engine/StringIds.h"

// Placing one newly named guest into a name-sorted list of 2,000: every
// listed name is formatted once, so this is the cost a new guest adds.
namespace {

constexpr int GuestCount = 2000;

Person& GuestAdd(uint32_t number)
{
    Sprite* s = SpriteCreate(false);
    s->type = SpriteTypePerson;
    SpriteMoveToList(*s, SpriteListPersons);
    Person& p = *SpriteAsPerson(*s);  // the type was just set
    p.nameStringId = GuestNameText;
    p.personNumber = number;
    return p;
}

}  // namespace

static void BM_PersonsSortByNameAmong2000(benchmark::State& state)
{
    std::memset(&gGameState, 0, sizeof gGameState);
    SpritesReset();
    for (uint32_t n = 1; n <= GuestCount; ++n) PersonsSortByName(GuestAdd(n));
    // The newest guest sorts last, past every other name.
    Person& newest = GuestAdd(GuestCount + 1);
    for (auto _ : state) {
        PersonsSortByName(newest);
        benchmark::DoNotOptimize(gGameState.spriteListHeads);
    }
}
BENCHMARK(BM_PersonsSortByNameAmong2000);
