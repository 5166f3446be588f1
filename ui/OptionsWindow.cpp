// The Options window: the settings kept in GAME.CFG, each changed through a
// drop-down or the check box, taking effect and saved at once.
#include "ui/MainWindows.h"
#include "engine/Settings.h"
#include "render/FormatArgs.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "engine/StringIds.h"
#include "ui/Dropdown.h"
#include "ui/MouseInput.h"
#include "ui/Keyboard.h"
#include "ui/GameSound.h"
#include "ui/TextInput.h"
#include "ui/Window.h"
#include "zpk/Shell.h"
#include "zpk/SoundDevice.h"
#include <cstring>

namespace {
constexpr uint8_t Colour = 20;
constexpr int16_t W = 300, H = 327;
constexpr uint16_t ItemText = StringDropdownItem;
constexpr uint16_t DeviceNameText = StringRawText;
constexpr uint16_t NoDeviceText = 1228;  // "(None)"

// Indices into Widgets in array order. Each drop-down button directly follows its box, and
// DropdownFor relies on this by taking button - 1.
enum : int {
    Background = 0, Caption = 1, CloseBox = 2, SoundFrame = 3, DeviceBox = 4, DeviceButton = 5,
    StereoBox = 6, StereoButton = 7, MusicBox = 8, MusicButton = 9, QualityBox = 10, QualityButton = 11,
    CurrencyFrame = 12, CurrencyBox = 13, CurrencyButton = 14, UnitsFrame = 15, UnitsBox = 16, UnitsButton = 17,
    TemperatureFrame = 18, TemperatureBox = 19, TemperatureButton = 20, DisplayFrame = 21, DisplayBox = 22,
    DisplayButton = 23, ControlsFrame = 24, KeysButton = 25, EdgeScrollBox = 26,
};

#define BOX(l, r, t, b, text) {WidgetDropdownBox, Colour, l, r, t, b, text, WidgetTooltipNone}
#define ARROW(l, r, t, b) {WidgetTextButton, Colour, l, r, t, b, StringDropdownGlyph, WidgetTooltipNone}
#define FRAME(t, b, text) {WidgetLabelledFrame, Colour, 3, 296, t, b, text, WidgetTooltipNone}
// Coordinates are left, right, top, bottom inside the 300 by 327 window. Each arrow sits one unit
// inside its box's right end: box 26-185, arrow 174-184.
const Widget Widgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, 1227, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    FRAME(17, 110, 1465),
    BOX(26, 287, 31, 42, 863),
    ARROW(276, 286, 32, 41),
    BOX(26, 185, 51, 62, 866),
    ARROW(174, 184, 52, 61),
    BOX(26, 185, 71, 82, 867),
    ARROW(174, 184, 72, 81),
    BOX(26, 185, 91, 102, 868),
    ARROW(174, 184, 92, 101),
    FRAME(115, 148, 2352),
    BOX(26, 185, 129, 140, 869),
    ARROW(174, 184, 130, 139),
    FRAME(155, 188, 2353),
    BOX(26, 185, 169, 180, 870),
    ARROW(174, 184, 170, 179),
    FRAME(195, 228, 2393),
    BOX(26, 185, 209, 220, 872),
    ARROW(174, 184, 210, 219),
    FRAME(235, 268, 2366),
    BOX(26, 185, 249, 260, 871),
    ARROW(174, 184, 250, 259),
    FRAME(275, 322, 2495),
    {WidgetTextButton, Colour, 26, 185, 289, 300, 2496, 2835},
    {WidgetCheckBox, Colour, 12, 287, 305, 316, 2833, 2834},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
#undef BOX
#undef ARROW
#undef FRAME

// One bit per widget index; the background, caption and frames are left out.
constexpr uint32_t Bit(int w) { return 1u << w; }
constexpr uint32_t Enabled = Bit(CloseBox) | Bit(DeviceBox) | Bit(DeviceButton) | Bit(StereoBox) | Bit(StereoButton) |
                             Bit(MusicBox) | Bit(MusicButton) | Bit(QualityBox) | Bit(QualityButton) |
                             Bit(CurrencyBox) | Bit(CurrencyButton) | Bit(UnitsBox) | Bit(UnitsButton) |
                             Bit(TemperatureBox) | Bit(TemperatureButton) | Bit(DisplayBox) | Bit(DisplayButton) |
                             Bit(KeysButton) | Bit(EdgeScrollBox);

// Each drop-down button: its items' first text, how many, and the setting it shows.
struct Choice {
    int button;
    uint16_t firstText;
    uint8_t count;
};
// Each button's item texts are consecutive from firstText, and the setting's value picks one:
// sound quality 2 shows 2336 + 2 = 2338.
const Choice Choices[] = {
    {StereoButton, 1466, 2},   {MusicButton, 1746, 2},       {QualityButton, 2336, 3},
    {CurrencyButton, 2354, CurrencyCount}, {UnitsButton, 2364, 2}, {TemperatureButton, 2394, 2},
    {DisplayButton, 840, 4},
};

// Vehicle sound slots and effect channels by sound quality.
const uint8_t QualitySlots[3] = {2, 4, 6};
const uint8_t QualityChannels[3] = {3, 5, 6};

uint8_t SettingOf(int button) {
    const GameSettings& s = gGameSettings;
    switch (button) {
    case StereoButton: return s.stereo;
    case MusicButton: return s.musicOn;
    case QualityButton: return s.soundQuality;
    // Bit 7 is masked off so that only the value picks among the currency items.
    case CurrencyButton: return s.currency & 0x7F;
    case UnitsButton: return s.metricUnits;
    case TemperatureButton: return s.fahrenheit;
    case DisplayButton: return s.displayMode;
    default: return 0;
    }
}

// Format-argument words are 2 bytes each: word 3 is written at byte 6.
void Put16(int word, uint16_t value) { FormatArgsAt(2 * word).U16(value); }

// The listed device the game has open, or -1.
int32_t OpenDevice() {
    const int32_t device = SoundDeviceIndexGet();
    // -1 when there is no device list or the reported index lies outside it.
    if (!gSoundDevices || device < 0 || static_cast<uint32_t>(device) >= gSoundDeviceCount) return -1;
    return device;
}

void Prepare(Window& w) {
    // Null-target prepare step: word 0 is the device line's text, with the name written from word
    // 1; the settings' texts follow from word 3.
    if (const int32_t device = OpenDevice(); device >= 0) {
        Put16(0, DeviceNameText);
        FormatArgsAt(2).Text(gSoundDevices[device].description);
    } else {
        Put16(0, NoDeviceText);
    }
    for (int word = 3; word <= 9; ++word) {
        // Word order differs from widget order: display takes word 8 and temperature word 9.
        static const int ButtonOfWord[10] = {0, 0, 0, StereoButton, MusicButton, QualityButton, CurrencyButton,
                                             UnitsButton, DisplayButton, TemperatureButton};
        for (const Choice& c : Choices)
            if (c.button == ButtonOfWord[word]) Put16(word, static_cast<uint16_t>(c.firstText + SettingOf(c.button)));
    }
    // The check box's pressed bit mirrors edgeScroll, and every other pressed bit is cleared.
    w.pressedWidgets = gGameSettings.edgeScroll ? Bit(EdgeScrollBox) : 0;
}

void DropdownFor(Window& w, int button, int count) {
    // Opened at the box's screen position with the box's height and its width less 3: a box
    // spanning 26-185 gives 185 - 26 - 3 = 156.
    const Widget& box = w.widgets[button - 1];
    DropdownOpen(static_cast<uint16_t>(count | DropdownStayOpen), Colour, w.x + box.left, w.y + box.top,
                 box.bottom - box.top + 1, box.right - box.left - 3);
}

int DeviceCount() {
    if (gSoundDeviceCount == 0 || !gSoundDevices) return 0;
    // Capped at DropdownItemsMax, so devices beyond it are not offered.
    return gSoundDeviceCount < DropdownItemsMax ? static_cast<int>(gSoundDeviceCount) : DropdownItemsMax;
}

void DeviceNamesPush() {
    for (int i = 0; i < DeviceCount(); ++i) {
        gDropdownMenu.items[i] = DeviceNameText;
        // Item i always names device i, so the selected index is the device index.
        FormatArgsWriter(gDropdownMenu.args[i]).Text(gSoundDevices[i].description);
    }
}

// The device names reach the drop-down as text handles, which go stale as the
// other windows paint theirs: they are given again every frame it is open.
void DeviceNamesRefresh(const Window& w) {
    // Only while this window's device button is the pressed widget and a drop-down window exists.
    if (gPressedWindowClass != w.windowClass || gPressedWidgetIndex != DeviceButton) return;
    if (!WindowFindByClass(WindowClassDropdown, 0)) return;
    DeviceNamesPush();
}

void ChoiceOpen(Window& w, int button) {
    if (button == DeviceButton) {
        if (DeviceCount() == 0) return;
        DropdownFor(w, button, DeviceCount());
        DeviceNamesPush();
        const int32_t device = OpenDevice();
        // A device beyond the listed items gets no check mark.
        gDropdownMenu.checked = device >= 0 && device < DeviceCount() ? 1u << device : 0u;
        return;
    }
    // Only the matching Choice opens a list; widgets that are not listed, such as the boxes
    // themselves, open nothing.
    for (const Choice& c : Choices) {
        if (c.button != button) continue;
        DropdownFor(w, button, c.count);
        for (int i = 0; i < c.count; ++i) {
            gDropdownMenu.items[i] = ItemText;
            const uint16_t text = static_cast<uint16_t>(c.firstText + i);
            FormatArgsWriter(gDropdownMenu.args[i]).U16(text);
        }
        // The check mark sits on the current value: Fahrenheit 1 checks item 1.
        gDropdownMenu.checked = 1u << SettingOf(button);
    }
}

void DisplayModeChange(uint8_t mode) {
    // Text input ends and sound shuts down before the mode changes; the palette and sound come
    // back only after DisplaySync.
    TextInputEnd();
    SoundShutdown();  // the device is reopened on the new display
    DisplayModeApply(mode);
    gWindowStateFlags.displayChanged = 0;
    DisplaySync();
    PaletteLoad();
    SoundInit();
}

void ChoiceSelect(Window& w, int button, int item) {
    // A negative item means the list closed without a choice.
    if (item < 0) return;
    GameSettings& s = gGameSettings;
    const uint8_t v = static_cast<uint8_t>(item);
    switch (button) {
    case DeviceButton:
        // The device switch takes effect at once, with no settings save here.
        SoundSelectDevice(item);
        WindowInvalidate(&w);
        return;
    // Stereo and quality break out to the shared save and redraw at the end.
    case StereoButton: s.stereo = v; break;
    case MusicButton:
        s.musicOn = v;
        SettingsSave();
        RideMusicStopAll();  // either way: with music on the tunes start again at the next tick
        WindowInvalidate(&w);
        return;
    case QualityButton:
        // Keeps v within the three-entry quality tables.
        if (v > 2) return;
        s.soundQuality = v;
        s.vehicleSoundSlots = QualitySlots[v];
        s.effectChannels = QualityChannels[v];
        break;
    case CurrencyButton:
        if (v >= CurrencyCount) return;
        // Stored with CurrencyFromFileBit set; SettingOf masks bit 7 when reading the value back.
        s.currency = static_cast<uint8_t>(v | CurrencyFromFileBit);
        SettingsSave();
        // Currency, units and temperature redraw the whole screen, not only this window.
        ScreenInvalidateAll();
        return;
    case UnitsButton:
        s.metricUnits = v;
        SettingsSave();
        ScreenInvalidateAll();
        return;
    case TemperatureButton:
        // Choosing the current scale again changes and saves nothing.
        if (v == s.fahrenheit) return;
        s.fahrenheit = v;
        SettingsSave();
        ScreenInvalidateAll();
        return;
    case DisplayButton:
        // Choosing the current display mode, or a mode above 3, is ignored.
        if (v == s.displayMode || v > 3) return;
        DisplayModeChange(v);
        return;
    default: return;
    }
    SettingsSave();
    WindowInvalidate(&w);
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == CloseBox) WindowClose(w);
        else if (a.widget == KeysButton) ShortcutsWindowOpen();
        else if (a.widget == EdgeScrollBox) {
            // Flips edgeScroll between 0 and 1 and saves it at once.
            gGameSettings.edgeScroll ^= 1;
            SettingsSave();
            WindowInvalidate(&w);
        }
        break;
    // Every mouse-down goes to ChoiceOpen, which ignores widgets that are not drop-down buttons.
    case WindowEventMouseDown: ChoiceOpen(w, a.widget); break;
    case WindowEventDropdownSelect: ChoiceSelect(w, a.widget, a.value); break;
    // Each update sends the device names again while their list is open.
    case WindowEventUpdate: DeviceNamesRefresh(w); break;
    default: break;
    }
    return 0;
}

void Paint(Window& w, const DrawTarget* t, int) {
    // A null target is the prepare pass, which fills the format args before a later call draws the
    // widgets.
    if (!t) {
        Prepare(w);
        return;
    }
    WindowDrawWidgets(w, *t);
}
}  // namespace

void OptionsWindowOpen() {
    // Only one Options window exists: an open one is brought to the front instead.
    if (WindowBringToFrontByClass(WindowClassOptions, 0)) return;
    Window* w = WindowCreateAutoPlaced(W, H, WindowClassOptions, Event, Paint);
    if (!w) return;
    w->widgets = Widgets;
    w->enabledWidgets = Enabled;
    WindowInitScrollWidgets(*w);
}
