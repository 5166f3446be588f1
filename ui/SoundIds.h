// The sound effects of the sound bank, by number: what each one is played for.
#pragma once
#include <cstdint>

enum SoundId : uint8_t {
    SoundLiftChain = 0,        // a car type's second sound; the intro
    SoundTrackWooden = 1,      // cars running; the intro
    SoundTrackSteel = 2,       // cars running
    SoundScream1 = 3,
    SoundClickDown = 4,        // a widget pressed
    SoundClickUp = 5,          // a widget released
    SoundPlaceItem = 6,        // land, paths, scenery, track and designs placed
    SoundScream2 = 7,
    SoundScream3 = 8,
    SoundScream4 = 9,
    SoundScream5 = 10,         // also the intro
    SoundScream6 = 11,
    SoundCarSecond = 12,       // a car type's second sound
    SoundPay = 13,             // a guest pays
    SoundCrash = 14,
    SoundWaterLevel = 15,      // water raised or lowered
    SoundVehicleEvent16 = 16,
    SoundParticleSplash = 17,  // a crash particle falls into water
    SoundScreamSingle = 18,    // the cars that scream alone at speed
    SoundVehicleEvent19 = 19,
    SoundSplash = 20,          // cars running from a slope onto the level, into water
    SoundTrackOther = 21,      // cars running
    SoundTrainWhistle = 22,    // the steam locomotive leaves the station
    SoundTrainDeparture = 23,  // the monorail leaves the station
    SoundSick1 = 24,           // 24-27: a guest being sick, one at random
    SoundSick2 = 25,
    SoundSick3 = 26,
    SoundSick4 = 27,
    SoundRain = 28,
    SoundThunder1 = 29,
    SoundThunder2 = 30,
    SoundSteamEngine = 31,     // cars running: the steam locomotive
    SoundEngine = 32,          // cars running: motor cars and monorails
    SoundBalloonBurst = 33,
    SoundMechanicTool = 34,    // a mechanic at work
    SoundScream7 = 35,
    SoundFlush = 36,           // a guest in a bathroom
    SoundPreloadOnly = 37,     // loaded with the device, played by nothing
    SoundWaterBird = 38,       // a click on a water bird
    SoundNewsItem = 39,
    SoundWindowOpen = 40,
    SoundRideGreat1 = 41,      // 41-43: a guest after a great ride, one at random
    SoundRideGreat2 = 42,
    SoundRideGreat3 = 43,
    SoundCheer = 44,           // the guests celebrate the objective
    SoundVehicleEvent45 = 45,
    SoundVehicleEvent46 = 46,
    SoundVehicleEvent47 = 47,
};
constexpr int SoundIdCount = 48;
