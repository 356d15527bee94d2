// The main window in the layout editor: the layout tool bar in place of the game's, the game menus
// hidden, and the commands of the twelve buttons.
#include "C_BoardWidget.h"
#include "C_TMenu.h"
#include "TfrmJMain.h"
#include "J_MainIcons.h"
#include "Jong_Constants.h"
#include "TMahJong_interface.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>

namespace {
// Both colours go to fnToolBarIcon for each button, so the whole bar shares one look.
const QColor kIconInk(0xEC, 0xE6, 0xDA);
const QColor kIconAccent(0xF2, 0xB6, 0x4C);
}

// Builds the bar from one table, a row for each button, and leaves it hidden with its commands
// disabled. It also sets tbLayoutShowInfo, which the panel callback of fl_ConnectLayoutEditor uses
// without a null test, so it has to run before that callback can be called.
void TfrmJMain::fl_CreateLayoutToolBar()
{
    m_oLayoutCommands = new QActionGroup(this);
    // The group only serves to enable or disable the commands together. Under the default
    // exclusive policy the checkable "Info" action could not be unchecked by clicking it again.
    m_oLayoutCommands->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    toolBarLayout = addToolBar(QStringLiteral("Layout"));
    // The style sheet below selects the bar by this name, so the two have to change together.
    toolBarLayout->setObjectName(QStringLiteral("toolBarLayout"));
    toolBarLayout->setMovable(false);
    toolBarLayout->setFloatable(false);
    toolBarLayout->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBarLayout->setIconSize(QSize(26, 26));
    // With this policy a right click on the bar is not passed on to the main window, whose own
    // context menu could hide tool bars.
    toolBarLayout->setContextMenuPolicy(Qt::PreventContextMenu);
    // Twelve buttons: narrower than the game's so they fit the smallest window.
    toolBarLayout->setStyleSheet(QStringLiteral("QToolBar#toolBarLayout QToolButton { padding: 3px 3px; min-width: 42px; }"));
    // One row of the table. A null sName makes a separator, and the other members of such a row
    // are not read.
    struct TButton {
        const char* sName;
        const char* sText;
        const char* sIcon;
        void (TfrmJMain::*fnClick)();
    };
    const TButton kButtons[] = {
        {"tbLayoutSave", "Save", "save", &TfrmJMain::tbLayoutSaveClick},
        {"tbLayoutSaveAs", "Save As", "saveas", &TfrmJMain::tbLayoutSaveAsClick},
        {"tbLayoutPlay", "Play", "play", &TfrmJMain::tbLayoutPlayClick},
        {nullptr, nullptr, nullptr, nullptr},
        {"tbLayoutMoveLeft", "Move Left", "left", &TfrmJMain::tbLayoutMoveLeftClick},
        {"tbLayoutMoveRight", "Move Right", "right", &TfrmJMain::tbLayoutMoveRightClick},
        {"tbLayoutMoveUp", "Move Up", "up", &TfrmJMain::tbLayoutMoveUpClick},
        {"tbLayoutMoveDown", "Move Down", "down", &TfrmJMain::tbLayoutMoveDownClick},
        {"tbLayoutMoveCenter", "Center", "center", &TfrmJMain::tbLayoutMoveCenterClick},
        {nullptr, nullptr, nullptr, nullptr},
        {"tbLayoutClearAll", "Clear All", "clearall", &TfrmJMain::tbLayoutClearAllClick},
        {"tbLayoutOptions", "Options", "options", &TfrmJMain::tbLayoutOptionsClick},
        {"tbLayoutShowInfo", "Info", "info", &TfrmJMain::tbLayoutShowInfoClick},
        {nullptr, nullptr, nullptr, nullptr},
        {"tbLayoutExit", "Exit Layout", "exit", &TfrmJMain::tbLayoutExitClick},
    };
    for (const TButton& button : kButtons) {
        if (!button.sName) {
            toolBarLayout->addSeparator();
            continue;
        }
        auto* action = new QAction(fnToolBarIcon(QLatin1String(button.sIcon), kIconInk, kIconAccent), QLatin1String(button.sText), this);
        action->setObjectName(QLatin1String(button.sName));
        action->setToolTip(QLatin1String(button.sText));
        m_oLayoutCommands->addAction(action);
        toolBarLayout->addAction(action);
        // The tool button exists only once the action has been added to the bar, so this has to
        // follow addAction. The button then carries the same object name as its action.
        if (QWidget* widget = toolBarLayout->widgetForAction(action))
            widget->setObjectName(QLatin1String(button.sName));
        // The member pointer is copied because the table is a local array that is gone when the
        // button is clicked. The handlers are not called directly but handed to fl_RunCommand.
        const auto fnClick = button.fnClick;
        connect(action, &QAction::triggered, this, [this, fnClick] { fl_RunCommand([this, fnClick] { (this->*fnClick)(); }); });
    }
    // Found by the object name given in the loop, so the lookup has to come after it. Being
    // checkable, the action has already changed its state when triggered is emitted, and
    // tbLayoutShowInfoClick relies on that.
    tbLayoutShowInfo = fnCommand(QStringLiteral("tbLayoutShowInfo"));
    tbLayoutShowInfo->setCheckable(true);
    m_oLayoutCommands->setEnabled(false);
    toolBarLayout->hide();
}

// Sets the callbacks through which the engine reaches the window: entering or leaving the editor,
// the state of the info panel, and the dialog that asks for a layout name. The lambdas that
// capture references refer to the window's own members, not to locals of this function.
void TfrmJMain::fl_ConnectLayoutEditor()
{
    TMahJong_interface& jong = m_oJong;
    C_TMenu& menu = m_oMenu;
    jong.m_oLayoutEditorMode = [this](bool bEditor) { fl_LayoutEditorMode(bEditor); };
    // setChecked emits toggled but not triggered, so mirroring the panel here does not run
    // tbLayoutShowInfoClick again.
    jong.m_oShowLayoutEditorPanel = [this](bool bShow) { tbLayoutShowInfo->setChecked(bShow); };
    jong.m_oShowFormLayoutSave = [&menu](QString& sLayoutName) { return menu.LayoutSave_ShowForm(sLayoutName); };
    imgMain->m_fnMouseLeave = [&jong] { jong.fnLayoutEditorMouseLeave(); };
}

// Called by the engine with true on entering the editor and false on leaving it. The main menu is
// shown only outside the editor, and the board gives up its own cursor on leaving. The command
// states are synchronised last, after the menus and tool bars have changed.
void TfrmJMain::fl_LayoutEditorMode(bool bEditor)
{
    fnShowMainMenu(!bEditor);
    fnMenuEnableToolBars();
    if (!bEditor)
        imgMain->unsetCursor();
    fnSyncCommandStates();
}

void TfrmJMain::tbLayoutSaveClick()
{
    m_oJong.fnShowFormSaveLayout(false);
}

// Differs from tbLayoutSaveClick in the flag it passes and in writing the window caption again
// afterwards, which happens whatever came of the dialog.
void TfrmJMain::tbLayoutSaveAsClick()
{
    m_oJong.fnShowFormSaveLayout(true);
    fnShowCaptionMainForm();
}

// Leaves the editor and starts a new game on the layout. A false result from fnLayoutSaveAndExit
// stops everything here, and m_iGameNum is read only after that call, so a number it sets is the
// one played.
void TfrmJMain::tbLayoutPlayClick()
{
    if (!m_oJong.fnLayoutSaveAndExit())
        return;
    // A new layout left without saving has no game to play.
    if (m_oJong.m_iGameNum >= 0)
        m_oJong.fnStartGame(kStartNewGame, m_oJong.m_iGameNum, m_oJong.fnCurrentPlayer(), QString());
}

// The four move commands pass a step of one in x or y. Left is (-1, 0) and up is (0, -1), as y
// grows downwards.
void TfrmJMain::tbLayoutMoveLeftClick()
{
    m_oJong.fnLayoutMove(-1, 0, true);
}

void TfrmJMain::tbLayoutMoveRightClick()
{
    m_oJong.fnLayoutMove(1, 0, true);
}

void TfrmJMain::tbLayoutMoveUpClick()
{
    m_oJong.fnLayoutMove(0, -1, true);
}

void TfrmJMain::tbLayoutMoveDownClick()
{
    m_oJong.fnLayoutMove(0, 1, true);
}

void TfrmJMain::tbLayoutMoveCenterClick()
{
    m_oJong.fnLayoutMoveCenter();
}

void TfrmJMain::tbLayoutClearAllClick()
{
    m_oJong.fnLayourClearAll();
}

void TfrmJMain::tbLayoutOptionsClick()
{
    m_oMenu.LayoutOptions_ShowForm();
}

// Reads the state after the click: a click on the unchecked button arrives here with isChecked()
// true and asks for the panel to be shown.
void TfrmJMain::tbLayoutShowInfoClick()
{
    m_oJong.fnShowFormInfoLayoutEditor(tbLayoutShowInfo->isChecked());
}

// The layout manager opens only when the editor was really left; on a false result nothing more
// happens.
void TfrmJMain::tbLayoutExitClick()
{
    if (m_oJong.fnLayoutSaveAndExit())
        m_oMenu.LayoutManager_ShowForm();
}
