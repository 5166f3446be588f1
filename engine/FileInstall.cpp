// File names built from park and index texts, the copies that install
// scenarios and track designs, the default save name and the file dialogs.
#include "engine/SavedGame.h"
#include "engine/DataFiles.h"
#include "engine/LandscapeScratch.h"
#include "engine/ScenarioIndex.h"
#include "zpk/Files.h"
#include "zpk/TextCharacters.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool FileCopy(const char* source, const char* destination, bool nibbleSwap)
{
    int32_t existing = FileOpenForRead(destination);
    if (existing != FileHandleNone) {
        FileClose(existing);
        return false;
    }
    int32_t in = FileOpenForRead(source);
    if (in == FileHandleNone) return false;
    int32_t length = FileSeekFromEnd(in, 0);
    if (length < 0 || FileSeekFromStart(in, 0) != 0) {
        FileClose(in);
        return false;
    }
    // Through a temporary: a failed copy leaves no half file, and a file or
    // link planted under the destination's name is never written through.
    FileReplacement out;
    if (!FileReplacementBegin(out, destination)) {
        FileClose(in);
        return false;
    }
    // The landscape scratch area is free outside map generation.
    uint8_t* buffer = gLandscapeScratch;
    constexpr int32_t Piece = sizeof gLandscapeScratch;
    bool ok = true;
    for (int32_t left = length; ok && left > 0;) {
        int32_t piece = std::min(left, Piece);
        ok = FileRead(in, buffer, static_cast<uint32_t>(piece), Piece) == piece;
        if (ok && nibbleSwap)
            for (int32_t i = 0; i < piece; ++i) buffer[i] = static_cast<uint8_t>(buffer[i] << 4 | buffer[i] >> 4);
        ok = ok && FileWrite(out.handle, buffer, static_cast<uint32_t>(piece)) == piece;
        left -= piece;
    }
    FileClose(in);
    return FileReplacementEnd(out, ok, FileReplacementMode::IfAbsent);
}

bool PathJoin(char* out, size_t size, const char* a, const char* b, const char* c = "")
{
    int n = std::snprintf(out, size, "%s%s%s", a, b, c);
    return n >= 0 && static_cast<size_t>(n) < size;
}

}  // namespace

bool FileNameFromText(const char* text, size_t size, char* out, size_t outSize)
{
    if (outSize == 0) return false;
    size_t n = 0;
    for (size_t i = 0; i < size && text[i] != 0; ++i) {
        char c = text[i];
        if (IsSeparator(c) || c == ':') continue;
        if (n + 1 >= outSize) {
            out[0] = 0;
            return false;
        }
        out[n++] = c;
    }
    out[n] = 0;
    return n > 0;
}

void DirectoryOfPath(const char* path, char* out, size_t outSize)
{
    if (outSize == 0) return;
    size_t end = 0;
    for (size_t i = 0; path[i] != 0; ++i)
        if (IsSeparator(path[i])) end = i + 1;
    if (end >= outSize) end = 0;  // a directory that does not fit is no directory
    std::memcpy(out, path, end);
    out[end] = 0;
}

bool FileCopyIfAbsent(const char* source, const char* destination) { return FileCopy(source, destination, false); }

bool FileCopyNibbleSwapped(const char* source, const char* destination)
{
    return FileCopy(source, destination, true);
}

void DefaultSaveNameBuild()
{
    std::snprintf(gSaveGamePath, sizeof gSaveGamePath, "%s", gSavedGamesPath);
    // The name in the game's characters; on disk names are UTF-8.
    char text[ScenarioNameSize + 1], utf8[ScenarioNameSize * 3 + 1], name[sizeof utf8];
    std::snprintf(text, sizeof text, "%.*s", ScenarioNameSize, ScenarioNameOf(gGameState));
    if (!TextToUtf8(text, utf8, sizeof utf8)) return;
    if (!FileNameFromText(utf8, sizeof utf8, name, sizeof name)) return;
    char path[SaveNameSize];
    if (PathJoin(path, sizeof path, gSavedGamesPath, name, ".SV4")) std::memcpy(gSaveGamePath, path, sizeof path);
}

// Set by the bonus install; carried out at the next title-screen frame.
bool gScenarioRescanRequested;

void ScenarioInstallBonus()
{
    char source[DataFilePathSize], directory[SaveNameSize], destination[SaveNameSize];
    std::snprintf(source, sizeof source, "%s", DataFileGetPath(DataFileBonusScenario));
    DirectoryOfPath(gScenarioSearchPattern, directory, sizeof directory);
    // A scenario once its halves are exchanged: never longer than a park's file.
    const int64_t size = FileSizeOfPath(source);
    if (size > RleFileSizeMax(sizeof(GameState))) {
        char shown[2 * DataFilePathSize];
        FilePathShown(source, shown, sizeof shown);
        std::fprintf(stderr, "bonus scenario not installed: %s: %s\n", shown,
                     FileTooLarge(size, RleFileSizeMax(sizeof(GameState)), "any park takes").text);
    } else if (PathJoin(destination, sizeof destination, directory, "SC21.SC4")) {
        FileCopyNibbleSwapped(source, destination);
    }
    ScenarioIndexUnlock(BonusScenarioNumber);
    ScenarioIndexSave();
    gScenarioRescanRequested = true;
}
