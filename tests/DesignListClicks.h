// The track design list as a player uses it: the wooden coaster's designs
// listed, one chosen by its file name, and its picture shown.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include "rides/RideTables.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignWindow.h"
#include "ui/Window.h"

inline void DesignPictureOpen(const char* name) {
    ASSERT_GE(TrackDesignListBuild(RideTypeWoodenCoaster), 1);
    TrackDesignListWindowOpen(RideTypeWoodenCoaster);
    int row = -1;
    for (int i = 0; gTrackDesignNameList[i][0]; ++i)
        if (std::strcmp(gTrackDesignNameList[i], name) == 0) row = i;
    ASSERT_GE(row, 0) << name << " is not listed";
    WindowEventArgs a{};
    a.widget = 3;
    a.y = static_cast<int16_t>((row + 1) * 16 + 4);
    WindowEventSend(*WindowFindByClass(WindowClassTrackDesignList, 0), WindowEventScrollMouseDown, a);
    WindowEventArgs up{};
    up.widget = 5;
    WindowEventSend(*WindowFindByClass(WindowClassTrackDesignList, 0), WindowEventMouseUp, up);
}
