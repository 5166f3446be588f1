// What the park needs of the guests and staff above it; filled by the game,
// null (the neutral answer) while it is not running.
#pragma once
#include <cstdint>

struct Sprite;

// What the park rating reads of one guest.
struct GuestParkStatus {
    bool inPark;
    bool leavingPark;
    uint8_t happiness;
    uint8_t searchTimer;
};

// What the awards read of the guests in the park.
struct AwardGuestCounts {
    uint32_t guestsInPark;
    uint32_t complaints;  // newest recent thought Litter, PathDisgusting or Vandalism
    uint32_t clean, scenery, vandalism;
};

struct ParkHooks {
    // False for staff.
    bool (*guestParkStatusGet)(const Sprite& person, GuestParkStatus& status);
    // A new guest at the point, walking into the park; null when none came.
    Sprite* (*guestArrive)(int16_t x, int16_t y, int16_t z, uint8_t direction);
    void (*guestGiveCoupon)(Sprite& guest, uint8_t couponType, uint8_t subject);
    void (*guestSetTargetRide)(Sprite& guest, uint8_t ride);
    // Adds the thoughts of the guests in the park to the counts.
    void (*awardGuestsCount)(AwardGuestCounts& counts);
    void (*guestsCelebrateObjective)();
    int32_t (*staffMonthlyWagesTotal)();
};
extern ParkHooks gParkHooks;
