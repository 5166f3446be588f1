// Start-up messages on standard error, the last one kept.
#include "zpk/StartupMessage.h"
#include <cstdarg>
#include <cstdio>

char gStartupMessageLast[StartupMessageSize];

void StartupMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(gStartupMessageLast, sizeof gStartupMessageLast, format, args);
    va_end(args);
    std::fprintf(stderr, "QVN: %s\n", gStartupMessageLast);
}
