/*
 * Paints one tile as a front face plus a solid edge that runs diagonally down and to the right, in
 * units of the set's cell. Depth is a number t that moves the front outline by (t, t), and an edge
 * layer is that outline swept from one t to another. The edge also fills the area under the front,
 * so the front has to be painted after it. The constructor derives the rectangle, the corner
 * radius and both grain pictures from the style, which is held by reference and must outlive the
 * painter.
 */
#include "TileBodyPainter.h"
#include "ImageTools.h"
#include "SurfaceGrain.h"

#include <QLinearGradient>
#include <cmath>

using namespace ImageTools;

namespace {
constexpr int kSupersample = 4;
constexpr double kInvSqrt2 = 0.70710678118654752;
} // namespace

// The two multipliers give front and edge different grain seeds: code "003" yields 23757 and
// 314187. A code that is not a number counts as 0.
TileBodyPainter::TileBodyPainter(const TileSetStyle& style)
    : m_style(style),
      m_front(QPointF(0, 0), QSizeF(style.cell())),
      m_radius(style.cell().width() * 0.085),
      m_grain(surfaceGrain(style.surface, style.code.toULongLong() * 7919u)),
      m_edgeGrain(edgeGrain(style.surface, style.code.toULongLong() * 104729u))
{
}

QPainterPath TileBodyPainter::frontShape() const { return roundedRect(m_front, m_radius); }

QPainterPath TileBodyPainter::shapeAt(double t) const { return roundedRect(m_front.translated(t, t), m_radius); }

// The front outline swept along the depth from t0 to t1: both end outlines and the band
// between the corner points where the outline is parallel to the depth direction.
void TileBodyPainter::fillSweep(QPainter& p, double t0, double t1, const QBrush& brush) const
{
    const double w = m_front.width();
    const double h = m_front.height();
    const double r = m_radius;
    // The sweep runs along (1, 1), and the outline is parallel to that halfway round the top-right
    // and bottom-left corners. With w = 82 and r = 6.97 this point is about (79.96, 2.04). Other
    // points would leave gaps or stick out of the swept shape.
    const QPointF topRight(w - r + r * kInvSqrt2, r - r * kInvSqrt2);
    const QPointF bottomLeft(r - r * kInvSqrt2, h - r + r * kInvSqrt2);
    QPolygonF band;
    band << topRight + QPointF(t0, t0) << topRight + QPointF(t1, t1) << bottomLeft + QPointF(t1, t1)
         << bottomLeft + QPointF(t0, t0);
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(shapeAt(t1));
    p.drawPolygon(band);
    p.drawPath(shapeAt(t0));
}

void TileBodyPainter::paintEdge(QPainter& p, int borderStyle) const
{
    const double w = m_front.width();
    const double h = m_front.height();
    const double b = m_style.depth;
    // The three styles differ slightly in tone, so neighbouring tiles do not look cloned.
    const double tone = borderStyle == 2 ? 1.05 : borderStyle == 3 ? 0.95 : 1.0;
    const QColor front = shade(m_style.edgeFront, tone);
    const QColor back = shade(m_style.edgeBack, tone);
    // Depth at which the front layer ends: 22 * 0.46 gives 10.12 for Classic, and the back layer
    // takes the other 11.88.
    const double split = b * m_style.edgeSplit;

    // The dividing line runs through (w, h) in the depth direction: x - y = w - h.
    QPainterPath rightSide;
    rightSide.addPolygon(QPolygonF() << QPointF(w - h - 50, -50) << QPointF(w + b + 50, -50)
                                     << QPointF(w + b + 50, h + b + 50));
    rightSide.closeSubpath();
    QPainterPath bottomSide;
    bottomSide.addPolygon(QPolygonF() << QPointF(w - h - 50, -50) << QPointF(w + b + 50, h + b + 50)
                                      << QPointF(-50, h + b + 50) << QPointF(-50, -50));
    bottomSide.closeSubpath();

    auto sideBrush = [&](const QColor& c, bool right, double from, double to) {
        // Lighter next to the front, darker towards the back; the bottom lies deeper in shade.
        QLinearGradient g = right ? QLinearGradient(w + from, 0, w + to, 0) : QLinearGradient(0, h + from, 0, h + to);
        const double base = right ? 0.92 : 0.80;
        g.setColorAt(0, shade(c, base + 0.06));
        g.setColorAt(1, shade(c, base - 0.08));
        return QBrush(g);
    };

    for (int side = 0; side < 2; ++side) {
        const bool right = side == 0;
        p.save();
        p.setClipPath(right ? rightSide : bottomSide);
        // The back layer goes first because its sweep also fills the outline at the split depth,
        // which the front layer then covers.
        fillSweep(p, split, b, sideBrush(back, right, split, b));
        // Without a front layer there is nothing to fill, and the gradient would start and end at
        // the same point.
        if (split > 0.01)
            fillSweep(p, 0, split, sideBrush(front, right, 0, split));
        if (!m_edgeGrain.isNull()) {
            QBrush grain(m_edgeGrain);
            QTransform t;
            t.scale(0.35, 0.35);
            // The shift acts before the scale, so it counts in grain pixels: style 1 moves the
            // texture by 97 * 0.35 = 33.95 units across.
            t.translate(borderStyle * 97, borderStyle * 41);
            grain.setTransform(t);
            fillSweep(p, 0, b, grain);
        }
        p.restore();
    }

    // A crisp silhouette keeps the tile readable at small sizes.
    QPainterPath silhouette = shapeAt(0).united(shapeAt(b));
    {
        const QPointF topRight(w - m_radius + m_radius * kInvSqrt2, m_radius - m_radius * kInvSqrt2);
        const QPointF bottomLeft(m_radius - m_radius * kInvSqrt2, h - m_radius + m_radius * kInvSqrt2);
        QPainterPath band;
        band.addPolygon(QPolygonF() << topRight << topRight + QPointF(b, b) << bottomLeft + QPointF(b, b) << bottomLeft);
        band.closeSubpath();
        // Joining the band with both outlines leaves one outer contour; stroking the three parts
        // separately would draw lines across the edge.
        silhouette = silhouette.united(band);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(m_style.outline, 170), 0.7));
    p.drawPath(silhouette);
}

void TileBodyPainter::paintFront(QPainter& p, QPointF grainOffset) const
{
    const QPainterPath shape = frontShape();
    const QRectF r = m_front;

    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0, m_style.faceLight);
    face.setColorAt(1, m_style.faceDark);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(shape);

    if (!m_grain.isNull()) {
        QBrush grain(m_grain);
        QTransform t;
        // Here the offset is not scaled and counts in cell units, unlike the shift in paintEdge.
        t.translate(-grainOffset.x(), -grainOffset.y());
        t.scale(0.5, 0.5);
        grain.setTransform(t);
        p.setBrush(grain);
        p.drawPath(shape);
    }
    if (m_style.surface == Surface::AgedPaper) {
        // Darker, worn rim.
        QRadialGradient wear(r.center(), r.height() * 0.62);
        // For a 76 x 102 cell the radius is 63.2, so darkening begins 34.8 from the centre. The
        // middle of a long side is barely tinted, while the corners come close to the full alpha
        // of 90.
        wear.setColorAt(0.55, QColor(90, 55, 20, 0));
        wear.setColorAt(1.0, QColor(90, 55, 20, 90));
        p.setBrush(wear);
        p.drawPath(shape);
    }

    // Bevel: light catches the top-left rim, the bottom-right rim lies in shade.
    const QRectF inner = r.adjusted(1.1, 1.1, -1.1, -1.1);
    QLinearGradient rim(r.topLeft(), r.bottomRight());
    rim.setColorAt(0.0, QColor(255, 255, 255, 230));
    rim.setColorAt(0.45, QColor(255, 255, 255, 60));
    rim.setColorAt(0.55, QColor(0, 0, 0, 10));
    rim.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.setBrush(Qt::NoBrush);
    // An inset of 1.1 with a pen of 1.6 covers 0.3 to 1.9 inside the border, so most of the bevel
    // stays visible beside the thin outline drawn last.
    p.setPen(QPen(QBrush(rim), 1.6));
    p.drawPath(roundedRect(inner, m_radius - 1.1));

    if (m_style.innerFrame) {
        p.setPen(QPen(withAlpha(m_style.red, 200), 0.9));
        p.drawPath(roundedRect(r.adjusted(3.6, 3.6, -3.6, -3.6), m_radius * 0.6));
    }

    p.setPen(QPen(withAlpha(m_style.outline, 190), 0.7));
    p.drawPath(shape);
}

void TileBodyPainter::paintBody(QPainter& p, int borderStyle) const
{
    paintEdge(p, borderStyle);
    paintFront(p, QPointF(borderStyle * 13, borderStyle * 29));
}

QImage TileBodyPainter::bodyImage(int borderStyle) const
{
    return render(m_style.bodyPixels, m_style.bodyLogical(), kSupersample,
                  [&](QPainter& p) { paintBody(p, borderStyle); });
}
