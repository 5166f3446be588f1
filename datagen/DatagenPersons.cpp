// Person images of the stand-in set, drawn from the engine's animation table:
// a small figure with its shirt in the first remap colour and its trousers in
// the second, four facings, each animation frame in its posture.
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenImageSet.h"
#include "people/PersonAnimations.h"
#include "people/PersonRecord.h"
#include "render/ImageIds.h"
#include <cstring>
#include <utility>

namespace {

constexpr int W = 16, H = 26;
constexpr int FootRow = 23;  // the sprite's point
// The figure stands this far below the point, so that from its hat to its
// feet it lies inside the person's screen box (16 above, 5 below): a moving
// person's old box is all that is redrawn.
constexpr int FootDrop = 3;
constexpr int TopRow = FootRow - FootDrop - 16;  // nothing is drawn above it
constexpr uint8_t ShirtFirst = 0xF3;     // first remap shades
constexpr uint8_t TrousersFirst = 0xCA;  // second remap shades

// Corners in either x order: the figure's sides swap with its facing.
void Rect(DatagenCanvas& c, int x0, int y0, int x1, int y1, uint8_t colour)
{
    c.Fill(std::min(x0, x1), y0, std::max(x0, x1), y1, colour);
}

struct Colours {
    uint8_t skin, hair, hat, eye, item, sick, water, tool, paper;
};

// Fixed ramp shades, clear of the two remap ranges (the salmon ramp is the
// second remap range, so skin comes from the light brown one).
Colours ColoursGet()
{
    return Colours{DatagenRampShade(1, 9), DatagenRampShade(2, 4), DatagenRampShade(17, 2),
                   DatagenRampShade(17, 0), DatagenRampShade(15, 8), DatagenRampShade(4, 8),
                   DatagenRampShade(7, 7),  DatagenRampShade(0, 6),  DatagenRampShade(0, 11)};
}

// Look: 0 guest, 1 handyman, 2 mechanic, 3 security, 4-6 entertainers,
// 7 holding something, 8 tired, 9 queasy.
void FigureDraw(DatagenCanvas& c, const Colours& k, uint8_t look, uint8_t pose, int t, int facing)
{
    const int side = (facing == 0 || facing == 1) ? -1 : 1;
    const bool front = facing == 1 || facing == 2;
    int lift = 0, bend = 0, headShift = 0, armLeft = 0, armRight = 0;
    int swing = 0;
    bool sit = false, drown = false, paper = false, tool = false, sick = false;
    static const int walkSwing[6] = {0, 1, 1, 0, -1, -1};
    switch (pose) {
    case PersonPoseWalk: swing = walkSwing[t % 6]; break;
    case PersonPoseArmUp: armRight = 2 + t * 2; break;
    case PersonPoseEat: armRight = (t & 1) ? 5 : 2; break;
    case PersonPoseSick: bend = t; sick = t == 3; break;
    case PersonPoseSit: sit = true; armRight = t; break;
    case PersonPoseRead: armLeft = armRight = 2 + t; paper = t > 0; break;
    case PersonPoseJump: lift = t == 3 ? 2 : t * 2; armLeft = armRight = t * 2; break;
    case PersonPoseWork: bend = 1 + (t & 1); tool = true; armRight = -(t & 1); break;
    case PersonPoseDrown: drown = true; lift = -6 - (t & 1); break;
    case PersonPoseShake: headShift = t - 1; break;
    case PersonPoseCarried: swing = walkSwing[t % 6]; armLeft = armRight = 5; break;
    default: break;
    }
    if (look == 8) bend = bend ? bend : 1;
    const int base = FootRow - lift - (sit ? 4 : 0);
    // Legs in the second colour; seated legs reach forward.
    if (!drown) {
        if (sit) {
            Rect(c, 7 + side, base - 6, 8 + side * 3, base - 5, TrousersFirst + 6);
            Rect(c, 8 + side * 3, base - 4, 8 + side * 3, base, TrousersFirst + 4);  // shins
        } else {
            Rect(c, 6 + swing * side, base - 5, 7 + swing * side, base, TrousersFirst + 5);
            Rect(c, 8 - swing * side, base - 5, 9 - swing * side, base, TrousersFirst + 7);
        }
    }
    // Body in the first colour, lit from above.
    const int top = base - 12 + bend;
    for (int y = top; y <= base - 6; ++y) Rect(c, 5 + (y < top + 2 ? 1 : 0), y, 10 - (y < top + 2 ? 1 : 0), y,
                                                 static_cast<uint8_t>(ShirtFirst + 8 - (y - top) / 2));
    Rect(c, 4, top + 1 - armLeft, 4, top + 5 - armLeft, ShirtFirst + 5);
    Rect(c, 11, top + 1 - armRight, 11, top + 5 - armRight, ShirtFirst + 6);
    // Head.
    const int hx = 6 + headShift + (bend > 1 ? side : 0), hy = top - 5 + bend / 2;
    const uint8_t face = look == 9 ? k.sick : k.skin;
    if (look >= 4 && look <= 6) {
        const uint8_t mask = look == 4 ? DatagenRampShade(0, 11)
                           : look == 5 ? DatagenRampShade(14, 8)
                                       : DatagenRampShade(0, 5);
        Rect(c, hx - 1, hy - 1, hx + 4, hy + 4, mask);
        c.Put(hx - 1, hy - 2, look == 4 ? k.eye : mask);
        c.Put(hx + 4, hy - 2, look == 4 ? k.eye : mask);
        if (front) {
            c.Put(hx, hy + 1, k.eye);
            c.Put(hx + 3, hy + 1, k.eye);
        }
    } else {
        Rect(c, hx, hy, hx + 3, hy + 4, face);
        Rect(c, hx, hy - 1, hx + 3, hy - 1, k.hair);
        if (!front) Rect(c, hx, hy, hx + 3, hy + 1, k.hair);
        else {
            c.Put(hx + 1 + (side > 0), hy + 2, k.eye);
            c.Put(hx + 2 + (side > 0), hy + 2, k.eye);
        }
        if (look >= 1 && look <= 3) {
            const uint8_t hat = look == 1 ? TrousersFirst + 9 : look == 2 ? TrousersFirst + 4 : k.hat;
            Rect(c, hx - 1, hy - 2, hx + 4, hy - 1, hat);
            c.Put(side > 0 ? hx + 5 : hx - 2, hy - 1, hat);
        }
    }
    if (look == 7) Rect(c, 12, top + 2 - armRight, 13, top + 3 - armRight, k.item);
    if (paper) Rect(c, 5, top - armRight, 10, top + 2 - armRight, k.paper);
    if (tool) Rect(c, 12, top + 4, 12, base, k.tool);
    if (sick) Rect(c, hx + 1 + side * 3, hy + 5, hx + 2 + side * 3, base, k.sick);
    if (drown) Rect(c, 2, base - 1, 13, base + 1, k.water);
}

}  // namespace

void DatagenPersonImagesSet(ImageSet& set)
{
    const Colours colours = ColoursGet();
    const PersonAnimation* guest = PersonAnimationTable[0].animations;
    for (uint8_t type = 0; type < PersonSpriteTypeCount; ++type) {
        const PersonAnimation* animations = PersonAnimationTable[type].animations;
        if (!animations) continue;
        for (int a = 0; a < PersonAnimationCount; ++a) {
            if (type != 0 && animations[a].baseImage == guest[a].baseImage) continue;  // shared images
            const PersonAnimationLook look = PersonAnimationLooks[a];
            for (int frame = 0; frame < look.frameCount; ++frame)
                for (int facing = 0; facing < 4; ++facing) {
                    DatagenCanvas canvas(W, H);
                    canvas.clipTop = TopRow;
                    FigureDraw(canvas, colours, PersonSetLook(type), look.pose, frame, facing);
                    const uint32_t image = animations[a].baseImage + facing + 4 * frame;
                    canvas.EmitWhole(set, image, -W / 2, -FootRow + FootDrop);
                }
        }
    }
}
