// Paying under an expenditure column, the affordability check and the money effect.
#include "world/Money.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/MiscSprite.h"
#include "world/MiscSprites.h"
#include "engine/TileQueries.h"
#include "render/FormatArgs.h"
#include "engine/StringIds.h"
#include "engine/Toolbar.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include "ui/Window.h"

// Payments are booked only while this is 0.
uint8_t gActingPlayer;

const uint8_t ExpenditureFlagsTable[14] = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0};

namespace {

ParkRecord& Park() { return gGameState.park; }

}  // namespace

void FinancePay(int32_t amount) {
    if (gActingPlayer != 0) return;
    ParkRecord& park = Park();
    // Computed in 64 bits: a payment that would take cash outside the 32-bit range is dropped
    // whole and nothing is booked.
    const int64_t cash = (int64_t)park.cash - amount;
    if (cash < INT32_MIN || cash > INT32_MAX) return;
    park.cash = (int32_t)cash;
    const uint8_t column = ExpenditureColumnOf(gExpenditureCategory);
    if (column < ExpenditureTypeCount) {
        // Unsigned arithmetic wraps instead of overflowing; payments lower the column and earnings
        // (negative amounts) raise it.
        park.expenditureTable[0][column] = (int32_t)((uint32_t)park.expenditureTable[0][column] - (uint32_t)amount);
        if (ExpenditureFlagsTable[column] & 1)
            park.incomeToday = (int32_t)((uint32_t)park.incomeToday - (uint32_t)amount);
    }
    gBottomToolbarRedrawFlags |= BottomToolbarRedrawCash;
    WindowInvalidateByClass(WindowClassFinances, 0);
}

int32_t FinanceCheckAffordable(int32_t cost) {
    // Zero or negative costs, an acting player with any of the high four bits, or cash that covers
    // the cost all return the cost unchanged; otherwise the error text and cost are set.
    if (cost <= 0 || (gActingPlayer & 0xF0) || cost <= Park().cash) return cost;
    gGameCommandErrorText = StringIdNotEnoughCash;
    FormatArgsAt().S32(cost);
    return GameCommandFailure;
}

void FinanceShowMoneyEffect(int32_t cost) {
    int32_t x = gGameCommandPosition.x;
    int32_t y = gGameCommandPosition.y;
    int32_t z = gGameCommandPosition.z;
    // Without a command position the centre of the main view is used, and nothing is shown when
    // there is none or it is off the map.
    if (gGameCommandPosition.x == GameCommandNoPosition) {
        if (!MainViewCentreMapPoint(x, y)) return;
        if (x < 0 || y < 0 || x >= MapWorldSize || y >= MapWorldSize) return;
        z = MapGetLandHeight(x, y).land;
    }
    // Shown 10 above the point with the cost negated in unsigned arithmetic, so spending appears
    // as a loss.
    MoneyEffectCreate((int16_t)x, (int16_t)y, (int16_t)(z + 10), (int32_t)(0u - (uint32_t)cost));
}
