// Widget boxes and drawing, the widget hit test.
#include "ScreenFixture.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "ui/Widget.h"
#include <gtest/gtest.h>

namespace {
// Shade s of colour c is 100 + 8c + s: every pixel tells its colour and shade.
void ColourTableKnown() {
    // Every shade of every colour gets the distinct value 16 + 8c + s, so a pixel read back tells
    // which colour and shade drew it: colour 4, shade 7 is 55. Shade below must compute the same
    // value.
    for (int c = 0; c < InterfaceColourCount; c++)
        for (int s = 0; s < 8; s++) gInterfaceColourTable[c][s] = (uint8_t)(16 + 8 * c + s);
}
uint8_t Shade(int c, int s) { return (uint8_t)(16 + 8 * c + s); }

// Owns a pixel buffer filled with 0xEE, so any pixel still 0xEE was never drawn. t points into px,
// so a copied Canvas would still draw into the original's buffer.
struct Canvas {
    std::vector<uint8_t> px;
    DrawTarget t;
    int w, h;
    Canvas(int w_, int h_) : px((size_t)w_ * h_, 0xEE), w(w_), h(h_) {
        t = DrawTarget{px.data(), 0, 0, (uint16_t)w_, (uint16_t)h_, 0, 0};
    }
    uint8_t At(int x, int y) const { return px[(size_t)y * w + x]; }
};

// Clears every input global that can make a widget look pressed; class 0xFF matches none of the
// test windows, which use class 11.
void NoInput() {
    gInputState = InputStateNormal;
    gInputFlags = 0;
    gPressedWindowClass = 0xFF;
    gActiveTool = {};
}
}  // namespace

// The box spans x 1 to 9 and y 2 to 8 in colour 4; each case checks the middle of every edge, the
// centre, and the pixels just left and right of the box.
TEST(InterfaceDrawBox, OutsetInsetAndFaceKeptEdgesAndFills) {
    ColourTableKnown();
    struct Case {
        uint8_t flags;
        int topLeft, bottomRight, fill;  // shades, -1 untouched
    };
    // Outset gives light 7 top-left, dark 3 bottom-right and face 5; inset swaps the edges and
    // fills with 6 unless the face is kept; no-fill leaves the centre alone; fill-only paints
    // everything in 5.
    const Case cases[] = {
        {0, 7, 3, 5},
        {BoxFlagInset, 3, 7, 6},
        {BoxFlagInsetFace, 3, 7, 5},
        {BoxFlagNoFill, 7, 3, -1},
        {BoxFlagFillOnly, 5, 5, 5},
    };
    for (const Case& k : cases) {
        Canvas cv(12, 12);
        InterfaceDrawBox(1, 9, 2, 8, 4, k.flags, cv.t);
        EXPECT_EQ(cv.At(1, 5), Shade(4, k.topLeft)) << int(k.flags);
        EXPECT_EQ(cv.At(5, 2), Shade(4, k.topLeft)) << int(k.flags);
        EXPECT_EQ(cv.At(9, 5), Shade(4, k.bottomRight)) << int(k.flags);
        EXPECT_EQ(cv.At(5, 8), Shade(4, k.bottomRight)) << int(k.flags);
        EXPECT_EQ(cv.At(5, 5), k.fill < 0 ? 0xEE : Shade(4, k.fill)) << int(k.flags);
        EXPECT_EQ(cv.At(0, 5), 0xEE);
        EXPECT_EQ(cv.At(10, 5), 0xEE);
    }
    // Outset corners: top-right and bottom-left belong to the dark edges.
    Canvas cv(12, 12);
    InterfaceDrawBox(1, 9, 2, 8, 4, 0, cv.t);
    EXPECT_EQ(cv.At(9, 2), Shade(4, 3));
    EXPECT_EQ(cv.At(1, 8), Shade(4, 3));
    Canvas black(12, 12);
    InterfaceDrawBox(1, 9, 2, 8, 4, BoxFlagFillBlack, black.t);
    EXPECT_EQ(black.At(5, 5), 0);
}

TEST(InterfaceDrawBox, ClipsToTheTarget) {
    ColourTableKnown();
    Canvas cv(8, 8);
    // The target shows screen pixels 100 to 107 on each axis, so of the box from 90 to 103 only
    // its bottom-right 4 by 4 corner lands: target (3,3) is screen (103,103), the dark corner, and
    // (4,4) lies past the box.
    cv.t.x = 100;
    cv.t.y = 100;
    InterfaceDrawBox(90, 103, 90, 103, 1, 0, cv.t);
    EXPECT_EQ(cv.At(3, 3), Shade(1, 3));  // the box's bottom-right corner
    EXPECT_EQ(cv.At(2, 2), Shade(1, 5));
    EXPECT_EQ(cv.At(4, 4), 0xEE);
}

TEST(InterfaceColourTable, ShadesComeFromTheRemapImagesOrStayRemappable) {
    InterfaceColourTableBuild();  // no image data in this test
    EXPECT_EQ(gInterfaceColourTable[3][0], 0xF5);
    EXPECT_EQ(gInterfaceColourTable[26][7], 0xFC);
    EXPECT_EQ(InterfaceShade(0x80 | 3, 5), 0xFA);  // the see-through bit picks the same colour
    EXPECT_EQ(InterfaceTranslucentEffect[22], 44);
    EXPECT_EQ(InterfaceTranslucentEffect[4], 51);
}

namespace {
// The checks below read each entry as type, colour, left, right, top, bottom, content and tooltip,
// in window coordinates.
const Widget TestWidgets[] = {
    {WidgetFrame, 1, 0, 59, 0, 39, WidgetContentNone, WidgetTooltipNone},        // 0
    {WidgetTextButton, 2, 4, 13, 4, 13, WidgetContentNone, WidgetTooltipNone},   // 1
    {WidgetFilledRect, 0, 20, 23, 4, 7, WidgetContentNone, WidgetTooltipNone},   // 2
    {WidgetTextBox, 3, 30, 39, 4, 13, WidgetContentBoxOnly, WidgetTooltipNone},  // 3
    {WidgetImageButton, 5, 40, 49, 4, 13, WidgetContentBoxOnly, WidgetTooltipNone},  // 4
    {WidgetGrid, 6, 4, 23, 20, 29, 0x0102, WidgetTooltipNone},                   // 5: 2 columns, 1 row
    {WidgetTextButton, 2, 30, 39, 20, 29, WidgetContentNone, WidgetTooltipNone}, // 6: overlapped by 7
    {WidgetTextButton, 7, 35, 44, 25, 34, WidgetContentNone, WidgetTooltipNone}, // 7
    {WidgetDropdownBox, 3, 46, 55, 20, 29, WidgetContentBoxOnly, WidgetTooltipNone},  // 8
    {WidgetTextButton, 3, 56, 58, 20, 29, WidgetContentNone, WidgetTooltipNone}, // 9: its button
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// A 60 by 40 window of class 11 at (x, y) showing TestWidgets; its flash is cleared so that no
// outline is drawn.
Window* OpenTestWindow(ScreenFixture&, int x, int y) {
    Window* w = WindowCreate((int16_t)x, (int16_t)y, 60, 40, 11, nullptr, nullptr);
    w->widgets = TestWidgets;
    WindowFlashSet(*w, 0);
    return w;
}
}  // namespace

// The window sits at (10,10), so each screen check is a widget coordinate plus 10; bit 4 presses
// the image button.
TEST(WindowDrawWidgets, EachTypeInItsColoursAndPressedLook) {
    ScreenFixture screen(80, 60);
    ColourTableKnown();
    NoInput();
    Window* w = OpenTestWindow(screen, 10, 10);
    w->pressedWidgets = 1u << 4;
    WindowDrawWidgets(*w, gScreenDrawTarget);
    // Frame: light left edge, dark bottom, face inside.
    EXPECT_EQ(screen.At(10, 30), Shade(1, 7));
    EXPECT_EQ(screen.At(30, 49), Shade(1, 3));
    EXPECT_EQ(screen.At(12, 46), Shade(1, 5));
    // Text button not pressed: outset with face fill.
    EXPECT_EQ(screen.At(14, 18), Shade(2, 7));
    EXPECT_EQ(screen.At(18, 18), Shade(2, 5));
    EXPECT_EQ(screen.At(32, 15), 10);  // filled rectangle
    // Text box: inset keeping the face.
    EXPECT_EQ(screen.At(40, 18), Shade(3, 3));
    EXPECT_EQ(screen.At(45, 18), Shade(3, 5));
    // Pressed box-only image button: inset edges, its inside left alone (the frame's face).
    EXPECT_EQ(screen.At(50, 18), Shade(5, 3));
    EXPECT_EQ(screen.At(59, 18), Shade(5, 7));
    EXPECT_EQ(screen.At(45 + 10, 18), Shade(1, 5));
    // Grid: a column line in shade 6 at left + cell width, shade 4 before it.
    EXPECT_EQ(screen.At(14 + 10, 35), Shade(6, 6));
    EXPECT_EQ(screen.At(14 + 9, 35), Shade(6, 4));
    EXPECT_EQ(screen.At(14 + 5, 35), Shade(6, 5));
    // The later of two overlapping widgets is on top.
    EXPECT_EQ(screen.At(46, 36), Shade(7, 5));
}

TEST(WindowDrawWidgets, HeldAndToolWidgetsDrawPressed) {
    ScreenFixture screen(80, 60);
    ColourTableKnown();
    NoInput();
    Window* w = OpenTestWindow(screen, 10, 10);
    // The pressed state names this window's class 11, number 0 and widget 1, and gActiveTool is
    // set so that widget 3 reads pressed while widget 6 does not.
    gInputState = InputStateWidgetPressed;
    gInputFlags = 0x01;
    gPressedWindowClass = 11;
    gPressedWindowNumber = 0;
    gPressedWidgetIndex = 1;
    gActiveTool = {11, 0, 3, 0};
    gInputFlags |= 0x08;
    EXPECT_TRUE(WidgetIsPressed(*w, 1));
    EXPECT_TRUE(WidgetIsPressed(*w, 3));
    EXPECT_FALSE(WidgetIsPressed(*w, 6));
    WindowDrawWidgets(*w, gScreenDrawTarget);
    EXPECT_EQ(screen.At(14, 18), Shade(2, 3));  // inset left edge
    EXPECT_EQ(screen.At(18, 18), Shade(2, 6));  // pressed face
    // Without the held flag the button pops back.
    gInputFlags = 0;
    EXPECT_FALSE(WidgetIsPressed(*w, 1));
    // Restores the input globals so that later tests see no held button.
    NoInput();
}

TEST(WindowDrawWidgets, SkipsWidgetsOutsideTheTargetAndFlashes) {
    ScreenFixture screen(80, 60);
    ColourTableKnown();
    NoInput();
    Window* w = OpenTestWindow(screen, 10, 10);
    // A target covering only the filled rectangle.
    DrawTarget part;
    ASSERT_TRUE(DrawTargetClip(gScreenDrawTarget, 30, 4, 14, 4, part));
    part.x = 30;
    part.y = 14;
    std::fill(screen.pixels.begin(), screen.pixels.end(), 0xEE);
    // Widget 2, widget 1 and the end marker: without the frame, only the rectangle lies inside the
    // part.
    Widget frameless[] = {TestWidgets[2], TestWidgets[1], TestWidgets[10]};
    w->widgets = frameless;
    WindowDrawWidgets(*w, part);
    EXPECT_EQ(screen.At(30, 14), 10);
    EXPECT_EQ(screen.At(18, 18), 0xEE);  // the button lies outside the target
    WindowFlashSet(*w, 2);
    WindowDrawWidgets(*w, gScreenDrawTarget);
    // With flash colour 2 an outline in that colour's light and dark shades runs along the
    // window's edges, x 10 and 69.
    EXPECT_EQ(screen.At(10, 30), Shade(2, 7));  // flash outline in colour 2
    EXPECT_EQ(screen.At(69, 30), Shade(2, 3));
    // frameless is local to this test, so the window must not keep pointing at it.
    w->widgets = TestWidgets;
}

// Where two widgets overlap the later one wins: (47,37) lies in 6 and 7 and gives 7. (60,35) falls
// on drop-down box 8 but reports its button 9, and (5,5) misses the window, giving -1.
TEST(WindowFindWidgetAtPoint, LaterWidgetsWinDisabledAreSkippedDropdownBoxesPassOn) {
    ScreenFixture screen(80, 60);
    Window* w = OpenTestWindow(screen, 10, 10);
    struct Case {
        int x, y, widget;
    };
    const Case cases[] = {
        {15, 15, 1}, {12, 12, 0}, {47, 37, 7}, {54, 44, 7}, {41, 31, 6}, {60, 35, 9}, {67, 35, 9}, {5, 5, -1},
    };
    for (const Case& k : cases) EXPECT_EQ(WindowFindWidgetAtPoint(*w, k.x, k.y), k.widget) << k.x << "," << k.y;
    w->disabledWidgets = 1u << 7;
    // Disabling widget 7 lets the hit fall through to widget 6 below it.
    EXPECT_EQ(WindowFindWidgetAtPoint(*w, 46, 36), 6);
}

#include "ImageFixture.h"

TEST(WindowDrawWidgets, ImagesTabsTogglesAndDisabledSilhouettes) {
    ImageFixture images;
    // Three one-pixel images, numbered 100 to 102, with pixel values 201 to 203, so a drawn pixel
    // tells which image was used.
    for (uint8_t k = 0; k < 3; k++) images.Add(100 + k, 1, 1, 0, 0, ImageFlagTransparent, {(uint8_t)(201 + k)});
    ASSERT_TRUE(images.Load());
    ScreenFixture screen(40, 20);
    ColourTableKnown();
    NoInput();
    const Widget list[] = {
        {WidgetImage, 0, 0, 3, 0, 3, 100, WidgetTooltipNone},
        {WidgetTab, 0, 4, 7, 0, 3, 100, WidgetTooltipNone},
        {WidgetToggleImage, 0, 8, 11, 0, 3, 100, WidgetTooltipNone},
        {WidgetImageButtonToggle, 2, 12, 17, 0, 5, 100, WidgetTooltipNone},
        {WidgetImageButton, 3, 20, 25, 0, 5, 100, WidgetTooltipNone},
        {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
    };
    Window* w = WindowCreate(0, 0, 40, 20, 11, nullptr, nullptr);
    w->widgets = list;
    WindowFlashSet(*w, 0);
    struct Case {
        uint32_t pressed, disabled;
        int image, tab, toggle, toggleButton;  // pixel at each widget's corner; 0 nothing drawn
    };
    // Unpressed, each widget draws image 100. Pressed, the tab and both toggles draw the next
    // image, 101. Disabled, the image and the tab draw nothing and the toggle draws 102, while the
    // toggle button outside the mask keeps 100.
    const Case cases[] = {
        {0, 0, 201, 201, 201, 201},
        {0xF, 0, 201, 202, 202, 202},
        {0, 0x7, 0, 0, 203, 201},
    };
    for (const Case& k : cases) {
        // Cleared to 0 each round, so 0 in a case means nothing was drawn there.
        std::fill(screen.pixels.begin(), screen.pixels.end(), 0);
        w->pressedWidgets = k.pressed;
        w->disabledWidgets = k.disabled;
        WindowDrawWidgets(*w, gScreenDrawTarget);
        EXPECT_EQ(screen.At(0, 0), k.image) << k.pressed << " " << k.disabled;
        EXPECT_EQ(screen.At(4, 0), k.tab) << k.pressed << " " << k.disabled;
        EXPECT_EQ(screen.At(8, 0), k.toggle) << k.pressed << " " << k.disabled;
        EXPECT_EQ(screen.At(12, 0), k.toggleButton) << k.pressed << " " << k.disabled;
    }
    // A disabled image button: its image as a flat silhouette, shade 4 over shade 6 one down and right.
    w->pressedWidgets = 0;
    w->disabledWidgets = 1u << 4;
    WindowDrawWidgets(*w, gScreenDrawTarget);
    // The image's one pixel at (20,0) becomes shade 4, its copy one down and right at (21,1)
    // becomes shade 6, and (22,2) keeps the face shade 5.
    EXPECT_EQ(screen.At(20, 0), Shade(3, 4));
    EXPECT_EQ(screen.At(21, 1), Shade(3, 6));
    EXPECT_EQ(screen.At(22, 2), Shade(3, 5));
    // list is local, so the window is cleared of it, and the images are unloaded for later tests.
    w->widgets = nullptr;
    ImageDataUnload();
}
