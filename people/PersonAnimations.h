// The person animation sets by sprite type: frame lists, base images and
// bounds, and the tables that map walk styles and actions to animations.
// The data generator draws the images from the same table.
#pragma once
#include <cstdint>

constexpr int PersonAnimationCount = 35;
// The animations held as a pose (while the action is PersonActionPose).
enum PersonPoseAnimation : uint8_t {
    PersonAnimationWatching = 2,  // waiting in a queue line
    PersonAnimationSeated = 7,    // on a bench
};
// The figure dangling on the pick-up tool's pointer: frames drawn in turn.
constexpr uint8_t PersonAnimationCarried = 11;
constexpr uint8_t PersonCarriedFrames = 12;

// What a person is doing besides walking; actions 0-28 play an animation
// (ActionAnimationTable) once.
enum PersonAction : uint8_t {
    PersonActionCheckTime = 0,
    PersonActionEat = 1,
    PersonActionShakeHead = 2,
    PersonActionEmptyPockets = 3,
    PersonActionSitEat = 4,
    PersonActionSitLook = 5,
    PersonActionSitWave = 6,
    PersonActionWow = 7,
    PersonActionBeingSick = 8,
    PersonActionJump = 9,
    PersonActionSweep = 10,
    PersonActionDrowning = 11,
    PersonActionRadio = 12,
    PersonActionFixDone = 13,
    PersonActionCheckControls = 14,
    PersonActionFixLow = 15,
    PersonActionFixHigh = 16,
    PersonActionFixBrakes = 17,
    PersonActionFixVehicle = 18,
    PersonActionWater = 19,
    PersonActionJoy = 20,
    PersonActionReadingMap = 21,
    PersonActionLost = 22,
    PersonActionEmptyBin = 23,
    PersonActionWave = 24,
    PersonActionAdmire = 25,
    PersonActionCheer = 26,
    PersonActionDisgust = 27,
    PersonActionDraw = 28,
    PersonActionPose = 0xfe,  // holding PoseAnimation
    PersonActionNone = 0xff,
};
constexpr uint8_t PersonActionCount = 29;

#pragma pack(push, 1)
struct PersonAnimation {
    uint32_t baseImage;
    const uint8_t* frames;  // walking cycle length, then frame offsets up to 0xff
};
struct PersonAnimationBounds {
    uint8_t halfWidth;
    uint8_t heightAbove;
    uint8_t heightBelow;
    uint8_t unused;
};
#pragma pack(pop)

struct PersonAnimationSet {
    const PersonAnimation* animations;        // PersonAnimationCount, or null: no set
    const PersonAnimationBounds* bounds;
};
extern const PersonAnimationSet PersonAnimationTable[27];
// Bit 0: SlowWalk.
extern const uint8_t PersonSpriteTypeFlags[27];
extern const uint8_t WalkStyleAnimationTable[3];
extern const uint8_t ActionAnimationTable[PersonActionCount];

// How the images of an animation are drawn: the posture of its frames.
enum PersonPose : uint8_t {
    PersonPoseWalk,
    PersonPoseStand,
    PersonPoseArmUp,    // waving, checking the time, pointing
    PersonPoseEat,
    PersonPoseSick,
    PersonPoseSit,
    PersonPoseRead,
    PersonPoseJump,
    PersonPoseWork,     // bent over tools
    PersonPoseDrown,
    PersonPoseShake,
    PersonPoseCarried,  // arms up, legs kicking
};
struct PersonAnimationLook {
    uint8_t pose;        // PersonPose
    uint8_t frameCount;  // distinct frame offsets 0..frameCount-1
};
// By animation, shared by every set.
extern const PersonAnimationLook PersonAnimationLooks[PersonAnimationCount];
// The frame lists by animation: every set has the same ones.
extern const uint8_t* const PersonAnimationFrames[PersonAnimationCount];
// What a set looks like apart from the remap colours: 0 guest, 1 handyman,
// 2 mechanic, 3 security guard, 4-6 entertainers, 7 guest holding something,
// 8 tired guest, 9 queasy guest.
uint8_t PersonSetLook(uint8_t spriteType);
