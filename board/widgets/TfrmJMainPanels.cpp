// The floating panels over the board: their frames with title and close picture, the menu items and
// the layout tool bar's "Info" button that mirror them, and the dragging of the panels and of the
// player's picture when the board has the pointer.
#include "C_App_Config.h"
#include "C_BoardWidget.h"
#include "C_ResPicture.h"
#include "C_TMovableRectangle.h"
#include "TfrmJMain.h"
#include "TMahJong_interface.h"
#include "TPlayerPictureWindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row for each panel. sName becomes the object name of the frame, while sCloseName is kept as
// the "closeName" property of its close button, since the close buttons all share one object name
// for the style sheet.
struct TPanelFrame {
    EJongInfoPanel ePanel;
    const char* sName;
    const char* sCloseName;
    const char* sTitle;
};

// In their stacking order, the last on top (the player's picture comes above them all).
constexpr TPanelFrame kFrames[] = {
    {EJongInfoPanel::Game, "rectInfoGame", "btnCloseInfoGame", "Game Info"},
    {EJongInfoPanel::LegendMatching, "rectInfoLegendMatching", "btnCloseInfoLegendMatching", "Tile Legend"},
    {EJongInfoPanel::LayoutEditor, "rectInfoLayoutEditor", "btnCloseInfoLayoutEditor", "Layout Info"},
    {EJongInfoPanel::Legend, "rectInfoLegend", "btnCloseInfoLegend", "Tile Legend"},
};

// The panels' look; their contents take it over when they are put into a frame.
const char* const kPanelStyle = R"(
C_TMovableRectangle QLabel { color: #ece6da; background: transparent; font-size: 9pt; }
QLabel#lblPanelTitle { color: #f2b64c; font-weight: bold; font-size: 10pt; }
QLabel[panelValue="true"] { color: #ffffff; font-weight: bold; }
QLabel[panelNote="true"] { color: rgba(236, 230, 218, 150); font-size: 8pt; }
QFrame#panelRule { background: rgba(255, 255, 255, 34); border: none; }
C_TMovableRectangle QCheckBox { color: #ece6da; font-size: 9pt; spacing: 6px; }
QToolButton#fCloseButton { border: none; border-radius: 4px; padding: 1px; background: transparent; }
QToolButton#fCloseButton:hover { background: rgba(255, 255, 255, 30); }
)";

// Asked for afresh at each use, as there may be no picture window at that moment; callers have to
// expect null.
C_TMovableControl* playerPicture()
{
    return TPlayerPictureWindow::Current();
}

} // namespace

// Makes the four frames as hidden children of the board, in the order of kFrames, which is what
// gives them their stacking. It fills the rectInfo members that fl_ConnectPanels and
// fnSyncPanelChecks use without a null test, so it has to run before them.
void TfrmJMain::fl_CreatePanels()
{
    // Loaded once and used for all frames. Without a configuration it stays a null image, and the
    // close buttons get an empty icon.
    QImage closePicture;
    const TApplication_Config* config = fnAppConfig();
    if (config)
        fnLoadImageFromDll(closePicture, QStringLiteral("movableimage_icon_close"), QString(), config->m_hDllHandle);
    for (const TPanelFrame& frame : kFrames) {
        auto* rect = new C_TMovableRectangle(imgMain);
        rect->setObjectName(QLatin1String(frame.sName));
        rect->setStyleSheet(QLatin1String(kPanelStyle));
        // A child hidden explicitly stays hidden when its parent is shown; without this the frames
        // would appear together with the board.
        rect->hide();
        auto* layout = new QVBoxLayout(rect);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(2);
        auto* title = new QHBoxLayout();
        title->setContentsMargins(6, 0, 0, 0);
        auto* caption = new QLabel(QLatin1String(frame.sTitle), rect);
        caption->setObjectName(QStringLiteral("lblPanelTitle"));
        // The stretch of 1 gives the caption all the spare width, which keeps the close button at
        // the right edge.
        title->addWidget(caption, 1);
        // This name is what the QToolButton#fCloseButton rules in kPanelStyle match.
        rect->fCloseButton->setObjectName(QStringLiteral("fCloseButton"));
        rect->fCloseButton->setProperty("closeName", QLatin1String(frame.sCloseName));
        rect->fCloseButton->setToolTip(QStringLiteral("Close"));
        rect->SetCloseButtonPicture(QIcon(QPixmap::fromImage(closePicture)));
        title->addWidget(rect->fCloseButton, 0, Qt::AlignRight | Qt::AlignVCenter);
        layout->addLayout(title);
        // Hands the frame to the member for its panel. A new panel needs a row in kFrames, a case
        // here and one in fnPanelFrame.
        switch (frame.ePanel) {
        case EJongInfoPanel::Game: rectInfoGame = rect; break;
        case EJongInfoPanel::Legend: rectInfoLegend = rect; break;
        case EJongInfoPanel::LegendMatching: rectInfoLegendMatching = rect; break;
        case EJongInfoPanel::LayoutEditor: rectInfoLayoutEditor = rect; break;
        }
    }
}

// Wires the close buttons, the menu checks and the three pointer callbacks of the engine. The
// callbacks return true when a panel or the picture took part in the event, and false when none
// did.
void TfrmJMain::fl_ConnectPanels()
{
    for (const TPanelFrame& frame : kFrames) {
        C_TMovableRectangle* rect = fnPanelFrame(frame.ePanel);
        const EJongInfoPanel ePanel = frame.ePanel;
        // m_oInfoPanels is tested at the time of the click, not now, so it may be set after this
        // method has run. When it is there, closing is left to it; otherwise the frame is merely
        // hidden.
        connect(rect->fCloseButton, &QToolButton::clicked, this, [this, ePanel] {
            if (m_oJong.m_oInfoPanels)
                m_oJong.m_oInfoPanels->fnClosePanel(ePanel);
            else
                fnPanelFrame(ePanel)->hide();
        });
        // The slot reads the state of all panels again, so it need not know which one changed.
        connect(rect, &C_TMovableControl::ShownChanged, this, &TfrmJMain::fnSyncPanelChecks);
    }

    // Dragging when the board has the pointer: a press on the picture goes to the picture, and a
    // panel or picture being dragged follows the pointer until the button is let go.
    auto movables = [this] {
        // The list is built at each call because the picture may come or go between two events,
        // whereas the four frames stay the same.
        std::vector<C_TMovableControl*> list{rectInfoGame, rectInfoLegend, rectInfoLegendMatching, rectInfoLayoutEditor};
        if (C_TMovableControl* picture = playerPicture())
            list.push_back(picture);
        return list;
    };
    // Only the player's picture is tested here, not the panels.
    m_oJong.m_oPanelsMouseDown = [](int iX, int iY) {
        C_TMovableControl* picture = playerPicture();
        if (!picture || !picture->Shown() || !picture->IsInRect(iX, iY))
            return false;
        // The hit test takes board coordinates, while MouseDown takes coordinates within the
        // picture. With the picture at x 200, a press at board x 230 is passed on as 30.
        picture->MouseDown(Qt::LeftButton, Qt::NoModifier, float(iX - picture->x()), float(iY - picture->y()));
        return true;
    };
    // Holds its own copy of movables, since the local one ends with this method. The loop does not
    // stop at the first hit, so each control marked as dragging gets the pointer's position in
    // board coordinates.
    m_oJong.m_oPanelsMouseMove = [movables](int iX, int iY) {
        bool dragged = false;
        for (C_TMovableControl* control : movables())
            if (control->fDragging) {
                control->SetNewPosition(float(iX), float(iY));
                dragged = true;
            }
        return dragged;
    };
    m_oJong.m_oPanelsMouseUp = [movables] {
        bool dragged = false;
        for (C_TMovableControl* control : movables())
            if (control->fDragging) {
                // Ends the drag on each control that still has one, so that later moves no longer
                // carry it along.
                control->SetDragging(false);
                dragged = true;
            }
        return dragged;
    };
}

C_TMovableRectangle* TfrmJMain::fnPanelFrame(EJongInfoPanel ePanel) const
{
    switch (ePanel) {
    case EJongInfoPanel::Game: return rectInfoGame;
    case EJongInfoPanel::Legend: return rectInfoLegend;
    case EJongInfoPanel::LegendMatching: return rectInfoLegendMatching;
    case EJongInfoPanel::LayoutEditor: return rectInfoLayoutEditor;
    }
    // Reached only by a value that is none of the four enumerators.
    return nullptr;
}

// Derives the check marks from what is on the board instead of keeping a state of its own, so it
// can be called at any time once the panels and menu items exist.
void TfrmJMain::fnSyncPanelChecks()
{
    mnuShowGameInfo->setChecked(rectInfoGame->Shown());
    // Two panels share this menu item: it is checked while either legend is shown.
    mnuShowTileLegend->setChecked(rectInfoLegend->Shown() || rectInfoLegendMatching->Shown());
    // The button is made separately in fl_CreateLayoutToolBar and may not be there yet when a
    // panel changes.
    if (tbLayoutShowInfo)
        tbLayoutShowInfo->setChecked(rectInfoLayoutEditor->Shown());
}

// Gives the tool bar's lower edge in board coordinates. QRect::bottom() is the last row inside the
// bar, hence the + 1: a bar at y 30 with height 60 has bottom 89 and ends at 90. For a board that
// starts at 90 the result is 0, and for one that starts lower the negative value is raised to 0.
int TfrmJMain::fnGetToolBarBottom() const
{
    // The board begins under the tool bar.
    return std::max(0, imgMain->mapFrom(this, QPoint(0, toolBarMain->geometry().bottom() + 1)).y());
}

// The lower limit of the usable board area, in board coordinates. With the status bar hidden this
// is the full height of the board, because the geometry of a hidden bar says nothing about the
// layout.
int TfrmJMain::fnGetStatusBarTop() const
{
    if (statusBar()->isHidden())
        return imgMain->height();
    return imgMain->mapFrom(this, statusBar()->geometry().topLeft()).y();
}

// Gives 0 under the same condition that makes fnGetStatusBarTop return the full height, so the two
// agree. isHidden() is false for a bar that merely waits for its window to be shown, so the height
// already counts then.
int TfrmJMain::fnGetStatusBarHeight() const
{
    return statusBar()->isHidden() ? 0 : statusBar()->height();
}
