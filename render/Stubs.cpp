// Calls into rendering Parts not built yet. Each goes when its owner lands.


#include "render/Graphics.h"
#include "render/Screen.h"
#include "zpk/Display.h"
#include "render/Text.h"
