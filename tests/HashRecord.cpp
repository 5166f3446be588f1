// Holding picture hashes to their recorded literals, and re-recording them.
#include "tests/HashRecord.h"
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Record mode is on only when the variable is exactly "1". Any other value, or none, leaves a
// differing hash a plain failure.
bool RecordMode() {
    const char* v = std::getenv("QVN_HASH_RECORD");
    return v && std::strcmp(v, "1") == 0;
}

// HashLiteralReplace uses this to skip a "0x" that sits inside a name, such as the one in
// Image0x12.
bool IdentifierChar(char c) { return std::isalnum((unsigned char)c) || c == '_'; }

// The test source as it is in the tree: the compiler may have named it
// relative to the build folder.
std::string SourcePath(const char* compiled) {
    const std::string name = compiled;
    // The last "tests/" is the one used. For example, "../tests/Foo.cpp" becomes QVN_SOURCE_DIR +
    // "/tests/Foo.cpp". A name with no "tests/" is returned as compiled.
    const size_t at = name.rfind("tests/");
    if (at == std::string::npos) return name;
    return std::string(QVN_SOURCE_DIR) + "/" + name.substr(at);
}

std::string Hex(uint64_t v) {
    char text[24];
    // Always "0x" and 16 zero-padded digits, 18 characters, so that old and new hashes line up in
    // messages.
    std::snprintf(text, sizeof text, "0x%016llx", (unsigned long long)v);
    return text;
}

// Reads, edits and writes a file under an exclusive lock: the tests run in
// several processes at once, some from the same source.
bool FileEditLocked(const std::string& path, const std::function<void(std::string&)>& edit) {
    const int fd = open(path.c_str(), O_RDWR);
    if (fd < 0) return false;
    // The lock is held until close, so each process reads, edits and writes the whole file before
    // the next one reads it.
    bool ok = flock(fd, LOCK_EX) == 0;
    std::string text;
    if (ok) {
        char buffer[65536];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, (size_t)n);
        // A read of 0 means end of file. A read error leaves n at -1, and the edit is skipped.
        ok = n == 0;
    }
    if (ok) {
        const std::string before = text;
        edit(text);
        if (text != before)
            ok = ftruncate(fd, 0) == 0 && pwrite(fd, text.data(), text.size(), 0) == (ssize_t)text.size();
    }
    close(fd);
    return ok;
}

void ListAppend(const std::string& line) {
    const std::string path = HashReviewFolder() + "/recorded.txt";
    // O_APPEND lets several test processes add whole lines to the list without overwriting each
    // other.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    if (write(fd, line.data(), line.size()) != (ssize_t)line.size()) ADD_FAILURE() << "cannot write " << path;
    close(fd);
}

}  // namespace

std::string HashReviewFolder() {
    const std::string folder = std::string(QVN_BINARY_DIR) + "/hash-review";
    std::error_code error;
    // A creation error is ignored. The folder name is returned either way, and a failing picture
    // write shows up in the writer's result.
    std::filesystem::create_directories(folder, error);
    return folder;
}

int HashLiteralReplace(std::string& text, uint64_t from, uint64_t to) {
    int count = 0;
    // The bound requires at least one character after "0x".
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != '0' || (text[i + 1] != 'x' && text[i + 1] != 'X')) continue;
        if (i > 0 && IdentifierChar(text[i - 1])) continue;
        size_t end = i + 2;
        while (end < text.size() && std::isxdigit((unsigned char)text[end])) ++end;
        const size_t digits = end - i - 2;
        // More than 16 digits cannot hold a uint64_t, so the whole run is passed over.
        if (digits == 0 || digits > 16) {
            i = end;
            continue;
        }
        const uint64_t value = std::strtoull(text.substr(i + 2, digits).c_str(), nullptr, 16);
        if (value != from) {
            i = end;
            continue;
        }
        bool upper = false;
        for (size_t k = i + 2; k < end; ++k) upper |= std::isupper((unsigned char)text[k]) != 0;
        char out[24];
        // The width keeps the old digit count. If `to` needs more digits, it widens: 0x697dae37
        // becomes 0x1b2c3d4e5f607182. A suffix such as "u" stays, since only the digits are
        // replaced.
        std::snprintf(out, sizeof out, upper ? "%0*llX" : "%0*llx", (int)digits, (unsigned long long)to);
        text.replace(i + 2, digits, out);
        // The scan skips past the new digits, so a replacement is never matched again.
        i += 2 + std::strlen(out);
        ++count;
    }
    return count;
}

bool HashRecordExpect(const std::string& name, uint64_t got, uint64_t expected, const HashPictureWriter& write,
                      std::source_location where) {
    if (got == expected) return true;
    // The picture is written before the mode is checked, so a failing run and a recording run both
    // leave it for a look.
    const std::string picture = write(HashReviewFolder() + "/" + name);
    if (!RecordMode()) {
        ADD_FAILURE_AT(where.file_name(), (int)where.line())
            << name << ": hash " << Hex(got) << ", recorded " << Hex(expected) << "; picture " << picture
            << " (QVN_HASH_RECORD=1 records the new hash, see the README)";
        return false;
    }
    const std::string source = SourcePath(where.file_name());
    int replaced = 0;
    bool present = false;
    const bool edited = FileEditLocked(source, [&](std::string& text) {
        // Every literal equal to the old hash in the file is replaced, not only the one at the
        // failing line.
        replaced = HashLiteralReplace(text, expected, got);
        // A second picture with the same old hash, already recorded.
        std::string probe = text;
        // Replacing got with got, on a copy, only counts the literals of got. An earlier picture
        // that shared the old hash may already have written it, and that still counts as recorded.
        present = replaced == 0 && HashLiteralReplace(probe, got, got) > 0;
    });
    if (!edited || (replaced == 0 && !present)) {
        ADD_FAILURE_AT(where.file_name(), (int)where.line())
            << name << ": cannot record " << Hex(got) << " in " << source << " (recorded " << Hex(expected)
            << " not found)";
        return false;
    }
    std::printf("recorded %s: %s -> %s in %s; look at %s\n", name.c_str(), Hex(expected).c_str(), Hex(got).c_str(),
                source.c_str(), picture.c_str());
    ListAppend(name + " " + Hex(expected) + " " + Hex(got) + " " + source + " " + picture + "\n");
    return true;
}

bool PictureHashExpect(const std::string& name, std::span<const uint8_t> picture, std::span<const uint8_t> baseline,
                       uint64_t got, uint64_t expected, const HashPictureWriter& write, std::source_location where) {
    // A picture equal to its baseline fails before its hash is compared, even in record mode, so
    // it is never recorded.
    if (picture.size() == baseline.size() && std::equal(picture.begin(), picture.end(), baseline.begin())) {
        const std::string path = write(HashReviewFolder() + "/" + name);
        ADD_FAILURE_AT(where.file_name(), (int)where.line())
            << name << ": the picture is its baseline, nothing of what it shows was drawn; picture " << path;
        return false;
    }
    return HashRecordExpect(name, got, expected, write, where);
}
