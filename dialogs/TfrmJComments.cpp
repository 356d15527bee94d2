/*
 * Edits the notes of one game at a time. The combo box picks the game, fnLoadComments fills the
 * text box and records the game in m_sGameName, and fnSaveComments writes the box back under that
 * recorded name. Picking another game saves first and loads second; "Close" and Escape save and
 * leave. The toolbar buttons only change the text box, so nothing reaches the disk before the next
 * save.
 */
#include "TfrmJComments.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_GameListFill.h"
#include "C_TMessages.h"
#include "Dlg_Icons.h"
#include "TMahJong_Base.h"
#include "TApplicationPlayers.h"
#include "Util1.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

TfrmJComments::TfrmJComments(const TMahJong_Base& engine, const QString& sDataFolder, const QString& sPlayer, QWidget* parent)
    : TDlgForm(parent, 457, 421), m_oEngine(engine), m_sDataFolder(sDataFolder), m_sPlayer(sPlayer)
{
    setWindowTitle(QStringLiteral("Comments"));

    auto* gameCaption = new QLabel(QStringLiteral("Comment for game:"), this);
    cboGames = new QComboBox(this);
    cboGames->setMaxVisibleItems(11);
    cboGames->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* gameRow = new QHBoxLayout;
    gameRow->setSpacing(8);
    gameRow->addWidget(gameCaption);
    gameRow->addWidget(cboGames, 1);

    tbPlayer = fnToolButton(QStringLiteral("Player"), fnDlgIcon(TDlgIcon::Player), this);
    tbDateTime = fnToolButton(QStringLiteral("Date / Time"), fnDlgIcon(TDlgIcon::DateTime), this);
    tbGameNumber = fnToolButton(QStringLiteral("Game Number"), fnDlgIcon(TDlgIcon::GameNumber), this);
    tbClear = fnToolButton(QStringLiteral("Clear"), fnDlgIcon(TDlgIcon::Clear), this);
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(2);
    for (QToolButton* button : {tbPlayer, tbDateTime, tbGameNumber})
        toolbar->addWidget(button);
    toolbar->addStretch();
    toolbar->addWidget(tbClear);

    memComments = new QPlainTextEdit(this);
    // Tab moves on to the next control instead of putting a tab into the notes.
    memComments->setTabChangesFocus(true);

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setMinimumWidth(90);
    btnClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(gameRow);
    layout->addLayout(toolbar);
    layout->addWidget(memComments, 1);
    layout->addLayout(buttons);

    QStringList games;
    engine.fnFillStringsGames(games);
    fnFillCBOGames(cboGames, games, engine.m_sLayoutFileName);
    // When the filling selected no game, the first one is taken. With no games at all the name
    // stays empty, which gives no file name, and so nothing is read or saved.
    if (cboGames->currentIndex() < 0 && cboGames->count() > 0)
        cboGames->setCurrentIndex(0);
    fnLoadComments();

    // Connected after the first load, so filling the combo box above does not set off the save and
    // load of cboGamesChange.
    connect(cboGames, &QComboBox::currentIndexChanged, this, &TfrmJComments::cboGamesChange);
    connect(tbPlayer, &QToolButton::clicked, this, [this] { fnAppendLine(QStringLiteral("[Player: ") + m_sPlayer + QStringLiteral("]")); });
    connect(tbDateTime, &QToolButton::clicked, this, [this] {
        const QLocale locale = QLocale::system();
        const QDateTime now = QDateTime::currentDateTime();
        fnAppendLine(QStringLiteral("[Date: ") + locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(" - Time: ") +
                     locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral("]"));
    });
    connect(tbGameNumber, &QToolButton::clicked, this,
            [this] { fnAppendLine(QStringLiteral("[Game number = ") + m_oEngine.m_sShuffleNumber + QStringLiteral("]")); });
    connect(tbClear, &QToolButton::clicked, this, &TfrmJComments::tbClearClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmJComments::btnCloseClick);
}

// For the folder "data/" and the game "Turtle" the result is "data/Comments_Turtle.rtf". Callers
// have to cope with an empty result, which fnSaveComments takes as nothing to save.
QString TfrmJComments::fnCommentsFileName(const QString& sGameName) const
{
    // A name that would reach outside the data folder has no comments file.
    if (sGameName.isEmpty() || sGameName.contains(QLatin1Char('/')) || sGameName.contains(QChar(0)) || m_sDataFolder.isEmpty())
        return QString();
    return m_sDataFolder + QStringLiteral("Comments_") + sGameName + QStringLiteral(".rtf");
}

void TfrmJComments::fnLoadComments()
{
    m_sGameName = cboGames->currentText();
    const QString file = fnCommentsFileName(m_sGameName);
    // Stays false when there is no file as well as when the read fails; both show an empty box.
    bool read = false;
    QString text = fnFileExists(file) ? QString::fromUtf8(fnReadWholeFile(file, &read)) : QString();
    if (!read)
        text.clear();
    // The file holds one line per line of the text box, each ended by a line feed.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one line feed is taken off, the one fnSaveComments adds. Notes that end in an empty
    // line, "a\n", are stored as "a\n\n" and come back as "a\n".
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    memComments->setPlainText(text);
    // The shuffle number belongs to the game being played, so its button works only when that game
    // is the one selected and has been started. Trailing blanks do not count in the comparison.
    tbGameNumber->setEnabled(fnRTrim(m_sGameName) == fnRTrim(m_oEngine.m_sLayoutFileName) && m_oEngine.m_bStartGame);
}

void TfrmJComments::fnSaveComments()
{
    // The recorded name is used, not the combo box's text: during a change of game the combo box
    // already shows the new game while the text box still holds the old one's notes.
    const QString file = fnCommentsFileName(m_sGameName);
    if (file.isEmpty())
        return;
    const QString text = memComments->toPlainText();
    // An emptied box removes the file instead of leaving one with a lone line feed.
    if (text.isEmpty()) {
        fnDeleteFile(file);
        return;
    }
    // UTF-8, so every character the box can hold reads back unchanged.
    if (!fnWriteFileAtomic(file, (text + QLatin1Char('\n')).toUtf8()))
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + file);
}

void TfrmJComments::cboGamesChange()
{
    // This order matters: loading first would overwrite both the unsaved text and the name it
    // belongs to.
    fnSaveComments();
    fnLoadComments();
}

void TfrmJComments::fnAppendLine(const QString& line)
{
    // Always at the end, whatever the caret's place.
    memComments->appendPlainText(line);
}

void TfrmJComments::tbClearClick()
{
    // A confirmed clear empties the box only; the file itself is deleted by the next save.
    if (fnMessageService().Confirm(QStringLiteral("Delete all comments for the game:") + QLatin1Char('\n') + cboGames->currentText() +
                                   QStringLiteral("?")))
        memComments->clear();
}

void TfrmJComments::btnCloseClick()
{
    fnSaveComments();
    accept();
}

void TfrmJComments::keyPressEvent(QKeyEvent* event)
{
    // Escape presses "Close"; the title bar's close box leaves without saving.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Going through the button saves the notes, and returning here keeps the dialog's own
        // Escape handling from rejecting without a save. Escape with a modifier key goes to the
        // base class.
        btnClose->click();
        return;
    }
    TDlgForm::keyPressEvent(event);
}

void fnComments_ShowForm(const TMahJong_Base& engine, QWidget* owner)
{
    const TApplication_Config* config = fnAppConfig();
    QString folder = config ? config->m_sDataFolder : QString();
    // An unknown folder is left empty, since fnCommentsFileName recognises that and then gives no
    // file; the editor still opens.
    if (!folder.isEmpty())
        fnAddBackSlash(folder);
    const QString player = config && config->Player ? config->Player->fUsername : QString();
    TfrmJComments editor(engine, folder, player, owner);
    editor.exec();
}
