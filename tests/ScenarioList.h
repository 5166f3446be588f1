// The scenario list as a player uses it: the game started to its title
// screen over a fresh install, the list opened from the title menu, a row
// brought into view with the wheel and clicked, and the file menu's New Game
// back to the title.
#pragma once
#include <gtest/gtest.h>
#include "tests/GameDriver.h"
#include "engine/GameState.h"
#include "engine/ScenarioIndex.h"
#include "ui/Window.h"

class ScenarioListDriver : public GameDriver {
protected:
    static constexpr int RowHeight = 24;
    static constexpr int ListWidget = 3, CloseWidget = 2;
    static constexpr int TitleNewGame = 0;
    static constexpr int FileMenuNewGame = 2;
    static constexpr int PromptDontSave = 4;

    void SetUp() override {
        InputStart();
        Frame(320, 200);  // set-up: SC.IDX written afresh, the start-up screens begin
        for (int i = 0; i < 2000 && gIntroState != 0; ++i) Frame(320, 200);
    }

    static Window* List() { return WindowFindByClass(WindowClassScenarioSelect, 0); }
    // The title menu's New Game button opens the list.
    static Window* ListOpen() {
        const Window* menu = WindowFindByClass(WindowClassTitleMenu, 0);
        if (!menu) return nullptr;
        ClickWidget(*menu, TitleNewGame);
        return List();
    }
    // The list shows the filled slots in slot order, one row each.
    static int RowOf(int slot) {
        if (ScenarioIndexFileName(slot)[0] == 0) return -1;
        int row = 0;
        for (int s = 0; s < slot; ++s) row += ScenarioIndexFileName(s)[0] != 0;
        return row;
    }
    static int FirstLockedListed() {
        for (int s = 0; s < ScenarioLockableSlots; ++s)
            if (RowOf(s) >= 0 && ScenarioIndexLocked(s)) return s;
        return -1;
    }
    // Turns the wheel over the list until the slot's row lies whole in its
    // view, then clicks the row.
    static void RowClick(int slot) {
        const int row = RowOf(slot);
        ASSERT_GE(row, 0) << "slot " << slot << " is not listed";
        for (int turn = 0; turn < 40; ++turn) {
            const Window* list = List();
            ASSERT_NE(list, nullptr);
            const Widget& view = list->widgets[ListWidget];
            const int32_t top = view.top + 1 + row * RowHeight - list->scrollAreas[0].verticalOffset;
            if (top >= view.top + 1 && top + RowHeight <= view.bottom) {
                Click(list->x + 100, list->y + top + RowHeight / 2);
                return;
            }
            gMouseWheel = top < view.top + 1 ? 1 : -1;
            Frame(list->x + 100, list->y + (view.top + view.bottom) / 2);
        }
        FAIL() << "the wheel does not bring slot " << slot << " into view";
    }
    // A pressed row starts its scenario four ticks later.
    static bool StartFromList(int slot) {
        RowClick(slot);
        for (int i = 0; i < 12 && GameTitleMode(); ++i) Frame(320, 200);
        return !GameTitleMode() && gGameState.scenarioNumber == slot;
    }
    // File menu, New Game; the save prompt, when it asks, answered Don't Save.
    static void TitleReturn() {
        FileMenuChoose(FileMenuNewGame);
        if (const Window* prompt = WindowFindByClass(WindowClassSavePrompt, 0)) ClickWidget(*prompt, PromptDontSave);
        Frame(320, 200);
        ASSERT_TRUE(GameTitleMode());
    }
};
