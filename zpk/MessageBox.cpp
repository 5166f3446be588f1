// Message boxes through the window system's hook, or standard error.
#include "zpk/MessageBox.h"
#include <cstdio>

MessageBoxHook gMessageBoxHook;

int MessageBoxShow(const char* title, const char* text, uint32_t flags) {
    if (gMessageBoxHook) return gMessageBoxHook(title ? title : "", text ? text : "", flags);
    std::fprintf(stderr, "%s: %s\n", title ? title : "", text ? text : "");
    // Nobody can answer: never take the accepting choice on the player's behalf.
    switch (flags & 0x0F) {
    case MessageBoxOkCancel: return MessageBoxResultCancel;
    case MessageBoxYesNo: return MessageBoxResultNo;
    default: return MessageBoxResultOk;
    }
}
