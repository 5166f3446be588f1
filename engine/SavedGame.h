// Saved games, scenarios and the file named on the command line: the park
// block written and read as one run-length stream, the start of a new game
// from a scenario, and the copies that install scenarios and track designs.
#pragma once
#include <cstddef>
#include <cstdint>
#include "engine/GameState.h"
#include "engine/RleStream.h"
#include "engine/StringIds.h"

constexpr int SaveNameSize = 260;
constexpr uint8_t BonusScenarioNumber = 21;

// The file of every load and save (a full path).
extern char gLoadSaveFileName[SaveNameSize];
// The current saved game's full name: where the save dialog starts.
extern char gSaveGamePath[SaveNameSize];

// Writes the park to gLoadSaveFileName through a temporary file in the same
// folder that replaces the old file only once whole: a failed save leaves
// the previous file as it was. A park without a scenario number, or one
// the loader would refuse, is not written. False on failure (the caller
// shows 1121).
bool GameSave();
// Removes what saves killed midway left in a folder ("NAME.SV4.TMP", whole
// or not): no list or load names such a file, and nothing else removes it.
// Every save does it in Saved Games and in its own folder; the start does
// it in Saved Games.
void SaveTemporariesRemove(const char* folder);
// Loads gLoadSaveFileName and ends the frame. Returns only on failure (the
// caller shows 1122): a missing, damaged or invalid file, or one without a
// scenario number (it could never be saved again), changes nothing.
bool GameLoad();
// A decoded block becomes the running park, with the run-time tables built
// from it; counters kept outside the block for the old one are dropped.
void ParkBlockReplace(const GameState& block);
// Replaces the park with a scenario file, rebuilds the tile index and sprite
// buckets from it and applies its fix-ups; sets up no windows or views. A
// damaged file changes nothing.
bool ScenarioLoad(const char* path);
// A new game from the scenario in a slot of the scenario index; returns only
// when it could not be started, with the running park unchanged.
void ScenarioStart(uint8_t slot);
// The same from a named file: refused unless the file's scenario number is slot.
void ScenarioStartFromFile(uint8_t slot, const char* path);
// The name a scenario is known by: its fixed park name for the renamed
// built-in scenarios, else its stored name (bounded, may be empty).
const char* ScenarioNameOf(const GameState& state);
// The fixed park name of a renamed built-in scenario, or null.
const char* ScenarioFixedParkName(uint16_t scenario);

// Decodes a park block from a channel into block (never the running park)
// and validates it; false when the data is damaged or invalid.
bool GameStateReadChannel(const ByteChannel& channel, RleKind kind, GameState& block);
bool GameStateReadFile(const char* path, RleKind kind, GameState& block);
// Encodes a park block in memory and writes it whole through a replacement
// file: a failed write leaves the old file as it was.
bool GameStateWriteFile(const char* path, RleKind kind, const GameState& block);
// What every load does with a decoded block before it may run: the checks,
// then the repair of person records the update could not run as they are.
bool GameStateAccept(GameState& block);

// Keeps the command-line text as the file still to be handled.
void CommandLineFileSet(const char* text);
// Once per frame: the file named on the command line, or a pending rescan.
void CommandLineFileProcess();
// The saved-games directory + the park's scenario name + ".SV4".
void DefaultSaveNameBuild();

// Copies a file unless the destination exists; a failed copy leaves no
// destination behind.
bool FileCopyIfAbsent(const char* source, const char* destination);
// The same with the two 4-bit halves of every byte exchanged.
bool FileCopyNibbleSwapped(const char* source, const char* destination);
// Installs the bonus scenario and asks for a rescan at the next title frame.
void ScenarioInstallBonus();
extern bool gScenarioRescanRequested;

// A text from a file made safe as one file name: taken up to its NUL (at most
// size bytes), path separators and drive colons dropped. False when nothing
// is left or it does not fit.
bool FileNameFromText(const char* text, size_t size, char* out, size_t outSize);
// The directory part (with its separator) of a path or search pattern.
void DirectoryOfPath(const char* path, char* out, size_t outSize);
