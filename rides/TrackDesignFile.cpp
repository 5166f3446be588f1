// Design files and pictures: reading, checking and writing them.
#include "rides/TrackDesignFile.h"
#include "engine/FileChannel.h"
#include "engine/RleStream.h"
#include "engine/SavedGame.h"
#include "render/ImageData.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "engine/EngineHooks.h"
#include "ui/Window.h"
#include "zpk/Files.h"
#include <cstdio>
#include <cstring>

// The one design buffer shared by loading, saving, the list window's statistics and placement;
// TrackDesignLoad and the list window's Select read into it, and TrackDesignSave writes it out.
TrackDesignBuffer gTrackDesignBuffer;

namespace {

// The length of the last design file refused as too large, for its message.
int64_t sTooLargeLength;

// Walks the type's vehicle list only up to its RideListEnd marker, so a vehicle listed after the
// marker, or absent, is refused.
bool VehicleOfRideType(uint8_t rideType, uint8_t vehicleType)
{
    for (uint8_t v : RideTypeVehicleLists[rideType]) {
        if (v == RideListEnd) break;
        if (v == vehicleType) return true;
    }
    return false;
}

}  // namespace

// Pieces are two bytes each, so only even offsets are tested: a 0xFF in a piece's second byte is
// not an end. For example, the marker at byte 6 gives 3 pieces.
int TrackDesignPieceCount(const TrackDesignBuffer& design)
{
    for (size_t i = 0; i < TrackDesignListSize; i += 2)
        if (design.list[i] == TrackDesignPieceEnd) return static_cast<int>(i / 2);
    return -1;
}

// Records are four bytes and end at the first all-zero word. memcpy reads the word from the packed
// list without an aligned load, and a zero test gives the same answer in any byte order. At most
// 2000 whole records fit in 8002 bytes, and the last 2 bytes are never read.
int TrackDesignMazeRecordCount(const TrackDesignBuffer& design)
{
    for (size_t i = 0; i + 4 <= TrackDesignListSize; i += 4) {
        uint32_t word;
        std::memcpy(&word, design.list + i, 4);
        if (word == 0) return static_cast<int>(i / 4);
    }
    return -1;
}

bool TrackDesignValid(const TrackDesignBuffer& d)
{
    if (d.colourScheme >= TrackDesignColourSchemeCount) return false;
    if (d.rideType >= RideTypeCount || d.mode >= RideModeCount) return false;
    if (!VehicleOfRideType(d.rideType, d.vehicleType)) return false;
    if (d.rideType == RideTypeMaze) {
        int records = TrackDesignMazeRecordCount(d);
        // Tiles, then exactly one entrance and one exit, last.
        if (records < 3 || records - 2 > TrackDesignMazeTileMax) return false;
        // Only the last two records are checked; tiles get kind 0 and pass. With 5 records, 0 to 2
        // are tiles, 3 must carry the entrance byte and 4 the exit byte, each with r[2] from 0 to
        // 3.
        for (int i = 0; i < records; ++i) {
            const uint8_t* r = d.list + i * 4;
            uint8_t kind = i == records - 2 ? TrackDesignMazeEntrance : i == records - 1 ? TrackDesignMazeExit : 0;
            if (kind != 0 && (r[3] != kind || r[2] > 3)) return false;
        }
        return true;
    }
    int pieces = TrackDesignPieceCount(d);
    // A list without a marker counts -1 and fails here.
    if (pieces < 1 || pieces > TrackDesignPieceMax) return false;
    // Only each piece's first byte, its element type, is range-checked; its second byte is not.
    for (int i = 0; i < pieces; ++i)
        if (d.list[i * 2] >= TrackElementTypeCount) return false;
    return true;
}

// The stream and scratch buffer are static, so the function must not be re-entered. The length is
// checked before anything is read, then the checksum over the whole channel, then a rewind and the
// decode of exactly one buffer-sized block. A length that fails but is within the largest possible
// file is Damaged; only a longer one is TooLarge, and it is kept for the message.
TrackDesignLoadResult TrackDesignReadChannel(const ByteChannel& channel, TrackDesignBuffer& out)
{
    static RleStream stream;
    static TrackDesignBuffer scratch;
    int64_t length = 0;
    if (!RleChannelFitsBlock(channel, sizeof scratch, &length)) {
        if (length <= RleFileSizeMax(sizeof scratch)) return TrackDesignLoadResult::Damaged;
        sTooLargeLength = length;
        return TrackDesignLoadResult::TooLarge;
    }
    if (!RleVerifyDesignChecksum(stream, channel)) return TrackDesignLoadResult::Damaged;
    if (!RleReadRewind(stream, channel) || !RleReadBlock(stream, &scratch, sizeof scratch))
        return TrackDesignLoadResult::Damaged;
    if (!TrackDesignValid(scratch)) return TrackDesignLoadResult::Invalid;
    // The copy comes last, so out keeps its old contents on every failure.
    std::memcpy(&out, &scratch, sizeof out);
    return TrackDesignLoadResult::Ok;
}

TrackDesignLoadResult TrackDesignLoadFile(const char* path, TrackDesignBuffer& out)
{
    int32_t handle = FileOpenForRead(path);
    if (handle == FileHandleNone) return TrackDesignLoadResult::Missing;
    // The handle is closed whatever the read returns.
    TrackDesignLoadResult result = TrackDesignReadChannel(FileChannelOpen(&handle), out);
    FileClose(handle);
    return result;
}

const char* TrackDesignLoadRefusal(TrackDesignLoadResult result)
{
    switch (result) {
    case TrackDesignLoadResult::Ok:
    case TrackDesignLoadResult::Missing: return nullptr;
    case TrackDesignLoadResult::Damaged: return "checksum or length of the file wrong";
    case TrackDesignLoadResult::Invalid: return "a design no ride can build";
    // The text lives in a static, so it holds only until the next TooLarge message.
    case TrackDesignLoadResult::TooLarge: {
        static FileTooLargeWords words;
        words = FileTooLarge(sTooLargeLength, RleFileSizeMax(sizeof(TrackDesignBuffer)), "any design takes");
        return words.text;
    }
    }
    return nullptr;
}

const char* TrackDesignFileDamage(const char* path)
{
    // A scratch target keeps gTrackDesignBuffer untouched; only the message matters here.
    static TrackDesignBuffer scratch;
    return TrackDesignLoadRefusal(TrackDesignLoadFile(path, scratch));
}

bool TrackDesignLoad() { return TrackDesignLoadFile(gLoadSaveFileName, gTrackDesignBuffer) == TrackDesignLoadResult::Ok; }

// Returns false when the replacement cannot start, or when it is not committed because a write
// failed. The checksum is written after the stream is finished.
bool TrackDesignSave()
{
    EngineHook(gEngineHooks.constructionWindowsClose);
    FileReplacement file;
    if (!FileReplacementBegin(file, gLoadSaveFileName)) return false;
    static RleStream stream;
    RleWriteBegin(stream, FileChannelOpen(&file.handle));
    RleWriteBlock(stream, &gTrackDesignBuffer, sizeof gTrackDesignBuffer);
    RleWriteFinish(stream);
    RleWriteDesignChecksum(stream);
    if (!FileReplacementEnd(file, !stream.writeError, FileReplacementMode::Replace)) return false;
    ScreenInvalidateAll();
    return true;
}

bool TrackDesignPictureValid(const uint8_t* bytes, size_t length)
{
    // The fields must match those PicturePaint draws with, or a picture checked here could be
    // drawn differently.
    if (bytes == nullptr || length == 0 || length > TrackDesignPictureFileMax) return false;
    ImageEntry entry = {};
    entry.width = TrackDesignPictureWidth;
    entry.height = TrackDesignPictureHeight;
    entry.flags = ImageFlagRle | ImageFlagTransparent;
    return ImageEntryDataValid(entry, bytes, length);
}

const char* TrackDesignPictureTooLarge(const char* path)
{
    const int64_t size = FileSizeOfPath(path);
    if (size <= static_cast<int64_t>(TrackDesignPictureFileMax)) return nullptr;
    static FileTooLargeWords words;
    words = FileTooLarge(size, TrackDesignPictureFileMax, "any picture takes");
    return words.text;
}

bool TrackDesignFileNameFromRideName(const char* name, char* out, size_t outSize)
{
    if (outSize == 0) return false;
    size_t n = 0;
    // For example, with outSize 5, "abcdefg" gives "abcd": one byte stays for the terminator.
    // Non-ASCII bytes are dropped, so letters outside ASCII vanish rather than being cut
    // mid-character.
    for (size_t i = 0; name[i] != 0; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // Control and format bytes of the text, and anything that would
        // leave the tracks folder or name a drive.
        if (c < 0x20 || c == 0x7F || c >= 0x80 || c == '/' || c == '\\' || c == ':') continue;
        if (n + 1 >= outSize) break;
        out[n++] = static_cast<char>(c);
    }
    // Neither "." nor ".." names a file.
    while (n > 0 && (out[n - 1] == '.' || out[n - 1] == ' ')) --n;
    out[n] = 0;
    return n > 0;
}
