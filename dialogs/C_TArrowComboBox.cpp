/*
 * Lets QComboBox paint itself, then fills a small downward triangle on top near the right edge, in
 * the given colour or a fixed one while disabled.
 */
#include "C_TArrowComboBox.h"

#include <QPainter>
#include <QPainterPath>

C_TArrowComboBox::C_TArrowComboBox(QWidget* parent, QColor arrowColour) : QComboBox(parent), m_arrowColour(arrowColour) {}

void C_TArrowComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At width 120 the centre is x 108.5, so the arrow spans 104 to 113.
    const QPointF centre(width() - 11.5, height() / 2.0 + 1.0);
    QPainterPath arrow;
    arrow.moveTo(centre + QPointF(-4.5, -2.5));
    arrow.lineTo(centre + QPointF(4.5, -2.5));
    arrow.lineTo(centre + QPointF(0, 3));
    arrow.closeSubpath();
    painter.fillPath(arrow, isEnabled() ? m_arrowColour : QColor(0xA8, 0x87, 0x78));
}
