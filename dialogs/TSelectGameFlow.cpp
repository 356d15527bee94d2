/*
 * Runs a modal cover-flow window for choosing a game. The constructor reads the catalogue, fills
 * the form's groups and covers and sets its callbacks; ShowForm then blocks until the window
 * closes, and the caller takes the choice from the form. The number column of a catalogue line is
 * the key throughout: it identifies the cover, its preview file and the finished picture. Pictures
 * travel apart from the list: the viewport asks for one and the shared preview loader delivers it
 * later by signal. A failed catalogue read ends the constructor early, so Error() has to be
 * checked before ShowForm.
 */
#include "TSelectGameFlow.h"

#include "C_Files.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewLoader.h"
#include "C_SelectGameItems.h"
#include "C_TCoverFlowStrip.h"
#include "CodePage1252.h"
#include "TMahJong_Base.h"
#include "Jong_GameCatalogueLines.h"
#include "TfrmSelectImageFlow.h"
#include "Util1.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

using namespace CatalogueColumns;
// The catalogue is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxHandOffBytes = 1024 * 1024;

// A catalogue line as the menu command writes it: the name, then a 5-digit number and a 3-digit type.
bool fl_IsCatalogueLine(const QString& sLine)
{
    // Anchored at the start only, so whatever follows the eight digits is accepted.
    static const QRegularExpression columns(QStringLiteral("^\\d{5}\\d{3}"));
    return sLine.size() >= kTypeAt + 3 && columns.match(sLine.mid(kNumberAt)).hasMatch();
}

} // namespace

TSelectGameFlow::TSelectGameFlow(const QString& aPathData, const QString& aPathPreviewFiles, const QString& aPlayer,
                                 const QString& aImageSelected, QWidget* owner)
    : fPathData(aPathData), fPathPreviewFiles(aPathPreviewFiles), fPlayer(aPlayer), fImageSelected(aImageSelected)
{
    // File names are appended to both folders by plain concatenation, so the closing separator has
    // to be there first.
    fnAddBackSlash(fPathData);
    fnAddBackSlash(fPathPreviewFiles);
    m_oGames = std::make_unique<TMahJong_Base>();
    frmSelectImageFlow = std::make_unique<TfrmSelectImageFlow>(owner);
    TfrmSelectImageFlow& form = *frmSelectImageFlow;
    form.fCustomLoadImages = true;
    form.fDisplayImageName = true;
    form.fAllowEnlargePreview = false;
    form.fEnableImportImages = false;
    form.fCreateAllImagesFolder = false;
    // On failure m_sError is set and the form keeps neither covers nor callbacks.
    if (!FillGamesList())
        return;
    FillGroups();
    FillImageList(kSelectGameFirstLoad);
    form.fImageSelected = aImageSelected;
    form.setWindowTitle(QStringLiteral("Select Game"));
    form.fIniFileName = fPathData + QStringLiteral("cnfg.dat");
    form.fIniSection = QStringLiteral("FormsData");
    form.fIniIdent = QStringLiteral("SelectGameFlow");
    form.FFactor = 0.7;
    form.FFactorCoverWidth = 0.8;
    form.FFactorCoverHeight = 1.5;
    form.btnOK->setText(QStringLiteral("Play"));
    form.CreateVars();
    form.FOnGroupsChange = [this](TfrmSelectImageFlow*) { lbGroupsChange(); };
    form.FOnBtnOKClick = [this](TfrmSelectImageFlow*) { btnOKClick(); };
    form.FOnFirstLoad = [this](TfrmSelectImageFlow*) { FirstLoad(); };
    form.Viewport3D1->OnRequestPicture = [this](const QString& sCode) { RequestPicture(sCode); };
    // m_oReceiver is the context object: the connection ends with it, and as the last member
    // declared it is destroyed before the form, so the lambda cannot run on a deleted window. The
    // loader reports a plain number, which is padded back to the cover's code, 42 to "00042".
    QObject::connect(&fnGamePreviewLoader(), &C_JGamePreviewLoader::PreviewReady, &m_oReceiver, [this](int iGame, const QImage& oPicture) {
        frmSelectImageFlow->Viewport3D1->SetPicture(fnIntToStrZero(iGame, kNumberWidth), oPicture);
    });
}

TSelectGameFlow::~TSelectGameFlow()
{
    // Covers no longer shown need no previews; those already drawing still reach the cache.
    fnGamePreviewLoader().fnCancelRequests();
}

bool TSelectGameFlow::FillGamesList()
{
    const QString sPath = fPathData + QStringLiteral("qxvgl.dat");
    bool ok = false;
    const qint64 iSize = fnFileSize(sPath);
    // ok turns true only through the read, so a missing or oversized file skips it and ends in the
    // same error as a failed read.
    const QByteArray bytes = iSize >= 0 && iSize <= kMaxHandOffBytes ? fnReadWholeFile(sPath, &ok) : QByteArray();
    if (!ok) {
        m_sError = QStringLiteral("Error loading the file: ") + sPath;
        return false;
    }
    QStringList lines;
    QSet<QString> numbers;
    // "\r\n" stands first among the alternatives so that a Windows line end splits once, not
    // twice.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // A line that is not a catalogue line names no game; a game listed again is one cover, its first line.
    for (const QString& sLine : fn8BitToStr(bytes).split(lineEnd))
        if (fl_IsCatalogueLine(sLine) && !numbers.contains(sLine.mid(kNumberAt, kNumberWidth))) {
            numbers.insert(sLine.mid(kNumberAt, kNumberWidth));
            lines << sLine;
        }
    m_oGames->m_slGames = lines;
    return true;
}

void TSelectGameFlow::FillGroups()
{
    frmSelectImageFlow->lbGroups->addItems(fnSelectGameGroups());
}

// The first-load group builds the form's whole image list and shows all of it. Any other group
// leaves that list alone and replaces only the codes to display, so the first-load call has to
// come first.
void TSelectGameFlow::FillImageList(const QString& sGroup)
{
    TfrmSelectImageFlow& form = *frmSelectImageFlow;
    const QStringList entries = fnCreateSelectGameItems(sGroup, *m_oGames, fPlayer);
    if (sGroup == kSelectGameFirstLoad) {
        form.fSelImageList.Clear();
        for (const QString& sEntry : entries) {
            const QString sCode = sEntry.mid(kNumberAt, kNumberWidth);
            form.fSelImageList.AddItem_File(sCode, fnRTrim(sEntry.left(kNameWidth)), QString(),
                                            fl_PreviewFile(sCode));
        }
    }
    form.fImagesDisplayed.clear();
    for (const QString& sEntry : entries)
        form.fImagesDisplayed << sEntry.mid(kNumberAt, kNumberWidth);
}

// The code goes in with its leading zeros: "00042" gives "G0100042.jpg" in the preview folder.
QString TSelectGameFlow::fl_PreviewFile(const QString& sCode) const
{
    return fPathPreviewFiles + QStringLiteral("G01") + sCode + QStringLiteral(".jpg");
}

void TSelectGameFlow::RequestPicture(const QString& sCode)
{
    // Read (or drawn when missing) on a worker: the cover shows a card until it comes.
    fnGamePreviewLoader().fnRequest(sCode.toInt(), fl_PreviewFile(sCode));
}

void TSelectGameFlow::ShowForm()
{
    frmSelectImageFlow->exec();
}

void TSelectGameFlow::lbGroupsChange()
{
    TfrmSelectImageFlow& form = *frmSelectImageFlow;
    QApplication::processEvents();
    // The list stays disabled while its covers are rebuilt, so a second group cannot be clicked in
    // the middle of a change.
    form.lbGroups->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The displayed codes must be replaced before GroupsChange is told of the new group.
    FillImageList(form.SelectedGroup());
    form.GroupsChange();
    form.lblImageName->show();
    QApplication::restoreOverrideCursor();
    form.lbGroups->setEnabled(true);
}

void TSelectGameFlow::btnOKClick()
{
    // Only this flag tells "Play" from any other way of closing; SelectGameFlow_ShowModal reads it
    // after the window has gone.
    fBtnOKClicked = true;
    frmSelectImageFlow->accept();
}

void TSelectGameFlow::FirstLoad() {}

QString SelectGameFlow_ShowModal(const QString& aPathData, const QString& aPathPreviewFiles, const QString& aPlayer,
                                 const QString& aImageSelected, QWidget* owner)
{
    // The flow lives on the stack, so each return path also runs its destructor, which cancels the
    // preview requests still waiting.
    TSelectGameFlow flow(aPathData, aPathPreviewFiles, aPlayer, aImageSelected, owner);
    if (!flow.Error().isEmpty())
        return QStringLiteral("ERROR: ") + flow.Error();
    flow.ShowForm();
    if (flow.fBtnOKClicked)
        return flow.frmSelectImageFlow->fImageSelected;
    return QStringLiteral(" ");
}
