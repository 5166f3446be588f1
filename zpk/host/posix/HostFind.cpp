// Directory search: every matching name at once, sorted, handed out in turn.
#include "zpk/host/posix/PosixHost.h"
#include "zpk/TextCharacters.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// `used` marks a taken slot, `entries` holds the whole sorted listing made at HostFindFirst, and
// `next` is the index HostFindNext hands out next.
struct FindSearch {
    bool used;
    size_t next;
    std::vector<HostFindEntry> entries;
};
static FindSearch sSearches[HostFindTableSize];

// When a character fails to match after a '*', the star is made to cover one more character of the
// name and matching restarts there. Take "*.txt" against "a.b.txt": the star covers "a", then
// "a.b", and the match succeeds once it covers "a.b" and ".txt" lines up.
bool HostWildcardMatch(const char* pattern, const char* name) {
    // Character by character, ignoring case as paths are found; an
    // iterative match with one backtrack point for the last '*'.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pattern);
    const unsigned char* n = reinterpret_cast<const unsigned char*>(name);
    const unsigned char* star = nullptr;
    const unsigned char* resume = nullptr;
    while (*n) {
        uint32_t pn, nn;
        // The byte lengths in pn and nn are what step each side, so a multi-byte character is
        // consumed whole.
        const uint32_t pc = NameCharacterFolded(p, &pn), nc = NameCharacterFolded(n, &nn);
        if (*p == '*') {
            star = p++;
            resume = n;
        } else if (*p && (*p == '?' || pc == nc)) {
            p += pn;
            n += nn;
        } else if (star) {
            p = star + 1;
            NameCharacterFolded(resume, &nn);
            // The backtrack point moves on by one whole name character, so a '*' never splits a
            // multi-byte character.
            n = resume += nn;
        } else {
            return false;
        }
    }
    while (*p == '*') p++;
    // Trailing stars match nothing, so "abc*" matches "abc".
    return *p == 0;
}

int32_t HostFindFirst(const char* gamePattern, HostFindEntry* entry) {
    if (!gamePattern || !entry) return -1;
    int slot = 0;
    while (slot < HostFindTableSize && sSearches[slot].used) slot++;
    // When all HostFindTableSize searches are open, -1 is returned.
    if (slot == HostFindTableSize) return -1;

    const char* cut = nullptr;
    // The last separator of either kind splits the folder from the wildcard. "saves\*.sv6" gives
    // the folder "saves\" and the pattern "*.sv6"; with no separator the folder is ".".
    for (const char* p = gamePattern; *p; p++)
        if (*p == '\\' || *p == '/') cut = p;
    std::string dirPart = cut ? std::string(gamePattern, cut - gamePattern + 1) : std::string(".");
    const char* wild = cut ? cut + 1 : gamePattern;
    char dir[PATH_MAX];
    if (!HostPathResolve(dirPart.c_str(), dir, sizeof dir)) return -1;
    DIR* d = opendir(dir);
    if (!d) return -1;
    std::vector<HostFindEntry> found;
    while (dirent* e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        // Every listed name is joined to its folder as one component: a name
        // holding the game's separator would lead out of the folder.
        if (std::strchr(e->d_name, '\\')) continue;
        // Names too long for `name` with its terminator are skipped, which is what makes the
        // strcpy below fit.
        if (std::strlen(e->d_name) >= sizeof entry->name) continue;
        if (!HostWildcardMatch(wild, e->d_name)) continue;
        std::string full = std::string(dir) + "/" + e->d_name;
        struct stat st;
        // stat follows links, so a dangling link is left out of the listing.
        if (stat(full.c_str(), &st) != 0) continue;
        HostFindEntry f{};
        std::strcpy(f.name, e->d_name);
        f.size = (uint64_t)st.st_size;
        f.writeTime = st.st_mtime;
        f.directory = S_ISDIR(st.st_mode);
        // access checks against the real user id, not the effective one.
        f.readOnly = access(full.c_str(), W_OK) != 0;
        found.push_back(f);
    }
    closedir(d);
    // With no match, the slot stays free and no handle exists, so the caller has nothing to close.
    if (found.empty()) return -1;
    std::sort(found.begin(), found.end(),
              [](const HostFindEntry& a, const HostFindEntry& b) { return std::strcmp(a.name, b.name) < 0; });
    FindSearch& s = sSearches[slot];
    s.used = true;
    s.entries = std::move(found);
    // The first entry is returned right here, so HostFindNext starts from index 1.
    s.next = 1;
    *entry = s.entries[0];
    return slot + 1;
}

static FindSearch* Search(int32_t search) {
    if (search < 1 || search > HostFindTableSize || !sSearches[search - 1].used) return nullptr;
    return &sSearches[search - 1];
}

bool HostFindNext(int32_t search, HostFindEntry* entry) {
    FindSearch* s = Search(search);
    // Once past the last entry, it returns false but the search stays open until HostFindClose.
    if (!s || !entry || s->next >= s->entries.size()) return false;
    *entry = s->entries[s->next++];
    return true;
}

bool HostFindClose(int32_t search) {
    FindSearch* s = Search(search);
    if (!s) return false;
    s->used = false;
    s->entries.clear();
    // shrink_to_fit asks the vector to give up its memory as well; clear alone keeps the capacity.
    s->entries.shrink_to_fit();
    return true;
}
