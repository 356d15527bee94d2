/*
 * Connects the board engine to a Qt widget. Size and pixel ratio go from the widget to the engine,
 * changed areas come back as repaint requests, and mouse events are passed to optional callbacks
 * in whole widget coordinates. The engine must outlive the widget, whose destructor still writes
 * to it.
 */
#include "C_BoardWidget.h"

#include "C_BoardScreen.h"
#include "TMahJong_graphic.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

C_BoardWidget::C_BoardWidget(TMahJong_graphic& engine, QWidget* parent) : QWidget(parent), m_engine(engine)
{
    // Qt no longer clears the background, so painting must cover the whole exposed region.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hover highlights follow the pointer without a button held.
    setMouseTracking(true);
    m_engine.m_fnScreenChanged = [this](const QRect& area) { update(area); };
}

C_BoardWidget::~C_BoardWidget()
{
    // The callback captures this widget and must not remain once it is gone.
    m_engine.m_fnScreenChanged = nullptr;
}

void C_BoardWidget::fl_TellEngineTheSize()
{
    // The new values are stored before the callback runs, so it can already rely on them.
    m_engine.m_iWindowClientWidth = width();
    m_engine.m_iWindowBoardHeight = height();
    m_engine.m_dDevicePixelRatio = devicePixelRatioF();
    if (m_fnBoardResized)
        m_fnBoardResized();
}

void C_BoardWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fl_TellEngineTheSize();
}

// A changed ratio is reported from the event loop, so the engine is not altered in the middle of
// this paint.
void C_BoardWidget::paintEvent(QPaintEvent* event)
{
    // Moved to a screen with another pixel ratio: the board is drawn again for it.
    if (devicePixelRatioF() != m_engine.m_dDevicePixelRatio)
        QTimer::singleShot(0, this, [this] { fl_TellEngineTheSize(); });
    QPainter painter(this);
    // Rectangle by rectangle: two tiles far apart repaint only themselves.
    fnPaintBoardScreen(painter, m_engine, event->region());
}

void C_BoardWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_fnMouseDown)
        m_fnMouseDown(event->button(), event->modifiers(), point.x(), point.y());
    // Accepted even without a callback, so the press does not go on to the parent widget.
    event->accept();
}

void C_BoardWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_fnMouseMove)
        m_fnMouseMove(event->modifiers(), point.x(), point.y());
    event->accept();
}

void C_BoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_fnMouseUp)
        m_fnMouseUp(event->button(), event->modifiers(), point.x(), point.y());
    event->accept();
}

void C_BoardWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_fnMouseLeave)
        m_fnMouseLeave();
}
