// Reading the setup record from its key=value file.
#include "zpk/Setup.h"
#include "zpk/host/posix/PosixHost.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DialogFont gDialogFont;
char gSetupPathProblem[SetupProblemSize];
char gTextInputOkPrompt[260];
char gTextInputCancelPrompt[260];

static bool IsFile(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

static bool Candidate(char* out, size_t cap, const char* a, const char* b) {
    int n = std::snprintf(out, cap, "%s%s", a, b);
    return n > 0 && (size_t)n < cap && IsFile(out);
}

bool SetupFileFind(char* out, size_t capacity, const char* programDirectory) {
    const char* named = std::getenv("QUORVANE_SETUP");
    if (named && *named && Candidate(out, capacity, named, "")) return true;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) {
        if (Candidate(out, capacity, config, "/quorvane/setup.ini")) return true;
    } else {
        const char* home = std::getenv("HOME");
        if (home && *home && Candidate(out, capacity, home, "/.config/quorvane/setup.ini")) return true;
    }
    char dir[PATH_MAX];
    if (programDirectory) {
        std::snprintf(dir, sizeof dir, "%s", programDirectory);
    } else if (!HostProgramDirectory(dir, sizeof dir)) {
        return false;
    }
    return Candidate(out, capacity, dir, "/setup.ini");
}

static void TextSet(char* field, size_t size, const char* value) { std::snprintf(field, size, "%s", value); }

// Only a regular file, opened without blocking: a FIFO named as the setup
// file must not hang the start.
static FILE* RegularFileOpen(const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
        close(fd);
        return nullptr;
    }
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

int32_t SetupSettingsRead(SetupSettings* record, const char* /*productName*/) {
    char path[PATH_MAX];
    if (!SetupFileFind(path, sizeof path, nullptr)) return 0;
    FILE* f = RegularFileOpen(path);
    if (!f) return 0;
    gSetupPathProblem[0] = 0;
    bool havePath = false;

    bool havePointSize = false, haveCharSet = false;
    uint32_t pointSize = 0, charSet = 0;
    char faceName[32] = {};
    char line[1024];
    while (std::fgets(line, sizeof line, f)) {
        size_t n = std::strlen(line);
        bool whole = n > 0 && line[n - 1] == '\n';
        while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
        if (!whole && !std::feof(f)) {  // an over-long line is skipped whole
            if (LineSets(line, "Path"))
                std::snprintf(gSetupPathProblem, sizeof gSetupPathProblem, "%s: the Path line is too long to read", path);
            int c;
            while ((c = std::fgetc(f)) != EOF && c != '\n') {}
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
            else std::snprintf(gSetupPathProblem, sizeof gSetupPathProblem, "%s: Path is longer than %zu characters",
                               path, sizeof record->path - 1);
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
    if (!gSetupPathProblem[0] && (!havePath || !record->path[0]))
        std::snprintf(gSetupPathProblem, sizeof gSetupPathProblem, "%s: Path (the installation folder) is missing", path);
    // A record without a usable Path has no installation: nothing may be
    // read or written relative to an empty or wrong folder.
    if (gSetupPathProblem[0]) record->path[0] = 0;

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
