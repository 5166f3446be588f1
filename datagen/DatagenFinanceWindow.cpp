// The finances window's pictures: the tab in remappable shades and the five
// tab icons with their animation frames (a ledger, a growing coin stack, a
// house over a rising line, a see-saw profit arrow and a calling megaphone).
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenImageSet.h"
#include "render/ImageIds.h"
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
constexpr uint8_t Remap(int shade) { return static_cast<uint8_t>(0xF3 + shade); }
constexpr int TabWidth = 31, TabHeight = 27;
constexpr int IconWidth = 25, IconHeight = 21;
// Icons sit inside the tab, clear of its edges.
constexpr int16_t IconX = 3, IconY = 4;

// A tab with rounded top corners; the pressed one has no bottom edge, so it
// joins the page panel below it.
void TabSet(ImageSet& set, uint32_t image, bool pressed) {
    DatagenCanvas c(TabWidth, TabHeight);
    const int bottom = TabHeight - 1;
    c.Fill(1, 1, TabWidth - 2, bottom, Remap(pressed ? 7 : 6));
    c.Fill(2, 0, TabWidth - 3, 0, Remap(9));
    c.Fill(0, 2, 0, bottom, Remap(9));
    c.Put(1, 1, Remap(9));
    c.Fill(TabWidth - 1, 2, TabWidth - 1, bottom, Remap(5));
    c.Put(TabWidth - 2, 1, Remap(5));
    if (!pressed) c.Fill(0, bottom, TabWidth - 1, bottom, Remap(9));
    ImageRleSet(set, image, c.w, c.h, 0, 0, c.px.data());
}

void IconSet(ImageSet& set, uint32_t image, const DatagenCanvas& c) { ImageRleSet(set, image, c.w, c.h, IconX, IconY, c.px.data()); }

// A ledger page whose lines are written one by one.
void SummaryIconSet(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconWidth, IconHeight);
    c.Fill(4, 1, 20, 19, DatagenRampShade(0, 11));
    c.Line(4, 1, 20, 1, DatagenRampShade(0, 4));
    c.Line(4, 19, 20, 19, DatagenRampShade(0, 4));
    c.Line(4, 1, 4, 19, DatagenRampShade(0, 4));
    c.Line(20, 1, 20, 19, DatagenRampShade(0, 4));
    for (int row = 0; row < 7; row++) {
        const int length = row < frame ? 12 : row == frame ? 6 : 0;
        if (length) c.Line(6, 4 + row * 2, 6 + length - 1, 4 + row * 2, DatagenRampShade(row % 2 ? 12 : 10, 3));
    }
    IconSet(set, image, c);
}

// A stack of coins that grows a coin a frame.
void CashIconSet(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconWidth, IconHeight);
    for (int coin = 0; coin <= frame; coin++) {
        const int y = 18 - coin * 2;
        c.Fill(7, y - 1, 17, y, DatagenRampShade(15, 8));
        c.Line(7, y, 17, y, DatagenRampShade(15, 4));
    }
    IconSet(set, image, c);
}

// A house with a line that climbs behind it.
void ValueIconSet(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconWidth, IconHeight);
    c.Line(1, 17, 1 + frame * 3, 17 - frame * 2, DatagenRampShade(4, 8));
    c.Fill(7, 10, 17, 19, DatagenRampShade(12, 6));
    for (int i = 0; i < 6; i++) c.Line(6 + i, 10 - i, 18 - i, 10 - i, DatagenRampShade(2, 4));
    c.Fill(11, 14, 13, 19, DatagenRampShade(2, 2));
    IconSet(set, image, c);
}

// An arrow that swings from level to rising.
void ProfitIconSet(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconWidth, IconHeight);
    const int rise = frame < 4 ? frame : 7 - frame;
    const int x1 = 20, y1 = 12 - rise * 2;
    const uint8_t green = DatagenRampShade(4, 6);
    c.Line(3, 14, x1, y1, green);
    c.Line(3, 15, x1, y1 + 1, green);
    c.Line(x1, y1, x1 - 4, y1, green);
    c.Line(x1, y1, x1 - 1, y1 + 4, green);
    IconSet(set, image, c);
}

// A megaphone with sound waves spreading out of it.
void MarketingIconSet(ImageSet& set, uint32_t image, int frame) {
    DatagenCanvas c(IconWidth, IconHeight);
    const uint8_t red = DatagenRampShade(12, 7), dark = DatagenRampShade(12, 3);
    for (int x = 3; x <= 12; x++) {
        const int half = 1 + (x - 3) * 5 / 9;
        c.Line(x, 10 - half, x, 10 + half, x == 12 ? dark : red);
    }
    c.Fill(1, 9, 2, 11, dark);
    const int reach = frame % 10;
    for (int wave = 0; wave < 3; wave++) {
        const int r = reach - wave * 3;
        if (r < 0 || r > 9) continue;
        c.Line(14 + r / 2, 10 - 2 - r / 2, 14 + r / 2, 10 + 2 + r / 2, DatagenRampShade(0, 2));
    }
    IconSet(set, image, c);
}
}  // namespace

void DatagenFinanceWindowImagesSet(ImageSet& set) {
    TabSet(set, ImageFinanceTab, false);
    TabSet(set, ImageFinanceTab + 1, true);
    for (uint32_t f = 0; f < ImageFinanceIconSummaryCount; f++) SummaryIconSet(set, ImageFinanceIconSummary + f, (int)f);
    for (uint32_t f = 0; f < ImageFinanceIconCashCount; f++) CashIconSet(set, ImageFinanceIconCash + f, (int)f);
    for (uint32_t f = 0; f < ImageFinanceIconValueCount; f++) ValueIconSet(set, ImageFinanceIconValue + f, (int)f);
    for (uint32_t f = 0; f < ImageFinanceIconProfitCount; f++) ProfitIconSet(set, ImageFinanceIconProfit + f, (int)f);
    for (uint32_t f = 0; f < ImageFinanceIconMarketingCount; f++)
        MarketingIconSet(set, ImageFinanceIconMarketing + f, (int)f);
}
