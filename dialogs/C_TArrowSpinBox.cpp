/*
 * Paints the stock spin box first, then fills a small triangle over each of its two buttons, in a
 * paler colour when the box is disabled or its value has reached that end of the range.
 */
#include "C_TArrowSpinBox.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSpinBox>

C_TArrowSpinBox::C_TArrowSpinBox(QWidget* parent) : QSpinBox(parent) {}

void C_TArrowSpinBox::paintEvent(QPaintEvent* event)
{
    QSpinBox::paintEvent(event);
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const struct {
        QStyle::SubControl part;
        qreal dDirection;
        bool bEnabled;
    } arrows[] = {{QStyle::SC_SpinBoxUp, -1.0, isEnabled() && value() < maximum()},
                  {QStyle::SC_SpinBoxDown, 1.0, isEnabled() && value() > minimum()}};
    for (const auto& arrow : arrows) {
        const QPointF centre = QRectF(style()->subControlRect(QStyle::CC_SpinBox, &option, arrow.part, this)).center();
        QPainterPath path;
        // dDirection mirrors the triangle about the button's centre. As y grows downwards, -1 puts
        // the base 2 below and the tip 2.5 above.
        path.moveTo(centre + QPointF(-4.0, -2.0 * arrow.dDirection));
        path.lineTo(centre + QPointF(4.0, -2.0 * arrow.dDirection));
        path.lineTo(centre + QPointF(0.0, 2.5 * arrow.dDirection));
        path.closeSubpath();
        painter.fillPath(path, arrow.bEnabled ? QColor(0x5E, 0x16, 0x10) : QColor(0xB8, 0xA2, 0x7A));
    }
}
