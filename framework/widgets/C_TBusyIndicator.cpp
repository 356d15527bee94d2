/*
 * Draws a faint full ring with a brighter arc over it, which a timer moves on only while the
 * indicator is running.
 */
#include "C_TBusyIndicator.h"

#include <QPainter>

C_TBusyIndicator::C_TBusyIndicator(QWidget* parent) : QWidget(parent)
{
    setFixedSize(28, 28);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_oTimer.setInterval(40);
    connect(&m_oTimer, &QTimer::timeout, this, [this] {
        // Twelve steps of 30 degrees at 40 ms make a turn in about 480 ms.
        m_iAngle = (m_iAngle + 30) % 360;
        update();
    });
}

void C_TBusyIndicator::SetEnabled(bool bRunning)
{
    m_bRunning = bRunning;
    setVisible(bRunning);
    if (bRunning) {
        // Siblings created later would otherwise cover the ring.
        raise();
        m_oTimer.start();
    } else {
        m_oTimer.stop();
    }
}

void C_TBusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(4, 4, -4, -4);
    painter.setPen(QPen(QColor(0xF6, 0xE7, 0xC8, 60), 3));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(0xE8, 0xC0, 0x6A), 3, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree, counter-clockwise when positive: at 30 the arc starts
    // at -480, so it turns clockwise, spanning 100 degrees.
    painter.drawArc(ring, -m_iAngle * 16, 100 * 16);
}
