// The main view kept in the park block: stored at a save, put back after a load.
#include "ui/MainViewSave.h"
#include "engine/GameState.h"

SavedView MainViewSaved(const MainViewPlace* place)
{
    if (!place) return SavedView{0, 0, 0, 0};
    return SavedView{static_cast<uint16_t>(place->viewX + place->viewWidth / 2),
                     static_cast<uint16_t>(place->viewY + place->viewHeight / 2), place->zoom, place->rotation};
}

MainViewPlace MainViewRestored(const MainViewPlace& place, const SavedView& saved)
{
    MainViewPlace out = place;
    int d = static_cast<int>(saved.zoom) - static_cast<int>(place.zoom);
    out.zoom = saved.zoom;
    out.rotation = saved.rotation;
    if (d >= 0) {
        out.viewWidth = place.viewWidth * (1 << d);
        out.viewHeight = place.viewHeight * (1 << d);
    } else {
        out.viewWidth = place.viewWidth >> -d;
        out.viewHeight = place.viewHeight >> -d;
    }
    // The block keeps the centre in 16 bits; left of or above the map's
    // middle it is negative.
    out.viewX = static_cast<int16_t>(saved.centreX) - out.viewWidth / 2;
    out.viewY = static_cast<int16_t>(saved.centreY) - out.viewHeight / 2;
    return out;
}

void MainViewRestore()
{
    MainViewPlace place;
    if (!MainViewPlaceGet(&place)) return;
    MainViewPlaceSet(MainViewRestored(place, gGameState.savedView));
}

void MainViewStore()
{
    MainViewPlace place;
    gGameState.savedView = MainViewSaved(MainViewPlaceGet(&place) ? &place : nullptr);
}
