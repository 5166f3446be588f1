// The wooden coaster's images, drawn from the very steps that add them: each
// straight piece's image fills the box its step gives, relative to the point
// it is anchored at; the curves and diagonals follow their pieces' paths.
// Rails in the first remap range, ties in the second, the chain along the
// middle on lift images, platforms and fences in the supports' colour.
#include <cmath>
#include <cstring>
#include <vector>
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenChain.h"
#include "datagen/DatagenCoasterTrack.h"
#include "datagen/DatagenImageSet.h"
#include "render/ImageIds.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintRows.h"
#include "trackdraw/TrackShapes.h"

namespace {


DatagenCanvas gTrack(160, 160, 80, 110);
bool gDrawn[0x10000];

constexpr uint8_t RemapFirst(int shade) { return static_cast<uint8_t>(0xF3 + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }
constexpr uint8_t RemapSecond(int shade) { return static_cast<uint8_t>(0xCA + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }

struct Box {
    float a, b, z, la, lb, h;
};

// How far a one-tile up piece climbs over its tile (its images climb with
// it, above their thin boxes), and which way it heads in the frame.
struct Climb {
    float rise;
    uint8_t r;
    float At(float u, float v, const Box& box) const {
        if (rise == 0) return 0;
        switch (r & 3) {
        case 0: return rise * (box.la - u) / box.la;
        case 1: return rise * v / box.lb;
        case 2: return rise * u / box.la;
        default: return rise * (box.lb - v) / box.lb;
        }
    }
};

float RiseOf(int piece) {
    switch (piece) {
    case 4: return 16;
    case 5: return 64;
    case 6: case 9: case 24: case 25: case 26: case 27: return 8;
    case 7: case 8: return 32;
    default: return 0;
    }
}

// Track: a deck of ties across the longer side with two rails along it.
void TrackDraw(const Box& box, bool chain, const Climb& climb) {
    bool alongB = box.lb > box.la;
    bool square = box.la == box.lb;
    float top = box.z + (box.h > 0 ? box.h : 1);
    for (float u = 0; u < box.la; u += 0.5f)
        for (float v = 0; v < box.lb; v += 0.5f) {
            float along = alongB ? v : u, across = alongB ? u : v, width = alongB ? box.la : box.lb;
            bool rail = std::fabs(across - width * 0.25f) < 1 || std::fabs(across - width * 0.75f) < 1;
            if (square) rail = rail || std::fabs(along - width * 0.25f) < 1 || std::fabs(along - width * 0.75f) < 1;
            bool tie = static_cast<int>(along) % 4 < 2;
            const float middle = across - width * 0.5f;
            uint8_t c = rail ? RemapFirst(9) : tie ? RemapSecond(6) : 0;
            if (chain && std::fabs(middle) <= DatagenChainHalfWidth)
                if (const uint8_t link = DatagenChainShade(along, middle)) c = link;
            float lift = climb.At(u, v, box);
            if (c) gTrack.Plot(box.a + u, box.b + v, top + lift, c);
            // The deck's near faces.
            if ((u + 0.5f >= box.la || v + 0.5f >= box.lb) && tie)
                for (float z = box.z; z < top; z += 0.5f) gTrack.Plot(box.a + u, box.b + v, z + lift, RemapSecond(3));
        }
}

// A slope's second image, in a thin box along the deck's near edge (for the
// sorting, higher than the deck): that edge of the deck again, its tie ends
// at the deck's height with their faces, climbing with it.
void DeckEdgeDraw(const Box& box, const Climb& climb) {
    constexpr float DeckTop = 2;
    const bool alongB = box.lb > box.la;
    for (float u = 0; u < box.la; u += 0.5f)
        for (float v = 0; v < box.lb; v += 0.5f) {
            if (static_cast<int>(alongB ? v : u) % 4 >= 2) continue;
            const float lift = climb.At(u, v, box);
            for (float z = 0; z < DeckTop; z += 0.5f) gTrack.Plot(box.a + u, box.b + v, z + lift, RemapSecond(3));
            gTrack.Plot(box.a + u, box.b + v, DeckTop + lift, RemapSecond(6));
        }
}

// Platforms, edges and posts: a solid box in the supports' colour.
void SolidDraw(const Box& box, int shade) {
    float top = box.z + (box.h > 0 ? box.h : 1);
    for (float u = 0; u < box.la; u += 0.5f)
        for (float v = 0; v < box.lb; v += 0.5f) {
            gTrack.Plot(box.a + u, box.b + v, top, RemapFirst(shade + 2));
            if (u + 0.5f >= box.la || v + 0.5f >= box.lb)
                for (float z = box.z; z < top; z += 0.5f)
                    gTrack.Plot(box.a + u, box.b + v, z, RemapFirst(u + 0.5f >= box.la ? shade : shade - 2));
        }
}

void StepImagesDraw(ImageSet& set, const TrackPaintStep& s, const Climb& climb) {
    if (s.op != TrackPaintOpAddParent && s.op != TrackPaintOpAddWithBox && s.op != TrackPaintOpAddChild) return;
    if (s.image == ImageWater || s.image == ImageWaterUnderwater) return;  // the land's own
    Box box{0, 0, 0, static_cast<float>(s.lengthA), static_cast<float>(s.lengthB), static_cast<float>(s.height)};
    if (s.op != TrackPaintOpAddParent) {
        box.a = static_cast<float>(s.boxA - s.a);
        box.b = static_cast<float>(s.boxB - s.b);
        box.z = static_cast<float>(s.boxZ - s.z);
    }
    // The image and each variant its tests can reach.
    uint32_t variants[4] = {s.image, s.image, s.image, s.image};
    int count = 1;
    if (s.test != TrackPaintTestNone && s.test != TrackPaintTestUnderwater)
        variants[count++] = s.image + static_cast<uint32_t>(s.amount);
    if (s.test2 != TrackPaintTestNone) {
        variants[count++] = s.image + static_cast<uint32_t>(s.amount2);
        if (s.test != TrackPaintTestNone) variants[count++] = s.image + static_cast<uint32_t>(s.amount + s.amount2);
    }
    for (int i = 0; i < count; i++) {
        uint32_t image = variants[i] & 0xFFFF;
        if (image >= ImageCount || gDrawn[image]) continue;
        gDrawn[image] = true;
        gTrack.Clear();
        if (s.imageKind == TrackPaintImageTrack && (box.la <= 3 || box.lb <= 3))
            DeckEdgeDraw(box, climb);
        else if (s.imageKind == TrackPaintImageTrack)
            TrackDraw(box, s.test == TrackPaintTestLift && i > 0, climb);
        else
            SolidDraw(box, s.imageKind == TrackPaintImageSupport ? 5 : (i > 0 ? 9 : 4));
        gTrack.EmitIfDrawn(set, image);
    }
}

void RoutineDraw(ImageSet& set, const TrackPaintRoutine& routine, const Climb& climb) {
    if (routine.tileCount) {
        for (uint8_t t = 0; t < routine.tileCount; t++)
            if (routine.tiles[t]) RoutineDraw(set, *routine.tiles[t], Climb{0, 0});
        return;
    }
    for (uint8_t i = 0; i < routine.count; i++) StepImagesDraw(set, routine.steps[i], climb);
}

}  // namespace

void DatagenWoodenCoasterImagesSet(ImageSet& set) {
    TrackPaintTablesBuild();
    std::memset(gDrawn, 0, sizeof gDrawn);
    const TrackPaintElementTable& table = WoodenCoasterPaintTable;
    for (int p = 0; p < table.count; p++) {
        if (table.pieces[p] == nullptr) continue;
        // Pieces that turn or run across the tile are drawn along their paths below.
        switch (TrackShapeOf(static_cast<uint8_t>(p), TrackPieceTileCount(static_cast<uint8_t>(p))).kind) {
        case TrackShapeStraight: case TrackShapeStation: case TrackShapePhoto: case TrackShapeSplash: break;
        default: continue;
        }
        for (uint8_t r = 0; r < 4; r++)
            RoutineDraw(set, table.pieces[p]->directions[r], Climb{RiseOf(p), r});
    }
    // The same deck along the curves: ties two units wide every four across
    // the straights' width, the rails as far apart, the top as high.
    CoasterTrackLook deck{4, 13.5f, 2};
    deck.form = CoasterFormDeck;
    deck.railGap = 6.75f;
    deck.railLift = -2;
    DatagenCoasterTrackDraw(set, table, deck);
}
