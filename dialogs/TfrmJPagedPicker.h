#pragma once
// The frame shared by the game picker and the tile-set picker: a top bar with "Select:" and the group
// combo, a paged picture grid in the middle, and a bottom bar with the page buttons, the page number
// and "Animated". The window sizes and keeps its place under its own settings keys; the derived
// window owns the grid and fills it.
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>
#include <functional>

class C_TIniFile;
class C_TPictureWidget;
class C_TSelectImages;
class C_TStretchedBar;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVariantAnimation;

class TfrmJPagedPicker : public QDialog {
public:
    static constexpr int kTopBarHeight = 42;
    static constexpr int kBottomBarHeight = 46;
    static constexpr int kMinWidth = 600;
    static constexpr int kMinHeight = 460;
    static constexpr int kSlideMs = 300;

    void btnPageNumPrevClick();
    void btnPageNumNextClick();
    void FloatAnimationXFinish();

    QComboBox* cboFilter = nullptr;
    QPushButton* btnPageNumPrev = nullptr;
    QPushButton* btnPageNumNext = nullptr;
    QLabel* lblPageNumber = nullptr;
    QCheckBox* chkAnimated = nullptr;
    C_TPictureWidget* imgMain = nullptr;
    C_TPictureWidget* ImageAnimate = nullptr;
    QVariantAnimation* FloatAnimationX = nullptr;

protected:
    TfrmJPagedPicker(const QString& sCaption, QWidget* parent);

    // The grid the window shows; nullptr before it is made and after the window closed.
    virtual C_TSelectImages* Grid() const = 0;
    // Places the window's own bar controls once the common ones are placed.
    virtual void PlaceBarControls(int /*iWidth*/, int /*iTopMiddle*/, int /*iBottomMiddle*/) {}
    // Takes down what floats over the grid (an information panel) before the grid changes.
    virtual void HideTransient() {}
    // After every layout of the grid.
    virtual void AfterLayout() {}

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Before each opening: the window is laid out and painted at its showing, with no page of an
    // opening before it.
    void PrepareOpening();
    // Once the window has its size for the opening: its screen picture is made, and the page laid out
    // and painted, before it shows, so that the X server makes its side of the picture meanwhile
    // rather than after the window manager mapped the window. A window to be maximised waits for its size.
    void LayOutBeforeShowing();
    // Lays the bars and the grid out for the window's size and paints the page.
    void m_FormResize(bool bForce);
    void ResizeControls();
    void KeepPageButtonsClear();
    void UpdatePageButtons();
    void ShowPage(int iDirection);
    void ShowBuffer();
    // Runs fnPaint, which paints into the grid's page, and shows the page. The screen lets go of the
    // page first, so painting does not copy the whole page to keep the shown one intact.
    void RepaintBuffer(const std::function<void()>& fnPaint);
    // The same for fnPaint that changes only part of the page and gives that part: only it is shown again.
    void RepaintBufferArea(const std::function<QRegion()>& fnPaint);
    // The group changed: the grid's items are already refilled; back to page 1 and laid out again.
    void FilterChanged();

    // Window place under "<prefix>_Left", "_Top", "_Width", "_Height" (the outer size, applied when above
    // 0), "_ClientWidth", "_ClientHeight", "_Maximized" and "_Animated" of [Preference], brought onto the screen.
    void ReadWindowPlace(const QString& sPrefix, QSize oDefaultClient);
    void WriteWindowPlace(C_TIniFile& ini, const QString& sPrefix);
    // Opens the settings file, lets fnWrite write its keys and saves it once; a failed save is reported.
    void WriteSettingsOnce(const std::function<void(C_TIniFile&)>& fnWrite);
    // A bar button: the bar's font, a pointing hand, never pressed by Enter.
    QPushButton* BarButton(const QString& sText, QWidget* oBar);
    // A tick box of the bottom bar, in the bar's font and look.
    QCheckBox* BarCheckBox(const QString& sText);

    QFont m_oBarFont;
    C_TStretchedBar* imgTop = nullptr;
    C_TStretchedBar* imgBottom = nullptr;
    QLabel* lblSelect = nullptr;
    bool FFirstDisplay = true;
    // Animated page changes move both pages (the old one slides out) rather than sliding the new
    // page over the old one.
    bool m_bSlideOldPageOut = false;

private:
    void fl_RepaintArrivedPictures();
    // The sliding picture from the grid's new page (and the old page, when both move).
    void fl_SetSlidePicture();

    bool m_bRepaintQueued = false;
    QImage m_oSlideOldPage;
    bool m_bSlideForward = true;
};
