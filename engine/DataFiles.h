// Where the game is installed and where each of its data files lies: the
// directory names built at start and the search of the data files under the
// install directory, then the source directory, then one prompt.
#pragma once
#include <cstddef>
#include <cstdint>
#include "zpk/Setup.h"

constexpr int DataFileCount = 23;
constexpr int DataFileNone = -1;
constexpr int DataFilePathSize = 520;
enum DataFileId {
    DataFileImages = 0,
    DataFileImageIndex = 1,
    DataFileSoundEffects = 2,
    DataFileSoundStreamFirst = 3,  // 3-17: sound streams
    DataFileSettings = 18,
    DataFileTutorial = 19,
    DataFileKanji = 20,
    DataFileTitleMusic = 21,
    DataFileBonusScenario = 22,
};
extern const char* const DataFileNameTable[DataFileCount];

// The longest name the game builds under Path: "\Scenarios\", a scenario
// index file name (15 characters) and the temporary suffix of a copy. Path
// must leave room for it within the game's 260-character paths.
constexpr size_t InstallPathTailMax = 11 + 15 + 4;
constexpr size_t InstallPathLengthMax = 259 - InstallPathTailMax;
extern uint8_t gDataFileSetupPathFlags[DataFileCount];

extern SetupSettings gSetupSettings;
extern char gGameDirectoryPath[260];
extern char gSavedGamesPath[260];
extern char gScenarioSearchPattern[260];
extern char gTrackDesignSearchPattern[260];

// The first frame: setup record, directory names, single instance, data
// files, sound quality from the memory. Ends the game on a fatal error,
// also when the setup record names no usable installation folder; a data
// file found nowhere is named with the places it was looked for.
void GameDirectoriesInit();
// Full path of a data file, in one shared buffer valid until the next call.
const char* DataFileGetPath(int index);
// Every data file found (prompting once for the source directory):
// DataFileNone, or the first one still missing after the prompt.
int DataFilesFind();
// Sound quality, vehicle sound slots and effect channels for the memory.
void SoundQualityFromMemory(uint32_t physicalMemory);
