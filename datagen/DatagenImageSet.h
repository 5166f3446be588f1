// The image set being built: the index records and the pixel file, and the
// helpers that add one image in a stored format.
#pragma once
#include "datagen/Datagen.h"
#include "render/ImageData.h"

struct ImageSet {
    ImageEntry entries[ImageCount];
    Bytes pixels;
    uint32_t placeholderData;  // where the marker of an image not drawn yet lies
};
// Whether an image is still the marker every image starts as.
inline bool ImageSetIsPlaceholder(const ImageSet& set, uint32_t image) {
    return image < ImageCount && set.entries[image].data == set.placeholderData;
}

// Appends data to the pixel file; its offset.
uint32_t ImageDataAdd(ImageSet& set, const Bytes& data);
void ImagePlainSet(ImageSet& set, uint32_t image, int width, int height, int16_t xOffset, uint16_t flags,
                   const Bytes& data);
// Row-run data of a width x height picture whose zeros are transparent.
Bytes RleEncode(int width, int height, const uint8_t* pixels);
void ImageRleSet(ImageSet& set, uint32_t image, int width, int height, int16_t xOffset, int16_t yOffset,
                 const uint8_t* pixels);

// The start-up screens: logos, their palettes and the closing picture.
void DatagenIntroImagesSet(ImageSet& set);
// The widget images: the size grip.
void DatagenWidgetImagesSet(ImageSet& set);

// Land, water, overlays, fences and supports in the engine's projection.
void DatagenLandImagesSet(ImageSet& set);

// The cars of every car type with their riders, the special cars, wakes and wrecks.
void DatagenVehicleImagesSet(ImageSet& set);

// The wooden coaster's track, platforms and photo section.
void DatagenWoodenCoasterImagesSet(ImageSet& set);
// The stalls', kiosks' and bathroom's structures and the maze's hedges.
void DatagenStallImagesSet(ImageSet& set);
// The steel coaster family's track (steel, corkscrew, stand-up and mini
// coasters), loops, station floors and photo cameras.
void DatagenSteelCoasterImagesSet(ImageSet& set);
// The mine train coaster's track (after the steel coasters': it takes their
// floors and cameras).
void DatagenMineTrainImagesSet(ImageSet& set);
// The suspended and inverted coasters' track, station edges, roofs and floors
// (after the steel coasters').
void DatagenSuspendedCoasterImagesSet(ImageSet& set);
// The smaller coasters' track (rodent, single rail, car ride, bobsled,
// suspended single rail, vertical and reverse whoa belly coasters) and the
// tower rides' bases and towers (after the other coasters').
void DatagenTrackFamiliesImagesSet(ImageSet& set);

// The water, transport and kart rides' track: water slide, log flume, river
// rapids, go karts, monorail, miniature railroad and chairlift; the spiral
// slide's tower and its sliding guest.
void DatagenGentleTrackImagesSet(ImageSet& set);

// The flat rides, ships, the Ferris wheel, the bumper cars' arena and the
// boat hire's course, with their moving parts and riders.
void DatagenFlatRideImagesSet(ImageSet& set);

// The Land window's buttons and pictures.
void DatagenLandWindowImagesSet(ImageSet& set);
// Footpaths: surfaces, slopes, additions, railings, banners and raised edges.
void DatagenPathImagesSet(ImageSet& set);
// Ride entrances and exits, and the park entrance.
void DatagenEntranceImagesSet(ImageSet& set);
// The person animation images, from the engine's animation table.
void DatagenPersonImagesSet(ImageSet& set);


// The construction and ride windows' button pictures.
void DatagenButtonImagesSet(ImageSet& set);
// The person windows' faces, items, tab icons and staff marks.
void DatagenPersonWindowImagesSet(ImageSet& set);
// The ride windows' preview cards and tab icons, and the park window's
// land-buying buttons.
void DatagenRideWindowImagesSet(ImageSet& set);
// The ride window's track colour pictures.
void DatagenTrackPreviewImagesSet(ImageSet& set);
// The finances window's tab and tab icons.
void DatagenFinanceWindowImagesSet(ImageSet& set);
// The park window's tab icons, switches and award badges, and the news icons.
void DatagenParkWindowImagesSet(ImageSet& set);


// The toolbars' buttons and icons, the title screen's pictures and the
// scenario list's completed mark.
void DatagenToolbarImagesSet(ImageSet& set);
// Small scenery in every rotation, withering gardens and the fountains' jets.
void DatagenSmallSceneryImagesSet(ImageSet& set);
// Walls and fences of every style, flat and on slopes.
void DatagenWallImagesSet(ImageSet& set);
// Large scenery: each object's tiles in every rotation and its preview.
void DatagenLargeSceneryImagesSet(ImageSet& set);
// The Scenery & Gardens window's tabs, rotate button and path item previews.
void DatagenSceneryWindowImagesSet(ImageSet& set);
// Effect sprites and litter: crash particles and clouds, puffs, balloons, splashes, jets, birds.
void DatagenEffectImagesSet(ImageSet& set);
