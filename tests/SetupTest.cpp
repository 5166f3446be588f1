// Tests of the setup file's search order and keys, the text-entry dialog's
// bounds, the single-instance guard, the program's forked children and the
// machine facts.
#include "tests/TempDir.h"
#include "zpk/Setup.h"
#include "zpk/System.h"
#include "zpk/TextInputDialog.h"
#include "zpk/host/posix/PosixHost.h"
#include <gtest/gtest.h>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(Setup, FileFoundInItsOrder) {
    TempDir d;
    d.Write("named.cfg", "Path=/named\n");
    d.Write("config/quorvane/setup.ini", "Path=/config\n");
    d.Write("program/setup.ini", "Path=/program\n");
    d.Write("home/.config/quorvane/setup.ini", "Path=/home\n");
    std::string program = d / "program";
    char found[4096];
    {
        EnvSet a("QUORVANE_SETUP", (d / "named.cfg").c_str()), b("XDG_CONFIG_HOME", (d / "config").c_str());
        ASSERT_TRUE(SetupFileFind(found, sizeof found, program.c_str()));
        EXPECT_EQ(std::string(found), d / "named.cfg");
    }
    {
        EnvSet a("QUORVANE_SETUP", (d / "missing.cfg").c_str()), b("XDG_CONFIG_HOME", (d / "config").c_str());
        ASSERT_TRUE(SetupFileFind(found, sizeof found, program.c_str()));
        EXPECT_EQ(std::string(found), d / "config/quorvane/setup.ini");
    }
    {
        EnvSet a("QUORVANE_SETUP", nullptr), b("XDG_CONFIG_HOME", nullptr), c("HOME", (d / "home").c_str());
        ASSERT_TRUE(SetupFileFind(found, sizeof found, program.c_str()));
        EXPECT_EQ(std::string(found), d / "home/.config/quorvane/setup.ini");
    }
    {
        EnvSet a("QUORVANE_SETUP", nullptr), b("XDG_CONFIG_HOME", (d / "empty").c_str());
        ASSERT_TRUE(SetupFileFind(found, sizeof found, program.c_str()));
        EXPECT_EQ(std::string(found), d / "program/setup.ini");
        EXPECT_FALSE(SetupFileFind(found, sizeof found, (d / "empty").c_str()));
    }
}

TEST(Setup, RecordReadFromKeyValues) {
    TempDir d;
    std::string longPath(400, 'p');
    d.Write("s.cfg", "# installer's record\nInstallLevel=3\nTitle = Quorvane\nPath=/games/quorvane\r\n"
                     "SetupPath=/media/cdrom\nFontFaceName=A very long font face name beyond 32\nCharSet=0x80\n"
                     "OKPrompt=OK\nUnknown=1\nInstallLevel=junk\nTitle=" + longPath + "\n");
    EnvSet a("QUORVANE_SETUP", (d / "s.cfg").c_str());
    SetupSettings r{};
    std::strcpy(r.setupPath, "kept");
    gTextInputCancelPrompt[0] = 0;
    ASSERT_EQ(SetupSettingsRead(&r, "Quorvane Setup"), 1);
    EXPECT_EQ(r.installLevel, 3u);
    EXPECT_EQ(std::string(r.title), longPath.substr(0, 259));
    EXPECT_STREQ(r.path, "/games/quorvane");
    EXPECT_STREQ(r.setupPath, "/media/cdrom");
    EXPECT_EQ(gDialogFont.present, 1u);
    EXPECT_EQ(gDialogFont.height, 0);  // no FontPointSize
    EXPECT_EQ(gDialogFont.charSet, 0x80);
    EXPECT_EQ(std::strlen(gDialogFont.faceName), 31u);
    EXPECT_STREQ(gTextInputOkPrompt, "OK");
    EXPECT_STREQ(gTextInputCancelPrompt, "");
}

// A setup file larger than any written by hand is refused by its size before
// a line of it is read (sparse: 4 GiB of nothing costs no disk), whatever its
// first lines say; one of the largest size read is read.
TEST(Setup, FileLargerThanAnySetupIsRefusedUnread) {
    constexpr off_t Huge = off_t{1} << 32;
    struct Case {
        const char* start;
        off_t size;
        const char* path;     // read
        std::string problem;  // gSetupProblem
    };
    const Case cases[] = {
        {"", Huge, "", "too large: 4294967296 bytes, more than the 65536 a setup file holds"},
        {"Path=/games/quorvane\n", Huge, "", "too large: 4294967296 bytes, more than the 65536 a setup file holds"},
        {"Path=/games/quorvane\n", off_t{SetupFileSizeMost}, "/games/quorvane", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TempDir d;
        d.Write("s.cfg", c.start);
        ASSERT_EQ(truncate((d / "s.cfg").c_str(), c.size), 0);
        EnvSet a("QUORVANE_SETUP", (d / "s.cfg").c_str());
        SetupSettings r{};
        ASSERT_EQ(SetupSettingsRead(&r, "Quorvane Setup"), 1);
        EXPECT_STREQ(r.path, c.path);
        EXPECT_EQ(std::string(gSetupProblem), c.problem);
    }
}

TEST(Setup, MissingRecordChangesNothing) {
    TempDir d;
    EnvSet a("QUORVANE_SETUP", nullptr), b("XDG_CONFIG_HOME", d.path.c_str());
    char found[4096];
    if (SetupFileFind(found, sizeof found, nullptr)) GTEST_SKIP() << "a setup.ini lies beside the test program";
    SetupSettings r{};
    std::strcpy(r.path, "before");
    EXPECT_EQ(SetupSettingsRead(&r, "Quorvane Setup"), 0);
    EXPECT_STREQ(r.path, "before");
}

TEST(TextInputDialog, OkNeverPassesTheCapacity) {
    TextEntryDialogScriptClear();
    std::string text(300, 'k');
    char buf[258];
    std::memset(buf, '#', sizeof buf);
    buf[0] = 0;
    TextEntryDialogScriptAnswer(TextInputOk, text.c_str());
    EXPECT_EQ(TextInputDialogRun("t", "p", buf, 256), TextInputOk);
    EXPECT_EQ(std::strlen(buf), 255u);
    EXPECT_EQ(buf[256], '#');

    char big[400];
    TextEntryDialogScriptAnswer(TextInputOk, text.c_str());
    EXPECT_EQ(TextInputDialogRun("t", "p", big, sizeof big), TextInputOk);
    EXPECT_EQ(std::strlen(big), 259u);

    std::strcpy(big, "unchanged");
    TextEntryDialogScriptAnswer(TextInputCancel, "other");
    EXPECT_EQ(TextInputDialogRun("t", "p", big, sizeof big), TextInputCancel);
    EXPECT_EQ(TextInputDialogRun("t", "p", big, sizeof big), TextInputCancel);  // nothing scripted
    EXPECT_STREQ(big, "unchanged");
}

static char sSeen[260];
static int32_t GreedyRun(const TextInputDialogRequest&, char* text, uint32_t capacity) {
    std::strcpy(sSeen, text);
    std::memset(text, 'g', capacity - 1);
    text[capacity - 1] = 0;
    return TextInputOk;
}
static int32_t KeepOpen(const TextInputDialogRequest&, const char*) { return 1; }

TEST(TextInputDialog, HooksSeeTheTextAndCannotOverrun) {
    gTextInputDialogHooks = TextInputDialogHooks{GreedyRun, KeepOpen, nullptr};
    char buf[12] = "start";
    buf[11] = '#';
    EXPECT_EQ(TextInputDialogRun("t", "p", buf, 11), TextInputOk);
    EXPECT_STREQ(sSeen, "start");
    EXPECT_STREQ(buf, "gggggggggg");
    EXPECT_EQ(buf[11], '#');

    // Modeless: one at a time; Cancel leaves the buffer and reports 2.
    uint32_t done = 7, result = 0;
    ASSERT_EQ(TextInputDialogOpen("t", "p", buf, sizeof buf, &done, &result), 1);
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(TextInputDialogIsOpen(), 1);
    uint32_t done2 = 7, result2 = 0;
    EXPECT_EQ(TextInputDialogOpen("t", "p", buf, sizeof buf, &done2, &result2), 0);
    EXPECT_EQ(done2, 7u);
    EXPECT_EQ(TextInputDialogCancel(), 1);
    EXPECT_EQ(done, 1u);
    EXPECT_EQ(result, 2u);
    EXPECT_EQ(TextInputDialogIsOpen(), 0);
    EXPECT_EQ(TextInputDialogCancel(), 0);

    ASSERT_EQ(TextInputDialogOpen("t", "p", buf, 4, &done, &result), 1);
    TextInputDialogPress(TextInputOk, "typed text");
    EXPECT_EQ(result, 1u);
    EXPECT_STREQ(buf, "typ");
    gTextInputDialogHooks = TextInputDialogHooks{};
}

TEST(SingleInstance, SecondProcessRefused) {
    TempDir d;
    EnvSet runtime("XDG_RUNTIME_DIR", d.path.c_str());
    auto childCheck = [] {
        pid_t pid = fork();
        if (pid == 0) _exit(SingleInstanceCheck("QvnTest") == 1 ? 1 : 0);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(childCheck(), 0);  // nobody holds it; the child's guard dies with it
    ASSERT_EQ(SingleInstanceCheck("QvnTest"), 0);
    EXPECT_TRUE(std::filesystem::exists(d / "QvnTest_ZPKMUTEX"));
    EXPECT_EQ(childCheck(), 1);
    EXPECT_EQ(SingleInstanceCheck("QvnTest"), 1);
    SingleInstanceRelease();
    EXPECT_EQ(childCheck(), 0);
}

// Runs a scene of processes in a child that adopts every orphan of it, so
// that a process left behind when its parent is killed can be waited for.
// The scene's result is the child's exit code; -1 when it did not exit.
static int SceneRun(int (*scene)()) {
    const pid_t reaper = fork();
    if (reaper == 0) {
        if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) _exit(90);
        _exit(scene());
    }
    int status = 0;
    waitpid(reaper, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Forks the game: it takes the guard, forks a copy of itself as a library
// does to show a message box, and waits. The copy, once under way, writes
// its pid to ready; the caller reads it there.
static pid_t HolderWithCopyStart(int ready[2], bool tied) {
    const pid_t holder = fork();
    if (holder != 0) {
        close(ready[1]);  // a holder that fails leaves the pipe at its end
        return holder;
    }
    if (tied) HostForkedChildrenTie();
    if (SingleInstanceCheck("QvnTest") != 0) _exit(91);
    if (fork() == 0) {
        if (!tied) prctl(PR_SET_PDEATHSIG, 0);  // lives on whatever this process set up earlier
        alarm(30);  // never left behind by a failing test
        const pid_t copy = getpid();
        if (write(ready[1], &copy, sizeof copy) != (ssize_t)sizeof copy) _exit(92);
        pause();
        _exit(0);
    }
    pause();
    _exit(0);
}

// The holder is killed while its copy still shows its box: the next start
// takes the guard, for the copy never held it.
static int GuardAfterKilledHolder() {
    int ready[2];
    if (pipe(ready) != 0) return 93;
    const pid_t holder = HolderWithCopyStart(ready, false);
    pid_t copy = -1;
    if (read(ready[0], &copy, sizeof copy) != (ssize_t)sizeof copy) return 94;
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    const bool copyAlive = kill(copy, 0) == 0;
    const int32_t another = SingleInstanceCheck("QvnTest");
    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
    return !copyAlive ? 95 : another;
}

TEST(SingleInstance, ACopyForkedFromTheGameHoldsNoGuard) {
    TempDir d;
    EnvSet runtime("XDG_RUNTIME_DIR", d.path.c_str());
    EXPECT_EQ(SceneRun(GuardAfterKilledHolder), 0);  // 1: the copy kept the guard
}

// The game, tied, is killed: its copy dies with it (SIGKILL, before its
// alarm would end it).
static int CopyAfterKilledGame() {
    int ready[2];
    if (pipe(ready) != 0) return 93;
    const pid_t game = HolderWithCopyStart(ready, true);
    pid_t copy = -1;
    if (read(ready[0], &copy, sizeof copy) != (ssize_t)sizeof copy) return 94;
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    int status = 0;
    if (waitpid(copy, &status, 0) != copy) return 96;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 0 : 1;
}

TEST(ForkedChildren, EndWithTheGame) {
    TempDir d;
    EnvSet runtime("XDG_RUNTIME_DIR", d.path.c_str());
    EXPECT_EQ(SceneRun(CopyAfterKilledGame), 0);  // 1: the copy outlived the game
}

TEST(System, InfoAndMemory) {
    SystemInfoRead();
    EXPECT_GT(gSystemInfo.totalPhysicalMemory, 16u << 20);
    EXPECT_GE(gSystemInfo.processorCount, 1u);
    EXPECT_EQ(gSystemInfo.desktopBitsPerPixel, 32u);
    EXPECT_EQ(MemoryAllocate(16, 1), nullptr);
    void* p = MemoryAllocate(16, 0);
    EXPECT_NE(p, nullptr);
    MemoryFree(p);
    MemoryFree(nullptr);
}
