// The game's directories and the data-file search.
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "engine/SavedGame.h"
#include "engine/Settings.h"
#include "zpk/Files.h"
#include "zpk/StartupMessage.h"
#include "zpk/System.h"
#include "zpk/TextInputDialog.h"
#include "engine/StringIds.h"
#include <cstdio>
#include <cstring>

constexpr const char* InsertDiscTitle = "Quorvane";  // text 1955
constexpr const char* InsertDiscPrompt = "Please insert your Quorvane CD in the following drive:-";  // text 1956

const char* const DataFileNameTable[DataFileCount] = {
    "Data\\QZG1.DAT",  "Data\\QZG1I.DAT", "Data\\QZS1.DAT",  "Data\\QZS2.DAT",  "Data\\QZS4.DAT",
    "Data\\QZS5.DAT",  "Data\\QZS6.DAT",  "Data\\QZS7.DAT",  "Data\\QZS8.DAT",  "Data\\QZS9.DAT",
    "Data\\QZS10.DAT", "Data\\QZS11.DAT", "Data\\QZS12.DAT", "Data\\QZS13.DAT", "Data\\QZS14.DAT",
    "Data\\QZS15.DAT", "Data\\QZS16.DAT", "Data\\QZS3.DAT",  "Data\\GAME.CFG",  "Data\\TUTL.DAT",
    "Data\\KANJI.DAT", "Data\\QZS17.DAT", "Data\\MP.DAT",
};
uint8_t gDataFileSetupPathFlags[DataFileCount];

SetupSettings gSetupSettings;
char gGameDirectoryPath[260];
char gSavedGamesPath[260];
char gScenarioSearchPattern[260];
char gTrackDesignSearchPattern[260];

// A name that does not fit is left empty rather than cut to another path.
static void NameBuild(char* out, size_t size, const char* base, const char* tail) {
    int n = std::snprintf(out, size, "%s%s", base, tail);
    if (n < 0 || (size_t)n >= size) out[0] = 0;
}

// Base, a '\' unless the base ends with one, and the file's name.
static void DataFilePathBuild(const char* base, int index, char* out, size_t size) {
    size_t n = strnlen(base, sizeof gSetupSettings.path);
    const char* slash = n > 0 && base[n - 1] == '\\' ? "" : "\\";
    std::snprintf(out, size, "%.*s%s%s", (int)n, base, slash, DataFileNameTable[index]);
}

const char* DataFileGetPath(int index) {
    static char sPath[DataFilePathSize];
    sPath[0] = 0;
    if (index < 0 || index >= DataFileCount) return sPath;
    DataFilePathBuild(gDataFileSetupPathFlags[index] ? gSetupSettings.setupPath : gSetupSettings.path, index, sPath,
                      sizeof sPath);
    return sPath;
}

static bool DataFileExists(int index) {
    int32_t h = FileOpenForRead(DataFileGetPath(index));
    if (h == FileHandleNone) return false;
    FileClose(h);
    return true;
}

// Each file from the install or else the source directory; the first one
// found in neither, or DataFileNone.
static int DataFilesPlace() {
    for (int i = 0; i < DataFileCount; i++) {
        gDataFileSetupPathFlags[i] = 0;
        if (DataFileExists(i) || i == DataFileSettings) continue;
        gDataFileSetupPathFlags[i] = 1;
        if (!DataFileExists(i)) return i;
    }
    return DataFileNone;
}

int DataFilesFind() {
    if (DataFilesPlace() == DataFileNone) return DataFileNone;
    TextInputDialogRun(InsertDiscTitle, InsertDiscPrompt, gSetupSettings.setupPath, sizeof gSetupSettings.setupPath);
    return DataFilesPlace();  // the whole search again with the new source directory
}

// The data file named as the player finds it, and the two places it was
// looked for: one line on standard error, a part a line in detail.
static void DataFileMissingSay(int index, char* detail, size_t capacity) {
    char name[64], built[DataFilePathSize], underPath[DataFilePathSize], underSetupPath[DataFilePathSize];
    std::snprintf(name, sizeof name, "%s", DataFileNameTable[index]);
    for (char* c = name; *c; c++)
        if (*c == '\\') *c = '/';
    DataFilePathBuild(gSetupSettings.path, index, built, sizeof built);
    FilePathShown(built, underPath, sizeof underPath);
    DataFilePathBuild(gSetupSettings.setupPath, index, built, sizeof built);
    FilePathShown(built, underSetupPath, sizeof underSetupPath);
    StartupMessage("data file %s is missing or cannot be read: looked for as %s and as %s", name, underPath,
                   underSetupPath);
    std::snprintf(detail, capacity, "%s, looked for as\n%s\nand as\n%s", name, underPath, underSetupPath);
}

void SoundQualityFromMemory(uint32_t physicalMemory) {
    static const uint8_t slots[3] = {2, 4, 6}, channels[3] = {3, 5, 6};
    uint8_t q = physicalMemory > (32u << 20) ? 2 : physicalMemory > (16u << 20) ? 1 : 0;
    gGameSettings.soundQuality = q;
    gGameSettings.vehicleSoundSlots = slots[q];
    gGameSettings.effectChannels = channels[q];
}

// The installation folder the game may write in: a setup record with a
// Path that leaves room for the game's own names. Anything else would make
// the current folder, the file-system root or another folder the
// installation. What is wrong goes to standard error as one line, and into
// detail for the report's box, a part a line. A Path that names no folder
// runs (the data files may all lie under SetupPath) and is only named.
static bool InstallPathUsable(char* detail, size_t capacity) {
    if (!SetupSettingsRead(&gSetupSettings, "Quorvane Setup")) {
        char places[3000];
        SetupPlacesDescribe(places, sizeof places, ", then ");
        StartupMessage("no setup file found; it is looked for in %s", places);
        SetupPlacesDescribe(places, sizeof places, "\n");
        std::snprintf(detail, capacity, "no setup file found; it is looked for in\n%s", places);
        return false;
    }
    const char* path = gSetupSettings.path;
    char reason[SetupProblemSize + 2 * sizeof gSetupSettings.path];
    reason[0] = 0;
    if (!path[0])
        std::snprintf(reason, sizeof reason, "%s", gSetupProblem);
    else if (std::strlen(path) > InstallPathLengthMax)
        std::snprintf(reason, sizeof reason, "Path is longer than %zu characters, leaving no room for the game's folders: %s",
                      InstallPathLengthMax, path);
    char setupFile[4096];
    if (!SetupFileFind(setupFile, sizeof setupFile, nullptr)) setupFile[0] = 0;
    if (!reason[0]) {
        if (const PathKind kind = PathKindOf(path); kind != PathKindFolder)
            StartupMessage("%s: Path %s %s: the game finds no scenario, saved game or track design there, and "
                           "can save none, nor its settings",
                           setupFile, path, kind == PathKindMissing ? "does not exist" : "is not a folder");
        return true;
    }
    StartupMessage("%s: %s", setupFile, reason);
    std::snprintf(detail, capacity, "%s:\n%s", setupFile, reason);
    return false;
}

void GameDirectoriesInit() {
    gSetupSettings = SetupSettings{};
    gGameDirectoryPath[0] = gSavedGamesPath[0] = gScenarioSearchPattern[0] = gTrackDesignSearchPattern[0] = 0;
    char detail[9000];
    if (!InstallPathUsable(detail, sizeof detail)) {
        FatalErrorExitWithTitle(StringGameInitFailed, StringIdDataFileMissing, detail);
        return;
    }
    const char* path = gSetupSettings.path;
    NameBuild(gGameDirectoryPath, sizeof gGameDirectoryPath, path, "\\");
    NameBuild(gSavedGamesPath, sizeof gSavedGamesPath, path, "\\Saved Games\\");
    NameBuild(gScenarioSearchPattern, sizeof gScenarioSearchPattern, path, "\\Scenarios\\*.SC4");
    NameBuild(gTrackDesignSearchPattern, sizeof gTrackDesignSearchPattern, path, "\\Tracks\\*.TD4");
    DefaultSaveNameBuild();
    if (SingleInstanceCheck("Quorvane")) {
        FatalErrorExitWithTitle(StringGameInitFailed, StringIdAnotherInstance);
        return;
    }
    // Only this instance runs, so no save is under way beside them.
    SaveTemporariesRemove(gSavedGamesPath);
    if (const int missing = DataFilesFind(); missing != DataFileNone) {
        DataFileMissingSay(missing, detail, sizeof detail);
        FatalErrorExitWithTitle(StringGameInitFailed, StringIdDataFileMissing, detail);
        return;
    }
    SoundQualityFromMemory(gSystemInfo.totalPhysicalMemory);
}
