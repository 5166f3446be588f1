// The open and save file dialogs. The windowed back end draws them through
// a hook; without one, answers come from a scripted queue, else Cancel.
#pragma once
#include <cstdint>
#include "zpk/Files.h"

constexpr uint32_t FileDialogOpen = 1;
constexpr uint32_t FileDialogSave = 2;

struct FileDialogRequest {
    uint32_t kind;
    const char* title;
    char initialDirectory[FilePathSize];
    char fileName[FilePathSize];
    char filter[2 * FilePathSize];  // description, 0, pattern, 0, 0
};

// Shows the dialog; on a choice writes the full path (at most capacity
// bytes with its zero) and returns nonzero.
using FileDialogHook = int32_t (*)(const FileDialogRequest& request, char* path, uint32_t capacity);
extern FileDialogHook gFileDialogHook;

// Splits path into the initial directory and the preselected name, leaves
// the name in path, and builds the filter.
void FileDialogRequestBuild(uint32_t kind, const char* title, char* path, uint32_t pathCapacity, const char* pattern,
                            const char* description, FileDialogRequest* request);
// The name a typed name stands for, with the pattern's extension ("*.SV4"):
// a save takes it in place of everything from the name's first dot, as the
// game names its saves, so that the replace question is asked of the file
// that will be written; an open, which offers only such files, adds it to a
// name that does not end in it, whatever dots the name has. A pattern that
// names no single extension leaves the name as typed. False when the name
// does not fit in capacity bytes: nothing is cut to fit.
bool FileDialogNameComplete(const FileDialogRequest& request, const char* typed, char* out, uint32_t capacity);
// kind FileDialogOpen or FileDialogSave; path in/out of pathCapacity bytes
// (260 at most are used). Nonzero when the player chose a file.
int32_t FileDialogRun(uint32_t kind, const char* title, char* path, uint32_t pathCapacity, const char* pattern,
                      const char* description);

// The answer of the next dialog shown without a hook: result 0 cancels.
void FileDialogScriptAnswer(int32_t result, const char* path);
void FileDialogScriptClear();
