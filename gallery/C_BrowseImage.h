#pragma once
// The caption painter of the background picker: a bold header-font caption centred in a rectangle,
// shortened with "..." when it is wider.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

class C_BrowseImage {
public:
    explicit C_BrowseImage(QPainter* Canvas);

    void Draw3DText(const QString& sText, const QRect& oRect, bool bEnabled);
    static int GetLabelFontSize() { return 13; }

    QPainter* FCanvas;
    QFont FFont;
    bool FFontAntiAlias = true;
    QColor FFontColor1 = QColor::fromRgba(0xFF333333);
    QColor FFontColor2 = QColor::fromRgba(0xFF808080);
    QColor FFontColor1_Disabled = QColor::fromRgba(0xFFC0C0C0);
    QColor FFontColor2_Disabled = QColor::fromRgba(0xFF808080);
};
