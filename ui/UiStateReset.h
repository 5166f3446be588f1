// The ui folder's run-time state put back as a fresh program has it.
#pragma once

// The windows (dropped without their close events), the input state with
// its press, drag and scroll, the tooltip wait, the map selection, the text
// entry, the drop-down, the tool, the keyboard's modifiers and the shortcut
// being changed, the save prompt and the screenshot countdown. A global of the folder
// that a game or a test can change is put back here, through its owner's
// reset.
void UiStateReset();
