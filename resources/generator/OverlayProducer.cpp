/*
 * Renders the translucent images laid over or under tiles, once for each tile family. Highlight
 * images combine a blurred glow with a sharp tinted ring around the front, and shadows are soft
 * rounded bodies shifted off centre. The geometry comes from one table and the colours from
 * another, so a new size or look is mostly a table entry. Each image is written out as it is made
 * and also collected for the caller.
 */
#include "OverlayProducer.h"
#include "ImageTools.h"

#include <QPainter>
#include <cmath>

using namespace ImageTools;

namespace {

constexpr int kSupersample = 4;

// The overlay must be larger than inset plus front, because the glow spreads past the front. For
// 0001 that leaves 6 pixels at the left and 108 - 6 - 88 = 14 at the right.
struct Family
{
    const char* code;
    QSize overlay;  // highlight, select and suggestmove
    QPoint inset;   // where the front starts inside them (the board draws them that far up-left)
    QSize front;    // reference front size
    QSize shadow;
    QSize body;     // reference body size the shadow is centred on
};

const Family kFamilies[2] = {
    {"0001", {108, 140}, {6, 6}, {88, 120}, {140, 175}, {110, 142}},
    {"0002", {100, 100}, {4, 4}, {88, 88}, {135, 135}, {110, 110}},
};

struct Look
{
    const char* name;
    QColor tint;
    QColor ring;
    QColor glow;
    double ringWidth;
};

const Look kLooks[3] = {
    {"highlight", QColor(255, 255, 255, 46), QColor(255, 255, 255, 235), QColor(110, 180, 255, 170), 2.0},
    {"select", QColor(255, 196, 60, 70), QColor(232, 140, 16, 255), QColor(255, 170, 30, 190), 2.6},
    {"suggestmove", QColor(70, 215, 135, 62), QColor(18, 160, 86, 255), QColor(40, 220, 120, 190), 2.6},
};

QImage frontOverlay(const Family& f, const Look& look)
{
    const QRectF front(QPointF(f.inset), QSizeF(f.front));
    const double radius = f.front.width() * 0.085;
    QImage glow = render(f.overlay, kSupersample, [&](QPainter& p) {
        p.setPen(QPen(look.glow, 5.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedRect(front, radius));
    });
    // The glow is blurred by itself, before the crisp layer exists, so the ring and tint stay
    // sharp.
    glow = blurred(glow, 5);
    QImage crisp = render(f.overlay, kSupersample, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.tint);
        p.drawPath(roundedRect(front, radius));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.ring, look.ringWidth));
        // The ring runs 0.4 inside the front's edge, so a little less of its width falls outside.
        p.drawPath(roundedRect(front.adjusted(0.4, 0.4, -0.4, -0.4), radius));
    });
    QPainter p(&glow);
    // Both layers were rendered at the overlay size, so they line up at the origin.
    p.drawImage(0, 0, crisp);
    return glow;
}

QImage shadowOverlay(const Family& f)
{
    // Centred on the body as the board draws it (offsets rounded half to even), falling
    // to the lower right, away from the light.
    const double dx = std::nearbyint((f.shadow.width() - f.body.width()) / 2.0);
    const double dy = std::nearbyint((f.shadow.height() - f.body.height()) / 2.0);
    // The body is 2 smaller than the tile, so the right edge moves out by just 4 + 0 - 2 = 2 and
    // the bottom by 3.
    const QRectF body(dx + 4, dy + 5, f.body.width() - 2, f.body.height() - 2);
    return softShadow(f.shadow, roundedRect(body, 9), QColor(0, 0, 0, 120), 9);
}

} // namespace

QImage tilePointer(QSize size)
{
    // All coordinates below belong to this 98 x 130 space, whatever the requested size. The 2-unit
    // margin leaves room for half of the 2.4 pen.
    const QSizeF logical(98, 130);
    return render(size, logical, kSupersample, [&](QPainter& p) {
        const QRectF r(2, 2, 94, 126);
        p.setBrush(QColor(255, 255, 255, 90));
        p.setPen(QPen(QColor(24, 64, 130, 230), 2.4, Qt::DashLine, Qt::RoundCap));
        p.drawPath(roundedRect(r, 8));
        p.setPen(QPen(QColor(24, 64, 130, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = r.center();
        p.drawLine(c - QPointF(12, 0), c + QPointF(12, 0));
        p.drawLine(c - QPointF(0, 12), c + QPointF(0, 12));
    });
}

QVector<QImage> produceOverlays(ResourceWriter& out)
{
    QVector<QImage> all;
    for (const Family& f : kFamilies) {
        const QString prefix = QStringLiteral("layer_%1_").arg(QLatin1String(f.code));
        for (const Look& look : kLooks) {
            const QImage image = frontOverlay(f, look);
            out.png(prefix + QLatin1String(look.name), image);
            all << image;
        }
        const QImage shadow = shadowOverlay(f);
        out.png(prefix + QStringLiteral("shadow"), shadow);
        all << shadow;
    }
    // Written like the others but not added to the returned list, which holds just the layer
    // images.
    out.png(QStringLiteral("tile_pointer"), tilePointer(QSize(98, 130)));
    return all;
}
