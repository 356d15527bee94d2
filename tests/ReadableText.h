#pragma once
// Whether the text a window shows can be read, measured on its rendered picture: for every visible
// label with text, the ground is the colour most of the label's area has and the ink is the pixel
// farthest from it in luminance; their contrast ratio is the one the web's accessibility rules use
// (4.5:1 at least for body text).
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

inline double fnRelativeLuminance(QRgb rgb)
{
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

inline double fnContrastRatio(QRgb a, QRgb b)
{
    const double la = fnRelativeLuminance(a);
    const double lb = fnRelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TShownText {
    QString sText;
    QRgb ground = 0;
    QRgb ink = 0;
    double dRatio = 0.0;
};

// The contrast of an area of the picture (in the widget's logical pixels).
inline TShownText fnAreaContrast(const QImage& picture, const QRect& area)
{
    const qreal dpr = picture.devicePixelRatio();
    const QRect pixels = QRect(QPoint(int(area.left() * dpr), int(area.top() * dpr)), area.size() * dpr).intersected(picture.rect());
    TShownText shown;
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    int iMost = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > iMost) {
            iMost = it.value();
            shown.ground = it.key();
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = fnContrastRatio(it.key(), shown.ground);
        if (ratio > shown.dRatio) {
            shown.dRatio = ratio;
            shown.ink = it.key();
        }
    }
    shown.dRatio = std::max(shown.dRatio, 1.0);
    return shown;
}

// Every visible label of the window that shows text, measured on the window's picture.
inline std::vector<TShownText> fnShownTexts(QWidget* window, const QImage& picture)
{
    std::vector<TShownText> texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty() || label->width() < 2 || label->height() < 2)
            continue;
        TShownText shown = fnAreaContrast(picture, QRect(label->mapTo(window, QPoint(0, 0)), label->size()));
        shown.sText = label->text();
        texts.push_back(shown);
    }
    return texts;
}

inline std::string fnDescribe(const TShownText& shown)
{
    return QStringLiteral("\"%1\": ink %2 on %3, %4:1")
        .arg(shown.sText.left(60), QColor(shown.ink).name(), QColor(shown.ground).name(), QString::number(shown.dRatio, 'f', 2))
        .toStdString();
}

// Whether the real message box shows the list of characters (listed in the text from iFirst to iLast)
// on one line, however it wraps the rest of the text.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

inline bool fnShownOnOneLine(const QString& sText, qsizetype iFirst, qsizetype iLast)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tessaline"), sText, QMessageBox::Ok);
    box.show();
    QApplication::processEvents();
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return false;
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label->font());
    document.setPlainText(sText);
    document.setTextWidth(label->contentsRect().width());
    document.documentLayout(); // lays the text out
    const QTextBlock first = document.findBlock(int(iFirst));
    const QTextBlock last = document.findBlock(int(iLast));
    if (first != last || !first.layout())
        return false;
    const QTextLine a = first.layout()->lineForTextPosition(int(iFirst - first.position()));
    const QTextLine b = first.layout()->lineForTextPosition(int(iLast - first.position()));
    return a.isValid() && b.isValid() && a.lineNumber() == b.lineNumber();
}
