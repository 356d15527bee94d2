/*
 * Sets up the cover-flow dialog for choosing a player's picture and turns the chosen cover into a
 * picture id. The constructor fills the picture list and the options, calls CreateVars to build
 * the covers, then hooks the OK, import and delete buttons to its own methods. Import and delete
 * change both the stored pictures and the dialog's list, then rebuild the view through
 * fl_ShowMyImages. SelectPlayerFlow_ShowModal runs the whole cycle and gives an empty id unless OK
 * was pressed with a cover selected.
 */
#include "TSelectPlayerFlow.h"

#include "C_AppHooks.h"
#include "C_App_Config.h"
#include "C_Files.h"
#include "C_TIni.h"
#include "C_TMessages.h"
#include "TApplicationPlayers.h"
#include "TGraphicsPack.h"
#include "TfrmSelectImageFlow.h"

#include <QListWidget>
#include <QPushButton>

namespace {

const QString kPlayersIndex = QStringLiteral("common_players");
const QString kPackPlayersIndex = QStringLiteral("common_players_gp1");
const QString kPlayersPack = QStringLiteral("s01");

} // namespace

TSelectPlayerFlow::TSelectPlayerFlow(const QString& aImageSelected, QWidget* owner)
    : frmSelectImageFlow(std::make_unique<TfrmSelectImageFlow>(owner))
{
    TfrmSelectImageFlow& form = *frmSelectImageFlow;
    // Comes before CreateVars, which takes the present width and height as defaults when the
    // settings file has none.
    form.resize(kWidth, kHeight);
    fl_FillList();
    form.fImageSelected = TApplicationPlayers::PlayerImage2ResName(aImageSelected);
    form.fEnableImportImages = true;
    form.fCreateAllImagesFolder = true;
    form.fDisplayImageName = false;
    form.setWindowTitle(QStringLiteral("Select Player"));
    form.btnOK->setText(QStringLiteral("Select"));
    form.fIniFileName = C_TIni().FileName();
    form.fIniSection = QStringLiteral("FormsData");
    form.fIniIdent = QStringLiteral("SelectPlayerFlow");
    form.FFactor = 0.7;
    form.FFactorCoverWidth = 0.7;
    form.FFactorCoverHeight = 0.9;
    form.fAllowEnlargePreview = true;
    // Needs the list, the selected code and the options set above: it reads them while it builds
    // the groups and covers.
    form.CreateVars();
    // The callbacks hold this, which stays valid because the chooser can't be copied and owns the
    // form.
    form.FOnBtnOKClick = [this](TfrmSelectImageFlow*) { btnOKClick(); };
    form.FOnBtnImportImageClick = [this](TfrmSelectImageFlow*) { btnImportImageClick(); };
    form.FOnBtnDeleteImageClick = [this](TfrmSelectImageFlow*) { btnDeleteImageClick(); };
    form.FOnFirstLoad = [this](TfrmSelectImageFlow*) { FirstLoad(); };
}

// Defined here, where TfrmSelectImageFlow is a complete type, as the unique_ptr needs for deleting
// it.
TSelectPlayerFlow::~TSelectPlayerFlow() = default;

void TSelectPlayerFlow::fl_FillList()
{
    TSelImageList& list = frmSelectImageFlow->fSelImageList;
    list.AddImagesFromDll(fnGetInstallationFolder() + fnGetDllName(fnApp_MainDllFileName()), kPlayersIndex, false);
    // The pack is optional: without it nothing is added.
    const TApplication_Config* config = fnAppConfig();
    if (config && config->GraphicsPack)
        list.AddImagesFromDll(config->GraphicsPack->GetInstallationFolder() + fnGetDllName(kPlayersPack), kPackPlayersIndex, true);
    list.AddImagesImported(TApplicationPlayers::fnPlayerImagesFolder());
}

void TSelectPlayerFlow::btnOKClick()
{
    // The flag, not the result of exec, later tells OK from closing the window.
    fBtnOKClicked = true;
    frmSelectImageFlow->accept();
}

void TSelectPlayerFlow::FirstLoad() {}

void TSelectPlayerFlow::fl_ShowMyImages(const QString& sCode)
{
    TfrmSelectImageFlow& form = *frmSelectImageFlow;
    const QList<QListWidgetItem*> found = form.lbGroups->findItems(TfrmSelectImageFlow::kMyImages, Qt::MatchExactly);
    // Making another row current changes the selection, and that signal runs GroupsChange. When
    // the row is current already no signal comes, so GroupsChange is called directly to rebuild
    // the covers.
    if (!found.isEmpty() && form.lbGroups->currentItem() != found.first())
        form.lbGroups->setCurrentItem(found.first());
    else
        form.GroupsChange();
    // Done after the rebuild, which gives the covers their new tags and selects the first one. A
    // code without a cover has tag -1, which SetCoverIndex brings up to 0.
    if (!sCode.isEmpty())
        form.SetCoverIndex(form.ImageGetTag(sCode), false);
    form.EnableControls();
}

void TSelectPlayerFlow::btnImportImageClick()
{
    TfrmSelectImageFlow& form = *frmSelectImageFlow;
    TApplicationPlayers players;
    const QString sCode = players.fnImportPlayerImage();
    if (sCode.isEmpty())
        return;
    // The path is joined without a separator, so the folder name has to end with one.
    form.fSelImageList.AddItem_Imported(sCode, TApplicationPlayers::fnPlayerImagesFolder() + sCode + QStringLiteral(".png"));
    fl_ShowMyImages(sCode);
}

void TSelectPlayerFlow::btnDeleteImageClick()
{
    TfrmSelectImageFlow& form = *frmSelectImageFlow;
    // A copy, because the rebuild at the end clears fImageSelected and selects another cover.
    const QString sCode = form.fImageSelected;
    // Only the player's own pictures can go.
    if (sCode.isEmpty() || !form.fSelImageList.IsImported(sCode))
        return;
    // Asked while the picture is still in the list: after Delete the id would no longer get its
    // "cust_" prefix.
    const QStringList slPlayers = fPlayersUsingImage ? fPlayersUsingImage(SelectedImageId()) : QStringList();
    if (fnMessageService().Question(fnDeleteQuestion(slPlayers), false) != C_TMessageService::Answer::Yes)
        return;
    form.fSelImageList.Delete(sCode);
    TApplicationPlayers::DeleteCustomImage(sCode);
    fl_ShowMyImages(QString());
}

QString TSelectPlayerFlow::fnDeleteQuestion(const QStringList& slPlayers)
{
    if (slPlayers.isEmpty())
        return kDeleteQuestion;
    return QStringLiteral("The selected image is the picture of: ") + slPlayers.join(QStringLiteral(", ")) + QLatin1Char('\n')
           + QStringLiteral("The default picture will take its place.") + QLatin1Char('\n') + kDeleteQuestion;
}

QString TSelectPlayerFlow::SelectedImageId() const
{
    const TfrmSelectImageFlow& form = *frmSelectImageFlow;
    const QString& sCode = form.fImageSelected;
    // IndexOf gives a negative number for an unknown code, hence the check before GP is read; such
    // a code ends up with "stnd_". An imported code ending in 00012 gives "cust_00012".
    const int i = form.fSelImageList.IndexOf(sCode);
    QString sPrefix = QStringLiteral("stnd_");
    if (form.fSelImageList.IsImported(sCode))
        sPrefix = QStringLiteral("cust_");
    else if (i >= 0 && form.fSelImageList.GP.at(i) == QLatin1String("y"))
        sPrefix = QStringLiteral("gpst_");
    return sPrefix + sCode.right(5);
}

QString SelectPlayerFlow_ShowModal(const QString& aImageSelected, QWidget* owner,
                                   const std::function<QStringList(const QString& sImageId)>& fnPlayersUsingImage)
{
    TSelectPlayerFlow chooser(aImageSelected, owner);
    chooser.fPlayersUsingImage = fnPlayersUsingImage;
    chooser.frmSelectImageFlow->exec();
    if (!chooser.fBtnOKClicked || chooser.frmSelectImageFlow->fImageSelected.isEmpty())
        return QString();
    return chooser.SelectedImageId();
}
