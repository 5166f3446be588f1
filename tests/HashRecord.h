// Recorded picture hashes: every screenshot test holds its picture's hash to
// the literal in its own source through PictureHashExpect (HashRecordExpect
// is its last step). A differing picture
// is written to build/hash-review/NAME.png. With QVN_HASH_RECORD=1 the new
// hash is written back into the test's source in place of the old literal
// (and listed in build/hash-review/recorded.txt) instead of failing, so that
// a person can look at the pictures and the diff before committing.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <source_location>
#include <string>

// Writes the picture to the path given without its extension and returns the
// path written (with the extension), or an empty string.
using HashPictureWriter = std::function<std::string(const std::string& pathWithoutExtension)>;

// Whether got is the recorded hash; records it under QVN_HASH_RECORD=1.
bool HashRecordExpect(const std::string& name, uint64_t got, uint64_t expected, const HashPictureWriter& write,
                      std::source_location where = std::source_location::current());

// A picture test's check: the picture must differ from its baseline, the same
// picture before the change the test shows (the empty buffer before painting,
// the scene before its subject was placed, the frame before the event), else a
// painter that draws nothing would pass, or be recorded under QVN_HASH_RECORD=1;
// then got must be the recorded hash. A picture equal to its baseline fails,
// is written for a look and never recorded.
bool PictureHashExpect(const std::string& name, std::span<const uint8_t> picture, std::span<const uint8_t> baseline,
                       uint64_t got, uint64_t expected, const HashPictureWriter& write,
                       std::source_location where = std::source_location::current());

// Replaces every hexadecimal literal in text whose value is `from` by `to`,
// keeping the literal's digit count (when `to` fits) and letter case; returns
// how many were replaced.
int HashLiteralReplace(std::string& text, uint64_t from, uint64_t to);

// The folder the differing pictures are written to.
std::string HashReviewFolder();
