// The error report and the fault handlers that fill it. Formatting uses
// bounded appends of our own: it runs inside a signal handler.
#include "zpk/ErrorTrap.h"
#include "zpk/MessageBox.h"
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <ucontext.h>
#include <unistd.h>

// Builds the error report's text and installs signal handlers that turn a processor fault into
// that report. On a trapped signal, TrapHandler classifies it by signal, code, fault address and
// stack pointer, and puts the exception name before the message. It then appends the location and
// the report words, shows the report, runs the shutdown hook and exits with ErrorTrapExitCode. The
// normal end instead calls ErrorReportFinish, which shows a report only when reportPending is set.
// All text is built by bounded appends into the report's fixed arrays.
ErrorReport gErrorReport = {"ZPK Error Trapper", "", 0, 0, {}};
ErrorTrapShutdownHook gErrorTrapShutdownHook;

// Appends within capacity bytes, counting the terminating zero, and cuts overlong text; strnlen
// stops at capacity-1 even if the buffer is unterminated. For example, capacity 8 holding "abcde"
// takes only 2 more characters.
static void Append(char* buffer, size_t capacity, const char* text) {
    size_t len = strnlen(buffer, capacity - 1);
    size_t n = std::strlen(text);
    if (n > capacity - 1 - len) n = capacity - 1 - len;
    std::memcpy(buffer + len, text, n);
    buffer[len + n] = 0;
}

static void AppendHex8(char* buffer, size_t capacity, uint32_t value) {
    char digits[9];
    // Fills from the last digit, taking the low nibble each step, so there are always eight
    // uppercase digits with leading zeros; 0x1A gives "0000001A".
    for (int i = 7; i >= 0; i--, value >>= 4) digits[i] = "0123456789ABCDEF"[value & 15];
    digits[8] = 0;
    Append(buffer, capacity, digits);
}

static void TextSet(char* buffer, size_t capacity, const char* text) {
    buffer[0] = 0;
    Append(buffer, capacity, text);
}

const char* ExceptionKindName(ExceptionKind kind) {
    switch (kind) {
    case ExceptionIntDivideByZero: return "Integer Divide by Zero";
    case ExceptionIntOverflow: return "Integer Overflow";
    case ExceptionAccessViolation: return "Access Violation";
    case ExceptionDatatypeMisalignment: return "Data Misalignment";
    case ExceptionIllegalInstruction: return "Illegal Instruction";
    case ExceptionInPageError: return "In Page Error";
    case ExceptionStackOverflow: return "Stack Overflow";
    case ExceptionPrivInstruction: return "Priviledged Instruction";
    default: return "Unspecified";
    }
}

// The main stack's lowest address, kept at install: a fault just below it
// (in the guard gap) is the stack running out.
static uintptr_t sStackLow;
// How far below the stack's low end, and how far on either side of the stack pointer, a fault
// address still counts as the stack running out.
constexpr uintptr_t StackGuardReach = 1u << 20;
constexpr uintptr_t StackPointerReach = 64u << 10;

ExceptionKind ErrorTrapClassify(int signal, int code, uintptr_t address, uintptr_t sp) {
    switch (signal) {
    case SIGFPE:
        if (code == FPE_INTDIV) return ExceptionIntDivideByZero;
        if (code == FPE_INTOVF) return ExceptionIntOverflow;
        return ExceptionUnspecified;
    case SIGSEGV: {
        // The address must lie within 64 KiB on either side of sp, and both values must be
        // nonzero.
        bool nearSp = sp && address && address + StackPointerReach >= sp && address < sp + StackPointerReach;
        // The guard range runs from 1 MiB below the stack's low end up to one 4096-byte page above
        // it.
        bool inGuard = sStackLow && address < sStackLow + 4096 && address + StackGuardReach >= sStackLow;
        return nearSp || inGuard ? ExceptionStackOverflow : ExceptionAccessViolation;
    }
    case SIGBUS:
        return code == BUS_ADRALN ? ExceptionDatatypeMisalignment : ExceptionInPageError;
    case SIGILL:
        return code == ILL_PRVOPC || code == ILL_PRVREG ? ExceptionPrivInstruction : ExceptionIllegalInstruction;
    default:
        return ExceptionUnspecified;
    }
}

void ErrorReportReset() {
    // Value-initialising zeroes every field and flag; then the title is written back.
    gErrorReport = ErrorReport{};
    TextSet(gErrorReport.title, sizeof gErrorReport.title, "ZPK Error Trapper");
}

void ErrorTrapRecord(ExceptionKind kind) {
    ErrorReport& r = gErrorReport;
    r.locationKnown = 1;
    TextSet(r.title, sizeof r.title, "Error Trapper");
    // The new text is built in a separate buffer because the old message goes after the prefix;
    // building in place would overwrite it before it was appended.
    char message[sizeof r.message];
    TextSet(message, sizeof message, "Exception Raised - ");
    Append(message, sizeof message, ExceptionKindName(kind));
    Append(message, sizeof message, "\n");
    // Terminating first keeps Append from reading past the array if the old message filled it.
    r.message[sizeof r.message - 1] = 0;
    Append(message, sizeof message, r.message);
    std::memcpy(r.message, message, sizeof message);
}

static const char* LocationName(uint32_t code) {
    switch (code) {
    case 1: return "Windows Sound Driver";
    case 2: return "Windows Display Driver";
    case 3: return "Windows I/O Driver";
    case 4: return "Windows Unknown Driver";
    default: return "Unknown";
    }
}

void ErrorReportFormat() {
    ErrorReport& r = gErrorReport;
    // Forced termination, so the appends start from a bounded string.
    r.message[sizeof r.message - 1] = 0;
    if (r.locationKnown) {
        Append(r.message, sizeof r.message, "\nError Location: ");
        Append(r.message, sizeof r.message, LocationName(r.words[7]));
    }
    // Words show only when the error code is nonzero: eight 8-digit values in two lines of four,
    // each line begun by a newline and the rest separated by ", ".
    if (r.words[0] != 0) {
        for (int i = 0; i < 8; i++) {
            Append(r.message, sizeof r.message, i == 0 || i == 4 ? "\n" : ", ");
            AppendHex8(r.message, sizeof r.message, r.words[i]);
        }
    }
}

void ErrorReportShow() {
    ErrorReportFormat();
    gErrorReport.title[sizeof gErrorReport.title - 1] = 0;
    // The lines stay on standard error even when a box shows them: a
    // terminal or a log keeps what the box took away.
    MessageBoxWrite(gErrorReport.title, gErrorReport.message);
    MessageBoxTryShow(gErrorReport.title, gErrorReport.message, MessageBoxIconError);
}

int ErrorReportFinish() {
    // With no report pending, 0 is the exit code.
    if (!gErrorReport.reportPending) return 0;
    ErrorReportShow();
    return ErrorReportExitCode;
}

static const int sTrapSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGSYS};
constexpr int TrapSignalCount = sizeof sTrapSignals / sizeof sTrapSignals[0];
// One saved action per signal, in the same order, so Remove can restore each one.
static struct sigaction sPrevious[TrapSignalCount];
static bool sInstalled;
alignas(16) static char sAltStack[256 * 1024];  // room for a message box hook too

// Reads the stack pointer from the saved context on x86-64 and AArch64; elsewhere it is 0, which
// turns off the near-sp test.
static uintptr_t StackPointerOf(void* context) {
    auto* uc = (ucontext_t*)context;
    if (!uc) return 0;
#if defined(__x86_64__)
    return (uintptr_t)uc->uc_mcontext.gregs[REG_RSP];
#elif defined(__aarch64__)
    return (uintptr_t)uc->uc_mcontext.sp;
#else
    return 0;
#endif
}

static void TrapHandler(int signal, siginfo_t* info, void* context) {
    // A missing siginfo gives code 0 and address 0; a zero address turns off the near-sp test.
    ExceptionKind kind =
        ErrorTrapClassify(signal, info ? info->si_code : 0, info ? (uintptr_t)info->si_addr : 0, StackPointerOf(context));
    ErrorTrapRecord(kind);
    ErrorReportShow();
    // Runs after the report is shown; when no hook is set, nothing is called.
    if (gErrorTrapShutdownHook) gErrorTrapShutdownHook();
    // _exit ends at once, without exit handlers or stdio flushing.
    _exit(ErrorTrapExitCode);
}

void ErrorTrapInstall() {
    const char* off = std::getenv("QVN_TRAP_OFF");
    // A second install is ignored, so sPrevious keeps the handlers from before the first one.
    if (sInstalled || (off && std::strcmp(off, "1") == 0)) return;
    pthread_attr_t attr;
    // Asks for the calling thread's stack bounds; if either call fails, sStackLow stays 0 and only
    // the near-sp test is left.
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void* low;
        size_t size;
        if (pthread_attr_getstack(&attr, &low, &size) == 0) sStackLow = (uintptr_t)low;
        pthread_attr_destroy(&attr);
    }
    stack_t ss{};
    ss.ss_sp = sAltStack;
    ss.ss_size = sizeof sAltStack;
    // The alternate stack lets the handler run even when the fault was the main stack running out.
    sigaltstack(&ss, nullptr);
    struct sigaction sa{};
    sa.sa_sigaction = TrapHandler;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;  // a fault inside the report is not guarded
    // The empty mask blocks no other signals while the handler runs.
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < TrapSignalCount; i++) sigaction(sTrapSignals[i], &sa, &sPrevious[i]);
    sInstalled = true;
}

void ErrorTrapRemove() {
    if (!sInstalled) return;
    // Restores the actions saved by Install, then turns the alternate stack off.
    for (int i = 0; i < TrapSignalCount; i++) sigaction(sTrapSignals[i], &sPrevious[i], nullptr);
    stack_t ss{};
    ss.ss_flags = SS_DISABLE;
    sigaltstack(&ss, nullptr);
    sInstalled = false;
}
