// The self-check of a written data set: it reads the files back as the game
// would and checks each named image against what its users read from it.
#include "datagen/Datagen.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/RleStream.h"
#include "engine/ScenarioIndex.h"
#include "park/Award.h"
#include "rides/Track.h"
#include "rides/TrackElement.h"
#include "render/ColourRemap.h"
#include "render/ImageData.h"
#include "world/Entrance.h"
#include "engine/PathElement.h"
#include <cstdio>
#include <vector>
#include <cstring>
#include <memory>

namespace {

// Reads a written data set back from disk and checks it the way the game will use it, stopping at
// the first problem and leaving a message in the caller's error string. The image index and pixel
// files are loaded whole; FileLoad returns false when a file cannot be opened, sized or fully
// read. Checker then tests the named images for presence, a picture of their own, plain data,
// palettes, remappability and size. Each scenario file, and the nibble-swapped bonus park, is
// decoded into a GameState and checked for closed tile runs, the right scenario identity and a
// decidable objective. ParkCheck then checks the entrance, the spawn points and the paths between
// them. For title parks, CircuitFound briefly swaps the park into the running game state so that
// the track walk can read it.
bool FileLoad(const std::string& path, Bytes& out)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    bool ok = fseek(file, 0, SEEK_END) == 0;
    long size = ok ? ftell(file) : -1;
    ok = size >= 0 && fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(static_cast<size_t>(size));
        ok = fread(out.data(), 1, out.size(), file) == out.size();
    }
    fclose(file);
    return ok;
}

// The error string is held by reference, so the message Fail writes reaches the caller of
// DatagenSelfCheck; every check returns false as soon as it fails.
struct Checker {
    Bytes index;
    Bytes pixels;
    std::string& error;

    ImageEntry Entry(uint32_t image) const
    {
        ImageEntry entry;
        // The index holds entries back to back, so entry i starts at i * sizeof(ImageEntry); it is
        // copied out with memcpy rather than read in place.
        memcpy(&entry, index.data() + image * sizeof(ImageEntry), sizeof(entry));
        return entry;
    }

    bool Fail(uint32_t image, const char* what)
    {
        char text[96];
        // The message is cut to 95 characters, for example "image 12: empty".
        snprintf(text, sizeof(text), "image %u: %s", image, what);
        error = text;
        return false;
    }

    // The image has data; plain data holds at least bytes.
    bool Present(uint32_t image)
    {
        ImageEntry e = Entry(image);
        if (e.width == 0 || e.height == 0)
            return Fail(image, "empty");
        return true;
    }

    // The image has a picture of its own, not the marker every undrawn one shares (image 1's).
    bool Drawn(uint32_t image)
    {
        if (!Present(image))
            return false;
        // Undrawn images all point at the same data offset as image 1, so a matching offset means
        // no picture of its own.
        if (Entry(image).data == Entry(1).data)
            return Fail(image, "not drawn");
        return true;
    }

    bool Plain(uint32_t image, size_t bytes)
    {
        ImageEntry e = Entry(image);
        // Present runs first, so an empty image reports "empty" rather than "too small"; a size of
        // width x height bytes must cover the bytes asked for, e.g. ImageTextColourCount * 4 for
        // the text colours.
        if (!Present(image))
            return false;
        if (e.flags & (ImageFlagRle | ImageFlagLz))
            return Fail(image, "not plain data");
        if (static_cast<size_t>(e.width) * e.height < bytes)
            return Fail(image, "too small");
        return true;
    }

    bool Palette(uint32_t image, uint32_t first, uint32_t count)
    {
        ImageEntry e = Entry(image);
        // A palette entry keeps its colour count in width, one row, and the first palette index in
        // xOffset; Plain only proves width x height bytes, not the three bytes a colour, hence the
        // next check: 256 colours need 768 bytes from e.data.
        if (!Plain(image, count) || e.width != count || e.height != 1 || e.xOffset != static_cast<int>(first))
            return Fail(image, "not a palette of the right entries");
        // Three bytes a colour: the data is width x 3 bytes.
        if (e.data + static_cast<size_t>(count) * 3 > pixels.size())
            return Fail(image, "palette past the pixel file");
        return true;
    }

    // Drawn through a remap: row runs, or plain with colour 0 transparent.
    bool Remappable(uint32_t image)
    {
        ImageEntry e = Entry(image);
        if (!Present(image))
            return false;
        // Either the row-run flag or the transparent flag is enough; a plain image without the
        // transparent flag would paint its colour 0.
        if (!(e.flags & ImageFlagRle) && !(e.flags & ImageFlagTransparent))
            return Fail(image, "glyph would not draw through a remap");
        return true;
    }

    bool Size(uint32_t image, int width, int height)
    {
        ImageEntry e = Entry(image);
        if (!Present(image) || e.width != width || e.height != height)
            return Fail(image, "wrong size");
        return true;
    }
};

bool ImagesCheck(Checker& c)
{
    // The size must match exactly before any Entry read, since Entry reads from the index without
    // bounds checks of its own.
    if (c.index.size() != ImageIndexFileSize) {
        c.error = "the image index is " + std::to_string(c.index.size()) + " bytes";
        return false;
    }
    // Empty entries have no data to check; every other entry must start inside the pixel file, and
    // ImageEntryDataValid checks its data against the bytes that remain from there.
    for (uint32_t i = 0; i < ImageCount; i++) {
        ImageEntry e = c.Entry(i);
        if (e.width == 0 || e.height == 0)
            continue;
        if (e.data >= c.pixels.size() ||
            !ImageEntryDataValid(e, c.pixels.data() + e.data, c.pixels.size() - e.data))
            return c.Fail(i, "data outside the pixel file");
    }
    if (!c.Palette(ImageGamePalette, ImageGamePaletteFirst, ImageGamePaletteCount))
        return false;
    // Each cycle variant carries three palettes, one for each of the A, B and C colour ranges.
    for (uint32_t v = 0; v < ImageCycleVariantCount; v++)
        if (!c.Palette(ImageCycleSetA + v, ImageCycleSetAFirst, ImageCycleSetACount) ||
            !c.Palette(ImageCycleSetB + v, ImageCycleSetBFirst, ImageCycleSetBCount) ||
            !c.Palette(ImageCycleSetC + v, ImageCycleSetCFirst, ImageCycleSetCCount))
            return false;
    // The intro palettes are checked against the same first entry and count as the game palette.
    for (uint32_t image : {ImageIntroPaletteLogo, ImageIntroPaletteBanner, ImageIntroPaletteRides,
                           ImageIntroPalettePicture})
        if (!c.Palette(image, ImageGamePaletteFirst, ImageGamePaletteCount))
            return false;
    if (!c.Present(ImageRunTimeBitmap) || !c.Present(ImageSignZoomedOut))
        return false;
    for (uint32_t i = 0; i < ImageSignCount; i++)
        if (!c.Present(ImageSignFirst + i))
            return false;
    // The Land window: its buttons take the window's colour through a remap.
    for (uint32_t image = ImageLandToolSmaller; image < ImageLandToolLarger + 2; image++)
        if (!c.Remappable(image))
            return false;
    // The brush-size pictures must each be exactly 32 x 32.
    for (uint32_t n = 0; n < ImageLandToolSizeCount; n++)
        if (!c.Size(ImageLandToolSizeFirst + n, 32, 32))
            return false;
    // The finances window's tab takes the window's colour; its icons sit on it.
    if (!c.Remappable(ImageFinanceTab) || !c.Remappable(ImageFinanceTab + 1))
        return false;
    for (uint32_t image = ImageFinanceIconSummary; image < ImageFinanceIconMarketing + ImageFinanceIconMarketingCount;
         image++)
        if (!c.Present(image))
            return false;
    // The park window's pictures and the news icons.
    for (uint32_t image : {ImageTabIconView, ImageTabIconView + ImageTabIconViewFrames, ImageTabIconGraph,
                           ImageTabIconPrice, ImageTabIconStatistics, ImageTabIconObjective, ImageTabIconAwards,
                           ImageParkOpenLit + 1, ImageParkOpenDim, ImageParkCloseLit + 1, ImageParkCloseDim,
                           ImageSoundView, ImageAwardFirst + ImageAwardCount - 1, ImageNewsRide, ImageNewsAward})
        if (!c.Drawn(image))
            return false;
    // The person and ride windows' pictures.
    for (uint32_t image : {ImageFaceLargeHappinessFirst, ImageFaceLargeAngry + ImageFaceLargeAngryFrames - 1,
                           ImageFaceSmallHappinessFirst, ImageFaceSmallAngry, ImageItemIconFirst,
                           ImageItemIconFirst + ImageItemIconCount - 1, ImageTrackingMark, ImageTabIconMoney,
                           ImageTabIconThoughts, ImageTabIconItems, ImageTabIconOrders, ImageTabIconGuestSummary,
                           ImageRidePreviewFirst, ImageRidePreviewFirst + 48, ImageNewRideTabFirst,
                           ImageRideListTab, ImageRideTabVehicle, ImageRideTabCustomers, ImageParkBuyLand,
                           ImageParkBuyRights})
        if (!c.Drawn(image))
            return false;
    // The glyph range must hold exactly ImageFontCount fonts of ImageGlyphsPerFont glyphs, ending
    // on ImageGlyphLast, before each glyph is checked.
    if (ImageGlyphFirst + ImageFontCount * ImageGlyphsPerFont - 1 != ImageGlyphLast)
        return c.Fail(ImageGlyphLast, "glyph range does not hold four fonts");
    for (uint32_t image = ImageGlyphFirst; image <= ImageGlyphLast; image++)
        if (!c.Remappable(image))
            return false;
    if (!c.Plain(ImageTextColours, ImageTextColourCount * 4))
        return false;
    // The water blend remap needs 255 x 256 bytes; every other remap needs 256, one byte for each
    // palette index.
    for (uint32_t colour = 0; colour < ColourRemapCount; colour++)
        if (!c.Plain(ColourRemapImages[colour], colour == ColourRemapWaterBlend ? 255 * 256 : 256))
            return false;
    for (uint32_t i = 0; i < ImageLandBrushCount; i++)
        if (!c.Plain(ImageLandBrushFirst + i, 1))
            return false;
    for (uint32_t image : {ImageIntroLogoEmblem, ImageIntroLogoNameLeft, ImageIntroLogoNameRight,
                           ImageIntroLogoLineLeft, ImageIntroLogoLineRight, ImageIntroRideLeft, ImageIntroRideRight})
        if (!c.Present(image))
            return false;
    for (uint32_t i = 0; i < ImageIntroBannerCount; i++)
        if (!c.Present(ImageIntroBannerFirst + i))
            return false;
    for (uint32_t i = 0; i < ImageIntroPictureCount; i++)
        if (!c.Size(ImageIntroPictureFirst + i, ImageIntroPictureTileWidth, ImageIntroPictureTileHeight))
            return false;
    return true;
}

// The park's map read straight from a decoded block: every tile's run in
// tile order, as the game's own index is rebuilt after a load.
struct ParkMap {
    const GameState& state;
    std::vector<int> first;  // pool slot of each tile's first element

    // Each tile's run ends at an element flagged last, so runs are read one after another in tile
    // order: if tile 0 fills slots 0 to 2, tile 1 starts at slot 3. The scan stops at the pool's
    // last slot, so a run left unclosed cannot carry past the pool.
    explicit ParkMap(const GameState& s) : state(s), first(MapTileCount, 0)
    {
        int slot = 0;
        for (int tile = 0; tile < MapTileCount; tile++) {
            first[tile] = slot;
            while (slot < ElementPoolSize - 1 && !MapElementIsLast(state.elementPool[slot]))
                slot++;
            slot++;
        }
    }
    // The first element of the tile meeting the test, or null; off the map null.
    template <typename Test>
    const MapElement* Find(int tx, int ty, Test test) const
    {
        if (tx < 0 || ty < 0 || tx >= MapSize || ty >= MapSize)
            return nullptr;
        // The scan walks from the tile's first slot until the test matches or the tile's last
        // element has been tried.
        for (int slot = first[ty * MapSize + tx]; slot < ElementPoolSize; slot++) {
            const MapElement& e = state.elementPool[slot];
            if (test(e))
                return &e;
            if (MapElementIsLast(e))
                break;
        }
        return nullptr;
    }
    // The path a walker stepping in direction d from height h meets on the tile.
    const MapElement* PathJoining(int tx, int ty, int h, int d) const
    {
        // A walker at height h going in direction d joins either a path at the same height that is
        // flat or climbs onward in d, or a path 4 lower that slopes back the other way. For
        // example, with d = 1 and h = 8: a path at 8, flat or sloping in direction 1, or a path at
        // 4 sloping in direction 3.
        return Find(tx, ty, [h, d](const MapElement& e) {
            if (!PathIs(e))
                return false;
            if (e.baseHeight == h)
                return !PathIsSloped(e) || PathSlopeDirection(e) == d;
            return e.baseHeight + 4 == h && PathIsSloped(e) && PathSlopeDirection(e) == ((d + 2) & 3);
        });
    }
};

// Tile steps by direction: 0 is x - 1, 1 is y + 1, 2 is x + 1 and 3 is y - 1.
const int CheckStep[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// Some ride's station starts a closed circuit. The track walk reads the
// running map, so the park is put there for it and the running one put back.
bool CircuitFound(const GameState& state)
{
    // The running game state, tile index and pool end are saved before the park is copied over
    // them; all three are put back after the walk, whether the index rebuild succeeded or not.
    auto running = std::make_unique<GameState>();
    static MapElement* tileIndex[MapTileCount];
    memcpy(running.get(), &gGameState, sizeof(GameState));
    memcpy(tileIndex, gTileIndex, sizeof(tileIndex));
    const uint32_t usedEnd = gElementPoolUsedEnd;
    memcpy(&gGameState, &state, sizeof(GameState));
    bool found = false;
    if (MapRebuildTileIndex()) {
        for (int tile = 0; tile < MapTileCount && !found; tile++) {
            // Tile coordinates become world units, 32 to a tile.
            const int16_t x = static_cast<int16_t>(tile % MapSize * 32), y = static_cast<int16_t>(tile / MapSize * 32);
            for (MapElement* e = MapGetTileElements(x, y); e; ++e) {
                const uint8_t type = TrackElementIs(*e) ? TrackElementTypeGet(*e) : 0;
                // Only the first station piece on each tile is walked, since the inner loop breaks
                // after it; the outer loop then goes on to later tiles until one circuit is found.
                if (type >= TrackStationFront && type <= TrackStationMiddle) {
                    TrackPosition from{x, y, e}, stop;
                    found = TrackCheckCircuit(from, &stop);
                    break;
                }
                if (MapElementRunEnds(e)) break;
            }
        }
    }
    memcpy(&gGameState, running.get(), sizeof(GameState));
    memcpy(gTileIndex, tileIndex, sizeof(tileIndex));
    gElementPoolUsedEnd = usedEnd;
    return found;
}

// The park entrance stands where the park record says; a spawn point lies on
// the usable map's edge, facing off it, on a path; and the paths lead from
// it, edge by joined edge, into the entrance the way guests walk in, with a
// footpath beyond it. Title parks have queue lines and a ride with a circuit.
bool ParkCheck(const GameState& state, bool titlePark, const std::string& name, std::string& error)
{
    const ParkRecord& park = state.park;
    ParkMap map(state);
    auto fail = [&](const char* what) {
        error = name + ": " + what;
        return false;
    };
    // The entrance is stored in world units: dividing x and y by 32 gives the tile, and z by 4
    // gives element height.
    if (park.entranceX == GameCommandNoPosition || park.entranceX < 0 || park.entranceY < 0)
        return fail("no park entrance");
    const int ex = park.entranceX / 32, ey = park.entranceY / 32, eh = park.entranceZ / 4;
    const int ed = park.entranceDirection & 3;
    if (!map.Find(ex, ey, [eh](const MapElement& e) {
            return MapElementTypeOf(e) == MapElementTypeEntrance && EntranceKindGet(e) == EntranceKindPark &&
                   EntrancePartGet(e) == 0 && e.baseHeight == eh;
        }))
        return fail("no park entrance element where the park record has it");
    // The tile one step past the entrance, in its direction, must hold a footpath that is not a
    // queue and has an edge facing back toward the entrance.
    const MapElement* inside = map.PathJoining(ex + CheckStep[ed][0], ey + CheckStep[ed][1], eh, ed);
    if (!inside || PathIsQueue(*inside) || !(PathEdges(*inside) & (1 << ((ed + 2) & 3))))
        return fail("no footpath inside the park entrance");
    // An x of 0xFFFF marks an unused spawn point; the first slot must be in use.
    if (park.spawnPoints[0].x == 0xFFFF)
        return fail("no guest spawn point");
    for (const GuestSpawnPoint& spawn : park.spawnPoints) {
        if (spawn.x == 0xFFFF)
            continue;
        const int sx = spawn.x / 32, sy = spawn.y / 32, sd = spawn.direction & 3;
        const int ox = sx + CheckStep[sd][0], oy = sy + CheckStep[sd][1];
        // The spawn tile must lie inside rows and columns 1 to MapSize - 2, and one step in its
        // direction must land on row or column 0 or MapSize - 1. For example, sx = 1 with
        // direction 0 gives ox = 0 and passes, while direction 2 gives ox = 2 and fails unless y
        // reaches an edge.
        if (sx < 1 || sy < 1 || sx > MapSize - 2 || sy > MapSize - 2 || (ox > 0 && oy > 0 && ox < MapSize - 1 && oy < MapSize - 1))
            return fail("a spawn point is not on the map edge facing off it");
        // The spawn's z times 4 gives the element height it is compared to.
        const int sh = spawn.z * 4;
        const MapElement* start = map.Find(sx, sy, [sh](const MapElement& e) { return PathIs(e) && e.baseHeight == sh; });
        if (!start)
            return fail("no path at a spawn point");
        // Breadth first along joined edges, outside the park's queue lines.
        std::vector<uint8_t> seen(MapTileCount, 0);
        // The vector serves as the queue: index i walks forward while new tiles are appended, so
        // nothing is ever popped.
        std::vector<std::pair<int, const MapElement*>> open{{sy * MapSize + sx, start}};
        seen[sy * MapSize + sx] = 1;
        bool reached = false;
        for (size_t i = 0; i < open.size() && !reached; i++) {
            const int tx = open[i].first % MapSize, ty = open[i].first / MapSize;
            const MapElement& path = *open[i].second;
            for (int d = 0; d < 4 && !reached; d++) {
                if (!(PathEdges(path) & (1 << d)))
                    continue;
                // A path sloping up in direction d leaves that edge 4 higher than its base.
                const int h = path.baseHeight + (PathIsSloped(path) && PathSlopeDirection(path) == d ? 4 : 0);
                const int nx = tx + CheckStep[d][0], ny = ty + CheckStep[d][1];
                // Stepping onto the entrance tile at the entrance height, in the entrance's own
                // direction, is the way guests walk in.
                if (nx == ex && ny == ey && h == eh && d == ed) {
                    reached = true;
                    break;
                }
                const MapElement* next = map.PathJoining(nx, ny, h, d);
                // The neighbour must have an edge facing back, and a tile already seen is not
                // queued again.
                if (!next || !(PathEdges(*next) & (1 << ((d + 2) & 3))) || seen[ny * MapSize + nx])
                    continue;
                seen[ny * MapSize + nx] = 1;
                open.push_back({ny * MapSize + nx, next});
            }
        }
        if (!reached)
            return fail("the paths from a spawn point do not reach the park entrance");
    }
    if (titlePark) {
        bool queue = false;
        // The whole pool is scanned, skipping free slots, for any queue path.
        for (int slot = 0; slot < ElementPoolSize && !queue; slot++)
            queue = PathIs(state.elementPool[slot]) && state.elementPool[slot].typeDirection != MapElementFree &&
                    PathIsQueue(state.elementPool[slot]);
        if (!queue)
            return fail("a title park without a queue line");
        if (!CircuitFound(state))
            return fail("a title park without a ride on a closed circuit");
    }
    return true;
}

// A scenario of the campaign can be won: the month-end check decides its
// objective. The bonus park, installed at the campaign's end, need not be.
bool ScenarioCheck(const Bytes& file, const DatagenScenario& scenario, const std::string& name, bool campaign,
                   std::string& error)
{
    auto state = std::make_unique<GameState>();
    RleReadResult result = RleDecodeFromMemory(file.data(), file.size(), RleKind::Scenario, state.get(),
                                               sizeof(GameState));
    if (result != RleReadResult::Ok) {
        error = name + (result == RleReadResult::BadChecksum ? ": bad checksum"
                        : result == RleReadResult::DataLong  ? ": longer than the park block"
                                                              : ": shorter than the park block");
        return false;
    }
    // Every tile's run of elements is closed inside the pool, so the map loads.
    int tiles = 0;
    // Counting last-flagged elements up to MapTileCount: fewer means some tile's run never closes
    // inside the pool.
    for (int i = 0; i < ElementPoolSize && tiles < MapTileCount; i++)
        if (MapElementIsLast(state->elementPool[i]))
            tiles++;
    if (tiles != MapTileCount) {
        error = name + ": the map has fewer tiles than the park";
        return false;
    }
    // The name is compared up to the length of the scenario-name field.
    if (state->scenarioNumber != scenario.number ||
        strncmp(state->scenarioName, scenario.name, sizeof(state->scenarioName)) != 0) {
        error = name + ": holds another scenario";
        return false;
    }
    const ParkRecord& park = state->park;
    // Only the guests-and-rating and park-value objectives, with a nonzero year, are decided at
    // month end.
    if (campaign && ((park.objectiveType != ObjectiveGuestsAndRating && park.objectiveType != ObjectiveParkValue) ||
                     park.objectiveYear == 0)) {
        error = name + ": an objective the month-end check never decides";
        return false;
    }
    return ParkCheck(*state, DatagenIsTitlePark(scenario.number), name, error);
}

}  // namespace

bool DatagenSelfCheck(const std::string& folder, std::string& error)
{
    Checker c{{}, {}, error};
    // The index file holds the image entries and the other file holds their pixels.
    if (!FileLoad(folder + "/Data/QZG1I.DAT", c.index) || !FileLoad(folder + "/Data/QZG1.DAT", c.pixels)) {
        error = "the image files cannot be read";
        return false;
    }
    if (!ImagesCheck(c))
        return false;
    // Every scenario the unlock rule opens is there, in slot order.
    static_assert(DatagenScenarioCount == ScenarioCompletableCount);
    // Scenario slot i must hold scenario number i, so the scenario list is complete and in order.
    for (int slot = 0; slot < DatagenScenarioCount; slot++)
        if (DatagenScenarios[slot].number != slot) {
            error = "no scenario " + std::to_string(slot);
            return false;
        }
    Bytes file;
    for (const DatagenScenario& scenario : DatagenScenarios) {
        std::string name = "Scenarios/SC" + std::to_string(scenario.number) + ".SC4";
        if (!FileLoad(folder + "/" + name, file)) {
            error = name + " cannot be read";
            return false;
        }
        if (!ScenarioCheck(file, scenario, name, true, error))
            return false;
    }
    if (!FileLoad(folder + "/Data/MP.DAT", file)) {
        error = "Data/MP.DAT cannot be read";
        return false;
    }
    // Every byte has its two nibbles swapped before decoding, e.g. 0x3A becomes 0xA3.
    for (uint8_t& b : file)
        b = static_cast<uint8_t>((b << 4) | (b >> 4));
    // The bonus park is checked with campaign set to false, so its objective is not required to be
    // decidable.
    return ScenarioCheck(file, DatagenBonusScenario, "Data/MP.DAT", false, error);
}
