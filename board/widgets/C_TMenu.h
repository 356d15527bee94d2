#pragma once
// The menu-command object: the one place through which menu commands, tool-bar buttons and other
// windows open the game's dialogs and run a few whole-game commands. Each routine opens its window
// modally and returns after it closed. The windows themselves live in the dialog and statistics
// libraries, which build on this one: the program's start-up hands their openers in (TMenuWindows).
// A window without an opener is reported as missing, and the main window disables the
// commands that would open it.
#include <QString>
#include <functional>
#include <map>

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
        LayoutSave,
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

    // How the windows are opened. Plain windows take their owner; the others hand back what the
    // routine acts on.
    struct TMenuWindows {
        std::map<EWindow, std::function<void(QWidget* AOwner)>> Plain;
        // The game chosen (-1 none); bFlowView when the player asked for the cover-flow view.
        std::function<int(bool& bFlowView, QWidget* AOwner)> SelectGame;
        // The cover-flow picker: data folder, preview folder, player, current game as 5 digits.
        std::function<QString(const QString&, const QString&, const QString&, const QString&, QWidget* AOwner)> SelectGameFlow;
        std::function<QString()> PreviewFolder;
        // Whether the close goes on.
        std::function<bool(QWidget* AOwner)> HoldAndExit;
        std::function<void(int iType, int iSelect, const QString& sCaption, int iStartGame, QWidget* AOwner)> HiScores;
        // Whether a game was started from the log.
        std::function<bool(QWidget* oForm1, QWidget* oForm2, QWidget* AOwner)> LogStatistics;
        std::function<void(int iWhichStatistics, QWidget* AOwner)> StatisticsDelete;
        // The layout name dialog of the editor's Save and Save As: proposes sLayoutName and, when the
        // player accepts, leaves the chosen name there.
        std::function<bool(QString& sLayoutName, QWidget* AOwner)> LayoutSave;
        // Whether a tile set was accepted; bStartNewGame when a new game goes with it.
        std::function<bool(bool& bStartNewGame, QWidget* AOwner)> SelectTiles;
    };

    explicit C_TMenu(TMahJong_interface& oJong);
    void SetWindows(TMenuWindows oWindows) { m_oWindows = std::move(oWindows); }
    // The window the dialogs open over.
    void SetMainForm(QWidget* oMainForm) { m_oMainForm = oMainForm; }
    QWidget* MainForm() const { return m_oMainForm; }

    // Whether the program has the window.
    bool fnWindowAvailable(EWindow eWindow) const;
    // What is said when a command reaches a window this build was not given (the board's own tests run without the dialogs).
    static QString fnMissingWindowText(EWindow eWindow);

    void NewsStartUp_ShowForm();
    void Statistics_ShowForm(QWidget* AOwner = nullptr);
    void LayoutManager_ShowForm();
    void LayoutOptions_ShowForm();
    // Whether a name was accepted.
    bool LayoutSave_ShowForm(QString& sLayoutName);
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
    void fl_WindowMissing(EWindow eWindow) const;
    void fl_UpdateAllForms() const;
    // Opens a plain window; false when the program does not have it.
    bool fl_ShowPlain(EWindow eWindow, QWidget* AOwner = nullptr) const;
    QWidget* fl_Owner(QWidget* AOwner) const { return AOwner ? AOwner : m_oMainForm; }
    void fl_StartChosenGame(int iGame);
    TMahJong_interface& m_oJong;
    QWidget* m_oMainForm = nullptr;
    TMenuWindows m_oWindows;
};
