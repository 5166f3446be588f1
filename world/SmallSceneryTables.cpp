// The small scenery type table: flags, height, category name, image base,
// build and removal prices (tenths of Money) and tool cursor by type.
#include "world/SmallScenery.h"

const SmallSceneryType SmallSceneryTypes[SmallSceneryTypeCount] = {
    {0x01, 134, 1219, 0x607B, 26, 15, 7},  // 0 Tree
    {0x05, 120, 1219, 0x607F, 26, 15, 7},  // 1 Tree
    {0x05, 108, 1219, 0x6083, 24, 15, 7},  // 2 Tree
    {0x01, 126, 1219, 0x6087, 25, 15, 7},  // 3 Tree
    {0x05, 70, 1219, 0x608B, 17, 10, 7},  // 4 Tree
    {0x05, 82, 1219, 0x608F, 19, 10, 7},  // 5 Tree
    {0x01, 90, 1219, 0x6093, 19, 10, 7},  // 6 Tree
    {0x05, 70, 1219, 0x6097, 16, 10, 7},  // 7 Tree
    {0x02, 46, 1219, 0x609B, 9, 5, 7},  // 8 Tree
    {0x02, 36, 1219, 0x609F, 7, 5, 7},  // 9 Tree
    {0x02, 42, 1219, 0x60A3, 9, 5, 7},  // 10 Tree
    {0x02, 38, 1219, 0x60A7, 8, 5, 7},  // 11 Ornamental Tree
    {0x02, 28, 1219, 0x60AB, 6, 5, 7},  // 12 Ornamental Tree
    {0x02, 32, 1219, 0x60AF, 7, 5, 7},  // 13 Ornamental Tree
    {0x0A, 36, 1219, 0x60B3, 9, 5, 7},  // 14 Ornamental Tree
    {0x01, 136, 1219, 0x60E3, 30, 15, 7},  // 15 Incense Cedar
    {0x02, 100, 1219, 0x60E7, 21, 10, 7},  // 16 Lawson Cypress
    {0x01, 108, 1219, 0x60EB, 25, 15, 7},  // 17 Monterey Cypress
    {0x01, 116, 1219, 0x60EF, 27, 15, 7},  // 18 Monkey-Puzzle
    {0x01, 120, 1219, 0x60F3, 25, 15, 7},  // 19 Italian Cypress
    {0x01, 84, 1219, 0x60F7, 18, 10, 7},  // 20 Golden Hinoki Cypress
    {0x02, 112, 1219, 0x60FB, 20, 10, 7},  // 21 Arizona Cypress
    {0x01, 64, 1219, 0x60FF, 17, 10, 7},  // 22 Hiba
    {0x02, 64, 1219, 0x6103, 10, 5, 7},  // 23 Common Juniper
    {0x01, 56, 1219, 0x6107, 8, 5, 7},  // 24 Meyer's Blue Juniper
    {0x01, 120, 1219, 0x610B, 23, 15, 7},  // 25 Caucasian Fir
    {0x05, 164, 1219, 0x610F, 38, 17, 7},  // 26 Cedar of Lebanon
    {0x01, 116, 1219, 0x6113, 27, 15, 7},  // 27 Red Fir
    {0x02, 112, 1219, 0x6117, 18, 10, 7},  // 28 Red Fir
    {0x01, 116, 1219, 0x611B, 26, 15, 7},  // 29 European Larch
    {0x01, 80, 1219, 0x611F, 18, 10, 7},  // 30 Aleppo Pine
    {0x01, 156, 1219, 0x6123, 36, 17, 7},  // 31 Scots Pine
    {0x01, 96, 1219, 0x6127, 27, 15, 7},  // 32 Montezuma Pine
    {0x01, 132, 1219, 0x612B, 30, 15, 7},  // 33 Corsican Pine
    {0x01, 80, 1219, 0x6137, 20, 10, 7},  // 34 Black Poplar
    {0x02, 104, 1219, 0x613B, 21, 10, 7},  // 35 Lombardy Poplar
    {0x01, 76, 1219, 0x613F, 17, 10, 7},  // 36 White Poplar
    {0x01, 66, 1219, 0x6143, 11, 5, 7},  // 37 Aspen
    {0x01, 48, 1219, 0x6147, 12, 5, 7},  // 38 Magnolia
    {0x01, 72, 1219, 0x614B, 14, 5, 7},  // 39 Weeping Willow
    {0x01, 140, 1219, 0x614F, 21, 10, 7},  // 40 Silver Birch
    {0x01, 76, 1219, 0x6153, 18, 10, 7},  // 41 Voss's Laburnam
    {0x01, 80, 1219, 0x6157, 20, 10, 7},  // 42 Cabbage Tree
    {0x1F, 80, 1420, 0x615B, 55, -50, 8},  // 43 Elephant Fountain
    {0x0A, 32, 1219, 0x6187, 10, 5, 7},  // 44 Ornamental Tree
    {0x0A, 36, 1219, 0x618B, 8, 5, 7},  // 45 Ornamental Tree
    {0x0A, 32, 1219, 0x618F, 7, 5, 7},  // 46 Ornamental Tree
    {0x0A, 32, 1219, 0x6193, 7, 5, 7},  // 47 Ornamental Tree
    {0x0A, 32, 1219, 0x6197, 7, 5, 7},  // 48 Ornamental Tree
    {0x0A, 32, 1219, 0x619B, 7, 5, 7},  // 49 Ornamental Tree
    {0x0D, 80, 1421, 0x61C7, 12, -10, 9},  // 50 Giraffe Statue
    {0x0F, 52, 1421, 0x61CB, 12, -10, 9},  // 51 Unicorn Statue
    {0x01, 76, 1219, 0x619F, 18, 10, 7},  // 52 Canary Palm
    {0x0A, 64, 1219, 0x61A3, 11, 5, 7},  // 53 Cactus
    {0x01, 152, 1219, 0x61A7, 21, 10, 7},  // 54 Palm Tree
    {0x01, 68, 1219, 0x61AF, 16, 10, 7},  // 55 Palm Tree
    {0x08, 44, 1219, 0x61C3, 9, 5, 7},  // 56 Cactus
    {0x67, 8, 1220, 0x61E7, 12, 5, 15},  // 57 Gardens
    {0x1F, 76, 1420, 0x616F, 50, -40, 8},  // 58 Geometric Fountain
    {0x02, 16, 1222, 0x60B7, 6, 5, 7},  // 59 Bush
    {0x02, 16, 1221, 0x60BB, 5, 5, 7},  // 60 Shrub
    {0x00, 16, 1222, 0x60BF, 5, 5, 7},  // 61 Bush
    {0x02, 16, 1222, 0x60C3, 6, 5, 7},  // 62 Bush
    {0x02, 16, 1221, 0x60C7, 5, 5, 7},  // 63 Shrub
    {0x00, 16, 1222, 0x60CB, 5, 5, 7},  // 64 Bush
    {0x67, 8, 1220, 0x61F3, 12, 5, 15},  // 65 Gardens
    {0x67, 8, 1220, 0x61FF, 12, 5, 15},  // 66 Gardens
    {0x67, 8, 1220, 0x620B, 13, 5, 15},  // 67 Gardens
    {0x67, 8, 1220, 0x6217, 13, 5, 15},  // 68 Gardens
    {0x67, 8, 1220, 0x6223, 13, 5, 15},  // 69 Gardens
    {0x67, 8, 1220, 0x622F, 13, 5, 15},  // 70 Gardens
    {0x67, 8, 1220, 0x623B, 13, 5, 15},  // 71 Gardens
    {0x67, 8, 1220, 0x6247, 13, 5, 15},  // 72 Gardens
    {0x67, 8, 1220, 0x6253, 13, 5, 15},  // 73 Gardens
    {0x67, 8, 1220, 0x625F, 13, 5, 15},  // 74 Gardens
    {0x67, 8, 1220, 0x626B, 13, 5, 15},  // 75 Gardens
    {0x67, 8, 1220, 0x6277, 13, 5, 15},  // 76 Gardens
    {0x67, 8, 1220, 0x6283, 13, 5, 15},  // 77 Gardens
    {0x0F, 40, 1223, 0x628F, 62, -50, 19},  // 78 Roman Temple
    {0x1F, 76, 1420, 0x6183, 57, -50, 8},  // 79 Dolphin Fountain
    {0x0F, 64, 1421, 0x61CF, 18, -15, 9},  // 80 Horse Statue
    {0x0F, 64, 1421, 0x61D3, 20, -15, 9},  // 81 Horseman Statue
    {0x0F, 48, 1421, 0x61D7, 21, -15, 9},  // 82 Dolphins Statue
    {0x0D, 76, 1421, 0x61DB, 20, -15, 9},  // 83 Roman Statue
    {0x0D, 76, 1421, 0x61DF, 20, -15, 9},  // 84 Roman Statue
    {0x00, 48, 1422, 0x6293, 11, -10, 9},  // 85 Roman Column
    {0x9F, 48, 1420, 0x6297, 65, -55, 8},  // 86 Cupid Fountains
    {0x0D, 48, 1421, 0x61E3, 20, -15, 9},  // 87 Egyptian Statue
    {0x08, 32, 1421, 0x60CF, 12, -10, 9},  // 88 Cleopatra's Needle
    {0x0C, 8, 1423, 0x60D3, 5, -5, 9},  // 89 Ruined Statue
    {0x08, 16, 1423, 0x60D7, 5, -5, 9},  // 90 Stone Block
    {0x00, 32, 1422, 0x60DB, 8, -5, 9},  // 91 Egyptian Column
    {0x01, 56, 2314, 0x62BF, 14, -5, 7},  // 92 Toadstool
    {0x01, 44, 2314, 0x62C3, 13, -5, 7},  // 93 Toadstool
    {0x01, 36, 2314, 0x62C7, 13, -5, 7},  // 94 Toadstool
    {0x01, 60, 2313, 0x62CB, 14, -5, 7},  // 95 Candy Tree
    {0x01, 48, 2313, 0x62CF, 10, -7, 7},  // 96 Candy Tree
    {0x01, 52, 2313, 0x62D3, 15, -7, 7},  // 97 Candy Tree
    {0x00, 32, 2314, 0x62D7, 5, -4, 7},  // 98 Toadstool
    {0x00, 16, 2314, 0x62DB, 5, -4, 7},  // 99 Toadstool
    {0x00, 20, 2314, 0x62DF, 5, -4, 7},  // 100 Toadstool
    {0x00, 32, 2313, 0x62E3, 6, -4, 7},  // 101 Candy
    {0x01, 72, 1219, 0x612F, 17, 10, 7},  // 102 Common Yew
    {0x08, 8, 2344, 0x631F, 5, -4, 19},  // 103 Broken Wheel
    {0x00, 12, 2343, 0x6323, 4, -3, 19},  // 104 Barrel
    {0x08, 12, 2343, 0x6327, 4, -3, 19},  // 105 Barrel
    {0x08, 8, 2346, 0x632B, 4, -3, 19},  // 106 Logs
    {0x09, 12, 2345, 0x632F, 5, -4, 19},  // 107 Wheels
    {0x08, 12, 2343, 0x6333, 4, -3, 19},  // 108 Barrel
    {0x00, 16, 2343, 0x6337, 4, -3, 19},  // 109 Barrel
    {0x09, 32, 2347, 0x633B, 6, -4, 19},  // 110 Junk
    {0x00, 20, 1222, 0x60DF, 6, 4, 7},  // 111 Bullrushes
    {0x08, 40, 2348, 0x633F, 14, -10, 19},  // 112 Martian Object
    {0x00, 56, 2348, 0x6343, 15, -12, 19},  // 113 Martian Object
    {0x00, 44, 2348, 0x6347, 15, -10, 19},  // 114 Martian Object
    {0x0D, 140, 2348, 0x634B, 50, -45, 19},  // 115 Martian Object
    {0x0D, 52, 2348, 0x634F, 45, -35, 19},  // 116 Martian Object
    {0x0F, 40, 2377, 0x62E7, 27, -17, 19},  // 117 House
    {0x0F, 44, 2377, 0x62EB, 30, -20, 19},  // 118 Pumpkin House
    {0x01, 132, 1219, 0x61AB, 20, 10, 7},  // 119 Norway Spruce
    {0x00, 28, 2406, 0x62EF, 5, -4, 9},  // 120 White Pawn
    {0x00, 28, 2406, 0x62F3, 5, -4, 9},  // 121 Black Pawn
    {0x08, 32, 2406, 0x62F7, 5, -4, 9},  // 122 White Knight
    {0x08, 32, 2406, 0x62FB, 5, -4, 9},  // 123 Black Knight
    {0x00, 32, 2406, 0x62FF, 5, -4, 9},  // 124 White Rook
    {0x00, 32, 2406, 0x6303, 5, -4, 9},  // 125 Black Rook
    {0x00, 48, 2406, 0x6307, 5, -4, 9},  // 126 White Queen
    {0x00, 48, 2406, 0x630B, 5, -4, 9},  // 127 Black Queen
    {0x01, 76, 1219, 0x6133, 18, 11, 7},  // 128 Walnut
    {0x01, 56, 1219, 0x61B3, 15, 8, 7},  // 129 Camperdown Elm
    {0x01, 112, 1219, 0x61B7, 25, 18, 7},  // 130 Common Oak
    {0x01, 152, 1219, 0x61BB, 28, 20, 7},  // 131 Honey Locust
    {0x01, 128, 1219, 0x61BF, 21, 15, 7},  // 132 Chinese Cedar
    {0x00, 32, 2406, 0x630F, 5, -4, 9},  // 133 White Bishop
    {0x00, 32, 2406, 0x6313, 5, -4, 9},  // 134 Black Bishop
    {0x00, 48, 2406, 0x6317, 5, -4, 9},  // 135 White King
    {0x00, 48, 2406, 0x631B, 5, -4, 9},  // 136 Black King
};

const SmallSceneryQuarterCentre SmallSceneryQuarterCentres[4] = {{7, 7}, {7, 23}, {23, 23}, {23, 7}};

uint16_t SmallSceneryNameGet(uint8_t type) { return type < SmallSceneryTypeCount ? SmallSceneryTypes[type].categoryName : 0; }
uint16_t SmallSceneryTypeFlagsGet(uint8_t type) { return type < SmallSceneryTypeCount ? SmallSceneryTypes[type].flags : 0; }
