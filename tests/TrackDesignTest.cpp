// Track designs: a ride recorded, saved, loaded and placed back; hostile
// design files refused; design file names and pictures checked.
#include <cstdio>
#include <functional>
#include <vector>
#include "TempDir.h"
#include "TrackFixture.h"
#include "tests/RleFileGrow.h"
#include "engine/DataFiles.h"
#include "engine/RleStream.h"
#include "engine/SavedGame.h"
#include "rides/TrackDesignFile.h"
#include "rides/Maze.h"
#include "rides/TrackDesign.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "render/FormatArgs.h"
#include "engine/StringIds.h"

namespace {

// GameCommandExecute returns this value when a command is refused; every placement and demolish
// result is compared against it.
constexpr int32_t Fail = GameCommandFailure;
// Coordinates are in map units of 32 per tile, so X and Y are tile 40 (40 * 32 = 1280). Z is the
// land height times 4, because stored element heights are world z divided by 4, as Build's
// baseHeight check shows.
constexpr int32_t X = 40 * 32, Y = 40 * 32, Z = TrackFixture::Land * 4;

// Each test gets a fresh temporary folder, and the design search pattern points into its Tracks
// subfolder. Listing and loading therefore see only the files that test wrote.
class TrackDesign : public TrackFixture {
protected:
    TempDir dir;
    void SetUp() override {
        TrackFixture::SetUp();
        // The pattern must be set before any TrackDesignListBuild call. snprintf cuts the path to
        // the buffer's size.
        std::snprintf(gTrackDesignSearchPattern, sizeof gTrackDesignSearchPattern, "%s/Tracks/*.TD4",
                      dir.path.c_str());
        // Save and dir.Write put files under Tracks, so the folder has to exist first.
        std::filesystem::create_directories(dir / "Tracks");
    }

    // A station, four curves and straights back: a closed circuit with a chain lift and brakes.
    uint8_t BuildCircuit(uint8_t rideType) {
        const uint8_t ride = Create(rideType);
        // The plan has 13 pieces: three station pieces, four left curves, and six one-tile pieces
        // (five straights and the brakes). The recording test expects exactly these counts.
        Build(ride, {TrackStationFront, TrackStationFront, TrackStationFront, TrackLeftCurve, TrackLevel, TrackLeftCurve,
                     TrackLevel, TrackBrakes, TrackLevel, TrackLevel, TrackLeftCurve, TrackLevel, TrackLeftCurve});
        return ride;
    }

    // Lays the pieces one after another from (X, Y, Z) in direction 0, each
    // turned as the construction window turns it (diagonals by their quarter).
    static void Build(uint8_t ride, std::initializer_list<uint8_t> plan) {
        // The joint starts at the build origin facing direction 0. After each piece,
        // TrackPieceEndJoint moves it to that piece's end, so the next piece starts there.
        TrackJoint at{X, Y, Z, 0};
        for (uint8_t type : plan) {
            // Straights laid while heading in direction 1 get the chain lift. Brakes are given
            // speed 8, and every other piece gets 0.
            const uint8_t chain = type == TrackLevel && at.direction == 1 ? 1 : 0;
            const uint8_t speed = type == TrackBrakes ? 8 : 0;
            // The piece type is streamed into the failure message, so a refused placement names
            // which piece it was.
            EXPECT_NE(Place(ride, type, at.direction & 3, at.x, at.y, at.z, chain, GameCommandFlagApply, speed), Fail)
                << int(type);
            // The piece's first tile: a diagonal shares its tile with the piece before.
            MapElement* e = MapGetTileElements(at.x, at.y);
            // This walks the tile's element run and stops at the element that is this piece's tile
            // 0 at height at.z / 4.
            for (; e != nullptr; ++e) {
                if (TrackElementIs(*e) && e->baseHeight == at.z / 4 && TrackElementTypeGet(*e) == type &&
                    TrackElementTileIndexGet(*e) == 0)
                    break;
                // The last element of a run is tested before the walk stops. A null e afterwards
                // means the piece was not found on this tile.
                if (MapElementRunEnds(e)) e = nullptr;
                if (e == nullptr) break;
            }
            // A lost piece is recorded as a failure, but the joint stays where it was. The pieces
            // after it are then tried from the same joint.
            if (e == nullptr || !TrackPieceEndJoint(*e, at.x, at.y, &at)) ADD_FAILURE() << int(type);
        }
    }

    // Every track element on the map, in map order, the ride byte left out.
    static std::vector<uint64_t> TrackElements() {
        std::vector<uint64_t> out;
        for (int t = 0; t < MapTileCount; t++)
            for (MapElement* e = MapGetTileElements((t % MapSize) * 32, (t / MapSize) * 32);; ++e) {
                if (TrackElementIs(*e)) {
                    MapElement copy = *e;
                    copy.data[3] = 0;
                    uint64_t word;
                    std::memcpy(&word, &copy, 8);
                    // The shift binds before the XOR, so the tile index lands from bit 40 upward.
                    // For example, tile 1 flips bit 40, which keeps equal elements on different
                    // tiles apart.
                    out.push_back(word ^ static_cast<uint64_t>(t) << 40);
                }
                // Every run ends with a flagged element, and that element is read before the loop
                // stops.
                if (MapElementRunEnds(e)) break;
            }
        return out;
    }

    std::string Save(const TrackDesignBuffer& d, const std::string& name) {
        const std::string path = dir / ("Tracks/" + name);
        // TrackDesignSave takes its data from gTrackDesignBuffer and its path from
        // gLoadSaveFileName, so both are set first. The file lands in Tracks, where listing finds
        // it.
        std::memcpy(&gTrackDesignBuffer, &d, sizeof d);
        std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
        EXPECT_TRUE(TrackDesignSave());
        return path;
    }

    // This is the smallest design the checks accept. Pieces take two bytes each (type, then
    // flags), so list[2] is the second piece's type slot. The end marker there leaves one station
    // piece, and every other field stays zero.
    static TrackDesignBuffer Valid() {
        TrackDesignBuffer d{};
        d.rideType = RideTypeWoodenCoaster;
        d.vehicleType = RideTypeVehicleLists[RideTypeWoodenCoaster][0];
        d.mode = RideModeContinuousCircuit;
        d.list[0] = TrackStationFront;
        d.list[2] = TrackDesignPieceEnd;
        return d;
    }
};

TEST_F(TrackDesign, SavedRidePlacesBackIdentically) {
    const uint8_t ride = BuildCircuit(RideTypeWoodenCoaster);
    gGameState.rides[ride].trackMainColour = 7;
    gGameState.rides[ride].excitement = 654;
    const std::vector<uint64_t> built = TrackElements();
    // The expected count is 3 + 4 * 7 + 6 = 37 elements: each curve covers seven tiles and every
    // other piece covers one.
    ASSERT_EQ(built.size(), 3u + 4 * 7 + 6);

    ASSERT_TRUE(TrackDesignCreateFromRide(ride));
    EXPECT_EQ(gTrackDesignBuffer.trackMainColour, 7);
    // The design keeps excitement divided by ten, rounded down: 654 becomes 65.
    EXPECT_EQ(gTrackDesignBuffer.excitement, 65);
    EXPECT_EQ(TrackDesignPieceCount(gTrackDesignBuffer), 13);
    const TrackDesignBuffer recorded = gTrackDesignBuffer;
    const std::string path = Save(recorded, "Circuit.TD4");
    // Zeroing the buffer first shows that the load filled every byte, and the memcmp below shows
    // the file round-trips exactly.
    std::memset(&gTrackDesignBuffer, 0, sizeof gTrackDesignBuffer);
    ASSERT_TRUE(TrackDesignLoad());
    EXPECT_EQ(std::memcmp(&gTrackDesignBuffer, &recorded, sizeof recorded), 0);

    RideDemolishParams demolish{ride};
    ASSERT_NE(GameCommandExecute(GameCommandRideDemolish, GameCommandFlagApply, &demolish), Fail);
    // With no track left, anything found later was built by the design placement.
    ASSERT_TRUE(TrackElements().empty());

    // The query costs what the build costs and leaves nothing behind.
    TrackDesignPlaceParams p{static_cast<int16_t>(X), static_cast<int16_t>(Y), static_cast<int16_t>(Z), 0};
    // On flat land the height query returns the land height itself.
    EXPECT_EQ(TrackDesignGetPlaceHeight(X, Y, 0), Z);
    // Flags 0 only quotes the cost. The check below shows that it builds nothing.
    const int32_t quoted = GameCommandExecute(GameCommandTrackDesignPlace, 0, &p);
    ASSERT_NE(quoted, Fail);
    EXPECT_TRUE(TrackElements().empty());
    const int32_t cost = GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagApply, &p);
    EXPECT_EQ(cost, quoted);
    EXPECT_EQ(TrackElements(), built);
    const Ride& placed = gGameState.rides[gTrackDesignLastPlacedRide];
    EXPECT_EQ(placed.trackMainColour, 7);
    EXPECT_EQ(placed.mode, recorded.mode);

    // Recorded again, the placed ride gives the same design.
    ASSERT_TRUE(TrackDesignCreateFromRide(gTrackDesignLastPlacedRide));
    // Only the piece list is compared here.
    EXPECT_EQ(std::memcmp(gTrackDesignBuffer.list, recorded.list, sizeof recorded.list), 0);

    // Where it does not fit nothing is built and the ride made for the try is gone.
    int ridesBefore = 0;
    for (const Ride& r : gGameState.rides) ridesBefore += r.type != RideTypeNone;
    // The spot is now occupied, so placement fails. Equal ride counts show that the ride created
    // for the attempt is removed again.
    EXPECT_EQ(GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagApply, &p), Fail);
    int ridesAfter = 0;
    for (const Ride& r : gGameState.rides) ridesAfter += r.type != RideTypeNone;
    EXPECT_EQ(ridesAfter, ridesBefore);
    EXPECT_EQ(TrackElements(), built);
}

// A design that turns onto the diagonal and back builds piece for piece as recorded.
TEST_F(TrackDesign, DiagonalDesignPlacesBackIdentically) {
    const uint8_t ride = Create(RideTypeWoodenCoaster);
    Build(ride, {TrackStationFront, TrackStationFront, TrackStationFront, TrackLeftCurveLargeToDiagonal,
                 TrackDiagonalLevel, TrackDiagonalLevel, TrackLeftCurveLargeFromDiagonal, TrackLevel});
    const std::vector<uint64_t> built = TrackElements();
    ASSERT_EQ(built.size(), 3u + 5 + 4 + 4 + 5 + 1);
    ASSERT_TRUE(TrackDesignCreateFromRide(ride));
    ASSERT_EQ(TrackDesignPieceCount(gTrackDesignBuffer), 8);
    EXPECT_EQ(gTrackDesignBuffer.list[2 * 4], TrackDiagonalLevel);
    RideDemolishParams demolish{ride};
    ASSERT_NE(GameCommandExecute(GameCommandRideDemolish, GameCommandFlagApply, &demolish), Fail);

    TrackDesignPlaceParams p{static_cast<int16_t>(X), static_cast<int16_t>(Y), static_cast<int16_t>(Z), 0};
    ASSERT_NE(GameCommandExecute(GameCommandTrackDesignPlace, 0, &p), Fail) << gGameCommandErrorText;
    ASSERT_NE(GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagApply, &p), Fail);
    EXPECT_EQ(TrackElements(), built);
}

// A design refused by what stands in its way names that thing, though the
// ride made for the try is demolished after the refusal.
TEST_F(TrackDesign, RefusalNamesWhatIsInTheWay) {
    // The test takes ride index 0 to be the circuit just built. Its own track then stands in the
    // design's way.
    BuildCircuit(RideTypeWoodenCoaster);
    ASSERT_TRUE(TrackDesignCreateFromRide(0));
    TrackDesignPlaceParams p{static_cast<int16_t>(X), static_cast<int16_t>(Y), static_cast<int16_t>(Z), 0};
    // Both the cost query (flags 0) and the real placement must report the obstacle.
    for (const uint16_t flags : {uint16_t{0}, uint16_t{GameCommandFlagApply}}) {
        // Clearing the arguments ensures the name read below comes from this refusal.
        std::memset(gFormatArgs, 0, sizeof gFormatArgs);
        EXPECT_EQ(GameCommandExecute(GameCommandTrackDesignPlace, flags, &p), Fail);
        EXPECT_EQ(gGameCommandErrorText, StringInTheWay);
        uint16_t name;
        // The first two bytes of the format arguments hold a string id. For a ride in the way,
        // that id is its ride type's name string.
        std::memcpy(&name, gFormatArgs, sizeof name);
        EXPECT_EQ(name, StringRideTypeNameFirst + RideTypeWoodenCoaster) << flags;
    }
}

TEST_F(TrackDesign, RaisedOverHigherGround) {
    BuildCircuit(RideTypeWoodenCoaster);
    const uint8_t ride = 0;
    ASSERT_TRUE(TrackDesignCreateFromRide(ride));
    EXPECT_EQ(TrackDesignGetPlaceHeight(X, Y, 0), Z);
    // One tile under the layout 6 steps higher lifts the whole design onto it.
    MapElement* land = SurfaceFind(X - 32, Y);
    ASSERT_NE(land, nullptr);
    // Land raised by 6 gives a place height of Land + 8. Land raised by 2 below gives Land + 4.
    // Each result is multiplied by 4 to turn element height into world z.
    land->baseHeight = land->clearanceHeight = Land + 6;
    // Land rises in half steps of track height: the design stands on the next
    // whole one, where it can be built.
    EXPECT_EQ(TrackDesignGetPlaceHeight(X, Y, 0), (Land + 8) * 4);
    land->baseHeight = land->clearanceHeight = Land + 2;
    const int32_t z = TrackDesignGetPlaceHeight(X, Y, 0);
    EXPECT_EQ(z, (Land + 4) * 4);
    RideDemolishParams demolish{ride};
    ASSERT_NE(GameCommandExecute(GameCommandRideDemolish, GameCommandFlagApply, &demolish), Fail);
    TrackDesignPlaceParams p{static_cast<int16_t>(X), static_cast<int16_t>(Y), static_cast<int16_t>(z), 0};
    // The height the query returned is one the design can actually be quoted at.
    EXPECT_NE(GameCommandExecute(GameCommandTrackDesignPlace, 0, &p), Fail) << gGameCommandErrorText;
    // Water above the ground counts as the ground.
    land->baseHeight = land->clearanceHeight = Land;
    // The land goes back to Land, and water level 3 then sets the place height to 3 * 16 = 48.
    SurfaceWaterLevelSet(*land, 3);
    EXPECT_EQ(TrackDesignGetPlaceHeight(X, Y, 0), 3 * 16);
}

TEST_F(TrackDesign, HostileDesignsAreRefused) {
    // Each case starts from Valid() and breaks exactly one thing. The name is printed with any
    // failure.
    struct Case {
        const char* name;
        std::function<void(TrackDesignBuffer&)> edit;
    };
    const Case cases[] = {
        {"ride type 49", [](TrackDesignBuffer& d) { d.rideType = RideTypeCount; }},
        {"ride type 255", [](TrackDesignBuffer& d) { d.rideType = 0xFF; }},
        {"vehicle of another type", [](TrackDesignBuffer& d) { d.vehicleType = 0; }},
        {"vehicle past the table", [](TrackDesignBuffer& d) { d.vehicleType = VehicleTypeCount; }},
        {"mode past the table", [](TrackDesignBuffer& d) { d.mode = RideModeCount; }},
        {"colour scheme 4", [](TrackDesignBuffer& d) { d.colourScheme = 4; }},
        {"piece 172", [](TrackDesignBuffer& d) { d.list[0] = TrackElementTypeCount; }},
        {"no pieces", [](TrackDesignBuffer& d) { d.list[0] = TrackDesignPieceEnd; }},
        {"no end marker", [](TrackDesignBuffer& d) { std::memset(d.list, TrackLevel, sizeof d.list); }},
        {"end marker only in a flags byte",
         [](TrackDesignBuffer& d) {
             std::memset(d.list, TrackLevel, sizeof d.list);
             // The type byte at 8000 stays TrackLevel. The end marker appears only in that piece's
             // flags byte at 8001, so no type slot ends the list.
             d.list[4000 * 2 + 1] = TrackDesignPieceEnd;
         }},
        {"maze without end",
         [](TrackDesignBuffer& d) {
             d.rideType = RideTypeMaze;
             d.vehicleType = RideTypeVehicleLists[RideTypeMaze][0];
             std::memset(d.list, 1, sizeof d.list);
         }},
        {"maze without exit",
         [](TrackDesignBuffer& d) {
             d.rideType = RideTypeMaze;
             d.vehicleType = RideTypeVehicleLists[RideTypeMaze][0];
             const uint8_t records[] = {0, 0, 0xFF, 0xFF, 1, 0, 0, TrackDesignMazeEntrance};
             std::memcpy(d.list, records, sizeof records);
             // Four zero bytes follow the copied records. This case has no exit record, and the
             // next case adds one.
             std::memset(d.list + sizeof records, 0, 4);
         }},
        {"maze entrance facing 7",
         [](TrackDesignBuffer& d) {
             d.rideType = RideTypeMaze;
             d.vehicleType = RideTypeVehicleLists[RideTypeMaze][0];
             const uint8_t records[] = {0, 0, 0xFF, 0xFF, 1, 0, 7, TrackDesignMazeEntrance, 2, 0, 0, TrackDesignMazeExit};
             std::memcpy(d.list, records, sizeof records);
             std::memset(d.list + sizeof records, 0, 4);
         }},
    };
    // The "vehicle of another type" case sets the vehicle to 0. That only changes the design if
    // the first listed vehicle is not 0.
    ASSERT_NE(RideTypeVehicleLists[RideTypeWoodenCoaster][0], 0);
    // The longest list that holds its end marker: 4000 pieces.
    TrackDesignBuffer longest = Valid();
    std::memset(longest.list, TrackLevel, sizeof longest.list);
    // 4000 pieces of two bytes fill list[0] through list[7999], so the end marker at 8000 is the
    // last place it still fits.
    longest.list[4000 * 2] = TrackDesignPieceEnd;
    EXPECT_TRUE(TrackDesignValid(longest));
    EXPECT_EQ(TrackDesignPieceCount(longest), 4000);
    for (const Case& c : cases) {
        TrackDesignBuffer d = Valid();
        // Checking the untouched design each time means any refusal comes from the edit alone.
        ASSERT_TRUE(TrackDesignValid(d));
        c.edit(d);
        EXPECT_FALSE(TrackDesignValid(d)) << c.name;
        // Saving writes the broken design as it stands, so the loader's own checks are what is
        // tested.
        const std::string path = Save(d, "Hostile.TD4");
        TrackDesignBuffer kept = Valid();
        kept.trackMainColour = 5;
        // The output is prefilled with a marked design (main colour 5). After an Invalid load it
        // must still match byte for byte.
        TrackDesignBuffer out = kept;
        EXPECT_EQ(TrackDesignLoadFile(path.c_str(), out), TrackDesignLoadResult::Invalid) << c.name;
        EXPECT_EQ(std::memcmp(&out, &kept, sizeof kept), 0) << c.name << ": the buffer was touched";
        // Not listed, and the place command builds nothing from it.
        EXPECT_EQ(TrackDesignListBuild(d.rideType < RideTypeCount ? d.rideType : 0), 0) << c.name;
        std::memcpy(&gTrackDesignBuffer, &d, sizeof d);
        TrackDesignPlaceParams p{static_cast<int16_t>(X), static_cast<int16_t>(Y), static_cast<int16_t>(Z), 0};
        EXPECT_EQ(GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagApply, &p), Fail) << c.name;
        // A refused placement leaves no ride slot in use.
        for (const Ride& r : gGameState.rides) EXPECT_EQ(r.type, RideTypeNone) << c.name;
    }
}

TEST_F(TrackDesign, DamagedFilesAreRefused) {
    const std::string good = Save(Valid(), "Good.TD4");
    std::string bytes = TempDir::Read(good);
    TrackDesignBuffer out{};
    EXPECT_EQ(TrackDesignLoadFile(good.c_str(), out), TrackDesignLoadResult::Ok);

    // The other trailer a design may carry is taken too.
    uint32_t trailer;
    // The last four bytes of the file are the trailer, read in host byte order.
    std::memcpy(&trailer, bytes.data() + bytes.size() - 4, 4);
    std::string other = bytes;
    // The trailer is shifted by the difference of the two constants, and the loader accepts that
    // value as well.
    const uint32_t alternative = trailer + 0x1A67C - 0x1A650;
    std::memcpy(other.data() + other.size() - 4, &alternative, 4);
    dir.Write("Tracks/Other.TD4", other);
    EXPECT_EQ(TrackDesignLoadFile((dir / "Tracks/Other.TD4").c_str(), out), TrackDesignLoadResult::Ok);

    std::string badTrailer = bytes;
    // Flipping the lowest bit of the last byte is enough to break the trailer match.
    badTrailer.back() ^= 1;
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {{"bad trailer", badTrailer}, {"13 bytes", bytes.substr(0, 13)}, {"empty", ""}};
    for (const auto& c : damaged) {
        dir.Write("Tracks/Bad.TD4", c.bytes);
        EXPECT_EQ(TrackDesignLoadFile((dir / "Tracks/Bad.TD4").c_str(), out), TrackDesignLoadResult::Damaged) << c.name;
    }
    // Data that ends early under a matching trailer.
    uint8_t block[100] = {};
    uint8_t encoded[RleEncodedSizeMax(sizeof block)];
    size_t size = 0;
    ASSERT_TRUE(RleEncodeToMemory(block, sizeof block, RleKind::Design, encoded, sizeof encoded, &size));
    dir.Write("Tracks/Short.TD4", std::string(reinterpret_cast<char*>(encoded), size));
    EXPECT_EQ(TrackDesignLoadFile((dir / "Tracks/Short.TD4").c_str(), out), TrackDesignLoadResult::Damaged);
    // A file that does not exist gives Missing, which is kept apart from Damaged.
    EXPECT_EQ(TrackDesignLoadFile((dir / "Tracks/None.TD4").c_str(), out), TrackDesignLoadResult::Missing);
}

TEST_F(TrackDesign, ListHoldsOnlyWhatTheParkCanBuild) {
    const uint8_t vehicle = RideTypeVehicleLists[RideTypeWoodenCoaster][0];
    // Invented vehicles are a bit set: byte vehicle / 8, bit vehicle % 8. For example, vehicle 10
    // would be byte 1, bit 2.
    gGameState.park.researchInventedVehicles[vehicle / 8] |= static_cast<uint8_t>(1u << (vehicle % 8));
    TrackDesignBuffer loop = Valid();
    // A design with a vertical loop is listed only once its ride type has that track feature
    // researched.
    loop.featureFlags = TrackDesignFeatureVerticalLoop;
    Save(Valid(), "Plain.TD4");
    Save(loop, "Looping.TD4");
    // A file that is not a design is skipped, and the listing goes on.
    dir.Write("Tracks/Junk.TD4", "not a design at all");
    EXPECT_EQ(TrackDesignListBuild(RideTypeWoodenCoaster), 1);
    EXPECT_STREQ(gTrackDesignNameList[0], "Plain.TD4");
    // The entry after the last listed name is an empty string.
    EXPECT_STREQ(gTrackDesignNameList[1], "");
    EXPECT_EQ(TrackDesignListBuild(RideTypeMineTrainCoaster), 0);
    gGameState.park.researchSpecialTrackBits[RideTypeWoodenCoaster] |= TrackDesignFeatureVerticalLoop;
    EXPECT_EQ(TrackDesignListBuild(RideTypeWoodenCoaster), 2);
    // Clearing the vehicle's byte hides every design that uses it, including the looping one.
    gGameState.park.researchInventedVehicles[vehicle / 8] = 0;
    EXPECT_EQ(TrackDesignListBuild(RideTypeWoodenCoaster), 0);
}

// A design file can be no larger than its 8058 bytes each stored as a
// literal run of one, with the trailer: one byte more is refused unread,
// and so is a 1 GiB file whose trailer matches.
TEST_F(TrackDesign, FilesLargerThanADesignCanBeAreRefused) {
    const TrackDesignBuffer design = Valid();
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&design);
    std::string loosest;
    // Each design byte becomes a pair: a zero header byte, then the byte itself. The file is
    // therefore 2 * sizeof design plus the four trailer bytes.
    for (size_t i = 0; i < sizeof design; ++i) loosest += {'\0', static_cast<char>(bytes[i])};
    loosest += "TAIL";
    ASSERT_EQ(static_cast<int64_t>(loosest.size()), RleFileSizeMax(sizeof design));
    const struct {
        const char* name;
        int64_t size;  // grown to, 0 as written
        TrackDesignLoadResult result;
    } cases[] = {
        {"largest a design can be", 0, TrackDesignLoadResult::Ok},
        {"one byte more", RleFileSizeMax(sizeof design) + 1, TrackDesignLoadResult::TooLarge},
        {"1 GiB", int64_t{1} << 30, TrackDesignLoadResult::TooLarge},
    };
    const uint8_t vehicle = design.vehicleType;
    // The vehicle must be invented so that a loadable file is counted by the listing.
    gGameState.park.researchInventedVehicles[vehicle / 8] |= static_cast<uint8_t>(1u << (vehicle % 8));
    const std::string path = dir / "Tracks/Big.TD4";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("Tracks/Big.TD4", loosest);
        ASSERT_TRUE(RleFileGrow(path, static_cast<int64_t>(loosest.size()), RleKind::Design));
        if (c.size) {
            ASSERT_TRUE(RleFileGrow(path, c.size, RleKind::Design));
        }
        TrackDesignBuffer out{};
        EXPECT_EQ(TrackDesignLoadFile(path.c_str(), out), c.result);
        // The file is listed exactly when it loads.
        EXPECT_EQ(TrackDesignListBuild(RideTypeWoodenCoaster), c.result == TrackDesignLoadResult::Ok ? 1 : 0);
    }
}

// A name from the folder listing is one name inside Tracks: one that holds
// backslashes, which would lead out of the folder, is not listed at all.
TEST_F(TrackDesign, NamesThatLeadOutOfTheFolderAreNotListed) {
    const uint8_t vehicle = RideTypeVehicleLists[RideTypeWoodenCoaster][0];
    gGameState.park.researchInventedVehicles[vehicle / 8] |= static_cast<uint8_t>(1u << (vehicle % 8));
    const std::string outside = TempDir::Read(Save(Valid(), "Outside.TD4"));
    // Only the copy outside Tracks remains a valid design.
    std::filesystem::remove(dir / "Tracks/Outside.TD4");
    dir.Write("Outside.TD4", outside);
    // If this name were joined as a path, it would reach the valid file one folder up and be
    // listed. The count of 1 shows that it is not.
    dir.Write("Tracks/..\\Outside.TD4", "not read");
    Save(Valid(), "Inside.TD4");
    EXPECT_EQ(TrackDesignListBuild(RideTypeWoodenCoaster), 1);
    EXPECT_STREQ(gTrackDesignNameList[0], "Inside.TD4");
}

TEST_F(TrackDesign, FileNamesFromRideNames) {
    const struct {
        const char* name;
        const char* file;  // null: no name left
    } cases[] = {
        {"Wooden Roller Coaster 1", "Wooden Roller Coaster 1"},
        {"../../etc/passwd", "....etcpasswd"},
        {"C:\\Games\\Coaster", "CGamesCoaster"},
        {"\x0b\x90Red\x01 Loop", "Red Loop"},
        {"..", nullptr},
        {"/", nullptr},
        {"Loop.", "Loop"},
    };
    for (const auto& c : cases) {
        char out[64];
        const bool ok = TrackDesignFileNameFromRideName(c.name, out, sizeof out);
        EXPECT_EQ(ok, c.file != nullptr) << c.name;
        if (c.file) {
            EXPECT_STREQ(out, c.file) << c.name;
        }
    }
}

TEST_F(TrackDesign, PictureRowsMustStayInsideTheFile) {
    // One transparent run per row: the row table, then 200 two-byte rows.
    std::vector<uint8_t> picture(TrackDesignPictureHeight * 2);
    for (int row = 0; row < TrackDesignPictureHeight; ++row) {
        const uint16_t at = static_cast<uint16_t>(picture.size());
        picture[row * 2] = static_cast<uint8_t>(at);
        picture[row * 2 + 1] = static_cast<uint8_t>(at >> 8);
        picture.push_back(0x81);
        picture.push_back(0);
        picture.push_back(5);
    }
    EXPECT_TRUE(TrackDesignPictureValid(picture.data(), picture.size()));
    // Cutting one byte loses row 199's pixel, so the picture is refused.
    EXPECT_FALSE(TrackDesignPictureValid(picture.data(), picture.size() - 1));
    // Row 199 now starts past the end of the data.
    picture[2 * 199] = 0xFF;
    picture[2 * 199 + 1] = 0xFF;
    EXPECT_FALSE(TrackDesignPictureValid(picture.data(), picture.size()));
    // Ten bytes cannot even hold the row table.
    EXPECT_FALSE(TrackDesignPictureValid(picture.data(), 10));
}

// The longest picture the format allows: its last row starts at the last
// place a 16-bit row start can name and holds 256 runs of 127 pixels. It is
// shown; a file one byte longer is too large, refused before it is read.
TEST_F(TrackDesign, LongestPictureIsShownAndOneByteMoreIsTooLarge) {
    constexpr size_t Blank = 2 * TrackDesignPictureHeight, LastRow = 0xFFFF;
    // Filling with zeros up to 0xFFFF makes the last row start exactly where the data ends.
    std::vector<uint8_t> picture(LastRow, 0);
    for (int row = 0; row < TrackDesignPictureHeight; ++row) {
        // Rows 0 to 198 all share one empty run at offset 400, right after the table.
        const size_t at = row + 1 < TrackDesignPictureHeight ? Blank : LastRow;
        picture[row * 2] = static_cast<uint8_t>(at);
        picture[row * 2 + 1] = static_cast<uint8_t>(at >> 8);
    }
    picture[Blank] = 0x80;  // the other rows: one empty run
    // Each run is 2 + 127 = 129 bytes, so 256 runs add 33024 bytes. That brings the total to 65535
    // + 33024 = 98559.
    for (int run = 0; run < 256; ++run) {
        // Only the last run carries the end-of-row bit.
        picture.push_back(run == 255 ? 0xFF : 0x7F);
        picture.push_back(0);
        picture.insert(picture.end(), 127, static_cast<uint8_t>(run + 1));
    }
    ASSERT_EQ(picture.size(), TrackDesignPictureFileMax);
    EXPECT_TRUE(TrackDesignPictureValid(picture.data(), picture.size()));
    const std::string path = dir / "Tracks/Long.TP4";
    dir.Write("Tracks/Long.TP4", std::string(picture.begin(), picture.end()));
    // A null result means the size is accepted. A non-null result is the refusal text.
    EXPECT_EQ(TrackDesignPictureTooLarge(path.c_str()), nullptr);
    dir.Write("Tracks/Long.TP4", std::string(picture.begin(), picture.end()) + "!");
    const char* said = TrackDesignPictureTooLarge(path.c_str());
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(std::string(said), "too large: " + std::to_string(picture.size() + 1) + " bytes, more than the " +
                                     std::to_string(picture.size()) + " any picture takes");
}

// A maze recorded and placed turned a quarter: every wall mask turns by 4 bits.
TEST_F(TrackDesign, MazeTurnsItsWalls) {
    const uint8_t ride = Create(RideTypeMaze);
    const int32_t mx = 60 * 32, my = 60 * 32;
    for (int i = 0; i < 3; ++i) {
        MazePlaceTileParams p{static_cast<int16_t>(mx + i * 32), static_cast<int16_t>(my), static_cast<int16_t>(Z), ride,
                              {static_cast<uint8_t>(0x11 * (i + 1)), 0x0F}};
        ASSERT_NE(GameCommandExecute(GameCommandMazePlaceTile, GameCommandFlagApply, &p), Fail);
    }
    RideEntrancePlaceParams entrance{static_cast<int16_t>(mx - 32), static_cast<int16_t>(my), ride, 0, 0, 0};
    ASSERT_NE(GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &entrance), Fail);
    RideEntrancePlaceParams exit{static_cast<int16_t>(mx + 96), static_cast<int16_t>(my), ride, 1, 2, 0};
    ASSERT_NE(GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &exit), Fail);
    ASSERT_TRUE(TrackDesignCreateFromRide(ride));
    // Five records: three maze tiles plus the entrance and the exit.
    EXPECT_EQ(TrackDesignMazeRecordCount(gTrackDesignBuffer), 5);

    // The last field turns the design by one quarter.
    TrackDesignPlaceParams p{static_cast<int16_t>(20 * 32), static_cast<int16_t>(20 * 32), static_cast<int16_t>(Z), 1};
    ASSERT_NE(GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagApply, &p), Fail);
    for (int i = 0; i < 3; ++i) {
        // Offset (i, 0) turned once lands at (0, -i).
        MapElement* e = MazeTileFind(20 * 32, (20 - i) * 32, Land, gTrackDesignLastPlacedRide);
        ASSERT_NE(e, nullptr) << i;
        const uint16_t walls = static_cast<uint16_t>(0x11 * (i + 1) | 0x0F00);
        // The mask rotates left by 4 within 16 bits. For example, 0x0F11 becomes 0xF110, and
        // 0x0F22 becomes 0xF220.
        EXPECT_EQ(MazeWallsGet(*e), static_cast<uint16_t>((walls << 4) | (walls >> 12))) << i;
    }
}

}  // namespace
