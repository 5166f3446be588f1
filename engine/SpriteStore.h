// The sprite store: the 5000 sprite records and their lists.
#pragma once

void SpritesReset();
