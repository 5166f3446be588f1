// The track construction window: its state, the choice of the next piece
// from the curve, slope, bank and lift buttons, the blinking ghost, building
// and removing through the track commands, entrances, exits and mazes.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"
#include "render/DrawTarget.h"

enum ConstructionStateId : uint8_t {
    ConstructionStateNone = 0,
    ConstructionStateForwards = 1,
    ConstructionStateBackwards = 2,
    ConstructionStateSelected = 3,
    ConstructionStateFirstPiece = 4,
    ConstructionStateEntranceExit = 5,
    ConstructionStateMazeBuild = 6,
    ConstructionStateMazeMove = 7,
    ConstructionStateMazeFill = 8,
};

// Curve choices; 16 + t is the special piece t.
constexpr uint8_t CurveStraight = 0, CurveLeft = 1, CurveRight = 2, CurveLeftSmall = 3, CurveRightSmall = 4,
                  CurveLeftVerySmall = 5, CurveRightVerySmall = 6, CurveLeftLarge = 7, CurveRightLarge = 8,
                  CurveSpecial = 16, CurveNone = 0xFF;
constexpr int32_t ConstructionCostNone = static_cast<int32_t>(0x80000000u);
constexpr uint8_t ConstructionSpeedModeBrakes = 1, ConstructionSpeedModeBooster = 2;

struct TrackConstruction {
    uint8_t state;
    uint8_t ride;
    int16_t x, y, z;    // the joint, the selected piece's tile or the maze cursor
    uint8_t direction;  // 4-7 diagonal
    uint8_t pieceType;  // of the selected piece
    uint8_t blinkShown;
    int8_t blinkCountdown;
    uint8_t curve, slope, bank, chainLift, trackStyle;
    uint8_t jointSlope, jointBank;
    uint8_t brakeSpeed, boosterSpeed, speedMode;
    uint8_t specials[172];
    uint8_t specialCount;
    uint8_t specialDisabled[22];  // bit per list entry
    int32_t cost;
    // Entrance and exit placement.
    uint8_t entranceIsExit, entranceStation, entranceDirection, entranceReturnState;
    int16_t entranceX, entranceY;
    // The ghost on the map: what must be removed before any change.
    uint8_t ghostShown;
    int16_t ghostX, ghostY, ghostZ;
    uint8_t ghostType, ghostDirection;
    // Placing the first piece: the tile under the pointer, where its ghost stands.
    uint8_t firstPieceHovered;
    int16_t hoverX, hoverY;
};
extern TrackConstruction gTrackConstruction;

// The next piece the window would build.
struct ConstructionPiece {
    uint8_t type;
    int16_t x, y, z;  // origin tile and z
    uint8_t direction;
    uint8_t chainLift;
    uint8_t speed;
};
// False when the choices give no piece. May drop a chain lift the piece cannot carry.
bool ConstructionGetNextPiece(ConstructionPiece* out);
// The piece for a curve choice between the start and end slope and bank; 0xFF none.
uint8_t ConstructionPieceChoose(uint8_t curve, uint8_t startSlope, uint8_t endSlope, uint8_t startBank,
                                uint8_t endBank, bool diagonal, bool backwards);
// Whether the ride type has research track bit n.
bool ConstructionRideHasTrackBit(uint8_t rideType, int bit);
// The widgets greyed out for the current choices (bit per widget).
uint64_t ConstructionDisabledWidgets();
// Fills the special list for the current state and joint.
void ConstructionSpecialListBuild();
bool ConstructionSpecialEnabled(int index);
// Sets the choices from the piece that adjoins the joint.
void ConstructionResetChoices();
void ConstructionSelectNextPiece();
void ConstructionSelectPreviousPiece();
void ConstructionRemoveGhost();
// Shows the piece as the ghost (unless that very ghost is shown); false when it cannot stand there.
bool ConstructionGhostPlace(const ConstructionPiece& piece);
// Removes the ghost piece when the window shows one for this ride; true when it did.
bool ConstructionGhostRemoveForRide(uint8_t ride);
void ConstructionBlink();
void ConstructionWindowRefresh();

// The window's actions, as its buttons run them.
// False when nothing was built.
bool ConstructionConstruct();
void ConstructionRemove();
void ConstructionChooseCurve(uint8_t curve);
void ConstructionChooseSlope(uint8_t slope);
void ConstructionChooseBank(uint8_t bank);
void ConstructionToggleChain();
// The first piece at a tile: a maze starts its cursor, track is built once.
bool ConstructionPlaceFirstPiece(int32_t tileX, int32_t tileY);
// The first piece as a click on the tile would build it; false off the map.
bool ConstructionFirstPieceAt(int32_t tileX, int32_t tileY, ConstructionPiece* out);
// Shows the first piece's footprint and ghost at the tile last under the pointer.
void ConstructionFirstPieceShow();
// Turns the first piece a quarter, its footprint and ghost with it.
void ConstructionFirstPieceRotate();
// A maze arrow k (0-3) pressed in the current maze mode.
bool ConstructionMazeArrow(uint8_t k);
// Places the entrance (or exit) of the station at the edge of a station tile.
bool ConstructionPlaceEntrance(int32_t tileX, int32_t tileY, uint8_t direction, uint8_t station);

struct Window;
struct WindowEventArgs;
struct TrackPosition;
// The window's map tools: the first piece (widget 23), entrance 29 and exit 30.
void ConstructionToolStart(const Window& window, int16_t widget);
void ConstructionToolEvent(Window& window, uint8_t event, const WindowEventArgs& args);
void ConstructionEntrancePlacementStart(const Window& window, bool isExit);
// Paints the next (or the selected) piece into widget 23's area.
void ConstructionPreviewPaint(const Window& window, const DrawTarget& target);

// Refuses (with the error window) for rides that are broken down or not closed.
void ConstructionWindowOpenAtElement(int32_t x, int32_t y, MapElement& element);
// A ride without track: placing its first piece.
void ConstructionWindowOpenForRide(uint8_t ride);
void ConstructionWindowOpen(uint8_t ride);
// Closes the construction window when it is working on this ride.
void RideConstructionWindowClose(uint8_t ride);
// Opens the ride's window and starts construction from it.
void RideWindowOpenForConstruction(uint8_t ride);
// Closes the construction, footpath and design list windows.
void ConstructionWindowsClose();
// The same, before a save or a load: no ghost may be saved, no window may
// outlive its park.
void WindowCloseConstructionWindows();
// Creates a ride of the type for the new ride window and starts building it;
// false when it failed.
bool RideCreateFromWindow(uint8_t rideType);
// After a failed opening: shows the player where (the station lacking an
// entrance or exit, or the piece where a track check stopped; null for none).
void RideOpenFailureShow(uint8_t ride, uint16_t error, const TrackPosition* where);
