// Circles suit: coins in the traditional arrangements and colours.
#include "GlyphPainter.h"
#include "ImageTools.h"
#include "MahjongFacePainter.h"

#include <QRadialGradient>
#include <cmath>

using namespace ImageTools;

namespace {

// Draws the circles tiles, numbered 1 to 9. circles() takes the pip positions from a table,
// derives a radius from the area and the style, squeezes the layout inwards if the pips would
// stick out, and calls pip() for each. The one goes to bigPip() instead, which picks its own
// colours from the style. Both painters build coins from concentric discs and rings given as
// shares of the radius, inked from the outside in.
struct Pip
{
    double x, y; // share of the design area
    char colour; // 'r', 'g', 'b'
};

struct Arrangement
{
    double radius; // share of the area's width
    std::vector<Pip> pips;
};

// Needs n from 1 to 9; the index is not checked. The table is built once and stays alive, so the
// returned reference remains valid.
const Arrangement& arrangement(int n)
{
    static const Arrangement table[9] = {
        {0.5, {{0.5, 0.5, 'b'}}},
        {0.29, {{0.5, 0.25, 'g'}, {0.5, 0.75, 'b'}}},
        {0.22, {{0.22, 0.17, 'b'}, {0.5, 0.5, 'r'}, {0.78, 0.83, 'g'}}},
        {0.23, {{0.26, 0.26, 'b'}, {0.74, 0.26, 'g'}, {0.26, 0.74, 'g'}, {0.74, 0.74, 'b'}}},
        {0.2, {{0.22, 0.2, 'b'}, {0.78, 0.2, 'g'}, {0.5, 0.5, 'r'}, {0.22, 0.8, 'g'}, {0.78, 0.8, 'b'}}},
        {0.205, {{0.27, 0.16, 'g'}, {0.73, 0.16, 'g'}, {0.27, 0.56, 'r'}, {0.73, 0.56, 'r'}, {0.27, 0.86, 'r'}, {0.73, 0.86, 'r'}}},
        {0.17, {{0.19, 0.11, 'g'}, {0.5, 0.22, 'g'}, {0.81, 0.33, 'g'}, {0.29, 0.6, 'r'}, {0.71, 0.6, 'r'}, {0.29, 0.87, 'r'}, {0.71, 0.87, 'r'}}},
        {0.175, {{0.28, 0.12, 'b'}, {0.72, 0.12, 'b'}, {0.28, 0.373, 'b'}, {0.72, 0.373, 'b'}, {0.28, 0.627, 'b'}, {0.72, 0.627, 'b'}, {0.28, 0.88, 'b'}, {0.72, 0.88, 'b'}}},
        {0.155, {{0.19, 0.15, 'b'}, {0.5, 0.15, 'b'}, {0.81, 0.15, 'b'}, {0.19, 0.5, 'r'}, {0.5, 0.5, 'r'}, {0.81, 0.5, 'r'}, {0.19, 0.85, 'g'}, {0.5, 0.85, 'g'}, {0.81, 0.85, 'g'}}},
    };
    return table[n - 1];
}

QPainterPath disc(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// The hole is cut out, not painted, so whatever lies beneath shows through. The inner radius must
// be the smaller one.
QPainterPath ring(QPointF c, double outer, double inner) { return disc(c, outer).subtracted(disc(c, inner)); }

} // namespace

// Tests flatInk before engraved, so flatInk wins if both are set. The radii are shares of r, which
// lets one drawing serve every pip size.
void MahjongFacePainter::pip(QPainter& p, QPointF c, double r, const QColor& colour) const
{
    if (m_style.flatInk) {
        ink(p, ring(c, r, r * 0.8), colour);
        ink(p, disc(c, r * 0.62), colour);
        // White goes on after the coloured disc, which would otherwise cover it.
        ink(p, ring(c, r * 0.42, r * 0.3), QColor(255, 255, 255));
        ink(p, disc(c, r * 0.14), QColor(255, 255, 255));
        return;
    }
    if (m_style.engraved) {
        ink(p, ring(c, r, r * 0.74), colour);
        ink(p, ring(c, r * 0.6, r * 0.42), colour);
        ink(p, disc(c, r * 0.22), colour);
        return;
    }
    // A coin: shaded outer ring, white band, inner disc with a small white flower.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, shade(colour, 1.25));
    g.setColorAt(1, shade(colour, 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ring(c, r, r * 0.76));
    p.drawPath(disc(c, r * 0.6));
    p.setBrush(QColor(255, 255, 255, 235));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // The petals reach 0.36 + 0.085 = 0.445 r, well within the inner disc of 0.6 r.
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.36, r * 0.085, r * 0.085);
    }
    p.drawEllipse(c, r * 0.15, r * 0.15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(shade(colour, 0.55), 200), r * 0.05));
    p.drawEllipse(c, r * 0.98, r * 0.98);
}

void MahjongFacePainter::bigPip(QPainter& p, QPointF c, double r) const
{
    // The one of circles: a large ornate medallion.
    const QColor white(255, 255, 255);
    if (m_style.flatInk || m_style.engraved) {
        ink(p, ring(c, r, r * 0.88), m_style.green);
        ink(p, ring(c, r * 0.8, r * 0.62), m_style.red);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            // The beads run along the middle of the red band, 0.71 being halfway between 0.62 and
            // 0.8.
            ink(p, disc(c + QPointF(std::cos(a), std::sin(a)) * r * 0.71, r * 0.045), white);
        }
        ink(p, disc(c, r * 0.52), m_style.blue);
        ink(p, ring(c, r * 0.3, r * 0.22), white);
        ink(p, disc(c, r * 0.11), m_style.red);
        return;
    }
    // The gradient has the same centre and radius whatever the colour, so the bands look lit from
    // one side, the upper left.
    auto shaded = [&](const QColor& colour) {
        QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.5);
        g.setColorAt(0, shade(colour, 1.25));
        g.setColorAt(1, shade(colour, 0.8));
        return QBrush(g);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(shaded(m_style.green));
    p.drawPath(ring(c, r, r * 0.86));
    // Scalloped red band with white beads.
    p.setBrush(shaded(m_style.red));
    p.drawPath(ring(c, r * 0.8, r * 0.58));
    p.setBrush(white);
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.69, r * 0.05, r * 0.05);
    }
    p.setBrush(shaded(m_style.blue));
    p.drawPath(disc(c, r * 0.5));
    // Eight-petal flower in the middle.
    p.setBrush(white);
    for (int i = 0; i < 8; ++i) {
        // Saving and restoring makes each petal turn from the unrotated state; without it the
        // angles would add up.
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        p.drawEllipse(QPointF(0, -r * 0.26), r * 0.07, r * 0.16);
        p.restore();
    }
    p.setBrush(shaded(m_style.red));
    // Hides the inner ends of the petals, which start at 0.26 - 0.16 = 0.10 r.
    p.drawEllipse(c, r * 0.12, r * 0.12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(shade(m_style.green, 0.5), 200), r * 0.025));
    p.drawEllipse(c, r * 0.99, r * 0.99);
}

void MahjongFacePainter::circles(QPainter& p, int n, const QRectF& area) const
{
    const Arrangement& a = arrangement(n);
    // Pips are sized by the width, but never so large that they overlap on short areas.
    const double unit = std::min(area.width(), area.height() / 1.42) * m_style.symbolScale;
    // An area of 100 by 140 at scale 1 gives a unit of min(100, 98.6) = 98.6, so the nine gets a
    // radius of about 15.3.
    const double r = a.radius * unit;
    if (n == 1) {
        bigPip(p, area.center(), std::min(area.width(), area.height()) * 0.5);
        return;
    }
    // Enlarged pips pull the arrangement towards the middle so it stays inside the area.
    double reachX = 0, reachY = 0;
    for (const Pip& dot : a.pips) {
        reachX = std::max(reachX, std::abs(dot.x - 0.5) * area.width());
        reachY = std::max(reachY, std::abs(dot.y - 0.5) * area.height());
    }
    // Shrinks the layout until the outermost pips just touch the edge, and never spreads it. For
    // the nine on 100 by 140 at scale 1.3, r is 19.9 and the reach 31, so sx = 30.1 / 31 = 0.97.
    // The test for zero covers the two, whose pips share the centre column and would cause a
    // division by zero.
    const double sx = reachX > 0 ? std::min(1.0, (area.width() / 2 - r) / reachX) : 1.0;
    const double sy = reachY > 0 ? std::min(1.0, (area.height() / 2 - r) / reachY) : 1.0;
    for (const Pip& dot : a.pips) {
        const QPointF c(area.center().x() + (dot.x - 0.5) * area.width() * sx,
                        area.center().y() + (dot.y - 0.5) * area.height() * sy);
        const QColor colour = dot.colour == 'r' ? m_style.red : dot.colour == 'g' ? m_style.green : m_style.blue;
        pip(p, c, r, colour);
    }
}
