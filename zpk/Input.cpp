// Key bitmap and event queues, filled by the window procedure.
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"

// Holds 256 bits, one per key code, each set while that key is held.
uint8_t gKeyStateBitmap[32];
KeyEventQueue gKeyEventQueue;
MouseEventQueue gMouseEventQueue;

// Only the low 8 bits of key count, so any value lands inside the 32 bytes; key 0x41 (65), for
// instance, is byte 65 >> 3 = 8, mask 1 << (65 & 7) = 0x02.
void KeyStateLocate(uint32_t key, uint32_t* byteIndex, uint8_t* mask) {
    key &= 0xFF;
    *byteIndex = key >> 3;
    *mask = (uint8_t)(1u << (key & 7));
}

void KeyStateSet(uint32_t key) {
    uint32_t i;
    uint8_t m;
    KeyStateLocate(key, &i, &m);
    gKeyStateBitmap[i] |= m;
}

void KeyStateClear(uint32_t key) {
    uint32_t i;
    uint8_t m;
    KeyStateLocate(key, &i, &m);
    gKeyStateBitmap[i] &= (uint8_t)~m;
}

int KeyStateTest(uint32_t key) {
    uint32_t i;
    uint8_t m;
    KeyStateLocate(key, &i, &m);
    return (gKeyStateBitmap[i] & m) ? 1 : 0;
}

// One slot always stays empty so that read == write means empty: with write 63 and read 0, next
// wraps to 0 and the event is dropped. lastWritten keeps the slot so a character message that
// follows can find it.
void KeyEventPush(uint32_t key) {
    KeyEventQueue& q = gKeyEventQueue;
    uint32_t next = (q.write + 1) & (EventQueueSize - 1);
    if (next == q.read) {  // full: the new event is dropped, and so is its character
        q.lastPushKept = 0;
        return;
    }
    q.events[q.write] = {key, 0};
    q.lastWritten = q.write;
    q.lastPushKept = 1;
    q.write = next;
}

void KeyEventSetCharacter(uint32_t character) {
    if (!gKeyEventQueue.lastPushKept) return;
    gKeyEventQueue.events[gKeyEventQueue.lastWritten & (EventQueueSize - 1)].character = character;
}

// The returned pointer points into the ring, and that slot is free again, so a later push may
// overwrite it.
const KeyEvent* KeyEventRead() {
    KeyEventQueue& q = gKeyEventQueue;
    if (q.read == q.write) return nullptr;
    const KeyEvent* e = &q.events[q.read];
    q.read = (q.read + 1) & (EventQueueSize - 1);
    return e;
}

// Events without a character are consumed and lost while looking for one; 0 once the queue is
// drained.
uint32_t KeyEventReadCharacter() {
    while (const KeyEvent* e = KeyEventRead())
        if (e->character != 0) return e->character;
    return 0;
}

// Also clears lastPushKept, so a character arriving before the next push has no entry to go to.
void KeyEventQueueClear() { gKeyEventQueue = {}; }

// The position comes from gClickPosition as it stands at the push; a full queue drops the event
// without a trace.
void MouseEventPush(uint32_t kind) {
    MouseEventQueue& q = gMouseEventQueue;
    uint32_t next = (q.write + 1) & (EventQueueSize - 1);
    if (next == q.read) return;
    q.events[q.write] = {gClickPosition.x, gClickPosition.y, kind};
    q.write = next;
}

const MouseEvent* MouseEventRead() {
    MouseEventQueue& q = gMouseEventQueue;
    if (q.read == q.write) return nullptr;
    const MouseEvent* e = &q.events[q.read];
    q.read = (q.read + 1) & (EventQueueSize - 1);
    return e;
}

void MouseEventQueueClear() { gMouseEventQueue = {}; }
