/*
 * Runs a dialog that picks one picture from a strip of covers, with a group list at the left and a
 * slider below. The owner fills fSelImageList and the option fields, then calls CreateVars, which
 * restores the saved size, puts the codes of the shown group into fImagesDisplayed and makes their
 * covers. Wheel, keys and clicks move the slider, whose signal leads to SetCoverIndex; that keeps
 * CoverIndex, the slider and fImageSelected on the same cover. The first show and a group change
 * lay the covers out in two passes, the near ones first.
 */
#include "TfrmSelectImageFlow.h"

#include "C_InternetCommand.h"
#include "C_PickerLook.h"
#include "C_PictureLoader.h"
#include "C_TBusyIndicator.h"
#include "C_TIniFile.h"
#include "C_TScreen.h"
#include "C_TStretchedBar.h"
#include "C_TWindowPlacement.h"
#include "C_TWindowPretouch.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The selectors use the object names given in the constructor, so a widget renamed there loses its
// look.
const char* const kFlowStyle = R"(
QFrame#RectangleLeft {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5E1A12, stop:1 #3A0D08);
    border-right: 1px solid #C9A24E;
}
QListWidget#lbGroups { background: transparent; border: none; color: #F6E7C8; outline: none; padding-top: 8px; }
QListWidget#lbGroups::item { padding: 6px 10px; margin: 1px 8px; border-radius: 5px; }
QListWidget#lbGroups::item:hover { background: rgba(255, 240, 210, 0.10); }
QListWidget#lbGroups::item:selected {
    color: #3A0A06; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F3D48A, stop:1 #C9A24E);
}
QFrame#RectangleImportImage { background: rgba(0, 0, 0, 0.22); border-top: 1px solid #8A6A30; }
QFrame#TrackBarPanel { background: rgba(20, 4, 2, 0.55); border: 1px solid #C9A24E; border-radius: 12px; }
QSlider#TrackBar1::groove:horizontal { height: 4px; background: #2A0A06; border: 1px solid #7D5A3A; border-radius: 3px; }
QSlider#TrackBar1::sub-page:horizontal { background: #C9A24E; border-radius: 3px; }
QSlider#TrackBar1::handle:horizontal {
    width: 16px; margin: -7px 0; border-radius: 8px; border: 1px solid #7A5A1A;
    background: qradialgradient(cx:0.4, cy:0.35, radius:0.7, stop:0 #FFF1C8, stop:1 #D9A848);
}
QLabel#lblImageName { color: #F6E7C8; }
)";

// A slim light bar on the dark group list.
const char* const kGroupsScrollBarStyle = R"(
QScrollBar:vertical { background: transparent; width: 8px; margin: 4px 2px 4px 0; border: none; }
QScrollBar::handle:vertical { background: rgba(246, 231, 200, 0.35); border-radius: 3px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; background: none; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)";

} // namespace

TfrmSelectImageFlow::TfrmSelectImageFlow(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setStyleSheet(fnPickerStyleSheet() + QString::fromLatin1(kFlowStyle));
    setMinimumSize(560, 360);
    QFont barFont(fnGetHeaderFontName());
    barFont.setPixelSize(13);

    Viewport3D1 = new C_TCoverFlowStrip(this);
    Viewport3D1->OnCoverMouseDown = [this](C_TCoverFlowStrip::TCover& cover, bool bOnPicture) {
        fl_CoverMouseDown(cover.sID, cover.iTag, bOnPicture);
    };
    Viewport3D1->OnWheel = [this](int iNotches) {
        // Goes through the slider, which clamps the value and signals the move. At cover 5, one
        // notch of +1 leads to cover 4, and at cover 0 it changes nothing.
        if (!Busy())
            TrackBar1->setValue(CoverIndex - iNotches);
    };
    Viewport3D1->OnRequestPicture = [this](const QString& sID) { fl_RequestPicture(sID); };

    lblImageName = new QLabel(Viewport3D1);
    lblImageName->setObjectName(QStringLiteral("lblImageName"));
    QFont nameFont(fnGetHeaderFontName());
    nameFont.setPixelSize(17);
    nameFont.setBold(true);
    lblImageName->setFont(nameFont);
    // Lets clicks on the name fall through to the strip beneath it.
    lblImageName->setAttribute(Qt::WA_TransparentForMouseEvents);

    RectangleBottom = new C_TStretchedBar(this);
    RectangleBottom->SetPicture(fnPickerLibraryPicture(QStringLiteral("sel_game_bottom")));
    TrackBarPanel = new QFrame(RectangleBottom);
    TrackBarPanel->setObjectName(QStringLiteral("TrackBarPanel"));
    TrackBar1 = new QSlider(Qt::Horizontal, TrackBarPanel);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // Page Up and Page Down move by five covers.
    TrackBar1->setPageStep(5);
    TrackBar1->setCursor(Qt::PointingHandCursor);
    auto* trackLayout = new QVBoxLayout(TrackBarPanel);
    trackLayout->setContentsMargins(14, 4, 14, 4);
    trackLayout->addWidget(TrackBar1);
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    btnOK = new QPushButton(QStringLiteral("OK"), RectangleBottom);
    btnOK->setFont(barFont);
    btnOK->setDefault(true);
    btnOK->setCursor(Qt::PointingHandCursor);
    fnMarkPickerControl(btnOK);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });

    RectangleLeft = new QFrame(this);
    RectangleLeft->setObjectName(QStringLiteral("RectangleLeft"));
    lbGroups = new QListWidget(RectangleLeft);
    lbGroups->setObjectName(QStringLiteral("lbGroups"));
    QFont groupFont(fnGetHeaderFontName());
    groupFont.setPixelSize(13);
    lbGroups->setFont(groupFont);
    lbGroups->setFocusPolicy(Qt::StrongFocus);
    lbGroups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbGroups->setTextElideMode(Qt::ElideRight);
    lbGroups->verticalScrollBar()->setStyleSheet(QString::fromLatin1(kGroupsScrollBarStyle));
    lbGroups->setCursor(Qt::PointingHandCursor);
    // A mouse click makes the row current before it selects it: the selection is what counts.
    connect(lbGroups, &QListWidget::itemSelectionChanged, this, [this] { lbGroupsChange(); });
    RectangleImportImage = new QFrame(RectangleLeft);
    RectangleImportImage->setObjectName(QStringLiteral("RectangleImportImage"));
    btnImportImage = new QPushButton(QStringLiteral("Import Image"), RectangleImportImage);
    btnDeleteImportedImage = new QPushButton(QStringLiteral("Delete Image"), RectangleImportImage);
    auto* importLayout = new QVBoxLayout(RectangleImportImage);
    importLayout->setContentsMargins(12, 10, 12, 12);
    importLayout->setSpacing(8);
    for (QPushButton* button : {btnImportImage, btnDeleteImportedImage}) {
        button->setFont(barFont);
        // Buttons in a dialog are auto-default otherwise, and a focused one would take the Enter
        // key from OK.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        fnMarkPickerControl(button);
        importLayout->addWidget(button);
    }
    connect(btnImportImage, &QPushButton::clicked, this, [this] { btnImportImageClick(); });
    connect(btnDeleteImportedImage, &QPushButton::clicked, this, [this] { btnDeleteImportedImageClick(); });
    auto* leftLayout = new QVBoxLayout(RectangleLeft);
    leftLayout->setContentsMargins(0, 0, 1, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(lbGroups, 1);
    leftLayout->addWidget(RectangleImportImage);

    AniIndicator1 = new C_TBusyIndicator(this);

    // The designed size, in the middle of the screen.
    resize(kDesignWidth, kDesignHeight);
    move((fnGetScreenWidth() - kDesignWidth) / 2, (fnGetScreenHeight() - kDesignHeight) / 2);
    // Qt holds back the resize event of a hidden window until it shows, so the first layout is
    // done by hand. It touches nearly every child, so all of them have to exist by now.
    fl_LayOut();
}

TfrmSelectImageFlow::~TfrmSelectImageFlow() = default;

// ---------------------------------------------------------------- building

void TfrmSelectImageFlow::fl_ApplyFactors()
{
    // The strip keeps its own copies of these values, so a factor changed after CreateVars has no
    // effect on it until this runs again.
    Viewport3D1->FFactor = FFactor;
    Viewport3D1->FDivFac = FDivFac;
    Viewport3D1->FFactorCoverWidth = FFactorCoverWidth;
    Viewport3D1->FFactorCoverHeight = FFactorCoverHeight;
    Viewport3D1->fAllowEnlargePreview = fAllowEnlargePreview;
}

// Call it once the list, the selected code, the options and the settings names are set. The order
// matters: the factors go to the strip before it gets covers, the size is read before the window
// is prepared, and LoadImages chooses the codes that AddFiles turns into covers.
void TfrmSelectImageFlow::CreateVars()
{
    RectangleImportImage->setVisible(fEnableImportImages);
    fl_ApplyFactors();
    LoadFromINI();
    // Sized now: the screen picture is made while the covers are listed (a window to be maximised
    // waits for its size).
    if (!(FWindowState & Qt::WindowMaximized))
        C_TWindowPretouch::PrepareBeforeShowing(this);
    LoadImages();
    AddFiles();
    EnableControls();
}

QString TfrmSelectImageFlow::SelectedGroup() const
{
    const QList<QListWidgetItem*> selected = lbGroups->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void TfrmSelectImageFlow::SelectGroup(const QString& sGroup)
{
    // Marking a row from code would otherwise run lbGroupsChange and rebuild the covers a second
    // time.
    const QSignalBlocker blocker(lbGroups);
    const QList<QListWidgetItem*> found = lbGroups->findItems(sGroup, Qt::MatchExactly);
    if (found.isEmpty()) {
        lbGroups->setCurrentRow(-1);
        return;
    }
    lbGroups->setCurrentItem(found.first());
}

void TfrmSelectImageFlow::LoadImages()
{
    // Filling the list is not a change of group.
    const QSignalBlocker blocker(lbGroups);
    // Taken before the first row is added, because that row would make the list look filled
    // already. Later calls keep the rows and only choose the pictures again.
    const bool bFirstFill = lbGroups->count() == 0;
    if (bFirstFill && fCreateAllImagesFolder)
        lbGroups->addItem(kAllImages);

    // A marked row decides the group. Without one, it is the group that holds the selected
    // picture, or the first row when nothing known is selected.
    QString sGroup = SelectedGroup();
    if (sGroup.isEmpty()) {
        const int iSelected = fSelImageList.IndexOf(fImageSelected);
        if (fImageSelected.isEmpty() || iSelected < 0)
            sGroup = lbGroups->count() > 0 ? lbGroups->item(0)->text() : QString();
        else if (fSelImageList.IsImported(fImageSelected))
            sGroup = kMyImages;
        else if (fCreateAllImagesFolder)
            sGroup = kAllImages;
        else
            sGroup = fSelImageList.Category.at(iSelected);
    }
    // With custom loading the owner provides fImagesDisplayed, so it is left untouched.
    if (fCustomLoadImages)
        return;

    fImagesDisplayed.clear();
    QStringList groups;
    for (int i = 0; i < lbGroups->count(); ++i)
        groups << lbGroups->item(i)->text();
    for (int i = 0; i < fSelImageList.Count(); ++i) {
        const QString& sCategory = fSelImageList.Category.at(i);
        const bool bImported = fSelImageList.Imported.at(i) == QLatin1String("y");
        // Reached when there is no row at all yet: the first picture's category becomes the group
        // shown.
        if (sGroup.isEmpty())
            sGroup = sCategory;
        bool bShow = false;
        // "All" leaves the imported pictures out; they show under kMyImages.
        if (sGroup == kAllImages)
            bShow = !bImported;
        else if (sGroup == kMyImages)
            bShow = bImported;
        else
            bShow = sCategory == sGroup;
        if (bShow)
            fImagesDisplayed << fSelImageList.Code.at(i);
        // Each category gets one row, in the order of its first picture. Categories A, B, A give
        // the rows A and B.
        if (bFirstFill && !sCategory.isEmpty() && !groups.contains(sCategory)) {
            groups << sCategory;
            lbGroups->addItem(sCategory);
        }
    }
    if (bFirstFill) {
        for (const QString& sExtra : fGroups)
            if (!groups.contains(sExtra)) {
                groups << sExtra;
                lbGroups->addItem(sExtra);
            }
        if (fEnableImportImages && !groups.contains(kMyImages))
            lbGroups->addItem(kMyImages);
    }
    // The group shown is the one marked in the list.
    if (SelectedGroup() != sGroup)
        SelectGroup(sGroup);
}

void TfrmSelectImageFlow::AddFiles()
{
    SetBusy(true);
    // The covers are made anew for each group, so a TCover pointer must not be kept across this
    // call.
    Viewport3D1->Clear();
    lblImageName->clear();
    btnOK->setEnabled(false);
    CoverIndex = 0;
    int iSelected = 0;
    for (int p = 0; p < fImagesDisplayed.size(); ++p) {
        const QString& sID = fImagesDisplayed.at(p);
        // The tag is the cover's place in fImagesDisplayed; clicks and ImageGetTag rely on it to
        // find the slider value.
        C_TCoverFlowStrip::TCover& cover = Viewport3D1->AddCover(sID, p);
        const int i = fSelImageList.IndexOf(sID);
        const QString sName = i >= 0 ? fSelImageList.Name.at(i) : QString();
        if (sID == fImageSelected) {
            iSelected = p;
            ShowLabelImageName(sName);
        } else if (fImageSelected.isEmpty() && p == 0) {
            ShowLabelImageName(sName);
        }
        Viewport3D1->FadeIn(cover);
    }
    SetBusy(false);
    // Enabled even for an empty group, so EnableControls has to follow to settle the final state.
    btnOK->setEnabled(true);
    // Sets only the slider. The covers move to the selected picture later, in FirstDisplayItems.
    fl_SetTrackBar(int(fImagesDisplayed.size()) - 1, iSelected);
}

void TfrmSelectImageFlow::fl_SetTrackBar(int iMaximum, int iValue)
{
    // Changing the maximum can change the value too, and either signal would start an animated
    // move. An empty group passes -1 as its maximum, which becomes 0.
    const QSignalBlocker blocker(TrackBar1);
    TrackBar1->setMaximum(std::max(0, iMaximum));
    TrackBar1->setValue(iValue);
    TrackBar1->show();
    if (isVisible())
        TrackBar1->setFocus();
}

void TfrmSelectImageFlow::EnableControls()
{
    // An empty group has nothing to take.
    btnOK->setEnabled(!fImagesDisplayed.isEmpty() && !Viewport3D1->Covers().empty());
    // Deleting is offered only in the group of imported pictures, and only with a cover there to
    // delete.
    btnDeleteImportedImage->setEnabled(lbGroups->count() > 0 && SelectedGroup() == kMyImages && !fImageSelected.isEmpty()
                                       && !Viewport3D1->Covers().empty());
}

// ---------------------------------------------------------------- first display

bool TfrmSelectImageFlow::VisibleFalseItem(const QString& aSelected, const QString& aItem) const
{
    // Compares places in the whole list. If kReducedReach were 5, a selection at 20 would let 16
    // to 24 through. An empty selection has place -1, so 0 to 3 would pass.
    const qsizetype a = fImagesDisplayed.indexOf(aSelected);
    const qsizetype b = fImagesDisplayed.indexOf(aItem);
    return std::abs(a - b) < kReducedReach;
}

// Shows the covers around the selection first and lets waiting events, paints among them, run
// before the full set is laid out. Those events can include user input, so the second pass reads
// fImageSelected afresh.
void TfrmSelectImageFlow::FirstDisplayReduced(const QString& aImageSelected)
{
    FirstDisplayItems(true, aImageSelected);
    QApplication::processEvents();
    FirstDisplayItems(false, aImageSelected);
}

void TfrmSelectImageFlow::FirstDisplayItems(bool bReduce, const QString& aImageSelected)
{
    if (bReduce) {
        fImagesDisplayedSave = fImagesDisplayed;
        QStringList reduced;
        for (const QString& sID : fImagesDisplayedSave)
            if (VisibleFalseItem(aImageSelected, sID))
                reduced << sID;
        // Replaced only after the loop, because VisibleFalseItem looks up its places in
        // fImagesDisplayed.
        fImagesDisplayed = reduced;
        for (const auto& cover : Viewport3D1->Covers())
            if (!fImagesDisplayed.contains(cover->sID)) {
                cover->bVisible = false;
                // The real tag comes back in the second pass, which numbers the full list again.
                cover->iTag = 0;
            }
    } else {
        fImagesDisplayed = fImagesDisplayedSave;
    }
    int n = 0;
    int iRemembered = 0;
    for (int i = 0; i < fImagesDisplayed.size(); ++i) {
        const QString& sID = fImagesDisplayed.at(i);
        C_TCoverFlowStrip::TCover* cover = Viewport3D1->GetCoverByID(sID);
        if (!cover)
            continue;
        cover->bVisible = true;
        // Tags count on from 0 within the present set. With a reach of 5, the picture at place 20
        // has tag 4 in the reduced pass and 20 in the full one.
        cover->iTag = n;
        if (sID == fImageSelected)
            iRemembered = i;
        ++n;
    }
    // Strip, slider and index all start from 0, so that SetCoverIndex moves from a known place.
    // When the remembered cover is 0, LayOut has already put it in the middle.
    CoverIndex = 0;
    Viewport3D1->LayOut(0);
    fl_SetTrackBar(n - 1, 0);
    SetCoverIndex(iRemembered, false);
}

// ---------------------------------------------------------------- moving

void TfrmSelectImageFlow::SetCoverIndex(int AIndex, bool Animate)
{
    // Moves before the window shows are made at once, whatever the caller asks.
    const bool bAnimate = Animate && isVisible();
    const std::vector<C_TCoverFlowStrip::TCover*> shown = Viewport3D1->DisplayedCovers();
    // With nothing to show, fImageSelected keeps its value; after a group change that is empty, so
    // an empty group has no selection.
    if (shown.empty() || fImagesDisplayed.isEmpty()) {
        fl_SetTrackBar(TrackBar1->maximum(), CoverIndex);
        lblImageName->clear();
        Viewport3D1->update();
        ShowLabelImageName(QStringLiteral("No data to display"));
        return;
    }
    // The smaller count bounds the index, so it is valid in both lists. With three covers, 7
    // becomes 2 and -1 becomes 0.
    const int iLast = int(std::min<size_t>(shown.size(), size_t(fImagesDisplayed.size()))) - 1;
    const int N = std::clamp(AIndex, 0, iLast);
    if (N != CoverIndex)
        Viewport3D1->MoveCovers(CoverIndex, N, bAnimate);
    CoverIndex = N;
    const QString& sID = shown.at(size_t(N))->sID;
    const int i = fSelImageList.IndexOf(sID);
    ShowLabelImageName(i >= 0 ? fSelImageList.Name.at(i) : QString());
    fImageSelected = sID;
    // The thumb stays on the cover in the middle, so the keys go on from there.
    if (TrackBar1->value() != N) {
        const QSignalBlocker blocker(TrackBar1);
        // Reached when the move did not come from the slider. The blocker keeps this from calling
        // SetCoverIndex again.
        TrackBar1->setValue(N);
    }
}

void TfrmSelectImageFlow::ShowLabelImageName(const QString& sDesc)
{
    lblImageName->setText(fDisplayImageName ? sDesc : QString());
    lblImageName->adjustSize();
    // The label is centred by its own width, so each new text needs a new layout.
    fl_LayOut();
}

C_TCoverFlowStrip::TCover* TfrmSelectImageFlow::GetCoverByID(const QString& ID) const
{
    return Viewport3D1->GetCoverByID(ID);
}

int TfrmSelectImageFlow::ImageGetTag(const QString& ID) const
{
    const C_TCoverFlowStrip::TCover* cover = GetCoverByID(ID);
    // -1 stands for no such cover; SetCoverIndex clamps it to the first one.
    return cover ? cover->iTag : -1;
}

// ---------------------------------------------------------------- input

void TfrmSelectImageFlow::fl_RequestPicture(const QString& sID)
{
    // Read and decoded on a worker while the cover shows its card; a picture read before shows at
    // once, one that could not be read is tried again.
    const int index = fSelImageList.IndexOf(sID);
    const QString sKey = fSelImageList.ImageKey(index);
    C_PictureLoader& loader = C_PictureLoader::Instance();
    if (const std::optional<QImage> ready = loader.Result(sKey); ready && !ready->isNull()) {
        // Queued, so the strip gets the picture after its own request has returned, not in the
        // middle of it. The id is captured instead of the cover, which may be gone by then.
        QMetaObject::invokeMethod(this, [this, sID, picture = *ready] { Viewport3D1->SetPicture(sID, picture); }, Qt::QueuedConnection);
        return;
    }
    loader.Request(sKey, fSelImageList.ImageJob(index), this, [this, sID](const QImage& picture) { Viewport3D1->SetPicture(sID, picture); });
}

bool TfrmSelectImageFlow::Busy() const
{
    return AniIndicator1->Running();
}

void TfrmSelectImageFlow::SetBusy(bool bBusy)
{
    AniIndicator1->SetEnabled(bBusy);
}

void TfrmSelectImageFlow::TrackBar1Change()
{
    SetCoverIndex(TrackBar1->value(), true);
}

void TfrmSelectImageFlow::fl_CoverMouseDown(const QString& sID, int iTag, bool bOnPicture)
{
    if (Busy())
        return;
    // The selected cover is the one in the middle, so a click on its picture accepts it. A click
    // beside that picture sets the slider to the value it has, which signals nothing.
    if (sID == fImageSelected && bOnPicture) {
        btnOKClick();
        return;
    }
    TrackBar1->setValue(iTag);
}

void TfrmSelectImageFlow::btnOKClick()
{
    if (FOnBtnOKClick)
        FOnBtnOKClick(this);
}

void TfrmSelectImageFlow::btnImportImageClick()
{
    if (FOnBtnImportImageClick)
        FOnBtnImportImageClick(this);
}

void TfrmSelectImageFlow::btnDeleteImportedImageClick()
{
    if (FOnBtnDeleteImageClick)
        FOnBtnDeleteImageClick(this);
}

void TfrmSelectImageFlow::lbGroupsChange()
{
    if (FOnGroupsChange)
        FOnGroupsChange(this);
    else
        GroupsChange();
}

void TfrmSelectImageFlow::GroupsChange()
{
    // A change that comes while the dialog is busy is dropped, not kept for later.
    if (Busy())
        return;
    SetBusy(true);
    LoadImages();
    if (!fCustomLoadImages)
        AddFiles();
    EnableControls();
    // Cleared after the covers are rebuilt, so that no old picture is looked for in the new group.
    // FirstDisplayItems then falls back to place 0, and SetCoverIndex selects the first cover.
    fImageSelected.clear();
    FirstDisplayReduced(QString());
    EnableControls();
    SetBusy(false);
}

// ---------------------------------------------------------------- window

void TfrmSelectImageFlow::LoadFromINI()
{
    // Without a file name the size set by the owner stays, and the window is not maximised.
    if (fIniFileName.isEmpty())
        return;
    const C_TIniFile ini(fIniFileName);
    // The keys are built from fIniIdent, as in SelectPlayerFlow_Width, and SaveToINI has to use
    // the same names.
    const int iWidth = ini.ReadInteger(fIniSection, fIniIdent + QStringLiteral("_Width"), width(), 1, kScreenPlaceLimit);
    const int iHeight = ini.ReadInteger(fIniSection, fIniIdent + QStringLiteral("_Height"), height(), 1, kScreenPlaceLimit);
    // A size from the file is kept on the screen's free area, the window centred in it.
    const QRect place = C_TWindowPlacement::fnClientOnScreen(this, std::nullopt, iWidth, iHeight);
    resize(place.size());
    move(place.topLeft());
    bool ok = false;
    // Read as text, so anything that is not a number counts as not maximised. The state is only
    // remembered here; showEvent applies it.
    const int iMaximized = ini.ReadString(fIniSection, fIniIdent + QStringLiteral("_Maximized"), QStringLiteral("0")).toInt(&ok);
    FWindowState = ok && iMaximized != 0 ? Qt::WindowMaximized : Qt::WindowNoState;
}

void TfrmSelectImageFlow::SaveToINI()
{
    if (fIniFileName.isEmpty())
        return;
    C_TIniFile ini(fIniFileName);
    const bool bMaximized = isMaximized();
    // A maximised window keeps the size it returns to.
    const QSize size = bMaximized && normalGeometry().isValid() ? normalGeometry().size() : this->size();
    ini.WriteInteger(fIniSection, fIniIdent + QStringLiteral("_Width"), size.width());
    ini.WriteInteger(fIniSection, fIniIdent + QStringLiteral("_Height"), size.height());
    ini.WriteString(fIniSection, fIniIdent + QStringLiteral("_Maximized"), bMaximized ? QStringLiteral("1") : QStringLiteral("0"));
    ini.UpdateFile();
}

void TfrmSelectImageFlow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later shows, such as after being minimised, keep the covers and the selection as they are.
    if (!FFirstLoad)
        return;
    FFirstLoad = false;
    // Only the maximised bit is compared, and the state is set only when it differs.
    if ((windowState() & Qt::WindowMaximized) != (FWindowState & Qt::WindowMaximized))
        setWindowState(FWindowState);
    SetBusy(true);
    if (FOnFirstLoad)
        FOnFirstLoad(this);
    // CreateVars has made the covers, but their first placing waits until now, when the window is
    // showing.
    FirstDisplayReduced(fImageSelected);
    EnableControls();
    SetBusy(false);
    TrackBar1->setFocus();
}

void TfrmSelectImageFlow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fl_LayOut();
}

void TfrmSelectImageFlow::fl_LayOut()
{
    const int W = width();
    const int H = height();
    const int left = kLeftPanelWidth;
    RectangleBottom->setGeometry(0, H - kBottomBarHeight, W, kBottomBarHeight);
    RectangleLeft->setGeometry(0, 0, left, H - kBottomBarHeight);
    Viewport3D1->setGeometry(left, 0, W - left, H - kBottomBarHeight);

    btnOK->adjustSize();
    // OK is at least 110 wide, but a longer text set by the owner can widen it. Its place is
    // worked out before the slider's, which has to end left of it.
    btnOK->resize(std::max(btnOK->width(), 110), btnOK->height());
    btnOK->move(W - 14 - btnOK->width(), (kBottomBarHeight - btnOK->height()) / 2 + 1);
    // The track bar's panel sits under the middle of the strip, clear of the OK button.
    const int middle = left + (W - left) / 2;
    // Half the panel's width is the least of a quarter of the strip, 260 and the room up to 12
    // pixels before OK, but at least 40. If the left panel were 210 wide, a 930 wide window with a
    // 110 wide button would give 180, 260 and 224, so the panel would run from 390 to 750.
    const int trackHalf = std::max(40, std::min({(W - left) / 4, 260, btnOK->x() - 12 - middle}));
    TrackBarPanel->setGeometry(middle - trackHalf, (kBottomBarHeight - 30) / 2 + 1, 2 * trackHalf, 30);

    const QSize label = lblImageName->sizeHint();
    // A name wider than the strip starts at its left edge instead of at a negative place.
    lblImageName->setGeometry(std::max(0, int(std::trunc((Viewport3D1->width() - label.width()) / 2.0))),
                              Viewport3D1->height() - 10 - label.height(), label.width(), label.height());
    AniIndicator1->move(W - 20 - AniIndicator1->width(), H - kBottomBarHeight - 20 - AniIndicator1->height());
}

void TfrmSelectImageFlow::done(int result)
{
    // done can run more than once for a dialog, but the settings are written the first time only,
    // before QDialog::done hides the window.
    if (!m_bSaved) {
        m_bSaved = true;
        SaveToINI();
    }
    QDialog::done(result);
}
