// The one text-entry dialog: modal (the source-directory prompt) or
// modeless (the game's text entry). The windowed back end shows it through
// hooks; without them, answers come from a scripted queue, else Cancel.
// The caller's buffer capacity is passed in and never overrun.
#pragma once
#include <cstdint>
#include "zpk/Setup.h"

constexpr int32_t TextInputOk = 1;
constexpr int32_t TextInputCancel = 2;
constexpr uint32_t TextInputTextSize = 260;
// The buttons' words when the setup record gives none (or an empty one):
// two blank buttons could not be told apart.
constexpr const char* TextInputOkTextDefault = "OK";
constexpr const char* TextInputCancelTextDefault = "Cancel";

struct TextInputDialogRequest {
    const char* title;
    const char* prompt;
    const char* okText;
    const char* cancelText;
    const DialogFont* font;  // null without a dialog font
    uint32_t limit;          // the most characters the caller's buffer keeps
};

struct TextInputDialogHooks {
    // Modal: edits text (of capacity bytes) and returns TextInputOk or TextInputCancel.
    int32_t (*run)(const TextInputDialogRequest& request, char* text, uint32_t capacity);
    // Modeless: shows the dialog with its text selected; 1/0. The back end
    // later calls TextInputDialogPress.
    int32_t (*open)(const TextInputDialogRequest& request, const char* text);
    // Removes the modeless dialog.
    void (*close)();
};
extern TextInputDialogHooks gTextInputDialogHooks;

int32_t TextInputDialogRun(const char* title, const char* prompt, char* buffer, uint32_t capacity);
int32_t TextInputDialogOpen(const char* title, const char* prompt, char* buffer, uint32_t capacity, uint32_t* done,
                            uint32_t* result);
int32_t TextInputDialogIsOpen();
int32_t TextInputDialogCancel();
// The modeless dialog's button pressed: OK copies text into the caller's buffer.
void TextInputDialogPress(int32_t button, const char* text);

// The answer of the next dialog shown without hooks.
void TextEntryDialogScriptAnswer(int32_t button, const char* text);
void TextEntryDialogScriptClear();
