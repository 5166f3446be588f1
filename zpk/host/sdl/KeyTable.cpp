// SDL keys to the virtual-key codes the game uses: one table.
#include "zpk/host/sdl/WindowHost.h"
#include "zpk/InputQueues.h"
#include <SDL.h>

// One row of the lookup: an SDL key code and the game's virtual key for it. Several SDL codes can
// share one virtual key, so both Shift keys give KeyShift and the three Enter keys give KeyReturn.
struct KeyTableEntry {
    SDL_Keycode keycode;
    uint32_t virtualKey;
};

// KeyTableLookup searches this table in order, and only after the letter and digit ranges fail.
// Keypad digits and function keys are offsets from the first key of their run, so SDLK_F5 gives
// KeyF1 + 4.
static const KeyTableEntry KeyTable[] = {
    {SDLK_BACKSPACE, KeyBackspace},   {SDLK_TAB, KeyTab},
    {SDLK_RETURN, KeyReturn},         {SDLK_RETURN2, KeyReturn},
    {SDLK_KP_ENTER, KeyReturn},       {SDLK_LSHIFT, KeyShift},
    {SDLK_RSHIFT, KeyShift},          {SDLK_LCTRL, KeyControl},
    {SDLK_RCTRL, KeyControl},         {SDLK_LALT, KeyAlt},
    {SDLK_RALT, KeyAlt},              {SDLK_PAUSE, KeyPause},
    {SDLK_CAPSLOCK, KeyCapsLock},     {SDLK_ESCAPE, KeyEscape},
    {SDLK_SPACE, KeySpace},           {SDLK_PAGEUP, KeyPageUp},
    {SDLK_PAGEDOWN, KeyPageDown},     {SDLK_END, KeyEnd},
    {SDLK_HOME, KeyHome},             {SDLK_LEFT, KeyLeft},
    {SDLK_UP, KeyUp},                 {SDLK_RIGHT, KeyRight},
    {SDLK_DOWN, KeyDown},             {SDLK_PRINTSCREEN, KeyPrintScreen},
    {SDLK_INSERT, KeyInsert},         {SDLK_DELETE, KeyDelete},
    {SDLK_KP_0, KeyNumpad0 + 0},      {SDLK_KP_1, KeyNumpad0 + 1},
    {SDLK_KP_2, KeyNumpad0 + 2},      {SDLK_KP_3, KeyNumpad0 + 3},
    {SDLK_KP_4, KeyNumpad0 + 4},      {SDLK_KP_5, KeyNumpad0 + 5},
    {SDLK_KP_6, KeyNumpad0 + 6},      {SDLK_KP_7, KeyNumpad0 + 7},
    {SDLK_KP_8, KeyNumpad0 + 8},      {SDLK_KP_9, KeyNumpad0 + 9},
    {SDLK_KP_MULTIPLY, KeyMultiply},  {SDLK_KP_PLUS, KeyAdd},
    {SDLK_KP_MINUS, KeySubtract},     {SDLK_KP_PERIOD, KeyDecimal},
    {SDLK_KP_DIVIDE, KeyDivide},      {SDLK_F1, KeyF1 + 0},
    {SDLK_F2, KeyF1 + 1},             {SDLK_F3, KeyF1 + 2},
    {SDLK_F4, KeyF1 + 3},             {SDLK_F5, KeyF1 + 4},
    {SDLK_F6, KeyF1 + 5},             {SDLK_F7, KeyF1 + 6},
    {SDLK_F8, KeyF1 + 7},             {SDLK_F9, KeyF1 + 8},
    {SDLK_F10, KeyF1 + 9},            {SDLK_F11, KeyF1 + 10},
    {SDLK_F12, KeyF1 + 11},           {SDLK_NUMLOCKCLEAR, KeyNumLock},
    {SDLK_SCROLLLOCK, KeyScrollLock}, {SDLK_SEMICOLON, KeySemicolon},
    {SDLK_EQUALS, KeyEquals},         {SDLK_COMMA, KeyComma},
    {SDLK_MINUS, KeyMinus},           {SDLK_PERIOD, KeyPeriod},
    {SDLK_SLASH, KeySlash},           {SDLK_BACKQUOTE, KeyBackquote},
    {SDLK_LEFTBRACKET, KeyLeftBracket}, {SDLK_BACKSLASH, KeyBackslash},
    {SDLK_RIGHTBRACKET, KeyRightBracket}, {SDLK_QUOTE, KeyQuote},
};

// Tries the key code first, then the table, then the key's physical place. For example, 'q' gives
// KeyA + 16. On a layout where that key types something outside a–z and the table, SDL_SCANCODE_Q
// still gives KeyA + 16. Returns 0 when nothing matches.
uint32_t KeyTableLookup(int32_t keycode, int32_t scancode) {
    if (keycode >= 'a' && keycode <= 'z') return KeyA + (uint32_t)(keycode - 'a');
    // Capital letters map to the same virtual keys as small ones.
    if (keycode >= 'A' && keycode <= 'Z') return KeyA + (uint32_t)(keycode - 'A');
    if (keycode >= '0' && keycode <= '9') return Key0 + (uint32_t)(keycode - '0');
    for (const KeyTableEntry& e : KeyTable)
        if (e.keycode == keycode) return e.virtualKey;
    // Layouts whose letter keys give other characters: the key's place.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return KeyA + (uint32_t)(scancode - SDL_SCANCODE_A);
    // SDL numbers these scancodes 1 to 9 and then 0, unlike the characters '0' to '9'. So 1 to 9
    // are offset from Key0 + 1, and 0 is handled on its own. For example, SDL_SCANCODE_3 gives
    // Key0 + 3.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return Key0 + 1 + (uint32_t)(scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return Key0;
    return 0;
}
