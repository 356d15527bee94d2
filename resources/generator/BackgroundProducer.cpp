/*
 * Draws five board backgrounds through parallelFor, scales a thumbnail from each, and writes both
 * as JPEGs. The same pictures stay in memory in the returned Backgrounds, so the caller need not
 * read them back. A sixth thumbnail, a grey card with a picture sign and two lines of text, is
 * painted afterwards and appended. Position ties the pieces together: table row i, large[i] and
 * thumbs[i] belong to one background.
 */
#include "BackgroundProducer.h"
#include "BackgroundPictures.h"
#include "GlyphPainter.h"
#include "ImageTools.h"
#include "Parallel.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

using namespace ImageTools;

namespace {

constexpr QSize kThumb(250, 156);

// Coordinates are in final thumbnail pixels, while render works at 750 x 468 and scales down,
// which keeps the small text and the slanted hills smooth. The gradient covers the whole card, so
// no transparent pixel reaches the JPEG.
QImage packPlaceholder()
{
    return render(kThumb, 3, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, kThumb.height());
        g.setColorAt(0, QColor(0xE9, 0xED, 0xF1));
        g.setColorAt(1, QColor(0xC9, 0xD1, 0xDA));
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(kThumb)), g);
        // A small landscape picture sign.
        const QRectF frame(95, 30, 60, 44);
        p.setPen(QPen(QColor(0x60, 0x6E, 0x7C), 2.2));
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawRoundedRect(frame, 4, 4);
        QPainterPath hills;
        hills.moveTo(frame.left() + 4, frame.bottom() - 5);
        hills.lineTo(frame.left() + 22, frame.top() + 20);
        hills.lineTo(frame.left() + 34, frame.top() + 31);
        hills.lineTo(frame.left() + 42, frame.top() + 24);
        hills.lineTo(frame.right() - 4, frame.bottom() - 5);
        hills.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7C, 0x8C, 0x9C));
        p.drawPath(hills);
        p.drawEllipse(QPointF(frame.right() - 14, frame.top() + 12), 5, 5);
        QFont title(QString::fromLatin1(GlyphPainter::kLatinFont));
        title.setPixelSize(15);
        title.setBold(true);
        p.setFont(title);
        p.setPen(QColor(0x3A, 0x44, 0x50));
        p.drawText(QRectF(0, 86, kThumb.width(), 22), Qt::AlignCenter, QStringLiteral("Graphics Pack"));
        QFont note(QString::fromLatin1(GlyphPainter::kLatinFont));
        note.setPixelSize(11);
        p.setFont(note);
        p.setPen(QColor(0x5A, 0x66, 0x72));
        p.drawText(QRectF(0, 108, kThumb.width(), 18), Qt::AlignCenter, QStringLiteral("Background available with the pack"));
    });
}

} // namespace

Backgrounds produceBackgrounds(ResourceWriter& out)
{
    struct Entry { int number; QSize size; QImage (*draw)(QSize); };
    const Entry entries[5] = {
        {410, {1920, 1200}, &BackgroundPictures::skyAndMeadow},
        {411, {1920, 1200}, &BackgroundPictures::japaneseGardenBridge},
        {412, {1920, 1200}, &BackgroundPictures::bambooClearing},
        {413, {1921, 1200}, &BackgroundPictures::antiquePaperWithFrame},
        {701, {1920, 1200}, &BackgroundPictures::mistyMountains},
    };
    Backgrounds result;
    // Both vectors get their full length before the loop, so each job fills just its own slot and
    // nothing reallocates under another thread. The writer is called inside the loop too, so it
    // has to accept concurrent calls.
    result.large.resize(5);
    result.thumbs.resize(5);
    parallelFor(5, [&](int i) {
        const Entry& e = entries[i];
        result.large[i] = e.draw(e.size);
        result.thumbs[i] = scaledSmooth(result.large[i], kThumb);
        out.jpeg(QStringLiteral("b%1").arg(e.number), result.large[i], 88);
        out.jpeg(QStringLiteral("b%1_thumb").arg(e.number), result.thumbs[i], 90);
    });
    const QImage placeholder = packPlaceholder();
    out.jpeg(QStringLiteral("background_available_gp"), placeholder, 90);
    result.thumbs << placeholder;
    return result;
}
