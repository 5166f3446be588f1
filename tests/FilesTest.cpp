// Tests of the platform's file layer and file dialog: results as the game
// tests them, paths ignoring case, handles, searches, views, temporaries.
#include "tests/TempDir.h"
#include "zpk/FileDialog.h"
#include "zpk/Files.h"
#include "zpk/host/posix/PosixHost.h"
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Joins with a backslash, as game paths do, so the file layer must accept it on POSIX.
static std::string Game(const TempDir& d, const char* rest) { return d.path + "\\" + rest; }

TEST(Files, ContractResults) {
    TempDir d;
    std::string file = Game(d, "f.bin");
    EXPECT_EQ(FileOpenForRead(file.c_str()), -1);
    // A missing file gives -1 both on open and on delete.
    EXPECT_EQ(FileDelete(file.c_str()), -1);
    // FileClose(0) returns 1 and FileClose(-1) returns 0.
    EXPECT_EQ(FileClose(0), 1);
    EXPECT_EQ(FileClose(-1), 0);

    int32_t h = FileCreate(file.c_str());
    ASSERT_GT(h, 0);
    uint8_t data[100];
    for (int i = 0; i < 100; i++) data[i] = (uint8_t)i;
    EXPECT_EQ(FileWrite(h, data, 100), 100);
    EXPECT_EQ(FileRead(h, data, 10, 10), -1);  // write-only handle
    EXPECT_EQ(FileClose(h), 1);
    // The second close of the same handle returns 0 because the first close freed it.
    EXPECT_EQ(FileClose(h), 0);

    h = FileOpenForRead(file.c_str());
    ASSERT_GT(h, 0);
    // Seeks return the new offset, so seeking 0 from the end gives the length, 100.
    EXPECT_EQ(FileSeekFromEnd(h, 0), 100);
    EXPECT_EQ(FileSeekFromStart(h, 10), 10);
    uint8_t buf[200];
    // FileReadToEnd reads the 90 bytes left after offset 10, well under the capacity of 200.
    // buf[0] is therefore byte 10.
    EXPECT_EQ(FileRead(h, buf, FileReadToEnd, sizeof buf), 90);
    EXPECT_EQ(buf[0], 10);
    EXPECT_EQ(FileSeekFromCurrent(h, 0), 100);
    // At the end of the file a read returns 0, not -1.
    EXPECT_EQ(FileRead(h, buf, 5, sizeof buf), 0);
    EXPECT_EQ(FileWrite(h, buf, 5), -1);  // read-only handle
    FileClose(h);

    // Existing files are emptied by FileCreate.
    h = FileCreate(file.c_str());
    FileClose(h);
    EXPECT_EQ(TempDir::Read(d / "f.bin").size(), 0u);
    EXPECT_EQ(FileDelete(file.c_str()), 0);
}

// A count of 100 and FileReadToEnd are both cut to the capacity of 16, and the '#' at buf[16]
// shows nothing was written past it.
TEST(Files, ReadNeverPassesCapacity) {
    TempDir d;
    d.Write("big.bin", std::string(100, 'x'));
    int32_t h = FileOpenForRead(Game(d, "big.bin").c_str());
    ASSERT_GT(h, 0);
    char buf[20];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(FileRead(h, buf, 100, 16), 16);
    EXPECT_EQ(buf[16], '#');
    FileSeekFromStart(h, 0);
    EXPECT_EQ(FileRead(h, buf, FileReadToEnd, 16), 16);
    EXPECT_EQ(buf[16], '#');
    FileClose(h);
}

TEST(Files, PathsIgnoreCaseAndTakeBackslashes) {
    TempDir d;
    d.Write("Data/QZG1.dat", "abc");
    // The file is "Data/QZG1.dat" on disk. Each component of "DATA\qzg1.DAT" is matched ignoring
    // case.
    int32_t h = FileOpenForRead(Game(d, "DATA\\qzg1.DAT").c_str());
    ASSERT_GT(h, 0);
    char buf[8] = {};
    EXPECT_EQ(FileRead(h, buf, FileReadToEnd, sizeof buf), 3);
    EXPECT_STREQ(buf, "abc");
    FileClose(h);
    // A new last component is created as given, inside the existing folder.
    h = FileCreate(Game(d, "data\\New.Txt").c_str());
    ASSERT_GT(h, 0);
    FileClose(h);
    EXPECT_TRUE(std::filesystem::exists(d / "Data/New.Txt"));
    EXPECT_EQ(FileOpenForRead(Game(d, "data").c_str()), -1);  // a folder is not a file
    // A missing folder is not made up.
    EXPECT_EQ(FileCreate(Game(d, "Nowhere\\x.txt").c_str()), -1);
}

TEST(Files, HandleTableRunsOut) {
    TempDir d;
    d.Write("a", "1");
    std::string file = Game(d, "a");
    std::vector<int32_t> handles;
    // HostFileTableSize opens all succeed. The next one fails with -1, and closing handles[5]
    // frees exactly one slot, which the next open reuses with the same handle number.
    for (int i = 0; i < HostFileTableSize; i++) {
        int32_t h = FileOpenForRead(file.c_str());
        ASSERT_GT(h, 0) << i;
        handles.push_back(h);
    }
    EXPECT_EQ(FileOpenForRead(file.c_str()), -1);
    EXPECT_EQ(FileClose(handles[5]), 1);
    int32_t again = FileOpenForRead(file.c_str());
    EXPECT_EQ(again, handles[5]);
    handles[5] = again;
    for (int32_t h : handles) FileClose(h);
}

TEST(Files, SearchMatchesIgnoringCaseInSortedOrder) {
    TempDir d;
    // Neither "c.txt" nor "SC4", which has no dot, matches "*.SC4".
    for (const char* name : {"b.SC4", "A.sc4", "C.SC4", "c.txt", "SC4"}) d.Write(std::string("Scenarios/") + name, "x");
    FindRecord r;
    int32_t s = FileFindFirst(Game(d, "scenarios\\*.SC4").c_str(), &r);
    ASSERT_GT(s, 0);
    std::vector<std::string> names{r.name};
    while (FileFindNext(s, &r)) names.push_back(r.name);
    // The order is by byte value, not folded case: 'A' (0x41) and 'C' (0x43) come before 'b'
    // (0x62). sizeLow is 1 for the one-byte "x".
    EXPECT_EQ(names, (std::vector<std::string>{"A.sc4", "C.SC4", "b.SC4"}));
    EXPECT_EQ(r.sizeLow, 1u);
    EXPECT_EQ(FileFindClose(s), 1);
    // The search handle can be closed once; a second close returns 0.
    EXPECT_EQ(FileFindClose(s), 0);
    // No match and a missing folder both give -1.
    EXPECT_EQ(FileFindFirst(Game(d, "Scenarios\\*.TD4").c_str(), &r), -1);
    EXPECT_EQ(FileFindFirst(Game(d, "Missing\\*.SC4").c_str(), &r), -1);
}

// Names match ignoring the case of accented letters as of plain ones; a
// '?' stands for one character, however many bytes it takes.
TEST(Files, NamesMatchIgnoringTheCaseOfAccentedLettersToo) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"*.SV4", "Caf\xC3\xA9 \xC3\x9Cn\xC3\xAF.sv4", true},
        {"caf\xC3\xA9 \xC3\xBCn\xC3\xAF.SV4", "CAF\xC3\x89 \xC3\x9CN\xC3\x8F.sv4", true},
        {"?ber.SV4", "\xC3\x9C" "ber.SV4", true},
        {"*.SV4", "Lakeside Meadow.SV4.TMP", false},
        {"\xC3\x9F.SV4", "SS.SV4", false},              // sharp s has no capital
        {"\xC3\x97", "\xC3\xB7", false},                 // multiplication and division signs
        {"caf\xE9.SV4", "caf\xC9.SV4", false},          // bytes that are no UTF-8 stand for themselves
        {"caf\xE9.SV4", "caf\xE9.SV4", true},
    };
    // SCOPED_TRACE names the file in any failure, because the table alone does not show which row
    // failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HostWildcardMatch(c.pattern, c.name), c.matches);
    }
    // A real file is opened by a name that differs from the one on disk only in the case of its
    // letters.
    TempDir d;
    d.Write("Caf\xC3\xA9 \xC3\x9Cn\xC3\xAF.SV4", "x");
    const int32_t h = FileOpenForRead(Game(d, "caf\xC3\xA9 \xC3\xBCn\xC3\xAF.sv4").c_str());
    EXPECT_GT(h, 0);
    FileClose(h);
}

TEST(Files, MappedViewsCarryTheirLength) {
    TempDir d;
    d.Write("m.dat", std::string(100, 'm'));
    EXPECT_EQ(FileMapView(Game(d, "m.dat").c_str(), 2, 0).data, nullptr);
    EXPECT_EQ(FileMapView(Game(d, "absent.dat").c_str(), 2, 0).data, nullptr);
    EXPECT_FALSE(std::filesystem::exists(d / "absent.dat"));
    EXPECT_EQ(FileMapView(Game(d, "absent.dat").c_str(), 0, 0).data, nullptr);

    FileView v = FileMapView(Game(d, "M.DAT").c_str(), 0, 0);
    ASSERT_NE(v.data, nullptr);
    EXPECT_EQ(v.length, 100u);
    // FileViewAt accepts an offset and length only when they end within the view: 96 + 4 = 100 is
    // accepted, 97 + 4 = 101 is refused. 0xFFFFFFFF + 2 would wrap to 1 in 32 bits and is refused
    // too, while 100 with length 0 gives the end pointer.
    EXPECT_EQ(FileViewAt(v, 96, 4), v.data + 96);
    EXPECT_EQ(FileViewAt(v, 97, 4), nullptr);
    EXPECT_EQ(FileViewAt(v, 0xFFFFFFFF, 2), nullptr);
    EXPECT_EQ(FileViewAt(v, 100, 0), v.data + 100);
    FileUnmapView(&v);
    // Unmapping nulls the data pointer, and a second unmap of the same view is accepted.
    EXPECT_EQ(v.data, nullptr);
    FileUnmapView(&v);

    // Read and write creates a missing file at the size asked for.
    FileView w = FileMapView(Game(d, "new.dat").c_str(), 1, 64);
    ASSERT_NE(w.data, nullptr);
    EXPECT_EQ(w.length, 64u);
    w.data[63] = 7;
    FileUnmapView(&w);
    EXPECT_EQ(TempDir::Read(d / "new.dat")[63], 7);
    d.Write("empty.dat", "");
    // An empty file gives no view.
    EXPECT_EQ(FileMapView(Game(d, "empty.dat").c_str(), 0, 0).data, nullptr);
}

// A read-only view is the file as it was read: another program may cut or
// rewrite the file at once (opening it without waiting, as `truncate` does,
// never meets "Resource temporarily unavailable"), and the view keeps its
// bytes. A view made after sees the new bytes.
static bool ViewHolds(const FileView& v, const std::string& bytes) {
    // Holds only when the view is mapped, has the same length and has the same bytes.
    return v.data && v.length == bytes.size() && std::memcmp(v.data, bytes.data(), bytes.size()) == 0;
}

TEST(Files, ReadOnlyViewsKeepTheirBytesWhenTheFileChanges) {
    TempDir d;
    std::string before(300000, 0), after(200000, 'z');
    // The i / 4096 term shifts the pattern every 4096 bytes, so a page from the wrong offset would
    // not compare equal.
    for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<char>(i * 7 + i / 4096);
    const std::string path = d / "v.dat";
    struct Change {
        const char* name;
        int flags;
        const std::string* bytes;  // written after opening; null: cut to nothing
    } changes[] = {
        {"cut as truncate does", O_WRONLY | O_CREAT | O_NONBLOCK, nullptr},
        {"rewritten", O_WRONLY | O_TRUNC | O_NONBLOCK, &after},
    };
    for (const Change& c : changes) {
        d.Write("v.dat", before);
        FileView v = FileMapView(Game(d, "v.dat").c_str(), 0, 0);
        ASSERT_NE(v.data, nullptr) << c.name;
        // The change comes from a separate process while this one still holds the view.
        const pid_t child = fork();
        if (child == 0) {
            const int fd = open(path.c_str(), c.flags, 0644);
            if (fd < 0) _exit(errno == EAGAIN ? 2 : 1);
            bool ok = c.bytes ? write(fd, c.bytes->data(), c.bytes->size()) == static_cast<ssize_t>(c.bytes->size())
                              : ftruncate(fd, 0) == 0;
            _exit(ok ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": exit " << WEXITSTATUS(status);
        EXPECT_TRUE(ViewHolds(v, before)) << c.name;

        // After the cut the file is expected to be empty; after the rewrite it holds the new
        // bytes.
        const std::string now = c.bytes ? *c.bytes : std::string();
        EXPECT_TRUE(TempDir::Read(path) == now) << c.name;
        FileView w = FileMapView(Game(d, "v.dat").c_str(), 0, 0);
        if (now.empty()) {
            EXPECT_EQ(w.data, nullptr) << c.name;
        } else {
            ASSERT_NE(w.data, nullptr) << c.name;
            // This program cuts the file under both views; neither changes.
            ASSERT_EQ(truncate(path.c_str(), 0), 0);
            EXPECT_TRUE(ViewHolds(w, now)) << c.name;
        }
        EXPECT_TRUE(ViewHolds(v, before)) << c.name;
        FileUnmapView(&w);
        FileUnmapView(&v);
    }
}

// The split is at the last backslash or slash, and the folder keeps that separator. A dot in a
// folder name does not count, a bare "park" leaves both parts empty, and the caller's buffer is
// rewritten to the name part. The filter is the description, a NUL, the pattern and two NULs: 11 +
// 1 + 5 + 1 + 1 plus the literal's own terminator makes 20 bytes.
TEST(FileDialog, PathSplitsIntoFolderAndName) {
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
    } cases[] = {
        {"C:\\Games\\Saved Games\\park.SV4", "C:\\Games\\Saved Games\\", "park.SV4"},
        {"C:\\Games\\Saved Games\\", "C:\\Games\\Saved Games\\", ""},
        {"park.SV4", "", "park.SV4"},
        {"park", "", ""},
        {"/home/p/Saved Games/park.SV4", "/home/p/Saved Games/", "park.SV4"},
        {"/home/p/my.games/", "/home/p/my.games/", ""},
        {"C:\\Q\\Saved Games\\sub.dir/two.dots.SV4", "C:\\Q\\Saved Games\\sub.dir/", "two.dots.SV4"},
    };
    for (const Case& c : cases) {
        char path[FilePathSize];
        std::strcpy(path, c.path);
        FileDialogRequest r;
        FileDialogRequestBuild(FileDialogSave, "Save", path, sizeof path, "*.SV4", "Saved games", &r);
        EXPECT_STREQ(r.initialDirectory, c.directory) << c.path;
        EXPECT_STREQ(r.fileName, c.name) << c.path;
        EXPECT_STREQ(path, c.name) << c.path;
        EXPECT_EQ(std::memcmp(r.filter, "Saved games\0*.SV4\0\0", 20), 0);
    }
}

TEST(FileDialog, ScriptedAnswersThenCancel) {
    FileDialogScriptClear();
    char path[FilePathSize] = "C:\\Q\\Saved Games\\a.SV4";
    FileDialogScriptAnswer(1, "/home/p/Saved Games/chosen.SV4");
    // Kind 9 returns 0 and leaves the queued answer for the Open call below.
    EXPECT_EQ(FileDialogRun(9, "x", path, sizeof path, "*.SV4", "d"), 0);  // an unknown kind shows nothing
    std::strcpy(path, "C:\\Q\\Saved Games\\a.SV4");
    EXPECT_NE(FileDialogRun(FileDialogOpen, "Open", path, sizeof path, "*.SV4", "d"), 0);
    EXPECT_STREQ(path, "/home/p/Saved Games/chosen.SV4");
    std::strcpy(path, "C:\\Q\\Saved Games\\a.SV4");
    // With the script used up, Save returns 0 and leaves the buffer holding the name part the
    // request split off.
    EXPECT_EQ(FileDialogRun(FileDialogSave, "Save", path, sizeof path, "*.SV4", "d"), 0);
    EXPECT_STREQ(path, "a.SV4");
    // A short buffer takes only what fits.
    char small[8] = "a.SV4";
    FileDialogScriptAnswer(1, "/a/long/chosen/path.SV4");
    // With a size of 6, five characters and a terminator fit. small[7] is still 0 from its
    // initialiser, so nothing went past the size.
    EXPECT_NE(FileDialogRun(FileDialogOpen, "Open", small, 6, "*.SV4", "d"), 0);
    EXPECT_STREQ(small, "/a/lo");
    EXPECT_EQ(small[7], 0);
}

#include "engine/DataFiles.h"
#include "engine/InputRecord.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "render/PngWrite.h"
#include "render/Screen.h"
#include "rides/TrackDesignFile.h"
#include "ui/Screenshot.h"
#include "engine/MapElementStore.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "rides/Ride.h"
#include "zpk/WaveFile.h"
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include "world/MapInit.h"

namespace {
namespace fs = std::filesystem;

// Ends the test process (the test fails) instead of hanging for ever.
struct HangGuard {
    // If a test blocks, SIGALRM ends the process after 20 seconds; the destructor cancels the
    // alarm.
    HangGuard() { alarm(20); }
    ~HangGuard() { alarm(0); }
};
}  // namespace

// A FIFO or device given as a file is refused at once by every way the
// programs open files: nothing blocks waiting for a writer or reader.
TEST(Files, OnlyRegularFilesOpenAndNothingBlocks) {
    TempDir d;
    const std::string fifo = d / "pipe.SV4";
    // A FIFO opened for reading waits for a writer unless the opener refuses it or does not block.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    HangGuard guard;
    struct Case {
        const char* name;
        std::function<bool(const char*)> opens;
    };
    const Case cases[] = {
        {"open for reading", [](const char* p) { int32_t h = FileOpenForRead(p); FileClose(h); return h != -1; }},
        {"create", [](const char* p) { int32_t h = FileCreate(p); FileClose(h); return h != -1; }},
        {"map", [](const char* p) { FileView v = FileMapView(p, 0, 0); FileUnmapView(&v); return v.data != nullptr; }},
        {"WAVE", [](const char* p) { WaveFile w; bool ok = WaveFileOpen(p, w) == WaveOk; WaveFileClose(w); return ok; }},
    };
    // The paths are a FIFO, a character device and a folder. None may open by any of the four
    // routes, and each lambda closes or unmaps whatever it got back.
    for (const char* path : {fifo.c_str(), "/dev/zero", d.path.c_str()})
        for (const Case& c : cases) EXPECT_FALSE(c.opens(path)) << c.name << " " << path;
}

// Every file written through a temporary: a file or link left under the
// temporary's name is removed and never written through, the file appears
// only whole, and an install copy never replaces what is already there.
TEST(Files, TemporariesAreMadeAfreshAndNeverFollowLinks) {
    TempDir d;
    d.Write("outside.bin", "keep");
    struct Case {
        const char* name;
        std::string path;  // the file written
        std::function<bool()> write;
    };
    fs::create_directories(d / "Data");
    fs::create_directories(d / "Saved Games");
    fs::create_directories(d / "Scenarios");
    fs::create_directories(d / "Tracks");
    d.Write("source.SC4", "scenario bytes");
    // Each writer is set up through the globals it reads its target path from.
    const Case cases[] = {
        {"saved game", d / "Saved Games/P.SV4",
         [&] {
             std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (d / "Saved Games/P.SV4").c_str());
             MapInit();
             SpritesReset();
             RidesReset();
             gGameState.scenarioNumber = 1;
             return GameSave();
         }},
        {"settings", d / "Data/GAME.CFG",
         [&] {
             std::snprintf(gSetupSettings.path, sizeof gSetupSettings.path, "%s", d.path.c_str());
             gDataFileSetupPathFlags[DataFileSettings] = 0;
             return SettingsSave();
         }},
        {"install copy", d / "Scenarios/SC9.SC4",
         [&] {
             return FileCopyIfAbsent((d / "source.SC4").c_str(), (d / "Scenarios/SC9.SC4").c_str());
         }},
        {"scenario index", d / "Scenarios/SC.IDX",
         [&] {
             std::snprintf(gScenarioSearchPattern, sizeof gScenarioSearchPattern, "%s", (d / "Scenarios\\*.SC4").c_str());
             ScenarioIndexSave();
             return true;
         }},
        {"track design", d / "Tracks/T.TD4",
         [&] {
             std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (d / "Tracks/T.TD4").c_str());
             gTrackDesignBuffer = TrackDesignBuffer{};
             return TrackDesignSave();
         }},
        {"recording", d / "Data/TUTL.DAT",
         [&] {
             gScenarioIndex = ScenarioIndex{};  // nothing to start: the recording ends at once
             InputRecordingStart((d / "Data/TUTL.DAT").c_str());
             return std::filesystem::exists(d / "Data/TUTL.DAT");
         }},
        {"WAVE", d / "Data/S.WAV",
         [&] {
             const int16_t samples[2] = {1, -1};
             // The format fields follow WAVE order: 1 channel at 22050 samples per second is 44100
             // bytes per second with 2-byte blocks of 16 bits.
             return WaveFileSave((d / "Data/S.WAV").c_str(), WaveFormat{1, 1, 22050, 44100, 2, 16, 0}, nullptr, 2,
                                 samples, sizeof samples) == WaveOk;
         }},
        {"screenshot", d / "SCR1.PCX",
         [&] {
             static uint8_t pixels[4 * 3];
             gScreenDrawTarget = DrawTarget{pixels, 0, 0, 4, 3, 0, 0};
             gScreenSize = {4, 3};
             std::snprintf(gGameDirectoryPath, sizeof gGameDirectoryPath, "%s/", d.path.c_str());
             uint16_t number = 0;
             // The first free screenshot number is 1, which gives SCR1.PCX in the game folder.
             return ScreenshotSave(&number) && number == 1;
         }},
        {"picture for checks", d / "shot.png",
         [&] {
             const uint8_t pixels[4] = {};
             const uint8_t palette[256][3] = {};
             return PngWrite(d / "shot.png", 2, 2, pixels, palette);
         }},
    };
    for (const Case& c : cases) {
        // Each writer runs twice: once with a link to outside.bin under the temporary's name, once
        // with a plain leftover file there.
        for (bool leftoverIsLink : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (leftoverIsLink ? ", link left" : ", file left"));
            fs::remove(c.path);
            const std::string temp = c.path + ".TMP";
            if (leftoverIsLink) fs::create_symlink(d / "outside.bin", temp);
            else d.Write(fs::relative(temp, d.path).string(), "leftover");
            EXPECT_TRUE(c.write());
            // outside.bin still reads "keep", so the link was not written through. The temporary
            // is gone and the result is a regular file, not a link.
            EXPECT_EQ(TempDir::Read(d / "outside.bin"), "keep");
            EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.path)));
        }
    }
    // A link planted under an install copy's own name is left alone and the
    // copy refused, even when it points nowhere yet.
    fs::remove(d / "Scenarios/SC9.SC4");
    // The link points to a file that does not exist. The copy is refused, the target is not
    // created and no temporary is left.
    fs::create_symlink(d / "nowhere.bin", d / "Scenarios/SC9.SC4");
    EXPECT_FALSE(FileCopyIfAbsent((d / "source.SC4").c_str(), (d / "Scenarios/SC9.SC4").c_str()));
    EXPECT_FALSE(fs::exists(d / "nowhere.bin"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(d / "Scenarios/SC9.SC4.TMP")));
}
