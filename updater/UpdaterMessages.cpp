// The updater's boxes, with a terminal stand-in for the question when no
// window system can show one.
#include "updater/UpdaterMessages.h"
#include "zpk/MessageBox.h"
#include <cstdio>
#include <cstring>
#include <strings.h>

static int TerminalAsk(const char* text) {
    std::fprintf(stderr, "%s\n%s\n[OK/Cancel] ", UpdaterTitle, text);
    std::fflush(stderr);
    char answer[32];
    if (!std::fgets(answer, sizeof answer, stdin)) return MessageBoxResultCancel;
    answer[std::strcspn(answer, "\r\n")] = 0;
    bool ok = strcasecmp(answer, "ok") == 0 || strcasecmp(answer, "o") == 0 || strcasecmp(answer, "y") == 0 ||
              strcasecmp(answer, "yes") == 0;
    return ok ? MessageBoxResultOk : MessageBoxResultCancel;
}

int UpdaterAsk(const char* text) {
    const int pressed = MessageBoxTryShow(UpdaterTitle, text, MessageBoxOkCancel | MessageBoxIconQuestion);
    // No window could show it (no window system, or a video driver without a display).
    if (pressed == MessageBoxResultNone) return TerminalAsk(text);
    return pressed == MessageBoxResultOk ? MessageBoxResultOk : MessageBoxResultCancel;
}

void UpdaterShowMessage(const char* text) { MessageBoxShow(UpdaterTitle, text, MessageBoxOk | MessageBoxIconWarning); }
