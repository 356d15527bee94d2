// Writing and reading layout, saved-game, held-game and bookmark files on the engine object.
#include "Jong_Constants.h"
#include "TMahJong_Base.h"
#include "Jong_Deal.h"
#include "Jong_LayoutFileFormat.h"
#include "TJongLoadBackup.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_ResLibrary.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "Util1.h"

#include <algorithm>
#include <optional>

namespace {

// Saves the board with its rules and game state to a layout file, and rebuilds them from one. The
// game number chooses the source: from 0 up to kFirstCustomGame a built-in resource, from there on
// a custom game file, and below 0 the file named by the caller. Loading reads and parses
// everything before the engine is touched, then takes a backup, sets the fields and fills the
// grid, and puts the backup back if the board is refused. Saving parses its own output before
// writing it. Player name, clock, tile set and window fitting go through optional hooks, each
// tested before it is called.
constexpr int kFirstBuiltInGame = 0;

bool fl_IsValidScoreType(const QString& s)
{
    return s == kMahJongScoring || s == kMatchingScoring;
}

// A bookmark is left out here: it brings back the score and the undo lists, but not the player,
// the clock or the move counters.
bool fl_IsSavedGameKind(int iLoadType)
{
    return iLoadType == kStartSavedGame || iLoadType == kStartHeldGame;
}

// Kinds that carry the score of a game in progress: saved game, held game, bookmark.
bool fl_RestoresScore(int iLoadType)
{
    return fl_IsSavedGameKind(iLoadType) || iLoadType == kLoadBookmark;
}

QString fl_LoadErrorText(const QString& sSource)
{
    return QStringLiteral("Error loading the file: ") + sSource;
}

// The stored file a load reads, in its 8-bit form; nothing after a refusal, which is reported here except
// for a file name given with a kind that reads no file. sSource names the source in messages.
std::optional<QByteArray> fl_ReadLayoutSource(int iLoadType, const QString& sFileName, int iGameNum, const QString& sCustomFile,
                                              QString& sSource)
{
    // The game number is looked at first, so a file name passed along with a number of 0 or more
    // is ignored.
    if (iGameNum >= kFirstBuiltInGame && iGameNum < kFirstCustomGame) {
        // Game 12 is read from the resource G00012.
        sSource = QStringLiteral("G") + fnIntToStrZero(iGameNum, 5);
        const TApplication_Config* config = fnAppConfig();
        const std::optional<QByteArray> resource = fnReadResource(config ? TLibHandle(config->m_hDllHandle) : 0, sSource);
        if (!resource) {
            Util1::fnMsg(QStringLiteral("File not found: ") + sSource);
            return std::nullopt;
        }
        // The resource is turned into the same form as a stored file, so both sources share one
        // decoder and parser.
        std::optional<QByteArray> file = fnLayoutResourceToFile(*resource);
        if (!file)
            Util1::fnMsg(fl_LoadErrorText(sSource));
        return file;
    }

    if (iGameNum >= kFirstCustomGame) {
        sSource = sCustomFile;
    } else {
        if (sFileName.isEmpty() || !(fl_IsSavedGameKind(iLoadType) || iLoadType == kLoadExportedLayout || iLoadType == kLoadBookmark))
            return std::nullopt;
        sSource = sFileName;
    }
    if (!fnFileExists(sSource)) {
        Util1::fnMsg(QStringLiteral("File not found: ") + sSource);
        return std::nullopt;
    }
    std::optional<QByteArray> file = fnReadLayoutFileBytes(sSource);
    if (!file)
        Util1::fnMsg(fl_LoadErrorText(sSource));
    return file;
}

void fl_ShowLoadError(ELayoutFileError error, const QString& sSource)
{
    // There is no default case, so a compiler that warns about unhandled enum values points here
    // when a new error is added.
    switch (error) {
    case ELayoutFileError::None:
        return;
    case ELayoutFileError::ShowFacesRule:
        Util1::fnMsg(QStringLiteral("Error FLL RSS 01"));
        return;
    case ELayoutFileError::DeleteRule:
        Util1::fnMsg(QStringLiteral("Error FLL TD 01"));
        return;
    case ELayoutFileError::Snapshot:
        Util1::fnMsg(QStringLiteral("Error in reading the file: ") + sSource);
        return;
    case ELayoutFileError::Damaged:
    case ELayoutFileError::TooFewLines:
        Util1::fnMsg(fl_LoadErrorText(sSource));
        return;
    }
}

} // namespace

// ---------------------------------------------------------------- writing

bool TMahJong_Base::fnSaveLayout(int iSaveType, const QString& sFile)
{
    // The layout name matters only when no path is given, because the path is then derived from
    // it.
    if (sFile.isEmpty() && !fnIsValidFileName(m_sLayoutFileName)) {
        Util1::fnMsg(fnCustomGame_InvalidCharsText(m_sLayoutFileName));
        return false;
    }
    // Type 1 stores a bare layout; 2, 3 and 5 also store the game in progress.
    if (iSaveType != 1 && iSaveType != 2 && iSaveType != 3 && iSaveType != 5)
        return false;
    const C_TScreenBusy busy;

    QString sPath = sFile;
    if (sPath.isEmpty()) {
        int iGame = -1;
        // Only a bare layout may take its path from the layout name; the other types need an
        // explicit file.
        if (iSaveType != 1)
            return false;
        // A number below kFirstCustomGame counts as a failure, since it would point at a built-in
        // game or at none.
        if (!fnCustomGame_SaveName(m_sLayoutFileName, iGame) || iGame < kFirstCustomGame) {
            const QString sReason = fnCustomGame_CheckName(m_sLayoutFileName);
            Util1::fnMsg(sReason.isEmpty() ? QStringLiteral("Error saving the file: ") + fnCustomGame_Folder() + QStringLiteral("cl.dat") : sReason);
            return false;
        }
        sPath = fnCustomGame_FileName(iGame);
        m_iGameNum = iGame;
    }

    TJongLayoutFile file;
    TJongLayoutHeader& h = file.header;
    h.iSaveMode = iSaveType;
    h.iTilesTotal = m_iTilesTotal;
    h.bCustomLayout = m_bCustomLayout;
    // A layout carries no game: no shuffle number, player, score type, counters, hints or undo records.
    if (iSaveType != 1) {
        const QString sShuffle = fnNormalizeShuffleNumber(m_sShuffleNumber);
        // When normalizing gives nothing, the header keeps its own default value.
        if (!sShuffle.isEmpty())
            h.sShuffleNumber = sShuffle;
        h.sPlayer = m_oLayoutFileHooks.CurrentPlayerName ? m_oLayoutFileHooks.CurrentPlayerName() : QString();
        h.iSeconds = m_oLayoutFileHooks.GameSeconds ? m_oLayoutFileHooks.GameSeconds() : 0;
        h.sScoreType = m_sScoreType;
        h.iGameNum = m_iGameNum;
        h.iTotalMoves = m_iTotalMoves;
        h.iTotalUndo = m_iTotalUndo;
        h.iScoreUndo = m_iScoreUndo;
        h.iTotalRedo = m_iTotalRedo;
        h.iScoreRedo = m_iScoreRedo;
        h.iTotalSuggestAMove = m_iTotalSuggestAMove;
        h.iScoreSuggestAMove = m_iScoreSuggestAMove;
        h.iReshuffleNum = m_iReshuffleNum;
        h.iReshuffleScore = m_iReshuffleScore;
        h.iTotalScore = m_iTotalScore;
        file.sHints = m_sPreviousSuggestMoves;
        file.slUndo = m_slUndo;
        file.slRedo = m_slRedo;
    }
    file.rules = {m_iRule_Match_Num, m_iRule_Matches_There_Are, m_iRule_Tile_Delete_Condition,
                  m_iRule_Tiles_Size, m_iRule_MahJong_Matching_Type, m_iRule_Show_Faces};
    file.iGridX01 = m_iGridX01[1];
    file.iGridY01 = m_iGridY01[1];
    // Every tile goes into the file, wherever the window's grid ends.
    const int iGridMax = m_iGridMax;
    // fl_SaveGrid stops at m_iGridMax, so the limit is raised to the whole grid for this one call.
    m_iGridMax = kJongGridSize;
    fl_SaveGrid(file.sSnapshot);
    // Must be put back, because the grid searches and counts take their limits from it.
    m_iGridMax = iGridMax;

    // A file that would not read back is not written.
    const QByteArray bytes = fnEncodeLayoutLines(fnLayoutFileLines(file));
    TJongLayoutFile check;
    // The parse comes first, so the write is not even tried when the bytes do not read back; both
    // failures give the same message.
    if (fnParseLayoutLines(fnDecodeLayoutLines(bytes), check) != ELayoutFileError::None || !fnWriteFileAtomic(sPath, bytes)) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + sPath);
        return false;
    }
    // Asked for only after the file has been written.
    if (iSaveType == 1 && m_oLayoutFileHooks.CreateGamePreview)
        m_oLayoutFileHooks.CreateGamePreview(m_iGameNum);
    m_bLayoutSaved = true;
    return true;
}

// ---------------------------------------------------------------- reading

bool TMahJong_Base::fl_ReadLayoutFile(int iLoadType, const QString& sFileName, int iGameNum, TJongLayoutFile& file) const
{
    QString sSource;
    const std::optional<QByteArray> bytes =
        fl_ReadLayoutSource(iLoadType, sFileName, iGameNum, iGameNum >= kFirstCustomGame ? fnCustomGame_FileName(iGameNum) : QString(), sSource);
    if (!bytes)
        return false;
    const ELayoutFileError error = fnParseLayoutLines(fnDecodeLayoutLines(*bytes), file);
    if (error != ELayoutFileError::None) {
        fl_ShowLoadError(error, sSource);
        return false;
    }
    return true;
}

// Reads a layout's cells without changing the engine. If the file cannot be read, the caller's
// vector and number stay as they were.
bool TMahJong_Base::fnReadLayoutCells(int iLoadType, const QString& sFileName, int iGameNum, std::vector<TJongSnapshotCell>& cells,
                                      int& iLayoutGameNum) const
{
    TJongLayoutFile file;
    if (!fl_ReadLayoutFile(iLoadType, sFileName, iGameNum, file))
        return false;
    cells.clear();
    fnParseGridSnapshot(file.sSnapshot, cells);
    // The same rule as in fnLoadLayout: an exported layout has no number, a named file uses the
    // one in its header, and otherwise the requested number stands.
    iLayoutGameNum = iLoadType == kLoadExportedLayout ? -1 : iGameNum < 0 ? file.header.iGameNum : iGameNum;
    return true;
}

QString TMahJong_Base::fnLayoutTooLargeText(const QString& sGameName)
{
    return QStringLiteral("Your video card's display is ") + QString::number(C_TScreen::GetWidth()) + QStringLiteral(" x ")
           + QString::number(C_TScreen::GetHeight()) + QLatin1Char('\n') + QStringLiteral("You can't play:") + QLatin1Char(' ') + sGameName
           + QLatin1Char('\n') + QStringLiteral("Please set an higher screen resolution.");
}

bool TMahJong_Base::fnLoadLayout(int iLoadType, const QString& sFileName, int iGameNum)
{
    const int iOldGameNum = m_iGameNum;
    // An optional lets the busy object be created on a condition and still live until the method
    // returns; a preview creates none.
    std::optional<C_TScreenBusy> busy;
    if (!m_bStartPreview)
        busy.emplace();
    TJongLayoutFile file;
    // Up to here no engine field has changed, so a file that cannot be read needs no restore.
    if (!fl_ReadLayoutFile(iLoadType, sFileName, iGameNum, file))
        return false;
    std::vector<TJongSnapshotCell> cells;
    fnParseGridSnapshot(file.sSnapshot, cells);
    const TJongLayoutHeader& h = file.header;

    // The score type is settled before the tile set of that type is asked for.
    QString sScoreType = fl_RestoresScore(iLoadType) ? h.sScoreType : m_sScoreType;
    // An unknown score type does not stop the load: it is reported and replaced by
    // kMahJongScoring.
    if (!fl_IsValidScoreType(sScoreType)) {
        Util1::fnMsg(QStringLiteral("Score Type Error (fnL): ") + sScoreType);
        sScoreType = kMahJongScoring;
    }

    // Must be taken before the first assignment below, or a refused board would restore a
    // half-loaded state.
    const TJongLoadBackup backup(*this);
    m_iGameNum = iGameNum;
    m_bLayoutSaved = true;
    if (fl_RestoresScore(iLoadType))
        m_sShuffleNumber = h.sShuffleNumber;
    m_iRule_Match_Num = file.rules.iMatchNum;
    m_iRule_Matches_There_Are = file.rules.iMatchesThereAre;
    m_iRule_Tile_Delete_Condition = file.rules.iTileDeleteCondition;
    m_iRule_Tiles_Size = file.rules.iTilesSize;
    m_iRule_MahJong_Matching_Type = file.rules.iMahJongMatchingType;
    m_iRule_Show_Faces = file.rules.iShowFaces;
    m_bCustomLayout = h.bCustomLayout;
    // A bookmark belongs to the running game, so its move, undo, redo and hint counters go on. For
    // other kinds they start at zero, and saved or held games fill them from the header further
    // down.
    if (iLoadType != kLoadBookmark) {
        m_iTotalMoves = m_iTotalUndo = m_iScoreUndo = m_iTotalRedo = m_iScoreRedo = 0;
        m_iTotalSuggestAMove = m_iScoreSuggestAMove = m_iReshuffleNum = m_iReshuffleScore = 0;
    }
    if (iGameNum < 0)
        m_iGameNum = h.iGameNum;
    // Comes after the header number was taken, so that -1 wins for an exported layout.
    if (iLoadType == kLoadExportedLayout)
        m_iGameNum = -1;
    m_sPreviousSuggestMoves = file.sHints;
    // Needs the final m_iGameNum, so it has to follow the assignments above. A held game sets it
    // even when the number is unchanged.
    const bool bStartFromExtraLarge = m_iGameNum != iOldGameNum || iLoadType == kStartHeldGame;

    const QString sOldScoreType = m_sScoreType;
    m_sScoreType = sScoreType;
    if (fl_RestoresScore(iLoadType)) {
        if (fl_IsSavedGameKind(iLoadType)) {
            m_iTilesTotal = h.iTilesTotal;
            m_iTotalMoves = h.iTotalMoves;
            m_iTotalUndo = h.iTotalUndo;
            m_iScoreUndo = h.iScoreUndo;
            m_iTotalRedo = h.iTotalRedo;
            m_iScoreRedo = h.iScoreRedo;
            m_iTotalSuggestAMove = h.iTotalSuggestAMove;
            m_iScoreSuggestAMove = h.iScoreSuggestAMove;
        }
        m_iReshuffleNum = h.iReshuffleNum;
        m_iReshuffleScore = h.iReshuffleScore;
        m_iTotalScore = h.iTotalScore;
        // The lists of the stored game replace whatever the running game had.
        m_slUndo = file.slUndo;
        m_slRedo = file.slRedo;
    }
    // The tile set is loaded again only when the score type changes; with the same type, a
    // restored memory game just has its legend refreshed.
    if (m_sScoreType != sOldScoreType) {
        if (m_oLayoutFileHooks.LoadTileSetOfScoreType)
            m_oLayoutFileHooks.LoadTileSetOfScoreType();
    } else if (fl_RestoresScore(iLoadType) && fnIsMemoryTypeGame() && m_oLayoutFileHooks.RefreshTileLegend) {
        m_oLayoutFileHooks.RefreshTileLegend();
    }

    if (!fl_LoadCells(cells, true, bStartFromExtraLarge)) {
        backup.fnRestore(*this);
        // m_sScoreType is the restored one here and sScoreType the one just tried. If they differ,
        // the hook above loaded the wrong tile set for the restored game, so it is called again.
        if (m_sScoreType != sScoreType && m_oLayoutFileHooks.LoadTileSetOfScoreType)
            m_oLayoutFileHooks.LoadTileSetOfScoreType();
        return false;
    }
    m_sLayoutFileName = fnGameNumToName(m_iGameNum);
    // Done only after the board was accepted, so a refused load leaves the player and the clock
    // alone.
    if (fl_IsSavedGameKind(iLoadType)) {
        if (m_oLayoutFileHooks.SetCurrentPlayerName)
            m_oLayoutFileHooks.SetCurrentPlayerName(h.sPlayer);
        if (m_oLayoutFileHooks.SetGameSeconds)
            m_oLayoutFileHooks.SetGameSeconds(h.iSeconds);
    }
    // The held game goes only once it is safely on the board.
    if (iLoadType == kStartHeldGame && iGameNum < kFirstBuiltInGame)
        fnDeleteFile(sFileName);
    return true;
}

// Replaces only the board from snapshot text; rules, score type and move counters are not read
// from it.
bool TMahJong_Base::fl_LoadLayout(const QString& s, bool bCenterLayout, bool bStartFromExtraLarge)
{
    std::vector<TJongSnapshotCell> cells;
    // Parsed before the backup is taken, since a bad text leaves the engine unchanged.
    if (!fnParseGridSnapshot(s, cells)) {
        Util1::fnMsg(QStringLiteral("Error in reading the file: "));
        return false;
    }
    const TJongLoadBackup backup(*this);
    if (fl_LoadCells(cells, bCenterLayout, bStartFromExtraLarge))
        return true;
    backup.fnRestore(*this);
    return false;
}

// The grid rebuilt from checked cells, then fitted to the window.
void TMahJong_Base::fnPutLayoutCells(const std::vector<TJongSnapshotCell>& cells)
{
    // Also drops the selection and the column marks, which belong to the old board.
    fnClearGridTile();
    m_iLevelsNumber = 0;
    m_iTilesTotal = 0;
    m_iEditorTileNum = 0;
    // Tiles removed during play still count in the layout's totals (scoring and the game record read
    // them), but not among the tiles left.
    int iTilesOnBoard = 0;
    for (const TJongSnapshotCell& c : cells) {
        // The indices are used unchecked, so callers must pass cells that lie within the grid.
        m_iGridTile01[c.iLevel][c.iX][c.iY] = c.iValue;
        if (c.iValue != 0)
            fl_MarkColumns(c.iLevel, c.iX, 1);
        // A tile is counted by its anchor alone. Two tiles, one of them removed, come as eight
        // cells and give a total of 2 with 1 left.
        if (fnIsAnchorValue(c.iValue) || c.iValue == kCellRemovedAnchor) {
            ++m_iTilesTotal;
            ++m_iLevelsNumTiles[c.iLevel];
        }
        if (fnIsAnchorValue(c.iValue)) {
            ++iTilesOnBoard;
            // Keeps the highest number in use, so that tiles added later get a number above it.
            m_iEditorTileNum = std::max(m_iEditorTileNum, c.iValue - kCellAnchorBase);
        }
        // This is the highest level used, not how many are used: cells on levels 1 and 3 give 3.
        m_iLevelsNumber = std::max(m_iLevelsNumber, c.iLevel);
    }
    m_iTilesLeft = iTilesOnBoard;
}

// The grid is already replaced when this returns false, so the caller must hold a backup and
// restore it.
bool TMahJong_Base::fl_LoadCells(const std::vector<TJongSnapshotCell>& cells, bool bCenterLayout, bool bStartFromExtraLarge)
{
    fnPutLayoutCells(cells);
    // Without the hook any size is accepted.
    if (m_oLayoutFileHooks.AutomaticTileSetSize && !m_oLayoutFileHooks.AutomaticTileSetSize(bCenterLayout, bStartFromExtraLarge)) {
        Util1::fnMsg(fnLayoutTooLargeText(fnGameNumToName(m_iGameNum)));
        return false;
    }
    if (m_bStartLayoutEditor && m_oLayoutFileHooks.LayoutGridCenter)
        m_oLayoutFileHooks.LayoutGridCenter();
    // Set after the hooks, so a board just loaded counts as saved whatever they did to the flag.
    m_bLayoutSaved = true;
    // fnCreateTile raises the counter again before using it: with 72 as the highest number, this
    // gives 73 and the next automatic tile gets 74.
    ++m_iEditorTileNum;
    return true;
}
