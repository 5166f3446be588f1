// The game's 8-bit character set against Unicode, and UTF-8: the form of the
// window system's typed text and of file names on disk.
#pragma once
#include <cstddef>
#include <cstdint>

// The byte the game's fonts draw a Unicode character with: printable ASCII
// as itself, the accented letters 0xBF-0xFF as in Latin-1, the symbols
// £ ¥ « ° ² » at their Latin-1 places and € at 0xB5. 0 when they have none.
uint8_t CharacterFromUnicode(uint32_t code);
// The Unicode character of a game character byte; 0 for a byte that stands
// for none (control, format and colour codes, the interface's own symbols).
uint32_t CharacterToUnicode(uint8_t c);

// The length (1-4) of the well-formed UTF-8 character at s; 0 at the end or
// where s starts none (a stray, overlong or cut-short byte).
uint32_t Utf8CharacterLength(const unsigned char* s);
// The next character of UTF-8 text into c, skipping malformed bytes; false at the end.
bool Utf8Next(const unsigned char*& s, uint32_t* c);
// Writes the UTF-8 form of code into out (4 bytes at most); the bytes
// written, 0 for a code that is no character.
uint32_t Utf8Encode(uint32_t code, char out[4]);

constexpr char CharacterNotShown = '?';
// A file name as the game's characters show it: each UTF-8 character as its
// game character, CharacterNotShown where the game has none and for each
// byte that is no UTF-8. Reads n bytes at most; returns the characters
// written, their zero after them.
uint32_t TextShownFromUtf8(const char* utf8, size_t n, char* out, uint32_t capacity);
// Game text as UTF-8, for a name the game makes into a file name; bytes that
// stand for no character are left out. False, and out empty, when the result
// does not fit.
bool TextToUtf8(const char* text, char* out, size_t capacity);

// The character at s as names are matched ignoring case: ASCII capitals and
// the accented capitals of the game's letters (Latin-1's) as their small
// letters. *length gets its bytes (0 at the end); a byte that starts no
// UTF-8 character is one of its own, unlike any character.
uint32_t NameCharacterFolded(const unsigned char* s, uint32_t* length);
// Two names alike but for the case of their letters, accented ones too.
bool NamesEqualIgnoringCase(const char* a, const char* b);
