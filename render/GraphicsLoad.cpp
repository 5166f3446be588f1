// Loading the image data: the index read first, then the pixel file, no
// longer than the index can use, mapped whole and checked against it.
#include "render/Graphics.h"
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "render/ImageData.h"
#include "zpk/Files.h"
#include "zpk/StartupMessage.h"
#include <cstdio>

static FileView sPixelView;

static bool IndexRead(uint8_t* into, size_t size, void* context) {
    const int32_t file = *static_cast<int32_t*>(context);
    return file != -1 && FileRead(file, into, (uint32_t)size, (uint32_t)size) == (int32_t)size;
}

// A data file longer than any its reader takes ends the start at once,
// named, before a byte of it is read.
[[noreturn]] static void DataFileTooLarge(int index, uint64_t size, uint64_t most, const char* why) {
    char shown[DataFilePathSize], detail[2 * DataFilePathSize];
    FilePathShown(DataFileGetPath(index), shown, sizeof shown);
    std::snprintf(detail, sizeof detail, "%s is %s", shown, FileTooLarge(size, most, why).text);
    StartupMessage("%s", detail);
    FatalErrorExitWithTitle(StringGameInitFailed, StringIdNone, detail);
}

void GraphicsLoad() {
    FileUnmapView(&sPixelView);
    ImageDataUnload();
    int32_t file = FileOpenForRead(DataFileGetPath(DataFileImageIndex));
    const int64_t indexSize = file != -1 ? FileSizeGet(file) : -1;
    if (indexSize > (int64_t)ImageIndexFileSize) {
        FileClose(file);
        DataFileTooLarge(DataFileImageIndex, (uint64_t)indexSize, ImageIndexFileSize, "an image index holds");
    }
    const bool indexRead = file != -1 && ImageIndexRead(IndexRead, &file);
    if (file != -1) FileClose(file);
    // A short index cannot be drawn from.
    if (!indexRead) FatalErrorExitWithTitle(StringGameInitFailed, StringGraphicDataUnreadable);
    const uint64_t most = ImagePixelFileSizeMost();
    FileViewRefusal refusal;
    uint64_t size = 0;
    sPixelView = FileMapViewAtMost(DataFileGetPath(DataFileImages), most, &refusal, &size);
    if (refusal == FileViewRefusal::TooLarge) {
        ImageDataUnload();
        DataFileTooLarge(DataFileImages, size, most, "its index can name");
    }
    if (!sPixelView.data) {
        ImageDataUnload();
        FatalErrorExitWithTitle(StringGameInitFailed, StringGraphicDataUnreadable);
    }
    ImageIndexCheck(sPixelView.data, sPixelView.length);
    // Damaged entries are left out rather than drawn as noise; the player is told.
    if (uint32_t damaged = ImageDataRejectedCount()) {
        char index[FilePathSize], pixels[FilePathSize];
        FilePathShown(DataFileGetPath(DataFileImageIndex), index, sizeof index);
        FilePathShown(DataFileGetPath(DataFileImages), pixels, sizeof pixels);
        StartupMessage("the image data is damaged: %u of %u images in %s do not fit %s and are not drawn", damaged,
                       ImageCount, index, pixels);
    }
}
