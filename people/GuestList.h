// The guest list's keys and filters: what the list, its summary and the
// ride window's guest buttons compare guests by.
#pragma once
#include <cstdint>
#include "world/PersonRecord.h"

enum GuestListPage : uint8_t { GuestListPageIndividual = 0, GuestListPageSummary = 1 };
enum GuestListTab : uint8_t { GuestListTabActions = 0, GuestListTabThoughts = 1 };
constexpr uint8_t GuestListFilterNone = 0xFF;

// A text id and 6 bytes of its arguments.
struct GuestListKey {
    uint8_t bytes[8];
};

// Tab 0: the status text; tab 1: the newest thought when 5 or fewer old, else 0.
GuestListKey GuestListGetKey(Person& guest, uint8_t tab);
bool GuestListMatchesFilter(Person& guest);
// The list's heading text and its arguments, as the window shows it.
uint16_t GuestListHeading(GuestListKey& args);
// At most once per 320 ticks, and only when the tick count reached another 256-tick step.
void GuestListSummaryBuild();
void GuestListWindowOpen();
// What a filtered guest list shows: the guests on the ride `subject`, in its
// queue, thinking about it, or whose newest thought is the thought type `subject`.
enum GuestListFilterKind : uint8_t {
    GuestListFilterKindOnRide = 0,
    GuestListFilterKindInQueue = 1,
    GuestListFilterKindAboutRide = 2,
    GuestListFilterKindThought = 3,
};
void GuestListWindowOpenFiltered(uint8_t kind, uint8_t subject);
