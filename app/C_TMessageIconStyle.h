#pragma once
// The program's signs in the message boxes: the stock style's information and question pictures
// stood out next to the signs of every other window.
#include <QProxyStyle>

class C_TMessageIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
};
