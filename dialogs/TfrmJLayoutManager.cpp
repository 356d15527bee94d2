/*
 * Runs the dialog that lists the customized layouts, previews the selected one and edits, deletes,
 * duplicates, renames, exports or imports them. The catalogue behind TMahJong_interface links a
 * layout's name to a game number, and the number to a file, so the handlers go from selected name
 * to number to file. After a change they bring the list up to date and refresh the preview through
 * lbChangeSelection. New, Edit and Play do not act while the dialog is open: they record a choice,
 * close it, and fnRunAfterClose carries the choice out.
 */
#include "TfrmJLayoutManager.h"

#include "C_AppHooks.h"
#include "C_Files.h"
#include "C_JGamePreviewEngine.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "Dlg_Icons.h"
#include "Jong_Constants.h"
#include "Jong_FileDialogs.h"
#include "TMahJong_interface.h"
#include "Jong_LayoutFileFormat.h"
#include "TfrmJLayoutSave.h"
#include "Util1.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kOpenLayout = 7;
constexpr int kSaveLayout = 4;

// The selectors match the object names set in the constructor and in the helpers below, so
// renaming a widget there silently loses its style. When the list gains focus its border grows
// from 1 to 2 pixels and its padding shrinks from 2 to 1, so the rows do not shift.
const char* const kManagerStyle = R"(
TfrmJLayoutManager { background: #F4ECDC; }
QWidget#barTools { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7E2519, stop:1 #4F120C);
    border-bottom: 2px solid #C9A24E; }
QWidget#barTools QToolButton { color: #FBEFD6; background: transparent; border: 1px solid transparent; border-radius: 6px;
    padding: 2px 4px; font-size: 9pt; }
QWidget#barTools QToolButton:hover { background: rgba(255, 255, 255, 26); border-color: rgba(255, 230, 180, 60); }
QWidget#barTools QToolButton:pressed { background: rgba(0, 0, 0, 50); }
QWidget#barTools QToolButton:disabled { color: rgba(251, 239, 214, 90); }
QWidget#barTools QToolButton:focus { border-color: #F0D28A; background: rgba(255, 240, 200, 40); }
QWidget#barButtons { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6E1D14, stop:1 #4A100B);
    border-top: 2px solid #C9A24E; }
QWidget#barButtons QPushButton {
    color: #FBEFD6; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8A2C20, stop:1 #5E1610);
    border: 1px solid #C9A24E; border-radius: 5px; padding: 4px 18px; min-width: 64px; }
QWidget#barButtons QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #A3392A, stop:1 #6E1C14); }
QWidget#barButtons QPushButton:pressed { background: #4A100B; }
QWidget#barButtons QPushButton:disabled { color: #A88778; border-color: #7D5A3A; background: #5A1E17; }
QWidget#barButtons QPushButton:focus { border: 2px solid #F0D28A; }
QLabel#lblLayouts { font-weight: bold; }
QLabel#lblLayoutName { font-size: 12pt; font-weight: bold; color: #5E1610; }
QLabel#lblTilesNumber, QLabel#lblLevels { font-weight: bold; }
QListWidget#lbLayouts { color: #3A0A06; background: #FFFAF0; border: 1px solid #C9A24E; border-radius: 4px; outline: 0; padding: 2px; }
QListWidget#lbLayouts:focus { border: 2px solid #8A2C20; padding: 1px; }
QListWidget#lbLayouts::item { padding: 3px 6px; border-radius: 3px; }
QListWidget#lbLayouts::item:selected { color: #FFF4DE; background: #8A2C20; }
QListWidget#lbLayouts::item:hover:!selected { background: #F1E2C4; }
QLabel#imgPreview { border: 1px solid #B8955A; background: #E9DCC2; }
)";

QToolButton* toolButton(const char* sName, const QString& sCaption, TDlgIcon icon, QWidget* parent)
{
    QToolButton* button = TDlgForm::fnToolButton(sCaption, fnDlgIcon(icon), parent);
    button->setObjectName(QLatin1String(sName));
    button->setMinimumWidth(70);
    return button;
}

QLabel* label(const char* sName, const QString& sText, QWidget* parent)
{
    auto* oLabel = new QLabel(sText, parent);
    oLabel->setObjectName(QLatin1String(sName));
    return oLabel;
}

} // namespace

TfrmJLayoutManager::TfrmJLayoutManager(TMahJong_interface& oJong, QWidget* parent) : TDlgForm(parent, 587, 448), m_oJong(oJong)
{
    setObjectName(QStringLiteral("frmJLayoutManager"));
    setWindowTitle(QStringLiteral("Layout Manager"));
    setStyleSheet(QLatin1String(kManagerStyle));

    auto* barTools = new QWidget(this);
    barTools->setObjectName(QStringLiteral("barTools"));
    // Has the plain widget paint the style sheet's gradient and border as its background.
    barTools->setAttribute(Qt::WA_StyledBackground);
    tbNew = toolButton("tbNew", QStringLiteral("New"), TDlgIcon::NewGame, barTools);
    tbEdit = toolButton("tbEdit", QStringLiteral("Edit"), TDlgIcon::EditLayout, barTools);
    tbDelete = toolButton("tbDelete", QStringLiteral("Delete"), TDlgIcon::Delete, barTools);
    tbDuplicate = toolButton("tbDuplicate", QStringLiteral("Duplicate"), TDlgIcon::Duplicate, barTools);
    tbRename = toolButton("tbRename", QStringLiteral("Rename"), TDlgIcon::Rename, barTools);
    tbExport = toolButton("tbExport", QStringLiteral("Export"), TDlgIcon::Export, barTools);
    tbImport = toolButton("tbImport", QStringLiteral("Import"), TDlgIcon::Import, barTools);
    auto* tools = new QHBoxLayout(barTools);
    tools->setContentsMargins(10, 6, 10, 6);
    tools->setSpacing(4);
    for (QToolButton* button : {tbNew, tbEdit, tbDelete, tbDuplicate, tbRename})
        tools->addWidget(button);
    tools->addStretch();
    tools->addWidget(tbExport);
    tools->addWidget(tbImport);

    lblLayouts = label("lblLayouts", QStringLiteral("Customized Layouts:"), this);
    lbLayouts = new QListWidget(this);
    lbLayouts->setObjectName(QStringLiteral("lbLayouts"));
    lbLayouts->setSelectionMode(QAbstractItemView::SingleSelection);
    lbLayouts->setUniformItemSizes(true);
    lblLayoutName = label("lblLayoutName", QString(), this);
    // A layout name is the player's own text; plain text shows characters such as < as typed
    // instead of reading them as markup.
    lblLayoutName->setTextFormat(Qt::PlainText);
    imgPreview = label("imgPreview", QString(), this);
    // The style sheet draws a one pixel border on each side, so two extra pixels let the whole
    // preview fit.
    imgPreview->setFixedSize(C_JGamePreviewEngine::kPreviewWidth + 2, C_JGamePreviewEngine::kPreviewHeight + 2);
    imgPreview->setAlignment(Qt::AlignCenter);
    lblTilesNumber = label("lblTilesNumber", QString(), this);
    lblLevels = label("lblLevels", QString(), this);
    auto* counts = new QGridLayout;
    counts->setHorizontalSpacing(10);
    counts->setVerticalSpacing(4);
    counts->addWidget(new QLabel(QStringLiteral("Tiles number:"), this), 0, 0);
    counts->addWidget(lblTilesNumber, 0, 1);
    counts->addWidget(new QLabel(QStringLiteral("Levels:"), this), 1, 0);
    counts->addWidget(lblLevels, 1, 1);
    counts->setColumnStretch(2, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(lblLayouts);
    left->addWidget(lbLayouts, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(lblLayoutName);
    right->addWidget(imgPreview);
    right->addLayout(counts);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->setContentsMargins(14, 12, 14, 12);
    body->setSpacing(14);
    body->addLayout(left, 1);
    body->addLayout(right);

    auto* barButtons = new QWidget(this);
    barButtons->setObjectName(QStringLiteral("barButtons"));
    barButtons->setAttribute(Qt::WA_StyledBackground);
    btnPlay = fnDialogButton(QStringLiteral("Play"), "btnPlay", true, barButtons);
    btnClose = fnDialogButton(QStringLiteral("Close"), "btnClose", false, barButtons);
    auto* buttons = new QHBoxLayout(barButtons);
    buttons->setContentsMargins(14, 7, 14, 7);
    buttons->addStretch();
    buttons->addWidget(btnPlay);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barTools);
    layout->addLayout(body, 1);
    layout->addWidget(barButtons);

    // FormCreate: the list, the preview engine and the (empty) selection.
    jP = std::make_unique<C_JGamePreviewEngine>();
    // The engine must exist before lbChangeSelection draws with it. The signals are connected
    // further down, so the first refresh is called by hand; with nothing selected it shows the
    // empty frame and disables the buttons that need a layout.
    fnReadFiles();
    lbChangeSelection();

    // A mouse click makes the row current before it selects it: the selection is what counts.
    connect(lbLayouts, &QListWidget::itemSelectionChanged, this, &TfrmJLayoutManager::lbChangeSelection);
    // The handler ignores the item that was clicked and works on the selection, as the Edit button
    // does.
    connect(lbLayouts, &QListWidget::itemDoubleClicked, this, &TfrmJLayoutManager::tbEditClick);
    connect(tbNew, &QToolButton::clicked, this, &TfrmJLayoutManager::tbNewClick);
    connect(tbEdit, &QToolButton::clicked, this, &TfrmJLayoutManager::tbEditClick);
    connect(tbDelete, &QToolButton::clicked, this, &TfrmJLayoutManager::tbDeleteClick);
    connect(tbDuplicate, &QToolButton::clicked, this, &TfrmJLayoutManager::tbDuplicateClick);
    connect(tbRename, &QToolButton::clicked, this, &TfrmJLayoutManager::tbRenameClick);
    connect(tbExport, &QToolButton::clicked, this, &TfrmJLayoutManager::tbExportClick);
    connect(tbImport, &QToolButton::clicked, this, &TfrmJLayoutManager::tbImportClick);
    connect(btnPlay, &QPushButton::clicked, this, &TfrmJLayoutManager::btnPlayClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the preview engine's full type is known, because jP has to be able to delete
// it.
TfrmJLayoutManager::~TfrmJLayoutManager() = default;

// Rebuilds the list from the catalogue with the list's signals blocked, so the preview is not
// redrawn while rows come and go. The selection is lost, so a caller has to follow with
// lbChangeSelection or fnSelectName.
void TfrmJLayoutManager::fnReadFiles()
{
    const QSignalBlocker blocker(lbLayouts);
    lbLayouts->clear();
    QStringList slGames;
    m_oJong.fnCustomGame_List(slGames);
    for (const QString& sLine : slGames) {
        bool ok = false;
        // The lines have fixed columns: the name fills the first 50 and the game number the next
        // 5. A line without a readable number, or with one below kFirstCustomGame, is left out.
        const int iGame = sLine.mid(50, 5).toInt(&ok);
        if (ok && iGame >= kFirstCustomGame)
            lbLayouts->addItem(fnRTrim(sLine.left(50)));
    }
}

// An empty string means that nothing is selected; the handlers rely on that to do nothing.
QString TfrmJLayoutManager::fnSelectedName() const
{
    const QList<QListWidgetItem*> selected = lbLayouts->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// Selects the row with that name, ignoring upper and lower case, or no row when there is none. The
// signals are blocked and the refresh is called once afterwards, so the preview is redrawn even
// when the same row stays selected but its file has changed.
void TfrmJLayoutManager::fnSelectName(const QString& sName)
{
    const QList<QListWidgetItem*> found = lbLayouts->findItems(sName, Qt::MatchFixedString);
    {
        const QSignalBlocker blocker(lbLayouts);
        lbLayouts->setCurrentRow(found.isEmpty() ? -1 : lbLayouts->row(found.first()));
    }
    lbChangeSelection();
}

// Brings the preview, the counts and the buttons in line with the selection. A name without a
// custom game number, or a layout the engine cannot draw, gets the empty frame and blank counts,
// but its buttons stay enabled because they depend on the selection alone.
void TfrmJLayoutManager::lbChangeSelection()
{
    const QString sName = fnSelectedName();
    QImage picture;
    bool bDrawn = false;
    if (!sName.isEmpty()) {
        const int iGame = m_oJong.fnCustomGame_NameToNum(sName);
        // The number is tested first, so the engine is not asked to draw a game that is not a
        // customized layout.
        bDrawn = iGame >= kFirstCustomGame && jP->fnDrawGamePreview(iGame, picture);
    }
    if (bDrawn) {
        lblTilesNumber->setText(QString::number(jP->m_iTilesTotal));
        lblLevels->setText(QString::number(jP->m_iLevelsNumber));
    } else {
        // The preview frame without tiles.
        jP->fnClearGridTile();
        jP->fnPaintAllTiles();
        // Takes the preview-sized area from the top left corner of the engine's canvas.
        picture = jP->m_oCanvas.copy(0, 0, C_JGamePreviewEngine::kPreviewWidth, C_JGamePreviewEngine::kPreviewHeight);
        lblTilesNumber->clear();
        lblLevels->clear();
    }
    lblLayoutName->setText(sName.trimmed());
    imgPreview->setPixmap(QPixmap::fromImage(picture));
    const bool bSelected = !sName.isEmpty();
    // New, Import and Close are not in this list, since they need no selected layout.
    for (QWidget* control : std::initializer_list<QWidget*>{btnPlay, tbEdit, tbDelete, tbDuplicate, tbRename, tbExport})
        control->setEnabled(bSelected);
}

// Notes what to do and for which game, then ends the dialog. The two fields must be set before
// accept, as fnRunAfterClose reads them once exec has returned.
void TfrmJLayoutManager::fl_CloseWith(EAfterClose eAfterClose, int iGame)
{
    m_eAfterClose = eAfterClose;
    m_iAfterCloseGame = iGame;
    accept();
}

void TfrmJLayoutManager::tbNewClick()
{
    // The editor takes the board: the game in progress ends, once the player agrees.
    if (fnAppConfirmQuitGame(QString()))
        fl_CloseWith(EAfterClose::NewLayout, -1);
}

// The player is asked before anything is recorded. A refusal leaves the manager open and the game
// in progress as it was.
void TfrmJLayoutManager::tbEditClick()
{
    const QString sName = fnSelectedName();
    if (!sName.isEmpty() && fnAppConfirmQuitGame(QString()))
        fl_CloseWith(EAfterClose::EditLayout, m_oJong.fnCustomGame_NameToNum(sName));
}

// Unlike New and Edit, this closes without asking whether the current game may end.
void TfrmJLayoutManager::btnPlayClick()
{
    const QString sName = fnSelectedName();
    if (!sName.isEmpty())
        fl_CloseWith(EAfterClose::PlayLayout, m_oJong.fnCustomGame_NameToNum(sName));
}

// Must be called after exec has returned and while the form object still exists, since the choice
// is kept in its fields.
void TfrmJLayoutManager::fnRunAfterClose()
{
    switch (m_eAfterClose) {
    case EAfterClose::Nothing:
        return;
    case EAfterClose::NewLayout:
    case EAfterClose::EditLayout: {
        // Lives until the end of this case, so it spans ending the old game and starting the
        // editor.
        const C_TScreenBusy busy;
        m_oJong.fnUpdateAllForms();
        // The player agreed to end the game before the manager closed.
        m_oJong.fnEndGame();
        m_oJong.fnAfterEndGame();
        // -1 stands for a layout that does not exist yet; editing passes the number found when the
        // button was clicked.
        m_oJong.fnStartLayoutEditor(kLoadEditor, m_eAfterClose == EAfterClose::EditLayout ? m_iAfterCloseGame : -1, QString());
        if (m_oJong.m_oUpdateCaption)
            m_oJong.m_oUpdateCaption();
        return;
    }
    case EAfterClose::PlayLayout:
        m_oJong.fnUpdateAllForms();
        m_oJong.fnStartGame(kStartNewGame, m_iAfterCloseGame, m_oJong.fnCurrentPlayer(), QString());
        return;
    }
}

// Deletes the selected layout after two possible refusals: the question itself, and the one about
// ending a game that uses the layout. Nothing has been removed before both are passed.
void TfrmJLayoutManager::tbDeleteClick()
{
    const QString sName = fnSelectedName();
    if (sName.isEmpty())
        return;
    const auto answer = fnMessageService().Question(QStringLiteral("Are you sure you want to delete the Layout: ") + sName + QLatin1Char('?'), false);
    if (answer != C_TMessageService::Answer::Yes)
        return;
    // Looked up while the name is still in the catalogue; the later steps need the number after
    // the entry has gone.
    const int iGame = m_oJong.fnCustomGame_NameToNum(sName);
    if (!fl_LetGoOfLayout(iGame))
        return;
    const int iRow = lbLayouts->row(lbLayouts->selectedItems().value(0));
    // The catalogue line goes first: when that fails, nothing else is touched.
    if (m_oJong.fnCustomGame_FileDelete(sName, iGame)) {
        {
            const QSignalBlocker blocker(lbLayouts);
            // takeItem hands the item over to the caller, so it has to be deleted here.
            delete lbLayouts->takeItem(iRow);
            // The row that moves up into the gap becomes current. Deleting row 2 of rows 0 to 4
            // selects the former row 3; deleting row 4 leaves four rows, so 4 is out of range and
            // nothing is selected.
            lbLayouts->setCurrentRow(iRow < lbLayouts->count() ? iRow : -1);
        }
        m_oJong.fnDeleteCustomLayout(iGame, sName);
    }
    // Runs after a failed deletion too, so the display matches the list either way. The signals
    // were blocked above, so nothing else would refresh it.
    lbChangeSelection();
}

// Returns true when the layout's file may be removed or replaced: at once if the number is no
// customized layout or not the current game, otherwise after the player agrees and the game has
// been ended. False means the player refused and the caller must stop.
bool TfrmJLayoutManager::fl_LetGoOfLayout(int iGame)
{
    if (iGame < kFirstCustomGame || iGame != m_oJong.m_iGameNum)
        return true;
    if (!fnAppConfirmQuitGame(QString()))
        return false;
    m_oJong.fnEndGame();
    m_oJong.fnAfterEndGame();
    // Nothing may start the layout again once its file is gone.
    m_oJong.m_iGameNum = -1;
    return true;
}

// Asks for a name in a dialog made on first use and returns it, or an empty string if the player
// did not press OK. The dialog serves both renaming and duplicating, so its texts and both mode
// flags are set again before it runs.
QString TfrmJLayoutManager::fl_AskName(bool bRename, const QString& sCaption, const QString& sLabel, const QString& sOldName)
{
    if (!frmJLayoutSave_Created) {
        frmJLayoutSave = new TfrmJLayoutSave(m_oJong, this);
        frmJLayoutSave_Created = true;
    }
    frmJLayoutSave->setWindowTitle(sCaption);
    frmJLayoutSave->lblName->setText(sLabel);
    frmJLayoutSave->edtName->setText(sOldName);
    frmJLayoutSave->m_sOldFileName = sOldName;
    frmJLayoutSave->m_bRenameFile = bRename;
    frmJLayoutSave->m_bDuplicateFile = !bRename;
    fnDialogStepAside(*this, [this] { frmJLayoutSave->exec(); });
    // m_bOKClick is what separates an accepted name from a cancelled dialog, whose edit field
    // would still hold the old name.
    return frmJLayoutSave->m_bOKClick ? frmJLayoutSave->fnName() : QString();
}

// Renames the selected layout, which may mean taking over the name of another one. In that case
// the other layout is released first, then the catalogue is changed, and the replaced layout is
// cleaned up last, once the catalogue change has succeeded.
void TfrmJLayoutManager::tbRenameClick()
{
    const QString sOldName = fnSelectedName();
    if (sOldName.isEmpty())
        return;
    const QString sNewName = fl_AskName(true, QStringLiteral("Rename Layout"), QStringLiteral("New Layout Name:"), sOldName);
    if (sNewName.isEmpty())
        return;
    // Both numbers are read before the catalogue changes, because afterwards the new name no
    // longer leads to the layout it replaced.
    const int iRenamed = m_oJong.fnCustomGame_NameToNum(sOldName);
    const int iReplaced = m_oJong.fnCustomGame_NameToNum(sNewName);
    // True only if the new name belongs to a different customized layout. When both names lead to
    // the same number, the layout would be replacing itself, and nothing must be deleted.
    const bool bReplaces = iReplaced >= kFirstCustomGame && iReplaced != iRenamed;
    // The replaced layout's file goes: so does a game played on it.
    if (bReplaces && !fl_LetGoOfLayout(iReplaced)) {
        // The player kept the game on the other layout, so the rename is dropped and the old
        // selection stays.
        fnSelectName(sOldName);
        return;
    }
    if (!m_oJong.fnCustomGame_NameReplace(sOldName, sNewName)) {
        Util1::fnMsg(QStringLiteral("Error in renaming the file: ") + sOldName + QLatin1Char('\n') + QStringLiteral("to:") + QLatin1Char(' ')
                     + sNewName);
    } else {
        if (const QList<QListWidgetItem*> selected = lbLayouts->selectedItems(); !selected.isEmpty())
            selected.first()->setText(sNewName);
        // The layout the new name belonged to is gone: so are its traces.
        if (bReplaces) {
            m_oJong.fnDeleteCustomLayout(iReplaced, sNewName);
            // The row of the replaced layout has to disappear as well, so the list is read afresh;
            // a plain rename just changes the row's text.
            fnReadFiles();
        }
        // The current game uses the renamed layout, so its stored name has to follow before the
        // caption is rebuilt.
        if (iRenamed == m_oJong.m_iGameNum) {
            m_oJong.m_sLayoutFileName = sNewName;
            if (m_oJong.m_oUpdateCaption)
                m_oJong.m_oUpdateCaption();
        }
    }
    fnSelectName(sNewName);
}

// Copies a layout file byte for byte and tells the player which step failed: missing source,
// reading or writing. The whole content is in memory before the target is touched, so a source
// that cannot be read leaves an existing target alone.
bool TfrmJLayoutManager::fl_CopyLayoutFile(const QString& sSource, const QString& sTarget)
{
    if (!fnFileExists(sSource)) {
        Util1::fnMsg(QStringLiteral("File not found: ") + sSource);
        return false;
    }
    const std::optional<QByteArray> bytes = fnReadLayoutFileBytes(sSource);
    if (!bytes) {
        Util1::fnMsg(QStringLiteral("Error loading the file: ") + sSource);
        return false;
    }
    if (!fnWriteFileAtomic(sTarget, *bytes)) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + sTarget);
        return false;
    }
    return true;
}

// Enters a name in the catalogue and copies a file to the place belonging to its number. The name
// goes first because the target's file name is derived from the number it is given. Returns the
// number, or -1 after a failure; callers compare the result with kFirstCustomGame.
int TfrmJLayoutManager::fl_StoreLayoutFile(const QString& sName, const QString& sSource)
{
    // Must be found out before the name is saved, since afterwards it would have a number in
    // either case. If the copy fails, a new entry is taken out again, while one that existed
    // before is kept.
    const bool bNew = m_oJong.fnCustomGame_NameToNum(sName) < kFirstCustomGame;
    int iGame = -1;
    if (!m_oJong.fnCustomGame_SaveName(sName, iGame) || iGame < kFirstCustomGame) {
        // Asked for after the failure to explain it; when the name itself is acceptable there is
        // no text and no message.
        const QString sReason = m_oJong.fnCustomGame_CheckName(sName);
        if (!sReason.isEmpty())
            Util1::fnMsg(sReason);
        return -1;
    }
    if (!fl_CopyLayoutFile(sSource, m_oJong.fnCustomGame_FileName(iGame))) {
        // No index line without its layout file.
        if (bNew)
            m_oJong.fnCustomGame_FileDelete(sName, iGame);
        return -1;
    }
    return iGame;
}

// The hook is optional: where none is set, the stored preview is left as it is.
void TfrmJLayoutManager::fl_RebuildPreview(int iGame)
{
    if (m_oJong.m_oLayoutFileHooks.CreateGamePreview)
        m_oJong.m_oLayoutFileHooks.CreateGamePreview(iGame);
}

// Copies the selected layout under a name the player enters. The source is checked in two steps,
// catalogue number and then file, so the message can give the name or the path that was not found.
void TfrmJLayoutManager::tbDuplicateClick()
{
    const QString sSource = fnSelectedName();
    if (sSource.isEmpty())
        return;
    const QString sNewName = fl_AskName(false, QStringLiteral("Duplicate Layout"), QStringLiteral("New duplicate Layout Name:"), sSource);
    if (sNewName.isEmpty())
        return;
    const int iSource = m_oJong.fnCustomGame_NameToNum(sSource);
    if (iSource < kFirstCustomGame) {
        Util1::fnMsg(QStringLiteral("File not found: ") + sSource);
    } else if (!fnFileExists(m_oJong.fnCustomGame_FileName(iSource))) {
        Util1::fnMsg(QStringLiteral("File not found: ") + m_oJong.fnCustomGame_FileName(iSource));
    } else {
        const int iGame = fl_StoreLayoutFile(sNewName, m_oJong.fnCustomGame_FileName(iSource));
        if (iGame >= kFirstCustomGame) {
            // The list has to hold the new row before fnSelectName looks for it at the end.
            fnReadFiles();
            fl_RebuildPreview(iGame);
        }
    }
    fnSelectName(sNewName);
}

void TfrmJLayoutManager::tbExportClick()
{
    const QString sName = fnSelectedName();
    if (sName.isEmpty())
        return;
    const QString sSource = m_oJong.fnCustomGame_FileName(m_oJong.fnCustomGame_NameToNum(sName));
    QString sTarget;
    // A cancelled dialog ends the export before anything is written. The layout's name is handed
    // over along with the request.
    if (!fnShowSaveDialogBox(m_oJong, kSaveLayout, sName, sTarget))
        return;
    fl_CopyLayoutFile(sSource, sTarget);
}

// Brings an outside file into the catalogue under its own base name. The checks run from the
// file's content to the name's characters, the catalogue's rules and a possible replacement, and
// any of them can stop the import before something is stored.
void TfrmJLayoutManager::tbImportClick()
{
    QString sFile;
    if (!fnShowOpenDialogBox(m_oJong, kOpenLayout, sFile))
        return;
    // The file passes every check of the layout reader before the catalogue is touched.
    if (!fnIsLoadableGameFile(sFile))
        return;
    // Drops only the last suffix, so a file called "My.Garden.ext" gives the layout name
    // "My.Garden".
    const QString sName = QFileInfo(sFile).completeBaseName();
    if (!fnIsValidFileName(sName)) {
        Util1::fnMsg(TMahJong_Base::fnCustomGame_InvalidCharsText(sName));
        return;
    }
    const QString sReason = m_oJong.fnCustomGame_CheckName(sName);
    if (!sReason.isEmpty()) {
        Util1::fnMsg(sReason);
        return;
    }
    // A name already used by a customized layout needs the player's consent, because storing under
    // it overwrites that layout's file.
    if (m_oJong.fnGameNameToNum(sName) >= kFirstCustomGame && !fnAskReplaceLayout(sName))
        return;
    const int iGame = fl_StoreLayoutFile(sName, sFile);
    // Read again even if storing failed, so the list shows what the catalogue really holds. The
    // preview is rebuilt for a stored layout only.
    fnReadFiles();
    if (iGame >= kFirstCustomGame)
        fl_RebuildPreview(iGame);
    fnSelectName(sName);
}

// Shows the manager and waits until it closes, then carries out the recorded choice. The result of
// exec is not needed, because m_eAfterClose already tells what to do. The form lives on the stack,
// so both calls have to be made before this function returns.
void fnLayoutManager_ShowForm(TMahJong_interface& oJong, QWidget* owner)
{
    TfrmJLayoutManager form(oJong, owner);
    form.exec();
    form.fnRunAfterClose();
}
