#pragma once
// The background picker "Select Background": a tree of categories on the left and, on the right, the
// category's backgrounds as a scrolling grid of captioned thumbnails. It also adds and deletes the
// player's own pictures, chooses the custom colour and opens the favourite backgrounds. OK puts the
// choice into the engine and the settings and redraws the board; Cancel leaves the background as it
// was.
#include "C_BackgroundCatalogue.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QSet>
#include <functional>
#include <optional>

class C_TIniFile;
class C_TPictureWidget;
class QPainter;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class TMahJong_interface;

class TfrmJSelectBackground : public QDialog {
    Q_OBJECT
public:
    // Grid geometry.
    static constexpr int kThumbWidth = 250;
    static constexpr int kThumbHeight = 156;
    static constexpr int kMargin = 32;
    static constexpr int kPitchX = 288;
    static constexpr int kPitchY = 214;
    // The part of a cell a click chooses: the thumbnail and its caption.
    static constexpr int kCellHeight = 194;
    static constexpr QRgb kGridColour = 0xFFFBFBF9;
    static constexpr double kDefaultCustomColour = -16777201.0;

    explicit TfrmJSelectBackground(TMahJong_interface& engine, QWidget* parent = nullptr);
    ~TfrmJSelectBackground() override;

    // ---- handlers
    void trvBackgroundsChange();
    void trvBackgroundsDblClick(QTreeWidgetItem* item);
    void imgBrowseMouseDown(int x, int y);
    void imgBrowseDblClick();
    bool imgBrowseKeyPress(int iKey);
    void btnAddClick();
    void btnDeleteClick();
    void btnCustomColorClick();
    void btnFavoritesClick();
    void btnOKClick();
    void btnCancelClick();

    // The category shown, or empty.
    QString CurrentCategory() const;
    // Selects the category of that text in the tree (which lists and paints it).
    void SelectCategory(const QString& sCategory);
    // The list, the layout and the picture, now; thumbnails not built yet show as placeholders.
    void fnFillCardBackList();
    void fl_LayoutAndPaint();
    // Thumbnails still being made off the user-interface thread; each cell shows a card until its own comes.
    bool ThumbnailsPending() const { return !m_slDecoding.isEmpty(); }
    // Where entry i of the list lies on the grid picture.
    QPoint CellOrigin(int i) const;
    // The default client size on a screen of that size.
    static QSize fnDefaultClientSize(int iScreenWidth, int iScreenHeight);

    // ---- state
    int FSelectNumber = -1;
    int FSelectStateIndex = 0;
    QString FSelectText;
    QString FSelectFolder;
    double m_SfondoOldColore = kDefaultCustomColour;
    // The entries of the category shown; the player's own pictures carry their key as text.
    QList<TBackgroundEntry> FslCardSets;
    bool m_bCancel = true;

    // ---- controls
    QTreeWidget* trvBackgrounds = nullptr;
    QScrollArea* scbImages = nullptr;
    C_TPictureWidget* imgBrowse = nullptr;
    QWidget* pnlColor = nullptr;
    QPushButton* btnCustomColor = nullptr;
    QPushButton* btnFavorites = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void done(int iResult) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fl_Remember();
    // Chooses entry i of the list and brings it into view.
    void fl_Select(int i);
    void fl_SelectInUse();
    void fl_LoadCustomizedBackground();
    // The entry's thumbnail when it is at hand; else null, and it is asked for.
    QImage fl_CellThumbnail(const TBackgroundEntry& entry);
    void fl_ThumbnailArrived(const QString& sKey);
    QString fl_CacheKey(const TBackgroundEntry& entry) const;
    QString fl_Caption(const TBackgroundEntry& entry) const;
    // Draws the cells that reach into the area (grid coordinates) over what lies there.
    void fl_PaintCells(QPainter& painter, const QRect& area);
    // Paints cell i again, and only it.
    void fl_RepaintCell(int i);
    // Everything cell i draws: shadow, thumbnail, caption and selection frame.
    QRect fl_CellArea(int i) const;
    static QRect fl_CaptionArea(QPoint at);
    // The selected entry is in the category shown.
    bool fl_SelectedHere() const;
    void fl_UpdateColourPanel();
    void fl_ApplyChoice();
    void fl_ApplyChosenBackground(C_TIniFile& ini);
    void FormClose();
    int fl_Columns() const;
    // The player chooses cell i (a click or the arrows): refused while the favourites rotate.
    void fl_SelectCell(int i);

    TMahJong_interface& m_oEngine;
    // The engine's background and the two file settings as they were at opening, for Cancel.
    int m_iOldBmp = 0;
    double m_dOldCol = 0;
    double m_dOldFixed = 0;
    bool m_bOldCustomized = false;
    bool m_bOldAdditional = false;
    QString m_sOldCustomizedBackground;
    QString m_sOldAdditionalBackground;
    // Working values, given to the engine on OK.
    int m_iBmp = 0;
    double m_dCol = 0;
    double m_dFixed = 0;
    bool m_bCustomized = false;
    bool m_bAdditional = false;

    QHash<QString, QImage> FCacheBmp;
    // Thumbnails being made off the user-interface thread.
    QSet<QString> m_slDecoding;
    // The colour the swatch shows.
    std::optional<double> m_dSwatchColour;
    QImage m_oShadow;
    QImage m_oSelect;
    QSize m_oOpenedClientSize;
    bool m_bClosed = false;
    // A background was chosen here (a click, the custom colour changed, an own picture added again).
    bool m_bChosen = false;
    // The favourites were saved from here.
    bool m_bFavoritesSaved = false;
};

// Opens the picker modally over the owner.
void fnSelectBackground_ShowForm(TMahJong_interface& engine, QWidget* AOwner);
