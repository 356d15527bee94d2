/*
 * Paints nine interface pictures entirely in code, from noise, gradients, outlines and text. The
 * helpers each return one finished image and write nothing; produceInterfaceArt calls them, picks
 * a name and format for each result, and also collects the images for its caller. Sizes and
 * coordinates are literals that belong together, so resizing a picture means going through its
 * drawing code as well.
 */
#include "InterfaceArtProducer.h"
#include "GlyphPainter.h"
#include "ImageTools.h"
#include "Noise.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

using namespace ImageTools;

namespace {

// The panels take their tones from these two through shade, and the pause picture takes its gold
// lines from kGold, so a change here retints them together.
const QColor kLacquer(0x7A, 0x1C, 0x18);
const QColor kGold(0xD9, 0xB3, 0x5A);

QImage pageBackground(QSize size)
{
    // Warm rice paper with a faint fibre and a soft light in the middle.
    const TileableNoise noise(1632);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Dividing x by 4 but y by 30 stretches the noise into fine vertical streaks, while
            // the cloud below varies slowly in both directions.
            const double fibre = noise.fbm(x / 4.0, y / 30.0, 2, 4096, 4096);
            const double cloud = noise.fbm(x / 260.0 + 40, y / 260.0, 4, 4096, 4096);
            const double dx = (x - size.width() / 2.0) / size.width(), dy = (y - size.height() / 2.0) / size.height();
            // Distance from the centre, relative to the page size: 0 in the middle, 0.75 halfway
            // along a side, and about 1.06, capped to 1, in a corner. Higher values move the paper
            // towards the darker tone.
            const double edge = std::min(1.0, std::sqrt(dx * dx + dy * dy) * 1.5);
            QColor c = mix(QColor(0xFA, 0xF5, 0xEA), QColor(0xE8, 0xDC, 0xC4), std::min(1.0, edge * 0.7 + cloud * 0.35));
            // A fibre value of 0.5 leaves the colour as it is; lower values darken it slightly and
            // higher ones lighten it.
            line[x] = shade(c, 0.985 + fibre * 0.03).rgb();
        }
    }
    return image;
}

// One routine paints both bars, mirrored top to bottom. At height 50 the gold fills rows 46 to 48
// with a dark row at 45 for the top bar, and rows 1 to 3 with a dark row at 4 for the bottom one.
// The shapes are whole-pixel rectangles, so a supersample of 1 is enough.
QImage panel(QSize size, bool top)
{
    return render(size, 1, [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, top ? shade(kLacquer, 1.25) : shade(kLacquer, 0.85));
        g.setColorAt(1, top ? shade(kLacquer, 0.8) : shade(kLacquer, 1.2));
        p.fillRect(QRect(QPoint(0, 0), size), g);
        // Gilded line along the edge that faces the page.
        const int y = top ? size.height() - 4 : 1;
        p.fillRect(QRect(0, y, size.width(), 3), kGold);
        p.fillRect(QRect(0, top ? y - 1 : y + 3, size.width(), 1), shade(kGold, 0.6));
        // Faint lacquer sheen.
        QLinearGradient sheen(0, 0, 0, size.height());
        sheen.setColorAt(0, QColor(255, 255, 255, top ? 40 : 10));
        sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
        p.fillRect(QRect(QPoint(0, 0), size), sheen);
    });
}

QImage previewFrame()
{
    // The board of a game preview: green baize inside a thin bevelled frame.
    const QSize size(320, 208);
    return render(size, 3, [&](QPainter& p) {
        QRadialGradient felt(QPointF(160, 90), 220);
        felt.setColorAt(0, QColor(0x3C, 0x7E, 0x5A));
        felt.setColorAt(1, QColor(0x1E, 0x4E, 0x36));
        p.fillRect(QRectF(0, 0, 320, 208), felt);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x12, 0x30, 0x22), 2));
        // A pen straddles its path, so this 2-wide line at 1 fills pixels 0 and 1 exactly. The
        // lighter line at 3.5 is 1 wide and fills pixel 3 alone.
        p.drawRect(QRectF(1, 1, 318, 206));
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.drawRect(QRectF(3.5, 3.5, 313, 201));
    });
}

QImage selectionFrame()
{
    const QSize size(280, 212);
    const QRectF frame(6, 6, 268, 200);
    QImage glow = render(size, 3, [&](QPainter& p) {
        p.setPen(QPen(QColor(0xE8, 0xA0, 0x30, 170), 6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedRect(frame, 10));
    });
    // The wide line is blurred before the thin one is added, because blurring both together would
    // lose the sharp edge. The blurred image then serves as the canvas.
    glow = blurred(glow, 4);
    const QImage crisp = render(size, 3, [&](QPainter& p) {
        p.setPen(QPen(QColor(0xC8, 0x7A, 0x10), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedRect(frame, 10));
    });
    QPainter p(&glow);
    p.drawImage(0, 0, crisp);
    return glow;
}

QImage pauseImage()
{
    const QSize size(382, 122);
    return render(size, 3, [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(0x3A, 0x42, 0x4C));
        g.setColorAt(1, QColor(0x1E, 0x24, 0x2A));
        p.fillRect(QRectF(0, 0, 382, 122), g);
        p.setPen(QPen(kGold, 2));
        p.setBrush(Qt::NoBrush);
        // Both gold frames keep equal margins on a 382 x 122 picture: 5 + 372 + 5 = 382 here and
        // 9.5 + 363 + 9.5 = 382 for the inner one.
        p.drawRect(QRectF(5, 5, 372, 112));
        p.setPen(QPen(withAlpha(kGold, 120), 1));
        p.drawRect(QRectF(9.5, 9.5, 363, 103));
        // Two pause bars and the word.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2, 0xE6, 0xC8));
        p.drawRoundedRect(QRectF(40, 36, 13, 50), 3, 3);
        p.drawRoundedRect(QRectF(61, 36, 13, 50), 3, 3);
        QFont title(QString::fromLatin1(GlyphPainter::kSerifFont));
        title.setPixelSize(44);
        title.setBold(true);
        p.setFont(title);
        p.setPen(QColor(0xF2, 0xE6, 0xC8));
        p.drawText(QRectF(96, 22, 270, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Paused"));
        QFont note(QString::fromLatin1(GlyphPainter::kLatinFont));
        note.setPixelSize(14);
        p.setFont(note);
        p.setPen(QColor(0xC8, 0xC0, 0xAE));
        p.drawText(QRectF(98, 76, 270, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Click or press a key to go on"));
    });
}

QImage closeIcon()
{
    // Disc and cross share the centre (6, 6.5). At supersample 8 the canvas is 96 x 104, which
    // three halvings bring to exactly 12 x 13 without a final uneven scaling.
    return render(QSize(12, 13), 8, [](QPainter& p) {
        p.setPen(QPen(QColor(0x5A, 0x10, 0x10), 0.8));
        p.setBrush(QColor(0xC6, 0x2A, 0x24));
        p.drawEllipse(QRectF(0.6, 1.1, 10.8, 10.8));
        p.setPen(QPen(QColor(255, 255, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.7, 4.2), QPointF(8.3, 8.8));
        p.drawLine(QPointF(8.3, 4.2), QPointF(3.7, 8.8));
    });
}

} // namespace

QVector<QImage> produceInterfaceArt(ResourceWriter& out)
{
    QVector<QImage> all;
    // Records the image and passes it on, so it can wrap the argument of a write call. The order
    // of the calls below is therefore the order of the returned vector.
    auto keep = [&](const QImage& image) {
        all << image;
        return image;
    };
    out.jpeg(QStringLiteral("sel_game_bck"), keep(pageBackground(QSize(1632, 907))), 90);
    out.jpeg(QStringLiteral("sel_game_top"), keep(panel(QSize(1655, 50), true)), 92);
    out.jpeg(QStringLiteral("sel_game_bottom"), keep(panel(QSize(1655, 50), false)), 92);
    out.bmp24(QStringLiteral("sel_game_preview"), keep(previewFrame()));
    // Pictures with transparent areas go to PNG, since JPEG has no alpha channel. The shape has
    // the size of the preview frame; centred it would start at 20, 20, so it falls 2 pixels right
    // and 4 down. Its smallest margin, 16 at the bottom, still holds the 15-pixel spread of the
    // blur.
    out.png(QStringLiteral("sel_game_preview_shadow"),
            keep(softShadow(QSize(360, 248), roundedRect(QRectF(22, 24, 320, 208), 4), QColor(0, 0, 0, 120), 10)));
    out.png(QStringLiteral("sel_background_select"), keep(selectionFrame()));
    // The shape matches a 250 x 156 thumbnail and sits 1 pixel right and 2 down from the centre.
    out.png(QStringLiteral("sel_background_shadow"),
            keep(softShadow(QSize(260, 166), roundedRect(QRectF(6, 7, 250, 156), 3), QColor(0, 0, 0, 110), 5)));
    out.jpeg(QStringLiteral("pause_image"), keep(pauseImage()), 92);
    out.png(QStringLiteral("movableimage_icon_close"), keep(closeIcon()));
    return all;
}
