/*
 * Lets the player tick the background pictures that take part in the random rotation. The list
 * widget itself holds the working state: text, tag and tick of each row, which Backgrounds() turns
 * back into entries for loading and saving. The rows must be filled by fnAddTreeViewItems before
 * fnFormCreate puts the stored marks on them. Selecting a row redraws the preview, and ticks stay
 * in the window until btnOKClick writes them out.
 */
#include "TfrmJFavoriteBackgrounds.h"

#include "C_App_Config.h"
#include "C_BackgroundCatalogue.h"
#include "C_BackgroundThumbnail.h"
#include "C_CustomizedBackgrounds.h"
#include "C_ResPicture.h"
#include "C_TIni.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "TMahJong_interface.h"
#include "Util1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Item data slot for the entry's iTag; together with the row's text it identifies the background
// for the preview and for saving.
constexpr int kTagRole = Qt::UserRole;
// The shadow picture is larger than the thumbnail by its soft edge.
constexpr QPoint kShadowOffset(6, 7);
const QSize kPreviewSize(264, 170);
const QColor kWaitingCard(0xEC, 0xE6, 0xDA);

} // namespace

TfrmJFavoriteBackgrounds::TfrmJFavoriteBackgrounds(TMahJong_interface& engine, QColor oBackground, QWidget* parent)
    : TDlgForm(parent, 716, 457), m_iColorBackground(oBackground), m_oEngine(engine)
{
    setWindowTitle(QStringLiteral("Favorite Backgrounds"));

    trvBackgrounds = new QListWidget(this);
    trvBackgrounds->setUniformItemSizes(true);
    // Tied to the current row, not to the ticks: ticking a box alone does not redraw the preview.
    connect(trvBackgrounds, &QListWidget::currentRowChanged, this, &TfrmJFavoriteBackgrounds::trvBackgroundsChange);

    grpPreview = new QGroupBox(this);
    imgBackground = new QLabel(grpPreview);
    imgBackground->setFixedSize(kPreviewSize);
    imgBackground->setAlignment(Qt::AlignCenter);
    auto* preview = new QVBoxLayout(grpPreview);
    preview->setContentsMargins(14, 14, 14, 14);
    preview->addWidget(imgBackground, 0, Qt::AlignCenter);

    btnSelectAll = new QPushButton(QStringLiteral("Select All"), this);
    btnClearAll = new QPushButton(QStringLiteral("Clear all"), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    chkRandomFavorites = new QCheckBox(QStringLiteral("Random Favorites"), this);
    btnOK->setDefault(true);
    for (QPushButton* button : {btnSelectAll, btnClearAll, btnOK, btnCancel})
        button->setMinimumWidth(96);
    connect(btnSelectAll, &QPushButton::clicked, this, &TfrmJFavoriteBackgrounds::btnSelectAllClick);
    connect(btnClearAll, &QPushButton::clicked, this, &TfrmJFavoriteBackgrounds::btnClearAllClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmJFavoriteBackgrounds::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmJFavoriteBackgrounds::btnCancelClick);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Select backgrounds:"), this));
    left->addWidget(trvBackgrounds, 1);
    auto* marks = new QHBoxLayout;
    marks->addWidget(btnSelectAll);
    marks->addWidget(btnClearAll);
    marks->addStretch();
    left->addLayout(marks);
    auto* right = new QVBoxLayout;
    right->addWidget(grpPreview);
    right->addStretch();
    right->addWidget(chkRandomFavorites);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    columns->addLayout(left, 1);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // FormCreate
    chkRandomFavorites->setChecked(m_oEngine.m_bRandomBackground);
    m_bBtnCancel = false;
}

void TfrmJFavoriteBackgrounds::fnAddTreeViewItems()
{
    QList<TFavoriteBackground> entries;
    for (const TBackgroundCategory& category : C_BackgroundCatalogue::Categories()) {
        // The colours category is left out, so the list offers pictures and no plain colours.
        if (category.iTag == kBackgroundCategoryColours)
            continue;
        for (const TBackgroundEntry& entry : category.entries)
            entries << TFavoriteBackground{entry.sText, entry.iTag, true};
    }
    // A picture listed twice among the player's own is one favourite.
    QSet<QString> own;
    // Own pictures are compared by their right-trimmed text, so two keys whose values differ only
    // in trailing blanks give one row. The comparison is case-sensitive, and it covers the own
    // pictures alone: a catalogue entry with the same text keeps its own row.
    for (const QString& key : C_CustomizedBackgrounds::Keys()) {
        const QString sText = fnRTrim(C_CustomizedBackgrounds::Value(key));
        if (!own.contains(sText))
            entries << TFavoriteBackground{sText, kBackgroundTagOwnPicture, true};
        own.insert(sText);
    }
    // Case is ignored, so "beach" comes before "Forest". Entries whose texts differ in nothing but
    // case count as equal, and std::sort promises no particular order between them.
    std::sort(entries.begin(), entries.end(),
              [](const TFavoriteBackground& a, const TFavoriteBackground& b) { return a.sText.compare(b.sText, Qt::CaseInsensitive) < 0; });
    trvBackgrounds->clear();
    for (const TFavoriteBackground& entry : entries) {
        // Passing the list as parent also appends the item, so the rows follow the sorted order.
        auto* item = new QListWidgetItem(entry.sText, trvBackgrounds);
        item->setData(kTagRole, entry.iTag);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A provisional tick, which also makes the check box appear; fnFormCreate replaces it with
        // the stored mark.
        item->setCheckState(Qt::Checked);
    }
}

void TfrmJFavoriteBackgrounds::fnFormCreate()
{
    const TApplication_Config* config = fnAppConfig();
    // Without a configuration the handle passed is 0. If the shadow cannot be loaded the image is
    // made null, which trvBackgroundsChange takes as "draw no shadow".
    if (!fnAppResCaricaBmp(config ? config->m_hDllHandle : 0, Fbmp32Shadow, QStringLiteral("sel_background_shadow")))
        Fbmp32Shadow = QImage();
    // The entries are taken from the rows, given their marks by Load and written back by index.
    // Load must therefore keep their number and order: entry i belongs to row i.
    QList<TFavoriteBackground> entries = Backgrounds();
    C_RandomBackgroundSettings::Load(entries);
    for (int i = 0; i < trvBackgrounds->count(); ++i)
        trvBackgrounds->item(i)->setCheckState(entries.at(i).bFavorite ? Qt::Checked : Qt::Unchecked);
    // Selecting the first row draws the preview through currentRowChanged. An empty list sends no
    // such signal, so the preview is drawn directly and shows the bare background colour.
    if (trvBackgrounds->count() > 0)
        trvBackgrounds->setCurrentRow(0);
    else
        trvBackgroundsChange();
}

// Entries come in row order, which fnFormCreate relies on when it puts the marks back by index.
QList<TFavoriteBackground> TfrmJFavoriteBackgrounds::Backgrounds() const
{
    QList<TFavoriteBackground> entries;
    for (int i = 0; i < trvBackgrounds->count(); ++i) {
        const QListWidgetItem* item = trvBackgrounds->item(i);
        entries << TFavoriteBackground{item->text(), item->data(kTagRole).toInt(), item->checkState() == Qt::Checked};
    }
    return entries;
}

// Builds the preview from the bottom up: background colour, shadow, then thumbnail. It reads the
// current item afresh on each call, so it can be run again at any time, also with nothing
// selected.
void TfrmJFavoriteBackgrounds::trvBackgroundsChange()
{
    QImage preview(kPreviewSize, QImage::Format_ARGB32_Premultiplied);
    preview.fill(m_iColorBackground);
    const QListWidgetItem* item = trvBackgrounds->currentItem();
    if (item) {
        QPainter painter(&preview);
        // Top left corner that centres the thumbnail in the preview. The shadow starts 6 pixels
        // further left and 7 higher, so its soft edge shows around the picture.
        const QPoint at((kPreviewSize.width() - kBackgroundThumbnailSize.width()) / 2,
                        (kPreviewSize.height() - kBackgroundThumbnailSize.height()) / 2);
        if (!Fbmp32Shadow.isNull())
            painter.drawImage(at - kShadowOffset, Fbmp32Shadow);
        // The player's pictures are decoded off this thread: a quiet card until the picture comes.
        QImage thumbnail = fnBackgroundThumbnail(m_oEngine, item->data(kTagRole).toInt(), item->text(), 0, 0, this,
                                                 [this] { trvBackgroundsChange(); });
        // A null image means the picture is not there yet. The callback given above runs this
        // method again, and because that looks up the current item, a picture arriving after the
        // player has moved on does not replace the preview of the new row.
        if (thumbnail.isNull()) {
            thumbnail = QImage(kBackgroundThumbnailSize, QImage::Format_ARGB32_Premultiplied);
            thumbnail.fill(kWaitingCard);
        }
        painter.drawImage(at, thumbnail);
    }
    imgBackground->setPixmap(QPixmap::fromImage(preview));
    // With no current row the title is emptied, so the name of an earlier picture does not stay
    // behind.
    grpPreview->setTitle(item ? item->text() + QLatin1Char(' ') : QString());
}

// Changes the ticks in the window and nothing else; Cancel still discards them.
void TfrmJFavoriteBackgrounds::fl_SetAll(bool bChecked)
{
    for (int i = 0; i < trvBackgrounds->count(); ++i)
        trvBackgrounds->item(i)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    trvBackgroundsChange();
}

void TfrmJFavoriteBackgrounds::btnSelectAllClick()
{
    // Any answer other than Yes leaves the ticks as they are.
    if (fnMessageService().Question(QStringLiteral("Select all backgrounds as favorites?"), false) == C_TMessageService::Answer::Yes)
        fl_SetAll(true);
}

void TfrmJFavoriteBackgrounds::btnClearAllClick()
{
    if (fnMessageService().Question(QStringLiteral("Clear all favorites?"), false) == C_TMessageService::Answer::Yes)
        fl_SetAll(false);
}

void TfrmJFavoriteBackgrounds::btnOKClick()
{
    const bool bRandom = chkRandomFavorites->isChecked();
    // The setting is written to the ini when there is one; the engine gets it in either case, so
    // the choice holds for the running program even without a configuration.
    if (C_TIni* ini = fnAppConfig() ? fnAppConfig()->Ini.get() : nullptr)
        ini->WriteBool(QStringLiteral("Preference"), QStringLiteral("Random_Background"), bRandom);
    m_oEngine.m_bRandomBackground = bRandom;
    {
        // The busy object lives to the end of this block, so it covers the saving and is gone
        // before the dialog closes.
        const C_TScreenBusy busy;
        C_RandomBackgroundSettings::Save(Backgrounds());
    }
    accept();
}

void TfrmJFavoriteBackgrounds::btnCancelClick()
{
    // Set by this button alone. Esc reaches reject() without passing here, so the dialog's result,
    // not this flag, tells whether the favourites were saved.
    m_bBtnCancel = true;
    reject();
}

bool fnFavoriteBackgrounds_ShowForm(TMahJong_interface& engine, QColor oBackground, QWidget* AOwner)
{
    TfrmJFavoriteBackgrounds form(engine, oBackground, AOwner);
    // The order matters: fnFormCreate works on the rows created here, and with an empty list there
    // would be nothing to mark.
    form.fnAddTreeViewItems();
    form.fnFormCreate();
    return form.exec() == QDialog::Accepted;
}
