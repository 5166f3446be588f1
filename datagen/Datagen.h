// The stand-in data set: every data file the game reads, drawn and
// synthesised by our own code in the game's formats, the same bytes every run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "world/MapInit.h"

using Bytes = std::vector<uint8_t>;

// The two image files: the index (38365 records) and the pixel data.
void DatagenImagesBuild(Bytes& index, Bytes& pixels);
// The game palette: 256 colours of blue, green, red (entries 10-245 are the game's).
void DatagenPaletteColour(int index, uint8_t bgr[3]);
// The palette index nearest to a colour among the fixed game colours.
uint8_t DatagenPaletteNearest(int red, int green, int blue);
// Palette index of shade 0-11 (dark to light) of ramp 0-17.
uint8_t DatagenRampShade(int ramp, int shade);
constexpr int DatagenRampCount = 18;
constexpr int DatagenRampShades = 12;
// How remappable colour c (0-26, the colours the game names) looks: the ramp
// it is drawn from and how many shades lighter (or darker) than that ramp.
constexpr int DatagenColourCount = 27;
struct DatagenColourLook {
    uint8_t ramp;
    int8_t lift;
};
DatagenColourLook DatagenColourLookGet(int colour);
// Shade 0-11 of remappable colour c, as its remap table shows it.
uint8_t DatagenColourShade(int colour, int shade);

// The glyphs of one font: pixel rows for character c (0x20-0xFF), values
// 0 transparent, 1 body, 2 shadow.
struct DatagenGlyph {
    int width;
    int height;
    std::vector<uint8_t> pixels;
};
DatagenGlyph DatagenGlyphBuild(int font, int character);

// The sound-effect bank (one sample per SoundId) and the streamed sounds.
Bytes DatagenSoundBankBuild();
// "Data\QZS<number>.DAT", number 2-17.
Bytes DatagenStreamBuild(int number);
Bytes DatagenWaveFile(uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& pcm);
// The tutorial recording: u16 input words.
Bytes DatagenTutorialBuild();
// Records Data/TUTL.DAT of a written set through the game's own recorder,
// the game run headless in a child process: a short game that plants trees.
bool DatagenTutorialRecord(const std::string& folder, std::string& error);

// The scenarios written to "Scenarios\SC<number>.SC4": one for every number
// the unlock rule opens (0-20), in number order; the bonus scenario goes to
// "Data\MP.DAT".
struct DatagenScenario {
    uint16_t number;
    const char* name;
};
constexpr int DatagenScenarioCount = 21;
extern const DatagenScenario DatagenScenarios[DatagenScenarioCount];
extern const DatagenScenario DatagenBonusScenario;
// Builds every scenario's park block through the engine's own map start,
// with the landscape brushes of the given image files, then shapes the land
// and builds the park through the game's commands, into kind-1 streams
// (files in the table's order; bonus nibble-swapped as MP.DAT holds it).
// The running park, its run-time tables and the loaded image data are put
// back as they were.
// A scenario's objective, cash, loan and research list; false for a number
// the stand-in set has no terms for.
bool DatagenParkTermsSet(int number);
bool DatagenScenariosBuild(const Bytes& index, const Bytes& pixels, std::vector<Bytes>& files, Bytes& bonus,
                           std::string& error);

// The title parks' wooden coaster: a closed ring of DatagenCoasterSize tiles
// square from its north-west corner (x0, y0), its station along the south row
// at the given path height, the entrance and exit on the row south of that
// (columns x0 + Dx) facing north. Opened, so its trains run.
constexpr int DatagenCoasterSize = 10;
constexpr int DatagenCoasterEntranceDx = 5, DatagenCoasterExitDx = 3;
bool DatagenCoasterBuild(int x0, int y0, uint8_t height, std::string& error);

// A drink stall on tile (x, y) at the given path height, its front facing
// direction (towards the path that serves it); opened.
bool DatagenStallBuild(int x, int y, uint8_t height, uint8_t direction, std::string& error);
// Opens a built ride through the status command.
bool DatagenRideOpen(uint8_t ride, int32_t x, int32_t y, std::string& error);

// The park's trees, gardens, fences, fountain and large object, on tiles
// the paths and rides left free; how many items were placed.
int DatagenSceneryBuild(int number);
// The large scenery type that park sets out.
uint8_t DatagenParkLargeScenery(int number);

// The parks' own land (tiles, inclusive) and the margin of land for sale around it.
constexpr int DatagenOwnedX0 = 33, DatagenOwnedX1 = 100, DatagenOwnedY0 = 34, DatagenOwnedY1 = 98;
constexpr int DatagenSaleMargin = 6;

// A slope byte and base step for four corner heights (steps of 4 height
// units, corners in slope bit order); corners no slope can show are brought
// down to the nearest one that can.
void DatagenSlopeFromCorners(const int corner[4], uint8_t& slope, int& baseStep);

// Shapes the land of a new map (after MapInit) through the land commands as
// the park's land design (datagen/DatagenParkLand.h) lays it out: level land
// at the park's step over the park and the land for sale, the hills beyond
// graded to it, the design's water, hills and cliffs, and its ground styles.
// Leaves every tile but the border owned, for the park build that follows.
// False, with a message when error is given, when a command fails.
bool DatagenLandShape(int seed, std::string* error = nullptr);

// Builds the park on shaped land through the game's commands: the park
// entrance on the west side, a path from the map edge to it with the guest
// spawn point where it starts, a grid of paths through the park (queue lines
// beside them in the title parks), then the owned land, the land for sale
// around it and the park fences; names the park after its scenario. False
// with a message when a command fails.
bool DatagenParkBuild(const DatagenScenario& scenario, std::string& error);
// True for the parks the title sequence shows.
bool DatagenIsTitlePark(uint16_t number);
// The ride number of a title park's coaster, or of its drink stall; 0xFF when it has none.
uint8_t DatagenTitleRide(uint16_t number, bool stall);

// The stand-in track designs (two wooden coasters, a mine train, a maze): the
// ".TD4" bytes and the ".TP4" picture of each, under its name.
struct DatagenDesignFile {
    std::string name;
    Bytes design;
    Bytes picture;
};
bool DatagenDesignsBuild(std::vector<DatagenDesignFile>& files, std::string& error);

// Writes the whole data set and the setup record "setup.ini" under folder;
// false with a message in error on the first failure.
bool DatagenWriteAll(const std::string& folder, std::string& error);
// Writes only the setup record: an install folder copied from a written set
// names its own folder.
bool DatagenSetupWrite(const std::string& folder, std::string& error);
// Reads the set under folder back and checks every named image has the
// format its users need, the index size, every entry's bounds and every
// scenario: its map loads, it has a park entrance and a spawn point on the
// map edge joined to it by paths, and a title park has queue lines; false
// with the first fault in error.
bool DatagenSelfCheck(const std::string& folder, std::string& error);

// Little-endian writers.
void BytesPut16(Bytes& out, uint16_t value);
void BytesPut32(Bytes& out, uint32_t value);

// The stand-in update: an installed game program of the old version, the
// same version in another language, and an update file carrying the new
// version with the table that names all three. Programs are filler bytes
// just over the release size, the same every run.
struct DatagenUpgradeRecord {
    uint8_t kind;
    uint32_t checksumA, checksumB;
    std::string text;
};
struct DatagenUpgradeSet {
    Bytes oldProgram;
    Bytes otherLanguageProgram;
    Bytes newProgram;
    std::vector<DatagenUpgradeRecord> records;
    Bytes upgradeFile;
};
DatagenUpgradeSet DatagenUpgradeBuild();
// A stand-in program of the given version number (its bytes differ by it).
Bytes DatagenGameProgram(uint32_t version);
// The update file's bytes: the records, the end of the table, the payload.
Bytes DatagenUpgradeFile(const std::vector<DatagenUpgradeRecord>& records, const Bytes& payload);
