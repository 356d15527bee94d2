/*
 * Shows the backgrounds of one category at a time as a scrolling grid of thumbnails, and on OK
 * makes the chosen one the game's background and stores it. The constructor notes the engine's
 * present background, looks it up in the catalogue and selects its category, which fills
 * FslCardSets and lays out the grid. FSelectText, FSelectStateIndex and FSelectFolder describe the
 * choice across categories, while FSelectNumber is its index in the list now shown and is worked
 * out again at each refill. Thumbnails are made in the background, cached by key and drawn as
 * their cells are painted. OK and Cancel both end in done and FormClose, where the choice is
 * applied or the old state put back.
 */
#include "TfrmJSelectBackground.h"

#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_BackgroundThumbnail.h"
#include "C_BrowseImage.h"
#include "C_CharacterList.h"
#include "C_GridKeys.h"
#include "C_CustomizedBackgrounds.h"
#include "C_GraphicsPackAccess.h"
#include "C_PictureLoader.h"
#include "C_ResPicture.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "C_TPictureWidget.h"
#include "C_TCounter.h"
#include "C_TScreen.h"
#include "C_TWindowPlacement.h"
#include "TDlgForm.h"
#include "Jong_FileDialogs.h"
#include "TMahJong_interface.h"
#include "TfrmJFavoriteBackgrounds.h"
#include "TfrmJMoreGraphicsPackFull.h"
#include "TfrmSelectColor.h"
#include "Util1.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kPreference = QStringLiteral("Preference");
const QString kCustomized = QStringLiteral("Customized");
const QString kColours = QStringLiteral("Colors");
constexpr int kTagRole = Qt::UserRole;
constexpr int kTreeWidth = 190;
// The controls around the grid: the tree column and the bar of buttons under it.
constexpr int kOtherControlsWidth = kTreeWidth + 24;
constexpr int kOtherControlsHeight = 58;
// The caption under a thumbnail.
constexpr int kCaptionTop = TfrmJSelectBackground::kThumbHeight + 8;
constexpr int kCaptionHeight = 22;
// Where the shadow and the selection frame lie around a thumbnail.
constexpr QPoint kShadowOffset(6, 7);
constexpr QPoint kSelectOffset(15, 10);

const char* const kStyle = R"(
QDialog#frmJSelectBackground { background: #F3E9D6; }
QTreeWidget#trvBackgrounds { background: #FBF3E2; border: 1px solid #D9C08C; border-radius: 6px; padding: 4px; font-size: 14px; color: #3A0A06; }
QTreeWidget#trvBackgrounds::item { padding: 6px 4px; border-radius: 4px; }
QTreeWidget#trvBackgrounds::item:selected { background: #8A2C20; color: #FFF4DE; }
QTreeWidget#trvBackgrounds::item:hover:!selected { background: #EFDDBA; }
QScrollArea#scbImages { border: 1px solid #D9C08C; border-radius: 6px; }
QWidget#pnlColor { background: #FBF3E2; border: 1px solid #D9C08C; border-radius: 6px; }
QLabel#lblColorSwatch { border: 1px solid #7D5A3A; border-radius: 3px; }
)";

// Gives nullptr without a configuration, so callers test it and fall back to defaults.
C_TIni* fl_Settings()
{
    TApplication_Config* config = fnAppConfig();
    return config ? config->Ini.get() : nullptr;
}

QImage fl_LibraryPicture(const QString& sName)
{
    QImage picture;
    const TApplication_Config* config = fnAppConfig();
    // A picture that cannot be had comes back as a null image; the grid then draws its cells
    // without it.
    if (!fnAppResCaricaBmp(config ? config->m_hDllHandle : 0, picture, sName))
        return QImage();
    return picture;
}

// Colours are stored as whole numbers; the settings hold them as real-number text.
QString fl_FloatText(double dValue)
{
    // A whole number such as -65536.0 becomes "-65536". The limit of 1e15 keeps the conversion to
    // qint64 exact and in range; anything else gets 17 significant digits, enough to read the same
    // double back.
    if (std::isfinite(dValue) && dValue == std::floor(dValue) && std::fabs(dValue) < 1e15)
        return QString::number(qint64(dValue));
    return QString::number(dValue, 'g', 17);
}

bool fl_IsOwnPicture(int iTag)
{
    return iTag == kBackgroundTagOwnPicture;
}

} // namespace

// The controls and the shadow and frame pictures must all exist before fl_SelectInUse at the end,
// because selecting a category lays out the grid and touches nearly all of them.
TfrmJSelectBackground::TfrmJSelectBackground(TMahJong_interface& engine, QWidget* parent) : QDialog(parent), m_oEngine(engine)
{
    setWindowTitle(QStringLiteral("Select Background"));
    setObjectName(QStringLiteral("frmJSelectBackground"));
    setStyleSheet(QString::fromLatin1(kStyle));
    setMinimumSize(620, 420);

    trvBackgrounds = new QTreeWidget(this);
    trvBackgrounds->setObjectName(QStringLiteral("trvBackgrounds"));
    trvBackgrounds->setHeaderHidden(true);
    trvBackgrounds->setRootIsDecorated(false);
    trvBackgrounds->setFixedWidth(kTreeWidth);
    for (const TBackgroundCategory& category : C_BackgroundCatalogue::Categories()) {
        auto* item = new QTreeWidgetItem(trvBackgrounds, QStringList{category.sText});
        item->setData(0, kTagRole, category.iTag);
    }
    // The tree has the focus when the player presses Delete on it; eventFilter turns that key into
    // btnDeleteClick.
    trvBackgrounds->installEventFilter(this);
    // Connected once the tree is filled. The handler uses imgBrowse, pnlColor and btnDelete, which
    // are made further down, so no item may become current before the constructor's last step.
    connect(trvBackgrounds, &QTreeWidget::currentItemChanged, this, [this] { trvBackgroundsChange(); });
    connect(trvBackgrounds, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { trvBackgroundsDblClick(item); });

    pnlColor = new QWidget(this);
    pnlColor->setObjectName(QStringLiteral("pnlColor"));
    pnlColor->setAttribute(Qt::WA_StyledBackground);
    auto* swatch = new QLabel(pnlColor);
    swatch->setObjectName(QStringLiteral("lblColorSwatch"));
    swatch->setFixedSize(28, 22);
    btnCustomColor = new QPushButton(QStringLiteral("Custom Color..."), pnlColor);
    auto* colour = new QHBoxLayout(pnlColor);
    colour->setContentsMargins(8, 8, 8, 8);
    colour->addWidget(swatch);
    colour->addWidget(btnCustomColor, 1);
    connect(btnCustomColor, &QPushButton::clicked, this, &TfrmJSelectBackground::btnCustomColorClick);

    scbImages = new QScrollArea(this);
    scbImages->setObjectName(QStringLiteral("scbImages"));
    scbImages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scbImages->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // fl_LayoutAndPaint sizes the grid itself: as wide as the view, which is why no horizontal bar
    // is needed, and as high as its rows.
    scbImages->setWidgetResizable(false);
    imgBrowse = new C_TPictureWidget;
    imgBrowse->OnMouseDown = [this](int x, int y) { imgBrowseMouseDown(x, y); };
    imgBrowse->OnDblClick = [this] { imgBrowseDblClick(); };
    // Only the area asked for is filled, and only the cells that meet it are drawn, so a long list
    // costs no more than what shows.
    imgBrowse->OnPaint = [this](QPainter& painter, const QRect& area) {
        painter.fillRect(area, QColor::fromRgba(kGridColour));
        fl_PaintCells(painter, area);
    };
    // The grid takes the keys: the arrows move the choice, Enter takes it.
    imgBrowse->setFocusPolicy(Qt::StrongFocus);
    imgBrowse->OnKeyPress = [this](int iKey) { return imgBrowseKeyPress(iKey); };
    // The scroll area takes ownership of the grid here, which is why it was created without a
    // parent.
    scbImages->setWidget(imgBrowse);
    // The grid covers the whole view and paints all of it: the view under it needs no ground of its own.
    scbImages->viewport()->setAutoFillBackground(false);

    btnFavorites = new QPushButton(QStringLiteral("Favorites"), this);
    btnAdd = new QPushButton(QStringLiteral("Add a Background"), this);
    btnDelete = new QPushButton(QStringLiteral("Delete"), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Enter presses OK from controls that do not take the key themselves; the grid handles it in
    // imgBrowseKeyPress.
    btnOK->setDefault(true);
    for (QPushButton* button : {btnFavorites, btnAdd, btnDelete, btnOK, btnCancel})
        button->setMinimumWidth(96);
    connect(btnFavorites, &QPushButton::clicked, this, &TfrmJSelectBackground::btnFavoritesClick);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmJSelectBackground::btnAddClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmJSelectBackground::btnDeleteClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmJSelectBackground::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmJSelectBackground::btnCancelClick);

    auto* left = new QVBoxLayout;
    left->addWidget(trvBackgrounds, 1);
    left->addWidget(pnlColor);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(scbImages, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btnFavorites);
    bottom->addWidget(btnAdd);
    bottom->addWidget(btnDelete);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    m_oShadow = fl_LibraryPicture(QStringLiteral("sel_background_shadow"));
    m_oSelect = fl_LibraryPicture(QStringLiteral("sel_background_select"));

    // Opening.
    fl_Remember();
    fl_LoadCustomizedBackground();
    const C_TIni* ini = fl_Settings();
    const QSize defaultClient = fnDefaultClientSize(fnGetScreenWidth(), fnGetScreenHeight());
    // The window size is stored under keys ending in the DPI text, so a size chosen at one screen
    // scaling is not applied at another.
    const QString sDpi = ini ? ini->StrDpi() : QString();
    const int iWidth = ini ? ini->ReadInteger(kPreference, QStringLiteral("Select_Background_ClientWidth_") + sDpi, defaultClient.width())
                           : defaultClient.width();
    const int iHeight = ini ? ini->ReadInteger(kPreference, QStringLiteral("Select_Background_ClientHeight_") + sDpi, defaultClient.height())
                            : defaultClient.height();
    // No larger than the screen's free area; the window opens centred over the board.
    resize(C_TWindowPlacement::fnClientOnScreen(this, std::nullopt, iWidth, iHeight).size());
    // Taken after the size has been fitted to the screen, so FormClose stores a size only if it
    // changed while the dialog was open.
    m_oOpenedClientSize = size();
    fl_SelectInUse();
}

TfrmJSelectBackground::~TfrmJSelectBackground() = default;

QSize TfrmJSelectBackground::fnDefaultClientSize(int iScreenWidth, int iScreenHeight)
{
    // A screen up to 1100 wide gets 2 columns and one of 1101 gets 3; rows change in the same way
    // at a height of 850. The width never falls below 620, the dialog's minimum.
    const int iColumns = iScreenWidth <= 1100 ? 2 : 3;
    const int iRows = iScreenHeight <= 850 ? 2 : 3;
    return QSize(std::max(620, iColumns * kPitchX + 30 + 16 + kOtherControlsWidth), iRows * kPitchY + kMargin + kOtherControlsHeight - 8);
}

// ---------------------------------------------------------------- opening

void TfrmJSelectBackground::fl_Remember()
{
    // Each value is kept twice: the m_Old copies are what FormClose puts back on Cancel, the
    // others are the working values that fl_ApplyChosenBackground fills.
    const TMahJong_interface& e = m_oEngine;
    m_iOldBmp = m_iBmp = e.m_iBackgroundBmp;
    m_dOldCol = m_dCol = e.m_iBackgroundCol;
    m_dOldFixed = m_dFixed = e.m_iBackgroundFixed;
    m_bOldCustomized = m_bCustomized = e.m_bBackgroundCustomized;
    m_bOldAdditional = m_bAdditional = e.m_bBackgroundAdditional;
    const C_TIni* ini = fl_Settings();
    m_sOldCustomizedBackground = ini ? ini->ReadString(kPreference, QStringLiteral("Customized_Background"), QString()) : QString();
    m_sOldAdditionalBackground = ini ? ini->ReadString(kPreference, QStringLiteral("Additional_Background"), QString()) : QString();
    // A background colour of 0 means there is no custom colour to start from, so the default one
    // is offered.
    m_SfondoOldColore = e.m_iBackgroundCol == 0 ? kDefaultCustomColour : e.m_iBackgroundCol;
    // Cancelling is the starting assumption; only btnOKClick clears it, so closing the dialog in
    // another way restores the old background.
    m_bCancel = true;
}

void TfrmJSelectBackground::fl_SelectInUse()
{
    // The engine's fields are tested in a fixed order: own picture, pack picture, fixed colour,
    // built-in picture, and custom colour when none of those is set. The first that applies
    // decides what is searched for.
    const TMahJong_interface& e = m_oEngine;
    const C_TIni* ini = fl_Settings();
    // What is in use: the category that must hold it (empty: any) and how an entry is recognised.
    QString sCategory;
    std::function<bool(const TBackgroundEntry&)> isInUse;
    if (e.m_bBackgroundCustomized) {
        // Known by its file: the key noted when it was chosen here no longer names it once the random
        // rotation has chosen another picture or a deletion has moved the keys on.
        FSelectText = C_CustomizedBackgrounds::KeyOfFile(m_sOldCustomizedBackground);
        FSelectStateIndex = kBackgroundTagOwnPicture;
        sCategory = kCustomized;
    } else if (e.m_bBackgroundAdditional) {
        // The settings hold the pack picture's key while the catalogue lists names, so the key is
        // translated before comparing.
        FSelectText = fnGraphicsPackKeyToName(kGraphicsPackBackgrounds, m_sOldAdditionalBackground);
        FSelectStateIndex = kBackgroundTagPackPicture;
        isInUse = [this](const TBackgroundEntry& entry) {
            return entry.iTag == kBackgroundTagPackPicture && entry.sText.compare(FSelectText, Qt::CaseInsensitive) == 0;
        };
    } else if (e.m_iBackgroundFixed != 0) {
        const double dFixed = e.m_iBackgroundFixed;
        isInUse = [dFixed](const TBackgroundEntry& entry) { return entry.iTag == kBackgroundTagFixedColour && entry.dColour == dFixed; };
    } else if (e.m_iBackgroundBmp != 0) {
        const int iBmp = e.m_iBackgroundBmp;
        isInUse = [iBmp](const TBackgroundEntry& entry) { return entry.iTag == iBmp; };
    } else {
        isInUse = [](const TBackgroundEntry& entry) { return entry.iTag == kBackgroundTagCustomColour; };
    }
    // An own picture is not part of this search: its category is already known, and isInUse stays
    // empty for it.
    if (isInUse) {
        // First in the category the picker showed last, then anywhere.
        const QString sLast = ini ? ini->ReadString(kPreference, QStringLiteral("Select_Background_Folder"), QString()) : QString();
        // On a match the lambda also records the category, text and tag, so the search can stop at
        // the first hit.
        auto find = [&](const TBackgroundCategory& category) {
            for (const TBackgroundEntry& entry : category.entries)
                if (isInUse(entry)) {
                    sCategory = category.sText;
                    FSelectText = entry.sText;
                    FSelectStateIndex = entry.iTag;
                    return true;
                }
            return false;
        };
        // The same background may be listed in several categories; trying the last one shown first
        // brings the player back to where it was chosen.
        const TBackgroundCategory* last = C_BackgroundCatalogue::Category(sLast);
        if (!last || !find(*last))
            for (const TBackgroundCategory& category : C_BackgroundCatalogue::Categories())
                if (find(category))
                    break;
    }
    // Left empty when nothing matched, so fl_SelectedHere stays false and no frame is drawn. The
    // first category is shown then, which needs the catalogue to hold at least one.
    FSelectFolder = sCategory;
    SelectCategory(sCategory.isEmpty() ? C_BackgroundCatalogue::Categories().front().sText : sCategory);
}

void TfrmJSelectBackground::fl_LoadCustomizedBackground()
{
    // For own pictures the entry's text is the storage key and not the file; fl_Caption turns it
    // into what is shown.
    FslCardSets.clear();
    for (const QString& key : C_CustomizedBackgrounds::Keys())
        FslCardSets << TBackgroundEntry{key, kBackgroundTagOwnPicture, 0};
}

// ---------------------------------------------------------------- the category and its list

QString TfrmJSelectBackground::CurrentCategory() const
{
    const QTreeWidgetItem* item = trvBackgrounds->currentItem();
    return item ? item->text(0) : QString();
}

void TfrmJSelectBackground::SelectCategory(const QString& sCategory)
{
    const QList<QTreeWidgetItem*> found = trvBackgrounds->findItems(sCategory, Qt::MatchExactly);
    if (found.isEmpty())
        return;
    // Setting the item that is already current sends no signal, so the refill is called directly.
    // btnAddClick relies on this to show a new picture while "Customized" is open.
    if (trvBackgrounds->currentItem() == found.front())
        trvBackgroundsChange();
    else
        trvBackgrounds->setCurrentItem(found.front());
}

void TfrmJSelectBackground::trvBackgroundsChange()
{
    // The list comes first, because the layout takes its row count from it.
    fnFillCardBackList();
    fl_LayoutAndPaint();
}

void TfrmJSelectBackground::fnFillCardBackList()
{
    // Own pictures come from the settings and the other categories from the catalogue, limited to
    // entries whose tag stands for a background. An unknown category leaves the list empty.
    const QString sCategory = CurrentCategory();
    FslCardSets.clear();
    if (sCategory == kCustomized) {
        fl_LoadCustomizedBackground();
    } else if (const TBackgroundCategory* category = C_BackgroundCatalogue::Category(sCategory)) {
        for (const TBackgroundEntry& entry : category->entries)
            if (C_BackgroundCatalogue::IsBackgroundTag(entry.iTag))
                FslCardSets << entry;
        // Without the packs, the pictures at hand come first.
        if (!fnGraphicsPacksInstalled())
            std::stable_sort(FslCardSets.begin(), FslCardSets.end(), [](const TBackgroundEntry& a, const TBackgroundEntry& b) {
                // A pack picture sorts after the others, and names decide within each half: a pack
                // picture "Alps" comes after a picture at hand called "Zebra".
                const bool aPack = a.iTag == kBackgroundTagPackPicture;
                const bool bPack = b.iTag == kBackgroundTagPackPicture;
                if (aPack != bPack)
                    return bPack;
                return a.sText.compare(b.sText, Qt::CaseInsensitive) < 0;
            });
    }
    // Found again by text, without regard to case, because the old index means nothing in a new
    // list. It stays -1 when the chosen background is not in this category.
    FSelectNumber = -1;
    for (int i = 0; i < FslCardSets.size(); ++i)
        if (FslCardSets.at(i).sText.compare(FSelectText, Qt::CaseInsensitive) == 0) {
            FSelectNumber = i;
            break;
        }
}

// ---------------------------------------------------------------- the grid

int TfrmJSelectBackground::fl_Columns() const
{
    // The width is raised to at least one pitch plus the margin before dividing, so a very narrow
    // view still gives one column and CellOrigin never divides by zero.
    return std::max(1, std::max(scbImages->viewport()->width(), kMargin + kPitchX) / kPitchX);
}

QPoint TfrmJSelectBackground::CellOrigin(int i) const
{
    const int iColumns = fl_Columns();
    // The cells sit in the middle: the last column needs no gap after it.
    const int iLeft = std::max(kMargin, (imgBrowse->width() - iColumns * kPitchX + (kPitchX - kThumbWidth)) / 2);
    // Cells run row by row: with 3 columns, cell 7 stands in column 7 % 3 = 1 and row 7 / 3 = 2,
    // both counted from 0.
    return QPoint(iLeft + (i % iColumns) * kPitchX, kMargin + (i / iColumns) * kPitchY);
}

QString TfrmJSelectBackground::fl_CacheKey(const TBackgroundEntry& entry) const
{
    // The custom colour's thumbnail depends on the colour picked, so the colour is part of its
    // key; a new colour misses the cache and gets a new thumbnail.
    QString sKey = QString::number(entry.iTag) + QLatin1Char('|') + fl_Caption(entry);
    if (entry.iTag == kBackgroundTagCustomColour)
        sKey += QLatin1Char('|') + fl_FloatText(m_SfondoOldColore);
    return sKey;
}

QString TfrmJSelectBackground::fl_Caption(const TBackgroundEntry& entry) const
{
    // An own picture is listed by key, so its stored value is looked up; the other entries already
    // carry their readable name.
    return fl_IsOwnPicture(entry.iTag) ? C_CustomizedBackgrounds::Value(entry.sText) : entry.sText;
}

void TfrmJSelectBackground::fl_LayoutAndPaint()
{
    // Called whenever the list, the view size or the custom colour changes. It only sets sizes,
    // asks for thumbnails and requests a repaint; the drawing is done in fl_PaintCells.
    const QString sCategory = CurrentCategory();
    const int iColumns = fl_Columns();
    // Adding iColumns - 1 rounds up: 7 backgrounds in 3 columns give (7 + 2) / 3 = 3 rows, and an
    // empty list gives 0.
    const int iRows = int((FslCardSets.size() + iColumns - 1) / iColumns);
    const QSize view = scbImages->viewport()->size();
    const int iWidth = std::max(1, view.width());
    // Never lower than the view, since the grid also paints the ground below the last row.
    const int iHeight = std::max(iRows * kPitchY + kMargin, view.height());
    imgBrowse->resize(iWidth, iHeight);
    pnlColor->setVisible(sCategory == kColours);
    fl_UpdateColourPanel();

    // Every thumbnail not at hand is asked for now, in the order of the grid.
    for (const TBackgroundEntry& entry : FslCardSets)
        fl_CellThumbnail(entry);
    // The cells are painted where they show, when they show: nothing is drawn twice.
    imgBrowse->update();
    btnDelete->setVisible(fl_SelectedHere() && sCategory == kCustomized);
}

bool TfrmJSelectBackground::fl_SelectedHere() const
{
    // The index alone is not enough: a background with the same text may stand in another
    // category, so the category must match too.
    return FSelectNumber >= 0 && FSelectNumber < FslCardSets.size() && FSelectFolder == CurrentCategory();
}

QRect TfrmJSelectBackground::fl_CellArea(int i) const
{
    // The area takes in all that is drawn for a cell, with the shadow, frame and caption reaching
    // beyond the thumbnail. Were one of them left out, fl_RepaintCell would leave traces of it
    // behind. A null picture measures 0 by 0 and adds nothing.
    const QPoint at = CellOrigin(i);
    QRect area(at, QSize(kThumbWidth, kThumbHeight));
    area |= QRect(at - kShadowOffset, m_oShadow.size());
    area |= QRect(at - kSelectOffset, m_oSelect.size());
    return area | fl_CaptionArea(at);
}

void TfrmJSelectBackground::fl_PaintCells(QPainter& painter, const QRect& area)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    C_BrowseImage captions(&painter);
    for (int i = 0; i < FslCardSets.size(); ++i) {
        if (!fl_CellArea(i).intersects(area))
            continue;
        const TBackgroundEntry& entry = FslCardSets.at(i);
        const QPoint at = CellOrigin(i);
        if (!m_oShadow.isNull())
            painter.drawImage(at - kShadowOffset, m_oShadow);
        const QRect thumbnailArea(at, QSize(kThumbWidth, kThumbHeight));
        if (const QImage thumbnail = fl_CellThumbnail(entry); !thumbnail.isNull())
            painter.drawImage(thumbnailArea, thumbnail);
        else
            // Not here yet: a quiet card until it comes.
            painter.fillRect(thumbnailArea, QColor(0xEC, 0xE6, 0xDA));
        captions.Draw3DText(fl_Caption(entry), fl_CaptionArea(at), true);
    }
    // Drawn after all the cells, so that no neighbour's shadow covers the frame. With random
    // backgrounds on there is no single choice to mark, and the frame is left out.
    if (fl_SelectedHere() && !m_oEngine.m_bRandomBackground && !m_oSelect.isNull() && fl_CellArea(FSelectNumber).intersects(area))
        painter.drawImage(CellOrigin(FSelectNumber) - kSelectOffset, m_oSelect);
}

QRect TfrmJSelectBackground::fl_CaptionArea(QPoint at)
{
    return QRect(at.x() - 10, at.y() + kCaptionTop, kThumbWidth + 20, kCaptionHeight);
}

QImage TfrmJSelectBackground::fl_CellThumbnail(const TBackgroundEntry& entry)
{
    // There are three outcomes: a cached picture is returned at once, one already asked for gives
    // a null image, and any other is asked for now. A caller that gets a null image draws a blank
    // card and is repainted later.
    const QString sKey = fl_CacheKey(entry);
    if (const auto cached = FCacheBmp.constFind(sKey); cached != FCacheBmp.constEnd())
        return *cached;
    // Painting asks again for each cell it draws; this set keeps a picture under way from being
    // requested a second time.
    if (m_slDecoding.contains(sKey))
        return QImage();
    // Pictures are decoded and scaled off this thread, at the size they are shown, in the order of the grid.
    const qreal dRatio = imgBrowse->devicePixelRatioF();
    // The callback carries the key and not an index, because another category may fill the list
    // before the picture is ready. The size asked for is in device pixels, so at a ratio of 2 it
    // has twice the logical width and height.
    const QImage thumbnail = fnBackgroundThumbnail(m_oEngine, entry.iTag, fl_Caption(entry), entry.dColour, m_SfondoOldColore, this,
                                                   [this, sKey] { fl_ThumbnailArrived(sKey); },
                                                   QSize(qRound(kThumbWidth * dRatio), qRound(kThumbHeight * dRatio)));
    // The key is noted only after the call has returned, so this counts on the callback coming
    // later: run inside the call, it would find nothing to remove and the key would stay marked as
    // under way.
    if (thumbnail.isNull()) {
        m_slDecoding.insert(sKey);
        return QImage();
    }
    FCacheBmp.insert(sKey, thumbnail);
    return thumbnail;
}

void TfrmJSelectBackground::fl_ThumbnailArrived(const QString& sKey)
{
    // The picture itself is not passed in. Removing the key lets the repaint below ask
    // fl_CellThumbnail again, which then fetches and caches it.
    m_slDecoding.remove(sKey);
    if (m_bClosed)
        return;
    // The list may belong to another category by now; then no key matches and nothing is
    // repainted.
    for (int i = 0; i < FslCardSets.size(); ++i)
        if (fl_CacheKey(FslCardSets.at(i)) == sKey)
            fl_RepaintCell(i);
}

void TfrmJSelectBackground::fl_RepaintCell(int i)
{
    // An index outside the list is ignored, so fl_Select can pass -1 when no cell was marked
    // before.
    if (i >= 0 && i < FslCardSets.size())
        imgBrowse->update(fl_CellArea(i));
}

void TfrmJSelectBackground::fl_UpdateColourPanel()
{
    // A style sheet set again restyles the swatch: only when the colour changed.
    if (m_dSwatchColour && *m_dSwatchColour == m_SfondoOldColore)
        return;
    m_dSwatchColour = m_SfondoOldColore;
    // The colour is a signed 32-bit ARGB value held in a double. Opaque white is -1.0, which goes
    // through qint64 to 0xFFFFFFFF; the step through qint64 is needed because converting a
    // negative double straight to an unsigned type is undefined.
    if (auto* swatch = pnlColor->findChild<QLabel*>(QStringLiteral("lblColorSwatch")))
        swatch->setStyleSheet(QStringLiteral("background: %1;").arg(QColor::fromRgba(quint32(qint64(m_SfondoOldColore))).name()));
}

void TfrmJSelectBackground::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Sizes set before the dialog shows are skipped here, since showEvent lays the grid out once
    // the view has its real size.
    if (isVisible() && event->size() != event->oldSize())
        fl_LayoutAndPaint();
}

void TfrmJSelectBackground::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fl_LayoutAndPaint();
}

// ---------------------------------------------------------------- pointer and keys

void TfrmJSelectBackground::imgBrowseMouseDown(int x, int y)
{
    // A hit counts on the thumbnail and its caption; a click in the gaps between cells leaves the
    // choice as it is.
    for (int i = 0; i < FslCardSets.size(); ++i)
        if (QRect(CellOrigin(i), QSize(kThumbWidth, kCellHeight)).contains(x, y)) {
            fl_SelectCell(i);
            return;
        }
}

void TfrmJSelectBackground::fl_SelectCell(int i)
{
    // Mouse and arrow keys both come through here, so the refusal while random backgrounds are on
    // holds for both.
    if (m_oEngine.m_bRandomBackground) {
        Util1::fnMsg(QStringLiteral("To select a specific background, first disable the Random Favorites option."));
        return;
    }
    fl_Select(i);
}

bool TfrmJSelectBackground::imgBrowseKeyPress(int iKey)
{
    if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter) {
        imgBrowseDblClick();
        return true;
    }
    // A choice made in another category counts as none, so the first arrow key starts afresh in
    // this list.
    const int iCurrent = FSelectFolder == CurrentCategory() ? FSelectNumber : -1;
    const int iNext = fnGridStep(iKey, iCurrent, fl_Columns(), int(FslCardSets.size()));
    // A key that moves nothing is reported as not handled.
    if (iNext < 0)
        return false;
    fl_SelectCell(iNext);
    return true;
}

void TfrmJSelectBackground::fl_Select(int i)
{
    // Read before the fields change, so the cell losing the frame can be repainted as well. The
    // index i must lie inside the list, as it is used unchecked below.
    const int iBefore = fl_SelectedHere() ? FSelectNumber : -1;
    FSelectNumber = i;
    FSelectStateIndex = FslCardSets.at(i).iTag;
    FSelectText = FslCardSets.at(i).sText;
    FSelectFolder = CurrentCategory();
    // Tells FormClose that the player chose a background here; without it OK leaves the background
    // alone.
    m_bChosen = true;
    fl_RepaintCell(iBefore);
    fl_RepaintCell(i);
    btnDelete->setVisible(CurrentCategory() == kCustomized);
    // The point is the middle of the cell and the margins are half its size plus the grid's
    // margin, so the whole cell is scrolled into view and not just its centre.
    scbImages->ensureVisible(CellOrigin(i).x() + kThumbWidth / 2, CellOrigin(i).y() + kCellHeight / 2, kThumbWidth / 2 + kMargin,
                             kCellHeight / 2 + kMargin);
}

void TfrmJSelectBackground::imgBrowseDblClick()
{
    // Double-click and Enter both mean taking the marked background, which cannot apply while the
    // random rotation decides. The OK button has no such refusal, so the dialog can still be
    // confirmed.
    if (m_oEngine.m_bRandomBackground) {
        Util1::fnMsg(QStringLiteral("To select a specific background, first disable the Random Favorites option."));
        return;
    }
    btnOKClick();
}

void TfrmJSelectBackground::trvBackgroundsDblClick(QTreeWidgetItem* item)
{
    // A double-click on the customised category is a short way to add a picture; on other
    // categories it does nothing more than select.
    if (item && item->data(0, kTagRole).toInt() == kBackgroundCategoryCustomized)
        btnAddClick();
}

bool TfrmJSelectBackground::eventFilter(QObject* watched, QEvent* event)
{
    // The key is used up here whether or not anything is deleted; btnDeleteClick checks for itself
    // that an own picture is chosen.
    if (watched == trvBackgrounds && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        btnDeleteClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the player's own pictures

void TfrmJSelectBackground::btnAddClick()
{
    QString sFile;
    if (!fnShowOpenDialogBox(m_oEngine, 20, sFile))
        return;
    // A picture already in the list is not added again: its entry is chosen instead.
    if (const QString sExisting = C_CustomizedBackgrounds::KeyOfFile(sFile); !sExisting.isEmpty()) {
        // Selecting the category refills FslCardSets from the same Keys() list, so the position of
        // a key there is also its index in the grid. The order of these two steps therefore
        // matters.
        SelectCategory(kCustomized);
        const int i = int(C_CustomizedBackgrounds::Keys().indexOf(sExisting));
        if (!m_oEngine.m_bRandomBackground && i >= 0 && i < FslCardSets.size())
            fl_Select(i);
        return;
    }
    // Only a file that reads as a picture is kept, under a name the settings file can hold; its
    // pixels are read when it is shown.
    if (const TPictureFileCheck check = fnCheckPictureFile(sFile); check.eState != TPictureFileState::Readable) {
        Util1::fnMsg(TMahJong_graphic::fnOwnPictureRefusedText(sFile, check));
        return;
    }
    if (const QString sRefused = C_CustomizedBackgrounds::Unstorable(sFile); !sRefused.isEmpty()) {
        Util1::fnMsg(QStringLiteral("The file name holds characters that cannot be stored: ") + fnCharacterList(sRefused)
                     + QLatin1Char('\n') + sFile);
        return;
    }
    QString sKey;
    if (!C_CustomizedBackgrounds::Add(sFile, sKey))
        return;
    // This refills the list with the new picture in it. The picture is not chosen, so the player
    // still has to click it.
    SelectCategory(kCustomized);
}

void TfrmJSelectBackground::btnDeleteClick()
{
    // Both the shown category and the category of the choice must be "Customized", since the
    // Delete key gets here from any category.
    if (CurrentCategory() != kCustomized || FSelectFolder != kCustomized || FSelectNumber < 0 || FSelectNumber >= FslCardSets.size())
        return;
    if (fnMessageService().Question(QStringLiteral("Are you sure you want to delete this background?"), false) != C_TMessageService::Answer::Yes)
        return;
    C_CustomizedBackgrounds::Delete(FslCardSets.at(FSelectNumber).sText);
    // The choice is cleared in full: the text was the deleted picture's key, and a key that moved
    // up could otherwise make a different picture look chosen. With m_bChosen false, OK then
    // applies no background.
    FSelectNumber = -1;
    FSelectText.clear();
    FSelectFolder.clear();
    FSelectStateIndex = 0;
    m_bChosen = false;
    trvBackgroundsChange();
}

// ---------------------------------------------------------------- colour and favourites

void TfrmJSelectBackground::btnCustomColorClick()
{
    const QColor chosen = fnSelectColor_ShowForm(QColor::fromRgba(quint32(qint64(m_SfondoOldColore))), this);
    if (!chosen.isValid())
        return;
    // Stored as a signed 32-bit number: opaque red, 0xFFFF0000, becomes -65536.0.
    m_SfondoOldColore = double(qint32(chosen.rgba()));
    // A new colour counts as a choice only if the custom colour is what is selected; otherwise it
    // just changes the tile the player may click next.
    m_bChosen = m_bChosen || FSelectStateIndex == kBackgroundTagCustomColour;
    fl_LayoutAndPaint();
}

void TfrmJSelectBackground::btnFavoritesClick()
{
    fnDialogStepAside(*this, [this] {
        if (fnFavoriteBackgrounds_ShowForm(m_oEngine, QColor::fromRgba(kGridColour), this))
            m_bFavoritesSaved = true;
    });
    // Painted again because m_bRandomBackground decides whether the selection frame is drawn.
    fl_LayoutAndPaint();
}

// ---------------------------------------------------------------- OK, Cancel and closing

void TfrmJSelectBackground::btnOKClick()
{
    if (!trvBackgrounds->currentItem()) {
        Util1::fnMsg(QStringLiteral("Please select a Background."));
        return;
    }
    // A pack picture whose name has no key cannot be applied, so the notice is shown and the
    // dialog stays open. With random backgrounds on the choice is not used, and the test is
    // skipped.
    if (!m_oEngine.m_bRandomBackground && FSelectStateIndex == kBackgroundTagPackPicture
        && fnGraphicsPackNameToKey(kGraphicsPackBackgrounds, FSelectText).isEmpty()) {
        fnGraphicsPackNotice_ShowForm(QStringLiteral("Background"), this);
        return;
    }
    // It lives until the end of this method, so it covers accept() and with it the work in
    // FormClose.
    const C_TScreenBusy busy;
    // Must be cleared before accept(), which reaches FormClose through done before it returns.
    m_bCancel = false;
    accept();
}

void TfrmJSelectBackground::btnCancelClick()
{
    reject();
}

void TfrmJSelectBackground::done(int iResult)
{
    // The background is applied or restored first, so the engine is already up to date when exec()
    // returns to the caller.
    FormClose();
    QDialog::done(iResult);
}

void TfrmJSelectBackground::fl_ApplyChoice()
{
    // Without a settings file the choice still reaches the engine; only the saving is skipped. The
    // category is noted even if no background was chosen, so the next opening can search it first.
    const QString sFile = fl_Settings() ? fl_Settings()->FileName() : QString();
    C_TIniFile ini(sFile);
    ini.WriteString(kPreference, QStringLiteral("Select_Background_Folder"), CurrentCategory());
    if (m_bChosen)
        fl_ApplyChosenBackground(ini);
    if (!sFile.isEmpty() && !ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + sFile);
}

void TfrmJSelectBackground::fl_ApplyChosenBackground(C_TIniFile& ini)
{
    if (trvBackgrounds->currentItem()) {
        // All five values are cleared and then one is set, so at most one kind of background is in
        // force. fl_SelectInUse depends on that when it tests them in turn.
        m_iBmp = 0;
        m_dCol = 0;
        m_dFixed = 0;
        m_bCustomized = false;
        m_bAdditional = false;
        if (FSelectStateIndex == kBackgroundTagOwnPicture) {
            m_bCustomized = true;
        } else if (FSelectStateIndex == kBackgroundTagPackPicture) {
            m_bAdditional = true;
        } else if (FSelectStateIndex <= kBackgroundTagCustomColour) {
            // This branch takes a whole range of tags, up to and including the custom colour's, so
            // the two picture tags have to be tested before it.
            m_dCol = m_SfondoOldColore;
        } else if (FSelectStateIndex == kBackgroundTagFixedColour) {
            for (const TBackgroundEntry& entry : FslCardSets)
                if (entry.sText == FSelectText && entry.iTag == kBackgroundTagFixedColour)
                    m_dFixed = entry.dColour;
        } else {
            // For the remaining entries the tag is itself the number of the built-in picture, as
            // fl_SelectInUse also assumes.
            m_iBmp = FSelectStateIndex;
        }
    }
    TMahJong_interface& e = m_oEngine;
    e.m_iBackgroundBmp = m_iBmp;
    e.m_iBackgroundCol = m_dCol;
    e.m_iBackgroundFixed = m_dFixed;
    e.m_bBackgroundCustomized = m_bCustomized;
    e.m_bBackgroundAdditional = m_bAdditional;
    ini.WriteInteger(kPreference, QStringLiteral("Background_bmp"), m_iBmp);
    ini.WriteString(kPreference, QStringLiteral("Background_Col2"), fl_FloatText(m_dCol));
    ini.WriteString(kPreference, QStringLiteral("Background_Fixed_Col2"), fl_FloatText(m_dFixed));
    ini.WriteBool(kPreference, QStringLiteral("Fade_Background"), e.m_bFadeBackground);
    if (m_bCustomized) {
        // FSelectText is the picture's key; what is stored as the background is the file name made
        // from its value, and the key goes beside it. Files keep identifying the picture when keys
        // move.
        ini.WriteString(kPreference, QStringLiteral("Customized_Background"),
                        TMahJong_graphic::fnTreeCustomBackgroundToFileName(C_CustomizedBackgrounds::Value(FSelectText)));
        ini.WriteString(kPreference, QStringLiteral("Customized_Background_Code"), FSelectText);
    } else {
        // Emptied for the other kinds of background, so no earlier own picture stays named in the
        // settings.
        ini.WriteString(kPreference, QStringLiteral("Customized_Background"), QString());
    }
    ini.WriteString(kPreference, QStringLiteral("Additional_Background"),
                    m_bAdditional ? fnGraphicsPackNameToKey(kGraphicsPackBackgrounds, FSelectText) : QString());
}

void TfrmJSelectBackground::FormClose()
{
    // The closing work must run once only; a second call would apply or restore the background
    // again. The same flag stops late thumbnails from repainting the grid.
    if (m_bClosed)
        return;
    m_bClosed = true;
    TMahJong_interface& e = m_oEngine;
    if (!m_bCancel) {
        // OK without a background chosen here leaves the background as it is; favourites saved with the
        // rotation on start it afresh.
        fl_ApplyChoice();
        // The rotation is started afresh only if something was chosen or favourites were saved, so
        // a plain OK does not change the picture on the board.
        if (e.m_bRandomBackground && (m_bChosen || m_bFavoritesSaved))
            e.fnRandomBackGround();
        else if (m_bChosen)
            e.fnCreateBackground(true);
    } else {
        // The background as it was, built again from what it was built from.
        e.m_iBackgroundBmp = m_iOldBmp;
        e.m_iBackgroundCol = m_dOldCol;
        e.m_iBackgroundFixed = m_dOldFixed;
        e.m_bBackgroundCustomized = m_bOldCustomized;
        e.m_bBackgroundAdditional = m_bOldAdditional;
        // The two names are written back only where they differ from those read at the opening.
        // This comes before fnCreateBackground, so the background is rebuilt with the old names
        // already in the file.
        if (const QString sFile = fl_Settings() ? fl_Settings()->FileName() : QString(); !sFile.isEmpty()) {
            C_TIniFile ini(sFile);
            for (const auto& [sKey, sOld] : {std::pair{QStringLiteral("Customized_Background"), m_sOldCustomizedBackground},
                                            std::pair{QStringLiteral("Additional_Background"), m_sOldAdditionalBackground}})
                if (ini.ReadString(kPreference, sKey, QString()) != sOld)
                    ini.WriteString(kPreference, sKey, sOld);
            if (!ini.UpdateFile())
                Util1::fnMsg(QStringLiteral("Error saving the file: ") + sFile);
        }
        e.fnCreateBackground(true);
    }
    // Done on both paths, since either may have built a new background under the tiles.
    e.fnPaintAllTiles();
    e.fnUpdateAllForms();
    // An untouched window writes no size, so a later opening goes on using the default for its
    // screen.
    if (size() != m_oOpenedClientSize) {
        if (C_TIni* ini = fl_Settings()) {
            ini->WriteInteger(kPreference, QStringLiteral("Select_Background_ClientWidth_") + ini->StrDpi(), width());
            ini->WriteInteger(kPreference, QStringLiteral("Select_Background_ClientHeight_") + ini->StrDpi(), height());
        }
    }
    hide();
    fnAppUpdateAllForms();
    Util1::fnAttesa(100);
}

void fnSelectBackground_ShowForm(TMahJong_interface& engine, QWidget* AOwner)
{
    // The form lives on the stack: by the time exec() returns, done has applied or restored the
    // background, and the form is destroyed on leaving.
    TfrmJSelectBackground form(engine, AOwner);
    form.exec();
}
