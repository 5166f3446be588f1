// The view rotation that every view shares.
#include "engine/ViewRotation.h"

uint8_t gViewRotation;
