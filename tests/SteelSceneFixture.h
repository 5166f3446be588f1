// A steel coaster family scene on generated images: flat land, a ride of the
// given type and a list of its pieces placed tile by tile, framed through the
// real viewport painter.
#pragma once
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "TrackPaintFixture.h"
#include "tests/FrameCheck.h"
#include "datagen/Datagen.h"
#include "engine/MapElementStore.h"
#include "rides/TrackGeometry.h"
#include "render/ViewportPaint.h"
#include "world/MapInit.h"

struct SteelScenePiece {
    int x, y;
    uint8_t piece, direction, base;
    bool lift;
};

struct SteelScene {
    ElementPainter saved;
    // Hanging rides clear more above their elements and are framed lower.
    SteelScene(uint8_t rideType, const std::vector<SteelScenePiece>& pieces, uint8_t mainColour = 1,
               uint8_t additionalColour = 18, uint8_t clearance = 6) {
        EXPECT_TRUE(StandInImagesLoad());
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        MapInit();
        // Dry land: a new map's low land is under water.
        for (int ty = 0; ty < MapSize; ++ty)
            for (int tx = 0; tx < MapSize; ++tx)
                if (MapElement* s = SurfaceFind(tx * 32, ty * 32)) SurfaceWaterLevelSet(*s, 0);
        gGameState.weather.gloom = 0;
        gMapSelection = MapSelection{};
        gViewRotation = 0;
        for (int ty = 54; ty <= 74; ++ty)
            for (int tx = 52; tx <= 78; ++tx) LandPaintTest::LandSet(tx, ty, 4, 0);
        saved = ElementPaintTable[MapElementTypeTrack];
        ElementPaintTable[MapElementTypeTrack] = TrackTestPaint;
        Ride& ride = gGameState.rides[0];
        ride.type = rideType;
        ride.trackMainColour = mainColour;
        ride.trackAdditionalColour = additionalColour;
        ride.supportsColour = 24;
        for (int s = 0; s < 4; ++s) ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
        for (const auto& p : pieces)
            if (!Place(p, clearance)) return;
    }
    // One piece, tile by tile.
    bool Place(const SteelScenePiece& p, uint8_t clearance = 6) {
        for (uint8_t k = 0; k < 16; ++k) {
            const TrackBlock* b = TrackBlockGet(p.piece, k);
            if (b == nullptr) break;
            TrackPoint at = TrackRotate(b->x, b->y, p.direction);
            uint8_t base = (uint8_t)(p.base + b->z / 4);
            MapElement* e = MapElementInsert(p.x * 32 + at.x, p.y * 32 + at.y, base, 0x0F);
            if (e == nullptr) {
                ADD_FAILURE() << "no room for piece " << int(p.piece);
                return false;
            }
            e->typeDirection = (uint8_t)(MapElementTypeTrack << 2 | p.direction | (p.lift ? 0x80 : 0));
            e->clearanceHeight = (uint8_t)(base + clearance);
            e->data[0] = p.piece;
            e->data[1] = k;
        }
        return true;
    }
    // Every track element of the land the scene laid out taken up again.
    void TrackTakeUp() {
        for (int ty = 54; ty <= 74; ++ty)
            for (int tx = 52; tx <= 78; ++tx)
                for (bool removed = true; removed;) {
                    removed = false;
                    for (MapElement* e = MapGetTileElements(tx * 32, ty * 32); e != nullptr; ++e) {
                        if (MapElementTypeOf(*e) == MapElementTypeTrack) {
                            MapElementRemove(e);
                            removed = true;
                            break;
                        }
                        if (MapElementIsLast(*e)) break;
                    }
                }
    }
    ~SteelScene() {
        ElementPaintTable[MapElementTypeTrack] = saved;
        ImageDataUnload();
        gViewRotation = 0;
    }
    // The frame centred on tile (cx, cy) at height cz, through a view with the given flags.
    std::vector<uint8_t> Frame(int width, int height, int cx = 65, int cy = 63, int cz = 100, uint16_t flags = 0) {
        std::vector<uint8_t> screen((size_t)width * (size_t)height, 0);
        DrawTarget target{screen.data(), 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        Viewport vp{(uint16_t)width, (uint16_t)height, 0, 0, 0, 0, (uint16_t)width, (uint16_t)height, 0, flags};
        ViewPoint at = ViewportCentreOn(vp, cx * 32, cy * 32, cz);
        vp.viewX = (int16_t)at.x;
        vp.viewY = (int16_t)at.y;
        ViewportPaint(vp, target);
        return screen;
    }
    // The same frame before the track was laid: the pieces' baseline.
    std::vector<uint8_t> FrameWithoutTrack(int width, int height, int cx = 65, int cy = 63, int cz = 100) {
        return FrameWithoutElements({MapElementTypeTrack}, [&] { return Frame(width, height, cx, cy, cz); });
    }
};

