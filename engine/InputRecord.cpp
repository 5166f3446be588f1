// The word form of the recorded mouse input.
#include "engine/InputRecord.h"
#include "zpk/InputQueues.h"

// Turns each mouse read into 16-bit words through a caller's put function and rebuilds it through
// a next function. Each Put writes the same words in the same order its Get reads them, so the two
// streams stay aligned. Signed coordinates and motion travel as their 16-bit bit patterns.
// gInputRecordMode holds an InputRecordModeValue.
uint8_t gInputRecordMode;

void InputWordsPutPosition(InputWordPut put, const InputWordPosition& p) {
    put((uint16_t)p.x);
    put((uint16_t)p.y);
}

InputWordPosition InputWordsGetPosition(InputWordNext next) {
    InputWordPosition p;
    p.x = (int16_t)next();
    p.y = (int16_t)next();
    return p;
}

void InputWordsPutEvent(InputWordPut put, const InputWordEvent& e) {
    if (e.action == InputWordNone) {
        put(0);
        return;
    }
    put(1);
    put(e.action);
    put((uint16_t)e.x);
    put((uint16_t)e.y);
}

InputWordEvent InputWordsGetEvent(InputWordNext next) {
    InputWordEvent e = {InputWordNone, 0, 0};
    // Every present event costs four words, so all four are read before the action is judged.
    if (next() == 0) return e;
    uint16_t action = next();
    e.x = (int16_t)next();
    e.y = (int16_t)next();
    // A recording is outside data: an unknown action is no event at all.
    e.action = action >= InputWordLeftDown && action <= InputWordRightUp ? action : (uint16_t)InputWordNone;
    return e;
}

void InputWordsPutCapture(InputWordPut put, const InputWordCapture& c) {
    put(c.deviceValid);
    // The buttons word appears only when deviceValid is nonzero, on both sides; a capture with
    // deviceValid 0 is three words: 0, motionX, motionY.
    if (c.deviceValid) put(c.buttons);
    put((uint16_t)c.motionX);
    put((uint16_t)c.motionY);
}

InputWordCapture InputWordsGetCapture(InputWordNext next) {
    InputWordCapture c = {0, 0, 0, 0};
    c.deviceValid = next();
    // c.buttons stays 0 when skipped, so InputWordCaptureEnds sees no held button.
    if (c.deviceValid) c.buttons = next();
    c.motionX = (int16_t)next();
    c.motionY = (int16_t)next();
    return c;
}

bool InputWordCaptureEnds(const InputWordCapture& c) { return c.deviceValid == 0 || (c.buttons & 0x80) == 0; }

uint16_t InputWordActionFromMouseKind(uint32_t kind) {
    switch (kind) {
    case MouseLeftDown: return InputWordLeftDown;
    case MouseLeftUp: return InputWordLeftUp;
    case MouseRightDown: return InputWordRightDown;
    case MouseRightUp: return InputWordRightUp;
    default: return InputWordNone;
    }
}

