// Tests of the error trapper and its report: formatting, bounded appends,
// named signals, real faults in a child process and the exit code.
#include "zpk/ErrorTrap.h"
#include "zpk/MessageBox.h"
#include <gtest/gtest.h>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Assigns a fresh ErrorReport first, so a title, pending flag or word left by an earlier case
// cannot leak in. words[7] is the index the formatter turns into the location name.
static void ReportSet(const char* message, uint32_t locationKnown, uint32_t word0, uint32_t location) {
    gErrorReport = ErrorReport{};
    std::strcpy(gErrorReport.message, message);
    gErrorReport.locationKnown = locationKnown;
    gErrorReport.words[0] = word0;
    gErrorReport.words[7] = location;
}

// Each case rebuilds the report and formats it once. With locationKnown 0 and every word zero the
// message is left as it is. With locationKnown 1 an "Error Location" line is added: entries 1 to 4
// are named, and 0 and 5 give Unknown. A nonzero words[0] adds all eight words as two rows of four
// eight-digit hex numbers, so 0x1112 prints as 00001112.
TEST(ErrorTrap, ReportFormatting) {
    struct Case {
        const char* message;
        uint32_t locationKnown, word0, location;
        const char* expected;
    } cases[] = {
        {"Missing or inaccessible data file", 0, 0, 0, "Missing or inaccessible data file"},
        {"m", 1, 0, 0, "m\nError Location: Unknown"},
        {"m", 1, 0, 1, "m\nError Location: Windows Sound Driver"},
        {"m", 1, 0, 2, "m\nError Location: Windows Display Driver"},
        {"m", 1, 0, 3, "m\nError Location: Windows I/O Driver"},
        {"m", 1, 0, 4, "m\nError Location: Windows Unknown Driver"},
        {"m", 1, 0, 5, "m\nError Location: Unknown"},
        {"", 1, 0x1112, 0,
         "\nError Location: Unknown\n00001112, 00000000, 00000000, 00000000\n00000000, 00000000, 00000000, 00000000"},
        {"x", 0, 0xFF000001, 0, "x\nFF000001, 00000000, 00000000, 00000000\n00000000, 00000000, 00000000, 00000000"},
    };
    for (const Case& c : cases) {
        ReportSet(c.message, c.locationKnown, c.word0, c.location);
        ErrorReportFormat();
        EXPECT_STREQ(gErrorReport.message, c.expected);
    }
}

TEST(ErrorTrap, ExceptionMessage) {
    ReportSet("", 0, 0, 0);
    // Recording puts "Exception Raised - <name>" and a newline in front of the message and sets
    // the title. The location line appears after formatting even though ReportSet passed
    // locationKnown 0.
    ErrorTrapRecord(ExceptionIntDivideByZero);
    ErrorReportFormat();
    EXPECT_STREQ(gErrorReport.title, "Error Trapper");
    EXPECT_STREQ(gErrorReport.message, "Exception Raised - Integer Divide by Zero\n\nError Location: Unknown");
    ReportSet("before", 0, 0, 0);
    // Without a format call the prefix goes straight in front of the existing text "before".
    ErrorTrapRecord(ExceptionUnspecified);
    EXPECT_STREQ(gErrorReport.message, "Exception Raised - Unspecified\nbefore");
    gErrorReport.words[0] = 0x1112;
    // Reset puts back the default title and zeroes the location flag, the message and the words.
    ErrorReportReset();
    EXPECT_STREQ(gErrorReport.title, "ZPK Error Trapper");
    EXPECT_EQ(gErrorReport.locationKnown, 0u);
    // A report of an earlier run in the same process leaves nothing behind.
    EXPECT_STREQ(gErrorReport.message, "");
    EXPECT_EQ(gErrorReport.words[0], 0u);
}

// The message is filled to 10 bytes short of its capacity. The exception prefix, location line and
// word rows together would pass the end, so every append stops at capacity minus one and keeps the
// terminator.
TEST(ErrorTrap, AppendsNeverOverrun) {
    ReportSet("", 1, 0x1234, 0);
    std::memset(gErrorReport.message, 'x', sizeof gErrorReport.message - 10);
    gErrorReport.reportPending = 0;
    ErrorTrapRecord(ExceptionAccessViolation);
    ErrorReportFormat();
    EXPECT_EQ(std::strlen(gErrorReport.message), sizeof gErrorReport.message - 1);
    // The record and format steps leave the pending flag, the location flag and words[0] as they
    // were.
    EXPECT_EQ(gErrorReport.reportPending, 0u);
    EXPECT_EQ(gErrorReport.locationKnown, 1u);
    EXPECT_EQ(gErrorReport.words[0], 0x1234u);
}

// Classification uses the signal, its si_code, the fault address and the stack pointer. A
// SEGV_MAPERR at address 0 is an access violation, while 0x7feffff00 lies 0x100 (256) bytes below
// a stack pointer of 0x7ff000000 and counts as a stack overflow. FPE_FLTDIV and SIGSYS have no
// entry of their own and fall to Unspecified.
TEST(ErrorTrap, SignalsNamed) {
    struct Case {
        int signal, code;
        uintptr_t address, sp;
        ExceptionKind kind;
        const char* name;
    } cases[] = {
        {SIGFPE, FPE_INTDIV, 0, 0, ExceptionIntDivideByZero, "Integer Divide by Zero"},
        {SIGFPE, FPE_INTOVF, 0, 0, ExceptionIntOverflow, "Integer Overflow"},
        {SIGFPE, FPE_FLTDIV, 0, 0, ExceptionUnspecified, "Unspecified"},
        {SIGSEGV, SEGV_MAPERR, 0, 0x7ff000000, ExceptionAccessViolation, "Access Violation"},
        {SIGSEGV, SEGV_MAPERR, 0x7feffff00, 0x7ff000000, ExceptionStackOverflow, "Stack Overflow"},
        {SIGBUS, BUS_ADRALN, 0, 0, ExceptionDatatypeMisalignment, "Data Misalignment"},
        {SIGBUS, BUS_ADRERR, 0, 0, ExceptionInPageError, "In Page Error"},
        {SIGILL, ILL_ILLOPN, 0, 0, ExceptionIllegalInstruction, "Illegal Instruction"},
        {SIGILL, ILL_PRVOPC, 0, 0, ExceptionPrivInstruction, "Priviledged Instruction"},
        {SIGSYS, 0, 0, 0, ExceptionUnspecified, "Unspecified"},
    };
    for (const Case& c : cases) {
        ExceptionKind k = ErrorTrapClassify(c.signal, c.code, c.address, c.sp);
        EXPECT_EQ(k, c.kind) << c.signal << " " << c.code;
        EXPECT_STREQ(ExceptionKindName(k), c.name);
    }
}

// Runs fault() in a child with the trapper installed; its standard error
// and exit status.
static std::string TrappedChild(void (*fault)(), int* status) {
    int fds[2];
    // The pipe carries the child's standard error back to the parent. Without a pipe the empty
    // string makes the caller's find fail.
    if (pipe(fds) != 0) return "";
    pid_t pid = fork();
    if (pid == 0) {
        // The child points its standard error at the pipe's write end and drops the read end it
        // does not use.
        dup2(fds[1], 2);
        close(fds[0]);
        // Removing QVN_TRAP_OFF and clearing the hook make the child's trapper setup independent
        // of the parent's environment and of any hook a test left set.
        unsetenv("QVN_TRAP_OFF");
        gMessageBoxHook = nullptr;
        ErrorReportReset();
        gErrorReport.message[0] = 0;
        ErrorTrapInstall();
        fault();
        // This line runs only if the fault did not end the process. The child then exits 0, which
        // fails the exit-code check.
        _exit(0);
    }
    // The parent must close its write end. Otherwise read never sees end of file, because the pipe
    // would still have a writer after the child exits.
    close(fds[1]);
    std::string out;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, (size_t)n);
    close(fds[0]);
    // Reaps the child and fills in the status that the caller checks with WIFEXITED and
    // WEXITSTATUS.
    waitpid(pid, status, 0);
    return out;
}

// The volatile read keeps the compiler from folding the zero in, so each fault really happens at
// run time.
static volatile int sZero = 0;
static void DivideByZero() {
#if defined(__x86_64__) || defined(__i386__)
    int a = 1, d = sZero;
    // cltd sign-extends eax into edx, and idivl by the zero in d raises the hardware divide fault.
    // That reaches the trapper as SIGFPE with FPE_INTDIV, whereas a C division by zero could be
    // removed by the optimiser.
    asm volatile("cltd\n\tidivl %1" : "+a"(a) : "r"(d) : "edx");
#else
    // A raised SIGFPE has no FPE_INTDIV code, which is why RealFaultsAreReported lists this case
    // only on x86.
    raise(SIGFPE);
#endif
}
// Writes to address 16, in the unmapped lowest page and far from the stack pointer, so the fault
// is classed as an access violation.
static void WildWrite() { *(volatile int*)(uintptr_t)(16 + sZero) = 1; }
// Every frame holds a 4096-byte volatile pad. depth starts at 0 and only grows, so the stack runs
// out long before the depth < 0 exit. Adding pad[0] after the call keeps the recursion from
// becoming a loop.
static int Recurse(int depth) {
    volatile char pad[4096];
    pad[0] = (char)depth;
    if (depth < 0) return 0;
    return Recurse(depth + 1) + pad[0];
}
static void StackOverflow() { Recurse(sZero); }

TEST(ErrorTrap, RealFaultsAreReported) {
    struct Case {
        void (*fault)();
        const char* name;
    } cases[] = {
#if defined(__x86_64__) || defined(__i386__)
        {DivideByZero, "Integer Divide by Zero"},
#endif
        {WildWrite, "Access Violation"},
        {StackOverflow, "Stack Overflow"},
    };
    for (const Case& c : cases) {
        int status = 0;
        std::string out = TrappedChild(c.fault, &status);
        // The trapper writes the title line and then the formatted message to standard error. find
        // is used because other output may come before or after.
        std::string expected = std::string("Error Trapper\nException Raised - ") + c.name + "\n\nError Location: Unknown\n";
        EXPECT_NE(out.find(expected), std::string::npos) << out;
        // The trapper must end the process with an exit code rather than let the signal kill it.
        ASSERT_TRUE(WIFEXITED(status)) << c.name;
        EXPECT_EQ(WEXITSTATUS(status), ErrorTrapExitCode);
    }
}

TEST(ErrorTrap, PendingReportGivesNonZeroExit) {
    // The hook stands in for the message box, so ErrorReportFinish shows nothing and each call
    // returns 1.
    gMessageBoxHook = [](const char*, const char*, uint32_t) { return 1; };
    ReportSet("Missing or inaccessible data file", 0, 0, 0);
    // A message alone gives exit 0; only reportPending makes the result nonzero.
    EXPECT_EQ(ErrorReportFinish(), 0);
    gErrorReport.reportPending = 1;
    EXPECT_NE(ErrorReportFinish(), 0);
    gMessageBoxHook = nullptr;
}
