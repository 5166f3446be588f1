// Image numbers with a fixed role in the image table, named once for the
// engine and the data generator alike. Ranges are a first number and a count.
#pragma once
#include <cstdint>

constexpr uint32_t ImageCount = 38365;

// Entry 0 is pointed at a caller's own pixels while it is drawn.
constexpr uint32_t ImageRunTimeBitmap = 0;

// Palette images: blue, green, red triples; width = colours, x offset = first entry.
constexpr uint32_t ImageGamePalette = 0x3E6;  // colours 10-245
constexpr uint32_t ImageGamePaletteFirst = 10;
constexpr uint32_t ImageGamePaletteCount = 236;
// The animated colour sets, three weather variants each (image + variant 0-2).
constexpr uint32_t ImageCycleVariantCount = 3;
constexpr uint32_t ImageCycleSetA = 0x3E7;
constexpr uint32_t ImageCycleSetB = 0x3EA;
constexpr uint32_t ImageCycleSetC = 0x3ED;
constexpr uint32_t ImageCycleSetACount = 15;
constexpr uint32_t ImageCycleSetBCount = 15;
constexpr uint32_t ImageCycleSetCCount = 3;
// The palette entries each set animates.
constexpr uint32_t ImageCycleSetAFirst = 230;
constexpr uint32_t ImageCycleSetBFirst = 235;
constexpr uint32_t ImageCycleSetCFirst = 240;

// In-world sign text bitmaps (run-time, 64 x 32) and their zoomed-out stand-in.
constexpr uint32_t ImageSignFirst = 0x3F0;
constexpr uint32_t ImageSignCount = 16;
constexpr uint32_t ImageSignWidth = 64;
constexpr uint32_t ImageSignHeight = 32;
constexpr uint32_t ImageSignZoomedOut = 0x400;

// Remap tables (256 bytes of plain data each): the 28 remappable colours,
// the 11 selection and marking colours, the 15 translucency tables.
constexpr uint32_t ImageRemapColourFirst = 0x5E3C;
constexpr uint32_t ImageRemapColourCount = 28;
constexpr uint32_t ImageRemapSelectionFirst = 0x5788;
constexpr uint32_t ImageRemapSelectionCount = 11;
constexpr uint32_t ImageRemapTranslucentFirst = 0x5E58;
constexpr uint32_t ImageRemapTranslucentCount = 15;

// A resizable window's size grip, drawn in remappable shades (18 x 18).
constexpr uint32_t ImageSizeGrip = 0x5E71;
constexpr uint32_t ImageSizeGripSize = 18;

// Font glyphs: 4 fonts x 224 characters (0x20-0xFF), and the text colours.
constexpr uint32_t ImageGlyphFirst = 0x5A1E;
constexpr uint32_t ImageGlyphLast = 0x5D9D;
constexpr uint32_t ImageGlyphsPerFont = 224;
constexpr uint32_t ImageFontCount = 4;
constexpr uint32_t ImageTextColours = 0x5E3B;  // 14 text colours x 4 bytes
constexpr uint32_t ImageTextColourCount = 14;

// Footpaths: per type a set of surfaces (0-15 flat by edges, 16-19 slopes,
// 20-50 flat with corners; queue sets stop at 20) and its second set shown
// while the Underground view is on.
constexpr uint32_t ImagePathSetSize = 51;
constexpr uint32_t ImagePathQueueSetSize = 20;
constexpr uint32_t ImagePathQueue = 0x54D8;
constexpr uint32_t ImagePathQueueUnderground = 0x54EC;
constexpr uint32_t ImagePathTarmac = 0x5500;
constexpr uint32_t ImagePathTarmacUnderground = 0x5533;
constexpr uint32_t ImagePathTiled = 0x5566;
constexpr uint32_t ImagePathTiledUnderground = 0x5599;
constexpr uint32_t ImagePathType4 = 0x55CC;
constexpr uint32_t ImagePathType4Underground = 0x55FF;
constexpr uint32_t ImagePathDirt = 0x5632;
constexpr uint32_t ImagePathDirtUnderground = 0x5665;
constexpr uint32_t ImagePathCrazy = 0x5698;
constexpr uint32_t ImagePathCrazyUnderground = 0x56CB;
// Path additions: lamps, bins, benches and fountains by side (0x56FE-0x572A),
// queue banners (2 per rotated direction), queue railings and posts, and the
// raised edges with their corner posts.
constexpr uint32_t ImagePathAdditionFirst = 0x56FE;
constexpr uint32_t ImagePathAdditionCount = 0x2D;
constexpr uint32_t ImageQueueBanner = 0x572B;
constexpr uint32_t ImageQueueBannerCount = 8;
constexpr uint32_t ImageQueueRailingFirst = 0x5733;
constexpr uint32_t ImageQueueRailingCount = 14;
constexpr uint32_t ImagePathRaisedEdgeFirst = 0x5741;
constexpr uint32_t ImagePathRaisedEdgeCount = 14;
// Under a raised path: flat by axis (2) and sloped by rotated direction (4).
constexpr uint32_t ImagePathRaisedBase = 0x5889;
constexpr uint32_t ImagePathRaisedBaseCount = 6;

// Entrances: ride entrance and exit (back and front part by rotation), and
// the park entrance (middle arch, side parts: 3 per rotation).
constexpr uint32_t ImageRideEntrance = 0x9228;
constexpr uint32_t ImageRideExit = 0x9230;
constexpr uint32_t ImageRideEntranceCount = 8;
constexpr uint32_t ImageParkEntrance = 0x923E;
constexpr uint32_t ImageParkEntranceCount = 12;

// Landscape height brushes (plain bytes, heights) for new maps.
constexpr uint32_t ImageLandBrushFirst = 0x70B8;
constexpr uint32_t ImageLandBrushCount = 4;

// The mark of a completed scenario in the scenario list.
constexpr uint32_t ImageScenarioCompleted = 38337;

// The start-up screens: the logo sequences, their palettes and the closing
// picture (six tiles of 220 x 240 making a 660 x 480 picture).
constexpr uint32_t ImageIntroLogoEmblem = 38345;
constexpr uint32_t ImageIntroLogoNameLeft = 38346;
constexpr uint32_t ImageIntroLogoNameRight = 38347;
constexpr uint32_t ImageIntroLogoLineLeft = 38348;
constexpr uint32_t ImageIntroLogoLineRight = 38349;
constexpr uint32_t ImageIntroPaletteLogo = 38350;
constexpr uint32_t ImageIntroBannerFirst = 38351;  // 3 parts, 220 wide
constexpr uint32_t ImageIntroBannerCount = 3;
constexpr uint32_t ImageIntroPaletteBanner = 38354;
constexpr uint32_t ImageIntroRideLeft = 38355;
constexpr uint32_t ImageIntroRideRight = 38356;
constexpr uint32_t ImageIntroPaletteRides = 38357;
constexpr uint32_t ImageIntroPictureFirst = 38358;  // 6 tiles, rows of 3
constexpr uint32_t ImageIntroPictureCount = 6;
constexpr uint32_t ImageIntroPictureTileWidth = 220;
constexpr uint32_t ImageIntroPictureTileHeight = 240;
constexpr uint32_t ImageIntroPalettePicture = 38364;

// Land: the vertical shaft opening (4 pieces) and, per edge style, the
// faces (10 each: +0 plain, +1/+2 top under a raised first/second corner,
// +3/+4 bottom over a neighbour lower at its second/first corner; +5 on for
// the other axis), the edge lines and 12 tunnel kinds of 4 halves.
constexpr uint32_t ImageVerticalTunnel = 0x5040;
constexpr uint32_t ImageVerticalTunnelCount = 4;
constexpr uint32_t ImageLandEdgeFirst = 0x5044;
constexpr uint32_t ImageLandEdgeStyleStride = 0x54;
constexpr uint32_t ImageLandEdgeStyleCount = 4;
constexpr uint32_t ImageLandEdgeFrontFace = 0x00;
constexpr uint32_t ImageLandEdgeWaterBackFace = 0x0A;
constexpr uint32_t ImageLandEdgeUndergroundFace = 0x14;
constexpr uint32_t ImageLandEdgeLine = 0x1E;
constexpr uint32_t ImageLandEdgeLineCount = 6;
constexpr uint32_t ImageLandEdgeTunnel = 0x24;
constexpr uint32_t ImageLandFaceCount = 10;
constexpr uint32_t ImageTunnelKindCount = 12;

// Terrain: sets of 19 slope images (plain, gridlines, underground overlay) per
// terrain style, the last row the odd-rotation checkerboard of style 5.
constexpr uint32_t ImageSlopeSetCount = 19;
constexpr uint32_t ImageTerrainFirst = 0x5194;
constexpr uint32_t ImageTerrainRowCount = 7;  // 3 sets per row
// The overlays that follow a slope: patrol area, owned land, owned rights.
constexpr uint32_t ImageLandPatrol = 0x5323;
constexpr uint32_t ImageLandOwned = 0x5336;
constexpr uint32_t ImageLandRightsOwned = 0x5349;
// Grass sets: 20 sets of 19 (by rotation pair, length and tile parity, plain / gridlines).
constexpr uint32_t ImageGrassFirst = 0x535C;
constexpr uint32_t ImageGrassSetCount = 20;
// Tool selection overlays: whole tile, quarter, edge.
constexpr uint32_t ImageSelectionTile = 0x574F;
constexpr uint32_t ImageSelectionQuarter = 0x5762;
constexpr uint32_t ImageSelectionEdge = 0x5775;
// The tile walk: the construction arrow (4 rotations x 3 kinds) and the off-map ground.
constexpr uint32_t ImageConstructionArrow = 0x5793;
constexpr uint32_t ImageConstructionArrowCount = 12;
constexpr uint32_t ImageOffMapTile = 0x579F;

// Supports: metal columns (17 pieces: height 1-16, and the banded 16),
// base plates (19 by slope), crossbeams, wooden blocks and feet (22 by slope,
// the upper steep blocks at +18), and the wooden top pieces.
constexpr uint32_t ImageMetalColumnPieces = 17;
constexpr uint32_t ImageMetalColumnA = 0x57A0;
constexpr uint32_t ImageMetalColumnB = 0x57B1;
constexpr uint32_t ImageMetalColumnC = 0x57C2;
constexpr uint32_t ImageMetalColumnD = 0x57D3;
constexpr uint32_t ImageMetalColumnE = 0x57E4;
constexpr uint32_t ImageMetalColumnF = 0x57F5;
constexpr uint32_t ImageMetalColumnG = 0x5819;
constexpr uint32_t ImageMetalColumnH = 0x5850;
constexpr uint32_t ImageMetalColumnI = 0x5953;
constexpr uint32_t ImageMetalPlatePieces = 19;
constexpr uint32_t ImageMetalPlateA = 0x5806;
constexpr uint32_t ImageMetalPlateB = 0x582A;
constexpr uint32_t ImageMetalPlateC = 0x583D;
constexpr uint32_t ImageMetalPlateD = 0x5861;
constexpr uint32_t ImageMetalCrossbeamFirst = 0x5874;
constexpr uint32_t ImageMetalCrossbeamCount = 16;
constexpr uint32_t ImageWoodenBlocksA = 0x5884;  // 4 blocks and the flat foot
constexpr uint32_t ImageWoodenBlocksB = 0x58EF;  // 4 x (block 32, block 16, foot)
constexpr uint32_t ImageWoodenBlocksC = 0x5964;  // as A, with two flat feet
constexpr uint32_t ImageWoodenBlocksD = 0x59BA;  // as B
constexpr uint32_t ImageWoodenFootPieces = 22;
constexpr uint32_t ImageWoodenFootA = 0x58C3;  // 2 sets
constexpr uint32_t ImageWoodenFootB = 0x58FB;  // 4 sets
constexpr uint32_t ImageWoodenFootC = 0x598E;  // 2 sets
constexpr uint32_t ImageWoodenFootD = 0x59C6;  // 4 sets
constexpr uint32_t ImageWoodenTopPieceA = 0x5893;
constexpr uint32_t ImageWoodenTopPieceB = 0x596A;
constexpr uint32_t ImageWoodenTopPieceCount = 48;

// Water surfaces (5 shapes by the corners they cover) and the underwater blend images.
constexpr uint32_t ImageWaterUnderwater = 0x5E67;
constexpr uint32_t ImageWater = 0x5E6C;
constexpr uint32_t ImageWaterShapeCount = 5;

// Land height marks, one per 16 z.
constexpr uint32_t ImageLandHeightMark = 0x6353;
constexpr uint32_t ImageLandHeightMarkCount = 64;  // the guests' walk follows at 0x6393

// Park fences: along a, along b, each flat, rising from the start, falling to it.
constexpr uint32_t ImageParkFence = 0x9238;
constexpr uint32_t ImageParkFenceCount = 6;
constexpr uint32_t ImageForSaleSign = 0x94F3;

// The Land window: smaller and larger buttons (image, image + 1 pressed, in
// remappable shades), the tool size pictures (+ size 0-5), and the terrain
// and edge style buttons.
constexpr uint32_t ImageLandToolSmaller = 0x5FB0;
constexpr uint32_t ImageLandToolLarger = 0x5FB2;
constexpr uint32_t ImageLandToolSizeFirst = 0x5FB4;
constexpr uint32_t ImageLandToolSizeCount = 6;
constexpr uint32_t ImageTerrainButtonFirst = 0x603E;
constexpr uint32_t ImageTerrainButtonCount = 6;
constexpr uint32_t ImageEdgeButtonFirst = 0x6044;
constexpr uint32_t ImageEdgeButtonCount = 4;

// Person animation images: every set's animations, laid out from the guest
// walk in the order of the person animation table (facing + 4 x frame).
constexpr uint32_t ImagePersonFirst = 0x6393;
constexpr uint32_t ImagePersonCount = 1000;

// Window button pictures: the track construction window's curve, slope,
// chain, bank and step buttons, the maze window's modes and arrows, and the
// ride window's side buttons.
constexpr uint32_t ImageButtonCurveFirst = 0x5DA0;  // 7 in widget order, very small left to very small right
constexpr uint32_t ImageButtonCurveLargeLeft = 0x5DA7;
constexpr uint32_t ImageButtonCurveLargeRight = 0x5DA8;
constexpr uint32_t ImageButtonSlopeFirst = 0x5DA9;  // 5: steep down, down, level, up, steep up
constexpr uint32_t ImageButtonBankFirst = 0x5DAF;  // 3: left, none, right
constexpr uint32_t ImageButtonRemove = 0x5DB2;
constexpr uint32_t ImageButtonPrevious = 0x5DB3;
constexpr uint32_t ImageButtonNext = 0x5DB4;
constexpr uint32_t ImageButtonRotate = 0x5DB5;
constexpr uint32_t ImageButtonMazeModeFirst = 0x5DB6;  // 3: build, move, fill
constexpr uint32_t ImageButtonMazeArrowFirst = 0x5DB9;  // 4, in the window's arrow order
constexpr uint32_t ImageButtonRideConstruction = 0x5DBD;
constexpr uint32_t ImageButtonRideName = 0x5DBE;
constexpr uint32_t ImageButtonRideLocate = 0x5DBF;
constexpr uint32_t ImageButtonRideDemolish = 0x5DC0;
// The person windows' buttons: pick up, patrol area, tracking.
constexpr uint32_t ImageButtonPersonPickup = 0x5DC1;
constexpr uint32_t ImageButtonPatrolArea = 0x5DC2;
constexpr uint32_t ImageButtonGuestTrack = 0x5DC3;
// The guest and staff lists' button that shows their members on the park map.
constexpr uint32_t ImageButtonMapShow = 0x5DC4;
// A colour's swatch, in remappable colour: the colour texts show it remapped.
constexpr uint32_t ImageColourSwatch = 0x5DC5;
// The ride window's status lights, each dark then lit: open (green), test
// (yellow), closed (red).
constexpr uint32_t ImageRideLightOpen = 0x5DC6;
constexpr uint32_t ImageRideLightTest = 0x5DC8;
constexpr uint32_t ImageRideLightClosed = 0x5DCA;
// The construction window's chain button, released then pressed: its own
// picture when pressed, so that whether a lift carries its chain shows plainly.
constexpr uint32_t ImageButtonChainLift = 0x5DCC;
// A guest's faces, large (window tab) and small (lists, tooltips): by
// happiness from sad to glad, then tired, very tired, sick to very sick and angry.
constexpr uint32_t ImageFaceLargeHappinessFirst = 0x5F16;  // 7 steps
constexpr uint32_t ImageFaceLargeTired = 0x5F1D;
constexpr uint32_t ImageFaceLargeVeryTired = 0x5F1E;
constexpr uint32_t ImageFaceLargeSick = 0x5F1F;
constexpr uint32_t ImageFaceLargeSicker = 0x5F20;
constexpr uint32_t ImageFaceLargeVerySick = 0x5F24;
constexpr uint32_t ImageFaceLargeAngry = 0x5F34;
constexpr uint32_t ImageFaceSmallHappinessFirst = 0x5FA3;  // 7 steps
constexpr uint32_t ImageFaceSmallTired = 0x5FAA;
constexpr uint32_t ImageFaceSmallVeryTired = 0x5FAB;
constexpr uint32_t ImageFaceSmallSick = 0x5FAC;
constexpr uint32_t ImageFaceSmallSicker = 0x5FAD;
constexpr uint32_t ImageFaceSmallVerySick = 0x5FAE;
constexpr uint32_t ImageFaceSmallAngry = 0x5FAF;
// The small picture of each carried item, by PersonItem.
constexpr uint32_t ImageItemIconFirst = 0x5E72;

// The finances window: the tab (image, image + 1 pressed, in remappable
// shades) and each page's tab icon, whose frames the selected tab steps through.
constexpr uint32_t ImageFinanceTab = 0x5F60;
// Every other window's tabs use the same picture, remapped to the window's colour.
constexpr uint32_t ImageWindowTab = ImageFinanceTab;
constexpr uint32_t ImageFinanceIconSummary = 0x5F62;
constexpr uint32_t ImageFinanceIconSummaryCount = 8;
constexpr uint32_t ImageFinanceIconCash = 0x5F6A;
constexpr uint32_t ImageFinanceIconCashCount = 8;
constexpr uint32_t ImageFinanceIconValue = 0x5F72;
constexpr uint32_t ImageFinanceIconValueCount = 8;
constexpr uint32_t ImageFinanceIconProfit = 0x5F7A;
constexpr uint32_t ImageFinanceIconProfitCount = 8;
constexpr uint32_t ImageFinanceIconMarketing = 0x5F82;
constexpr uint32_t ImageFinanceIconMarketingCount = 19;

// The top toolbar's buttons: image, image + 1 pressed (the zoom buttons have
// image + 2 disabled), in remappable shades, 30 x 30.
constexpr uint32_t ImageToolbarPause = 0x6048;
constexpr uint32_t ImageToolbarFile = 0x604A;
constexpr uint32_t ImageToolbarZoomOut = 0x604C;
constexpr uint32_t ImageToolbarZoomIn = 0x604F;
constexpr uint32_t ImageToolbarRotate = 0x6052;
constexpr uint32_t ImageToolbarLand = 0x6054;
constexpr uint32_t ImageToolbarMap = 0x6056;
constexpr uint32_t ImageToolbarFinances = 0x6058;
constexpr uint32_t ImageToolbarGuests = 0x605A;
constexpr uint32_t ImageToolbarScenery = 0x605C;
constexpr uint32_t ImageToolbarWater = 0x605E;
constexpr uint32_t ImageToolbarSoundOn = 0x6060;
constexpr uint32_t ImageToolbarSoundOff = 0x6062;
constexpr uint32_t ImageToolbarRides = 0x6064;
constexpr uint32_t ImageToolbarView = 0x6066;
constexpr uint32_t ImageToolbarPath = 0x6068;
constexpr uint32_t ImageToolbarStaff = 0x606A;
constexpr uint32_t ImageToolbarStaffFigure = 0x606C;  // two-colour: the uniforms
constexpr uint32_t ImageToolbarPark = 0x606D;
constexpr uint32_t ImageToolbarNewRide = 0x606F;
constexpr uint32_t ImageToolbarMessages = 0x6071;
constexpr uint32_t ImageToolbarResearch = 0x6073;

// The bottom toolbar: the locate button, the rating bar's faces, the
// weather icons (by weather type) and the arrow to the next weather.
constexpr uint32_t ImageLocateButton = 0x5EAE;
constexpr uint32_t ImageRatingSad = 0x95BF;
constexpr uint32_t ImageRatingHappy = 0x95C0;
constexpr uint32_t ImageWeatherArrow = 0x95B7;
constexpr uint32_t ImageWeatherFirst = 0x95B8;
constexpr uint32_t ImageWeatherCount = 7;

// The title screen: the menu's four buttons (82 x 82) and the logo.
constexpr uint32_t ImageTitleMenuFirst = 0x95C2;
constexpr uint32_t ImageTitleLogo = 0x95C6;
// The picture at the head of the credits.
constexpr uint32_t ImageCreditsHeading = 0x95C8;

// Wooden coaster track (two-colour), its photo section cameras and lift
// chains among them; the coasters' station platforms and fences, in the
// supports' colour.
constexpr uint32_t ImageWoodenCoasterTrackFirst = 0x71FC;
constexpr uint32_t ImageWoodenCoasterTrackLast = 0x748E;
constexpr uint32_t ImageCoasterPlatformFirst = 0x9192;
constexpr uint32_t ImageCoasterPlatformLast = 0x91C9;

// Cars of trains: each car type's slot images, restraints and rider images
// are laid out by the car image table from the first range on, spilling into
// the second (round the gravitron's and space rings' images inside it) and
// then the third; the special cars, effects and wrecks have fixed images.
constexpr uint32_t ImageVehicleFirst = 1025;
constexpr uint32_t ImageVehicleFirstEnd = 0x3CC4;
constexpr uint32_t ImageVehicleSecond = 0x3D64;
constexpr uint32_t ImageVehicleSecondEnd = 0x5040;
constexpr uint32_t ImageVehicleThird = 0x6800;
constexpr uint32_t ImageVehicleThirdEnd = 0x6E00;
// Wakes and splashes: 4 rotated directions x 8 tick frames.
constexpr uint32_t ImageVehicleWakeA = 0x3CC4;
constexpr uint32_t ImageVehicleSplash = 0x3D44;  // also the second wake
constexpr uint32_t ImageVehicleEffectCount = 32;
// The tower car with a belly cage: tower and cage by restraint stage, and
// the riders (12: quadrant x 3 | stage).
constexpr uint32_t ImageWhoaBellyFirst = 0x7C29;
constexpr uint32_t ImageWhoaBellyCount = 0x14;
// The rotating cabin: cabin pairs by turn frame, then by restraint stage.
constexpr uint32_t ImageRotatingCabinFirst = 0x7DD8;
constexpr uint32_t ImageRotatingCabinCount = 0x24;
// A crashed car, by smoke frame.
constexpr uint32_t ImageVehicleWreck = 0x952D;
constexpr uint32_t ImageVehicleWreckCount = 8;  // the fountain jets follow

// Stalls, kiosks and the bathroom: four structure images per ride type, one
// per rotated direction, in the one remap colour of the ride's track. The
// bathroom's six are its walls, two directions taking a second wall. A raised
// stall stands on the raised path's base.
constexpr uint32_t ImageStallImageCount = 4;
constexpr uint32_t ImageStallIceCream = 0x8BF4;
constexpr uint32_t ImageStallFries = 0x8BF8;
constexpr uint32_t ImageStallDrink = 0x8BFC;
constexpr uint32_t ImageStallCottonCandy = 0x8C00;
constexpr uint32_t ImageStallBurger = 0x8C04;
constexpr uint32_t ImageStallBalloon = 0x8D6C;
constexpr uint32_t ImageInformationKiosk = 0x8D70;
constexpr uint32_t ImageBathroom = 0x8D74;
constexpr uint32_t ImageBathroomCount = 6;
constexpr uint32_t ImageStallSouvenir = 0x9186;
constexpr uint32_t ImageStallPizza = 0x918A;
constexpr uint32_t ImageStallPopcorn = 0x918E;
constexpr uint32_t ImageStallFloor = ImagePathRaisedBase;  // + 0 along a, + 1 along b

// Maze tiles: the ground (a flat terrain image of the sixth row), a hedge block filling a quarter, the hedge walls
// (centre along a, centre along b, the four edges) and the hedge posts
// (centre, the four edge middles, a corner).
constexpr uint32_t ImageMazeGround = 0x52B1;
static_assert(ImageMazeGround == ImageTerrainFirst + 5 * 3 * ImageSlopeSetCount);
constexpr uint32_t ImageHedgeBlock = 0x89DB;
constexpr uint32_t ImageHedgeWallFirst = 0x89DC;
constexpr uint32_t ImageHedgeWallCount = 6;
constexpr uint32_t ImageHedgePostFirst = 0x89E2;
constexpr uint32_t ImageHedgePostCount = 6;

// Flat rides. The bumper cars' arena: floor, roof sections (two per pair of
// rotated directions) with their translucent grids, and fences (far along
// b, near along a, near along b, far along a).
constexpr uint32_t ImageBumperCarsFloor = 0x89CE;
constexpr uint32_t ImageBumperCarsRoofFirst = 0x89CF;
constexpr uint32_t ImageBumperCarsGridFirst = 0x89D3;
constexpr uint32_t ImageBumperCarsGridColours = 0x40500000;  // translucent, colour 40
constexpr uint32_t ImageBumperCarsFenceFirst = 0x89D7;
// The swinging ship: per swing frame (0 at rest, 1-9 one way, 10-18 the
// other) 18 images: the ship and its 8 rider images seen along a, then the
// same seen along b; then the A-frame's back and front parts by axis.
constexpr uint32_t ImageSwingingShipFirst = 0x89E8;
constexpr uint32_t ImageSwingingShipFrameStride = 18;
constexpr uint32_t ImageSwingingShipAxisB = 9;
constexpr uint32_t ImageSwingingShipFrameCount = 19;
constexpr uint32_t ImageSwingingShipAFrame = 0x8B3E;
// The swinging inverter ship: at rest by axis, swing steps 1-71 by axis
// (step s at + 2 (s - 1)), and its frame behind (by axis) and in front.
constexpr uint32_t ImageInverterShipRestA = 0x8B42;
constexpr uint32_t ImageInverterShipRestB = 0x8B52;
constexpr uint32_t ImageInverterShipSwing = 0x8B62;
constexpr uint32_t ImageInverterShipSwingSteps = 71;
constexpr uint32_t ImageInverterShipFrame = 0x8BF0;
// Scrambled eggs: the arms turning (24) and the riders round the ride (216).
constexpr uint32_t ImageScrambledEggsFirst = 0x8C08;
constexpr uint32_t ImageScrambledEggsCount = 24;
constexpr uint32_t ImageScrambledEggsRiders = 0x8C20;
constexpr uint32_t ImageScrambledEggsRiderCount = 216;
// The merry-go-round turning (32 steps of a quarter turn) and its riders
// seen where they can be (68 of the 128 places round it).
constexpr uint32_t ImageMerryGoRoundFirst = 0x8CF8;
constexpr uint32_t ImageMerryGoRoundCount = 32;
constexpr uint32_t ImageMerryGoRoundRiders = 0x8D18;
constexpr uint32_t ImageMerryGoRoundRiderCount = 68;
// The flat-ride bases: floors from the near corner on (near corner, near
// edge, side corner, the rest), fences (far along b, near along a, near
// along b, far along a), and the space rings' own fences.
constexpr uint32_t ImageFlatBaseFloorFirst = 0x8D5C;
constexpr uint32_t ImageFlatBaseFenceFirst = 0x8D60;
constexpr uint32_t ImageSpaceRingsFenceFirst = 0x8D68;
// The Ferris wheel: the wheel by orientation (8 steps of its turn each), the
// riders by orientation and place round the wheel (128), the frame's back
// and front parts by axis.
constexpr uint32_t ImageFerrisWheelFirst = 0x8D7A;
constexpr uint32_t ImageFerrisWheelRiders = 0x8D9A;
constexpr uint32_t ImageFerrisWheelFrame = 0x8F9A;
// The motion simulator: the capsule by orientation and frame (+ o + 4 f:
// frame 0 at rest, 1-3 doors opening, then its motion), its base and stairs.
constexpr uint32_t ImageSimulatorCapsule = 0x8F9E;
constexpr uint32_t ImageSimulatorFrameCount = 35;
constexpr uint32_t ImageSimulatorBase = 0x902A;
constexpr uint32_t ImageSimulatorStairs = 0x902E;
// The 3D cinema and the haunted house by orientation; the house's door
// frames (18 per orientation).
constexpr uint32_t ImageCinema3D = 0x9032;
constexpr uint32_t ImageHauntedHouse = 0x9036;
constexpr uint32_t ImageHauntedHouseDoors = 0x903A;
constexpr uint32_t ImageHauntedHouseDoorFrames = 18;
// The gravitron: its arm's back and front parts (48 lift steps and 48 more
// coming down, by axis), its supports (back and front by axis); the gondola
// by orientation (16 turn frames), its doors opening (3 by orientation) and
// the riders (4 images, each 76 on from the gondola image).
constexpr uint32_t ImageGravitronArmBack = 0x90C2;
constexpr uint32_t ImageGravitronArmFront = 0x9122;
constexpr uint32_t ImageGravitronArmSteps = 48;
constexpr uint32_t ImageGravitronSupport = 0x9182;
constexpr uint32_t ImageGravitronGondola = 0x4710;
constexpr uint32_t ImageGravitronDoors = 0x4750;
constexpr uint32_t ImageGravitronRiderStride = 76;
constexpr uint32_t ImageGravitronLast = 0x488B;
// The space rings: ring by orientation + 4 x frame, its rider 0x160 on.
constexpr uint32_t ImageSpaceRingsFirst = 0x488C;
constexpr uint32_t ImageSpaceRingsRiderOffset = 0x160;
constexpr uint32_t ImageSpaceRingsFrameCount = 88;
constexpr uint32_t ImageSpaceRingsLast = 0x4B4B;
// The boat hire's course: edge lines of a straight (two by axis), corner
// markings and posts (two by rotated direction); its docks' platforms (far
// with fence and without by axis, near and edge by axis).
constexpr uint32_t ImageBoatHireEdgeFirst = 0x7B49;
constexpr uint32_t ImageBoatHireCornerFirst = 0x7B4D;
constexpr uint32_t ImageBoatHireDockFirst = 0x91BC;

// Steel coaster track (two-colour), the corkscrew coaster's after it; the
// half loops, half corkscrews and photo cameras shared by the steel rides;
// the steel stations' floors and the photo section's floor (colour 0).
constexpr uint32_t ImageSteelCoasterTrackFirst = 0x7DFC;
constexpr uint32_t ImageSteelCoasterTrackLast = 0x800D;
constexpr uint32_t ImageSteelCorkscrewTrackFirst = 0x800E;
constexpr uint32_t ImageSteelCorkscrewTrackLast = 0x8241;
constexpr uint32_t ImageSteelSharedFirst = 0x75CD;
constexpr uint32_t ImageSteelSharedLast = 0x7600;
constexpr uint32_t ImageSteelFloorFirst = 0x91CA;
constexpr uint32_t ImageSteelFloorLast = 0x91D0;
// Stand-up coaster track (two-colour; its half loops, half corkscrews and
// cameras are the steel rides' shared run inside it) and the steel mini
// coaster's track.
constexpr uint32_t ImageStandUpTrackFirst = 0x748F;
constexpr uint32_t ImageStandUpTrackLast = 0x7678;
constexpr uint32_t ImageSteelMiniTrackFirst = 0x799D;
constexpr uint32_t ImageSteelMiniTrackLast = 0x7AFC;

// Mine train coaster track (two-colour); its stations take the steel
// coaster's floors and its photo section the steel rides' cameras.
constexpr uint32_t ImageMineTrainTrackFirst = 0x85B0;
constexpr uint32_t ImageMineTrainTrackLast = 0x876B;

// Effect sprites and litter: crash particles (5 shapes x 12 frames, two
// remap colours), steam puffs, balloons (8 rising, 5 bursting), the large
// and tall crash clouds, splashes, fountain jets (4 directions x 16 frames),
// litter (5 kinds x 2 views) and water birds (14 poses x 4 directions).
constexpr uint32_t ImageCrashParticleFirst = 37329;
constexpr uint32_t ImageVehiclePuffFirst = 37389;
constexpr uint32_t ImageVehiclePuffCount = 14;
constexpr uint32_t ImageBalloonFirst = 37403;
constexpr uint32_t ImageBalloonBurstCount = 5;  // the ride entrances follow
constexpr uint32_t ImageCrashEffectLargeFirst = 38054;
constexpr uint32_t ImageCrashEffectLargeCount = 18;
constexpr uint32_t ImageCrashEffectTallFirst = 38072;
constexpr uint32_t ImageCrashEffectTallCount = 31;
constexpr uint32_t ImageSplashFirst = 38103;
constexpr uint32_t ImageSplashCount = 28;
constexpr uint32_t ImageFountainJetFirst = 38197;
constexpr uint32_t ImageLitterFirst = 38261;
constexpr uint32_t ImageWaterBirdFirst = 38271;

// Suspended coaster track (two-colour), the inverted coaster's after it; the
// hanging stations' near edges and roofs, in the supports' colour, lie among
// the coasters' platforms; their floors among the steel floors.
constexpr uint32_t ImageSuspendedCoasterTrackFirst = 0x7695;
constexpr uint32_t ImageSuspendedCoasterTrackLast = 0x779E;  // with the lift images
constexpr uint32_t ImageInvertedCoasterTrackFirst = 0x779F;
constexpr uint32_t ImageInvertedCoasterTrackLast = 0x7990;
constexpr uint32_t ImageHangingStationEdgeFirst = 0x91B0;
constexpr uint32_t ImageHangingStationRoofFirst = 0x91B6;
constexpr uint32_t ImageHangingStationRoofLast = 0x91B9;

// Track of the smaller coasters and the tower rides (two-colour unless
// named one-colour): the wooden crazy rodent coaster's (one-colour; its small
// curved slopes in a run of their own), the single rail coaster's, the car
// ride's (one-colour), the bobsled coaster's troughs and walls, the suspended
// single rail coaster's, the reverse whoa belly coaster's with its structures
// and the vertical coaster's (its diagonals' lift images run past the rest).
// The tower rides: foot, section, cap, floor and fences (one-colour).
constexpr uint32_t ImageRodentTrackFirst = 0x7B55;
constexpr uint32_t ImageRodentTrackLast = 0x7BB6;
constexpr uint32_t ImageRodentCurveSlopeFirst = 0x75A9;
constexpr uint32_t ImageRodentCurveSlopeLast = 0x75C8;
constexpr uint32_t ImageSingleRailTrackFirst = 0x7BB7;
constexpr uint32_t ImageSingleRailTrackLast = 0x7C02;
constexpr uint32_t ImageCarRideTrackFirst = 0x7C03;
constexpr uint32_t ImageCarRideTrackLast = 0x7C20;
constexpr uint32_t ImageBobsledTrackFirst = 0x7C3E;
constexpr uint32_t ImageBobsledTrackLast = 0x7DCF;
constexpr uint32_t ImageSuspendedSingleRailTrackFirst = 0x7AFD;
constexpr uint32_t ImageSuspendedSingleRailTrackLast = 0x7B48;
constexpr uint32_t ImageReverseWhoaBellyTrackFirst = 0x9082;
constexpr uint32_t ImageReverseWhoaBellyTrackLast = 0x90C1;
constexpr uint32_t ImageVerticalCoasterTrackFirst = 0x8242;
constexpr uint32_t ImageVerticalCoasterTrackLast = 0x8463;
constexpr uint32_t ImageWhoaBellyTowerFirst = 0x7C21;
constexpr uint32_t ImageWhoaBellyTowerLast = 0x7C28;
constexpr uint32_t ImageObservationTowerFirst = 0x7DD0;
constexpr uint32_t ImageObservationTowerLast = 0x7DD7;
// The suspended single rail coaster's station roofs, in the supports' colour.
constexpr uint32_t ImageSingleRailStationRoofFirst = 0x91BA;
constexpr uint32_t ImageSingleRailStationRoofLast = 0x91BB;
// The water, transport and kart rides' track. The railroad's rails are
// one-colour, its diagonals two-colour; under raised rails a support floor
// (whole tiles, then the four part-tile floors by support type 2-5).
constexpr uint32_t ImageMonorailTrackFirst = 0x711E;
constexpr uint32_t ImageMonorailTrackLast = 0x718B;
constexpr uint32_t ImageRailroadTrackFirst = 0x718C;
constexpr uint32_t ImageRailroadTrackLast = 0x71FB;
constexpr uint32_t ImageRailroadFloorWhole = 0x5889;
constexpr uint32_t ImageRailroadFloorPart = 0x588F;
constexpr uint32_t ImageWaterSlideTrackFirst = 0x8464;
constexpr uint32_t ImageWaterSlideTrackLast = 0x85AF;
constexpr uint32_t ImageGoKartsTrackFirst = 0x8868;
constexpr uint32_t ImageGoKartsTrackLast = 0x88AB;
constexpr uint32_t ImageLogFlumeTrackFirst = 0x88AC;
constexpr uint32_t ImageLogFlumeTrackLast = 0x892B;
constexpr uint32_t ImageRiverRapidsTrackFirst = 0x892C;
constexpr uint32_t ImageRiverRapidsTrackLast = 0x89CD;
// The rapids' moving water, eight frames a set: the waterfall's falling
// water by axis, its near and far curtains that far after it; the rapids'
// channel by axis; the whirlpool's sixteen frames. The wide channel's
// stations have platforms of their own (far fenced, far open, by axis).
constexpr uint32_t ImageWaterfallEven = 0x897C;
constexpr uint32_t ImageWaterfallOdd = 0x8984;
constexpr uint32_t ImageWaterfallNearCurtain = 0x10;
constexpr uint32_t ImageWaterfallFarCurtain = 0x20;
constexpr uint32_t ImageRapidsWaterEven = 0x89AC;
constexpr uint32_t ImageRapidsWaterOdd = 0x89B5;
constexpr uint32_t ImageWhirlpoolFirst = 0x89BE;
constexpr uint32_t ImageRapidsPlatformNear = 0x91C4;
constexpr uint32_t ImageRapidsPlatformFar = 0x91C6;

// The chairlift: cables, station posts, pylons, corner pylons, the
// bullwheel's four frames and hubs; its stations stand on the tower rides'
// base floor and fences.
constexpr uint32_t ImageChairliftFirst = 0x876C;
constexpr uint32_t ImageChairliftCable = 0x876C;
constexpr uint32_t ImageChairliftStationCable = 0x876E;
constexpr uint32_t ImageChairliftPost = 0x8772;
constexpr uint32_t ImageChairliftSlopeCable = 0x8774;  // LevelToSlopeUp, SlopeUpToLevel, SlopeUp: 4 each
constexpr uint32_t ImageChairliftSlopePylon = 0x8780;  // LevelToSlopeUp, SlopeUpToLevel: 4 each
constexpr uint32_t ImageChairliftCornerCable = 0x8788;
constexpr uint32_t ImageChairliftCornerLegs = 0x878C;
constexpr uint32_t ImageChairliftBullwheel = 0x8794;
constexpr uint32_t ImageChairliftHub = 0x8798;
constexpr uint32_t ImageChairliftLast = 0x879B;
// The chairlift's stations stand on the first tower's base floor and fences.
constexpr uint32_t ImageTowerBaseFloor = ImageWhoaBellyTowerFirst + 3;       // 0x7C24
constexpr uint32_t ImageTowerBaseFenceFirst = ImageWhoaBellyTowerFirst + 4;  // 0x7C25-0x7C28

// The spiral slide: tower parts, floor, fences, and the guest sliding down
// (46 frames).
constexpr uint32_t ImageSpiralSlideTowerFirst = 0x879C;
constexpr uint32_t ImageSpiralSlideFloor = 0x87AA;
constexpr uint32_t ImageSpiralSlideFenceFirst = 0x87AC;  // 0x87AC-0x87AF, shared by the motion simulator's base
constexpr uint32_t ImageSpiralSlideGuest = 0x87B0;
constexpr uint32_t ImageSpiralSlideGuestFrames = 46;

// Window tabs' icons (drawn over the tab, the selected tab's stepping
// through its frames): the view of a thing (+ 1 + frame while selected), the
// statistics sheet, and the park window's graph, price, objective and awards.
constexpr uint32_t ImageTabIconView = 0x5ED0;
constexpr uint32_t ImageTabIconViewFrames = 2;
constexpr uint32_t ImageTabIconStatistics = 0x5F0F;
constexpr uint32_t ImageTabIconStatisticsFrames = 7;
constexpr uint32_t ImageTabIconGraph = 0x5EEF;
constexpr uint32_t ImageTabIconGraphFrames = 8;
constexpr uint32_t ImageTabIconPrice = 0x5EF7;
constexpr uint32_t ImageTabIconPriceFrames = 8;
constexpr uint32_t ImageTabIconObjective = 0x5FD8;
constexpr uint32_t ImageTabIconObjectiveFrames = 16;
constexpr uint32_t ImageTabIconAwards = 0x5FE8;
// The park window's open and close switches (14 x 14; image + 1 pressed),
// lit while the park is in their state and dim otherwise, the mark of the view sounds are
// placed from, and the award badges (+ award type).
constexpr uint32_t ImageParkOpenLit = 0x5EC1;
constexpr uint32_t ImageParkOpenDim = 0x5EBF;
constexpr uint32_t ImageParkCloseLit = 0x5EB9;
constexpr uint32_t ImageParkCloseDim = 0x5EB7;
constexpr uint32_t ImageSoundView = 0x5EAD;
constexpr uint32_t ImageAwardFirst = 0x5F9C;
constexpr uint32_t ImageAwardCount = 7;

// The news ticker's subject button icons, by news type.
constexpr uint32_t ImageNewsRide = 0x5EC6;
constexpr uint32_t ImageNewsResearchRide = 0x5EC8;
constexpr uint32_t ImageNewsMoney = 0x5EC9;
constexpr uint32_t ImageNewsResearchOther = 0x5ECA;
constexpr uint32_t ImageNewsGuests = 0x5ECC;
constexpr uint32_t ImageNewsAward = 0x5ECD;

// Scenery: the fountains' jets (16 frames each), the cupid fountains' statue
// (+ rotation), the Scenery & Gardens window's tabs (+ 2 x tab, + 1 pressed),
// its rotate button and the footpath additions' previews (+ addition).
constexpr uint32_t ImageFountainJets = 0x615F;
constexpr uint32_t ImageFountainJetsOther = 0x6173;
constexpr uint32_t ImageCupidJetsLow = 0x629F;
constexpr uint32_t ImageCupidStatue = 0x629B;
constexpr uint32_t ImageCupidJetsHigh = 0x62AF;
constexpr uint32_t ImageSceneryTabFirst = 0x5FE9;
constexpr uint32_t ImageSceneryRotate = 0x5EB0;
constexpr uint32_t ImageAdditionPreviewFirst = 0x6036;
// Path Construction window buttons.
constexpr uint32_t ImagePathTypeButtonFirst = 0x6032;  // queue, tarmac, dirt, crazy paving, tiled
constexpr uint32_t ImagePathTypeButtonCount = 5;
constexpr uint32_t ImagePathDirectionFirst = 0x6075;  // 4, by screen direction
constexpr uint32_t ImagePathOnLandTool = 0x6079;
constexpr uint32_t ImagePathBridgeTool = 0x607A;
constexpr uint32_t ImagePathSlopeFirst = 0x5E9C;  // down, level, up
constexpr uint32_t ImagePathRemove = 0x5EA9;

// The person windows' pictures: the money, thoughts and items tabs' icons
// (the first two step through their frames while selected), the staff
// window's orders tab, the guest list's summary tab, the staff list's order
// marks (handymen's four, mechanics' two), patrol mark and costumes, and the
// guest list's tracking mark.
constexpr uint32_t ImageTabIconMoney = 0x5EFF;
constexpr uint32_t ImageTabIconMoneyFrames = 8;
constexpr uint32_t ImageTabIconThoughts = 0x5F07;
constexpr uint32_t ImageTabIconThoughtsFrames = 8;
constexpr uint32_t ImageTabIconItems = 0x5F40;
constexpr uint32_t ImageTabIconOrders = 0x5F38;
constexpr uint32_t ImageTabIconOrdersFrames = 8;
constexpr uint32_t ImageTabIconGuestSummary = 0x6027;
constexpr uint32_t ImageTabIconGuestSummaryFrames = 8;
constexpr uint32_t ImageFaceLargeSickerFrames = 4;      // from ImageFaceLargeSicker
constexpr uint32_t ImageFaceLargeVerySickFrames = 16;   // from ImageFaceLargeVerySick
constexpr uint32_t ImageFaceLargeAngryFrames = 4;       // from ImageFaceLargeAngry
constexpr uint32_t ImageItemIconCount = 16;
constexpr uint32_t ImageStaffOrdersHandyman = 0x5E82;
constexpr uint32_t ImageStaffOrdersMechanic = 0x5E86;
constexpr uint32_t ImageStaffPatrolMark = 0x5E88;
constexpr uint32_t ImageStaffCostumeFirst = 0x5E89;
constexpr uint32_t ImageTrackingMark = 0x5E8C;

// The ride windows' pictures: a preview card per ride type, the new ride
// window's category tab icons (frames per category), the ride list's tab
// icon, the ride window's vehicle, operating, colours and customers tab
// icons (its other tabs share the park window's), and the park window's
// buy-land and buy-rights buttons.
constexpr uint32_t ImageRidePreviewFirst = 0x87E0;  // + ride type
constexpr uint32_t ImageRidePreviewWidth = 116, ImageRidePreviewHeight = 104;
constexpr uint32_t ImageNewRideTabFirst = 0x8811;  // + 8 x category + frame
constexpr uint32_t ImageNewRideTabFrames = 8;
constexpr uint32_t ImageRideListTab = 0x8841;
constexpr uint32_t ImageRideListTabFrames = 8;
constexpr uint32_t ImageRideTabVehicle = 0x6780;
constexpr uint32_t ImageRideTabOperating = 0x6788;
constexpr uint32_t ImageRideTabColours = 0x6790;
constexpr uint32_t ImageRideTabCustomers = 0x6798;
constexpr uint32_t ImageRideTabFrames = 8;
// The people's pictures end before the ride window's tab icons.
static_assert(ImagePersonFirst + ImagePersonCount <= ImageRideTabVehicle);
constexpr uint32_t ImageParkBuyLand = 0x8849;
constexpr uint32_t ImageParkBuyRights = 0x884A;
static_assert(ImageRidePreviewFirst + 49 <= ImageNewRideTabFirst && ImageNewRideTabFirst + 48 <= ImageRideListTab &&
              ImageRideListTab + ImageRideListTabFrames <= ImageParkBuyLand && ImageParkBuyRights < ImageGoKartsTrackFirst);
