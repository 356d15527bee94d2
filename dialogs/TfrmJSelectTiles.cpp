/*
 * Shows the tile sets of a catalogue as a paged grid and makes the chosen one the engine's current
 * set. CreateVar must run before the window is shown: it creates the grid, finds the set in use
 * and loads the saved filter. A filter change turns catalogue records into fixed-width grid items;
 * a click or Enter leads to btnOKClick, which checks the choice and has ImageToTile write it to
 * the engine and the settings. Closing saves the window's own settings and destroys the grid, so
 * the pointer and key handlers test for a null grid first.
 */
#include "TfrmJSelectTiles.h"

#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_GridKeys.h"
#include "C_JSelectTiles.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "C_TPictureWidget.h"
#include "C_TScreen.h"
#include "C_TStretchedBar.h"
#include "TMahJong_Base.h"
#include "TTilesList.h"
#include "TfrmJMoreGraphicsPackFull.h"
#include "Util1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QVariantAnimation>

namespace {

const QString kPreference = QStringLiteral("Preference");
const QString kPrefix = QStringLiteral("Select_Tile_Set");
// Becomes the engine's tile set number when the chosen record names a pack; which set it is then
// stands in the Additional_Tile_Set setting.
constexpr int kPackTileSet = -103;
// One past the four filter numbers 1 to 4, so FilterNum2Name(5) falls back to "All Tiles".
constexpr int kUnknownFilter = 5;
// Fields of a catalogue record.
constexpr int kFieldKind = 1;
constexpr int kFieldPreview = 2;
constexpr int kFieldPack = 3;
constexpr int kFieldCode = 4;
constexpr int kFieldNumber = 6;

// The pointer belongs to the application configuration. It is null when there is none, and callers
// then use defaults and skip writing.
C_TIni* fl_Settings()
{
    TApplication_Config* config = fnAppConfig();
    return config ? config->Ini.get() : nullptr;
}

// Any kind other than "M" counts as matching. The leading blank is needed, because btnOKClick
// joins the text directly to "from" and "to".
QString fl_Family(const QString& sKind)
{
    return sKind == QLatin1String("M") ? QStringLiteral(" MahJong Type") : QStringLiteral(" Matching Type");
}

} // namespace

TfrmJSelectTiles::TfrmJSelectTiles(TMahJong_Base& engine, QWidget* parent)
    : TfrmJPagedPicker(QStringLiteral("Select Tiles"), parent), m_oEngine(engine)
{
    m_bSlideOldPageOut = true;
    imgMain->OnMouseMove = [this](int x, int y) { imgMainMouseMove(x, y); };
    imgMain->OnMouseDown = [this](int x, int y) { imgMainMouseDown(x, y); };
    imgMain->OnDblClick = [this] { imgMainDblClick(); };
    // Leaving the picture is passed on as a point outside it, so the hover mark is taken off by
    // the same path as a move off the cells.
    imgMain->OnLeave = [this] { imgMainMouseMove(-1, -1); };
    // The grid takes the keys: the arrows move the choice, Enter takes it.
    imgMain->setFocusPolicy(Qt::StrongFocus);
    imgMain->OnKeyPress = [this](int iKey) { return imgMainKeyPress(iKey); };
    {
        // Adding names would select the first one; the combo is to stay without a choice until
        // CreateVar sets the saved filter.
        const QSignalBlocker blocker(cboFilter);
        cboFilter->addItems(FilterNames());
        cboFilter->setCurrentIndex(-1);
    }
    connect(cboFilter, &QComboBox::currentIndexChanged, this, [this] { cboFilterChange(); });
    chkShowStartUp = BarCheckBox(QStringLiteral("Show at Startup"));
}

TfrmJSelectTiles::~TfrmJSelectTiles() = default;

// The order is part of the contract: the index selects the case in fl_Records and the grid's
// FSortType, and index plus one is what the settings store.
const QStringList& TfrmJSelectTiles::FilterNames()
{
    static const QStringList names = {QStringLiteral("All Tiles"), QStringLiteral("MahJong Tiles Only"),
                                      QStringLiteral("Matching Tiles Only"), QStringLiteral("Selected Tiles")};
    return names;
}

// Numbers count from 1: 3 gives "Matching Tiles Only", while 0 or 5 gives "All Tiles".
QString TfrmJSelectTiles::FilterNum2Name(int iFilter)
{
    return iFilter >= 1 && iFilter <= FilterNames().size() ? FilterNames().at(iFilter - 1) : FilterNames().front();
}

// The inverse of FilterNum2Name: "Selected Tiles" is at index 3 and gives 4. An unknown or empty
// name gives 5, which reads back as "All Tiles".
int TfrmJSelectTiles::FilterName2Num(const QString& sFilter)
{
    const qsizetype i = FilterNames().indexOf(sFilter);
    return i < 0 ? kUnknownFilter : int(i) + 1;
}

// The first test needs only one small side, the second needs both within limits. A 1024 x 768
// screen gives 735 x 600, 1366 x 768 fails the second test by its width and gives 965 x 600, and
// 1920 x 1080 gives 990 x 735.
QSize TfrmJSelectTiles::fnDefaultClientSize(int W, int H)
{
    if (W <= 800 || H <= 600)
        return QSize(675, 490);
    if (W <= 1024 && H <= 768)
        return QSize(735, 600);
    if (W < 1440 || H < 900)
        return QSize(965, 600);
    return QSize(990, 735);
}

// Null before CreateVar and again after FormClose.
C_TSelectImages* TfrmJSelectTiles::Grid() const
{
    return m_oPreviewImages.get();
}

void TfrmJSelectTiles::PlaceBarControls(int /*iWidth*/, int /*iTopMiddle*/, int iBottomMiddle)
{
    // Sits 18 pixels to the left of chkAnimated, which must therefore have its place already. The
    // size is adjusted first because both coordinates depend on it.
    chkShowStartUp->adjustSize();
    chkShowStartUp->move(chkAnimated->x() - 18 - chkShowStartUp->width(), iBottomMiddle - chkShowStartUp->height() / 2);
}

// ---------------------------------------------------------------- opening

void TfrmJSelectTiles::CreateVar()
{
    m_oPreviewImages = std::make_unique<C_JSelectTiles>();
    C_JSelectTiles& grid = *m_oPreviewImages;
    grid.FToolbarBottom = kTopBarHeight;
    // The lower limit keeps the bottom edge of the grid area from rising above its top edge in a
    // very low window.
    grid.FStatusBarTop = std::max(kTopBarHeight, height() - kBottomBarHeight);
    grid.FSortType = 0;
    // Needs the grid, since it stores the number of the set in use there, and has to come before
    // the list is built and laid out.
    TileToImage();

    const C_TIni* ini = fl_Settings();
    ReadWindowPlace(kPrefix, fnDefaultClientSize(fnGetScreenWidth(), fnGetScreenHeight()));
    chkShowStartUp->setChecked(!ini || ini->ReadString(kPreference, kPrefix + QStringLiteral("_Startup"), QStringLiteral("Y")) == QLatin1String("Y"));
    const int iFilter = ini ? ini->ReadInteger(kPreference, kPrefix + QStringLiteral("_Filter"), kUnknownFilter) : kUnknownFilter;
    {
        // The window lays itself out when it first shows.
        const QSignalBlocker blocker(cboFilter);
        cboFilter->setCurrentIndex(cboFilter->findText(FilterNum2Name(iFilter)));
    }
    // The signal was blocked above, so the list is built by this one direct call, even if the
    // index did not change.
    cboFilterChange();
    // Key of the set in use, or empty when TileToImage did not find it in the catalogue.
    FSelectNameStart = FPreviousTileNum >= 0 ? fnIntToStrZero(FPreviousTileNum, C_TSelectImages::kKeyLength) : QString();
    imgMain->setFocus();
}

// Finds the catalogue number and kind of the engine's current set. The code comes from the
// settings for an additional set, otherwise, or without settings, from the engine's number.
void TfrmJSelectTiles::TileToImage()
{
    const C_TIni* ini = fl_Settings();
    const QString sCode = m_oEngine.m_bAdditionalTileSet && ini
                              ? ini->ReadString(kPreference, QStringLiteral("Additional_Tile_Set"), QString())
                              : fnIntToStrZero(m_oEngine.m_iTileSet_Number, 3);
    QString sNumber, sKind;
    // Cleared first, so a failed lookup leaves -1 and an empty kind: btnOKClick then asks no
    // question about a changed kind.
    FPreviousTileNum = -1;
    FPreviousTileType.clear();
    if (TTilesList().Cod2Desc(sCode, kFieldNumber, kFieldKind, sNumber, sKind)) {
        FPreviousTileNum = sNumber.toInt();
        FPreviousTileType = sKind;
    }
    // The first layout goes to the page of the set in use and marks it.
    m_oPreviewImages->RunningGameNum = FPreviousTileNum;
}

// Takes the combo's index, not the stored filter number. Index 0 and anything outside 1 to 3 give
// the full list.
QStringList TfrmJSelectTiles::fl_Records(int iFilterIndex)
{
    const TTilesList catalogue;
    QStringList records;
    switch (iFilterIndex) {
    case 1:
        catalogue.GetList_All(true, false, records);
        break;
    case 2:
        catalogue.GetList_All(false, true, records);
        break;
    case 3:
        catalogue.GetList_BuiltIn(true, true, records);
        break;
    default:
        catalogue.GetList_All(true, true, records);
        break;
    }
    return records;
}

QStringList TfrmJSelectTiles::fnStartupPictures()
{
    const C_TIni* ini = fl_Settings();
    if (ini && !ini->ReadBool(kPreference, kPrefix + QStringLiteral("_Startup"), true))
        return {};
    // As many cells as the first page holds at the window's first size.
    const QSize client = fnDefaultClientSize(fnGetScreenWidth(), fnGetScreenHeight());
    // A temporary grid is laid out just to learn how many cells fit on a page; FormResizeEvent has
    // to come before ItemsPerPage.
    C_JSelectTiles grid;
    int iWidth = client.width();
    int iHeight = client.height() - kTopBarHeight - kBottomBarHeight;
    grid.FormResizeEvent(iWidth, iHeight);
    const int iFilter = ini ? ini->ReadInteger(kPreference, kPrefix + QStringLiteral("_Filter"), kUnknownFilter) : kUnknownFilter;
    // The stored number goes through its name to an index: a missing setting gives 5, then "All
    // Tiles", then index 0 and so the full list, cut to one page.
    return C_JSelectTiles::LibraryPictures(fl_Records(int(FilterNames().indexOf(FilterNum2Name(iFilter)))).mid(0, grid.ItemsPerPage()));
}

void TfrmJSelectTiles::CreateItemsList()
{
    if (!m_oPreviewImages || cboFilter->currentIndex() < 0)
        return;
    const QStringList records = fl_Records(cboFilter->currentIndex());
    QStringList& items = m_oPreviewImages->FItemsList;
    items.clear();
    // Each item is a name field followed by a key field, both padded to fixed widths.
    // imgMainKeyPress cuts the key out by position, so the two places must use the same lengths.
    for (const QString& record : records)
        items << fnStrPadR(fnReturnToken(record, kFieldPreview), C_TSelectImages::kNameLength)
                     + fnStrPadR(fnReturnToken(record, kFieldNumber), C_TSelectImages::kKeyLength);
}

// Also called directly by CreateVar. The list must be rebuilt before FilterChanged is told of it.
void TfrmJSelectTiles::cboFilterChange()
{
    if (!m_oPreviewImages)
        return;
    const C_TScreenBusy busy;
    m_oPreviewImages->FSortType = cboFilter->currentIndex();
    CreateItemsList();
    FilterChanged();
}

// ---------------------------------------------------------------- pointer

void TfrmJSelectTiles::imgMainMouseMove(int x, int y)
{
    if (!m_oPreviewImages)
        return;
    C_JSelectTiles& grid = *m_oPreviewImages;
    RepaintBuffer([&grid, x, y] {
        int iNumber = -1;
        if (grid.XY2CellNumber(x, y, iNumber))
            grid.PaintMouseOverCell(true, iNumber, grid.FPageNumber);
        else
            grid.RestoreMouseOverCell();
    });
}

void TfrmJSelectTiles::imgMainMouseDown(int x, int y)
{
    if (!m_oPreviewImages)
        return;
    C_JSelectTiles& grid = *m_oPreviewImages;
    int iNumber = -1, iTileSet = -1, iLeft = 0, iTop = 0;
    // The pack is checked before the cell is marked, so a refused set leaves the earlier choice in
    // place.
    if (!grid.XY2CellNumberCoord(x, y, iNumber, iTileSet, iLeft, iTop) || !m_IsTileSetGPOK(iTileSet))
        return;
    grid.FMouseOverName = grid.SelectNumber2Name(iNumber, grid.FPageNumber);
    grid.PaintSelectedCell(true, iNumber, grid.FPageNumber);
    ShowBuffer();
    // On success this ends in FormClose, which destroys the grid; the reference above must not be
    // used afterwards.
    btnOKClick();
}

// Returns true when the key was used here. The new cell is worked out as an index into the whole
// list and then turned into a page and a cell.
bool TfrmJSelectTiles::imgMainKeyPress(int iKey)
{
    if (!m_oPreviewImages)
        return false;
    if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter) {
        btnOKClick();
        return true;
    }
    C_JSelectTiles& grid = *m_oPreviewImages;
    const int iPerPage = grid.ItemsPerPage();
    // Also keeps the divisions below from dividing by zero.
    if (iPerPage <= 0)
        return false;
    int iIndex = -1;
    // Stays at -1 when the current choice is not in the filtered list.
    for (int i = 0; i < grid.FItemsList.size() && iIndex < 0; ++i)
        if (grid.FItemsList.at(i).mid(C_TSelectImages::kNameLength, C_TSelectImages::kKeyLength) == grid.FSelectName)
            iIndex = i;
    int iNext = fnGridStep(iKey, iIndex, grid.FNumCols, int(grid.FItemsList.size()));
    // No choice in this group yet: the arrows start on the first cell of the page shown.
    if (iIndex < 0 && iNext >= 0)
        iNext = std::min((grid.FPageNumber - 1) * iPerPage, int(grid.FItemsList.size()) - 1);
    if (iNext < 0)
        return false;
    // With 12 cells per page, index 25 is on page 25 / 12 + 1 = 3, in cell 25 % 12 = 1. ShowPage
    // takes the difference between pages, not the target.
    const int iPage = iNext / iPerPage + 1;
    if (iPage != grid.FPageNumber)
        ShowPage(iPage - grid.FPageNumber);
    grid.PaintSelectedCell(true, iNext % iPerPage, grid.FPageNumber);
    ShowBuffer();
    return true;
}

void TfrmJSelectTiles::imgMainDblClick()
{
    btnOKClick();
}

// ---------------------------------------------------------------- choosing

bool TfrmJSelectTiles::m_IsTileSetGPOK(int iTileSet)
{
    // The notice is shown here, so callers simply return on false. Enter reaches this check only
    // through btnOKClick, which is why that method repeats it after a click.
    if (TTilesList().IsTileSetGPOK(iTileSet))
        return true;
    fnGraphicsPackNotice_ShowForm(QStringLiteral("Tile Set"), this);
    return false;
}

void TfrmJSelectTiles::btnOKClick()
{
    const QString sSelected = m_oPreviewImages ? m_oPreviewImages->FSelectName : QString();
    if (sSelected.isEmpty()) {
        Util1::fnMsg(QStringLiteral("Please select a Tile Set."));
        return;
    }
    bool ok = false;
    const int iTileSet = sSelected.toInt(&ok);
    if (!ok || !m_IsTileSetGPOK(iTileSet))
        return;
    QString sKind;
    TTilesList().Num2Desc(iTileSet, kFieldKind, sKind);
    // The question matters only when a scored game is under way: memory games, no started game, an
    // unknown previous kind or an unchanged kind skip it. A "no" returns before anything is
    // written and keeps the window open.
    if (!m_oEngine.fnIsMemoryTypeGame() && m_oEngine.m_bStartGame && !FPreviousTileType.isEmpty() && sKind != FPreviousTileType) {
        const QString sQuestion = QStringLiteral("You have changed the Tile Set from") + fl_Family(FPreviousTileType) + QStringLiteral(" ")
                                  + QStringLiteral("to") + fl_Family(sKind) + QStringLiteral(".") + QStringLiteral("\n")
                                  + QStringLiteral("The Scoring System will be changed. Start a new game?");
        if (fnMessageService().Question(sQuestion, false) != C_TMessageService::Answer::Yes)
            return;
        m_bStartNewGame = true;
    }
    // Must come before accept(), because closing destroys the grid from which ImageToTile reads
    // the choice.
    ImageToTile();
    m_bOKClick = true;
    accept();
}

void TfrmJSelectTiles::ImageToTile()
{
    const int iTileSet = m_oPreviewImages->FSelectName.toInt();
    // Choosing the set already in use writes nothing and updates no form.
    if (iTileSet == FPreviousTileNum)
        return;
    QString sPack, sCode;
    TTilesList().Num2Desc(iTileSet, kFieldPack, kFieldCode, sPack, sCode);
    C_TIni* ini = fl_Settings();
    if (!sPack.isEmpty()) {
        m_oEngine.m_bAdditionalTileSet = true;
        if (ini)
            ini->WriteString(kPreference, QStringLiteral("Additional_Tile_Set"), sCode);
        m_oEngine.m_iTileSet_Number = kPackTileSet;
    } else {
        m_oEngine.m_bAdditionalTileSet = false;
        if (ini)
            ini->WriteString(kPreference, QStringLiteral("Additional_Tile_Set"), QString());
        bool ok = false;
        const int iNumber = sCode.toInt(&ok);
        // A code such as "012" becomes 12; one that is not a number falls back to the default set
        // for the engine's score type.
        m_oEngine.m_iTileSet_Number = ok ? iNumber : TMahJong_Base::fnDefaultTileNumber(m_oEngine.m_sScoreType);
    }
    if (ini)
        ini->WriteInteger(kPreference, QStringLiteral("Tile_Set"), m_oEngine.m_iTileSet_Number);
    // Called last, when the engine and the settings already hold the new set.
    fnAppUpdateAllForms();
}

// ---------------------------------------------------------------- closing

void TfrmJSelectTiles::done(int iResult)
{
    // Accepting and rejecting both pass through here, so the settings are saved either way.
    FormClose();
    QDialog::done(iResult);
}

void TfrmJSelectTiles::FormClose()
{
    // A second call would find the grid gone and the settings already written.
    if (m_bClosed)
        return;
    m_bClosed = true;
    // Stopped before the grid is destroyed below, so no further animation step runs without it.
    FloatAnimationX->stop();
    WriteSettingsOnce([this](C_TIniFile& ini) {
        ini.WriteString(kPreference, kPrefix + QStringLiteral("_Startup"), chkShowStartUp->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
        ini.WriteInteger(kPreference, kPrefix + QStringLiteral("_Filter"), FilterName2Num(cboFilter->currentText()));
        WriteWindowPlace(ini, kPrefix);
    });
    m_oPreviewImages.reset();
    fnAppUpdateAllForms();
}

// Both results are read after exec() has returned, while the form still exists. Cancelling gives
// false for both, since the two flags are set only on the way to accept().
bool fnSelectTiles_ShowModal(TMahJong_Base& engine, bool& bStartNewGame, QWidget* parent)
{
    TfrmJSelectTiles form(engine, parent);
    form.CreateVar();
    form.exec();
    bStartNewGame = form.m_bStartNewGame;
    return form.m_bOKClick;
}
