#pragma once
// The state and rules of one game: the board grid, tile numbers and faces, the free-tile rule,
// the deal, the winnable shuffle, the match search and the scoring. No window: several engine
// objects may live side by side (the game's own and the preview builders').
#include "Jong_Constants.h"
#include "TJongLayoutFileHooks.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

// Grid extent: levels 1..6 (level 6 is only read, never written), columns and rows 1..200.
// The arrays carry two spare columns and rows so that neighbour reads at x + 2 stay inside.
constexpr int kJongLevels = 6;
constexpr int kJongTileLevels = 5;
constexpr int kJongGridSize = 200;
constexpr int kJongGridAlloc = kJongGridSize + 3;
constexpr int kJongMaxTiles = 432;
// Tile numbers the editor may hand out; anchors are 1001..1999 and other cells 2001..2999.
constexpr int kJongMaxTileNumber = 999;

// Cell codes.
constexpr int kCellEmpty = 0;
constexpr int kCellAnchorBase = 1000;
constexpr int kCellOtherBase = 2000;
constexpr int kCellRemovedAnchor = -1;
constexpr int kCellRemovedOther = -2;

using TJongGridCells = int32_t[kJongGridAlloc][kJongGridAlloc];
// Per level, the columns that may hold a non-zero cell.
using TJongGridColumns = std::array<std::bitset<kJongGridAlloc>, kJongLevels + 1>;

// A position taken by the winnable shuffle's group search: level, weight, column, row.
// Ordered as its 12-character text form (level 2, weight 4, x 3, y 3) would sort.
struct TSTWPosition {
    int level = 0;
    int weight = 0;
    int x = 0;
    int y = 0;
    QString fnText() const;
    bool operator<(const TSTWPosition& o) const;
    bool operator==(const TSTWPosition& o) const = default;
};

// One entry of the draw list: an anchor's cell value and place, in drawing order.
struct TJongPaintEntry {
    int value = 0;
    int level = 0;
    int x = 0;
    int y = 0;
};

struct TJongSnapshotCell; // Jong_LayoutFileFormat.h
struct TJongLayoutFile;   // Jong_LayoutFileFormat.h
class TJongMatchSearch;  // TJongMatchSearch.h

// An anchor met by a scan: its cell value and place.
struct TJongAnchor {
    int value = 0;
    int level = 0;
    int x = 0;
    int y = 0;
};

class TMahJong_Base {
public:
    TMahJong_Base();
    ~TMahJong_Base();
    TMahJong_Base(const TMahJong_Base&) = delete;
    TMahJong_Base& operator=(const TMahJong_Base&) = delete;

    // ---- state flags
    bool m_bStartPreview = false;
    bool m_bStartPreviewSelect = false;
    bool m_bStartTime = false;
    bool m_bStartPause = false;
    bool m_bCustomLayout = false;
    bool m_bStartGame = false;
    bool m_bGameWon = false;
    bool m_bConfirmQuitGame = true;
    // Read and cleared by the winning-animation thread.
    std::atomic<bool> m_bWinningAnimations{false};
    int m_iShowGameWonDialogAfterWinningAnimation = 0;
    bool m_bStartLayoutEditor = false;
    bool m_bLayoutSaved = true;

    // ---- deal and game
    QString m_sShuffleNumber;
    QString m_sTime;
    int m_iShowPartialCardX = 0;
    int m_iShowPartialCardY = 0;
    int m_iReshuffleNum = 0;
    int m_iReshuffleScore = 0;
    QString m_sScoreType = kMahJongScoring;
    QString m_sLayoutFileName;
    int m_iGameNum = -1;

    // ---- tile metrics
    int m_iTileWidth = 0;
    int m_iTileHeight = 0;
    int m_i3DTileWidth = 0;
    int m_i3DTileHeight = 0;
    int m_iEditorTileNum = 0;

    // ---- grid: m_iGridTile01[level][x][y], all 1-based; held on the heap (about 1 MB).
    // Written through fnCreateTile, fnDeleteTile and the engine's other writers, which keep the
    // column summary below; code that writes cells directly calls fnGridWritten() afterwards.
    int m_iGridMax = 0;
    int m_iGridX01[kJongGridSize + 1] = {};
    int m_iGridY01[kJongGridSize + 1] = {};
    std::unique_ptr<TJongGridCells[]> m_iGridTile01;
    int m_iGridMaxX = 0;
    int m_iGridMaxY = 0;
    int m_iLevelsNumTiles[kJongTileLevels + 1] = {};
    int m_iTilesNumToBitmap[145] = {};
    int m_iTilesNumToBitmap_Memory[73] = {};
    int m_iBitmapsTotal = 0;
    int m_iTilesTotal = 0;
    int m_iTilesLeft = 0;
    int m_iLevelsNumber = 0;

    // ---- score total
    int m_iTotalScore = 0;

    // ---- canvas geometry
    int m_iCanvasLeft = 0;
    int m_iCanvasTop = 0;
    int m_iCanvasWidth = 0;
    int m_iCanvasHeight = 0;
    int m_iWidthMaxCanvas = 0;
    int m_iHeightMaxCanvas = 0;
    int m_iLastGridX = 0;
    int m_iLastGridY = 0;
    int m_iTilesOnX = 0;
    int m_iTilesOnY = 0;
    int m_iFirstTileTop = 0;
    int m_iLayoutMinLeft = 0;
    int m_iLayoutMinTop = 0;
    int m_iLayoutMaxRight = 0;
    int m_iLayoutMaxBottom = 0;
    // Paint sequence number of each anchor, [level][x][y] as the grid; on the heap like the grid.
    std::unique_ptr<TJongGridCells[]> m_iPaintSequence_GridTile01;
    // The draw list, entries 1..m_iTotPaintSequence. A board holds at most 432 tiles (the layout
    // reader and the editor refuse more); further anchors are left out of the list.
    TJongPaintEntry m_iPaintSequence[kJongMaxTiles + 1] = {};
    int m_iTotPaintSequence = 0;
    // The screen, taken at engine creation (tests set it).
    int m_iScreenWidth = 0;
    int m_iScreenHeight = 0;
    // What the board's window offers, filled in by the board widget; the engine never asks a window:
    // the main window's client width and the height of its board image (between toolbar and status bar).
    int m_iWindowClientWidth = 0;
    int m_iWindowBoardHeight = 0;
    // Set while the renderer draws into an off-screen canvas wider than 1 pixel (previews).
    bool m_bCanvasOffscreen = false;
    // How far the tile shadow reaches past each side of a tile body, as a share of the body's width
    // and height (the shadow is scaled with the tile, so the share holds at every size); set by the
    // tile-set loader.
    double m_dShadowOverhangX = 0;
    double m_dShadowOverhangY = 0;
    // The inside of the background's frame on the board, empty when the background has none; taken
    // by the automatic tile size from the background in use (m_bBackgroundFrameTaken).
    QRect m_oBackgroundFrame;
    bool m_bBackgroundFrameTaken = false;

    // ---- rules (stored in every layout file)
    int m_iRule_Match_Num = 2;
    int m_iRule_Matches_There_Are = 2;
    int m_iRule_Tile_Delete_Condition = 0;
    int m_iRule_Tiles_Size = 0;
    int m_iRule_MahJong_Matching_Type = 0;
    int m_iRule_Show_Faces = 0;

    // ---- tile set (the pictures live in the renderer)
    int m_iTilePreviewSize = 1;
    int m_iTileFormat = 1;
    int m_iTileSet_Number = 4;
    QString m_sTileSet_Size = QStringLiteral("S");
    QString m_sOldTileSet_Size;
    bool m_bAutomaticTileSet_Size = false;
    QString m_sTileSet1_3D_Border;
    QString m_sTileSet2_3D_Border;
    QString m_sTileSet3_3D_Border;
    QString m_sTileSet_Pointer;
    int m_iTileSet_3D_Border_Width = 0;
    int m_iShadow_Height = 0;

    // ---- pointer and selection
    int m_iPointerX = -1000;
    int m_iPointerY = -1000;
    int m_iPointerWidth = 0;
    int m_iPointerHeight = 0;
    int m_iOldPointerX = 0;
    int m_iOldPointerY = 0;
    int m_iTileSelected01 = -1;
    int m_iTileSelected02 = -1;
    int m_iTileSelected03 = -1;
    int m_iTileSelected04 = -1;
    QString m_sTileSelected01;
    QString m_sTileSelected02;
    QString m_sTileSelected03;
    QString m_sTileSelected04;

    // ---- hints
    int m_iMatchesNum = 0;
    int m_iSuggestNum = 0;
    int m_iSuggestTotal = 0;
    bool m_bIsSuggestingMove = false;
    QString m_sPreviousSuggestMoves;
    // The lists of the last search: disjoint matches ("a" t1 "b" t2 [ "c" t3 [ "d" t4 ]]) and all
    // distinct pairs.
    QString m_sMatchList;
    QString m_sPairList;

    // ---- canvas and bookmark
    QString m_sBookMark_FileName;

    // ---- options (defaults; the preferences override them at start-up)
    int m_iDisableStatistics = 0;
    bool m_bConfirmEnterHiScores = true;
    bool m_bRemoveTilesAnimation = true;
    int m_iSpeedMoveTile = 10;
    int m_iUndoEnabled = 0;
    int m_iUndoOneLevel = 0;
    int m_iRedoOneLevel = 0;
    bool m_bShowPartialHiddenTile = false;
    int m_iDealAnimationType = 0;
    bool m_bMainPopupMenu = false;
    bool m_bRandomBackground = false;
    bool m_bFirstRandomBackground = false;
    bool m_bRandomTileSet = false;
    int m_iRandomGame = 0;
    int m_iRandomGameType = 0;
    QString m_sOldBigTileSet;
    QString m_sOldBigTileSetSize;
    bool m_bCustomizedTileSet = false;
    bool m_bAdditionalTileSet = false;
    int m_iBackgroundBmp = kDefaultBackground;
    // 32-bit colours (alpha, red, green, blue) held as the settings store them.
    double m_iBackgroundCol = 0;
    double m_iBackgroundFixed = 0;
    bool m_bBackgroundCustomized = false;
    bool m_bBackgroundAdditional = false;
    bool m_bFadeBackground = false;
    bool m_bShowToolTips = false;
    QString m_sIconSet = QStringLiteral("001");
    bool m_bSounds_Enabled = true;
    bool m_bSound_New_Game = true;
    bool m_bSounds_Game_Won = true;
    bool m_bSounds_New_HiScores = true;
    bool m_bSounds_About = false;
    bool m_bSounds_Undo = false;
    bool m_bSounds_Redo = false;
    bool m_bSounds_Restart = false;
    bool m_bSounds_Pairing = false;

    // ---- counters
    int m_iUserMoves = -1;
    int m_iTotalMoves = 0;
    int m_iTotalUndo = 0;
    int m_iScoreUndo = 0;
    int m_iTotalRedo = 0;
    int m_iScoreRedo = 0;
    int m_iTotalSuggestAMove = 0;
    int m_iScoreSuggestAMove = 0;
    bool m_bShowInfoGame = false;
    bool m_bShowInfoLegend = false;
    bool m_bSolveGame = false;
    bool m_bCanShowAutomaticHighlightShadow = false;

    // ---- mouse-over highlight
    int m_iMouseOverTileX = 0;
    int m_iMouseOverTileY = 0;
    int m_iMouseOverTileNum = 0;
    bool m_bBlockedMouseKeyboard = false;

    // ---- games won and lost since the program started
    int m_iStatSesWon = 0;
    int m_iStatSesLost = 0;

    // ---- lists
    QStringList m_slUndo;
    QStringList m_slRedo;
    QStringList m_slGames;
    int m_iRibbonSBTextheight = 0;
    // What the layout file reader and writer reach outside the engine (empty in preview engines).
    TJongLayoutFileHooks m_oLayoutFileHooks;

    // ======== engine object and rules (TMahJong_Base.cpp)
    void fnCreateVar();
    void fnFreeVar();
    void fnSetDefaultRules();
    int CounterWait(int iWaitType);
    // Tiles per match as a divisor: the rule when it is 2, 3 or 4, else 2.
    int fnMatchNumSafe() const;
    // Whether every rule lies inside its range (entry points refuse a layout otherwise).
    bool fnRulesInRange() const;

    // ======== grid cells (TMahJong_BaseGrid.cpp)
    // The cell, or 0 outside levels 1..6 and columns and rows 1..200.
    int fnCell(int iLevel, int iX, int iY) const;
    static bool fnIsAnchorValue(int v) { return v > kCellAnchorBase && v < kCellOtherBase; }
    void fnClearGridTile();
    // Refuses (False, nothing written) a level outside 1..5, an anchor that leaves the tile
    // outside columns and rows 1..200, or a tile number outside 1..999 (other than -1).
    bool fnCreateTile(int iGridLevel, int iGridX1, int iGridY1, int iTileNum);
    bool fnDeleteTile(int iGridLevel, int iGridX1, int iGridY1, bool bForce);
    bool fnDeleteTileNum(int iTileNum);
    bool fnTileToXY(int iTileNum, int& iLeft, int& iTop, int& iGridLevel, int& iGridX, int& iGridY) const;
    int fnRecountTiles() const;
    void fnRecalcTotTilesLevels();
    bool fnIsSelectedTileNum(int iValue) const;
    bool fnIsSelectedTile(int iGridLevel, int iX, int iY) const;
    bool fl_SaveGrid(QString& s) const;
    // Every anchor of levels iLevelStart..iLevelEnd inside columns and rows 1..iMaxX / 1..iMaxY,
    // in scan order (level, x, y with y fastest), looking only at the occupied part of the grid.
    std::vector<TJongAnchor> fnListAnchors(int iLevelStart, int iLevelEnd, int iMaxX, int iMaxY) const;
    // Whether any of rows 1..iMaxY of a column holds a non-zero cell.
    bool fnColumnHoldsCells(int iLevel, int iX, int iMaxY) const;
    // After cells were written directly: every column counts as possibly holding cells again.
    void fnGridWritten();
    // Which columns of each level may hold cells; set back only together with the cells it describes.
    const TJongGridColumns& fnGridColumns() const { return m_bsGridColumns; }
    void fnSetGridColumns(const TJongGridColumns& columns) { m_bsGridColumns = columns; }

    // ======== tile numbers and faces (TMahJong_BaseTiles.cpp)
    void fnCreateArrayTilesNumToBitmap();
    static int fnTile2Num(int iValue);
    int fnTile2Bitmap(int iTileNum) const;
    int fnTile2Type(int iValue) const;
    int fnTile2Rank(int iValue) const;
    // The rank of a face (1 to 42): the four flowers share one rank, as do the four seasons.
    static int fnFace2Rank(int iFace);

    // ======== free-tile rule and editor tile rules (TMahJong_BaseFreeTile.cpp)
    bool fnCanDeleteTile(int iGridLevel, int iGridX1, int iGridY1, bool bCheckOnlyOverTheTile) const;
    bool fnCanAddTile(int iGridLevel, int iGridX1, int iGridY1) const;
    int fnTileNumForLayoutEditor() const;
    int fnFirstTileNumAvailable() const;
    int fnTilesMultipleOf() const;
    int fnMustAddTileNum() const;
    int fnMustRemoveTileNum() const;

    // ======== deal (Jong_Deal.cpp)
    void fnRandomGameNumber();
    // Plain deal of the current grid from m_sShuffleNumber (previews). False when refused.
    bool fnShuffleTiles();

    // ======== winnable shuffle (TMahJong_BaseWinnable.cpp)
    // slOldTiles nullptr: a new deal from the shuffle number. False when refused (no game
    // running, levels out of range, a shuffle number that is not digits); the grid is then unchanged.
    bool fnShuffleTilesWinnable(const QStringList* slOldTiles, int iLevelStart, int iLevelEnd);
    void fnSTW_SortTiles(std::vector<int>& T) const;
    void fnSTW_DelTiles(std::vector<int>& T, int iLevel) const;
    void fnSTW_FindAvailableTile(std::vector<TSTWPosition>& A, int iLevelStart, int iLevelEnd) const;

    // ======== match search and hints (TMahJong_BaseHints.cpp)
    bool fl_SuggestAMove(int iType, int& iTile1, int& iTile2, int& iTile3, int& iTile4, bool bRecountTilesLeft);
    // Partner search for the tile iTile1 among the free anchors of this search, whose index of the
    // two texts oSearch keeps.
    bool fl2_SuggestAMove(int iNumTile, int& iTile1, int& iTile2, int& iTile3, int& iTile4, QString& sPrevMatches,
                          QString& sPrevSuggests, TJongMatchSearch& oSearch);
    void fnAddPreviousSuggestMoves(int iTile1, int iTile2, int iTile3, int iTile4);
    bool fnIsOneTileSelected(int& iTileSelected) const;

    // ======== scoring (TMahJong_BaseScore.cpp)
    int fnGetTotalScore() const;
    int fnTile2ScoreValue(int iKey) const;
    int fnScoreForMove(int iTile1, int iTile2, int iTile3, int iTile4) const;
    int fnScoreForUndo(int iScoreBeforeUndo, int iTilesLeft) const;
    int fnScoreForRedo(int iTilesLeft) const;
    int fnScoreForSuggestAMove() const;
    int fnScoreForReshuffle() const;
    int fnScoreForGameWon() const;
    int fnScoreForTime(int iTimeGame) const;
    int fnScoreMemoryErrorMove() const;
    int fnScoreMemoryToWin() const;

    // ======== board geometry, hit testing and paint order (TMahJong_BaseGeometry.cpp)
    void fnSetCanvasCoord();
    bool fnLayoutGridCenter(bool bMessages, bool bCenterPixels, bool bAlighTopLeft);
    bool fl_LayoutMove(int iAddX, int iAddY, bool bMessages);
    void fnLayoutGridSetStartXY(int iX, int iY);
    bool fnFindFirstLastGrids(int& iFirstGridX, int& iLastGridX, int& iFirstGridY, int& iLastGridY);
    bool fnLayoutOKOnScreen() const;
    // Takes from another engine every measure that decides whether a layout fits the board (screen,
    // board area, canvas, tile set and size), so that a scratch engine can try a layout on it.
    void fnCopyBoardMeasures(const TMahJong_Base& from);
    // Whether the layout's drawn tiles (fnLayoutDrawnRect) are no wider and no higher than the area.
    bool fnLayoutFitsInside(const QRect& area) const;
    // What the tiles cover when drawn at the current grid: each tile lifted by its level, with its
    // body and its shadow. Empty for an empty grid.
    QRect fnLayoutDrawnRect() const;
    // Where the layout is kept: inside the background's frame when it fits there, else the canvas.
    QRect fnLayoutArea() const;
    // The smallest board (client width, board height) that shows the layout at the smallest tile
    // size of the current set; empty for an empty grid.
    QSize fnLayoutMinimumBoardSize() const;
    void fnCoordToGrid(int iGridLevel, int iLeft, int iTop, int& iGridX1, int& iGridY1) const;
    bool fnPointerOnPile(int iGridLevel, int iLeft, int iTop, int iRight, int iBottom, int iTileWidth, int iTileHeight,
                         QStringList& slTmp) const;
    bool fl_PointerOnPile(int iGridLevel, int iLeft, int iTop, int iRight, int iBottom, int iTileWidth, int iTileHeight,
                          QStringList& slTmp) const;
    bool fnFindStartGrid(int iGridLevel, int& iGridX1, int& iGridY1) const;
    void fnPaintSequenceCreateList();
    void fnMinMaxCoordClearValues();
    void fnMinMaxSetCoord(int iLeft, int iTop);
    void fnSetImg32Main_Coord() {}
    // The height between the main window's toolbar and status bar: the board image's height.
    int fnGetBackgroundHeight() const { return m_iWindowBoardHeight; }
    // The pixel left and top of a draw-list entry whose anchor is still on the board; the same
    // answer as fnTileToXY for that value, without its scan of the whole grid.
    bool fnPaintEntryToXY(const TJongPaintEntry& entry, int& iLeft, int& iTop) const;

    // ======== tile sizes (TMahJong_BaseTileSize.cpp)
    void fnTileSetIncDecSize(const QString& sIncDec);
    QString fnTileSetSizeDefault() const;
    void fnTileSetSizeExtraLarge(int& iWidth, int& iHeight, int& i3DBorderWidth) const;
    // The front size and edge of a size letter (compared exactly unless bAnyCase) for the current set
    // number and format; false, with the values unchanged, for a letter outside the ladder.
    bool fnTileSetSizeOfLetter(const QString& sSize, bool bAnyCase, int& iWidth, int& iHeight, int& i3DBorderWidth) const;
    void fnTileSetSizeVar();
    static bool fnTileWidth2Height(int iWidth, int& iHeight);
    static int fnTileSetFileName2Num(const QString& sTileFileName);
    static bool fnIsTileSetFormatSquare(int iTileSetNum, const QString& sTileAdditional);
    void fnSetTileSetFormatSquare(int iTileSetNum, const QString& sTileAdditional);
    bool fnIsValidScoreType() const;
    static int fnDefaultTileNumber(const QString& sScoreType);

    // ======== memory games (TMahJong_BaseMemory.cpp)
    bool fnIsMemoryTypeGame() const { return m_iRule_Show_Faces != 0; }
    bool fnMemoryTypeLayoutLevelsOK();
    bool fnShuffleMemoryTypeMultipleLevels() const;
    // The level-by-level deal: each level 1..m_iLevelsNumber dealt on its own. False when a level was refused.
    bool fnShuffleMemoryLevels();

    // ======== game catalogue (TMahJong_BaseCatalogue.cpp)
    void fnCreateArrayGames();
    int fnGameNameToNum(const QString& sGameName) const;
    QString fnGameNumToName(int iGame) const;
    int fnGameNumToCategory(int iGame) const;
    bool fnGetRule_ChanceOfWinning(int iGame, int& iChanceLevel, int& iChance1, int& iChance2) const;
    static bool fnGetRule_ChanceOfWinningLevel(int& iChanceLevel, int iChance1, int iChance2);
    bool fnGetRule_Info(int iGame, int& iTime, int& iChanceLevel, int& iChance1, int& iChance2, int& iTilesNumber,
                        int& iLevels) const;
    // Names of every built-in game and custom layout, sorted without regard to case.
    void fnFillStringsGames(QStringList& list) const;
    // The catalogue line of a built-in game, or an empty text.
    QString fnGameLine(int iGame) const;

    // ======== custom-layout catalogue (TMahJong_BaseCustomGames.cpp)
    // False (iGame -1) for a name that cannot be a layout name; see fnCustomGame_CheckName.
    bool fnCustomGame_SaveName(const QString& sLayoutName, int& iGame);
    QString fnCustomGame_FileName(int iGame) const;
    void fnCustomGame_List(QStringList& slGames) const;
    QString fnCustomGame_NumToName(int iGame) const;
    int fnCustomGame_NameToNum(const QString& sGame) const;
    bool fnCustomGame_NameExists(const QString& sLayoutName) const;
    bool fnCustomGame_NameReplace(const QString& sOldLayoutName, const QString& sNewLayoutName);
    bool fnCustomGame_FileDelete(const QString& sGame, int iGame);
    // Empty when the name can be a custom layout's name, else the reason for the player.
    QString fnCustomGame_CheckName(const QString& sLayoutName) const;
    // What the player is told of a layout name that is not a valid file name.
    static QString fnCustomGame_InvalidCharsText(const QString& sLayoutName);
    // The custom-layout folder ("cl" in the data folder), ending with "/".
    QString fnCustomGame_Folder() const;

    // ======== layout and saved-game file (TMahJong_BaseLayoutFile.cpp)
    // iSaveType 1 layout, 2 saved game, 3 held game, 5 bookmark; an empty sFile with type 1 saves the
    // layout m_sLayoutFileName into the custom-layout catalogue.
    bool fnSaveLayout(int iSaveType, const QString& sFile);
    // iLoadType 1..8; iGameNum 0..9999 a built-in layout, 10000 and up a custom layout, below 0 sFileName.
    // A file that fails any check is refused with a message and the running game stays as it was.
    bool fnLoadLayout(int iLoadType, const QString& sFileName, int iGameNum);
    // Rebuilds the grid from a snapshot text; a bad snapshot changes nothing.
    bool fl_LoadLayout(const QString& s, bool bCenterLayout, bool bStartFromExtraLarge);
    // Reads the file a load of that kind would read, without loading it: its grid cells and the game
    // number it would have. A file that cannot be read or is damaged is refused with the load's own
    // message and the result is false.
    bool fnReadLayoutCells(int iLoadType, const QString& sFileName, int iGameNum, std::vector<TJongSnapshotCell>& cells,
                           int& iLayoutGameNum) const;
    // Fills the grid with the cells and counts the tiles, levels and tiles left, as a load does.
    void fnPutLayoutCells(const std::vector<TJongSnapshotCell>& cells);
    // The refusal of a layout the screen cannot show.
    static QString fnLayoutTooLargeText(const QString& sGameName);

    // ======== statistics session (TMahJong_BaseStatisSession.cpp); the statistics files are the stats library's
    // Forgets the games won and lost since the current game and player were chosen.
    void fnClearStatisSession();

private:
    // The layout's drawn box (as fnLayoutDrawnRect) and its span in columns and rows for a tile size;
    // at the grid's positions, or with column 1 and row 1 at (0, 0).
    struct TLayoutBox {
        QRect drawn;
        int iColumns = 0;
        int iRows = 0;
    };
    TLayoutBox fl_LayoutBox(int iTileWidth, int iTileHeight, int iBorder, bool bAtGrid) const;
    void fl_KeepLayoutInside();
    // Columns of each level that may hold a non-zero cell (a superset of those that do), so that
    // scans pass over the empty part of the grid without reading it.
    TJongGridColumns m_bsGridColumns;
    void fl_MarkColumns(int iLevel, int iX, int iWidth) { for (int x = iX; x < iX + iWidth; ++x) m_bsGridColumns[iLevel].set(x); }

    void fl_CreateArrayTilesNumToBitmap(int iFirst, int iLast, int iFirstFace, int iNumbersPerFace, int* table);
    int fl_GridLimit(int iLimit) const;
    void fl_SetBlock(int iLevel, int iX, int iY, int iAnchor, int iOther);
    bool fl_CanRemoveNow(const char* sErrorCode) const;
    void fl_BuildGroups(int iMatchNum, const std::vector<TJongAnchor>& freeTiles, const TJongMatchSearch& oSearch);
    bool fl_AnswerFromMatchList(int iRecordLength, int& iTile1, int& iTile2, int& iTile3, int& iTile4);
    std::vector<int> fl_STW_KeyNumbers(int iPositionsNeeded) const;
    bool fl_LoadCells(const std::vector<TJongSnapshotCell>& cells, bool bCenterLayout, bool bStartFromExtraLarge);
    bool fl_ReadLayoutFile(int iLoadType, const QString& sFileName, int iGameNum, TJongLayoutFile& file) const;
};
