/*
 * Shows an image, or whatever OnPaint draws, and passes mouse and key events on through callbacks
 * that may be left unset. SetPicture stores the image and queues a repaint; paintEvent then draws
 * it and sets the flag that hideEvent clears.
 */
#include "C_TPictureWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

C_TPictureWidget::C_TPictureWidget(QWidget* parent) : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held down.
    setMouseTracking(true);
    // Qt then skips clearing the background, so paintEvent or OnPaint has to cover the whole
    // region.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void C_TPictureWidget::SetPicture(const QImage& oPicture)
{
    m_oPicture = oPicture;
    update();
}

void C_TPictureWidget::SetPicture(const QImage& oPicture, const QRegion& oChanged)
{
    m_oPicture = oPicture;
    update(oChanged);
}

void C_TPictureWidget::paintEvent(QPaintEvent* event)
{
    m_bPainted = true;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    if (OnPaint) {
        OnPaint(painter, event->rect());
        return;
    }
    painter.drawImage(0, 0, m_oPicture);
    // Whatever the picture does not cover stays the window's colour.
    if (m_oPicture.width() < width() || m_oPicture.height() < height()) {
        // With a 300 x 200 picture in a 400 x 250 widget, this strip is 100 wide and the next one
        // 50 high.
        painter.fillRect(QRect(m_oPicture.width(), 0, width() - m_oPicture.width(), height()), palette().window());
        painter.fillRect(QRect(0, m_oPicture.height(), width(), height() - m_oPicture.height()), palette().window());
    }
}

void C_TPictureWidget::hideEvent(QHideEvent* event)
{
    m_bPainted = false;
    QWidget::hideEvent(event);
}

void C_TPictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(int(event->position().x()), int(event->position().y()));
}

void C_TPictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown(int(event->position().x()), int(event->position().y()));
}

void C_TPictureWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}

void C_TPictureWidget::keyPressEvent(QKeyEvent* event)
{
    // Keypad keys carry a modifier of their own and still count as plain; other combinations, and
    // keys the owner declines, go to QWidget.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
        if (OnKeyPress && OnKeyPress(event->key())) {
            event->accept();
            return;
        }
    QWidget::keyPressEvent(event);
}

void C_TPictureWidget::leaveEvent(QEvent*)
{
    if (OnLeave)
        OnLeave();
}
