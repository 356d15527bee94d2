/*
 * Paints a translucent rounded card and holds a child button whose visibility follows whether it
 * was given a picture.
 */
#include "C_TMovableRectangle.h"

#include <QPainter>
#include <QToolButton>

C_TMovableRectangle::C_TMovableRectangle(QWidget* parent) : C_TMovableControl(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    fCloseButton = new QToolButton(this);
    fCloseButton->setObjectName(QStringLiteral("fCloseButton"));
    fCloseButton->setAutoRaise(true);
    fCloseButton->setFocusPolicy(Qt::NoFocus);
    fCloseButton->setCursor(Qt::PointingHandCursor);
    // Hidden explicitly, as a child would otherwise appear together with its parent.
    fCloseButton->hide();
}

void C_TMovableRectangle::SetCloseButtonPicture(const QIcon& oPicture)
{
    fCloseButton->setIcon(oPicture);
    fCloseButton->setVisible(!oPicture.isNull());
}

void C_TMovableRectangle::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_oStroke, 1));
    painter.setBrush(m_oFill);
    // A pen 1 wide is centred on its path, so the half-pixel inset keeps the outline inside: at
    // width 100 the path runs from 0.5 to 99.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_dRadius, m_dRadius);
}
