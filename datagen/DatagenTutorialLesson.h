// The tutorial's lesson: what the recorded player does in the first
// scenario, step by step, through the game's own windows and tools.
#pragma once

// Plays the lesson in the recording game from its first frame: 0 when every
// step did what it shows, else the number of the step that did not.
int TutorialLessonPlay();
