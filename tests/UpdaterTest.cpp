// The updater: identifying the installed program, reading the update file,
// and replacing the program only with a whole, verified new one.
#include "datagen/Datagen.h"
#include "tests/Harness.h"
#include "tests/TempDir.h"
#include "updater/GameProgram.h"
#include "updater/Updater.h"
#include "updater/UpdaterMessages.h"
#include "updater/UpgradeFile.h"
#include "zpk/MessageBox.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Outcomes by number in failure messages.
void PrintTo(UpdaterOutcome outcome, std::ostream* os) { *os << "outcome " << (int)outcome; }

namespace {

std::vector<std::string> sShown;
int sAnswer = MessageBoxResultOk;

int BoxCapture(const char* title, const char* text, uint32_t) {
    EXPECT_STREQ(title, UpdaterTitle);
    sShown.push_back(text);
    return sAnswer;
}

const DatagenUpgradeSet& Set() {
    static const DatagenUpgradeSet set = DatagenUpgradeBuild();
    return set;
}

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Every file under a folder with its bytes.
std::map<std::string, std::string> FilesOf(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), dir).string()] = TempDir::Read(entry.path());
    return files;
}
std::string Found(const std::string& version, const char* rest) { return UpdaterTextFound + version + rest; }

// An update folder as the current directory, message boxes answered by the
// test, and an install folder named by a setup record.
struct UpdaterScene {
    TempDir dir;
    std::string install;
    std::unique_ptr<EnvSet> setup;
    std::filesystem::path oldCwd = std::filesystem::current_path();

    // With no folder given, a bare install is made here with its setup record.
    explicit UpdaterScene(const std::string& installFolder = "") {
        install = installFolder.empty() ? dir / "install" : installFolder;
        std::filesystem::create_directories(install);
        std::filesystem::create_directories(dir / "update");
        if (installFolder.empty()) {
            dir.Write("setup.ini", "Path=" + install + "\n");
            setup = std::make_unique<EnvSet>("QUORVANE_SETUP", (dir / "setup.ini").c_str());
        }
        std::filesystem::current_path(dir / "update");
        sShown.clear();
        sAnswer = MessageBoxResultOk;
        gMessageBoxHook = BoxCapture;
    }
    ~UpdaterScene() {
        gMessageBoxHook = nullptr;
        std::filesystem::current_path(oldCwd);
    }
    void Program(const Bytes& program) const {
        std::ofstream(install + "/QVN.EXE", std::ios::binary) << Text(program);
    }
    std::string ProgramNow() const { return TempDir::Read(install + "/QVN.EXE"); }
    void Update(const Bytes& file) const { dir.Write("update/UPGRADE.DAT", Text(file)); }
    bool TempLeft() const { return std::filesystem::exists(std::filesystem::symlink_status(install + "/QVN_NEW.TMP")); }
};

}  // namespace

TEST(UpdaterTest, ChecksumOfThreeBytes) {
    GameFileChecksum sum = GameFileChecksumCompute((const uint8_t*)"abc", 3);
    EXPECT_EQ(sum.a, 0x880C5081u);
    EXPECT_EQ(sum.b, 0x00420003u);
}

TEST(UpdaterTest, RoundTripOnGeneratedInstall) {
    StandInInstall generated;
    UpdaterScene scene(generated.dir.path);
    const DatagenUpgradeSet& set = Set();
    scene.Program(set.oldProgram);
    ASSERT_EQ(chmod((scene.install + "/QVN.EXE").c_str(), 0755), 0);
    scene.Update(set.upgradeFile);
    const auto before = FilesOf(generated.dir.path), updateBefore = FilesOf(scene.dir / "update");

    EXPECT_EQ(UpdaterStep(), UpdaterOutcome::Updated);
    // Only the program changed, in the install and beside the update file.
    auto after = FilesOf(generated.dir.path);
    EXPECT_EQ(after["QVN.EXE"], Text(set.newProgram));
    after["QVN.EXE"] = before.at("QVN.EXE");
    EXPECT_TRUE(after == before);
    EXPECT_TRUE(FilesOf(scene.dir / "update") == updateBefore);
    ASSERT_EQ(sShown.size(), 2u);
    EXPECT_EQ(sShown[0], Found("Quorvane 1.00 (English)", UpdaterTextWillUpdate) + "Quorvane 1.10 (English)" +
                             UpdaterTextAreYouSure);
    EXPECT_EQ(sShown[1], UpdaterTextSuccess);
    EXPECT_EQ(scene.ProgramNow(), Text(set.newProgram));
    struct stat st;
    ASSERT_EQ(stat((scene.install + "/QVN.EXE").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);  // still a program that runs
    EXPECT_FALSE(scene.TempLeft());

    // Identified again, it is now the newest version.
    sShown.clear();
    EXPECT_EQ(UpdaterStep(), UpdaterOutcome::Latest);
    ASSERT_EQ(sShown.size(), 1u);
    EXPECT_EQ(sShown[0], Found("Quorvane 1.10 (English)", UpdaterTextLatest));
}

TEST(UpdaterTest, CancelLeavesProgramAndSaysNoMore) {
    UpdaterScene scene;
    scene.Program(Set().oldProgram);
    scene.Update(Set().upgradeFile);
    sAnswer = MessageBoxResultCancel;
    EXPECT_EQ(UpdaterStep(), UpdaterOutcome::Cancelled);
    EXPECT_EQ(sShown.size(), 1u);
    EXPECT_EQ(scene.ProgramNow(), Text(Set().oldProgram));
}

namespace {
// Standard input replaced by a pipe holding the typed text, for one scope.
struct TypedInput {
    int saved = dup(0);
    explicit TypedInput(const std::string& typed) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        EXPECT_EQ(write(fds[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
        close(fds[1]);
        dup2(fds[0], 0);
        close(fds[0]);
        clearerr(stdin);
    }
    ~TypedInput() {
        dup2(saved, 0);
        close(saved);
        clearerr(stdin);
    }
};
// A window system whose boxes cannot be shown, as with a video driver and no display.
int BoxFails(const char*, const char* text, uint32_t) {
    sShown.push_back(text);
    return MessageBoxResultNone;
}
}  // namespace

// When no window can show the question it is asked on the terminal, and
// answered there.
TEST(UpdaterTest, QuestionGoesToTheTerminalWhenNoWindowCanShowIt) {
    UpdaterScene scene;
    struct Case {
        MessageBoxHook hook;
        const char* typed;
        int answer;
    } cases[] = {
        {nullptr, "ok\n", MessageBoxResultOk},       {BoxFails, "OK\n", MessageBoxResultOk},
        {BoxFails, "cancel\n", MessageBoxResultCancel}, {BoxFails, "", MessageBoxResultCancel},
        {BoxCapture, "ok\n", MessageBoxResultCancel},  // a box that shows answers for itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        gMessageBoxHook = c.hook;
        sAnswer = MessageBoxResultCancel;
        TypedInput input(c.typed);
        EXPECT_EQ(UpdaterAsk("Are you sure?"), c.answer);
    }

    // The whole update, answered on the terminal.
    scene.Program(Set().oldProgram);
    scene.Update(Set().upgradeFile);
    gMessageBoxHook = BoxFails;
    TypedInput input("ok\n");
    EXPECT_EQ(UpdaterStep(), UpdaterOutcome::Updated);
    EXPECT_EQ(scene.ProgramNow(), Text(Set().newProgram));
}

TEST(UpdaterTest, DamagedUpdateFilesLeaveProgramUntouched) {
    const DatagenUpgradeSet& set = Set();
    const Bytes& good = set.upgradeFile;
    const size_t tableSize = good.size() - set.newProgram.size();  // records and the end byte
    auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + n); };
    auto withRecords = [&](std::vector<DatagenUpgradeRecord> records) { return DatagenUpgradeFile(records, set.newProgram); };
    Bytes flipped = good;
    flipped[tableSize + 1000] ^= 0x40;
    Bytes tooLarge = good;
    tooLarge.resize(UpdaterWorkBufferSize + 1);
    const std::string tooLargeText = "Unable to update files\r\n\r\nThe update file UPGRADE.DAT is too large: " +
                                     std::to_string(UpdaterWorkBufferSize + 1) + " bytes, more than the " +
                                     std::to_string(UpdaterWorkBufferSize) +
                                     " an update can handle. Nothing has been changed.";
    std::vector<DatagenUpgradeRecord> badTarget = set.records;
    badTarget[2].checksumA ^= 1;
    std::vector<DatagenUpgradeRecord> noTarget(set.records.begin(), set.records.begin() + 2);
    // A whole, matching program too short to be recognised as one afterwards.
    const Bytes shortProgram(set.newProgram.begin(), set.newProgram.begin() + GameProgramMinimumSize - 1);
    std::vector<DatagenUpgradeRecord> shortTarget = set.records;
    const GameFileChecksum shortSum = GameFileChecksumCompute(shortProgram.data(), (uint32_t)shortProgram.size());
    shortTarget[2].checksumA = shortSum.a;
    shortTarget[2].checksumB = shortSum.b;

    struct Case {
        const char* name;
        bool present;
        Bytes file;
        UpdaterOutcome outcome;
        const char* text;
    };
    const Case cases[] = {
        {"missing", false, {}, UpdaterOutcome::UpdateFileUnreadable, UpdaterTextNoUpdateFile},
        {"larger than the buffer", true, tooLarge, UpdaterOutcome::UpdateFileTooLarge, tooLargeText.c_str()},
        {"empty", true, {}, UpdaterOutcome::UpdateFileDamaged, UpdaterTextDamaged},
        {"cut in a record's checksums", true, cut(5), UpdaterOutcome::UpdateFileDamaged, UpdaterTextDamaged},
        {"cut in a record's text", true, cut(UpgradeRecordHeaderSize + 4), UpdaterOutcome::UpdateFileDamaged,
         UpdaterTextDamaged},
        {"no end of table", true, cut(tableSize - 1), UpdaterOutcome::UpdateFileDamaged, UpdaterTextDamaged},
        {"no program after the table", true, cut(tableSize), UpdaterOutcome::UpdateFileDamaged, UpdaterTextDamaged},
        {"program cut short", true, cut(good.size() - 1), UpdaterOutcome::PayloadMismatch, UpdaterTextDamaged},
        {"program byte changed", true, flipped, UpdaterOutcome::PayloadMismatch, UpdaterTextDamaged},
        {"target checksum wrong", true, withRecords(badTarget), UpdaterOutcome::PayloadMismatch, UpdaterTextDamaged},
        {"no target record", true, withRecords(noTarget), UpdaterOutcome::NoTarget, UpdaterTextDamaged},
        {"program shorter than a release", true, DatagenUpgradeFile(shortTarget, shortProgram),
         UpdaterOutcome::UpdateFileDamaged, UpdaterTextDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdaterScene scene;
        scene.Program(set.oldProgram);
        if (c.present) scene.Update(c.file);
        EXPECT_EQ(UpdaterStep(), c.outcome);
        ASSERT_EQ(sShown.size(), 1u);  // never asked
        EXPECT_EQ(sShown[0], c.text);
        EXPECT_EQ(scene.ProgramNow(), Text(set.oldProgram));
        EXPECT_FALSE(scene.TempLeft());
    }
}

// An update file or a game program far larger than the work buffer (4 GiB,
// sparse: it costs no disk) is refused by its size before it is read, and
// named as too large; nothing is written.
TEST(UpdaterTest, FilesLargerThanTheBufferAreNamedUnread) {
    const DatagenUpgradeSet& set = Set();
    constexpr off_t Huge = off_t{1} << 32;
    struct Case {
        const char* name;
        bool program;  // the installed program, else the update file
        UpdaterOutcome outcome;
        const char* said;
    };
    const Case cases[] = {
        {"update file", false, UpdaterOutcome::UpdateFileTooLarge, "The update file UPGRADE.DAT is too large: 4294967296 bytes"},
        {"game program", true, UpdaterOutcome::ProgramTooLarge, "The game file QVN.EXE is too large: 4294967296 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdaterScene scene;
        scene.Program(set.oldProgram);
        scene.Update(set.upgradeFile);
        const std::string path = c.program ? scene.install + "/QVN.EXE" : scene.dir / "update/UPGRADE.DAT";
        ASSERT_EQ(truncate(path.c_str(), Huge), 0);
        EXPECT_EQ(UpdaterStep(), c.outcome);
        ASSERT_EQ(sShown.size(), 1u);
        EXPECT_NE(sShown[0].find(c.said), std::string::npos) << sShown[0];
        EXPECT_EQ(std::filesystem::file_size(scene.install + "/QVN.EXE"),
                  c.program ? static_cast<uintmax_t>(Huge) : set.oldProgram.size());
        EXPECT_FALSE(scene.TempLeft());
    }
}

TEST(UpdaterTest, InstallNotRecognised) {
    const DatagenUpgradeSet& set = Set();
    struct Case {
        const char* name;
        bool setupRecord;
        bool program;
        Bytes bytes;
        UpdaterOutcome outcome;
        std::string text;
    };
    const std::string wrongLanguage = Found("Quorvane 1.00 (Deutsch)", UpdaterTextWrongLanguage) +
                                      UpdaterDownloadAddress + ".";
    const Case cases[] = {
        {"unknown program", true, true, DatagenGameProgram(999), UpdaterOutcome::Unrecognised, UpdaterTextFailure},
        {"no program", true, false, {}, UpdaterOutcome::Unrecognised, UpdaterTextFailure},
        {"no setup record", false, true, set.oldProgram, UpdaterOutcome::Unrecognised, UpdaterTextFailure},
        {"other language", true, true, set.otherLanguageProgram, UpdaterOutcome::WrongLanguage, wrongLanguage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdaterScene scene;
        std::unique_ptr<EnvSet> noSetup, noConfig;
        if (!c.setupRecord) {
            noSetup = std::make_unique<EnvSet>("QUORVANE_SETUP", (scene.dir / "none.ini").c_str());
            noConfig = std::make_unique<EnvSet>("XDG_CONFIG_HOME", scene.dir.path.c_str());
        }
        if (c.program) scene.Program(c.bytes);
        scene.Update(set.upgradeFile);
        EXPECT_EQ(UpdaterStep(), c.outcome);
        ASSERT_EQ(sShown.size(), 1u);
        EXPECT_EQ(sShown[0], c.text);
        EXPECT_EQ(std::filesystem::exists(scene.install + "/QVN.EXE"), c.program);
        if (c.program) {
            EXPECT_EQ(scene.ProgramNow(), Text(c.bytes));
        }
    }
}

// The program is used from the release size up; below it the check file is.
TEST(UpdaterTest, IdentifyChoosesProgramOrCheckFile) {
    struct Case {
        const char* name;
        int64_t programSize;  // -1: none
        int64_t checkSize;    // -1: none
        int expected;         // 0 program, 1 check file, -1 none
    };
    const Case cases[] = {
        {"release size", GameProgramMinimumSize, 3, 0},
        {"one byte short", GameProgramMinimumSize - 1, 3, 1},
        {"no program", -1, 3, 1},
        {"short, no check file", GameProgramMinimumSize - 1, -1, -1},
        {"empty check file", -1, 0, -1},
    };
    static uint8_t buffer[UpdaterWorkBufferSize];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const Bytes program = DatagenGameProgram(100);
        std::string programBytes = Text(program).substr(0, c.programSize < 0 ? 0 : c.programSize);
        std::string checkBytes = std::string("abc").substr(0, c.checkSize < 0 ? 0 : c.checkSize);
        if (c.programSize >= 0) dir.Write("QVN.EXE", programBytes);
        if (c.checkSize >= 0) dir.Write("qvn.icd", checkBytes);  // names match ignoring case
        GameFileChecksum sum{};
        GameProgramTooLarge tooLarge{};
        bool found = GameProgramIdentify(dir.path.c_str(), buffer, sizeof buffer, &sum, &tooLarge) ==
                     GameProgramIdentifyResult::Identified;
        EXPECT_EQ(found, c.expected >= 0);
        if (c.expected < 0) continue;
        const std::string& used = c.expected == 0 ? programBytes : checkBytes;
        EXPECT_EQ(sum, GameFileChecksumCompute((const uint8_t*)used.data(), (uint32_t)used.size()));
    }
}

// The whole table is read first: the last match decides, and a target named
// after the matching record still names the new version.
TEST(UpdaterTest, TableScanOrder) {
    auto rec = [](uint8_t kind, uint32_t a, const char* text) { return DatagenUpgradeRecord{kind, a, 7, text}; };
    struct Case {
        const char* name;
        std::vector<DatagenUpgradeRecord> records;
        uint8_t kind;
        const char* matched;
        const char* target;
    };
    const Case cases[] = {
        {"target after the match", {rec(2, 1, "old"), rec(4, 2, "new")}, 2, "old", "new"},
        {"later match decides", {rec(2, 1, "first"), rec(3, 1, "second"), rec(4, 2, "new")}, 3, "second", "new"},
        {"last target counts", {rec(4, 5, "a"), rec(2, 1, "old"), rec(4, 2, "b")}, 2, "old", "b"},
        {"matching target", {rec(4, 1, "new")}, 4, "new", "new"},
        {"no match", {rec(2, 9, "other"), rec(4, 2, "new")}, UpgradeRecordNone, nullptr, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = DatagenUpgradeFile(c.records, Bytes{1, 2, 3});
        UpgradeTable table;
        ASSERT_EQ(UpgradeTableScan(file.data(), (uint32_t)file.size(), GameFileChecksum{1, 7}, &table),
                  UpgradeScanResult::Ok);
        EXPECT_EQ(table.matchedKind, c.kind);
        if (c.matched) {
            EXPECT_STREQ(table.matchedText, c.matched);
        }
        EXPECT_STREQ(table.targetText, c.target);
        EXPECT_EQ(table.payloadSize, 3u);
        EXPECT_EQ(file[table.payloadOffset], 1);
    }
}

// Only the program's own name in the install folder is ever written: a link
// left under the temporary name is replaced, never written through, and a
// folder in its way stops the update cleanly.
TEST(UpdaterTest, TemporaryNameHazards) {
    const DatagenUpgradeSet& set = Set();
    {
        UpdaterScene scene;
        scene.Program(set.oldProgram);
        scene.Update(set.upgradeFile);
        scene.dir.Write("outside.bin", "keep");
        std::filesystem::create_symlink(scene.dir / "outside.bin", scene.install + "/QVN_NEW.TMP");
        EXPECT_EQ(UpdaterStep(), UpdaterOutcome::Updated);
        EXPECT_EQ(TempDir::Read(scene.dir / "outside.bin"), "keep");
        EXPECT_EQ(scene.ProgramNow(), Text(set.newProgram));
        EXPECT_FALSE(scene.TempLeft());
    }
    {
        UpdaterScene scene;
        scene.Program(set.oldProgram);
        scene.Update(set.upgradeFile);
        std::filesystem::create_directories(scene.install + "/QVN_NEW.TMP");
        EXPECT_EQ(UpdaterStep(), UpdaterOutcome::CreateFailed);
        ASSERT_EQ(sShown.size(), 2u);  // the question, then the failure
        EXPECT_EQ(sShown[1], UpdaterTextCannotWrite);
        EXPECT_EQ(scene.ProgramNow(), Text(set.oldProgram));
    }
}

// A setup record without a usable folder, an update file that is a FIFO:
// each ends in its own message, without waiting and without writing.
TEST(UpdaterTest, NoInstallFolderOrAFifoUpdateFile) {
    const DatagenUpgradeSet& set = Set();
    {
        UpdaterScene scene;
        scene.Program(set.oldProgram);
        scene.Update(set.upgradeFile);
        scene.dir.Write("nopath.ini", "SetupPath=" + scene.install + "\n");
        EnvSet noPath("QUORVANE_SETUP", (scene.dir / "nopath.ini").c_str());
        EXPECT_EQ(UpdaterStep(), UpdaterOutcome::NoInstallFolder);
        ASSERT_EQ(sShown.size(), 1u);
        EXPECT_EQ(sShown[0], UpdaterTextNoInstallFolder);
        EXPECT_EQ(scene.ProgramNow(), Text(set.oldProgram));
    }
    {
        UpdaterScene scene;
        scene.Program(set.oldProgram);
        ASSERT_EQ(mkfifo((scene.dir / "update/UPGRADE.DAT").c_str(), 0600), 0);
        alarm(20);  // a wait in the FIFO ends the test as a failure
        EXPECT_EQ(UpdaterStep(), UpdaterOutcome::UpdateFileUnreadable);
        alarm(0);
        EXPECT_EQ(scene.ProgramNow(), Text(set.oldProgram));
    }
}
