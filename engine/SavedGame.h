// Saved games, scenarios and the file named on the command line.
#pragma once

// Keeps the command-line text as the file still to be handled.
void CommandLineFileSet(const char* text);
void CommandLineFileProcess();
// The saved-games directory + the park's scenario name + ".SV4".
void DefaultSaveNameBuild();
