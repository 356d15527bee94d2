#pragma once
// The menu-command object: the one place through which menu commands, tool-bar buttons and other
// windows open the game's dialogs and run a few whole-game commands. Each routine opens its window
// modally and returns after it closed. A window that the program does not have yet is reported as
// not available (and the main window disables the commands that would open it).
#include <QString>

class QWidget;
class TMahJong_interface;

class C_TMenu {
public:
    // The dialogs the routines open.
    enum class EWindow {
        NewsStartUp,
        Statistics,
        LayoutManager,
        LayoutOptions,
        SelectBackground,
        LayoutEditor,
        SelectSolitaire,
        AddFavorites,
        OrganizeFavorites,
        SelectAGameNumber,
        About,
        Players,
        HoldAndExit,
        Options,
        GameWon,
        NoMoreMoves,
        MemoryTotals,
        LogStatistics,
        HiScores,
        ClearStatistics,
        StatisticsDelete,
        LogStatisticsDelete,
        TileSetPicker,
        Comments,
    };

    explicit C_TMenu(TMahJong_interface& oJong);
    // The window the dialogs open over.
    void SetMainForm(QWidget* oMainForm) { m_oMainForm = oMainForm; }

    // Whether the program has the window yet.
    static bool fnWindowAvailable(EWindow eWindow);
    // What the player is told when a command reaches a window the program does not have yet.
    static QString fnNotAvailableText(EWindow eWindow);

    void NewsStartUp_ShowForm();
    void Statistics_ShowForm(QWidget* AOwner = nullptr);
    void LayoutManager_ShowForm();
    void LayoutOptions_ShowForm();
    void SelectBackground_ShowForm();
    void EditCurrentLayout();
    void SelectSolitaire_ShowForm();
    void AddFavorites_ShowForm();
    void OrganizeFavorites_ShowForm();
    void SelectAGameNumber_ShowForm();
    void About_ShowForm();
    void RestartGame();
    void Undo();
    void Redo();
    void Players_ShowForm();
    // Whether the close of the program goes on.
    bool HoldAndExit_ShowForm();
    void Options_ShowForm();
    void GameWon_ShowForm();
    void NoMoreMoves_ShowForm();
    void MemoryTotals_ShowForm();
    void LogStatistics_ShowForm(bool& bPlayGame, QWidget* oForm1 = nullptr, QWidget* oForm2 = nullptr, QWidget* AOwner = nullptr);
    void HiScores_ShowForm(int iType, int iSelect, const QString& sCaption, int iStartGame, QWidget* AOwner = nullptr);
    void ClearStatistics_ShowForm(QWidget* AOwner = nullptr);
    void StatisticsDelete_ShowForm(int iWhichStatistics);
    void LogStatisticsDelete_ShowForm();
    // Tile-set picker: whether a set was accepted, and whether a new game was asked for with it.
    bool SelectTiles_ShowForm(bool& bStartNewGame);
    void Comments_ShowForm();

private:
    void fl_NotAvailable(EWindow eWindow) const;
    void fl_UpdateAllForms() const;
    TMahJong_interface& m_oJong;
    QWidget* m_oMainForm = nullptr;
};
