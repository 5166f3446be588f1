// The file dialogs' request and their scripted answers.
#include "zpk/FileDialog.h"
#include <cstring>
#include <strings.h>

// Turns a dialog call into a request made of an initial folder, a preselected name and a filter
// ending in two zeros. The request is answered by the hook if one is set, otherwise by a queue of
// up to eight scripted answers, otherwise with 0. FileDialogRun builds the request before it
// checks the kind, so path is rewritten to the bare name even for an unknown kind.
// FileDialogNameComplete takes its extension from a built request's filter.
FileDialogHook gFileDialogHook;

static void CopyBounded(char* out, uint32_t capacity, const char* text, size_t n) {
    // Capacity 0 writes nothing; otherwise the text is cut to capacity-1 bytes and terminated.
    if (capacity == 0) return;
    if (n > capacity - 1) n = capacity - 1;
    std::memmove(out, text, n);
    out[n] = 0;
}

void FileDialogRequestBuild(uint32_t kind, const char* title, char* path, uint32_t pathCapacity, const char* pattern,
                            const char* description, FileDialogRequest* r) {
    *r = FileDialogRequest{};
    r->kind = kind;
    r->title = title ? title : "";
    // At most FilePathSize bytes of path are used, and the last of them is zeroed so that the
    // searches below stay inside.
    uint32_t cap = pathCapacity < FilePathSize ? pathCapacity : FilePathSize;
    if (cap == 0) return;
    path[cap - 1] = 0;
    const char* dot = std::strrchr(path, '.');
    // A path the player typed in this system's own form is split at its '/' too.
    const char* slash = std::strrchr(path, '\\');
    // Whichever of the last '\\' and the last '/' comes later is taken as the separator.
    if (const char* forward = std::strrchr(path, '/'); forward && (!slash || forward > slash)) slash = forward;
    // With both, "saves\\GAME.SV4" gives the name "GAME.SV4" and the folder "saves\\" with its
    // separator. A dot alone makes it all name, a separator alone all folder, and neither leaves
    // both empty.
    if (dot && slash) {
        CopyBounded(r->fileName, sizeof r->fileName, slash + 1, std::strlen(slash + 1));
        CopyBounded(r->initialDirectory, sizeof r->initialDirectory, path, (size_t)(slash - path) + 1);
    } else if (dot) {
        CopyBounded(r->fileName, sizeof r->fileName, path, std::strlen(path));
    } else if (slash) {
        CopyBounded(r->initialDirectory, sizeof r->initialDirectory, path, std::strlen(path));
    }
    // path is left holding only the name, which is empty when none was found.
    CopyBounded(path, cap, r->fileName, std::strlen(r->fileName));

    // description, 0, pattern, 0, 0 (the buffer starts zeroed)
    const char* d = description ? description : "";
    const char* p = pattern ? pattern : "";
    // Three bytes are kept for the zero after the description and the two closing zeros; the
    // pattern gets whatever room the description leaves.
    size_t room = sizeof r->filter - 3;
    size_t dn = std::strlen(d) < room ? std::strlen(d) : room;
    std::memcpy(r->filter, d, dn);
    size_t pn = std::strlen(p) < room - dn ? std::strlen(p) : room - dn;
    std::memcpy(r->filter + dn + 1, p, pn);
}

// The single extension the filter's pattern names (".SV4" of "*.SV4"), or null.
static const char* PatternExtension(const FileDialogRequest& request) {
    // The pattern starts after the description's zero.
    const char* pattern = request.filter + std::strlen(request.filter) + 1;
    // Only the form "*.ext" with no further '*', '?' or ';' names one extension; "*.SV4;*.SAV"
    // gives null.
    if (pattern[0] != '*' || pattern[1] != '.' || std::strpbrk(pattern + 1, "*?;") != nullptr) return nullptr;
    return pattern + 1;
}

bool FileDialogNameComplete(const FileDialogRequest& request, const char* typed, char* out, uint32_t capacity) {
    if (capacity == 0) return false;
    const size_t length = std::strlen(typed);
    // A name that does not fit leaves out untouched and returns false.
    if (length + 1 > capacity) return false;
    std::memcpy(out, typed, length + 1);
    const char* extension = PatternExtension(request);
    if (extension == nullptr) return true;
    // The name proper: a dot in a folder typed before it is no extension.
    const char* name = typed;
    // The name starts after the last separator, so in "a.b/GAME" it is "GAME" and the folder's dot
    // is ignored.
    for (const char* c = typed; *c; ++c)
        if (*c == '/' || *c == '\\') name = c + 1;
    // A name that is empty after its folder is left as typed.
    if (*name == 0) return true;
    const size_t extensionLength = std::strlen(extension);
    size_t stem = length;
    if (request.kind == FileDialogSave) {
        // Save: the stem ends at the name's first dot, so "GAME.OLD" with ".SV4" becomes
        // "GAME.SV4".
        if (const char* dot = std::strchr(name, '.')) stem = (size_t)(dot - typed);
    } else if (length >= extensionLength && strcasecmp(typed + length - extensionLength, extension) == 0) {
        return true;
    }
    // For example, "GAME" with ".SV4" needs 4 + 4 + 1 = 9 bytes.
    if (stem + extensionLength + 1 > capacity) return false;
    std::memcpy(out + stem, extension, extensionLength + 1);
    return true;
}

struct FileDialogAnswer {
    int32_t result;
    char path[FilePathSize];
};
constexpr int FileDialogScriptSize = 8;
static FileDialogAnswer sScript[FileDialogScriptSize];
static int sScriptCount;

void FileDialogScriptAnswer(int32_t result, const char* path) {
    // Once the queue is full, further answers are dropped.
    if (sScriptCount == FileDialogScriptSize) return;
    FileDialogAnswer& a = sScript[sScriptCount++];
    a.result = result;
    CopyBounded(a.path, sizeof a.path, path ? path : "", std::strlen(path ? path : ""));
}

void FileDialogScriptClear() { sScriptCount = 0; }

int32_t FileDialogRun(uint32_t kind, const char* title, char* path, uint32_t pathCapacity, const char* pattern,
                      const char* description) {
    if (!path || pathCapacity == 0) return 0;
    FileDialogRequest request;
    FileDialogRequestBuild(kind, title, path, pathCapacity, pattern, description, &request);
    // An unknown kind returns 0 after path has already been cut to the name.
    if (kind != FileDialogOpen && kind != FileDialogSave) return 0;
    uint32_t cap = pathCapacity < FilePathSize ? pathCapacity : FilePathSize;
    if (gFileDialogHook) {
        char chosen[FilePathSize];
        // The hook gets the preselected name in a FilePathSize buffer; path is replaced only when
        // the result is nonzero.
        std::memcpy(chosen, path, std::strlen(path) + 1);
        int32_t result = gFileDialogHook(request, chosen, sizeof chosen);
        // Terminated in case the hook filled the whole buffer.
        chosen[sizeof chosen - 1] = 0;
        if (result) CopyBounded(path, cap, chosen, std::strlen(chosen));
        return result;
    }
    if (sScriptCount == 0) return 0;
    // Answers are taken first in, first out, and the rest are shifted down.
    FileDialogAnswer a = sScript[0];
    std::memmove(sScript, sScript + 1, sizeof(FileDialogAnswer) * (size_t)--sScriptCount);
    if (a.result) CopyBounded(path, cap, a.path, std::strlen(a.path));
    return a.result;
}
