// Keyboard and mouse as the window messages report them: the bitmap of keys
// held down and the ring queues of key and mouse-button events.
#pragma once
#include <cstdint>

extern uint8_t gKeyStateBitmap[32];  // bit (key & 7) of byte (key >> 3)

struct KeyEvent {
    uint32_t key;        // virtual-key code
    uint32_t character;  // 0 until a character message arrives for it
};
static_assert(sizeof(KeyEvent) == 8);

enum MouseEventKind : uint32_t {
    MouseLeftDown = 1,
    MouseRightDown = 2,
    MouseLeftUp = 3,
    MouseRightUp = 4,
};

struct MouseEvent {
    int32_t x, y;   // client coordinates
    uint32_t kind;  // MouseEventKind
};
static_assert(sizeof(MouseEvent) == 12);

constexpr uint32_t EventQueueSize = 64;  // at most 63 events wait

struct KeyEventQueue {
    KeyEvent events[EventQueueSize];
    uint32_t write, read, lastWritten;
    uint32_t lastPushKept;  // 0 when the last push was dropped: its character goes nowhere
};
struct MouseEventQueue {
    MouseEvent events[EventQueueSize];
    uint32_t write, read;
};
extern KeyEventQueue gKeyEventQueue;
extern MouseEventQueue gMouseEventQueue;

void KeyStateLocate(uint32_t key, uint32_t* byteIndex, uint8_t* mask);
void KeyStateSet(uint32_t key);
void KeyStateClear(uint32_t key);
int KeyStateTest(uint32_t key);

void KeyEventPush(uint32_t key);
// Gives the character to the entry pushed last, read or not; nothing when
// that push was dropped.
void KeyEventSetCharacter(uint32_t character);
const KeyEvent* KeyEventRead();
uint32_t KeyEventReadCharacter();
void KeyEventQueueClear();

// Appends (click position, kind).
void MouseEventPush(uint32_t kind);
const MouseEvent* MouseEventRead();
void MouseEventQueueClear();

// Virtual-key codes the game uses.
enum VirtualKey : uint32_t {
    KeyBackspace = 0x08,
    KeyTab = 0x09,
    KeyReturn = 0x0D,
    KeyShift = 0x10,
    KeyControl = 0x11,
    KeyAlt = 0x12,
    KeyPause = 0x13,
    KeyCapsLock = 0x14,
    KeyEscape = 0x1B,
    KeySpace = 0x20,
    KeyPageUp = 0x21,
    KeyPageDown = 0x22,
    KeyEnd = 0x23,
    KeyHome = 0x24,
    KeyLeft = 0x25,
    KeyUp = 0x26,
    KeyRight = 0x27,
    KeyDown = 0x28,
    KeyPrintScreen = 0x2C,
    KeyInsert = 0x2D,
    KeyDelete = 0x2E,
    Key0 = 0x30,  // '0'..'9' are 0x30..0x39
    KeyA = 0x41,  // 'A'..'Z' are 0x41..0x5A
    KeyNumpad0 = 0x60,
    KeyMultiply = 0x6A,
    KeyAdd = 0x6B,
    KeySubtract = 0x6D,
    KeyDecimal = 0x6E,
    KeyDivide = 0x6F,
    KeyF1 = 0x70,  // F1..F12 are 0x70..0x7B
    KeyF4 = 0x73,
    KeyF10 = 0x79,
    KeyNumLock = 0x90,
    KeyScrollLock = 0x91,
    KeySemicolon = 0xBA,
    KeyEquals = 0xBB,
    KeyComma = 0xBC,
    KeyMinus = 0xBD,
    KeyPeriod = 0xBE,
    KeySlash = 0xBF,
    KeyBackquote = 0xC0,
    KeyLeftBracket = 0xDB,
    KeyBackslash = 0xDC,
    KeyRightBracket = 0xDD,
    KeyQuote = 0xDE,
};
