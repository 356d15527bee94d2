/*
 * Runs the common part of a paged picture window: it builds the two bars, lays out and paints the
 * derived window's grid, turns pages with an optional slide, and reads and writes the window's
 * place. The grid paints into its own buffer, FimgBufferList, and imgMain is given that buffer
 * afterwards, so painting comes before showing throughout. Grid() may give nullptr, and the
 * methods that paint or turn pages return early then. PrepareOpening has to come first in an
 * opening; the first layout is then made by LayOutBeforeShowing or, where that one declines, by
 * showEvent. FFirstDisplay is the flag that keeps the two from both doing it.
 */
#include "TfrmJPagedPicker.h"

#include "C_App_Config.h"
#include "C_InternetCommand.h"
#include "C_PickerLook.h"
#include "C_TArrowComboBox.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "C_TWindowPlacement.h"
#include "C_TWindowPretouch.h"
#include "C_WindowPlace.h"
#include "C_TPictureWidget.h"
#include "C_TSelectImages.h"
#include "C_TStretchedBar.h"

#include <QCheckBox>
#include <QEasingCurve>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVariantAnimation>
#include <cmath>

namespace {

const QString kPreference = QStringLiteral("Preference");
// Pictures read in the background arrive within tens of milliseconds of each other: waiting this long
// paints them in one go instead of one repaint of the page after another.
constexpr int kArrivalBatchMs = 40;

} // namespace

// The bars are made before their controls, because the controls are created as their children, and
// m_oBarFont is set before BarButton and BarCheckBox read it.
TfrmJPagedPicker::TfrmJPagedPicker(const QString& sCaption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(sCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setMinimumSize(kMinWidth, kMinHeight);
    setStyleSheet(fnPickerStyleSheet());
    m_oBarFont = QFont(fnGetHeaderFontName());
    // A size in pixels does not follow the font DPI, which suits bars whose heights are fixed in
    // pixels too.
    m_oBarFont.setPixelSize(13);

    imgMain = new C_TPictureWidget(this);
    // As a child of imgMain it is positioned from the page's own corner, and what slides beyond
    // the page area is clipped.
    ImageAnimate = new C_TPictureWidget(imgMain);
    // Clicks during a slide go through to imgMain underneath.
    ImageAnimate->setAttribute(Qt::WA_TransparentForMouseEvents);
    ImageAnimate->hide();

    imgTop = new C_TStretchedBar(this);
    imgTop->setFont(m_oBarFont);
    lblSelect = new QLabel(QStringLiteral("Select:"), imgTop);
    lblSelect->setFont(m_oBarFont);
    fnMarkPickerControl(lblSelect);
    cboFilter = new C_TArrowComboBox(imgTop);
    cboFilter->setFont(m_oBarFont);
    cboFilter->setMaxVisibleItems(15);
    fnMarkPickerControl(cboFilter);

    imgBottom = new C_TStretchedBar(this);
    btnPageNumPrev = BarButton(QStringLiteral("Previous page"), imgBottom);
    btnPageNumNext = BarButton(QStringLiteral("Next page"), imgBottom);
    lblPageNumber = new QLabel(imgBottom);
    lblPageNumber->setObjectName(QStringLiteral("lblPageNumber"));
    lblPageNumber->setAlignment(Qt::AlignCenter);
    lblPageNumber->setFont(m_oBarFont);
    fnMarkPickerControl(lblPageNumber);
    chkAnimated = BarCheckBox(QStringLiteral("Animated"));
    connect(btnPageNumPrev, &QPushButton::clicked, this, [this] { btnPageNumPrevClick(); });
    connect(btnPageNumNext, &QPushButton::clicked, this, [this] { btnPageNumNextClick(); });

    FloatAnimationX = new QVariantAnimation(this);
    FloatAnimationX->setDuration(kSlideMs);
    FloatAnimationX->setEasingCurve(QEasingCurve::OutCubic);
    // The animated value is the x position as a double; it is rounded to the nearest whole pixel
    // for each step.
    connect(FloatAnimationX, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        ImageAnimate->move(int(std::lround(value.toDouble())), 0);
    });
    // Qt emits finished only when an animation reaches its end. Code that calls stop() in
    // mid-slide must itself hide ImageAnimate or start a new slide.
    connect(FloatAnimationX, &QVariantAnimation::finished, this, [this] { FloatAnimationXFinish(); });

    imgTop->SetPicture(fnPickerLibraryPicture(QStringLiteral("sel_game_top")));
    imgBottom->SetPicture(fnPickerLibraryPicture(QStringLiteral("sel_game_bottom")));
}

QPushButton* TfrmJPagedPicker::BarButton(const QString& sText, QWidget* oBar)
{
    auto* button = new QPushButton(sText, oBar);
    button->setFont(m_oBarFont);
    // Enter never presses a bar button: the window reacts to no keys of its own.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    fnMarkPickerControl(button);
    return button;
}

QCheckBox* TfrmJPagedPicker::BarCheckBox(const QString& sText)
{
    auto* box = new QCheckBox(sText, imgBottom);
    box->setFont(m_oBarFont);
    fnMarkPickerControl(box);
    return box;
}

// ---------------------------------------------------------------- window place

void TfrmJPagedPicker::ReadWindowPlace(const QString& sPrefix, QSize oDefaultClient)
{
    // Without a configuration or a settings file name the window just takes the default size,
    // raised to the minimum size; position, tick box and window state are left alone.
    const C_TIni* settings = fnAppConfig() ? fnAppConfig()->Ini.get() : nullptr;
    const QString file = settings ? settings->FileName() : QString();
    if (file.isEmpty()) {
        resize(oDefaultClient.expandedTo(minimumSize()));
        return;
    }
    const C_TIniFile ini(file);
    // A missing key counts as "Y", so pages slide until the player turns it off.
    chkAnimated->setChecked(ini.ReadString(kPreference, sPrefix + QStringLiteral("_Animated"), QStringLiteral("Y")) == QLatin1String("Y"));
    // The outer size the player gave counts over the client size: it is the one a maximised window
    // returns to.
    const TSavedWindowPlace place = fnReadWindowPlace(ini, kPreference, sPrefix, QPoint(50, 50), oDefaultClient, minimumSize(),
                                                      C_TWindowPlacement::fnFrameSize(this), C_TWindowPlacement::fnAvailableArea(this));
    // Never placed before: the window opens centred over the main window, as every window does.
    if (place.bPlaceSaved)
        move(place.oTopLeft);
    resize(place.oClient);
    // The state is set after the size, so a maximised window has that size to go back to. The
    // other branch clears a maximised state the window may still carry.
    if (ini.ReadString(kPreference, sPrefix + QStringLiteral("_Maximized"), QStringLiteral("N")) == QLatin1String("Y"))
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

void TfrmJPagedPicker::WriteWindowPlace(C_TIniFile& ini, const QString& sPrefix)
{
    // A maximised window leaves the stored position and outer size untouched, so the place from
    // before maximising survives. The client size is written in both cases.
    const bool bMaximized = isMaximized();
    if (!bMaximized) {
        ini.WriteInteger(kPreference, sPrefix + QStringLiteral("_Left"), x());
        ini.WriteInteger(kPreference, sPrefix + QStringLiteral("_Top"), y());
        // size() leaves the window frame out. With a frame taking 2 by 30 pixels, a client of 800
        // by 600 is stored as 802 by 630.
        const QSize outer = size() + C_TWindowPlacement::fnFrameSize(this);
        ini.WriteInteger(kPreference, sPrefix + QStringLiteral("_Width"), outer.width());
        ini.WriteInteger(kPreference, sPrefix + QStringLiteral("_Height"), outer.height());
    }
    ini.WriteInteger(kPreference, sPrefix + QStringLiteral("_ClientWidth"), width());
    ini.WriteInteger(kPreference, sPrefix + QStringLiteral("_ClientHeight"), height());
    ini.WriteString(kPreference, sPrefix + QStringLiteral("_Animated"), chkAnimated->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    ini.WriteString(kPreference, sPrefix + QStringLiteral("_Maximized"), bMaximized ? QStringLiteral("Y") : QStringLiteral("N"));
}

void TfrmJPagedPicker::WriteSettingsOnce(const std::function<void(C_TIniFile&)>& fnWrite)
{
    // With no settings file name fnWrite is not called at all, so it must do nothing but write
    // keys.
    const C_TIni* settings = fnAppConfig() ? fnAppConfig()->Ini.get() : nullptr;
    const QString file = settings ? settings->FileName() : QString();
    if (file.isEmpty())
        return;
    // Every key of the closing window goes to disk in one write rather than one write each.
    C_TIniFile ini(file);
    fnWrite(ini);
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + file);
}

// ---------------------------------------------------------------- layout

void TfrmJPagedPicker::PrepareOpening()
{
    // While this is set, resizeEvent lays nothing out, so the window can be given its size for the
    // opening without painting a page for each change.
    FFirstDisplay = true;
    FloatAnimationX->stop();
    ImageAnimate->hide();
    // All three pictures are dropped, so no page of the previous opening can flash up before the
    // new one is painted.
    ImageAnimate->SetPicture(QImage());
    m_oSlideOldPage = QImage();
    imgMain->SetPicture(QImage());
}

void TfrmJPagedPicker::LayOutBeforeShowing()
{
    // A window already laid out or visible needs nothing here, and one to be maximised or full
    // screen would be painted at the wrong size; showEvent does the first layout for that one.
    if (!FFirstDisplay || isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    C_TWindowPretouch::PrepareBeforeShowing(this);
    // Cleared before the layout, so the showEvent that follows does not lay the window out a
    // second time. The layout is forced because the window is not visible yet.
    FFirstDisplay = false;
    m_FormResize(true);
}

void TfrmJPagedPicker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FFirstDisplay) {
        FFirstDisplay = false;
        m_FormResize(true);
    }
}

void TfrmJPagedPicker::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A floating panel belongs to a cell of the old layout, so it goes even when no new layout
    // follows.
    HideTransient();
    if (!FFirstDisplay)
        m_FormResize(false);
}

void TfrmJPagedPicker::ResizeControls()
{
    // Sizes are taken from the controls' current texts, then positions are chained: the combo
    // follows the label, and the page buttons stand on either side of the centred page number.
    // KeepPageButtonsClear must come last, as it measures what PlaceBarControls has placed.
    const int W = width();
    // With a bar of 42 pixels the middle is at 42 / 2 - 1 = 20; in the bottom bar of 46 it is at
    // 46 / 2 + 1 = 24.
    const int iTopMiddle = kTopBarHeight / 2 - 1;
    lblSelect->adjustSize();
    lblSelect->move(10, iTopMiddle - lblSelect->height() / 2);
    cboFilter->adjustSize();
    cboFilter->move(lblSelect->geometry().right() + 8, iTopMiddle - cboFilter->height() / 2);

    const int iBottomMiddle = kBottomBarHeight / 2 + 1;
    lblPageNumber->adjustSize();
    lblPageNumber->move((W - lblPageNumber->width()) / 2, iBottomMiddle - lblPageNumber->height() / 2);
    btnPageNumPrev->adjustSize();
    btnPageNumPrev->move(lblPageNumber->x() - 3 - btnPageNumPrev->width(), iBottomMiddle - btnPageNumPrev->height() / 2);
    btnPageNumNext->adjustSize();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: the gap is then 3
    // pixels, as on the left side.
    btnPageNumNext->move(lblPageNumber->geometry().right() + 1 + 3, iBottomMiddle - btnPageNumNext->height() / 2);
    chkAnimated->adjustSize();
    chkAnimated->move(W - 14 - chkAnimated->width(), iBottomMiddle - chkAnimated->height() / 2);
    PlaceBarControls(W, iTopMiddle, iBottomMiddle);
    KeepPageButtonsClear();
}

void TfrmJPagedPicker::KeepPageButtonsClear()
{
    // The page buttons stand in the middle of the bar unless the tick boxes on its right need the
    // room: then they move left, never past the bar's left margin.
    constexpr int kGap = 12;
    constexpr int kMargin = 10;
    // Starting from the bar's own width means that a bar without further controls moves the
    // buttons only if they reach its right edge. The loop lowers this to the leftmost other
    // control, so controls a derived window adds to this bar belong on the right. isHidden is
    // asked because a child of a window not yet shown is not visible either.
    int iRightControls = imgBottom->width();
    for (QWidget* control : imgBottom->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != btnPageNumPrev && control != lblPageNumber && control != btnPageNumNext && !control->isHidden())
            iRightControls = std::min(iRightControls, control->x());
    // If the next button ends at 420 and the first tick box starts at 400, the shift wanted is 420
    // + 12 - 400 = 32. With the previous button at x 250 up to 240 is allowed, so 32 is used; at x
    // 30 only 20 is left and the shift stops there.
    const int iShift = std::min(btnPageNumNext->geometry().right() + 1 + kGap - iRightControls, btnPageNumPrev->x() - kMargin);
    if (iShift <= 0)
        return;
    for (QWidget* control : {static_cast<QWidget*>(btnPageNumPrev), static_cast<QWidget*>(lblPageNumber), static_cast<QWidget*>(btnPageNumNext)})
        control->move(control->x() - iShift, control->y());
}

void TfrmJPagedPicker::m_FormResize(bool bForce)
{
    // bForce lays out a window that is not visible yet; without it a hidden window is skipped. The
    // order matters: bars and grid limits first, then the grid's layout, then painting, then the
    // controls that depend on the page count.
    C_TSelectImages* grid = Grid();
    if (!grid || (!isVisible() && !bForce))
        return;
    // Pictures read in the background are shown as they come, a burst of them in one repaint.
    grid->OnPictureArrived = [this] {
        // One timer serves a whole burst: later arrivals find the flag set and are painted by the
        // repaint already waiting.
        if (m_bRepaintQueued)
            return;
        m_bRepaintQueued = true;
        // Before the page is first on the screen, what came with it is painted into it in one go and
        // shows in that first painting.
        QTimer::singleShot(imgMain->Painted() ? kArrivalBatchMs : 0, this, [this] { fl_RepaintArrivedPictures(); });
    };
    const int W = width();
    const int H = height();
    imgTop->setGeometry(0, 0, W, kTopBarHeight);
    imgBottom->setGeometry(0, H - kBottomBarHeight, W, kBottomBarHeight);
    grid->FToolbarBottom = kTopBarHeight;
    grid->FStatusBarTop = H - kBottomBarHeight;
    ResizeControls();

    int iWidth = W;
    // At the minimum window height of 460 this leaves 460 - 46 - 42 = 372 pixels for the page.
    int iHeight = grid->FStatusBarTop - grid->FToolbarBottom;
    imgMain->setGeometry(0, kTopBarHeight, W, iHeight);
    grid->FormResizeEvent(iWidth, iHeight);
    grid->WidthImage = iWidth;
    grid->HeightImage = iHeight;

    grid->PaintImage();
    ShowBuffer();
    imgTop->raise();
    imgBottom->raise();
    UpdatePageButtons();
    ImageAnimate->setGeometry(0, 0, iWidth, iHeight);
    AfterLayout();
}

void TfrmJPagedPicker::fl_RepaintArrivedPictures()
{
    // Cleared before painting, so a picture arriving from here on queues a repaint of its own. The
    // grid may have gone while the timer ran, hence the test below.
    m_bRepaintQueued = false;
    C_TSelectImages* grid = Grid();
    if (!grid)
        return;
    RepaintBufferArea([grid] { return grid->PaintArrived(); });
    // A page still sliding in shows its pictures too.
    if (FloatAnimationX->state() == QAbstractAnimation::Running)
        fl_SetSlidePicture();
}

void TfrmJPagedPicker::ShowBuffer()
{
    if (const C_TSelectImages* grid = Grid())
        imgMain->SetPicture(grid->FimgBufferList);
}

void TfrmJPagedPicker::RepaintBuffer(const std::function<void()>& fnPaint)
{
    // The whole page counts as changed, since fnPaint does not say what it touched.
    RepaintBufferArea([this, &fnPaint] {
        fnPaint();
        return QRegion(imgMain->rect());
    });
}

void TfrmJPagedPicker::RepaintBufferArea(const std::function<QRegion()>& fnPaint)
{
    const C_TSelectImages* grid = Grid();
    if (!grid)
        return;
    // QImage shares its pixels until one holder writes. Were imgMain still holding the page, the
    // first stroke of fnPaint would make a full copy.
    imgMain->ReleasePicture();
    const QRegion changed = fnPaint();
    imgMain->SetPicture(grid->FimgBufferList, changed);
}

void TfrmJPagedPicker::UpdatePageButtons()
{
    const C_TSelectImages* grid = Grid();
    if (!grid)
        return;
    btnPageNumPrev->setEnabled(grid->FPageNumber != 1);
    btnPageNumNext->setEnabled(grid->FPageNumber < grid->FNumberOfPages);
    // The larger of the two numbers is shown as the total, so a group with no pages reads "1/1"
    // and not "1/0".
    lblPageNumber->setText(QString::number(grid->FPageNumber) + QLatin1Char('/')
                           + QString::number(std::max(grid->FNumberOfPages, grid->FPageNumber)));
    // A new text can be wider, as from "9/9" to "10/12", so the number is centred again and the
    // buttons moved with it.
    if (isVisible())
        ResizeControls();
}

// ---------------------------------------------------------------- groups and pages

void TfrmJPagedPicker::FilterChanged()
{
    C_TSelectImages* grid = Grid();
    if (!grid)
        return;
    HideTransient();
    // The page number of the old group may not exist in the new one. The layout below does nothing
    // while the window is hidden, so a combo filled before showing paints no page.
    grid->FPageNumber = 1;
    UpdatePageButtons();
    m_FormResize(false);
}

void TfrmJPagedPicker::btnPageNumPrevClick()
{
    ShowPage(-1);
}

void TfrmJPagedPicker::btnPageNumNextClick()
{
    ShowPage(+1);
}

void TfrmJPagedPicker::ShowPage(int iDirection)
{
    C_TSelectImages* grid = Grid();
    if (!grid)
        return;
    HideTransient();
    // Only the lower end is held here; the upper end rests on UpdatePageButtons, which disables
    // the next button on the last page.
    grid->FPageNumber = std::max(1, grid->FPageNumber + iDirection);
    UpdatePageButtons();
    // Taken before the grid paints, because the buffer holds the new page afterwards.
    const QImage oldPage = imgMain->Picture();
    grid->LoadVar();
    grid->PaintImage();
    if (!chkAnimated->isChecked() || !isVisible()) {
        ShowBuffer();
        return;
    }
    FloatAnimationX->stop();
    // Widgets are placed in logical pixels: at a device pixel ratio of 2 a buffer 1600 pixels wide
    // gives a page width of 800.
    const QSize pageSize = grid->FimgBufferList.deviceIndependentSize().toSize();
    const int iWidth = imgMain->width();
    const bool bForward = iDirection > 0;
    m_oSlideOldPage = oldPage;
    m_bSlideForward = bForward;
    // For a page 800 wide, moving both pages runs from 0 to -800 for the next page and from -800
    // to 0 for the previous one. Sliding over the old page runs from 800 or -800 to 0.
    int iStart = 0;
    int iEnd = 0;
    if (m_bSlideOldPageOut) {
        // Both pages side by side on a strip twice as wide, which moves by one page: the old page
        // slides out as the new one slides in.
        iStart = bForward ? 0 : -iWidth;
        iEnd = bForward ? -iWidth : 0;
        ImageAnimate->setGeometry(iStart, 0, pageSize.width() * 2, pageSize.height());
    } else {
        // The new page slides in over the old one: from the right for the next page, from the left for the previous.
        iStart = bForward ? iWidth : -iWidth;
        ImageAnimate->setGeometry(iStart, 0, pageSize.width(), pageSize.height());
    }
    fl_SetSlidePicture();
    ImageAnimate->show();
    ImageAnimate->raise();
    FloatAnimationX->setStartValue(double(iStart));
    FloatAnimationX->setEndValue(double(iEnd));
    FloatAnimationX->start();
}

void TfrmJPagedPicker::fl_SetSlidePicture()
{
    // Also called in mid-slide when pictures arrive, so it builds the picture afresh from
    // m_oSlideOldPage and the buffer and leaves the position alone.
    const C_TSelectImages* grid = Grid();
    if (!grid)
        return;
    const QImage& newPage = grid->FimgBufferList;
    if (!m_bSlideOldPageOut) {
        ImageAnimate->SetPicture(newPage);
        return;
    }
    const int iPageWidth = int(newPage.deviceIndependentSize().width());
    // The strip is sized in device pixels and then given the page's ratio, so the painter below
    // works in logical pixels, like iPageWidth.
    QImage strip(newPage.width() * 2, newPage.height(), QImage::Format_RGB32);
    strip.setDevicePixelRatio(newPage.devicePixelRatio());
    strip.fill(palette().window().color());
    QPainter painter(&strip);
    // Going forward the old page lies on the left and the new one on the right; going back they
    // change places, so the strip ends on the new page either way.
    painter.drawImage(0, 0, m_bSlideForward ? m_oSlideOldPage : newPage);
    painter.drawImage(iPageWidth, 0, m_bSlideForward ? newPage : m_oSlideOldPage);
    painter.end();
    ImageAnimate->SetPicture(strip);
}

void TfrmJPagedPicker::FloatAnimationXFinish()
{
    // imgMain gets the new page before the sliding picture is hidden; the other way round the old
    // page would show for a moment.
    ShowBuffer();
    ImageAnimate->hide();
    m_oSlideOldPage = QImage();
}
