// The park map window and its picture: 256 x 256 bytes, two pixels a tile.
#pragma once
#include <cstdint>

// Opens the window, or brings an open one to the front.
void MapWindowOpen();

constexpr int MapPictureSize = 256;
constexpr int MapPictureTiles = 128;

// The picture while the window is open, else null.
const uint8_t* MapWindowPicture();
