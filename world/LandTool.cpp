// The land tool: the selection under the pointer (a corner or the whole tile
// at size 1, a square of tiles at other sizes), a press that lays the Land
// window's styles, and drags that raise, lower or smooth the selection.
#include "render/MapSelection.h"
#include "world/AreaTool.h"
#include "world/LandWindow.h"
#include "engine/GameCommand.h"
#include "engine/TileQueries.h"
#include "render/PaintPick.h"
#include "ui/ScreenPick.h"
#include "ui/Cursor.h"
#include "ui/MainWindows.h"
#include "world/Land.h"
#include "engine/StringIds.h"

uint16_t gLandToolSize;

namespace {
constexpr uint8_t PartWholeTile = 4;

void LandToolSelect(int32_t x, int32_t y) {
    if (gLandToolSize == 1) {
        const TilePart t = ViewportScreenToTileQuarter(x, y);
        if (t.x == MapPointNone) return;
        AreaToolSelectAround(t.x, t.y, t.part);
        return;
    }
    const MapPoint m = ViewportScreenToMap(x, y);
    if (m.x == MapPointNone) return;
    AreaToolSelectAround(m.x, m.y, PartWholeTile);
}

// Without a chosen style the press changes nothing, not even the grass.
void LandToolPress() {
    if (gLandWindowTerrain == LandStyleNone && gLandWindowEdge == LandStyleNone) return;
    LandChangeTypeParams p{gMapSelection.x0, gMapSelection.y0, gMapSelection.x1, gMapSelection.y1,
                           gLandWindowTerrain, gLandWindowEdge};
    gGameCommandErrorTitle = StringCantChangeLandType;
    GameCommandExecute(GameCommandLandChangeType, GameCommandFlagApply, &p);
}

void LandHeightStep(bool raise) {
    const MapSelection& s = gMapSelection;
    LandAreaParams p{static_cast<int16_t>((s.x0 + s.x1) / 2 + 16), static_cast<int16_t>((s.y0 + s.y1) / 2 + 16),
                     s.x0, s.x1, s.y0, s.y1, static_cast<uint8_t>(s.part), static_cast<int8_t>(raise ? +1 : -1)};
    gGameCommandErrorTitle = raise ? StringCantRaiseLand : StringCantLowerLand;
    uint8_t command;
    if (gLandToolSize == 0)
        command = GameCommandLandSmooth;
    else
        command = raise ? GameCommandLandRaise : GameCommandLandLower;
    GameCommandExecute(command, GameCommandFlagApply, &p);
}
}  // namespace

// The top toolbar's land button owns the land tool.
const AreaTool LandAreaTool = {TopToolbarLand, CursorLand, 0, LandWindowOpen, LandToolSelect, LandToolPress,
                               LandHeightStep};

bool LandToolIsActive() { return AreaToolIsActive(LandAreaTool); }

void LandToolButtonPress(const Window& toolbar) { AreaToolButtonPress(LandAreaTool, toolbar); }

void LandToolEvent(uint8_t event, const WindowEventArgs& a) { AreaToolEvent(LandAreaTool, event, a); }
