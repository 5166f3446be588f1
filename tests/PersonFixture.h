// A flat park (the path fixture) with an empty sprite store, a seeded
// random source, and persons made directly on the Persons list.
#pragma once
#include "tests/PathFixture.h"
#include "engine/SpriteStore.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include <algorithm>
#include <set>
#include <vector>
#include <tuple>

// Test base that adds person creation and footpath layout on top of PathFixture; persons are made
// after SetUp, since SetUp empties the sprite store.
class PersonFixture : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        // Emptying the sprites gives each test a fresh store and persons list, so indices and list
        // order start the same every run.
        SpritesReset();
        // A fixed random seed makes any random choice the tested code makes repeat from run to
        // run.
        gGameState.randomState[0] = 0x12345678;
        gGameState.randomState[1] = 0x9abcdef0;
        gGameState.scenarioTicks = 0;
    }

    // Makes a person sprite on the persons list with no ride, goal or queue link, energy 128 and
    // no action, standing at (x, y) at Land height.
    static Person& PersonAdd(int16_t x, int16_t y, uint8_t state, uint8_t kind = PersonKindGuest) {
        Sprite* s = SpriteCreate(false);
        EXPECT_NE(s, nullptr);
        s->type = SpriteTypePerson;
        SpriteMoveToList(*s, SpriteListPersons);
        Person& p = *SpriteAsPerson(*s);
        p.state = state;
        p.personKind = kind;
        p.spriteType = kind == PersonKindStaff ? PersonSpriteTypeHandyman : PersonSpriteTypeGuest;
        p.energy = 128;
        p.action = PersonActionNone;
        PersonMemoryReset(p);
        p.lastRefusedRide = PersonRideNone;
        p.currentRide = PersonRideNone;
        p.targetRide = PersonRideNone;
        p.queueNext = SpriteIndexNone;
        p.goalTile = PersonGoalNone;
        // The next tile is the corner of the tile the person stands on: x 2 * 32 + 16 = 80 gives
        // 80 & ~31 = 64.
        p.nextTileX = static_cast<uint16_t>(x & ~31);
        p.nextTileY = static_cast<uint16_t>(y & ~31);
        p.nextTileZ = Land;
        // The sprite's z is Land * 4 while nextTileZ holds Land itself, so the two fields count
        // height in different units.
        SpriteMove(*s, x, y, Land * 4);
        return p;
    }

public:
    // Raw footpaths on the tiles, each joined to its listed neighbours.
    struct Tile {
        int x, y;
        // The footpath type handed to RawPath; Row and Column default it to 1.
        uint8_t type;
    };
    // Both ends are included and may come in either order: Row(t, 23, 17, 20) lays the same seven
    // tiles as Row(t, 17, 23, 20).
    static void Row(std::vector<Tile>& out, int x0, int x1, int y, uint8_t type = 1) {
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) out.push_back({x, y, type});
    }
    static void Column(std::vector<Tile>& out, int x, int y0, int y1, uint8_t type = 1) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) out.push_back({x, y, type});
    }
    static void PathsLay(const std::vector<Tile>& tiles) {
        // All listed tiles are collected first so every tile sees all its neighbours, whatever
        // their order in the list.
        std::set<std::pair<int, int>> at;
        for (const Tile& t : tiles) at.insert({t.x, t.y});
        // Edge bit d joins the tile to the neighbour at off[d]: bit 0 x-1, bit 1 y+1, bit 2 x+1,
        // bit 3 y-1; the T's centre (20, 20) has neighbours at x-1, y+1 and x+1, so edges 7.
        static const int off[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        std::set<std::pair<int, int>> laid;
        for (const Tile& t : tiles) {
            // A tile listed twice is laid once, with the type of its first listing.
            if (!laid.insert({t.x, t.y}).second) continue;
            uint8_t edges = 0;
            for (int d = 0; d < 4; ++d)
                if (at.count({t.x + off[d][0], t.y + off[d][1]})) edges |= 1 << d;
            RawPath(t.x, t.y, t.type, edges);
        }
    }
protected:
    static void GoalTile(int tx, int ty, uint8_t mode = PersonSearchModeRide) {
        // Goal coordinates are in world units, 32 per tile, at Land height.
        gPersonGoalX = static_cast<int16_t>(tx * 32);
        gPersonGoalY = static_cast<int16_t>(ty * 32);
        gPersonGoalZ = Land;
        gPersonSearchMode = mode;
    }
};
