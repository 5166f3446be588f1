// The ride commands: create, demolish, status, vehicles, name, operating
// settings, colours and prices. Checks run in both passes; only the apply
// pass changes the record.
#include "rides/RideCommands.h"
#include "rides/RideHooks.h"
#include "world/PersonRecord.h"
#include <cstring>
#include <initializer_list>
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "world/News.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include "render/UserString.h"
#include "ui/ScreenRefresh.h"
#include "rides/MazeWalk.h"
#include "rides/Ride.h"
#include "rides/RideMeasurement.h"
#include "rides/Track.h"
#include "rides/Vehicle.h"
#include "ui/Window.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "world/Footpath.h"
#include "engine/StringIds.h"
#include "world/Money.h"

namespace {

// The entrance kind number for an entrance; the lookup here takes 1 for an exit and -1 for either.
constexpr uint8_t EntranceKindEntrance = 0;
// Colours 0 to 27 are valid for track, supports and vehicle parts; the colour scheme parts accept
// only 0 to 2.
constexpr uint8_t RideColourCount = 28;  // the remappable colours
constexpr uint8_t RideColourSchemeCount = 3;
constexpr uint8_t InspectionIntervalCount = 7;
// Departure flags keep the load choice in the RideDepartureLoadMask bits, which must be below this
// count.
constexpr uint8_t RideLoadCount = 5;  // quarter, half, three-quarter, full, any
constexpr uint8_t RideInspectionDefault = 2;  // every 30 minutes
// A ride can ask for as many trains as it has train slots.
constexpr uint8_t RideTrainsMax = RideTrainSlotCount;
constexpr uint8_t RideCarsMax = 12;
// Three parts of 12 bytes each: steps 1 and 2 fill 0-11 and 12-23, step 0 brings the last 12.
constexpr int RideNameBufferSize = 36;

// The name arrives in three 12-byte parts; the apply passes collect it here.
char gRideNameBuffer[RideNameBufferSize];

// The finance column each ride command books its cost under.
struct RideCommandRule {
    // The command this row is for; each ride command that opens with RideCommandOpen needs a row.
    GameCommandId command;
    // The finance column the command's cost is booked under.
    ExpenditureType expenditure;
};
// Read at compile time by RideCommandOpen, so a ride command without a row here fails to build.
constexpr RideCommandRule RideCommandRules[] = {
    {GameCommandRideSetColours, ExpenditureRideRunningCosts},
    {GameCommandRideCreate, ExpenditureRideConstruction},
    {GameCommandRideDemolish, ExpenditureRideConstruction},
    {GameCommandRideSetStatus, ExpenditureRideRunningCosts},
    {GameCommandRideSetVehicles, ExpenditureRideRunningCosts},
    {GameCommandRideSetName, ExpenditureRideRunningCosts},
    {GameCommandRideSetOperatingSetting, ExpenditureRideRunningCosts},
    {GameCommandRideSetPrice, ExpenditureRideTickets},
};

// The command's finance category, or -1 for a command without a row.
constexpr int RideCommandCategory(GameCommandId command) {
    // A linear search, evaluated at compile time when called from RideCommandOpen.
    for (const RideCommandRule& rule : RideCommandRules)
        if (rule.command == command) return ExpenditureCategoryOf(rule.expenditure);
    return -1;
}

// Every ride command opens alike: its finance column, and no money-effect
// position until the command names one.
template <GameCommandId Command>
void RideCommandOpen() {
    constexpr int category = RideCommandCategory(Command);
    static_assert(category >= 0, "a ride command without a row in RideCommandRules");
    // The finance column is a global that the command system reads when it books this command's
    // cost.
    gExpenditureCategory = static_cast<uint8_t>(category);
    // Commands that have a place in the world, such as demolish, overwrite this after opening.
    gGameCommandPosition = {GameCommandNoPosition, 0, 0};
}

// The same, for a command on a ride: the ride, or null with the empty error
// text when the index names no ride in use, which fails every command.
template <GameCommandId Command>
Ride* RideCommandOpen(uint8_t rideIndex) {
    // The finance column and position are set before the ride check, so even a failing command has
    // them.
    RideCommandOpen<Command>();
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) gGameCommandErrorText = StringIdNone;
    return ride;
}

// Sets the error text and returns failure in one step, so a check can reject with a single return.
int32_t Fail(uint16_t text) {
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

void RideFormatName(const Ride& ride, char* out) {
    // The name arguments are formatted with the name string id, so default names such as a type
    // plus a number come out as full text.
    TextFormat(ride.name, &ride.nameArguments, sizeof ride.nameArguments, out, TextBufferSize);
}

// Another ride in use already shows this text as its name.
bool RideNameTaken(const char* text, const Ride& except) {
    char other[TextBufferSize];
    for (const Ride& r : gGameState.rides) {
        // Records with a type past the tables count as free and are skipped, as RideGet does.
        if (&r == &except || r.type >= RideTypeCount) continue;
        RideFormatName(r, other);
        if (std::strcmp(other, text) == 0) return true;
    }
    return false;
}

// The entrance element (or exit, kind 1) on a station's tile at its height.
MapElement* RideFindEntranceElement(const Ride& ride, uint16_t tile, uint8_t height, int kind, int16_t* x,
                                    int16_t* y) {
    // An empty station slot has no element; the coordinates are not written in that case.
    if (tile == RideTileNone) return nullptr;
    *x = static_cast<int16_t>((tile & 0xFF) * 32);
    *y = static_cast<int16_t>((tile >> 8) * 32);
    MapElement* e = MapGetTileElements(*x, *y);
    if (e == nullptr) return nullptr;
    // The index comes from the record's place in the array, so ride must be an element of
    // gGameState.rides.
    const uint8_t rideIndex = static_cast<uint8_t>(&ride - gGameState.rides);
    // Walks the tile's element run until the element that ends it; kind -1 accepts entrances and
    // exits alike.
    for (;; e++) {
        if (MapElementTypeOf(*e) == MapElementTypeEntrance && e->baseHeight == height &&
            EntranceRideGet(*e) == rideIndex && (kind < 0 || EntranceKindGet(*e) == kind)) {
            return e;
        }
        if (MapElementRunEnds(e)) return nullptr;
    }
}

void RideLinkQueues(uint8_t rideIndex, const Ride& ride) {
    for (uint8_t s = 0; s < RideStationCount; s++) {
        int16_t x, y;
        MapElement* e = RideFindEntranceElement(ride, ride.stationEntrances[s], ride.stationHeights[s],
                                                EntranceKindEntrance, &x, &y);
        // The queue link uses the opposite of the entrance's own direction, (d + 2) & 3, e.g.
        // direction 1 gives 3.
        if (e != nullptr) FootpathQueueLinkToRide(e, x, y, (MapElementDirectionOf(*e) + 2) & 3, rideIndex, s);
    }
}

void RideMazeOpenEntrances(const Ride& ride) {
    for (int s = 0; s < RideStationCount; s++) {
        // Each station's entrance and exit share the station's height; the lookup with kind -1
        // finds either.
        for (uint16_t tile : {ride.stationEntrances[s], ride.stationExits[s]}) {
            int16_t x, y;
            MapElement* e = RideFindEntranceElement(ride, tile, ride.stationHeights[s], -1, &x, &y);
            if (e != nullptr) MazeOpenToEntrance(*e, x, y);
        }
    }
}

// Walks back from the station piece to the start of the track and keeps it as
// the point boats return to.
void RideBoatHireSetReturnPoint(Ride& ride, const TrackPosition& station) {
    // at ends on the first piece of the track, or on the station piece itself when no previous
    // piece exists.
    TrackPosition at = station;
    TrackPosition previous;
    // A track can hold no more pieces than the map has tiles; stop there on a ring.
    for (int steps = 0; steps < MapTileCount && TrackPreviousElement(at, &previous); steps++) {
        // A track that loops back to the station has no start; the walk then keeps the piece just
        // before the station again.
        if (previous.element == station.element) break;
        at = previous;
    }
    // Packs the tile back as x in the low byte and y in the high byte, the form the record's tiles
    // use.
    ride.boatHireReturnTile = static_cast<uint16_t>((at.x / 32) | (at.y / 32) << 8);
    ride.boatHireReturnDirection = MapElementDirectionOf(*at.element);
}

void RideClose(uint8_t rideIndex, Ride& ride) {
    // Closing skips every check that opening needs; it changes only the status, the heat and the
    // race winner.
    ride.status = RideStatusClosed;
    ride.flags &= ~RideFlagHeatRunning;
    ride.raceWinner = RideSpriteNone;
    ride.windowRedraw |= 0x0C;
    WindowInvalidateByClass(WindowClassRide, rideIndex);
}

// A shuttle too: a train at a far station that ends the line could never set
// off from it again.
bool ModeAllowsOneStationOnly(uint8_t mode) {
    // These modes and go-karts may have only one station; RideOpen refuses them with more.
    return mode == RideModeReverseInclineLaunchedShuttle || mode == RideModePoweredLaunch ||
           mode == RideModeLimPoweredLaunch || mode == RideModeShuttle;
}

// The checks and steps of opening or testing, in their order.
int32_t RideOpen(uint16_t flags, uint8_t rideIndex, Ride& ride, uint8_t status) {
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const uint32_t typeFlags = RideTypeFlagsGet(ride.type);
    // Only the apply pass closes the construction window, so a failed check leaves it open.
    if (apply && gRideHooks.constructionWindowClose) gRideHooks.constructionWindowClose(rideIndex);
    // Only the player's own command takes the view to the fault.
    const auto showFailure = [&](uint16_t error, const TrackPosition* where) {
        // Quiet and ghost commands never move the player's view.
        if (!(flags & (GameCommandFlagQuiet | GameCommandFlagGhost)) && gRideHooks.openFailureShow)
            gRideHooks.openFailureShow(rideIndex, error, where);
    };

    if ((ModeAllowsOneStationOnly(ride.mode) || ride.type == RideTypeGoKarts) && ride.stationCount > 1) {
        return Fail(StringIdOneStationOnly);
    }
    // RideCheckEntrancesExits has already set the error text, which is passed on as it stands.
    if (!RideCheckEntrancesExits(rideIndex)) {
        showFailure(gGameCommandErrorText, nullptr);
        return GameCommandFailure;
    }
    // Only opening, not testing, links the queues and marks the ride as opened.
    if (status == RideStatusOpen && apply) {
        RideLinkQueues(rideIndex, ride);
        ride.flags |= RideFlagOpened;
    }
    const int station = RideFirstStation(ride);
    if (station < 0) {
        // Flat rides and mazes have no separate station to build, so they are reported as not
        // built at all.
        return Fail((typeFlags & RideTypeFlagFlatRide) || ride.type == RideTypeMaze ? StringIdNotConstructed
                                                                                     : StringIdNeedsStation);
    }
    TrackPosition piece{};
    const bool havePiece = RideFindStationPiece(rideIndex, static_cast<uint8_t>(station), &piece);
    TrackPosition stop{};
    // Race and continuous circuit need a closed loop; stop receives the piece where the check
    // ended, and the view is moved there.
    if (ride.mode == RideModeRace || ride.mode == RideModeContinuousCircuit) {
        if (!havePiece) return Fail(StringIdNotCircuit);
        if (!TrackCheckCircuit(piece, &stop)) {
            showFailure(StringIdNotCircuit, &stop);
            return Fail(StringIdNotCircuit);
        }
    }
    // Guests walk a maze until they find its exit: one they cannot reach
    // would keep them in it for ever.
    if (ride.type == RideTypeMaze && !MazeExitReachable(rideIndex, &stop)) {
        showFailure(StringMazeExitUnreachable, &stop);
        return Fail(StringMazeExitUnreachable);
    }
    // Station to station needs the opposite: an open track with stations of enough length at both
    // ends.
    if (ride.mode == RideModeStationToStation) {
        if (!havePiece) return Fail(StringIdStationsAtEnds);
        if (TrackCheckCircuit(piece, &stop)) {
            showFailure(StringIdStationsAtEnds, &stop);
            return Fail(StringIdStationsAtEnds);
        }
        if (!TrackCheckStationLengths(piece, &stop)) {
            showFailure(StringIdStationTooShort, &stop);
            return Fail(StringIdStationTooShort);
        }
        if (!TrackFindTerminalStations(rideIndex, piece, &stop)) {
            showFailure(StringIdStationsAtEnds, &stop);
            return Fail(StringIdStationsAtEnds);
        }
    }
    // The return point needs a station piece, so boat hire without one keeps its old point.
    if (apply && havePiece && ride.type == RideTypeBoatHire) RideBoatHireSetReturnPoint(ride, piece);
    if (apply && ride.type == RideTypeMaze) RideMazeOpenEntrances(ride);

    // Trains are made only when the type uses vehicles and none exist yet; apply is passed through
    // to RideCreateTrains.
    if (!(typeFlags & RideTypeFlagNoVehicles) && !(ride.flags & RideFlagTrainsExist)) {
        if (!havePiece || !RideCreateTrains(rideIndex, piece, apply)) return Fail(StringIdNotEnoughVehicles);
    }
    if (apply) {
        ride.raceWinner = RideSpriteNone;
        // The status changes last, after every check has passed.
        ride.status = status;
        RideMeasurementStart(rideIndex);
        ride.windowRedraw |= 0x0C;
        WindowInvalidateByClass(WindowClassRide, rideIndex);
    }
    return 0;
}
}  // namespace

int32_t RideSetColoursCommand(uint16_t flags, RideSetColoursParams* params) {
    Ride* ride = RideCommandOpen<GameCommandRideSetColours>(params->ride);
    if (ride == nullptr) return GameCommandFailure;
    const uint8_t part = params->part;
    const uint8_t colour = params->colour;
    // Parts 2 and 3 set the low and high byte of one train's colour word; 0, 1 and 4 are track and
    // support colours; 5 and above choose the scheme.
    const bool vehiclePart = part == 2 || part == 3;
    if (part <= 4 && colour >= RideColourCount) return Fail(StringIdNone);
    // The train index is checked only for the vehicle parts, which are the only ones that use it.
    if (vehiclePart && params->vehicleColourIndex >= RideTrainSlotCount) return Fail(StringIdNone);
    if (part >= 5 && colour >= RideColourSchemeCount) return Fail(StringIdNone);
    if (!(flags & GameCommandFlagApply)) return 0;

    switch (part) {
        case 0: ride->trackMainColour = colour; ScreenInvalidateAll(); break;
        case 1: ride->trackAdditionalColour = colour; ScreenInvalidateAll(); break;
        case 4: ride->supportsColour = colour; ScreenInvalidateAll(); break;
        case 2:
        case 3: {
            uint16_t& word = ride->vehicleColours[params->vehicleColourIndex];
            // Example: word 0x0A05, part 3, colour 7 gives 0x0705; part 2 with the same colour
            // gives 0x0A07.
            word = part == 2 ? static_cast<uint16_t>((word & 0xFF00) | colour)
                             : static_cast<uint16_t>((word & 0x00FF) | colour << 8);
            RideApplyVehicleColours(params->ride);
            break;
        }
        default:
            // Sets the scheme in the low two bits, then copies train 0's colours to every other
            // train.
            ride->colourScheme = static_cast<uint8_t>((ride->colourScheme & ~3) | colour);
            for (int w = 1; w < RideTrainSlotCount; w++) ride->vehicleColours[w] = ride->vehicleColours[0];
            RideApplyVehicleColours(params->ride);
            break;
    }
    WindowInvalidateByClass(WindowClassRide, params->ride);
    return 0;
}

int32_t RideCreateCommand(uint16_t flags, RideCreateParams* params) {
    RideCommandOpen<GameCommandRideCreate>();  // no money effect
    const uint8_t type = params->rideType;
    if (type >= RideTypeCount) return Fail(StringIdNone);
    // Takes the lowest free record; the check pass finds the same one, so both passes report the
    // same newRide.
    int index = -1;
    for (int i = 0; i < RideCount; i++) {
        if (gGameState.rides[i].type == RideTypeNone) {
            index = i;
            break;
        }
    }
    if (index < 0) return Fail(StringIdTooManyRides);
    params->newRide = static_cast<uint8_t>(index);
    if (!(flags & GameCommandFlagApply)) return 0;

    Ride& ride = gGameState.rides[index];
    // Zeroes the record before any field is set, so every field not named below starts at 0.
    std::memset(&ride, 0, sizeof ride);
    RideChooseTrackColours(ride, type);
    ride.type = type;
    ride.overviewTile = RideTileNone;

    // The lowest number whose default name no other ride shows.
    ride.name = StringIdRideDefaultName;
    char text[TextBufferSize];
    // Tries 1, 2, 3 and so on until a formatted name is free; the high word of the arguments is
    // the number and the low word the type's short-name string.
    for (uint32_t n = 1; n <= 0xFFFF; n++) {
        ride.nameArguments = (RideTypeShortNameFirst + type) | n << 16;
        RideFormatName(ride, text);
        if (!RideNameTaken(text, ride)) break;
    }

    for (int s = 0; s < RideStationCount; s++) {
        ride.stationStarts[s] = RideTileNone;
        ride.stationEntrances[s] = RideTileNone;
        ride.stationExits[s] = RideTileNone;
        ride.stationWaitingTrain[s] = RideTrainNone;
        ride.queueHeads[s] = RideSpriteNone;
    }
    for (uint16_t& head : ride.trainHeads) head = RideSpriteNone;
    ride.status = RideStatusClosed;
    // Starts with one train of one car, while the requested values ask for up to 12 trains of 8
    // cars.
    ride.trainCount = 1;
    ride.carsPerTrain = 1;
    ride.requestedTrains = 12;
    ride.requestedCars = 8;
    ride.maxTrains = 12;
    ride.minWaitingTime = 5;
    ride.maxWaitingTime = 60;
    const uint32_t typeFlags = RideTypeFlagsTable[type].flags;
    // Wait for a full load, with the minimum and maximum waiting times on.
    ride.departureFlags = RideDepartureMinimumWait | RideDepartureMaximumWait | RideDepartureWaitForLoad | 3;
    if (typeFlags & RideTypeFlagPlaysMusic) ride.departureFlags |= RideDepartureSynchroniseOrMusic;
    const RideTypeFlagsEntry& limits = RideTypeFlagsTable[type];
    // A quarter of the way from the type's minimum to its maximum. Example: min 4, max 12 give (12
    // + 12) / 4 = 6.
    ride.operationOption = static_cast<uint8_t>((3 * limits.operationOptionMin + limits.operationOptionMax) / 4);
    ride.measurement = 0xFF;
    ride.excitement = RideRatingNone;

    const RideTypePriceEntry& prices = RideTypePriceTable[type];
    ride.price = prices.price;
    ride.secondPrice = prices.secondPrice;
    // Rides that sell no item are made free when the hook says the park charges no ride prices.
    if (prices.item == PersonItemNone &&
        gRideHooks.parkRidesFree && gRideHooks.parkRidesFree()) {
        ride.price = 0;
    }
    ride.value = 0xFFFF;
    ride.satisfaction = 0xFF;
    ride.popularity = 0xFF;
    ride.monthBuilt = gGameState.date.months;
    ride.musicStyle = 0xFF;
    ride.lastBreakdownType = 0xFF;
    ride.runningCost = 0xFFFF;
    ride.raceWinner = RideSpriteNone;
    ride.mechanic = RideSpriteNone;
    ride.reliability = 0x64FF;
    ride.reliabilityLoss = 1;
    ride.inspectionInterval = RideInspectionDefault;
    ride.incomePerHour = RideMoneyUnknown;
    ride.profitPerHour = RideMoneyUnknown;
    ride.mode = RideTypeModeLists[type][0];
    ride.vehicleType = RideTypeVehicleLists[type][0];
    const VehicleTypeTrainLimitsEntry& train = VehicleTypeTrainLimits[ride.vehicleType];
    // The type's minimum cars go in the high nibble and its maximum in the low nibble.
    ride.carLimits = static_cast<uint8_t>(train.minCars << 4 | train.maxCars);
    RideChooseVehicleColours(params->newRide);
    WindowInvalidateByClass(WindowClassRideList, 0);
    return 0;
}

int32_t RideDemolishCommand(uint16_t flags, RideDemolishParams* params) {
    Ride* ride = RideCommandOpen<GameCommandRideDemolish>(params->ride);
    if (ride == nullptr) return GameCommandFailure;
    // The demolish position is the centre of the overview tile at land height, so even the check
    // pass can report where the cost falls.
    if (ride->overviewTile != RideTileNone) {
        const int16_t x = static_cast<int16_t>((ride->overviewTile & 0xFF) * 32 + 16);
        const int16_t y = static_cast<int16_t>((ride->overviewTile >> 8) * 32 + 16);
        gGameCommandPosition = {x, y, static_cast<int16_t>(MapGetLandHeight(x, y).land)};
    }
    // Checked after the position is set, so a refusal still carries it.
    if (GameCommandPausedRefuses(GameCommandRideDemolish, flags)) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) return 0;

    const uint8_t index = params->ride;
    if (!(flags & GameCommandFlagQuiet) && gRideHooks.constructionWindowClose) gRideHooks.constructionWindowClose(index);
    WindowCloseByClass(WindowClassRide, index);
    WindowCloseByClass(WindowClassDemolishRide, index);
    if (gRideHooks.campaignsEndForRide) gRideHooks.campaignsEndForRide(index);
    // Trains and people go before the track is removed, and the track before the station indexes
    // are reset.
    RideRemoveTrains(index);
    if (gRideHooks.ejectPersonsAtExit) gRideHooks.ejectPersonsAtExit(index);
    if (gRideHooks.personsRemoveFromQueues) gRideHooks.personsRemoveFromQueues(index);
    const int32_t cost = RideRemoveAllTrack(index);
    RideSetStationIndexes(index);
    NewsItemDisableSubject(NewsTypeRide, index);
    if (gRideHooks.guestsForgetRide) gRideHooks.guestsForgetRide(index);
    // Only a user string is freed; default names are string ids with arguments and own no storage.
    if (UserStringIdValid(ride->name)) UserStringFree(ride->name);
    // The type is cleared last, after every step that still reads the record through its index.
    ride->type = RideTypeNone;
    WindowInvalidateByClass(WindowClassRideList, 0);
    // The command's cost is the track removal's cost.
    return cost;
}

int32_t RideSetStatusCommand(uint16_t flags, RideSetStatusParams* params) {
    Ride* ride = RideCommandOpen<GameCommandRideSetStatus>(params->ride);
    if (ride == nullptr) return GameCommandFailure;
    const uint8_t status = params->status;
    // Values above testing are refused; closed is handled first, open and testing go to RideOpen.
    if (status > RideStatusTesting) return Fail(StringIdNone);
    const bool apply = (flags & GameCommandFlagApply) != 0;

    if (status == RideStatusClosed) {
        if (!apply) return 0;
        // Closing an already closed ride that is not broken down clears a crash, removes the
        // trains and sets the riders down.
        if (ride->status == RideStatusClosed && !(ride->flags & RideFlagBrokenDown)) {
            // Closing twice takes the trains off and sets the riders down.
            ride->flags &= ~RideFlagCrashed;
            RideRemoveTrains(params->ride);
            if (gRideHooks.ejectPersonsAtExit) gRideHooks.ejectPersonsAtExit(params->ride);
        }
        RideClose(params->ride, *ride);
        return 0;
    }
    // Asking for the current open or testing status succeeds without repeating the checks.
    if (status == ride->status) return 0;
    return RideOpen(flags, params->ride, *ride, status);
}

int32_t RideSetVehiclesCommand(uint16_t flags, RideSetVehiclesParams* params) {
    Ride* ride = RideCommandOpen<GameCommandRideSetVehicles>(params->ride);
    if (ride == nullptr) return GameCommandFailure;
    // Vehicles can change only on a closed ride that is not broken down.
    if (ride->flags & RideFlagBrokenDown) return Fail(StringBrokenDown);
    if (ride->status != RideStatusClosed) return Fail(StringMustBeClosed);
    const uint8_t value = params->value;
    switch (params->what) {
        // what 0 is the train count, 1 the cars per train, anything else a vehicle type that the
        // ride type must allow.
        case 0: if (value < 1 || value > RideTrainsMax) return Fail(StringIdNone); break;
        case 1: if (value < 1 || value > RideCarsMax) return Fail(StringIdNone); break;
        default: if (!RideTypeAllowsVehicle(ride->type, value)) return Fail(StringIdNone); break;
    }
    if (!(flags & GameCommandFlagApply)) return 0;

    // New vehicles invalidate the measured results and need the old trains and riders gone first.
    RideResetTestResults(params->ride);
    RideRemoveTrains(params->ride);
    if (gRideHooks.ejectPersonsAtExit) gRideHooks.ejectPersonsAtExit(params->ride);
    switch (params->what) {
        case 0:
            ride->requestedTrains = value;
            if (ride->type == RideTypeSpaceRings) ScreenInvalidateAll();
            break;
        case 1:
            ride->requestedCars = value;
            break;
        default:
            ride->vehicleType = value;
            RideChooseVehicleColours(params->ride);
            break;
    }
    // Applies the type's limits to the new request after the change.
    RideUpdateTrainLimits(params->ride);
    WindowInvalidateByClass(WindowClassRide, params->ride);
    return 0;
}

int32_t RideSetNameCommand(uint16_t flags, RideSetNameParams* params) {
    Ride* ride = RideCommandOpen<GameCommandRideSetName>(params->ride);
    if (ride == nullptr) return GameCommandFailure;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    // Step 1 writes bytes 0-11, step 2 bytes 12-23; step 0 is the last part, which completes the
    // name at 24.
    const int offset = params->step == 1 ? 0 : params->step == 2 ? 12 : 24;
    if (params->step == 1 || params->step == 2) {
        // The first two parts are stored only in the apply pass; the check pass accepts them
        // without reading them.
        if (apply) std::memcpy(gRideNameBuffer + offset, params->name, sizeof params->name);
        return 0;
    }
    if (params->step != 0) return Fail(StringIdNone);

    // The whole name as it will stand, cut to what a user string holds.
    char text[UserStringTextMax + 1] = {};
    char whole[RideNameBufferSize + 1] = {};
    // Joins the stored first 24 bytes with this last part, then cuts the result to what a user
    // string holds.
    std::memcpy(whole, gRideNameBuffer, 24);
    std::memcpy(whole + 24, params->name, sizeof params->name);
    std::memcpy(text, whole, UserStringTextMax);
    if (apply) std::memcpy(gRideNameBuffer + 24, params->name, sizeof params->name);

    char current[TextBufferSize];
    RideFormatName(*ride, current);
    // A name equal to the current one succeeds without allocating a string.
    if (std::strcmp(current, text) == 0) return 0;
    if (text[0] == 0) return Fail(StringIdInvalidRideName);
    const StringId id = UserStringAllocate(text, 4);  // stands in for the 4 default-name argument bytes
    if (id == 0) return GameCommandFailure;
    // The check pass allocates only to learn whether a user string is free, and gives it back at
    // once.
    if (!apply) {
        UserStringFree(id);
        return 0;
    }
    // The old user string is freed only after the new one is in hand, so a failure keeps the old
    // name.
    if (UserStringIdValid(ride->name)) UserStringFree(ride->name);
    ride->name = id;
    ScreenInvalidateAll();
    if (gRideHooks.rideListResort) gRideHooks.rideListResort();
    return 0;
}

int32_t RideSetOperatingSettingCommand(uint16_t flags, RideSetOperatingSettingParams* params) {
    Ride* ride = RideCommandOpen<GameCommandRideSetOperatingSetting>(params->ride);
    if (ride == nullptr) return GameCommandFailure;
    const uint8_t value = params->value;
    // The limits come from the ride's own type; RideGet has already ensured that type is within
    // the tables.
    const RideTypeFlagsEntry& limits = RideTypeFlagsTable[ride->type];
    switch (params->setting) {
        case RideSettingMode:
            // Only a mode change needs the ride closed and working; the other settings can change
            // while it runs.
            if (ride->flags & RideFlagBrokenDown) return Fail(StringBrokenDown);
            if (ride->status != RideStatusClosed) return Fail(StringMustBeClosed);
            if (!RideTypeAllowsMode(ride->type, value)) return Fail(StringIdNone);
            break;
        case RideSettingDepartureFlags:
            if ((value & RideDepartureLoadMask) >= RideLoadCount) return Fail(StringIdNone);
            break;
        case RideSettingOperationOption:
            if (value < limits.operationOptionMin || value > limits.operationOptionMax) return Fail(StringIdNone);
            break;
        case RideSettingMinWaitingTime:
        case RideSettingMaxWaitingTime:
            break;
        // Every setting number not named above is taken as the inspection interval, limited to
        // 0-6.
        default:  // RideSettingInspectionInterval and above
            if (value >= InspectionIntervalCount) return Fail(StringIdNone);
            break;
    }
    if (!(flags & GameCommandFlagApply)) return 0;

    switch (params->setting) {
        case RideSettingMode:
            // A new mode invalidates the measured results and needs the trains rebuilt, so they
            // are removed first.
            RideResetTestResults(params->ride);
            RideRemoveTrains(params->ride);
            if (gRideHooks.ejectPersonsAtExit) gRideHooks.ejectPersonsAtExit(params->ride);
            ride->mode = value;
            RideUpdateTrainLimits(params->ride);
            break;
        case RideSettingDepartureFlags: ride->departureFlags = value; break;
        case RideSettingMinWaitingTime:
            ride->minWaitingTime = value;
            // The two waiting times stay ordered: raising the minimum lifts the maximum with it.
            // Example: max 5 and a new min of 10 give max 10.
            if (ride->maxWaitingTime < value) ride->maxWaitingTime = value;
            break;
        case RideSettingMaxWaitingTime:
            ride->maxWaitingTime = value;
            // Likewise, lowering the maximum below the minimum lowers the minimum to match.
            if (ride->minWaitingTime > value) ride->minWaitingTime = value;
            break;
        case RideSettingOperationOption:
            ride->operationOption = value;
            // Changing the operation option also invalidates the measured results.
            RideResetTestResults(params->ride);
            break;
        default: ride->inspectionInterval = value; break;
    }
    WindowInvalidateByClass(WindowClassRide, params->ride);
    return 0;
}

int32_t RideSetPriceCommand(uint16_t flags, RideSetPriceParams* params) {
    Ride* ride = RideCommandOpen<GameCommandRideSetPrice>(params->ride);
    if (ride == nullptr) return GameCommandFailure;
    // The record holds prices as unsigned words.
    if (params->price < 0) return Fail(StringIdNone);
    if (!(flags & GameCommandFlagApply)) return 0;
    (params->which == 0 ? ride->price : ride->secondPrice) = static_cast<uint16_t>(params->price);
    WindowInvalidateByClass(WindowClassRide, params->ride);
    return 0;
}

