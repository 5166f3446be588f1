#include "engine/ViewRotation.h"

uint8_t gViewRotation;
