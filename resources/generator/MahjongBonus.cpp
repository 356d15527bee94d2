// Flowers (plum, orchid, chrysanthemum, bamboo) and seasons (spring, summer, autumn, winter).
#include "GlyphPainter.h"
#include "ImageTools.h"
#include "MahjongFacePainter.h"

#include <cmath>

using namespace ImageTools;

namespace {

// Draws the flower and season tiles as small pictures with a label. flower() and season() ask
// pictureBox() for a square in the upper part of the area, place their shapes in it by shares of
// its side, and finish with bonusLabel() for the character and, where needed, the number. Shapes
// are built as filled paths by circle(), leaf() and stroke(), then inked from back to front, so
// the order of the calls decides what covers what. Flowers are labelled in the style's red,
// seasons in its blue.
const QString kFlowerGlyphs[4] = {QStringLiteral("梅"), QStringLiteral("蘭"), QStringLiteral("菊"), QStringLiteral("竹")};
// Both glyph tables are in tile order, so tile n uses entry n - 1; the branches below spell out
// that index and the number side by side.
const QString kSeasonGlyphs[4] = {QStringLiteral("春"), QStringLiteral("夏"), QStringLiteral("秋"), QStringLiteral("冬")};

QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// Turns a line into the outline of its widened form, because ink() fills shapes. The round caps
// add half the width beyond each end.
QPainterPath stroke(const QPainterPath& path, double width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(path);
}

// A pointed leaf from `base` to `tip`, `width` at its widest.
QPainterPath leaf(QPointF base, QPointF tip, double width, double bend = 0)
{
    const QPointF d = tip - base;
    // Perpendicular to the leaf's direction. With y pointing down, a leaf heading right has its
    // normal pointing down, so a positive bend bows it to the right as seen from base to tip.
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    // Base and tip must differ, or this divides by zero.
    const QPointF unitN = n / len;
    // The control points lie a full width either side of this point, and a quadratic curve gets
    // halfway to its control point. From (0, 0) to (100, 0) with width 10 the controls are (45,
    // 10) and (45, -10), the edges reach 5 and -5, and the leaf is 10 wide. For the same reason a
    // bend of 0.1 bows the leaf by about 5, not 10.
    const QPointF mid = base + d * 0.45 + unitN * bend * len;
    QPainterPath path;
    path.moveTo(base);
    path.quadTo(mid + unitN * width, tip);
    path.quadTo(mid - unitN * width, base);
    path.closeSubpath();
    return path;
}

// Picture box of a bonus tile: the upper part of the design area, as a unit square.
struct UnitBox
{
    QPointF origin;
    double side;
    // Use this for positions and len() for sizes, which must not include the origin. With origin
    // (10, 20) and side 50, (0.5, 0.4) becomes (35, 40) and len(0.1) is 5.
    QPointF operator()(double x, double y) const { return origin + QPointF(x, y) * side; }
    double len(double v) const { return v * side; }
};

// The square is centred 37% down and at most 74% of the height, so it ends above the label, which
// starts at 80%. An area of 100 by 140 gives a side of min(102, 103.6) = 102, reaching 1 unit past
// the left and right edges; 100 by 120 gives 88.8, from the very top down to 88.8.
UnitBox pictureBox(const QRectF& area)
{
    const double side = std::min(area.width() * 1.02, area.height() * 0.74);
    return {QPointF(area.center().x() - side / 2, area.top() + area.height() * 0.37 - side / 2), side};
}

} // namespace

// Puts the character centred in the bottom fifth of the area and the number in the top right
// corner. The number's box reaches slightly past the area's right and top edges.
void MahjongFacePainter::bonusLabel(QPainter& p, const QRectF& area, const QString& glyph, int number, const QColor& colour) const
{
    const double w = area.width();
    const QRectF labelBox(area.center().x() - w * 0.22, area.bottom() - area.height() * 0.2, w * 0.44, area.height() * 0.2);
    inkGlyph(p, glyph, labelBox, colour, QStringLiteral("蘭"));
    if (m_style.cornerIndex)
        return; // the corner index already carries the number
    const QRectF box(area.right() - w * 0.24, area.top() - area.height() * 0.02, w * 0.26, area.height() * 0.15);
    ink(p, GlyphPainter::fitted(QString::number(number), QString::fromLatin1(GlyphPainter::kSerifFont), box, true), colour);
}

// Draws flowers 1 to 3 in their own branches; any other n gets the bamboo, so callers should stay
// within 1 to 4. Each branch ends with its own label call, which a new branch must repeat.
void MahjongFacePainter::flower(QPainter& p, int n, const QRectF& area) const
{
    const UnitBox u = pictureBox(area);
    const QColor leafGreen = natural(QColor(0x3C, 0x8D, 0x3A));
    const QColor branch = natural(QColor(0x6B, 0x43, 0x22));

    if (n == 1) { // plum blossom on a branch
        QPainterPath twig;
        twig.moveTo(u(0.08, 0.98));
        twig.cubicTo(u(0.3, 0.7), u(0.4, 0.55), u(0.9, 0.08));
        // A second subpath for the side twig. Stroking both together inks the fork as one shape.
        twig.moveTo(u(0.42, 0.55));
        twig.quadTo(u(0.62, 0.6), u(0.86, 0.66));
        ink(p, stroke(twig, u.len(0.055)), branch);
        const QColor petal = natural(QColor(0xE8, 0x6A, 0x92));
        const QColor heart = natural(QColor(0xB0, 0x20, 0x4A));
        const struct { double x, y, r; } blossoms[3] = {{0.3, 0.66, 0.17}, {0.66, 0.3, 0.16}, {0.8, 0.66, 0.12}};
        for (const auto& b : blossoms) {
            QPainterPath five;
            for (int i = 0; i < 5; ++i) {
                // Starts at -90 degrees, which is up because y points down. Petal centres lie 0.52
                // r out with a radius of 0.5 r, so neighbours overlap and merge into one
                // silhouette reaching 1.02 r.
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                five = five.united(circle(u(b.x, b.y) + QPointF(std::cos(a), std::sin(a)) * u.len(b.r * 0.52), u.len(b.r * 0.5)));
            }
            ink(p, five, petal);
            ink(p, circle(u(b.x, b.y), u.len(b.r * 0.3)), heart);
            for (int i = 0; i < 5; ++i) {
                // The half step puts the stamens between the petals, the first at -54 degrees, on
                // the rim of the heart. Their size does not depend on the blossom's.
                const double a = -M_PI / 2 + (i + 0.5) * 2 * M_PI / 5;
                ink(p, circle(u(b.x, b.y) + QPointF(std::cos(a), std::sin(a)) * u.len(b.r * 0.3), u.len(0.018)),
                    natural(QColor(0xF4, 0xC4, 0x30)));
            }
        }
        ink(p, circle(u(0.88, 0.1), u.len(0.05)), petal);
        // Buds have to be moved along with the twig: this one sits on the main curve, the other
        // near its upper end.
        ink(p, circle(u(0.5, 0.47), u.len(0.045)), petal);
        bonusLabel(p, area, kFlowerGlyphs[0], 1, m_style.red);
    } else if (n == 2) { // orchid
        ink(p, leaf(u(0.5, 0.98), u(0.06, 0.42), u.len(0.05), 0.12), leafGreen);
        // The bend has the opposite sign to the leaf on the left, so that both blades arch
        // upwards.
        ink(p, leaf(u(0.5, 0.98), u(0.95, 0.5), u.len(0.05), -0.12), leafGreen);
        ink(p, leaf(u(0.52, 0.98), u(0.62, 0.3), u.len(0.04), -0.05), shade(leafGreen, 0.85));
        const QColor purple = natural(QColor(0x8E, 0x44, 0xB5));
        const QColor lip = natural(QColor(0xF3, 0xD2, 0x4A));
        const struct { double x, y, s; } flowers[2] = {{0.3, 0.3, 1.0}, {0.72, 0.22, 0.85}};
        for (const auto& f : flowers) {
            const QPointF c = u(f.x, f.y);
            for (int i = 0; i < 5; ++i) {
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                // The upright petal is a little longer than the other four; s shrinks the second
                // flower.
                const double len = (i == 0 ? 0.2 : 0.17) * f.s;
                ink(p, leaf(c, c + QPointF(std::cos(a), std::sin(a)) * u.len(len), u.len(0.05 * f.s)), purple);
            }
            ink(p, circle(c + QPointF(0, u.len(0.03)), u.len(0.05 * f.s)), lip);
            ink(p, circle(c, u.len(0.022)), shade(purple, 0.6));
        }
        bonusLabel(p, area, kFlowerGlyphs[1], 2, m_style.red);
    } else if (n == 3) { // chrysanthemum
        QPainterPath stem;
        // The stem starts inside the flower head, which is inked later and hides its end.
        stem.moveTo(u(0.5, 0.5));
        stem.quadTo(u(0.46, 0.8), u(0.52, 1.0));
        ink(p, stroke(stem, u.len(0.04)), leafGreen);
        ink(p, leaf(u(0.49, 0.8), u(0.14, 0.68), u.len(0.07), 0.1), leafGreen);
        ink(p, leaf(u(0.5, 0.86), u(0.88, 0.74), u.len(0.07), -0.1), leafGreen);
        const QPointF c = u(0.5, 0.38);
        const QColor outer = natural(QColor(0xF0, 0x9A, 0x18));
        const QColor inner = natural(QColor(0xFA, 0xCC, 0x2E));
        for (int i = 0; i < 24; ++i) {
            const double a = i * 2 * M_PI / 24;
            ink(p, leaf(c, c + QPointF(std::cos(a), std::sin(a)) * u.len(0.34), u.len(0.035)), outer);
        }
        for (int i = 0; i < 18; ++i) {
            // The inner ring has 18 petals, 20 degrees apart and turned by half a step. Being
            // shorter and inked later, it leaves the tips of the 24 outer petals showing as a rim.
            const double a = (i + 0.5) * 2 * M_PI / 18;
            ink(p, leaf(c, c + QPointF(std::cos(a), std::sin(a)) * u.len(0.22), u.len(0.03)), inner);
        }
        // Covers the point where the petals of both rings meet.
        ink(p, circle(c, u.len(0.07)), natural(QColor(0xC0, 0x6A, 0x10)));
        bonusLabel(p, area, kFlowerGlyphs[2], 3, m_style.red);
    } else { // bamboo
        const QColor stalk = natural(QColor(0x4E, 0x9A, 0x3A));
        // Reuses the bamboo suit's stick. The centres and lengths are paired so that both stalks
        // end at the box's lower edge: 0.52 + 0.48 and 0.6 + 0.4 are both 1.0.
        stick(p, u(0.36, 0.52), u.len(0.96), u.len(0.1), stalk);
        stick(p, u(0.64, 0.6), u.len(0.8), u.len(0.08), shade(stalk, 0.9));
        const QColor leaves = natural(QColor(0x2F, 0x7A, 0x2E));
        const struct { double x, y, a; } sprigs[4] = {{0.36, 0.2, -150}, {0.36, 0.46, 200}, {0.64, 0.34, -30}, {0.64, 0.66, 20}};
        for (const auto& s : sprigs)
            for (int k = -1; k <= 1; ++k) {
                // Angles are in degrees, and negative ones point up. Each sprig fans three leaves
                // 28 degrees apart: -30 gives -58, -30 and -2.
                const double a = (s.a + k * 28) * M_PI / 180;
                ink(p, leaf(u(s.x, s.y), u(s.x, s.y) + QPointF(std::cos(a), std::sin(a)) * u.len(0.3), u.len(0.045)), leaves);
            }
        bonusLabel(p, area, kFlowerGlyphs[3], 4, m_style.red);
    }
}

// Same scheme as flower(): branches for 1 to 3, and winter for any other n.
void MahjongFacePainter::season(QPainter& p, int n, const QRectF& area) const
{
    const UnitBox u = pictureBox(area);
    if (n == 1) { // spring: a sprouting seedling and a butterfly
        const QColor fresh = natural(QColor(0x6C, 0xBF, 0x3C));
        QPainterPath ground;
        ground.moveTo(u(0.05, 1.0));
        // The curve rises only halfway to its control point, so the mound peaks at 0.87. The stem
        // starts at 0.9, inside the mound, and leaves no gap.
        ground.quadTo(u(0.5, 0.74), u(0.95, 1.0));
        ground.closeSubpath();
        ink(p, ground, natural(QColor(0x8A, 0x6A, 0x3A)));
        QPainterPath stem;
        stem.moveTo(u(0.45, 0.9));
        stem.quadTo(u(0.42, 0.6), u(0.5, 0.42));
        ink(p, stroke(stem, u.len(0.04)), shade(fresh, 0.8));
        ink(p, leaf(u(0.46, 0.66), u(0.1, 0.5), u.len(0.1), 0.15), fresh);
        ink(p, leaf(u(0.48, 0.56), u(0.86, 0.4), u.len(0.1), -0.15), fresh);
        ink(p, circle(u(0.5, 0.38), u.len(0.065)), natural(QColor(0xF5, 0x8F, 0xB0)));
        // Butterfly.
        const QPointF b = u(0.74, 0.16);
        const QColor wingA = natural(QColor(0xF2, 0xB5, 0x1E));
        const QColor wingB = natural(QColor(0x3F, 0x8F, 0xD8));
        ink(p, leaf(b, b + QPointF(-u.len(0.17), -u.len(0.1)), u.len(0.07)), wingA);
        ink(p, leaf(b, b + QPointF(u.len(0.17), -u.len(0.1)), u.len(0.07)), wingA);
        ink(p, leaf(b, b + QPointF(-u.len(0.12), u.len(0.1)), u.len(0.05)), wingB);
        ink(p, leaf(b, b + QPointF(u.len(0.12), u.len(0.1)), u.len(0.05)), wingB);
        QPainterPath bodyLine(b - QPointF(0, u.len(0.07)));
        bodyLine.lineTo(b + QPointF(0, u.len(0.08)));
        // Inked after the wings to cover the point where the four of them meet.
        ink(p, stroke(bodyLine, u.len(0.03)), natural(QColor(0x40, 0x30, 0x20)));
        bonusLabel(p, area, kSeasonGlyphs[0], 1, m_style.blue);
    } else if (n == 2) { // summer: the sun over the sea
        const QPointF c = u(0.5, 0.4);
        const QColor sun = natural(QColor(0xE8, 0x3A, 0x1E));
        const QColor rays = natural(QColor(0xF5, 0x9E, 0x16));
        for (int i = 0; i < 12; ++i) {
            const double a = i * 2 * M_PI / 12;
            // Rays start at 0.2, inside the sun's radius of 0.22, so the disc inked afterwards
            // hides their pointed bases.
            ink(p, leaf(c + QPointF(std::cos(a), std::sin(a)) * u.len(0.2), c + QPointF(std::cos(a), std::sin(a)) * u.len(0.4),
                        u.len(0.05)),
                rays);
        }
        ink(p, circle(c, u.len(0.22)), sun);
        const QColor sea = natural(QColor(0x1F, 0x78, 0xC8));
        for (int k = 0; k < 2; ++k) {
            QPainterPath wave;
            const double y = 0.82 + k * 0.12;
            wave.moveTo(u(0.02, y));
            for (int i = 0; i < 4; ++i)
                wave.quadTo(u(0.02 + (i + 0.5) * 0.24, y - 0.08), u(0.02 + (i + 1) * 0.24, y));
            ink(p, stroke(wave, u.len(0.05)), k == 0 ? sea : shade(sea, 1.3));
        }
        bonusLabel(p, area, kSeasonGlyphs[1], 2, m_style.blue);
    } else if (n == 3) { // autumn: maple leaves
        auto maple = [&](QPointF c, double size, double angle, const QColor& colour) {
            // Five pointed lobes from a radial outline.
            QPainterPath path;
            const int steps = 150;
            for (int i = 0; i <= steps; ++i) {
                const double t = i * 2 * M_PI / steps;
                // Peaks every 72 degrees, which makes five lobes, one of them at t = -90 degrees,
                // straight up. There the radius is (0.42 + 0.58 + 0.06) * 1.0 = 1.06.
                const double lobe = std::pow(std::abs(std::cos(2.5 * (t + M_PI / 2))), 1.6);
                const double teeth = 0.06 * std::pow(std::abs(std::cos(12.5 * (t + M_PI / 2))), 3.0);
                // The top lobe is the largest, the lower ones smaller.
                double r = (0.42 + 0.58 * lobe + teeth) * (0.78 - 0.22 * std::sin(t));
                // Equals sin(t), so it is 1 straight down. Within about 37 degrees of that the
                // radius is reduced by a factor that falls smoothly from 1 to 0.45, cutting a
                // notch for the stalk: at the bottom it is 0.42 * 0.56 * 0.45, about 0.11.
                const double bottom = std::cos(t - M_PI / 2);
                if (bottom > 0.8)
                    r *= 0.45 + 0.55 * (1 - (bottom - 0.8) / 0.2);
                // The angle, in radians, is added only here, after the radius is known, so the
                // whole leaf turns without changing shape.
                const QPointF pt = c + QPointF(std::cos(t + angle), std::sin(t + angle)) * size * r;
                i == 0 ? path.moveTo(pt) : path.lineTo(pt);
            }
            path.closeSubpath();
            ink(p, path, colour);
            QPainterPath stalk(c);
            stalk.lineTo(c + QPointF(std::cos(angle + M_PI / 2), std::sin(angle + M_PI / 2)) * size * 1.05);
            ink(p, stroke(stalk, size * 0.08), shade(colour, 0.6));
        };
        maple(u(0.62, 0.66), u.len(0.2), 0.5, natural(QColor(0xF2, 0xB8, 0x20)));
        // The larger leaf comes second, so it lies on top where the two overlap.
        maple(u(0.44, 0.4), u.len(0.36), -0.15, natural(QColor(0xD9, 0x4A, 0x16)));
        bonusLabel(p, area, kSeasonGlyphs[2], 3, m_style.blue);
    } else { // winter: a snowflake
        const QColor ice = natural(QColor(0x2C, 0x7F, 0xC9));
        const QPointF c = u(0.5, 0.48);
        QPainterPath flake;
        for (int i = 0; i < 6; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 3;
            const QPointF dir(std::cos(a), std::sin(a));
            flake.moveTo(c);
            flake.lineTo(c + dir * u.len(0.44));
            for (double at : {0.2, 0.32}) {
                const QPointF base = c + dir * u.len(at);
                for (int s : {-1, 1}) {
                    // Side twigs leave the arm at 56.25 degrees on both sides.
                    const double b = a + s * M_PI / 3.2;
                    flake.moveTo(base);
                    // The exact comparison holds because the loop takes its value from the same
                    // literal, 0.2. Changing one means changing both, or the inner twigs shrink to
                    // 0.09.
                    flake.lineTo(base + QPointF(std::cos(b), std::sin(b)) * u.len(at == 0.2 ? 0.13 : 0.09));
                }
            }
        }
        ink(p, stroke(flake, u.len(0.045)), ice);
        QPainterPath hex;
        for (int i = 0; i < 6; ++i) {
            // The corners fall midway between the arms, so each arm leaves through the middle of a
            // side. The hexagon also covers the crossing at the centre.
            const double a = i * M_PI / 3;
            const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * u.len(0.08);
            i == 0 ? hex.moveTo(pt) : hex.lineTo(pt);
        }
        hex.closeSubpath();
        ink(p, hex, shade(ice, 0.8));
        bonusLabel(p, area, kSeasonGlyphs[3], 4, m_style.blue);
    }
}
