// Bamboo suit: sticks in the traditional arrangements, a bird on the one of bamboo.
#include "ImageTools.h"
#include "MahjongFacePainter.h"

#include <QLinearGradient>
#include <cmath>
#include <vector>

using namespace ImageTools;

namespace {

// Draws the bamboo tiles of a suit numbered 1 to 9. bamboos() sends 1 to bird() and looks the
// others up in a table of stick positions, which it scales to the design area and passes one by
// one to stick(). bird() works in its own unit square and borrows stick() for the perch. The style
// flags pick the finish in stick(): flatInk is tested first, then engraved, and a shaded gradient
// is left for the rest.
struct Stick
{
    double x, y;   // centre, share of the design area
    char colour;   // 'r', 'g', 'b'
    double angle;  // degrees, clockwise
};

struct Arrangement
{
    // Chosen so that rows stay apart: 0.42 suits two rows (0.05 to 0.47 and 0.53 to 0.95), while
    // three rows need 0.28 (0.02 to 0.30, 0.36 to 0.64, 0.70 to 0.98).
    double length; // share of the area's height
    std::vector<Stick> sticks;
};

// Needs n from 1 to 9, because n - 1 is used as an index without a check. The table is built on
// the first call and lives until the program ends, so callers may keep the reference. The entry
// for 1 is an empty placeholder that keeps the indices aligned, since bamboos() draws the bird
// before it gets here.
const Arrangement& arrangement(int n)
{
    static const Arrangement table[9] = {
        {0, {}},
        {0.42, {{0.5, 0.26, 'g', 0}, {0.5, 0.74, 'b', 0}}},
        {0.42, {{0.5, 0.26, 'b', 0}, {0.28, 0.74, 'g', 0}, {0.72, 0.74, 'g', 0}}},
        {0.42, {{0.3, 0.26, 'b', 0}, {0.7, 0.26, 'g', 0}, {0.3, 0.74, 'g', 0}, {0.7, 0.74, 'b', 0}}},
        {0.4, {{0.2, 0.26, 'g', 0}, {0.8, 0.26, 'b', 0}, {0.5, 0.5, 'r', 0}, {0.2, 0.74, 'b', 0}, {0.8, 0.74, 'g', 0}}},
        {0.42, {{0.2, 0.26, 'g', 0}, {0.5, 0.26, 'g', 0}, {0.8, 0.26, 'g', 0}, {0.2, 0.74, 'b', 0}, {0.5, 0.74, 'b', 0}, {0.8, 0.74, 'b', 0}}},
        {0.28, {{0.5, 0.16, 'r', 0}, {0.2, 0.5, 'g', 0}, {0.5, 0.5, 'g', 0}, {0.8, 0.5, 'g', 0}, {0.2, 0.84, 'b', 0}, {0.5, 0.84, 'b', 0}, {0.8, 0.84, 'b', 0}}},
        {0.42, {{0.12, 0.26, 'g', 0}, {0.37, 0.26, 'b', 17}, {0.63, 0.26, 'b', -17}, {0.88, 0.26, 'g', 0},
                {0.12, 0.74, 'g', 0}, {0.37, 0.74, 'b', -17}, {0.63, 0.74, 'b', 17}, {0.88, 0.74, 'g', 0}}},
        {0.28, {{0.2, 0.16, 'g', 0}, {0.5, 0.16, 'r', 0}, {0.8, 0.16, 'b', 0}, {0.2, 0.5, 'g', 0}, {0.5, 0.5, 'r', 0},
                {0.8, 0.5, 'b', 0}, {0.2, 0.84, 'g', 0}, {0.5, 0.84, 'r', 0}, {0.8, 0.84, 'b', 0}}},
    };
    return table[n - 1];
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

} // namespace

// Moves the origin to the stick's centre and turns the axes, so the geometry below describes an
// upright stick around (0, 0). The three exits each restore the painter; a new early return must
// do the same, or the shift and turn would leak into the next drawing.
void MahjongFacePainter::stick(QPainter& p, QPointF centre, double length, double width, const QColor& colour, double angle) const
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const double L = length;
    const double S = width;
    const QRectF bodyRect(-S / 2, -L / 2, S, L);
    const QPainterPath body = roundedRect(bodyRect, S * 0.35);
    // Joints at both ends and in the middle. The end ones sit 0.32 widths inside the body: a
    // length of 40 and a width of 10 give -16.8, 0 and 16.8.
    const double nodeY[3] = {-L / 2 + S * 0.32, 0, L / 2 - S * 0.32};

    if (m_style.flatInk) {
        QPainterPath cut = body;
        for (double y : nodeY)
            if (y == 0)
                cut = cut.subtracted(roundedRect(QRectF(-S, -S * 0.07, 2 * S, S * 0.14), 0.01));
        ink(p, cut, colour);
        for (double y : nodeY)
            ink(p, roundedRect(QRectF(-S * 0.62, y - S * 0.13, S * 1.24, S * 0.26), S * 0.12), colour);
        // The two highlights mirror each other between the joints. With length 40 and width 10
        // they run from -14 to -3 and from 3 to 14. The length must exceed 1.8 widths, or their
        // height is no longer positive.
        ink(p, roundedRect(QRectF(-S * 0.08, -L / 2 + S * 0.6, S * 0.16, L / 2 - S * 0.9), S * 0.08), QColor(255, 255, 255, 170));
        ink(p, roundedRect(QRectF(-S * 0.08, S * 0.3, S * 0.16, L / 2 - S * 0.9), S * 0.08), QColor(255, 255, 255, 170));
        p.restore();
        return;
    }
    if (m_style.engraved) {
        QPainterPath shape = body;
        // Joints are merged into the body first, so the overlaps are inked once as part of a
        // single outline.
        for (double y : nodeY)
            shape = shape.united(ellipse(QPointF(0, y), S * 0.66, S * 0.16));
        ink(p, shape, colour);
        p.restore();
        return;
    }
    // The gradient runs across the width with its bright stop left of centre, which makes the
    // stick look round. It lies in local coordinates and turns with the stick, so on the perch,
    // turned by 90 degrees, the bright side is on top.
    QLinearGradient g(-S / 2, 0, S / 2, 0);
    g.setColorAt(0, shade(colour, 0.7));
    g.setColorAt(0.4, shade(colour, 1.35));
    g.setColorAt(1, shade(colour, 0.75));
    p.setPen(QPen(shade(colour, 0.5), S * 0.06));
    p.setBrush(g);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    for (double y : nodeY) {
        QLinearGradient ng(-S * 0.66, 0, S * 0.66, 0);
        ng.setColorAt(0, shade(colour, 0.55));
        ng.setColorAt(0.4, shade(colour, 1.1));
        ng.setColorAt(1, shade(colour, 0.55));
        p.setBrush(ng);
        p.drawPath(ellipse(QPointF(0, y), S * 0.66, S * 0.17));
    }
    // Highlight stripes between the joints.
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(roundedRect(QRectF(-S * 0.22, -L / 2 + S * 0.6, S * 0.12, L / 2 - S * 0.95), S * 0.06));
    p.drawPath(roundedRect(QRectF(-S * 0.22, S * 0.3, S * 0.12, L / 2 - S * 0.95), S * 0.06));
    p.restore();
}

// Expects n from 1 to 9. Positions and length come from the table, thickness from the area and the
// style.
void MahjongFacePainter::bamboos(QPainter& p, int n, const QRectF& area) const
{
    if (n == 1) {
        bird(p, area);
        return;
    }
    const Arrangement& a = arrangement(n);
    // The smaller limit wins, so a short, wide area does not get fat sticks. For 100 by 140 at
    // scale 1 that is min(14.5, 14) = 14. symbolScale changes the thickness but not the length.
    const double width = std::min(area.width() * 0.145, area.height() * 0.1) * m_style.symbolScale;
    const double length = a.length * area.height();
    for (const Stick& s : a.sticks) {
        const QColor colour = s.colour == 'r' ? m_style.red : s.colour == 'g' ? m_style.green : m_style.blue;
        // Columns are drawn in slightly to leave room for the thickness. With an area 100 wide and
        // sticks 14 wide, a share of 0.12 lands at 50 - 0.38 * 95.8 = 13.6 instead of 12.
        const double x = area.center().x() + (s.x - 0.5) * (area.width() - width * 0.3);
        stick(p, QPointF(x, area.top() + s.y * area.height()), length, width, colour, s.angle);
    }
}

// Paints from back to front: perch, tail, body, breast, wing, head, legs. Later shapes cover the
// seams of earlier ones, so the order of the blocks matters.
void MahjongFacePainter::bird(QPainter& p, const QRectF& area) const
{
    // Drawn in a unit square fitted into the area; the bird faces left on a bamboo perch.
    const double side = std::min(area.width() * 1.08, area.height() * 0.9);
    p.save();
    p.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    // From here on coordinates, radii and pen widths are shares of the side; a pen of 0.012 is 1.2
    // units wide on a square of 100.
    p.scale(side, side);
    auto P = [](double x, double y) { return QPointF(x, y); };

    const QColor green = m_style.green;
    const QColor blue = m_style.blue;
    const QColor red = m_style.red;
    // Outside the flat style the gold is mixed with the style's own red, so it follows the
    // palette.
    const QColor gold = m_style.flatInk ? QColor(0xF2, 0xA1, 0x1E) : mix(red, QColor(0xF0, 0xB0, 0x20), 0.6);

    // Perch.
    stick(p, P(0.5, 0.86), 0.78, 0.075, green, 90);

    // Tail feathers fanning down to the right, each with an eye.
    const double tailAngles[3] = {28, 45, 62};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(0.6, 0.56);
        p.rotate(-90 + tailAngles[i]);
        QPainterPath feather;
        feather.moveTo(0, 0);
        feather.quadTo(0.07, 0.2, 0.0, 0.42);
        feather.quadTo(-0.07, 0.2, 0, 0);
        feather.closeSubpath();
        // Feather along +y after rotation: point it outwards.
        QTransform t;
        t.rotate(-90);
        // Turns the tip from (0, 0.42) to (0.42, 0), so the feather lies along the local x axis.
        // That is why the eyes below are placed at x = 0.33, close to the tip.
        feather = t.map(feather);
        ink(p, feather, i == 1 ? blue : green);
        ink(p, ellipse(P(0.33, 0), 0.045, 0.035), gold);
        ink(p, ellipse(P(0.33, 0), 0.022, 0.018), red);
        p.restore();
    }

    // Body and breast.
    QPainterPath body;
    body.moveTo(0.3, 0.42);
    body.cubicTo(0.36, 0.3, 0.62, 0.36, 0.7, 0.56);
    body.cubicTo(0.62, 0.7, 0.4, 0.72, 0.32, 0.6);
    body.cubicTo(0.28, 0.54, 0.27, 0.48, 0.3, 0.42);
    body.closeSubpath();
    ink(p, body, green);
    QPainterPath breast;
    breast.moveTo(0.3, 0.44);
    breast.cubicTo(0.26, 0.54, 0.32, 0.66, 0.42, 0.68);
    breast.cubicTo(0.38, 0.6, 0.36, 0.5, 0.3, 0.44);
    breast.closeSubpath();
    ink(p, breast, red);

    // Wing.
    QPainterPath wing;
    wing.moveTo(0.4, 0.46);
    wing.cubicTo(0.5, 0.4, 0.68, 0.46, 0.76, 0.62);
    wing.cubicTo(0.62, 0.62, 0.48, 0.6, 0.4, 0.46);
    wing.closeSubpath();
    ink(p, wing, blue);
    if (!m_style.engraved) {
        p.setPen(QPen(QColor(255, 255, 255, 170), 0.012, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(P(0.47, 0.5), P(0.66, 0.58));
        p.drawLine(P(0.5, 0.47), P(0.7, 0.56));
        // The painter keeps its pen between calls, so the white one is cleared before the next
        // shapes.
        p.setPen(Qt::NoPen);
    }

    // Head with crest, eye and beak.
    ink(p, ellipse(P(0.29, 0.33), 0.095, 0.09), blue);
    for (int i = 0; i < 3; ++i) {
        // The tips are (0.25, 0.16), (0.30, 0.13) and (0.35, 0.16), with the middle plume highest.
        // The three share a foot at (0.28, 0.26), inside the head.
        const QPointF tip(0.25 + i * 0.05, 0.16 - (i == 1 ? 0.03 : 0));
        QPainterPath plume;
        plume.moveTo(0.28, 0.26);
        plume.lineTo(tip);
        // ink() is given a shape to fill, so the line is first widened into an outline.
        QPainterPathStroker stroker;
        stroker.setWidth(0.014);
        stroker.setCapStyle(Qt::RoundCap);
        ink(p, stroker.createStroke(plume), green);
        ink(p, ellipse(tip, 0.022, 0.022), red);
    }
    QPainterPath beak;
    // The beak's base at x = 0.205 lies just inside the head, whose left edge is at 0.195, so no
    // gap shows between them.
    beak.moveTo(0.205, 0.3);
    beak.lineTo(0.09, 0.345);
    beak.lineTo(0.205, 0.37);
    beak.closeSubpath();
    ink(p, beak, gold);
    ink(p, ellipse(P(0.27, 0.31), 0.03, 0.03), QColor(255, 255, 255));
    ink(p, ellipse(P(0.263, 0.31), 0.016, 0.016), QColor(20, 20, 20));

    // Legs to the perch.
    QPainterPathStroker legs;
    legs.setWidth(0.018);
    legs.setCapStyle(Qt::RoundCap);
    QPainterPath legPath;
    legPath.moveTo(0.44, 0.66);
    // The feet end at 0.83, a little below the perch's upper edge at 0.86 - 0.0375 = 0.8225, so
    // the bird does not float.
    legPath.lineTo(0.42, 0.83);
    legPath.moveTo(0.52, 0.68);
    legPath.lineTo(0.53, 0.83);
    ink(p, legs.createStroke(legPath), shade(red, 0.7));
    p.restore();
}
