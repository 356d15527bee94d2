#pragma once
// A label that acts as a web link: underlined, hand cursor, and a click signal. It also serves for
// the pictures beside the links.
#include <QLabel>

class TDlgLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TDlgLinkLabel(const QString& text, QWidget* parent = nullptr);
    explicit TDlgLinkLabel(const QPixmap& picture, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
