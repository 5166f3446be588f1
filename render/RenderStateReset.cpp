// The render folder's run-time state put back, through each owner's reset.
#include "render/RenderStateReset.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "render/Screen.h"
#include "render/Viewport.h"

void RenderStateReset() {
    ImageDataUnload();
    ViewportsReset();
    ScreenStateReset();
    PaintStateReset();
}
