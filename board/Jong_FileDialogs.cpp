/*
 * Shows the open and save dialogs for a numbered kind of file. A switch turns the number into a
 * TDialogKind, whose title, filter and settings key feed the dialog of the message service, and
 * the chosen file's folder is stored for the next time. Saved games are acted on here: opening
 * checks the file and starts the game, saving writes it. For the other kinds the chosen name is
 * just handed back to the caller.
 */
#include "Jong_FileDialogs.h"

#include "C_Files.h"
#include "C_TIni.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "TMahJong_interface.h"
#include "Jong_LayoutFileFormat.h"
#include "Util1.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kParameters = QStringLiteral("Parameters");
// Open and save kinds are numbered separately: 4 opens a saved game in one dialog but exports a
// layout in the other.
constexpr int kOpenSavedGame = 4;
constexpr int kSaveGame = 2;

// Layouts and games share the folder key "Dir_Save", which the save dialog also uses directly; the
// two image kinds get their key from the caller.
struct TDialogKind {
    QString sDescription; // the filter's text before its patterns
    QStringList slExtensions;
    QString sTitle;
    QString sFolderKey;
};

TDialogKind fl_Layouts(const QString& sTitle)
{
    return {QStringLiteral("Tessaline Layouts (*.mjl)"), {QStringLiteral(".mjl")}, sTitle, QStringLiteral("Dir_Save")};
}

TDialogKind fl_Games(const QString& sTitle)
{
    return {QStringLiteral("Tessaline Games (*.mjg)"), {QStringLiteral(".mjg")}, sTitle, QStringLiteral("Dir_Save")};
}

TDialogKind fl_Images(const QString& sTitle, const QString& sFolderKey)
{
    return {QStringLiteral("Image files"),
            {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png")},
            sTitle,
            sFolderKey};
}

// The dialog's filter in the platform's form: "Text (*.a *.b)".
QString fl_PlatformFilter(const TDialogKind& kind)
{
    // Layout and game descriptions already carry their pattern and pass unchanged. "Image files"
    // has none, so it becomes "Image files (*.bmp *.jpg *.jpeg *.png)".
    if (kind.sDescription.contains(QLatin1Char('(')))
        return kind.sDescription;
    QStringList patterns;
    for (const QString& ext : kind.slExtensions)
        patterns << QLatin1Char('*') + ext;
    return kind.sDescription + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString fl_Folder(const QString& sKey)
{
    // Until a folder has been stored under this key, the documents folder is used.
    return C_TIni().ReadString(kParameters, sKey, fnGetMyDocumentsFolder());
}

void fl_RememberFolder(const QString& sKey, const QString& sFile)
{
    // absolutePath drops the file name and the closing slash, so the slash is put back:
    // "/games/a.mjg" is stored as "/games/".
    C_TIni().WriteString(kParameters, sKey, QFileInfo(sFile).absolutePath() + QLatin1Char('/'));
}

// A file of a kind is one whose extension is one of the kind's own. A name without an extension is
// let through: what it holds is checked when it is read.
bool fl_HasKindExtension(const TDialogKind& kind, const QString& sFile)
{
    // suffix is the text after the last dot, so "my.old.MJG" gives "MJG", which matches ".mjg"
    // because case is ignored.
    const QString sSuffix = QFileInfo(sFile).suffix();
    if (sSuffix.isEmpty())
        return true;
    const QString sExt = QLatin1Char('.') + sSuffix;
    for (const QString& ext : kind.slExtensions)
        if (ext.compare(sExt, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The name the save dialog proposed last, for the next time in this session.
QString& fl_LastSaveName()
{
    // One name serves layouts and games alike and lasts until the program ends; it is not written
    // to the settings.
    static QString sName;
    return sName;
}

} // namespace

bool fnIsLoadableGameFile(const QString& sFileName)
{
    // Tested first, so that a missing file gets its own message instead of a loading error.
    if (!fnFileExists(sFileName)) {
        Util1::fnMsg(QStringLiteral("File not found: ") + sFileName);
        return false;
    }
    if (!fnIsReadableLayoutFile(sFileName)) {
        Util1::fnMsg(QStringLiteral("Error loading the file: ") + sFileName);
        return false;
    }
    return true;
}

bool fnShowOpenDialogBox(TMahJong_interface& oJong, int iOpenType, QString& sFilename)
{
    TDialogKind kind;
    switch (iOpenType) {
    case 7:
        kind = fl_Layouts(QStringLiteral("Import Layout"));
        break;
    case kOpenSavedGame:
        kind = fl_Games(QStringLiteral("Open game"));
        break;
    case 20:
        kind = fl_Images(QStringLiteral("Add a Background"), QStringLiteral("Dir_Customized_Backgrounds"));
        break;
    case 21:
        kind = fl_Images(QStringLiteral("Import Image"), QStringLiteral("Dir_Player_Image"));
        break;
    default:
        Util1::fnMsg(QStringLiteral("ODB - Error SH1"));
        kind = fl_Layouts(QString());
        break;
    }
    const QString sFolder = fl_Folder(kind.sFolderKey);
    oJong.fnUpdateAllForms();
    const QString sChosen = fnMessageService().OpenFileName(kind.sTitle, sFolder, fl_PlatformFilter(kind));
    if (sChosen.isEmpty())
        return false;
    // A refused file leaves sFilename and the remembered folder as they were.
    if (!fl_HasKindExtension(kind, sChosen)) {
        Util1::fnMsg(QStringLiteral("File is not valid."));
        return false;
    }
    // From here on the name and folder are kept, even when a damaged game makes the call return
    // false.
    sFilename = sChosen;
    fl_RememberFolder(kind.sFolderKey, sChosen);
    oJong.fnUpdateAllForms();
    if (iOpenType == kOpenSavedGame) {
        // A damaged file is refused before the running game is ended for it.
        if (!fnIsLoadableGameFile(sChosen))
            return false;
        oJong.fnStartGame(kStartSavedGame, -1, oJong.fnCurrentPlayer(), sChosen);
    }
    return true;
}

bool fnShowSaveDialogBox(TMahJong_interface& oJong, int iSaveType, const QString& sInitialFileName, QString& sFileName)
{
    TDialogKind kind;
    switch (iSaveType) {
    case 4:
        kind = fl_Layouts(QStringLiteral("Export Layout"));
        break;
    case kSaveGame:
        kind = fl_Games(QStringLiteral("Save game"));
        break;
    default:
        // An unknown number is reported and then treated as an untitled layout dialog, so the
        // extension list is not empty when front() is called below.
        Util1::fnMsg(QStringLiteral("SDB - Error ST1"));
        kind = fl_Layouts(QString());
        break;
    }
    const QString& sDefaultExt = kind.slExtensions.front();
    // The name given by the caller comes first, then the last one saved in this session, then the
    // layout's own file name. A last name of spaces counts as none.
    QString sProposed = fl_LastSaveName().trimmed().isEmpty() ? oJong.m_sLayoutFileName : fl_LastSaveName();
    if (!sInitialFileName.isEmpty())
        sProposed = sInitialFileName;
    if (!sProposed.contains(sDefaultExt, Qt::CaseInsensitive))
        sProposed += sDefaultExt;

    QString sChosen;
    for (;;) {
        // The folder is read again each round, since the previous round may have stored another.
        // filePath returns an absolute proposed name unchanged, so such a name overrides the
        // folder.
        const QString sStart = QDir(fl_Folder(QStringLiteral("Dir_Save"))).filePath(sProposed);
        sChosen = fnMessageService().SaveFileName(kind.sTitle, sStart, fl_PlatformFilter(kind));
        if (sChosen.isEmpty())
            return false;
        // Typing "castle" for a game gives "castle.mjg", and the existence test below then looks
        // at the final name. Only the file name is searched, so an extension in a folder's name
        // does not count.
        if (!QFileInfo(sChosen).fileName().contains(sDefaultExt, Qt::CaseInsensitive))
            sChosen += sDefaultExt;
        // Name and folder are stored before the question about replacing, so they remain even if
        // the player then gives up.
        fl_LastSaveName() = QFileInfo(sChosen).fileName();
        sFileName = sChosen;
        fl_RememberFolder(QStringLiteral("Dir_Save"), sChosen);
        if (!fnFileExists(sChosen))
            break;
        const auto answer = fnMessageService().Question(QStringLiteral("The file: ") + QFileInfo(sChosen).fileName() + QLatin1Char(' ')
                                                            + QStringLiteral("already exists. Do you want to replace the existing file?"),
                                                        true);
        if (answer == C_TMessageService::Answer::Yes)
            break;
        // Yes leaves the loop and No shows the dialog again with the same name; any other answer
        // cancels the save.
        if (answer != C_TMessageService::Answer::No)
            return false;
        sProposed = QFileInfo(sChosen).fileName();
    }
    // Only a running game is written here, and its result tells whether that worked; an export
    // returns true with the name alone.
    if (iSaveType == kSaveGame)
        return oJong.fnSaveLayout(kSaveGame, sChosen);
    return true;
}
