// The painter of track elements: the height mark, the colour bits, and the
// hand-over to the ride type's routine for the piece, view direction and tile.
#include "trackdraw/TrackElementPaint.h"
#include "rides/Track.h"
#include "rides/TrackElement.h"
#include "rides/TrackPieceData.h"
#include "rides/Ride.h"
#include "render/Paint.h"
#include "trackdraw/TrackPaint.h"

// Paints one track element: it drops pieces, rides or tiles the tables do not know, may add a
// height mark, sets the global colour bits, and then calls gTrackPaintHandOver. That hand-over is
// the default forwarder to TrackPaintDispatch unless a test has swapped it. The colour globals are
// written just before the call, so whatever runs next sees this element's values.
TrackPaintHandOver gTrackPaintHandOver = TrackPaintHandOverToTables;
uint32_t gTrackColourFlags;
uint32_t gSupportColourFlags;

void TrackElementPaint(MapElement& element, uint8_t direction, int32_t z) {
    // Saved games can hold any bytes: a piece, ride or tile the tables do not
    // know draws nothing.
    const uint8_t rideIndex = TrackElementRideGet(element);
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || ride->type >= RideTypeCount) return;
    const uint8_t type = TrackElementTypeGet(element);
    const uint8_t tile = TrackElementTileIndexGet(element);
    if (type >= TrackElementTypeCount || tile >= TrackPieceTileCount(type)) return;

    // The mark is drawn only at zoom 0, with the view flag set and this tile's bit set in the
    // piece's mask. Its image steps once per 16 of z, rounded: z = 40 gives (40 + 8) >> 4 = 3.
    if ((gPaintViewFlags & ViewFlagTrackHeightMarks) && PaintTargetZoom() == 0 &&
        ((TrackElementHeightMarkMask[type] >> tile) & 1)) {
        PaintInteractionSet(ViewportInteractionNone, &element);
        gPaintBoxOffset = {1000, 1000, 1023};
        PaintAddImageAsParentWithBox(ImageTrackHeightMarkFirst + static_cast<uint32_t>((z + 8) >> 4), 16, 16,
                                     static_cast<int16_t>(z + RideTypeInfoTable[ride->type].vehicleZ + 3), 1, 1, 0);
    }
    // The mark was registered with no interaction and the track is registered with the ride's
    // interaction, so this call must come after the mark.
    PaintInteractionSet(ViewportInteractionRide, &element);
    if (TrackElementIsHighlighted(element)) {
        gTrackColourFlags = gSupportColourFlags = TrackColourHighlight;
    } else {
        // The main colour goes at bit 17 and the additional colour at bit 24, with bit 29 set.
        // When highlighted, track and supports share one value.
        gTrackColourFlags = static_cast<uint32_t>(ride->trackMainColour) << 17 |
                            static_cast<uint32_t>(ride->trackAdditionalColour) << 24 | 0x20000000u;
        gSupportColourFlags = static_cast<uint32_t>(ride->supportsColour) << 17 | 0x20000000u;
    }
    gTrackPaintHandOver({&element, tile, static_cast<uint8_t>(direction & 3), z, rideIndex, ride, gTrackColourFlags,
                         gSupportColourFlags, gPaintTileX, gPaintTileY},
                        ride->type, type);
}

// The ride index is not passed on; only the ride record goes into the context.
void TrackPaintHandOverToTables(const TrackPaintArgs& a, uint8_t rideType, uint8_t piece) {
    TrackPaintDispatch(rideType, piece,
                       TrackPaintContext{a.element, a.tileIndex, a.direction, a.z, a.rideRecord, a.tileX, a.tileY,
                                         a.trackColourFlags, a.supportColourFlags});
}
