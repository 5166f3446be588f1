// The park map window's picture: 256 x 256 bytes, two pixels a tile.
#pragma once
#include <cstdint>

constexpr int MapPictureSize = 256;
constexpr int MapPictureTiles = 128;

// The picture while the window is open, else null.
const uint8_t* MapWindowPicture();
