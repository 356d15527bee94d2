// Building the main window: menus with their commands, the tool bars, the status bar and the board.
#include "C_BoardWidget.h"
#include "C_InternetCommand.h"
#include "C_TMenu.h"
#include "C_TShortCut.h"
#include "C_WebAddresses.h"
#include "TfrmJMain.h"
#include "J_MainIcons.h"
#include "TMahJong_interface.h"

#include <QAction>
#include <QActionGroup>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QStatusBar>
#include <QToolBar>

namespace {

using EWindow = C_TMenu::EWindow;

// Builds the main window's visible parts and gives each menu command one QAction that menus, tool
// bar and shortcuts share. The menus come first: every command is made there, named, put in an
// action group and wired to fl_RunCommand. The tool bars then look the commands up by name and add
// icons and short labels, so they cannot be built earlier. Shortcuts and tips are applied over the
// finished groups. The status bar and the board only create widgets and callbacks, which the
// window's hooks and mouse handlers use later. Object names tie it together, serving command
// lookup, the shortcut table and the style sheet.
struct TShortCutText {
    // Must equal the object name given to the action in fl_CreateMenus; a name that matches no
    // command is simply never looked up.
    const char* sName;
    const char* sText;
};

// The run-time shortcuts of the commands; "Cmd" is the command key (Ctrl here).
constexpr TShortCutText kShortCuts[] = {
    {"mnuQuitMacOS", "Cmd+Q"},     {"mnuNewGame", "Cmd+N"},         {"mnuSelectGame", "Cmd+G"},
    {"mnuRandomAll", "Cmd+R"},     {"mnuRandomFavorites", "Shift+Cmd+R"},
    {"mnuUndo", "Cmd+Z"},          {"mnuRedo", "Shift+Cmd+Z"},      {"mnuPause", "Cmd+P"},
    {"mnuSaveGame", "Cmd+S"},      {"mnuRestartGame", "Shift+Cmd+N"},
    {"mnuStatistics", "Cmd+T"},    {"mnuHiScores", "Shift+Cmd+T"},  {"mnuSelectTiles", "Cmd+I"},
    {"mnuLayoutManager", "Cmd+L"}, {"mnuOptions", "Cmd+O"},         {"mnuSuggestMove", "Cmd+M"},
};

// Tool-bar colours: light lines with a warm accent on the dark bar.
const QColor kIconInk(0xEC, 0xE6, 0xDA);
// The same colour as #f2b64c and rgba(242, 182, 76, ...) in the style sheet below (0xF2 = 242,
// 0xB6 = 182, 0x4C = 76), just as the ink is its #ece6da. Change them together, or icons and text
// drift apart.
const QColor kIconAccent(0xF2, 0xB6, 0x4C);

// The rules select by object name, so each widget must carry exactly the name written after the #.
// A renamed widget loses its look without any error.
const char* const kWindowStyle = R"(
QMenuBar#MenuBarMain { background: #2c3036; color: #ece6da; border-bottom: 1px solid #3a3f47; }
QMenuBar#MenuBarMain::item { background: transparent; padding: 4px 10px; }
QMenuBar#MenuBarMain::item:selected { background: #474d57; border-radius: 4px; }
QMenuBar#MenuBarMain::item:disabled { color: rgba(236, 230, 218, 80); }
QToolBar#toolBarMain, QToolBar#toolBarLayout {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3f47, stop:1 #24282e);
    border: none; border-bottom: 1px solid #15181c; padding: 2px 6px; spacing: 2px;
}
QToolBar#toolBarMain QToolButton, QToolBar#toolBarLayout QToolButton {
    color: #ece6da; background: transparent; border: 1px solid transparent; border-radius: 6px;
    padding: 3px 8px; min-width: 54px; font-size: 9pt;
}
QToolBar#toolBarMain QToolButton:hover, QToolBar#toolBarLayout QToolButton:hover { background: rgba(255, 255, 255, 22); border-color: rgba(255, 255, 255, 30); }
QToolBar#toolBarMain QToolButton:pressed, QToolBar#toolBarLayout QToolButton:pressed { background: rgba(0, 0, 0, 60); }
QToolBar#toolBarMain QToolButton:checked, QToolBar#toolBarLayout QToolButton:checked { background: rgba(242, 182, 76, 38); border-color: rgba(242, 182, 76, 120); }
QToolBar#toolBarMain QToolButton:disabled, QToolBar#toolBarLayout QToolButton:disabled { color: rgba(236, 230, 218, 80); }
QToolBar#toolBarMain::separator, QToolBar#toolBarLayout::separator { background: rgba(255, 255, 255, 28); width: 1px; margin: 8px 6px; }
QStatusBar#StatusBarMain {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2c3036, stop:1 #202328);
    border-top: 1px solid #15181c; color: #ece6da;
}
QStatusBar#StatusBarMain::item { border: none; }
QStatusBar#StatusBarMain QLabel { color: #ece6da; padding: 3px 10px; font-size: 9pt; }
QStatusBar#StatusBarMain QLabel#lblSBPlayer { color: #f2b64c; font-weight: bold; }
QLabel#imgMainDeal { background: transparent; }
)";

} // namespace

// Searches the table for an exact, case-sensitive match: "mnuRedo" gives "Shift+Cmd+Z", while
// "mnuQuitGame", which has no entry, gives an empty string.
QString TfrmJMain::fnShortCutText(const QString& sCommandName)
{
    for (const TShortCutText& entry : kShortCuts)
        if (sCommandName == QLatin1String(entry.sName))
            return QLatin1String(entry.sText);
    return {};
}

// Finds a command by object name across the game, application and layout groups. The result is
// null for an unknown name, so a caller that uses it untested must be sure of the name.
QAction* TfrmJMain::fnCommand(const QString& sCommandName) const
{
    // A group that is still null counts as empty, which lets the lookup run while the window is
    // only partly built.
    for (const QActionGroup* group : {m_oCommands, m_oAppCommands, m_oLayoutCommands})
        for (QAction* action : group ? group->actions() : QList<QAction*>())
            if (action->objectName() == sCommandName)
                return action;
    return nullptr;
}

// Gives the commands their shortcuts and tips. Both groups are used without a null test, so
// fl_CreateMenus must have run. Run it after fl_CreateToolBars as well, since the tips take the
// short button labels set there. The layout group is not touched.
void TfrmJMain::fnUpdateMenuOptions()
{
    for (QAction* action : m_oCommands->actions() + m_oAppCommands->actions()) {
        const QString sText = fnShortCutText(action->objectName());
        action->setShortcut(fnTextToShortCut(sText));
        // The tool bars show the shortcut in their tips.
        const QString sTip = action->iconText().isEmpty() ? action->text() : action->iconText();
        // Tests the shortcut itself and not its text, so a command without a usable key gets a
        // plain tip with no empty brackets. With Cmd read as Ctrl, the Select button's tip becomes
        // "Select  (Ctrl+G)".
        action->setToolTip(action->shortcut().isEmpty() ? sTip : sTip + QStringLiteral("  (")
                                   + action->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
    }
}

// Every menu command is made here, so each passes the checks of fl_RunCommand. m_oCommands must
// already exist. The function is copied into the connection and lives as long as the action, so
// whatever it captures by reference must live that long too.
QAction* TfrmJMain::fl_AddCommand(QMenu* oMenu, const QString& sName, const QString& sText, const std::function<void()>& fnRun)
{
    auto* action = new QAction(sText, this);
    action->setObjectName(sName);
    action->setShortcutContext(Qt::WindowShortcut);
    m_oCommands->addAction(action);
    oMenu->addAction(action);
    // Listens to triggered and not toggled: setChecked does not emit triggered, so code that
    // corrects a check mark cannot start the command again.
    connect(action, &QAction::triggered, this, [this, fnRun] { fl_RunCommand(fnRun); });
    return action;
}

// Goes through fl_AddCommand with an empty action, so the command is still in the group and
// fnCommand finds it; a tool-bar button for a missing window therefore shows disabled instead of
// failing the lookup.
QAction* TfrmJMain::fl_AddMissingWindowCommand(QMenu* oMenu, const QString& sName, const QString& sText, const QString& sWhy)
{
    QAction* action = fl_AddCommand(oMenu, sName, sText, [] {});
    action->setEnabled(false);
    action->setStatusTip(sWhy);
    // Marks a command that is off for good, as distinct from one disabled only by the state of the
    // game.
    action->setProperty("windowMissing", true);
    return action;
}

void TfrmJMain::fl_CreateMenus()
{
    m_oCommands = new QActionGroup(this);
    // A QActionGroup is exclusive by default. Pause, Tile Legend and Game Information are all
    // checkable and share this group, so without this line checking one would uncheck the others.
    m_oCommands->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // The commands below capture this reference by reference and run long after this method
    // returns. That is sound because such a capture refers to the C_TMenu object itself, not to
    // the local name.
    C_TMenu& menu = m_oMenu;
    // A command whose window this build was not given stays disabled and says why.
    auto window = [this](QMenu* oMenu, const QString& sName, const QString& sText, EWindow eWindow, const std::function<void()>& fnRun) {
        // Asked once, while the menus are built; a window that became available later would not
        // bring its command back.
        if (m_oMenu.fnWindowAvailable(eWindow))
            return fl_AddCommand(oMenu, sName, sText, fnRun);
        return fl_AddMissingWindowCommand(oMenu, sName, sText, C_TMenu::fnMissingWindowText(eWindow));
    };

    menuBar()->setObjectName(QStringLiteral("MenuBarMain"));
    mnuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    // Made without the window test because it opens the game selection only while m_iGameNum is
    // negative; otherwise it starts the current game anew.
    mnuNewGame = fl_AddCommand(mnuGame, QStringLiteral("mnuNewGame"), QStringLiteral("New Game"), [this] { mnuNewGameClick(); });
    mnuSelectGame = window(mnuGame, QStringLiteral("mnuSelectGame"), QStringLiteral("Select a Game"), EWindow::SelectSolitaire,
                           [&menu] { menu.SelectSolitaire_ShowForm(); });
    QMenu* random = mnuGame->addMenu(QStringLiteral("Random Game"));
    fl_AddCommand(random, QStringLiteral("mnuRandomAll"), QStringLiteral("From all Games"),
                  [this] { m_oJong.fnPlayRandomGame(TMahJong_interface::kRandomFromAll); });
    fl_AddCommand(random, QStringLiteral("mnuRandomFavorites"), QStringLiteral("From Favorite Games"),
                  [this] { m_oJong.fnPlayRandomGame(TMahJong_interface::kRandomFromFavorites); });
    QMenu* favorites = mnuGame->addMenu(QStringLiteral("Favorites"));
    window(favorites, QStringLiteral("mnuAddFavorites"), QStringLiteral("Add to Favorites..."), EWindow::AddFavorites,
           [&menu] { menu.AddFavorites_ShowForm(); });
    window(favorites, QStringLiteral("mnuOrganizeFavorites"), QStringLiteral("Organize Favorites..."), EWindow::OrganizeFavorites,
           [&menu] { menu.OrganizeFavorites_ShowForm(); });
    mnuGame->addSeparator();
    mnuUndo = fl_AddCommand(mnuGame, QStringLiteral("mnuUndo"), QStringLiteral("Undo Move"), [&menu] { menu.Undo(); });
    mnuRedo = fl_AddCommand(mnuGame, QStringLiteral("mnuRedo"), QStringLiteral("Redo Move"), [&menu] { menu.Redo(); });
    QMenu* other = mnuGame->addMenu(QStringLiteral("Other Options"));
    QMenu* current = other->addMenu(QStringLiteral("Current Game"));
    mnuPause = fl_AddCommand(current, QStringLiteral("mnuPause"), QStringLiteral("Pause"), [this] { mnuPauseClick(); });
    // Qt flips the check mark before triggered is sent, so mnuPauseClick reads isChecked() as the
    // state the player wants. If the click is refused, fl_RunCommand sets the mark back.
    mnuPause->setCheckable(true);
    mnuSaveGame = fl_AddCommand(current, QStringLiteral("mnuSaveGame"), QStringLiteral("Save..."), [this] { mnuSaveGameClick(); });
    mnuQuitGame = fl_AddCommand(current, QStringLiteral("mnuQuitGame"), QStringLiteral("Quit Game"), [this] { mnuQuitGameClick(); });
    mnuInsertBookmark = fl_AddCommand(current, QStringLiteral("mnuInsertBookmark"), QStringLiteral("Insert Bookmark"),
                                      [this] { m_oJong.fnSaveBookMark(); });
    mnuGotoBookmark = fl_AddCommand(current, QStringLiteral("mnuGotoBookmark"), QStringLiteral("Go to Bookmark"),
                                    [this] { m_oJong.fnGotoBookMark(); });
    QMenu* start = other->addMenu(QStringLiteral("Start a Game"));
    fl_AddCommand(start, QStringLiteral("mnuRestartGame"), QStringLiteral("Restart Game"), [&menu] { menu.RestartGame(); });
    window(start, QStringLiteral("mnuSelectGameNumber"), QStringLiteral("Select a Game Number..."), EWindow::SelectAGameNumber,
           [&menu] { menu.SelectAGameNumber_ShowForm(); });
    fl_AddCommand(start, QStringLiteral("mnuOpenSavedGame"), QStringLiteral("Open a Saved Game..."), [this] { mnuOpenSavedGameClick(); });
    mnuGame->addSeparator();
    // Runs inside fl_RunCommand like the rest, so the command depth is already raised when close()
    // reaches closeEvent. That handler asks fnCommandsAllowed first and can put the close off
    // through m_bCloseWaiting.
    mnuQuitMacOS = fl_AddCommand(mnuGame, QStringLiteral("mnuQuitMacOS"), QStringLiteral("Quit Tessaline"), [this] { mnuQuitMacOSClick(); });
    // On macOS Qt moves an item with this role to the application menu; elsewhere it stays in the
    // Game menu.
    mnuQuitMacOS->setMenuRole(QAction::QuitRole);

    mnuStatistics = menuBar()->addMenu(QStringLiteral("&Statistics"));
    // The action shares its name with the member mnuStatistics, which is the menu; fnCommand with
    // this name returns the action.
    window(mnuStatistics, QStringLiteral("mnuStatistics"), QStringLiteral("Statistics"), EWindow::Statistics,
           [this, &menu] { menu.Statistics_ShowForm(this); });
    window(mnuStatistics, QStringLiteral("mnuHiScores"), QStringLiteral("Hi-Scores"), EWindow::HiScores, [this] { mnuHiScoresClick(); });
    window(mnuStatistics, QStringLiteral("mnuLogStatistics"), QStringLiteral("Log Statistics"), EWindow::LogStatistics, [this, &menu] {
        bool bPlayGame = false;
        menu.LogStatistics_ShowForm(bPlayGame, nullptr, nullptr, this);
    });

    mnuAppearance = menuBar()->addMenu(QStringLiteral("&Appearance"));
    window(mnuAppearance, QStringLiteral("mnuSelectTiles"), QStringLiteral("Select Tiles"), EWindow::TileSetPicker, [this] { fnSelectTiles(); });
    window(mnuAppearance, QStringLiteral("mnuSelectBackground"), QStringLiteral("Select Background"), EWindow::SelectBackground,
           [&menu] { menu.SelectBackground_ShowForm(); });

    mnuLayout = menuBar()->addMenu(QStringLiteral("&Layout"));
    fl_AddCommand(mnuLayout, QStringLiteral("mnuEditCurrentLayout"), QStringLiteral("Edit Current Layout"),
                  [&menu] { menu.EditCurrentLayout(); });
    window(mnuLayout, QStringLiteral("mnuLayoutManager"), QStringLiteral("Layout Manager"), EWindow::LayoutManager,
           [&menu] { menu.LayoutManager_ShowForm(); });

    mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    window(mnuTools, QStringLiteral("mnuOptions"), QStringLiteral("Options"), EWindow::Options, [&menu] { menu.Options_ShowForm(); });
    window(mnuTools, QStringLiteral("mnuPlayers"), QStringLiteral("Players"), EWindow::Players, [&menu] { menu.Players_ShowForm(); });
    mnuTools->addSeparator();
    mnuShowTileLegend = fl_AddCommand(mnuTools, QStringLiteral("mnuShowTileLegend"), QStringLiteral("Tile Legend"), [this] {
        m_oJong.fnToggleInfoLegend();
        // Sets the check mark from the panel's real state after the toggle, rather than trusting
        // the flip made by the click.
        fnSyncPanelChecks();
    });
    mnuShowTileLegend->setCheckable(true);
    mnuShowGameInfo = fl_AddCommand(mnuTools, QStringLiteral("mnuShowGameInfo"), QStringLiteral("Game Information"), [this] {
        m_oJong.fnToggleInfoGame();
        fnSyncPanelChecks();
    });
    mnuShowGameInfo->setCheckable(true);
    window(mnuTools, QStringLiteral("mnuComments"), QStringLiteral("Comments"), EWindow::Comments, [&menu] { menu.Comments_ShowForm(); });
    mnuTools->addSeparator();
    mnuSuggestMove = fl_AddCommand(mnuTools, QStringLiteral("mnuSuggestMove"), QStringLiteral("Hint"), [this] { m_oJong.fnSuggestAMove(1, false); });

    // The items of the application menu.
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuAboutMacOS = window(mnuHelp, QStringLiteral("mnuAboutMacOS"), QStringLiteral("About Tessaline"), EWindow::About,
                           [&menu] { menu.About_ShowForm(); });
    mnuAboutMacOS->setMenuRole(QAction::AboutRole);
    // Takes the address as a function and calls it at each click, not while the menu is built. The
    // pointer is captured by value because the parameter is gone by then.
    auto web = [this](QMenu* oMenu, const QString& sName, const QString& sText, QString (*fnAddress)()) {
        fl_AddCommand(oMenu, sName, sText, [fnAddress] { fnExecuteInternetCommand(QStringLiteral("HTTP"), fnAddress()); });
    };
    QMenu* news = mnuHelp->addMenu(QStringLiteral("Tessaline News"));
    web(news, QStringLiteral("mnuNewsletter"), QStringLiteral("Newsletter"), fnWebNewsletter);
    web(news, QStringLiteral("mnuTwitter"), QStringLiteral("Twitter"), fnWebTwitter);
    web(news, QStringLiteral("mnuFacebook"), QStringLiteral("Facebook"), fnWebFacebook);
    web(mnuHelp, QStringLiteral("mnuHomePage"), QStringLiteral("Tessaline Home Page"), fnWebHomePage);

    // The application's items leave the game's commands: the editor hides the Game menu, and Quit's
    // shortcut goes on working through the window.
    m_oAppCommands = new QActionGroup(this);
    m_oAppCommands->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // An action belongs to one group at a time, so adding it here takes it out of m_oCommands,
    // which is why fnUpdateMenuOptions walks both groups. The lookups still work because the whole
    // list is evaluated before the first action moves. The menus keep their items.
    for (QAction* action : {mnuQuitMacOS, mnuAboutMacOS, fnCommand(QStringLiteral("mnuNewsletter")), fnCommand(QStringLiteral("mnuTwitter")),
                            fnCommand(QStringLiteral("mnuFacebook")), fnCommand(QStringLiteral("mnuHomePage"))})
        m_oAppCommands->addAction(action);
    addAction(mnuQuitMacOS);

    // Refreshes the enabled states just before a menu drops down. The submenus need no connection,
    // since they open from one of these.
    for (QMenu* oMenu : {mnuGame, mnuStatistics, mnuAppearance, mnuLayout, mnuTools, mnuHelp})
        connect(oMenu, &QMenu::aboutToShow, this, &TfrmJMain::fnSyncCommandStates);
}

// Needs fl_CreateMenus to have run, because the buttons are the menu actions themselves.
void TfrmJMain::fl_CreateToolBars()
{
    // Set on the window, so it also reaches the menu bar, the status bar and children created
    // later.
    setStyleSheet(QLatin1String(kWindowStyle));
    toolBarMain = addToolBar(QStringLiteral("Game"));
    toolBarMain->setObjectName(QStringLiteral("toolBarMain"));
    toolBarMain->setMovable(false);
    toolBarMain->setFloatable(false);
    toolBarMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBarMain->setIconSize(QSize(26, 26));
    // Without this a right click would bring up QMainWindow's own menu, from which the tool bar
    // can be hidden.
    toolBarMain->setContextMenuPolicy(Qt::PreventContextMenu);
    struct TButton {
        const char* sButton;
        const char* sCommand;
        const char* sText;
        const char* sIcon;
    };
    // A row of null pointers stands for a separator; in the other rows all four texts must be set.
    constexpr TButton kButtons[] = {
        {"tbNew", "mnuNewGame", "New", "new"},          {"tbSelectSolitaire", "mnuSelectGame", "Select", "select"},
        {nullptr, nullptr, nullptr, nullptr},           {"tbUndo", "mnuUndo", "Undo", "undo"},
        {"tbRedo", "mnuRedo", "Redo", "redo"},          {nullptr, nullptr, nullptr, nullptr},
        {"tbSelectTiles", "mnuSelectTiles", "Tiles", "tiles"}, {"tbLayoutManager", "mnuLayoutManager", "Layout", "layout"},
        {"tbHiScores", "mnuHiScores", "Hi-Scores", "hiscores"}, {nullptr, nullptr, nullptr, nullptr},
        {"tbSuggestMove", "mnuSuggestMove", "Hint", "hint"},
    };
    for (const TButton& button : kButtons) {
        if (!button.sButton) {
            toolBarMain->addSeparator();
            continue;
        }
        // Not tested for null, so each sCommand in the table must name a command made in
        // fl_CreateMenus.
        QAction* command = fnCommand(QLatin1String(button.sCommand));
        // Changes only the short label: the button reads "Undo" while the menu keeps "Undo Move".
        command->setIconText(QLatin1String(button.sText));
        command->setIcon(fnToolBarIcon(QLatin1String(button.sIcon), kIconInk, kIconAccent));
        // Button and menu item are one QAction, so enabling, checking and the route through
        // fl_RunCommand stay the same for both.
        toolBarMain->addAction(command);
        if (QWidget* widget = toolBarMain->widgetForAction(command))
            widget->setObjectName(QLatin1String(button.sButton));
    }

    fl_CreateLayoutToolBar();
}

void TfrmJMain::fl_CreateStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBarMain"));
    statusBar()->setSizeGripEnabled(false);
    auto label = [this](const char* sName, const QString& sText, int iMinWidth) {
        auto* oLabel = new QLabel(sText, this);
        oLabel->setObjectName(QLatin1String(sName));
        // The minimum width keeps the neighbouring labels from shifting as short values change.
        oLabel->setMinimumWidth(iMinWidth);
        return oLabel;
    };
    lblSBTime = label("lblSBTime", QStringLiteral("Time:"), 110);
    lblSBScore = label("lblSBScore", QStringLiteral("Score:"), 100);
    lblSBTilesLeft = label("lblSBTilesLeft", QStringLiteral("Tiles:"), 80);
    lblSBMatchesNum = label("lblSBMatchesNum", QStringLiteral("Matches:"), 95);
    lblSBTileValue = label("lblSBTileValue", QStringLiteral("Tile Value:"), 100);
    lblSBPlayer = label("lblSBPlayer", QString(), 80);
    lblSBPlayer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* oLabel : {lblSBTime, lblSBScore, lblSBTilesLeft, lblSBMatchesNum, lblSBTileValue})
        statusBar()->addWidget(oLabel);
    // A temporary message, such as the status tip of a missing window, hides the labels added with
    // addWidget; a permanent widget stays visible, so the player's name remains.
    statusBar()->addPermanentWidget(lblSBPlayer);
}

// The board widget knows nothing of the window's handlers: it reports mouse and size events
// through callbacks set here, and they capture this, so the window must outlive the board's use of
// them.
void TfrmJMain::fl_CreateBoard()
{
    imgMain = new C_BoardWidget(m_oJong, this);
    imgMain->setObjectName(QStringLiteral("imgMain"));
    setCentralWidget(imgMain);
    imgMain->m_fnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY) {
        fl_BoardMouseDown(button, shift, iX, iY);
    };
    imgMain->m_fnMouseMove = [this](Qt::KeyboardModifiers shift, int iX, int iY) { fl_BoardMouseMove(shift, iX, iY); };
    imgMain->m_fnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY) {
        fl_BoardMouseUp(button, shift, iX, iY);
    };
    imgMain->m_fnBoardResized = [this] { fl_BoardResized(); };

    // The pause picture lies over the board and fades in and out.
    imgMainDeal = new QLabel(imgMain);
    imgMainDeal->setObjectName(QStringLiteral("imgMainDeal"));
    // Lets clicks pass through the picture to the board underneath.
    imgMainDeal->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgMainDeal->hide();
    auto* opacity = new QGraphicsOpacityEffect(imgMainDeal);
    // A new QGraphicsOpacityEffect starts at 0.7, which would leave the picture partly transparent
    // before any fade has run.
    opacity->setOpacity(1.0);
    // The label takes ownership of the effect, and the animation below works on the effect's
    // opacity property, so replacing the effect would leave the animation without a target.
    imgMainDeal->setGraphicsEffect(opacity);
    aniMainDealOpacity = new QPropertyAnimation(opacity, "opacity", this);
    aniMainDealOpacity->setDuration(1000);
    // Sent when a fade runs to its end; stopping the animation early does not send it.
    connect(aniMainDealOpacity, &QPropertyAnimation::finished, this, &TfrmJMain::fl_PauseFadeFinished);
}
