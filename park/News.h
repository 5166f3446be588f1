// News: the ticker queue and the archive.
#pragma once

void NewsItemsClear();
void NewsUpdate();
