// News: the ticker queue and the archive.
#pragma once

void NewsItemsClear();
void NewsUpdate();

#include <cstdint>
// Marks every news item with this type and subject as having lost its subject.
void NewsItemDisableSubject(uint8_t type, uint16_t subject);
