// Loading the image data: the pixel file mapped whole, the index read and
// checked against it.
#include "render/Graphics.h"
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "render/ImageData.h"
#include "zpk/Files.h"
#include "zpk/StartupMessage.h"
#include <memory>

static FileView sPixelView;

void GraphicsLoad() {
    FileUnmapView(&sPixelView);
    sPixelView = FileMapView(DataFileGetPath(DataFileImages), 0, 0);
    // Left unset: the read fills it, and a short read is refused below.
    const uint32_t size = ImageCount * sizeof(ImageEntry);
    std::unique_ptr<uint8_t[]> index(new uint8_t[size]);
    int32_t file = FileOpenForRead(DataFileGetPath(DataFileImageIndex));
    int32_t read = file == -1 ? -1 : FileRead(file, index.get(), size, size);
    if (file != -1) FileClose(file);
    // A short index or an unreadable pixel file cannot be drawn from.
    if (!sPixelView.data || read != (int32_t)size ||
        !ImageDataLoadFromMemory(index.get(), size, sPixelView.data, sPixelView.length)) {
        FatalErrorExitWithTitle(StringGameInitFailed, StringGraphicDataUnreadable);
    }
    // Damaged entries are left out rather than drawn as noise; the player is told.
    if (uint32_t damaged = ImageDataRejectedCount())
        StartupMessage("the image data is damaged: %u of %u images in %s do not fit %s and are not drawn", damaged,
                       ImageCount, DataFileNameTable[DataFileImageIndex], DataFileNameTable[DataFileImages]);
}
