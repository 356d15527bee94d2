#pragma once
// A movable panel: a rounded card that carries one of the main window's floating panels. It comes
// to the front of its siblings when grabbed, casts a shadow and shows no reflection. Its close
// button stays hidden until the owner gives it a picture.
#include "C_TMovableControl.h"

#include <QColor>

class QToolButton;

class C_TMovableRectangle : public C_TMovableControl {
    Q_OBJECT
public:
    explicit C_TMovableRectangle(QWidget* parent = nullptr);

    QToolButton* fCloseButton = nullptr;
    // The card's fill and outline.
    QColor m_oFill{0x2c, 0x30, 0x36, 236};
    QColor m_oStroke{0xff, 0xff, 0xff, 40};
    qreal m_dRadius = 9;

    // Gives the close button its picture and shows it.
    void SetCloseButtonPicture(const QIcon& oPicture);

protected:
    bool fl_RaiseOnPress() const override { return true; }
    void paintEvent(QPaintEvent* event) override;
};
