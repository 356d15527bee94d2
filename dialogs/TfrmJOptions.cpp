/*
 * Builds the options dialog, fills it from the engine's fields and the settings file, and carries
 * the choices back when OK is pressed. The constructor makes the four pages and then calls
 * fl_FormCreate, which loads the controls; until OK they are only a working copy. btnOKClick
 * writes the file, updates the engine and sets ml_bReLoadLayout if the tile size or its automatic
 * mode changed. Every accept or reject passes through done() to FormClose, which hides the window
 * and, if that flag is set, reloads and repaints the board. Clear Statistics and the previews act
 * at once and don't wait for OK.
 */
#include "TfrmJOptions.h"

#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_TArrowSpinBox.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "TMahJong_interface.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Section of the settings file that holds every key read or written here.
const QString kPreference = QStringLiteral("Preference");
constexpr int kClientWidth = 765;
constexpr int kClientHeight = 458;
// Seconds used when the stored winning time is absent or isn't a number.
constexpr int kDefaultWinningTime = 30;
// Each line of the sound list keeps its sound's tag under this role, which leads back to the entry
// in SoundItems().
constexpr int kTagRole = Qt::UserRole;

// Letters of the tile-size list, from item 1 ("Size 8") down to item 8 ("Size 1").
const char* const kSizeLetters[] = {"X", "T", "S", "C", "B", "P", "M", "N"};

// The selectors match the object names set in the constructor and the page builders; renaming an
// object there without changing it here silently drops its style.
const char* const kStyle = R"(
QDialog#frmJOptions { background: #FBF3E2; }
QFrame#linButtons { color: #E4D3AE; }
QListWidget#lsbSounds::item { padding: 3px 2px; }
QWidget#pnlPages { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7A2418, stop:1 #4E120C); }
QToolButton#lblButtonSettings, QToolButton#lblButtonDialogs, QToolButton#lblButtonAnimations, QToolButton#lblButtonSounds {
    color: #F6E7C8; background: transparent; border: none; border-left: 4px solid transparent;
    padding: 10px 14px; text-align: left; font-size: 14px; font-weight: bold;
}
QToolButton#lblButtonSettings:hover, QToolButton#lblButtonDialogs:hover, QToolButton#lblButtonAnimations:hover,
QToolButton#lblButtonSounds:hover { background: rgba(255, 255, 255, 24); }
QToolButton#lblButtonSettings:checked, QToolButton#lblButtonDialogs:checked, QToolButton#lblButtonAnimations:checked,
QToolButton#lblButtonSounds:checked { background: #FBF3E2; color: #5E1610; border-left: 4px solid #C9A24E; }
QToolButton#lblButtonSettings:focus, QToolButton#lblButtonDialogs:focus, QToolButton#lblButtonAnimations:focus,
QToolButton#lblButtonSounds:focus { text-decoration: underline; border-left: 4px solid #F0D28A; }
QLabel#lblPageTitle { color: #5E1610; font-size: 17px; font-weight: bold; }
QStackedWidget#pages { background: #FBF3E2; }
QStackedWidget#pages QGroupBox { font-weight: bold; color: #5E1610; border: 1px solid #D9C08C; border-radius: 6px; margin-top: 10px; padding: 10px 8px 6px 8px; }
QStackedWidget#pages QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QLabel#lblNote { color: #7D5A3A; }
)";

// Gives null when there is no configuration or it has no settings object, so callers must check.
// The pointer is borrowed; the configuration keeps ownership.
C_TIni* fl_Settings()
{
    TApplication_Config* config = fnAppConfig();
    return config ? config->Ini.get() : nullptr;
}

// The stored form of a switch. fl_FormCreate tests for these same letters, so both sides must
// change together.
QString fl_YesNo(bool bYes)
{
    return bYes ? QStringLiteral("Y") : QStringLiteral("N");
}

// A page: its title, then its contents, with room under them.
QWidget* fl_Page(const QString& sTitle, QLayout* oContents)
{
    // Created without a parent: the QStackedWidget takes ownership when the page is added. The
    // controls in oContents also have no parent until addLayout below hands them to the page.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 18, 24, 12);
    layout->setSpacing(12);
    auto* title = new QLabel(sTitle, page);
    title->setObjectName(QStringLiteral("lblPageTitle"));
    layout->addWidget(title);
    layout->addLayout(oContents);
    layout->addStretch();
    return page;
}

} // namespace

// One row ties together a sound's tag, list text, settings key, engine switch and sound name, so a
// new row is enough for the list, the saving and the test button. Tags are not indexes (1004 is
// skipped), so lookups compare them. The table is built once, and the returned reference stays
// valid.
const std::vector<TfrmJOptions::TSoundItem>& TfrmJOptions::SoundItems()
{
    static const std::vector<TSoundItem> items = {
        {1001, "About / Splash", "Sounds_About", &TMahJong_Base::m_bSounds_About, "sound_about"},
        {1002, "Enter Hi-Scores", "Sounds_NewHiScores", &TMahJong_Base::m_bSounds_New_HiScores, "sound_hiscore"},
        {1003, "Game won (applause)", "Sounds_GameWon", &TMahJong_Base::m_bSounds_Game_Won, "sound_won"},
        {1005, "New game", "Sounds_NewGame", &TMahJong_Base::m_bSound_New_Game, "sound_new"},
        {1006, "Pairing tiles", "Sounds_Pairing", &TMahJong_Base::m_bSounds_Pairing, "sound_pairing"},
        {1007, "Redo", "Sounds_Redo", &TMahJong_Base::m_bSounds_Redo, "sound_redo"},
        {1008, "Restart game", "Sounds_Restart", &TMahJong_Base::m_bSounds_Restart, "sound_restart"},
        {1009, "Undo", "Sounds_Undo", &TMahJong_Base::m_bSounds_Undo, "sound_undo"},
    };
    return items;
}

// These texts are also the values stored under Winning_Animations and given to the preview.
// Rewording or translating one means that a saved choice is no longer found in the list.
const QStringList& TfrmJOptions::WinningAnimations()
{
    static const QStringList names = {QStringLiteral("(Random)"), QStringLiteral("Lines"), QStringLiteral("Open order"),
                                      QStringLiteral("Left to right"), QStringLiteral("Up to down"), QStringLiteral("(None)")};
    return names;
}

// Item 0 is the automatic choice and has no letter, so the array is read at iItem - 1: item 1
// gives "X", item 8 gives "N", and 0, -1 or 9 give an empty string.
QString TfrmJOptions::SizeLetterOfItem(int iItem)
{
    return iItem >= 1 && iItem <= int(std::size(kSizeLetters)) ? QLatin1String(kSizeLetters[iItem - 1]) : QString();
}

// The reverse of SizeLetterOfItem: "B" is found at index 4 and gives item 5. An unknown or empty
// letter gives 0, the automatic item.
int TfrmJOptions::ItemOfSizeLetter(const QString& sLetter)
{
    for (int i = 0; i < int(std::size(kSizeLetters)); ++i)
        if (sLetter == QLatin1String(kSizeLetters[i]))
            return i + 1;
    return 0;
}

// The engine is held by reference and must outlive the dialog. Creation order matters: the page
// buttons and the stack must exist before fl_FormCreate, which selects a page and fills the
// controls.
TfrmJOptions::TfrmJOptions(TMahJong_interface& engine, TOptionsActions actions, QWidget* parent)
    : TDlgForm(parent, kClientWidth, kClientHeight), m_oEngine(engine), m_oActions(std::move(actions))
{
    setWindowTitle(QStringLiteral("Options"));
    setObjectName(QStringLiteral("frmJOptions"));
    setStyleSheet(QString::fromLatin1(kStyle));

    // The column of page names on the left.
    auto* pnlPages = new QWidget(this);
    pnlPages->setObjectName(QStringLiteral("pnlPages"));
    // Makes a plain QWidget paint the style sheet's background, here the gradient behind the page
    // names.
    pnlPages->setAttribute(Qt::WA_StyledBackground);
    pnlPages->setFixedWidth(170);
    auto* column = new QVBoxLayout(pnlPages);
    column->setContentsMargins(0, 18, 0, 12);
    column->setSpacing(2);
    const struct {
        const char* sName;
        const char* sText;
    } labels[] = {{"lblButtonSettings", "Settings"}, {"lblButtonDialogs", "Dialogs"}, {"lblButtonAnimations", "Animations"}, {"lblButtonSounds", "Sounds"}};
    int id = 0;
    // A button's place in this array becomes its page number, so the array must keep the same
    // order as the addWidget calls on the stack below.
    for (const auto& label : labels) {
        auto* button = new QToolButton(pnlPages);
        button->setObjectName(QLatin1String(label.sName));
        button->setText(QLatin1String(label.sText));
        // A click toggles the button by itself; ShowPage then sets all the checks again, so
        // clicking the name of the current page leaves it checked.
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The pages are reached from the keyboard too: Tab to a page name and Space, or Ctrl+Tab.
        button->setFocusPolicy(Qt::StrongFocus);
        // A copy for each button; capturing id itself would give every click the final count.
        const int iPage = id++;
        connect(button, &QToolButton::clicked, this, [this, iPage] { ShowPage(iPage); });
        btnPages << button;
        column->addWidget(button);
    }
    column->addStretch();
    // Shift turns Tab into Backtab in Qt, so the backward shortcut has to name Key_Backtab.
    const struct {
        QKeySequence keys;
        int iStep;
    } pageKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), +1},
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                    {QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1},
                    {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto& pageKey : pageKeys) {
        auto* shortcut = new QShortcut(pageKey.keys, this);
        const int iStep = pageKey.iStep;
        connect(shortcut, &QShortcut::activated, this, [this, iStep] {
            // Adding the count keeps the remainder from going negative: with four pages, one step
            // back from page 0 is (0 - 1 + 4) % 4 = 3, and one step on from page 3 is (3 + 1 + 4)
            // % 4 = 0.
            ShowPage((pages->currentIndex() + iStep + pages->count()) % pages->count());
        });
    }

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    // Page numbers follow from this order: Settings 0, Dialogs 1, Animations 2, Sounds 3.
    pages->addWidget(fl_CreateSettingsPage());
    pages->addWidget(fl_CreateDialogsPage());
    pages->addWidget(fl_CreateAnimationsPage());
    pages->addWidget(fl_CreateSoundsPage());

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnOK->setDefault(true);
    for (QPushButton* button : {btnOK, btnCancel})
        button->setMinimumWidth(96);
    connect(btnOK, &QPushButton::clicked, this, &TfrmJOptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmJOptions::btnCancelClick);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 8, 16, 12);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(pages, 1);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("linButtons"));
    line->setFrameShape(QFrame::HLine);
    right->addWidget(line);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlPages);
    layout->addLayout(right, 1);

    // Comes last because it writes into controls on all four pages.
    fl_FormCreate();
}

// ---------------------------------------------------------------- pages

QWidget* TfrmJOptions::fl_CreateSettingsPage()
{
    auto* contents = new QVBoxLayout;
    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel(QStringLiteral("Tile Set Size:")));
    cboTileSize = new QComboBox;
    // The position is what counts: item 0 is automatic and items 1 to 8 follow kSizeLetters. "Size
    // 4 (Normal)" is item 5 and so stands for letter "B". Inserting or moving a line here needs
    // the same change in that array.
    cboTileSize->addItems({QStringLiteral("Automatic (recommended)"), QStringLiteral("Size 8 (Extra large)"), QStringLiteral("Size 7"),
                           QStringLiteral("Size 6 (Large)"), QStringLiteral("Size 5"), QStringLiteral("Size 4 (Normal)"), QStringLiteral("Size 3"),
                           QStringLiteral("Size 2 (Medium)"), QStringLiteral("Size 1 (Small)")});
    cboTileSize->setMinimumWidth(220);
    size->addWidget(cboTileSize);
    size->addStretch();
    contents->addLayout(size);

    auto* undo = new QGroupBox(QStringLiteral("Undo / Redo"));
    auto* undoLayout = new QVBoxLayout(undo);
    rbUndoUnlimited = new QRadioButton(QStringLiteral("Unlimited levels"));
    rbUndoOne = new QRadioButton(QStringLiteral("Only one undo/redo"));
    rbUndoDisable = new QRadioButton(QStringLiteral("Disable"));
    // Once laid out, the three buttons share the group box as parent, which makes them exclude one
    // another; other radio buttons in the dialog aren't affected.
    for (QRadioButton* button : {rbUndoUnlimited, rbUndoOne, rbUndoDisable})
        undoLayout->addWidget(button);
    contents->addWidget(undo);

    chkPartialHiddenCard = new QCheckBox(QStringLiteral("Reveal a partially hidden tile"));
    auto* peek = new QHBoxLayout;
    peek->addWidget(chkPartialHiddenCard);
    auto* note = new QLabel(QStringLiteral("(Ctrl + Click on the tile)"));
    note->setObjectName(QStringLiteral("lblNote"));
    peek->addWidget(note);
    peek->addStretch();
    contents->addLayout(peek);
    // The board has no pop-up menu here; the setting is kept as it is.
    chkMainPopupMenu = new QCheckBox(QStringLiteral("Popup menu in main play area"), this);
    // Though never seen, the box still carries m_bMainPopupMenu from fl_FormCreate to btnOKClick,
    // which writes it back unchanged.
    chkMainPopupMenu->hide();

    auto* statistics = new QHBoxLayout;
    chkDisableStatistics = new QCheckBox(QStringLiteral("Disable all statistics"));
    btnClearStatistics = new QPushButton(QStringLiteral("Clear Statistics..."));
    connect(btnClearStatistics, &QPushButton::clicked, this, &TfrmJOptions::btnClearStatisticsClick);
    statistics->addWidget(chkDisableStatistics);
    statistics->addStretch();
    statistics->addWidget(btnClearStatistics);
    contents->addLayout(statistics);
    return fl_Page(QStringLiteral("Settings"), contents);
}

QWidget* TfrmJOptions::fl_CreateDialogsPage()
{
    auto* contents = new QVBoxLayout;
    auto* confirm = new QGroupBox(QStringLiteral("Show these messages"));
    auto* confirmLayout = new QGridLayout(confirm);
    chkConfirmOnExit = new QCheckBox(QStringLiteral("Confirm on exit"));
    chkConfirmQuitGame = new QCheckBox(QStringLiteral("Confirm quit game"));
    chkConfirmEnterHiScores = new QCheckBox(QStringLiteral("Enter Hi-Scores"));
    chkConfirmGameWon = new QCheckBox(QStringLiteral("Game Won"));
    confirmLayout->addWidget(chkConfirmOnExit, 0, 0);
    confirmLayout->addWidget(chkConfirmQuitGame, 1, 0);
    confirmLayout->addWidget(chkConfirmEnterHiScores, 0, 1);
    confirmLayout->addWidget(chkConfirmGameWon, 1, 1);
    contents->addWidget(confirm);

    auto* exitBox = new QGroupBox(QStringLiteral("What would you like to do upon exiting?"));
    auto* exitLayout = new QVBoxLayout(exitBox);
    rbSaveAndExitSignal = new QRadioButton(QStringLiteral("Display a message for any unfinished games"));
    rbSaveAndExitNone = new QRadioButton(QStringLiteral("Never display a message and:"));
    cboSaveAndExitNone = new QComboBox;
    // The index itself is stored as ConfirmSaveAndExitType, 0 to abandon and 1 to finish later, so
    // the order of these lines is part of the file format.
    cboSaveAndExitNone->addItems({QStringLiteral("Abandon the game (1 loss)"), QStringLiteral("Finish the game later (no loss)")});
    cboSaveAndExitNone->setMinimumWidth(260);
    auto* never = new QHBoxLayout;
    never->addSpacing(24);
    never->addWidget(cboSaveAndExitNone);
    never->addStretch();
    exitLayout->addWidget(rbSaveAndExitSignal);
    exitLayout->addWidget(rbSaveAndExitNone);
    exitLayout->addLayout(never);
    // clicked is sent for the user's clicks but not for setChecked(), so fl_FormCreate has to set
    // the combo box's enabled state itself.
    connect(rbSaveAndExitSignal, &QRadioButton::clicked, this, &TfrmJOptions::rbSaveAndExitClick);
    connect(rbSaveAndExitNone, &QRadioButton::clicked, this, &TfrmJOptions::rbSaveAndExitClick);
    contents->addWidget(exitBox);
    return fl_Page(QStringLiteral("Dialogs"), contents);
}

QWidget* TfrmJOptions::fl_CreateAnimationsPage()
{
    auto* contents = new QVBoxLayout;
    chkRemoveTilesAnimation = new QCheckBox(QStringLiteral("Enable effects on tile removing"));
    contents->addWidget(chkRemoveTilesAnimation);

    auto* deal = new QGroupBox(QStringLiteral("Deal Animation"));
    auto* dealLayout = new QHBoxLayout(deal);
    rbDealAnimationYes = new QRadioButton(QStringLiteral("Yes"));
    rbDealAnimationNo = new QRadioButton(QStringLiteral("No"));
    dealLayout->addWidget(rbDealAnimationYes);
    dealLayout->addSpacing(20);
    dealLayout->addWidget(rbDealAnimationNo);
    dealLayout->addStretch();
    contents->addWidget(deal);

    auto* winning = new QGroupBox(QStringLiteral("Winning animations"));
    auto* winningLayout = new QHBoxLayout(winning);
    cboWinningAnim = new QComboBox;
    cboWinningAnim->setMinimumWidth(170);
    edtWinningTime = new C_TArrowSpinBox;
    edtWinningTime->setRange(0, 3600);
    edtWinningTime->setSingleStep(5);
    edtWinningTime->setAlignment(Qt::AlignRight);
    // Also sent when code changes the value, including the setValue() call inside the handler.
    connect(edtWinningTime, &QSpinBox::valueChanged, this, &TfrmJOptions::edtWinningTimeChange);
    btnWinningPreview = new QPushButton(QStringLiteral("Preview"));
    btnWinningPreview->setToolTip(QStringLiteral("Shows the animation on the board; a click or a key ends it."));
    connect(btnWinningPreview, &QPushButton::clicked, this, &TfrmJOptions::btnWinningPreviewClick);
    winningLayout->addWidget(cboWinningAnim);
    winningLayout->addSpacing(12);
    winningLayout->addWidget(new QLabel(QStringLiteral("Time:")));
    winningLayout->addWidget(edtWinningTime);
    winningLayout->addWidget(new QLabel(QStringLiteral("seconds")));
    winningLayout->addStretch();
    winningLayout->addWidget(btnWinningPreview);
    contents->addWidget(winning);
    return fl_Page(QStringLiteral("Animations"), contents);
}

QWidget* TfrmJOptions::fl_CreateSoundsPage()
{
    auto* contents = new QVBoxLayout;
    // The sense is the reverse of the control's name: a checked box means sounds are off. Loading
    // and saving both negate it.
    chkSoundsEnabled = new QCheckBox(QStringLiteral("Disable all sounds"));
    contents->addWidget(chkSoundsEnabled);
    contents->addWidget(new QLabel(QStringLiteral("Select the sounds you want to enable:")));
    auto* list = new QHBoxLayout;
    lsbSounds = new QListWidget;
    lsbSounds->setObjectName(QStringLiteral("lsbSounds"));
    lsbSounds->setMinimumHeight(200);
    btnSoundsPlay = new QPushButton(QStringLiteral("Test Sound"));
    connect(btnSoundsPlay, &QPushButton::clicked, this, &TfrmJOptions::btnSoundsPlayClick);
    auto* side = new QVBoxLayout;
    side->addWidget(btnSoundsPlay);
    side->addStretch();
    list->addWidget(lsbSounds, 1);
    list->addLayout(side);
    contents->addLayout(list);
    return fl_Page(QStringLiteral("Sounds"), contents);
}

// The one place that switches pages, used by the buttons, the shortcuts and the opening code, so
// the stack and the checked page name stay in step. A number out of range changes nothing.
void TfrmJOptions::ShowPage(int iPage)
{
    if (iPage < 0 || iPage >= pages->count())
        return;
    pages->setCurrentIndex(iPage);
    for (int i = 0; i < btnPages.size(); ++i)
        btnPages.at(i)->setChecked(i == iPage);
}

// ---------------------------------------------------------------- opening

void TfrmJOptions::fl_FormCreate()
{
    ShowPage(kPageSettings);
    ml_bReLoadLayout = false;
    m_bBtnCancel = true;
    const C_TIni* ini = fl_Settings();
    // Without a settings object every key yields its default, so the dialog still opens with
    // usable values.
    auto read = [ini](const char* key, const QString& sDefault) {
        return ini ? ini->ReadString(kPreference, QLatin1String(key), sDefault) : sDefault;
    };
    // Looks at the first letter only, and an empty text matches nothing. Settings tested as "not
    // N" therefore count an empty value as yes, while Disable_Statistics, tested for "Y", counts
    // it as no.
    auto firstIs = [](const QString& s, QChar c) { return !s.isEmpty() && s.at(0) == c; };
    const TMahJong_interface& e = m_oEngine;

    // Settings
    if (read("Automatic_Tile_Size", QStringLiteral("Y")) == QLatin1String("Y"))
        cboTileSize->setCurrentIndex(0);
    else
        cboTileSize->setCurrentIndex(ItemOfSizeLetter(e.m_sTileSet_Size));
    // A size the board had to shrink: none of the list is what the player sees.
    if (!e.m_sOldTileSet_Size.isEmpty())
        cboTileSize->setCurrentIndex(-1);
    // 0 is unlimited, 1 a single level, 2 disabled; btnOKClick writes the same numbers.
    rbUndoUnlimited->setChecked(e.m_iUndoEnabled == 0);
    rbUndoOne->setChecked(e.m_iUndoEnabled == 1);
    rbUndoDisable->setChecked(e.m_iUndoEnabled == 2);
    chkPartialHiddenCard->setChecked(e.m_bShowPartialHiddenTile);
    chkMainPopupMenu->setChecked(e.m_bMainPopupMenu);
    chkDisableStatistics->setChecked(firstIs(read("Disable_Statistics", QStringLiteral("N")), QLatin1Char('Y')));

    // Dialogs
    chkConfirmOnExit->setChecked(!firstIs(read("ConfirmQuit", QStringLiteral("N")), QLatin1Char('N')));
    chkConfirmQuitGame->setChecked(e.m_bConfirmQuitGame);
    chkConfirmEnterHiScores->setChecked(e.m_bConfirmEnterHiScores);
    chkConfirmGameWon->setChecked(!firstIs(read("Show_Game_Won_Dialog_Box", QStringLiteral("Y")), QLatin1Char('N')));
    const bool bSignal = !firstIs(read("ConfirmSaveAndExit", QStringLiteral("N")), QLatin1Char('N'));
    rbSaveAndExitSignal->setChecked(bSignal);
    rbSaveAndExitNone->setChecked(!bSignal);
    bool ok = false;
    // A text that isn't a number, or a number outside the list, selects nothing: "1" picks the
    // second line, while "7" or "abc" gives -1.
    const int iExitType = read("ConfirmSaveAndExitType", QStringLiteral("1")).trimmed().toInt(&ok);
    cboSaveAndExitNone->setCurrentIndex(ok && iExitType >= 0 && iExitType < cboSaveAndExitNone->count() ? iExitType : -1);
    cboSaveAndExitNone->setEnabled(!bSignal);

    // Animations
    chkRemoveTilesAnimation->setChecked(e.m_bRemoveTilesAnimation);
    // Any type other than 0 shows as Yes, and OK then stores it as 1.
    rbDealAnimationYes->setChecked(e.m_iDealAnimationType != 0);
    rbDealAnimationNo->setChecked(e.m_iDealAnimationType == 0);
    cboWinningAnim->clear();
    cboWinningAnim->addItems(WinningAnimations());
    // A stored name that isn't in the list gives -1, an empty selection; the preview then does
    // nothing and OK leaves the stored name alone.
    cboWinningAnim->setCurrentIndex(int(WinningAnimations().indexOf(read("Winning_Animations", QStringLiteral("(Random)")))));
    const int iSeconds = read("Winning_Animations_Time", QString::number(kDefaultWinningTime)).trimmed().toInt(&ok);
    // The spin box clamps to its range, so a stored 5000 shows as 3600; text that isn't a number
    // shows as 30.
    edtWinningTime->setValue(ok ? iSeconds : kDefaultWinningTime);
    edtWinningTime->setEnabled(cboWinningAnim->currentText() != QLatin1String("(None)"));

    // Sounds
    chkSoundsEnabled->setChecked(!e.m_bSounds_Enabled);
    lsbSounds->clear();
    for (const TSoundItem& item : SoundItems()) {
        auto* line = new QListWidgetItem(QLatin1String(item.sText), lsbSounds);
        line->setData(kTagRole, item.iTag);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        // pSwitch is a pointer to a member, so the row picks which of the engine's switches is
        // read; btnOKClick writes through the same pointer.
        line->setCheckState(e.*item.pSwitch ? Qt::Checked : Qt::Unchecked);
    }
}

// ---------------------------------------------------------------- controls

void TfrmJOptions::edtWinningTimeChange()
{
    // Zero is never left standing after a change: stepping down from 5 gives 0, which turns into
    // 10. The setValue() call triggers this handler again, and the second pass stops because the
    // value is no longer 0.
    if (edtWinningTime->value() == 0)
        edtWinningTime->setValue(10);
}

void TfrmJOptions::rbSaveAndExitClick()
{
    // The combo box only matters when no message is shown, so it follows the second radio button.
    cboSaveAndExitNone->setEnabled(rbSaveAndExitNone->isChecked());
}

void TfrmJOptions::btnClearStatisticsClick()
{
    if (!m_oActions.ClearStatistics)
        return;
    fnDialogStepAside(*this, [this] { m_oActions.ClearStatistics(this); });
}

void TfrmJOptions::btnSoundsPlayClick()
{
    // Goes by the selected line, whether or not its box is checked; with no selection nothing is
    // played.
    const QListWidgetItem* line = lsbSounds->currentItem();
    if (!line || !m_oActions.PlaySound)
        return;
    const int iTag = line->data(kTagRole).toInt();
    for (const TSoundItem& item : SoundItems())
        if (item.iTag == iTag)
            m_oActions.PlaySound(QLatin1String(item.sSound));
}

void TfrmJOptions::btnWinningPreviewClick()
{
    // Needs both a preview function in the engine and a chosen animation; the index is -1 when the
    // stored name was unknown.
    if (!m_oEngine.m_oStartWinningAnimationPreview || cboWinningAnim->currentIndex() < 0)
        return;
    // The board shows through: the dialog steps aside until the animation ends or is stopped.
    fnDialogStepAside(*this, [this] {
        // Set aside and zeroed for the length of the preview, then put back, so a value waiting
        // for a real win isn't used up or lost.
        const int iPending = m_oEngine.m_iShowGameWonDialogAfterWinningAnimation;
        m_oEngine.m_iShowGameWonDialogAfterWinningAnimation = 0;
        if (m_oEngine.m_oStartWinningAnimationPreview(cboWinningAnim->currentText(), edtWinningTime->value())) {
            // Waits here while events keep flowing, which the animation needs in order to run. The
            // timer looks at m_bWinningAnimations every 25 ms and quits the loop once it is false;
            // if the preview didn't start, there is no wait at all.
            QEventLoop loop;
            QTimer poll;
            connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
                if (!m_oEngine.m_bWinningAnimations)
                    loop.quit();
            });
            poll.start(25);
            loop.exec();
            // Handles what the animation's end left in the queue before the saved value is
            // restored.
            QApplication::processEvents();
        }
        m_oEngine.m_iShowGameWonDialogAfterWinningAnimation = iPending;
    });
}

// ---------------------------------------------------------------- OK and Cancel

void TfrmJOptions::btnOKClick()
{
    m_bBtnCancel = false;
    TMahJong_interface& e = m_oEngine;
    // With none of the three buttons checked, the result is 0, unlimited.
    const int iUndo = rbUndoDisable->isChecked() ? 2 : rbUndoOne->isChecked() ? 1 : 0;

    // The tile size: automatic, a size of the list, or the size the board shrank from.
    QString sSize;
    bool bAutomatic = false;
    const int iSizeItem = cboTileSize->currentIndex();
    // Only this branch turns automatic mode on. With nothing selected (-1), the size from before
    // the shrinking is taken if there is one, otherwise the engine's default.
    if (iSizeItem == 0) {
        sSize = e.fnTileSetSizeDefault();
        bAutomatic = true;
    } else if (iSizeItem > 0) {
        sSize = SizeLetterOfItem(iSizeItem);
    } else {
        sSize = e.m_sOldTileSet_Size.isEmpty() ? e.fnTileSetSizeDefault() : e.m_sOldTileSet_Size;
    }
    // Must compare before the engine's fields are overwritten below, or no change would ever be
    // seen. Example: a board shrunk from "C" to "B" opens with no selection, sSize becomes "C",
    // which differs from "B", and FormClose reloads the tiles.
    if (sSize != e.m_sTileSet_Size || bAutomatic != e.m_bAutomaticTileSet_Size)
        ml_bReLoadLayout = true;

    const TApplication_Config* config = fnAppConfig();
    // Empty when there is no settings object; the controls still reach the engine then, but saving
    // is skipped at the end.
    const QString sFile = config && config->Ini ? config->Ini->FileName() : QString();
    C_TIniFile ini(sFile);
    ini.WriteString(kPreference, QStringLiteral("Tile_Set_Size"), sSize);
    // Also has to run before the new size is assigned. sSize is a copy, so clearing the old size
    // doesn't empty it.
    if (sSize != e.m_sTileSet_Size)
        e.m_sOldTileSet_Size.clear();
    e.m_sTileSet_Size = sSize;
    e.m_bAutomaticTileSet_Size = bAutomatic;
    ini.WriteString(kPreference, QStringLiteral("Automatic_Tile_Size"), fl_YesNo(bAutomatic));

    // ConfirmQuit, the game-won box, the two save-and-exit keys and the winning animation with its
    // time go to the file only; the other choices are also copied into the engine's fields.
    ini.WriteString(kPreference, QStringLiteral("ConfirmQuit"), fl_YesNo(chkConfirmOnExit->isChecked()));
    ini.WriteString(kPreference, QStringLiteral("ConfirmQuitGame"), fl_YesNo(chkConfirmQuitGame->isChecked()));
    ini.WriteString(kPreference, QStringLiteral("ConfirmEnterHiScores"), fl_YesNo(chkConfirmEnterHiScores->isChecked()));
    ini.WriteString(kPreference, QStringLiteral("Show_Game_Won_Dialog_Box"), fl_YesNo(chkConfirmGameWon->isChecked()));
    ini.WriteInteger(kPreference, QStringLiteral("Undo_Enabled"), iUndo);
    ini.WriteString(kPreference, QStringLiteral("ConfirmSaveAndExit"), fl_YesNo(rbSaveAndExitSignal->isChecked()));
    ini.WriteInteger(kPreference, QStringLiteral("ConfirmSaveAndExitType"), cboSaveAndExitNone->currentIndex());
    ini.WriteString(kPreference, QStringLiteral("Disable_Statistics"), fl_YesNo(chkDisableStatistics->isChecked()));
    ini.WriteString(kPreference, QStringLiteral("Effects_Tile_Removing"), fl_YesNo(chkRemoveTilesAnimation->isChecked()));
    e.m_iDisableStatistics = chkDisableStatistics->isChecked() ? 1 : 0;
    e.m_bConfirmQuitGame = chkConfirmQuitGame->isChecked();
    e.m_bConfirmEnterHiScores = chkConfirmEnterHiScores->isChecked();
    e.m_iUndoEnabled = iUndo;

    // Without a selection the stored name is kept and not overwritten by an empty text.
    if (cboWinningAnim->currentIndex() >= 0)
        ini.WriteString(kPreference, QStringLiteral("Winning_Animations"), cboWinningAnim->currentText());
    ini.WriteInteger(kPreference, QStringLiteral("Winning_Animations_Time"), edtWinningTime->value());
    e.m_bRemoveTilesAnimation = chkRemoveTilesAnimation->isChecked();
    // Assigned before the next line, which writes the engine's field and not the radio button.
    e.m_iDealAnimationType = rbDealAnimationYes->isChecked() ? 1 : 0;
    ini.WriteInteger(kPreference, QStringLiteral("Deal_Animation_Type"), e.m_iDealAnimationType);

    ini.WriteString(kPreference, QStringLiteral("Show_Main_PopUp_Menu"), fl_YesNo(chkMainPopupMenu->isChecked()));
    ini.WriteString(kPreference, QStringLiteral("Show_Partial_Hidden_Tile"), fl_YesNo(chkPartialHiddenCard->isChecked()));
    ini.WriteString(kPreference, QStringLiteral("Sounds_Enabled"), fl_YesNo(!chkSoundsEnabled->isChecked()));
    // Finds each line's row by its tag, then updates the file and the engine's switch together, so
    // the two can't drift apart for a sound.
    for (int i = 0; i < lsbSounds->count(); ++i) {
        const QListWidgetItem* line = lsbSounds->item(i);
        const int iTag = line->data(kTagRole).toInt();
        for (const TSoundItem& item : SoundItems()) {
            if (item.iTag != iTag)
                continue;
            const bool bOn = line->checkState() == Qt::Checked;
            ini.WriteString(kPreference, QLatin1String(item.sKey), fl_YesNo(bOn));
            e.*item.pSwitch = bOn;
        }
    }
    e.m_bMainPopupMenu = chkMainPopupMenu->isChecked();
    e.m_bSounds_Enabled = !chkSoundsEnabled->isChecked();
    e.m_bShowPartialHiddenTile = chkPartialHiddenCard->isChecked();

    // A failed save is reported but not rolled back: the engine already has the new values, and
    // the dialog still closes as accepted.
    if (!sFile.isEmpty() && !ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + sFile);
    accept();
}

void TfrmJOptions::btnCancelClick()
{
    // Nothing needs undoing, because the controls' values haven't been copied anywhere and
    // ml_bReLoadLayout is still false.
    reject();
}

// ---------------------------------------------------------------- closing

void TfrmJOptions::done(int iResult)
{
    FormClose();
    TDlgForm::done(iResult);
}

void TfrmJOptions::FormClose()
{
    // Set before anything else happens, because processEvents() below can deliver another close
    // request and lead back here; the second call must not reload the board again.
    if (m_bClosed)
        return;
    m_bClosed = true;
    hide();
    // Lets the hiding take effect on screen before the reload begins.
    QApplication::processEvents();
    if (!ml_bReLoadLayout)
        return;
    // The steps build on one another and on the values btnOKClick stored: the tile set is loaded,
    // its size settled, then the background made, the tiles painted on it and the windows updated.
    TMahJong_interface& e = m_oEngine;
    e.fnLoadTilesSet(-1, QString());
    bool bDecreased = false;
    e.fnAutomaticTileSetSize(bDecreased, true, e.m_bAutomaticTileSet_Size, e.m_bAutomaticTileSet_Size);
    e.fnCreateBackground(false);
    e.fnPaintAllTiles();
    e.fnUpdateAllForms();
}

void fnOptions_ShowForm(TMahJong_interface& engine, TOptionsActions actions, QWidget* AOwner)
{
    // exec() returns only after the dialog has closed and any reload is done, so the form can live
    // on the stack and its references to the engine stay valid throughout.
    TfrmJOptions form(engine, std::move(actions), AOwner);
    form.exec();
}
