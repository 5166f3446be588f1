// The texts of the ride, ride list, new ride and demolish windows.
#pragma once
#include <cstdint>

// Ride list window texts take 2801 to 2815, the new ride window 2816 to 2818 and the demolish
// window 2819 to 2821.
constexpr uint16_t StringRideListTitle = 2801, StringCloseAll = 2802, StringOpenAll = 2803;
constexpr uint16_t TipRideListInformation = 2804, StringSort = 2805, TipSort = 2806;
constexpr uint16_t StringMinuteQueueTime = 2807, StringMinutesQueueTime = 2808;
constexpr uint16_t StringListPopularity = 2809, StringListPopularityUnknown = 2810;
constexpr uint16_t StringListSatisfaction = 2811, StringListSatisfactionUnknown = 2812;
constexpr uint16_t StringListReliability = 2813, StringListDowntime = 2814, StringListProfit = 2815;
constexpr uint16_t StringNewRideTitle = 2816, StringBuildThis = 2817, TipBuildThis = 2818;
constexpr uint16_t StringDemolishTitle = 2819, StringDemolish = 2820, StringDemolishQuestion = 2821;
// Ride status texts returned by RideGetStatusText fill 2822 to 2829; the crashed text sits apart
// from that run.
constexpr uint16_t StringRideBrokenDown = 2822, StringRideClosed = 2823, StringRideTestRun = 2824;
constexpr uint16_t StringRideRaceWonBy = 2825, StringRideRaceWonByGuest = 2826, StringRideOpen = 2827;
constexpr uint16_t StringRidePersonOnRide = 2828, StringRidePeopleOnRide = 2829;
constexpr uint16_t StringRideCrashed = 1173;
// The eight tab tips take 2877 to 2884, one for each RidePage before RidePageCount, and
// TipViewSelection follows at 2885, so adding a page also needs room after this run.
constexpr uint16_t TipRideTabFirst = 2877;  // eight, one per page
constexpr uint16_t TipViewSelection = 2885, TipOpenRide = 2886, TipTestRide = 2887, TipCloseRide = 2888;
constexpr uint16_t TipConstruction = 2889, TipNameRide = 2890, TipDemolishRide = 2891, TipLocate = 1111;
constexpr uint16_t StringRideNameTitle = 2892, StringRideNamePrompt = 2893, StringOverallView = 2894;
constexpr uint16_t StringIncomePerHour = 2895, StringRunningCostPerHour = 2896, StringTotalProfit = 2897;
constexpr uint16_t StringReliability = 2898, StringDowntime = 2899;
// The error titles below are passed to RideWindowSetErrorName, which puts the ride's name after
// them.
constexpr uint16_t StringCantOpen = 983, StringCantTest = 984, StringCantClose = 985;
constexpr uint16_t StringCantChangeMode = 1101, StringCantMakeChanges = 1104, StringCantRename = 1132;
constexpr uint16_t StringCantDemolish = 2061, StringCancel = 962, StringFree = 1464;
// Queue texts for an empty queue, a single guest and several guests.
constexpr uint16_t StringNobodyInQueue = 1267, StringOneInQueue = 1268, StringPeopleInQueue = 1269;
constexpr uint16_t StringEntranceNotBuilt = 1199, StringExitNotBuilt = 1200;
constexpr uint16_t StringInformationTypeFirst = 1894;
// Texts and tips for the frame's common widgets: the close button and the caption.
constexpr uint16_t StringCloseGlyph = 823, TipCloseWindow = 827, TipCaption = 828;
constexpr uint16_t StringDropdownGlyph = 874, StringArrowUp = 2486, StringArrowDown = 2487;
// Texts of the Operating page's controls and options.
constexpr uint16_t StringSeconds = 2377, StringWaitFor = 2378, StringLeaveIfTrain = 2379, StringLeaveIfBoat = 2380;
constexpr uint16_t StringSynchronise = 2381, StringPlayMusic = 2382, StringInspection = 2383;
constexpr uint16_t StringMinimumWait = 2384, StringMaximumWait = 2385, StringProfitPerHour = 2386;
// Customer figures and popularity texts; the awaiting-results text stands in when there is no
// figure yet.
constexpr uint16_t StringCustomersPerHour = 2387, StringTotalCustomers = 2388, StringPopularity = 2389;
constexpr uint16_t StringSatisfaction = 2390, StringAwaitingResults = 2391;
// Like TipRideTabFirst, the constants named First here are the first id of a run of texts.
constexpr uint16_t StringInspectionFirst = 1940, StringLoadFirst = 1201, StringAdmissionPrice = 1731;
constexpr uint16_t StringItemPriceFirst = 1769, StringModeFirst = 1134;
// Singular and plural car counts for a train, followed by the errors for changing trains, cars or
// vehicles.
constexpr uint16_t StringCarPerTrain = 1270, StringCarsPerTrain = 1271, StringCantChangeTrains = 1103, StringCantChangeCars = 1104, StringCantChangeVehicle = 1102;
