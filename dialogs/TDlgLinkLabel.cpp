/*
 * Emits clicked() when the left button is released inside the label, for text and pictures alike;
 * dragging off before letting go gives no signal.
 */
#include "TDlgLinkLabel.h"

#include <QMouseEvent>

TDlgLinkLabel::TDlgLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    // QLabel draws plain text in the WindowText colour.
    p.setColor(QPalette::WindowText, QColor(0x1a, 0x5f, 0xb4));
    setPalette(p);
}

TDlgLinkLabel::TDlgLinkLabel(const QPixmap& picture, QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setPixmap(picture);
}

void TDlgLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
