/*
 * Paints a picture stretched over the whole bar from a kept scaled copy.
 */
#include "C_TStretchedBar.h"

#include <QPainter>

C_TStretchedBar::C_TStretchedBar(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background, so each path through paintEvent has to fill the whole
    // bar.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void C_TStretchedBar::SetPicture(const QImage& oPicture)
{
    m_oPicture = oPicture;
    // Dropped because a new picture at an unchanged bar size would otherwise show the old copy.
    m_oStretched = QImage();
    update();
}

void C_TStretchedBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_oPicture.isNull()) {
        painter.fillRect(rect(), QColor(0x5A, 0x1A, 0x14));
        return;
    }
    if (m_oStretched.size() != size())
        m_oStretched = m_oPicture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(0, 0, m_oStretched);
}
