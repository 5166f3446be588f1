// Screenshots: the screen saved as an 8-bit PCX file under the first free
// SCRn.PCX name in the game directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Saves the drawn screen; *number is the number tried last. False on failure.
bool ScreenshotSave(uint16_t* number);
// The file name (without its folder) of screenshot number: "SCR1000.PCX".
void ScreenshotFileName(uint16_t number, char* out, size_t capacity);
// The PCX run-length encoding of one row, appended to out.
void PcxEncodeRow(const uint8_t* row, size_t width, std::vector<uint8_t>& out);
