// Reading the setup record from its key=value file.
#include "zpk/Setup.h"
#include "zpk/Files.h"
#include "zpk/host/posix/PosixHost.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

DialogFont gDialogFont;
char gSetupProblem[SetupProblemSize];
char gTextInputOkPrompt[260];
char gTextInputCancelPrompt[260];

static bool IsFile(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// The places the setup file is looked for, in order: the file named by
// QUORVANE_SETUP, the one in the configuration folder, the one beside the
// program. A place that cannot be named is left empty.
struct SetupPlaces {
    char named[PATH_MAX];
    char config[PATH_MAX];
    char beside[PATH_MAX];
};
static void PlaceSet(char* out, const char* a, const char* b) {
    int n = std::snprintf(out, PATH_MAX, "%s%s", a, b);
    if (n <= 0 || n >= PATH_MAX) out[0] = 0;
}
static void SetupPlacesFill(SetupPlaces& p, const char* programDirectory) {
    p = SetupPlaces{};
    const char* named = std::getenv("QUORVANE_SETUP");
    if (named && *named) PlaceSet(p.named, named, "");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (config && *config) PlaceSet(p.config, config, "/quorvane/setup.ini");
    else if (home && *home) PlaceSet(p.config, home, "/.config/quorvane/setup.ini");
    char dir[PATH_MAX];
    if (programDirectory) PlaceSet(p.beside, programDirectory, "/setup.ini");
    else if (HostProgramDirectory(dir, sizeof dir)) PlaceSet(p.beside, dir, "/setup.ini");
}

bool SetupFileFind(char* out, size_t capacity, const char* programDirectory) {
    static SetupPlaces sPlaces;
    SetupPlacesFill(sPlaces, programDirectory);
    for (const char* place : {sPlaces.named, sPlaces.config, sPlaces.beside}) {
        int n = std::snprintf(out, capacity, "%s", place);
        if (*place && n > 0 && (size_t)n < capacity && IsFile(out)) return true;
    }
    return false;
}

void SetupPlacesDescribe(char* out, size_t capacity, const char* separator) {
    static SetupPlaces sPlaces;
    SetupPlacesFill(sPlaces, nullptr);
    std::snprintf(out, capacity, "QUORVANE_SETUP%s%s%s%s%s%s%s", sPlaces.named[0] ? " (" : " (not set)", sPlaces.named,
                  sPlaces.named[0] ? ")" : "", separator,
                  sPlaces.config[0] ? sPlaces.config : "~/.config/quorvane/setup.ini", separator,
                  sPlaces.beside[0] ? sPlaces.beside : "setup.ini beside the program");
}

static void TextSet(char* field, size_t size, const char* value) { std::snprintf(field, size, "%s", value); }

// Only a regular file, opened without blocking: a FIFO named as the setup
// file must not hang the start. Its size goes to *size.
static FILE* RegularFileOpen(const char* path, uint64_t* size) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
        close(fd);
        return nullptr;
    }
    *size = static_cast<uint64_t>(st.st_size);
    FILE* f = fdopen(fd, "r");
    if (!f) close(fd);
    return f;
}

// Whether a line (blanks skipped) sets the key.
static bool LineSets(const char* line, const char* key) {
    while (*line == ' ' || *line == '\t') line++;
    size_t n = std::strlen(key);
    if (std::strncmp(line, key, n) != 0) return false;
    line += n;
    while (*line == ' ' || *line == '\t') line++;
    return *line == '=';
}

static bool NumberParse(const char* value, uint32_t* out) {
    char* end;
    errno = 0;
    unsigned long v = std::strtoul(value, &end, 0);
    if (end == value || *end || errno || v > 0xFFFFFFFFul) return false;
    *out = (uint32_t)v;
    return true;
}

// One line of the file without its end of line: false at the end of the
// file. A line longer than the buffer keeps its start and is read to its
// end; a NUL byte in it is noted, since the text would end there.
struct SetupLine {
    char text[1024];
    size_t length;  // the bytes kept, NULs included
    bool tooLong;
    bool holdsNul;
};
static bool SetupLineRead(FILE* f, SetupLine& line) {
    line.length = 0;
    line.tooLong = line.holdsNul = false;
    int c = std::fgetc(f);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(f)) {
        if (c == 0) line.holdsNul = true;
        if (line.length + 1 < sizeof line.text) line.text[line.length++] = (char)c;
        else line.tooLong = true;
    }
    while (line.length > 0 && line.text[line.length - 1] == '\r') line.length--;
    line.text[line.length] = 0;
    return true;
}

// A Path's text for a message, its NUL bytes written as \0.
static void PathShown(const SetupLine& line, char* out, size_t capacity) {
    const char* value = std::strchr(line.text, '=');
    size_t at = 0, from = value ? (size_t)(value - line.text) + 1 : line.length;
    while (from < line.length && (line.text[from] == ' ' || line.text[from] == '\t')) from++;
    for (size_t i = from; i < line.length && at + 3 < capacity; i++) {
        if (line.text[i]) out[at++] = line.text[i];
        else out[at++] = '\\', out[at++] = '0';
    }
    out[at] = 0;
}

int32_t SetupSettingsRead(SetupSettings* record, const char* /*productName*/) {
    char path[PATH_MAX];
    if (!SetupFileFind(path, sizeof path, nullptr)) return 0;
    uint64_t size = 0;
    FILE* f = RegularFileOpen(path, &size);
    if (!f) return 0;
    gSetupProblem[0] = 0;
    if (size > SetupFileSizeMost) {
        std::fclose(f);
        std::snprintf(gSetupProblem, sizeof gSetupProblem, "%s",
                      FileTooLarge(size, SetupFileSizeMost, "a setup file holds").text);
        record->path[0] = 0;
        return 1;
    }
    bool havePath = false;

    bool havePointSize = false, haveCharSet = false;
    uint32_t pointSize = 0, charSet = 0;
    char faceName[32] = {};
    SetupLine read;
    char* line = read.text;
    while (SetupLineRead(f, read)) {
        // Such a line is skipped whole: its text is not what the file says.
        if (read.tooLong) {
            if (LineSets(line, "Path"))
                std::snprintf(gSetupProblem, sizeof gSetupProblem, "the Path line is too long to read");
            continue;
        }
        if (read.holdsNul) {
            if (LineSets(line, "Path")) {
                char shown[sizeof read.text * 2];
                PathShown(read, shown, sizeof shown);
                std::snprintf(gSetupProblem, sizeof gSetupProblem, "Path %s holds a NUL byte", shown);
            }
            continue;
        }
        char* key = line;
        while (*key == ' ' || *key == '\t') key++;
        if (*key == '#' || *key == ';' || !*key) continue;
        char* eq = std::strchr(key, '=');
        if (!eq) continue;
        char* keyEnd = eq;
        while (keyEnd > key && (keyEnd[-1] == ' ' || keyEnd[-1] == '\t')) keyEnd--;
        *keyEnd = 0;
        char* value = eq + 1;
        while (*value == ' ' || *value == '\t') value++;

        uint32_t number;
        if (!std::strcmp(key, "Title")) TextSet(record->title, sizeof record->title, value);
        else if (!std::strcmp(key, "Path")) {
            // Never cut: a shortened Path would name another folder.
            if (std::strlen(value) < sizeof record->path) TextSet(record->path, sizeof record->path, value), havePath = true;
            else std::snprintf(gSetupProblem, sizeof gSetupProblem, "Path is longer than %zu characters",
                               sizeof record->path - 1);
        }
        else if (!std::strcmp(key, "SetupPath")) TextSet(record->setupPath, sizeof record->setupPath, value);
        else if (!std::strcmp(key, "InstallLevel") && NumberParse(value, &number)) record->installLevel = number;
        else if (!std::strcmp(key, "FontPointSize") && NumberParse(value, &number)) pointSize = number, havePointSize = true;
        else if (!std::strcmp(key, "CharSet") && NumberParse(value, &number)) charSet = number, haveCharSet = true;
        else if (!std::strcmp(key, "FontFaceName")) TextSet(faceName, sizeof faceName, value);
        else if (!std::strcmp(key, "OKPrompt")) TextSet(gTextInputOkPrompt, sizeof gTextInputOkPrompt, value);
        else if (!std::strcmp(key, "CancelPrompt")) TextSet(gTextInputCancelPrompt, sizeof gTextInputCancelPrompt, value);
    }
    std::fclose(f);
    if (!gSetupProblem[0] && (!havePath || !record->path[0]))
        std::snprintf(gSetupProblem, sizeof gSetupProblem, "Path (the installation folder) is missing");
    // A record without a usable Path has no installation: nothing may be
    // read or written relative to an empty or wrong folder.
    if (gSetupProblem[0]) record->path[0] = 0;

    // The font is made from whatever the record gives; missing values stay 0.
    gDialogFont = DialogFont{};
    gDialogFont.present = 1;
    gDialogFont.height = havePointSize ? (int32_t)(pointSize & 0x7FFFFFFF) : 0;
    gDialogFont.weight = 400;
    gDialogFont.charSet = haveCharSet ? (uint8_t)charSet : 0;
    std::memcpy(gDialogFont.faceName, faceName, sizeof faceName);
    return 1;
}

void DialogFontDelete() { gDialogFont = DialogFont{}; }
