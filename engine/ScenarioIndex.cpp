// The scenario index SC.IDX: read, checked against the scenario files and
// rebuilt from them, written scrambled word by word.
#include "engine/ScenarioIndex.h"
#include "engine/DataFiles.h"
#include "engine/FileChannel.h"
#include "engine/GameStateValidate.h"
#include "engine/RleStream.h"
#include "engine/SavedGame.h"
#include "engine/StringIds.h"
#include "zpk/Files.h"
#include <cstdio>
#include <cstring>

// The one index the game uses: ScenarioIndexLoad fills it, and every other function here reads or
// changes it in place.
ScenarioIndex gScenarioIndex;

namespace {

constexpr uint32_t ScrambleAdd = 0x5D2E7A14u;
// The 14864-byte record divides into exactly 3716 words, so scrambling covers every byte of it.
constexpr int ScrambleWords = sizeof(ScenarioIndex) / 4;
const uint8_t ScenarioOrdinals[ScenarioBuiltInCount] = {2, 7, 0, 5, 1, 4, 11, 6, 8, 14, 15,
                                                        9, 16, 3, 13, 17, 10, 19, 12, 18, 20, 21};
// Numbers in this range are never entered in the index, here or in ScenarioIndexRepair, which
// treats a filled slot among them as damage.
constexpr int ScenarioNumbersUnlistedFirst = 40, ScenarioNumbersUnlistedLast = 99;

// Each rescanned file is read here, never over the running park.
GameState sScratch;

// SC.IDX sits in the scenario folder: the directory part of the search pattern with the name
// appended. snprintf returns the length it needed, so a result of size or more means the path was
// cut short, and it is refused.
bool IndexPath(char* out, size_t size) {
    if (gScenarioSearchPattern[0] == 0) return false;  // no installation: nowhere to keep it
    char directory[SaveNameSize];
    DirectoryOfPath(gScenarioSearchPattern, directory, sizeof directory);
    const int n = std::snprintf(out, size, "%sSC.IDX", directory);
    return n > 0 && static_cast<size_t>(n) < size;
}

// The files the search pattern finds, one call per file with its name and size.
template <typename Visit>
void ScenarioFilesEach(Visit visit) {
    FindRecord record;
    const int32_t search = FileFindFirst(gScenarioSearchPattern, &record);
    if (search == -1) return;
    do {
        // In a do-while, continue jumps to the FileFindNext test, so a directory is skipped
        // without ending the search.
        if (record.attributes & FileAttributeDirectory) continue;
        visit(record);
    } while (FileFindNext(search, &record));
    FileFindClose(search);
}

uint64_t ScenarioFilesTotalSize() {
    uint64_t total = 0;
    // The 64-bit size is built from its halves: sizeHigh 1 and sizeLow 5 give 4294967301.
    ScenarioFilesEach([&](const FindRecord& r) { total += (uint64_t)r.sizeHigh << 32 | r.sizeLow; });
    return total;
}

// Copies at most size - 1 bytes and zero-fills the rest, so the field always ends in a NUL and
// keeps nothing of its earlier contents: a 20-character text copied into 16 bytes keeps 15
// characters. size must be at least 1.
void BoundedCopy(char* out, size_t size, const char* text) {
    const size_t n = strnlen(text, size - 1);
    std::memcpy(out, text, n);
    std::memset(out + n, 0, size - n);
}

// Only the lists of file names and shown names are rebuilt; completions, chart names and the lock
// mask stay as they were loaded or repaired.
void Rescan() {
    ScenarioIndex& index = gScenarioIndex;
    std::memset(index.fileNames, 0, sizeof index.fileNames);
    std::memset(index.names, 0, sizeof index.names);
    index.count = 0;
    uint64_t total = 0;
    char directory[SaveNameSize];
    DirectoryOfPath(gScenarioSearchPattern, directory, sizeof directory);
    ScenarioFilesEach([&](const FindRecord& r) {
        // Every file found counts toward the total, listed or not, so the stored total matches
        // what ScenarioFilesTotalSize sums at the next load.
        total += (uint64_t)r.sizeHigh << 32 | r.sizeLow;
        // A name longer than the index holds is skipped: it could not be started again.
        const size_t length = strnlen(r.name, sizeof r.name);
        // The field needs room for the NUL: with 16 bytes, names of up to 15 characters are kept.
        if (length >= sizeof index.fileNames[0]) return;
        char path[SaveNameSize];
        const int n = std::snprintf(path, sizeof path, "%s%s", directory, r.name);
        if (n < 0 || n >= static_cast<int>(sizeof path)) return;
        if (!GameStateReadFile(path, RleKind::Scenario, sScratch)) {
            // Left out of the list; said as the list is built.
            char shown[2 * SaveNameSize];
            FilePathShown(path, shown, sizeof shown);
            std::fprintf(stderr, "scenario not listed: %s: %s\n", shown, GameStateRefusal());
            return;
        }
        const int number = sScratch.scenarioNumber;
        // Numbers of 128 and up have no slot, and those in the unlisted range are left out as
        // above.
        if (number >= ScenarioSlotCount) return;
        if (number >= ScenarioNumbersUnlistedFirst && number <= ScenarioNumbersUnlistedLast) return;
        BoundedCopy(index.names[number], sizeof index.names[number], ScenarioNameOf(sScratch));
        BoundedCopy(index.fileNames[number], sizeof index.fileNames[number], r.name);
        index.count++;
    });
    // Stored low word first, the order in which ScenarioIndexLoad recombines it.
    index.totalSize[0] = static_cast<uint32_t>(total);
    index.totalSize[1] = static_cast<uint32_t>(total >> 32);
}

uint32_t RotateRight(uint32_t w, int n) { return w >> n | w << (32 - n); }

}  // namespace

// The words are copied out and back with memcpy, so the packed record is worked on as 32-bit
// values without reinterpreting its storage.
void ScenarioIndexScramble(ScenarioIndex& index) {
    uint32_t words[ScrambleWords];
    std::memcpy(words, &index, sizeof words);
    for (uint32_t& w : words) w = RotateRight(w + ScrambleAdd, 5);
    std::memcpy(&index, words, sizeof words);
}

void ScenarioIndexUnscramble(ScenarioIndex& index) {
    uint32_t words[ScrambleWords];
    std::memcpy(words, &index, sizeof words);
    // Rotating right by 27 is the same as rotating left by 5. That undoes the scramble's rotation
    // before the added constant is taken away, and the steps must run in this reverse order.
    for (uint32_t& w : words) w = RotateRight(w, 27) - ScrambleAdd;
    std::memcpy(&index, words, sizeof words);
}

void ScenarioIndexSave() {
    char path[SaveNameSize];
    if (!IndexPath(path, sizeof path)) return;
    // A separate copy is scrambled, so gScenarioIndex stays plain in memory.
    static ScenarioIndex scrambled;
    scrambled = gScenarioIndex;
    ScenarioIndexScramble(scrambled);
    // Written whole or not at all: the old index stays until the new one is complete.
    FileReplacement file;
    if (!FileReplacementBegin(file, path)) return;
    static RleStream stream;
    RleWriteBegin(stream, FileChannelOpen(&file.handle));
    RleWriteBlock(stream, &scrambled, sizeof scrambled);
    RleWriteFinish(stream);
    // The checksum kind must match the one ScenarioIndexLoad verifies with.
    RleWriteChecksum(stream, RleKind::SavedGame);
    // The replacement is committed only when no write failed; otherwise the old SC.IDX stays.
    FileReplacementEnd(file, !stream.writeError, FileReplacementMode::Replace);
}

void ScenarioIndexLoad() {
    ScenarioIndex& index = gScenarioIndex;
    char path[SaveNameSize];
    bool read = false;
    if (IndexPath(path, sizeof path)) {
        int32_t handle = FileOpenForRead(path);
        if (handle != FileHandleNone) {
            static RleStream stream;
            static ScenarioIndex scratch;
            const ByteChannel channel = FileChannelOpen(&handle);
            int64_t length = 0;
            // The checks stop at the first failure: the size must fit the block, the checksum must
            // hold, and only then is the stream rewound and decoded. The first check sets length
            // even when it fails.
            read = RleChannelFitsBlock(channel, sizeof scratch, &length) &&
                   RleVerifyChecksum(stream, channel, RleKind::SavedGame) && RleReadRewind(stream, channel) &&
                   RleReadBlock(stream, &scratch, sizeof scratch);
            FileClose(handle);
            // Only a file that is too large is reported; other failures fall silently through to
            // the rebuild below.
            if (length > RleFileSizeMax(sizeof scratch)) {
                char shown[2 * SaveNameSize];
                FilePathShown(path, shown, sizeof shown);
                std::fprintf(stderr, "scenario index not read: %s: %s; it is rebuilt\n", shown,
                             FileTooLarge(length, RleFileSizeMax(sizeof scratch), "an index takes").text);
            }
            // Unscrambled only after the whole read succeeded, so a failed read leaves
            // gScenarioIndex untouched until it is reset below.
            if (read) {
                ScenarioIndexUnscramble(scratch);
                index = scratch;
            }
        }
    }
    if (!read) {
        // A new index: nothing is completed, and the lock mask is that of a new player.
        std::memset(&index, 0, sizeof index);
        for (int32_t& best : index.bestValues) best = ScenarioNotCompleted;
        index.lockMask = ScenarioLockMaskNew;
    } else {
        // Kept so that any change the repair made is written back, even when no rebuild is needed.
        static ScenarioIndex before;
        before = index;
        const bool listDamaged = ScenarioIndexRepair(index);
        const uint64_t stored = (uint64_t)index.totalSize[1] << 32 | index.totalSize[0];
        // A damaged list, or a change in the total size of the scenario files, leads to a rebuild,
        // which keeps the repaired completions and lock mask.
        if (!listDamaged && stored == ScenarioFilesTotalSize()) {
            if (std::memcmp(&before, &index, sizeof index) != 0) ScenarioIndexSave();
            return;
        }
    }
    Rescan();
    ScenarioIndexSave();
}

bool ScenarioIndexChartNameSet(int slot, const char* name) {
    if (slot < 0 || slot >= ScenarioSlotCount || name == nullptr || name[0] == 0) return false;
    char* chart = gScenarioIndex.chartNames[slot];
    std::memset(chart, 0, sizeof gScenarioIndex.chartNames[0]);
    // At most 31 bytes are copied after the zero fill, so the last byte stays a NUL.
    std::memcpy(chart, name, strnlen(name, sizeof gScenarioIndex.chartNames[0] - 1));
    ScenarioIndexSave();
    return true;
}

void ScenarioIndexUnlock(int scenario) {
    // The range check also keeps the shift below 32 bits, where it would be undefined; slots 32
    // and up are never locked.
    if (scenario >= 0 && scenario < ScenarioLockableSlots) gScenarioIndex.lockMask &= ~(1u << scenario);
}

bool ScenarioIndexLocked(int slot) {
    return slot >= 0 && slot < ScenarioLockableSlots && (gScenarioIndex.lockMask >> slot & 1);
}

const char* ScenarioIndexFileName(int slot) {
    // The result lives in a static buffer that the next call overwrites; a slot out of range gives
    // a literal "".
    static char name[sizeof gScenarioIndex.fileNames[0]];
    if (slot < 0 || slot >= ScenarioSlotCount) return "";
    // Copying through BoundedCopy terminates the result even when a stored field has no NUL.
    BoundedCopy(name, sizeof name, gScenarioIndex.fileNames[slot]);
    return name;
}

const char* ScenarioIndexName(int slot) {
    static char name[sizeof gScenarioIndex.names[0]];
    if (slot < 0 || slot >= ScenarioSlotCount) return "";
    BoundedCopy(name, sizeof name, gScenarioIndex.names[slot]);
    return name;
}

int ScenarioOrdinalOf(int number) {
    return number >= 0 && number < ScenarioBuiltInCount ? ScenarioOrdinals[number] : -1;
}

int ScenarioNumberOfOrdinal(int ordinal) {
    // A linear search, in which the first number with that ordinal wins.
    for (int n = 0; n < ScenarioBuiltInCount; ++n)
        if (ScenarioOrdinals[n] == ordinal) return n;
    return -1;
}

uint16_t ScenarioDescriptionText(int number) {
    const int ordinal = ScenarioOrdinalOf(number);
    return ordinal < 0 ? StringIdNone : static_cast<uint16_t>(StringScenarioDescriptionFirst + ordinal);
}
