// Game paths onto this file system: '\' becomes '/', and each existing
// component is found ignoring case.
#include "zpk/host/posix/PosixHost.h"
#include "zpk/TextCharacters.h"
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

// `out` stays terminated. When the text and its terminator don't fit, false is returned and `out`
// is left unchanged.
static bool Append(char* out, size_t cap, size_t* len, const char* text, size_t n) {
    if (*len + n + 1 > cap) return false;
    std::memcpy(out + *len, text, n);
    *len += n;
    out[*len] = 0;
    return true;
}

// Finds `name` in `dir` ignoring case, of accented letters too; of several candidates the smallest
// byte-wise, so the choice never depends on the directory's order.
static bool ComponentFind(const char* dir, const char* name, char* found, size_t cap) {
    // An empty `dir` means a relative path that has no components yet, so the current directory is
    // searched.
    DIR* d = opendir(*dir ? dir : ".");
    if (!d) return false;
    bool any = false;
    while (dirent* e = readdir(d)) {
        if (!NamesEqualIgnoringCase(e->d_name, name)) continue;
        if (std::strlen(e->d_name) + 1 > cap) continue;
        // When several names match, for example "Data" and "data" against "DATA", "Data" is kept
        // because 'D' sorts before 'd'.
        if (!any || std::strcmp(e->d_name, found) < 0) {
            std::strcpy(found, e->d_name);
            any = true;
        }
    }
    closedir(d);
    return any;
}

// Take "Saves\Park1.SV6" where only "saves/park1.sv6" exists. "Saves" fails lstat, ComponentFind
// gives "saves", and the same happens for the file name, giving "saves/park1.sv6".
bool HostPathResolve(const char* gamePath, char* out, size_t capacity) {
    if (!gamePath || !out || capacity == 0) return false;
    out[0] = 0;
    size_t len = 0;
    const char* p = gamePath;
    bool absolute = (*p == '/' || *p == '\\');
    if (absolute && !Append(out, capacity, &len, "/", 1)) return false;
    bool searching = true;  // once a component is missing, later ones cannot exist
    char component[256];
    char found[256];
    while (*p) {
        while (*p == '/' || *p == '\\') p++;
        if (!*p) break;
        size_t n = 0;
        while (p[n] && p[n] != '/' && p[n] != '\\') n++;
        // A component of 256 bytes or more makes the whole resolution fail.
        if (n >= sizeof component) return false;
        std::memcpy(component, p, n);
        component[n] = 0;
        p += n;
        // A separator goes between components but not after the root "/" that is already there.
        if (len > 0 && out[len - 1] != '/' && !Append(out, capacity, &len, "/", 1)) return false;
        const char* use = component;
        // "." and ".." are kept as given and never searched for.
        if (searching && std::strcmp(component, ".") != 0 && std::strcmp(component, "..") != 0) {
            size_t before = len;
            if (!Append(out, capacity, &len, component, n)) return false;
            struct stat st;
            // The exact name is tried first, so it wins over a case-insensitive find. lstat
            // doesn't follow links, so a dangling link still counts as existing.
            bool exists = lstat(out, &st) == 0;
            len = before;
            out[len] = 0;
            // A component missing even ignoring case stops the search, and it and all later
            // components are kept as given.
            if (!exists) {
                if (ComponentFind(out, component, found, sizeof found)) use = found;
                else searching = false;
            }
        }
        if (!Append(out, capacity, &len, use, std::strlen(use))) return false;
    }
    size_t inLen = std::strlen(gamePath);
    // A trailing separator in the game path stays as a trailing '/'.
    bool trailing = inLen > 0 && (gamePath[inLen - 1] == '/' || gamePath[inLen - 1] == '\\');
    if (trailing && len > 0 && out[len - 1] != '/' && !Append(out, capacity, &len, "/", 1)) return false;
    // An empty or all-separator relative path resolves to ".".
    if (len == 0 && !Append(out, capacity, &len, ".", 1)) return false;
    return true;
}
