// A wooden coaster laid through the track commands on the flat map of
// TrackFixture: a level circuit with a four-tile station heading -x from
// (CircuitX, CircuitY), its entrance and exit, and a tick of the trains
// and rides alone.
#pragma once
#include <initializer_list>
#include "tests/TrackFixture.h"
#include "rides/RideEntrance.h"
#include "rides/RideMeasurement.h"
#include "rides/RideUpdate.h"
#include "rides/Vehicle.h"

constexpr int32_t CircuitX = 40 * 32, CircuitY = 40 * 32, CircuitZ = 16;
// The entrance's tile beside the station and the way a guest on it faces the station.
constexpr int CircuitEntranceTileX = CircuitX / 32 - 1, CircuitEntranceTileY = CircuitY / 32 + 1;
constexpr uint8_t CircuitEntranceInward = 3;

class CircuitFixture : public TrackFixture {
protected:
    uint8_t ride = 0;
    void SetUp() override {
        TrackFixture::SetUp();
        ride = Create(RideTypeWoodenCoaster);
    }
    // Places pieces one after another from the circuit's start heading -x.
    void Layout(std::initializer_list<uint8_t> plan, uint8_t brakeSpeed = 0, uint32_t liftMask = 0) {
        TrackJoint at{CircuitX, CircuitY, CircuitZ, 0};
        int i = 0;
        for (uint8_t type : plan) {
            const uint8_t chain = (liftMask >> i++) & 1;
            const int32_t z = at.z - TrackElementGeometryTable[type].startZ;  // the piece's own height
            ASSERT_NE(Place(ride, type, at.direction, at.x, at.y, z, chain, GameCommandFlagApply, brakeSpeed),
                      GameCommandFailure)
                << int(type) << " error " << gGameCommandErrorText;
            ASSERT_TRUE(TrackPieceEndJoint(*TrackAt(at.x, at.y, z / 4), at.x, at.y, &at));
        }
    }
    void Circuit(bool hill = false) {
        if (hill) {
            Layout({TrackStationFront, TrackStationFront, TrackStationFront, TrackStationFront, TrackLeftCurve,
                    TrackLevel, TrackLeftCurve, TrackLevelToSlopeUp, TrackSlopeUpToLevel, TrackLevelToSlopeDown,
                    TrackSlopeDownToLevel, TrackLeftCurve, TrackLevel, TrackLeftCurve},
                   0, 1u << 7 | 1u << 8);
        } else {
            Layout({TrackStationFront, TrackStationFront, TrackStationFront, TrackStationFront, TrackLeftCurve,
                    TrackLevel, TrackLeftCurve, TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackLeftCurve,
                    TrackLevel, TrackLeftCurve});
        }
        RideEntrancePlaceParams entrance{static_cast<int16_t>(CircuitEntranceTileX * 32),
                                         static_cast<int16_t>(CircuitEntranceTileY * 32), ride, 0,
                                         CircuitEntranceInward, 0};
        ASSERT_EQ(GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &entrance), 0);
        RideEntrancePlaceParams exit{static_cast<int16_t>(CircuitX - 64), static_cast<int16_t>(CircuitY - 32), ride,
                                     1, 1, 0};
        ASSERT_EQ(GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &exit), 0);
    }
    void Open() {
        RideSetStatusParams open{ride, RideStatusOpen};
        ASSERT_EQ(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open), 0);
    }
    static void Tick() {
        gGameState.scenarioTicks++;
        VehiclesUpdate();
        RidesUpdate();
        RideMeasurementsUpdate();
    }
};
