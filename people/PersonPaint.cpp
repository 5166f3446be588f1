// Drawing a person: one image of its animation set in its two colours.
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "render/Viewport.h"

// Nothing is drawn at zoom 2 or more, when people are hidden, or when the sprite type, set or
// animation is out of range.
void PersonPaint(Sprite& sprite, int16_t, int16_t, int16_t z, uint8_t direction)
{
    if (PaintTargetZoom() >= 2 || (gPaintViewFlags & ViewFlagInvisiblePeople)) return;
    const Person* pRecord = SpriteAsPerson(sprite);
    if (!pRecord) return;
    const Person& p = *pRecord;
    if (p.spriteType >= PersonSpriteTypeCount) return;
    const PersonAnimation* animations = PersonAnimationTable[p.spriteType].animations;
    if (!animations) return;
    const bool pose = p.action == PersonActionPose;
    const uint8_t animation = pose ? p.poseAnimation : p.animationId;
    if (animation >= PersonAnimationCount) return;
    const uint32_t frame = pose ? 0 : p.frame;
    // Images run 4 directions per frame: base + (direction/8) + 4 × frame. Facing 16 on frame 3
    // gives base+2+12. A pose always draws frame 0 of poseAnimation.
    const uint32_t image = (animations[animation].baseImage + ((direction >> 3) & 3) + 4 * frame) |
                           ImageIdPrimaryColour(p.shirtColour & 0x1f) |
                           ImageIdSecondaryColour(p.trousersColour & 0x1f) | ImageIdTwoColour | ImageIdRemap;
    gPaintBoxOffset = {0, 0, static_cast<int16_t>(z + 3)};
    PaintAddImageAsParentWithBox(image, 0, 0, z, 1, 1, 11);
}
