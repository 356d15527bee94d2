/*
 * Draws small sprites with transparent surroundings, each from a few vector shapes, then writes
 * them under their resource names. The sparkles share one routine that takes size and colours,
 * while the ember, petal and blossom have fixed 50 x 50 drawings. The returned list follows the
 * order in which they are written.
 */
#include "ParticleProducer.h"
#include "ImageTools.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

using namespace ImageTools;

namespace {

// Alternates outer and inner radius, starting with a tip at the top. Four points make eight
// corners, 45 degrees apart.
QPainterPath star(QPointF c, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Measures scale with the size, so one drawing serves several sprites. At 24 the halo has radius
// 12, the star's tips reach 11.04 and the white centre has radius 1.92. The halo fades to nothing
// at its rim, so no hard circle shows.
QImage sparkle(int size, QColor core, QColor halo)
{
    return render(QSize(size, size), 4, [&](QPainter& p) {
        const QPointF c(size / 2.0, size / 2.0);
        QRadialGradient g(c, size / 2.0);
        g.setColorAt(0, withAlpha(halo, 170));
        g.setColorAt(1, withAlpha(halo, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, size / 2.0, size / 2.0);
        p.setBrush(core);
        p.drawPath(star(c, size * 0.46, size * 0.1, 4));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(c, size * 0.08, size * 0.08);
    });
}

QImage ember()
{
    return render(QSize(50, 50), 4, [](QPainter& p) {
        const QPointF c(25, 25);
        // Opacity falls along with the heat of the colour, from 255 at the centre to 0 at radius
        // 25, where the sprite's edge is.
        QRadialGradient g(c, 25);
        g.setColorAt(0, QColor(255, 246, 200, 255));
        g.setColorAt(0.25, QColor(255, 190, 60, 230));
        g.setColorAt(0.6, QColor(230, 70, 20, 120));
        g.setColorAt(1, QColor(180, 20, 10, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 25, 25);
    });
}

QImage petal()
{
    return render(QSize(50, 50), 4, [](QPainter& p) {
        // Moves the origin to the middle of the sprite, so the petal turns about its centre and
        // its points can be given around (0, 0).
        p.translate(25, 25);
        p.rotate(-30);
        QPainterPath leaf;
        leaf.moveTo(0, 16);
        leaf.cubicTo(-16, 6, -12, -14, -3, -17);
        // Dips to -12 between the two points at -17, which cuts the notch in the petal's tip.
        leaf.lineTo(0, -12);
        leaf.lineTo(3, -17);
        leaf.cubicTo(12, -14, 16, 6, 0, 16);
        leaf.closeSubpath();
        // Set in the petal's own coordinates, so the pale base turns with the outline.
        QRadialGradient g(QPointF(0, 6), 20);
        g.setColorAt(0, QColor(255, 236, 242));
        g.setColorAt(1, QColor(236, 120, 160));
        p.setPen(QPen(QColor(200, 80, 120, 160), 0.8));
        p.setBrush(g);
        p.drawPath(leaf);
    });
}

QImage blossom()
{
    return render(QSize(50, 50), 4, [](QPainter& p) {
        const QPointF c(25, 25);
        p.setPen(QPen(QColor(220, 190, 200), 0.8));
        p.setBrush(QColor(255, 250, 252));
        for (int i = 0; i < 5; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            // Petal centres lie 9.5 out and about 11.2 apart, so circles of radius 9 overlap their
            // neighbours. Each reaches 18.5 from the middle, well inside the 25 available.
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 9.5, 9, 9);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 190, 60));
        // The petals stop 0.5 short of the exact centre; this disc covers that gap and their inner
        // edges.
        p.drawEllipse(c, 5, 5);
    });
}

} // namespace

QVector<QImage> produceParticles(ResourceWriter& out)
{
    QVector<QImage> all;
    // Writing and collecting happen together, so the returned list matches the files in content
    // and order.
    auto put = [&](const char* name, const QImage& image) {
        out.png(QString::fromLatin1(name), image);
        all << image;
    };
    put("remove_tile_01_01a", sparkle(24, QColor(200, 230, 255), QColor(120, 180, 255)));
    put("remove_tile_01_01b", sparkle(24, QColor(255, 240, 190), QColor(255, 200, 90)));
    put("remove_tile_01_03b", ember());
    put("remove_tile_01_04a", petal());
    put("remove_tile_01_04b", blossom());
    put("remove_tile_01_05a", sparkle(30, QColor(255, 250, 220), QColor(150, 230, 120)));
    return all;
}
