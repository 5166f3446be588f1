// The file named on the command line: a saved game is loaded, a scenario or
// a track design (with its picture) is installed.
#include "engine/SavedGame.h"
#include "engine/DataFiles.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/ScenarioIndex.h"
#include "engine/EngineHooks.h"
#include "engine/GameStateValidate.h"
#include "zpk/Files.h"
#include <cstdio>
#include <cstring>

namespace {

char sCommandLine[SaveNameSize];
bool sCommandLineTooLong;
bool sCommandLineTaken;
// The extension of a command line too long to keep, for its refusal's window.
char sTooLongExtension[5];

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The last component of a path, or null when the path has no separator.
char* LastComponent(char* path)
{
    char* last = nullptr;
    for (char* p = path; *p; ++p)
        if (IsSeparator(*p)) last = p + 1;
    return last;
}

// Puts the name the file really has on disk in place of the last component.
void LongNameTake(char* path)
{
    // A wildcard would make the search pick some other file: only plain names.
    if (std::strpbrk(path, "*?")) return;
    FindRecord record;
    int32_t search = FileFindFirst(path, &record);
    if (search == -1) return;
    FileFindClose(search);
    char* last = LastComponent(path);
    char* start = last ? last : path;
    size_t room = SaveNameSize - static_cast<size_t>(start - path);
    size_t n = strnlen(record.name, sizeof record.name);
    if (n == 0 || n >= room) return;
    std::memcpy(start, record.name, n + 1);
}

bool ExtensionIs(const char* extension, const char* wanted)
{
    if (std::strlen(extension) != 4) return false;
    for (int i = 0; i < 4; ++i) {
        char c = extension[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != wanted[i]) return false;
    }
    return true;
}

// The destination in a directory of the game for the file the path names;
// false when the path has no directory part or the result does not fit.
bool DestinationBuild(char* path, const char* searchPattern, char* out, size_t size)
{
    const char* name = LastComponent(path);
    if (!name || !*name) return false;
    char directory[SaveNameSize];
    DirectoryOfPath(searchPattern, directory, sizeof directory);
    int n = std::snprintf(out, size, "%s%s", directory, name);
    return n >= 0 && static_cast<size_t>(n) < size;
}

// The window a file of this extension gets when it is refused, or
// StringIdNone for none of the game's kinds.
StringId RefusalTitle(const char* extension)
{
    if (ExtensionIs(extension, ".SV4")) return StringIdGameLoadFailed;
    if (ExtensionIs(extension, ".SC4")) return StringIdScenarioDamaged;
    if (ExtensionIs(extension, ".TD4") || ExtensionIs(extension, ".TP4")) return StringDesignLoadFailed;
    return StringIdNone;
}

void SavedGameOpen(const char* path)
{
    gIntroState = 0;
    std::memcpy(gLoadSaveFileName, path, SaveNameSize);
    std::memcpy(gSaveGamePath, path, SaveNameSize);
    if (!GameLoad()) EngineErrorWindowOpen(StringIdGameLoadFailed, StringIdNone);
}

void ScenarioInstall(char* path)
{
    gIntroState = 0;
    char destination[SaveNameSize];
    if (!ScenarioLoad(path)) {
        std::fprintf(stderr, "scenario refused: %s: %s\n", path, GameStateRefusal());
        EngineGameReset();
        EngineErrorWindowOpen(StringIdScenarioDamaged, StringIdNone);
        return;
    }
    if (!DestinationBuild(path, gScenarioSearchPattern, destination, sizeof destination) ||
        !FileCopyIfAbsent(path, destination)) {
        EngineGameReset();
        EngineErrorWindowOpen(StringIdScenarioPresent, StringIdNone);
        return;
    }
    ScenarioIndexLoad();
    EngineGameReset();
    EngineErrorWindowOpen(StringIdScenarioInstalled, StringIdNone);
}

void TrackDesignInstall(char* path, char* extension)
{
    gIntroState = 0;
    char destination[SaveNameSize];
    std::memcpy(extension, ".TD4", 4);
    // A damaged design is not installed as if it were one (a missing one
    // fails the copy below).
    if (const char* damage = gEngineHooks.trackDesignDamage ? gEngineHooks.trackDesignDamage(path) : nullptr) {
        std::fprintf(stderr, "track design refused: %s: %s\n", path, damage);
        EngineErrorWindowOpen(StringDesignLoadFailed, StringIdNone);
        return;
    }
    if (!DestinationBuild(path, gTrackDesignSearchPattern, destination, sizeof destination) ||
        !FileCopyIfAbsent(path, destination)) {
        // Nothing was installed: no success message after this one.
        EngineErrorWindowOpen(StringIdTrackDesignPresent, StringIdNone);
        return;
    }
    // The picture is optional; one larger than any picture is left behind
    // rather than copied whole.
    std::memcpy(extension, ".TP4", 4);
    std::memcpy(destination + std::strlen(destination) - 4, ".TP4", 4);
    if (const char* tooLarge = gEngineHooks.trackPictureTooLarge ? gEngineHooks.trackPictureTooLarge(path) : nullptr)
        std::fprintf(stderr, "track design picture not installed: %s: %s\n", path, tooLarge);
    else
        FileCopyIfAbsent(path, destination);
    EngineErrorWindowOpen(StringIdTrackDesignInstalled, StringIdNone);
}

}  // namespace

void CommandLineFileSet(const char* text)
{
    sCommandLineTaken = false;
    sCommandLine[0] = 0;
    if (!text) return;
    while (*text == ' ' || *text == '\t') ++text;
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t' || text[n - 1] == '\n' || text[n - 1] == '\r')) --n;
    // A path longer than the game's file names is refused, never cut.
    sCommandLineTooLong = n >= SaveNameSize;
    sTooLongExtension[0] = 0;
    if (!sCommandLineTooLong) {
        std::memcpy(sCommandLine, text, n);
        sCommandLine[n] = 0;
        return;
    }
    std::memcpy(sTooLongExtension, text + n - 4, 4);
    sTooLongExtension[4] = 0;
    if (RefusalTitle(sTooLongExtension) != StringIdNone)
        std::fprintf(stderr, "command line refused: %.*s: a path of %zu characters, longer than %d\n",
                     static_cast<int>(n), text, n, SaveNameSize - 1);
}

void CommandLineFileProcess()
{
    if (sCommandLineTaken) {
        if (GameTitleMode() && gScenarioRescanRequested) {
            gScenarioRescanRequested = false;
            ScenarioIndexLoad();
            EngineGameReset();
        }
        return;
    }
    sCommandLineTaken = true;
    if (sCommandLineTooLong) {
        const StringId title = RefusalTitle(sTooLongExtension);
        if (title != StringIdNone) {
            gIntroState = 0;
            EngineErrorWindowOpen(title, StringIdNone);
        }
        return;
    }
    if (sCommandLine[0] == 0) return;
    char path[SaveNameSize];
    std::memcpy(path, sCommandLine, sizeof path);
    LongNameTake(path);
    char* extension = std::strrchr(path, '.');
    if (!extension) return;
    if (ExtensionIs(extension, ".SV4"))
        SavedGameOpen(path);
    else if (ExtensionIs(extension, ".SC4"))
        ScenarioInstall(path);
    else if (ExtensionIs(extension, ".TD4") || ExtensionIs(extension, ".TP4"))
        TrackDesignInstall(path, extension);
}
