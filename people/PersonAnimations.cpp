// The authored person animation sets. Frame lists decide how long actions
// last and how far a person steps per walk frame, so they are behaviour.
#include "people/PersonAnimations.h"
#include "render/ImageIds.h"
#include <array>

namespace {

// The end mark that closes every frame list. ActionStep stops at the first one it reads, so every
// list must have one.
constexpr uint8_t E = 0xff;  // end of a frame list

// The first byte is the walking cycle length; an action plays the rest.
constexpr uint8_t FramesWalk[] = {6, 0, 1, 2, 3, 4, 5, E};
// A one-frame list: a walking cycle of 1 and frame 0. Poses, the seated figure and the carried
// figure use it, so they never change frame.
constexpr uint8_t FramesHold[] = {1, 0, E};
// An action shows frames[n+1] on its step n, because PersonActionStart zeroes actionFrame and
// ActionStep raises it before reading. Index 1 is therefore shown only by walking. Here the end
// mark sits at index 13, so steps 1 to 11 show indices 2 to 12, and step 12 reads the mark and
// ends the action.
constexpr uint8_t FramesCheckTime[] = {1, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, E};
constexpr uint8_t FramesEat[] = {1, 0, 1, 2, 1, 2, 1, 2, 1, 0, E};
constexpr uint8_t FramesShake[] = {1, 0, 1, 2, 1, 2, 1, 0, E};
constexpr uint8_t FramesEmptyPockets[] = {1, 0, 1, 2, 2, 2, 2, 1, 0, E};
constexpr uint8_t FramesLook[] = {1, 0, 1, 1, 1, 1, 0, E};
constexpr uint8_t FramesArmUp[] = {1, 0, 1, 2, 2, 2, 2, 1, 0, E};
// Long enough for the sickness to land on its 15th step.
constexpr uint8_t FramesSick[] = {1, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0, E};
// With the end mark at index 8, the jump shows frames 1, 2, 3, 2, 1, 0 on steps 1 to 6 and ends on
// step 7.
constexpr uint8_t FramesJump[] = {1, 0, 1, 2, 3, 2, 1, 0, E};
// This list has no return to 0 before the end mark, so the work action ends on frame 3. ActionStep
// then resets the frame to 0.
constexpr uint8_t FramesWork[] = {1, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, E};
constexpr uint8_t FramesWork3[] = {1, 0, 1, 2, 1, 2, 1, 2, 1, 0, E};
constexpr uint8_t FramesStand2[] = {1, 0, 1, 1, 1, 1, 1, 1, 0, E};
constexpr uint8_t FramesReadMap[] = {1, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, E};
// Clapping alternates frames 1 and 0 over steps 1 to 6 and ends on step 7. Its look gives it 2
// frames, matching the highest offset used.
constexpr uint8_t FramesClap[] = {1, 0, 1, 0, 1, 0, 1, 0, E};

// One animation: how its images are drawn (pose and frame count) and the frame list that times it.
// The frame count must cover every offset in the list, or a frame reads past its images.
struct AnimationDef {
    PersonAnimationLook look;
    const uint8_t* frames;
};

// Animation numbers, by the actions that play them (ActionAnimationTable):
// 0 walk, 1 checking the time (action 0), 2 watching (pose), 3 eating (1),
// 4 shaking the head (2), 5 empty pockets (3), 6 walk carrying, 7 seated
// (pose), 8 eating seated (4), 9 and 10 looking round seated (5, 6), 11
// carried on the pick-up pointer (12 frames, never played), 12 walk working, 13 wow (7), 14 being sick (8), 15 jumping (9),
// 16 sweeping (10), 17 drowning (11), 18 and 19 answering a call (12, 13),
// 20 reading a board (14), 21-24 fixing (15-18), 25 watering (19), 26 joy
// (20), 27 reading the map (21), 28 looking lost (22), 29 emptying a bin
// (23), 30 waving (24), 31 admiring (25), 32 clapping (26), 33 disgust (27),
// 34 drawing (28).
constexpr AnimationDef Defs[PersonAnimationCount] = {
    {{PersonPoseWalk, 6}, FramesWalk},
    {{PersonPoseArmUp, 3}, FramesCheckTime},
    {{PersonPoseStand, 1}, FramesHold},
    {{PersonPoseEat, 3}, FramesEat},
    {{PersonPoseShake, 3}, FramesShake},
    {{PersonPoseArmUp, 3}, FramesEmptyPockets},
    {{PersonPoseWalk, 6}, FramesWalk},
    {{PersonPoseSit, 1}, FramesHold},
    {{PersonPoseSit, 3}, FramesEat},
    {{PersonPoseSit, 2}, FramesLook},
    {{PersonPoseSit, 2}, FramesLook},
    {{PersonPoseCarried, PersonCarriedFrames}, FramesHold},
    {{PersonPoseWalk, 6}, FramesWalk},
    {{PersonPoseArmUp, 3}, FramesArmUp},
    {{PersonPoseSick, 4}, FramesSick},
    {{PersonPoseJump, 4}, FramesJump},
    {{PersonPoseWork, 4}, FramesWork},
    {{PersonPoseDrown, 3}, FramesShake},
    {{PersonPoseArmUp, 3}, FramesArmUp},
    {{PersonPoseArmUp, 3}, FramesArmUp},
    {{PersonPoseStand, 2}, FramesStand2},
    {{PersonPoseWork, 4}, FramesWork},
    {{PersonPoseWork, 4}, FramesWork},
    {{PersonPoseWork, 4}, FramesWork},
    {{PersonPoseWork, 4}, FramesWork},
    {{PersonPoseWork, 3}, FramesWork3},
    {{PersonPoseJump, 4}, FramesJump},
    {{PersonPoseRead, 3}, FramesReadMap},
    {{PersonPoseShake, 3}, FramesShake},
    {{PersonPoseWork, 4}, FramesWork},
    {{PersonPoseArmUp, 3}, FramesArmUp},
    {{PersonPoseArmUp, 3}, FramesArmUp},
    {{PersonPoseArmUp, 2}, FramesClap},
    {{PersonPoseShake, 3}, FramesShake},
    {{PersonPoseWork, 3}, FramesWork3},
};

// The images taken by the animations all sets share: 4 directions per frame for each animation.
// For example, the walk's 6 frames take 24 images.
constexpr uint32_t GuestImageCount()
{
    uint32_t n = 0;
    // Each animation's images are counted in Defs order. SetBuild lays the bases out in the same
    // order, so the two must agree.
    for (const auto& d : Defs) n += 4u * d.look.frameCount;
    return n;
}

// Every set but the guest's and the unused 7-11 draws its own walk.
constexpr bool OwnImages(int type) { return type != 0 && (type < 7 || type > 11); }

// Where a type's own walk images start: after all shared images, plus 24 (4 times the walk's 6
// frames) for each lower type that draws its own walk. Type 1 starts right after the shared
// images, type 2 is 24 later, and type 12 is 144 later because 7 to 11 add nothing.
constexpr uint32_t OwnWalkBase(int type)
{
    uint32_t base = ImagePersonFirst + GuestImageCount();
    for (int t = 0; t < type; ++t)
        if (OwnImages(t)) base += 4u * Defs[0].look.frameCount;
    return base;
}
// Counting the own walks of types 0 to 26 must exactly fill the person image range. That is 21 own
// walks of 24 images after the shared ones. Changing a frame count or OwnImages breaks the build
// here, not the drawing.
static_assert(OwnWalkBase(27) - ImagePersonFirst == ImagePersonCount);

using SetAnimations = std::array<PersonAnimation, PersonAnimationCount>;

// Animation bases run on from ImagePersonFirst in animation order. Every set shares all of them
// except the plain walk (animation 0), which a non-zero type points at its own block. The carrying
// and working walks (6 and 12) stay on the shared images.
constexpr SetAnimations SetBuild(int type)
{
    SetAnimations set{};
    uint32_t base = ImagePersonFirst;
    for (int a = 0; a < PersonAnimationCount; ++a) {
        set[a] = PersonAnimation{base, Defs[a].frames};
        base += 4u * Defs[a].look.frameCount;
    }
    if (type != 0) set[0].baseImage = OwnWalkBase(type);
    return set;
}

// True when a set points at the same frame lists as Defs. PersonMove looks frames up by animation
// number alone and relies on this.
constexpr bool FramesShared(const SetAnimations& set)
{
    for (int a = 0; a < PersonAnimationCount; ++a)
        if (set[a].frames != Defs[a].frames) return false;
    return true;
}

// Builds one set and asserts at compile time that it shares the frame lists.
#define SET(n)                                           \
    constexpr SetAnimations Set##n = SetBuild(n);        \
    static_assert(FramesShared(Set##n));
// Types 7 to 11 get no set. Their table entries are null.
SET(0) SET(1) SET(2) SET(3) SET(4) SET(5) SET(6) SET(12) SET(13) SET(14) SET(15) SET(16) SET(17) SET(18)
SET(19) SET(20) SET(21) SET(22) SET(23) SET(24) SET(25) SET(26)
#undef SET
static_assert(Set0[0].baseImage == 0x6393);

// Every animation gets the same box: half width 8, 16 above, 5 below. One array serves all the
// sets.
constexpr std::array<PersonAnimationBounds, PersonAnimationCount> Bounds = [] {
    std::array<PersonAnimationBounds, PersonAnimationCount> b{};
    for (auto& e : b) e = PersonAnimationBounds{8, 16, 5, 0};
    return b;
}();

}  // namespace

// Indexed by sprite type. The null entries 7 to 11 draw nothing in PersonPaint, and
// PersonUpdateAnimation takes set 0's bounds for them.
const PersonAnimationSet PersonAnimationTable[27] = {
    {Set0.data(), Bounds.data()},  {Set1.data(), Bounds.data()},  {Set2.data(), Bounds.data()},
    {Set3.data(), Bounds.data()},  {Set4.data(), Bounds.data()},  {Set5.data(), Bounds.data()},
    {Set6.data(), Bounds.data()},  {nullptr, nullptr},            {nullptr, nullptr},
    {nullptr, nullptr},            {nullptr, nullptr},            {nullptr, nullptr},
    {Set12.data(), Bounds.data()}, {Set13.data(), Bounds.data()}, {Set14.data(), Bounds.data()},
    {Set15.data(), Bounds.data()}, {Set16.data(), Bounds.data()}, {Set17.data(), Bounds.data()},
    {Set18.data(), Bounds.data()}, {Set19.data(), Bounds.data()}, {Set20.data(), Bounds.data()},
    {Set21.data(), Bounds.data()}, {Set22.data(), Bounds.data()}, {Set23.data(), Bounds.data()},
    {Set24.data(), Bounds.data()}, {Set25.data(), Bounds.data()}, {Set26.data(), Bounds.data()},
};

// Bit 0 (SlowWalk) is set for types 12 to 15, 17, 19 to 21, 24 and 25.
const uint8_t PersonSpriteTypeFlags[27] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0,
};

// Walk style 0, 1 or 2 maps to animation 0 (walk), 6 (walk carrying) or 12 (walk working).
// PersonUpdateAnimation uses it when no action plays.
const uint8_t WalkStyleAnimationTable[3] = {0, 6, 12};

// Indexed by action 0 to 28. The animations left out are the three walks (0, 6, 12), the two poses
// (2, 7) and the carried one (11). None of them is started by an action.
const uint8_t ActionAnimationTable[29] = {
    1, 3, 4, 5, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
};

// Copied from Defs so the exported looks cannot drift from the image layout built above.
const PersonAnimationLook PersonAnimationLooks[PersonAnimationCount] = {
#define L(i) Defs[i].look
    L(0),  L(1),  L(2),  L(3),  L(4),  L(5),  L(6),  L(7),  L(8),  L(9),  L(10), L(11),
    L(12), L(13), L(14), L(15), L(16), L(17), L(18), L(19), L(20), L(21), L(22), L(23),
    L(24), L(25), L(26), L(27), L(28), L(29), L(30), L(31), L(32), L(33), L(34),
#undef L
};

// The same pointers Defs holds, so AnimationFrames and the sets agree (FramesShared checks the
// sets).
const uint8_t* const PersonAnimationFrames[PersonAnimationCount] = {
#define F(i) Defs[i].frames
    F(0),  F(1),  F(2),  F(3),  F(4),  F(5),  F(6),  F(7),  F(8),  F(9),  F(10), F(11),
    F(12), F(13), F(14), F(15), F(16), F(17), F(18), F(19), F(20), F(21), F(22), F(23),
    F(24), F(25), F(26), F(27), F(28), F(29), F(30), F(31), F(32), F(33), F(34),
#undef F
};

// Sprite types share looks where they differ only in colour. Types 3 and 20 map to 3, 22 and 23 to
// 8, and 24 to 26 to 9. Every type not listed (7 to 19, 21 and anything past 26) gets 7.
uint8_t PersonSetLook(uint8_t spriteType)
{
    switch (spriteType) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: case 20: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    case 22: case 23: return 8;
    case 24: case 25: case 26: return 9;
    default: return 7;
    }
}
