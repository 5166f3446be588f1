// Writing the data set: the Data folder, the empty game folders and the setup record.
#include "datagen/Datagen.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

static bool FolderMake(const std::string& path, std::string& error)
{
    // An existing entry at the path (EEXIST) counts as success, so writing the set again over a
    // folder that is already there does not fail.
    if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST)
        return true;
    error = "cannot create " + path + ": " + strerror(errno);
    return false;
}

// The game names files with '\'; on this system they are '/'.
static std::string PathJoin(const std::string& folder, std::string name)
{
    // The name is taken by value, so only this copy is changed: "Data\\QZS2.DAT" under folder
    // "out" becomes "out/Data/QZS2.DAT".
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return folder + "/" + name;
}

static bool FileWrite(const std::string& folder, const char* name, const Bytes& bytes, std::string& error)
{
    std::string path = PathJoin(folder, name);
    FILE* file = fopen(path.c_str(), "wb");
    // An empty buffer skips fwrite but still leaves an empty file; otherwise the whole size must
    // be written.
    bool ok = file != nullptr && (bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    // fclose is checked too, because buffered data can fail to reach the file only when it is
    // flushed.
    if (file != nullptr && fclose(file) != 0)
        ok = false;
    if (!ok)
        error = "cannot write " + path;
    return ok;
}

Bytes DatagenTutorialBuild()
{
    // The game starts only with every data file present: this stands until
    // the game's recorder replaces it. A few frames: the pointer glides right,
    // then one left click in the middle.
    Bytes words;
    // Each frame holds the pointer's x and y, any mouse action words, then a closing 0. x runs
    // from 200 at frame 0 to 324 at frame 31, while y stays 240.
    for (int frame = 0; frame < 32; frame++) {
        BytesPut16(words, static_cast<uint16_t>(200 + frame * 4));
        BytesPut16(words, 240);
        // At frame 20 the action words are 1, 1, 280, 240, and at frame 21 they are 1, 2, 284,
        // 240.
        if (frame == 20 || frame == 21) {
            BytesPut16(words, 1);
            BytesPut16(words, frame == 20 ? 1 : 2);  // left down, left up
            BytesPut16(words, static_cast<uint16_t>(200 + frame * 4));
            BytesPut16(words, 240);
        }
        BytesPut16(words, 0);  // no further mouse action this frame
    }
    return words;
}

bool DatagenWriteAll(const std::string& folder, std::string& error)
{
    // The empty suffix makes the top folder first, so the four subfolders have a parent to go in.
    for (const char* sub : {"", "/Data", "/Saved Games", "/Scenarios", "/Tracks"})
        if (!FolderMake(folder + sub, error))
            return false;
    // The same index and pixels are passed on to the scenario build below.
    Bytes index, pixels;
    DatagenImagesBuild(index, pixels);
    if (!FileWrite(folder, "Data\\QZG1.DAT", pixels, error) || !FileWrite(folder, "Data\\QZG1I.DAT", index, error) ||
        !FileWrite(folder, "Data\\QZS1.DAT", DatagenSoundBankBuild(), error))
        return false;
    // Writes sixteen stream files, QZS2 to QZS17.
    for (int n = 2; n <= 17; n++) {
        char name[32];
        snprintf(name, sizeof(name), "Data\\QZS%d.DAT", n);
        if (!FileWrite(folder, name, DatagenStreamBuild(n), error))
            return false;
    }
    // The size minus one leaves the string's closing NUL out of the file.
    const char kanji[] = "stand-in\n";
    if (!FileWrite(folder, "Data\\TUTL.DAT", DatagenTutorialBuild(), error) ||
        !FileWrite(folder, "Data\\KANJI.DAT", Bytes(kanji, kanji + sizeof(kanji) - 1), error))
        return false;
    std::vector<Bytes> scenarios;
    Bytes bonus;
    if (!DatagenScenariosBuild(index, pixels, scenarios, bonus, error) ||
        !FileWrite(folder, "Data\\MP.DAT", bonus, error))
        return false;
    for (int i = 0; i < DatagenScenarioCount; i++) {
        char name[32];
        // Each file is named by the scenario's own number, not by its place in the list.
        snprintf(name, sizeof(name), "Scenarios\\SC%u.SC4", static_cast<unsigned>(DatagenScenarios[i].number));
        if (!FileWrite(folder, name, scenarios[i], error))
            return false;
    }
    std::vector<DatagenDesignFile> designs;
    if (!DatagenDesignsBuild(designs, error))
        return false;
    for (const DatagenDesignFile& d : designs)
        if (!FileWrite(folder, ("Tracks\\" + d.name + ".TD4").c_str(), d.design, error) ||
            !FileWrite(folder, ("Tracks\\" + d.name + ".TP4").c_str(), d.picture, error))
            return false;
    return DatagenSetupWrite(folder, error) && DatagenTutorialRecord(folder, error);
}

bool DatagenSetupWrite(const std::string& folder, std::string& error)
{
    char absolute[PATH_MAX];
    // If realpath fails, the folder is written as given.
    std::string home = realpath(folder.c_str(), absolute) ? absolute : folder;
    std::string setup = "Path=" + home + "\nSetupPath=" + home +
                        "\nTitle=Quorvane\nFontFaceName=Arial\nFontPointSize=12\nCharSet=0\nOKPrompt=OK\n"
                        "CancelPrompt=Cancel\nInstallLevel=3\n";
    return FileWrite(folder, "setup.ini", Bytes(setup.begin(), setup.end()), error);
}
