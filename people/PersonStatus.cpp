// What a person is doing as a line of text, and the face that sums up a
// guest's mood.
#include "people/Person.h"
#include "engine/SpriteStore.h"
#include "render/FormatArgs.h"
#include "render/ImageIds.h"
#include "engine/StringIds.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include <cstring>

namespace {

// What the text names: nothing, the current ride or the target ride.
enum StatusSubject : uint8_t { SubjectNone, SubjectCurrentRide, SubjectTargetRide };
// One row of StatusTable: the text id and which of the person's rides, if any, fills the text's
// arguments.
struct StatusRow {
    StringId text;
    StatusSubject subject;
};
// By PersonState; rows with text 0 are worked out in PersonGetStatusText.
constexpr StatusRow StatusTable[PersonStateCount] = {
    {StringStatusWalking, SubjectNone},             // Falling
    {StringStatusWalking, SubjectNone},             // ResumeWalking
    {StringStatusInLineFor, SubjectCurrentRide},    // EnteringRide
    {0, SubjectCurrentRide},                        // OnRide
    {0, SubjectCurrentRide},                        // LeavingRide
    {StringStatusHeadingFor, SubjectTargetRide},    // Walking
    {StringStatusInLineFor, SubjectCurrentRide},    // Queuing
    {0, SubjectCurrentRide},                        // InRideArea
    {StringStatusSitting, SubjectNone},             // Sitting
    {StringStatusSelectLocation, SubjectNone},      // PickedUp
    {StringStatusWalking, SubjectNone},             // Patrolling
    {StringStatusMowing, SubjectNone},              // Mowing
    {StringStatusSweeping, SubjectNone},            // Sweeping
    {StringStatusWalking, SubjectNone},             // EnteringPark
    {StringStatusWalking, SubjectNone},             // LeavingPark
    {0, SubjectCurrentRide},                        // Answering
    {StringStatusFixing, SubjectCurrentRide},       // Fixing
    {StringStatusAt, SubjectCurrentRide},           // Buying
    {StringStatusWalking, SubjectNone},             // no state
    {StringStatusEmptyingBin, SubjectNone},         // EmptyingBin
    {StringStatusHeadingFor, SubjectTargetRide},    // UsingBin
    {StringStatusWatering, SubjectNone},            // Watering
    {StringStatusWalking, SubjectNone},             // HeadingToInspect
    {StringStatusInspecting, SubjectCurrentRide},   // Inspecting
};

// False when the ride does not exist.
bool RideNameArgs(uint8_t rideIndex, uint8_t* args) {
    // Writes the ride's name id as a U16 followed by its nameArguments as a U32, which is the 6
    // bytes the status texts take.
    const Ride* ride = RideGet(rideIndex);
    if (!ride) return false;
    FormatArgsWriter(args, 6).U16(ride->name).U32(ride->nameArguments);
    return true;
}

}  // namespace

// Returns the status text id and fills 6 bytes of args with the ride name when the row names a
// ride. A missing sprite, a non-person or an out-of-range state gives StringStatusWalking with
// zeroed args. Rows whose table text is 0 get their text in the branches below.
uint16_t PersonGetStatusText(uint16_t spriteIndex, uint8_t* args) {
    std::memset(args, 0, 6);
    Sprite* s = SpriteGet(spriteIndex);
    const Person* pp = s ? SpriteAsPerson(*s) : nullptr;
    if (!pp || pp->state >= PersonStateCount) return StringStatusWalking;
    const Person& p = *pp;
    StatusRow row = StatusTable[p.state];
    if (p.state == PersonStateOnRide || p.state == PersonStateLeavingRide || p.state == PersonStateInRideArea) {
        const Ride* ride = RideGet(p.currentRide);
        // Whether the person is "in" or "on" comes from the ride type's GuestsIn flag. A missing
        // ride gives On here, and then fails RideNameArgs below, which returns Walking.
        row.text = ride && (RideTypeFlagsGet(ride->type) & RideTypeFlagGuestsIn) ? StringStatusIn : StringStatusOn;
    } else if (p.state == PersonStateAnswering) {
        // A mechanic answering a call reads Walking at the start step, Answering at the radio-call
        // step, and otherwise heading to fix the current ride.
        if (p.subState == PersonMechanicStepStart) row = {StringStatusWalking, SubjectNone};
        else if (p.subState == PersonMechanicStepRadioCall) row = {StringStatusAnswering, SubjectNone};
        else row.text = StringStatusHeadingToFix;
    }
    if (row.subject == SubjectNone) return row.text;
    const uint8_t ride = row.subject == SubjectCurrentRide ? p.currentRide : p.targetRide;
    // Only guests are described by their target ride. Staff in the Walking or UsingBin rows read
    // plain Walking.
    if (p.personKind != PersonKindGuest && row.subject == SubjectTargetRide) return StringStatusWalking;
    // A vanished ride falls back to Walking instead of naming nothing; args stay zeroed.
    if (!RideNameArgs(ride, args)) return StringStatusWalking;
    return row.text;
}

// The checks run in priority order: vandalising, then three nausea bands, then two energy bands,
// then happiness. A sprite that is not a person gets the middle happiness face, step 3.
PersonFaceImages PersonGetFaceImage(const Sprite& sprite) {
    const Person* p = SpriteAsPerson(sprite);
    if (!p) return {ImageFaceLargeHappinessFirst + 3, ImageFaceSmallHappinessFirst + 3};
    if (p->vandalCountdown) return {ImageFaceLargeAngry, ImageFaceSmallAngry};
    if (p->nausea > 200) return {ImageFaceLargeVerySick, ImageFaceSmallVerySick};
    if (p->nausea > 170) return {ImageFaceLargeSicker, ImageFaceSmallSicker};
    if (p->nausea > 140) return {ImageFaceLargeSick, ImageFaceSmallSick};
    if (p->energy < 46) return {ImageFaceLargeVeryTired, ImageFaceSmallVeryTired};
    if (p->energy < 70) return {ImageFaceLargeTired, ImageFaceSmallTired};
    // Happiness is cut into bands of 37, capped at 6, which gives seven faces. For example, 150 /
    // 37 = 4 gives step 4, and 230 / 37 = 6 gives step 6.
    const uint32_t step = p->happiness / 37 < 6 ? p->happiness / 37 : 6;
    return {ImageFaceLargeHappinessFirst + step, ImageFaceSmallHappinessFirst + step};
}
