// Loading the image data: the pixel file mapped whole, the index read and
// checked against it.
#include "render/Graphics.h"
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "render/ImageData.h"
#include "zpk/Files.h"
#include "zpk/StartupMessage.h"

static FileView sPixelView;

static bool IndexRead(uint8_t* into, size_t size, void* context) {
    const int32_t file = *static_cast<int32_t*>(context);
    return file != -1 && FileRead(file, into, (uint32_t)size, (uint32_t)size) == (int32_t)size;
}

void GraphicsLoad() {
    FileUnmapView(&sPixelView);
    sPixelView = FileMapView(DataFileGetPath(DataFileImages), 0, 0);
    int32_t file = FileOpenForRead(DataFileGetPath(DataFileImageIndex));
    // A short index or an unreadable pixel file cannot be drawn from.
    const bool loaded = sPixelView.data && ImageDataLoadFromReader(IndexRead, &file, sPixelView.data, sPixelView.length);
    if (file != -1) FileClose(file);
    if (!loaded) FatalErrorExitWithTitle(StringGameInitFailed, StringGraphicDataUnreadable);
    // Damaged entries are left out rather than drawn as noise; the player is told.
    if (uint32_t damaged = ImageDataRejectedCount()) {
        char index[FilePathSize], pixels[FilePathSize];
        FilePathShown(DataFileGetPath(DataFileImageIndex), index, sizeof index);
        FilePathShown(DataFileGetPath(DataFileImages), pixels, sizeof pixels);
        StartupMessage("the image data is damaged: %u of %u images in %s do not fit %s and are not drawn", damaged,
                       ImageCount, index, pixels);
    }
}
