// Guests and staff: the person record and its update.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

// Persons seated at z on the tile get up and walk on.
void PersonsStandUpAt(int32_t x, int32_t y, int32_t z);
void PersonPaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);


void PersonsUpdate();

// Opens the guest's or the staff member's window.
void PersonWindowOpen(Sprite& person);
bool PersonIsStaff(const Sprite& person);
// Guests marked to be followed in the news.
bool PersonIsTracked(const Sprite& person);
// The name as a text id and its arguments (up to 4 bytes) at args.
uint16_t PersonGetNameText(const Sprite& person, uint8_t* args);
// The status text id and its 6 argument bytes.
uint16_t PersonGetStatusText(uint16_t spriteIndex, uint8_t* args);
struct PersonFaceImages {
    uint32_t large, small;
};
PersonFaceImages PersonGetFaceImage(const Sprite& guest);
// Tells the person on a spiral slide that it has come down one more turn.
void PersonSlideAdvance(uint16_t spriteIndex);
