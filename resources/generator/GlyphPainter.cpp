/*
 * Turns text into outlines or small pictures that are positioned by what is actually inked.
 * centred and fitted share rawPath and differ in whether the font size or the box decides the
 * scale; drawEmoji places the cached picture that emoji returns.
 */
#include "GlyphPainter.h"
#include "ImageTools.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace GlyphPainter {

namespace {

// Outlines are taken at 200 pixels and scaled, so emSize may be fractional: 50 gives a factor of
// 0.25. NoFontMerging stops Qt from borrowing a missing glyph from another family.
QPainterPath rawPath(const QString& text, const QString& family, double emSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(200);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath path;
    path.addText(0, 0, font, text);
    QTransform scale;
    scale.scale(emSize / 200.0, emSize / 200.0);
    return scale.map(path);
}

} // namespace

QPainterPath centred(const QString& text, const QString& family, double emSize, QPointF centre, bool bold)
{
    QPainterPath path = rawPath(text, family, emSize, bold);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

QPainterPath fitted(const QString& text, const QString& family, const QRectF& box, bool bold)
{
    QPainterPath path = rawPath(text, family, 100, bold);
    const QRectF ink = path.boundingRect();
    // Text without ink, such as a space, would divide by zero below.
    if (ink.isEmpty())
        return path;
    const double s = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform t;
    // Points pass through these steps in reverse: ink centre to the origin, scale, then out to the
    // box centre.
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

QImage emoji(const QString& text)
{
    static QMutex mutex;
    static QHash<QString, QImage> cache;
    // Held while drawing too, so each text is rendered once even when threads ask together.
    QMutexLocker lock(&mutex);
    if (auto it = cache.constFind(text); it != cache.constEnd())
        return *it;

    QImage canvas = ImageTools::transparentImage(QSize(320, 320));
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font(kEmojiFont);
        font.setPixelSize(200);
        p.setFont(font);
        p.drawText(QRect(0, 0, 320, 320), Qt::AlignCenter, text);
    }
    const QRect bounds = ImageTools::alphaBounds(canvas, 2);
    // A blank result keeps the full canvas, so drawEmoji never divides by a zero width.
    QImage cut = bounds.isEmpty() ? canvas : canvas.copy(bounds);
    cache.insert(text, cut);
    return cut;
}

void drawEmoji(QPainter& p, const QString& text, const QRectF& box)
{
    const QImage image = emoji(text);
    const double s = std::min(box.width() / image.width(), box.height() / image.height());
    const QSizeF size(image.width() * s, image.height() * s);
    const QRectF target(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    p.drawImage(target, image);
}

// Qt silently substitutes another font for an absent family, so this check is what reveals it.
QStringList missingFonts()
{
    QStringList missing;
    for (const char* family : {kBrushFont, kSansCjkFont, kEmojiFont, kLatinFont, kSerifFont})
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            missing << QString::fromLatin1(family);
    return missing;
}

} // namespace GlyphPainter
