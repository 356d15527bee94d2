/*
 * Draws a picture for a matching tile in one of two ways, chosen by the set's code at
 * construction. Codes with an emoji list get the emoji at the face's position, scaled to a centred
 * square. For other codes the list stays empty, and the face number is split into a shape and a
 * colour, painted as a glossy body with a shadow. Both ways count faces from 1 and size the
 * picture by the front's width alone.
 */
#include "MatchingFacePainter.h"
#include "GlyphPainter.h"
#include "ImageTools.h"

#include <QRadialGradient>
#include <cmath>
#include <stdexcept>

using namespace ImageTools;

namespace {

// Splitting at spaces keeps an emoji made of several code points, such as one with a variation
// selector, together as one entry.
QStringList split(const char* text) { return QString::fromUtf8(text).split(' ', Qt::SkipEmptyParts); }

const QColor kShapeColours[6] = {QColor(0xE5, 0x39, 0x35), QColor(0xFB, 0x8C, 0x00), QColor(0xFD, 0xD0, 0x35),
                                 QColor(0x3A, 0xA0, 0x45), QColor(0x1E, 0x7F, 0xE0), QColor(0x8E, 0x3A, 0xB0)};

// Places points evenly on a circle, starting at the given angle; -M_PI / 2 is the top because y
// grows downwards. A positive innerRatio doubles the points and pulls every second one inwards, so
// 5 corners become a star of 10 points, 36 degrees apart.
QPainterPath regular(QPointF c, double r, int corners, double rotation, double innerRatio = 0)
{
    QPainterPath path;
    const int points = innerRatio > 0 ? corners * 2 : corners;
    for (int i = 0; i < points; ++i) {
        const double a = rotation + i * 2 * M_PI / points;
        const double rr = (innerRatio > 0 && i % 2) ? r * innerRatio : r;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * rr;
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath shapePath(int kind, const QRectF& box)
{
    const QPointF c = box.center();
    const double r = box.width() / 2;
    QPainterPath path;
    switch (kind) {
    case 0: // circle
        path.addEllipse(c, r * 0.92, r * 0.92);
        break;
    case 1: // square
        path.addRoundedRect(QRectF(c - QPointF(r * 0.8, r * 0.8), QSizeF(r * 1.6, r * 1.6)), r * 0.12, r * 0.12);
        break;
    case 2: // triangle
        // A triangle reaches a full radius up but half a radius down, so its centre is lowered. It
        // then spans from 0.86 r above the box centre to 0.67 r below.
        path = regular(c + QPointF(0, r * 0.16), r * 1.02, 3, -M_PI / 2);
        break;
    case 3: // diamond
        path = regular(c, r * 1.0, 4, -M_PI / 2);
        // The transforms apply to points from right to left: move to the origin, narrow to 78%,
        // move back. Scaling without the moves would also shift the diamond sideways.
        path = QTransform().translate(c.x(), c.y()).scale(0.78, 1.0).translate(-c.x(), -c.y()).map(path);
        break;
    case 4: // star
        path = regular(c + QPointF(0, r * 0.06), r * 1.0, 5, -M_PI / 2, 0.45);
        break;
    case 5: { // heart
        const double s = r * 0.95;
        // Starts at the bottom tip; the first curve climbs the left lobe to the notch and the
        // second mirrors it back down.
        path.moveTo(c + QPointF(0, s * 0.9));
        path.cubicTo(c + QPointF(-s * 1.25, s * 0.05), c + QPointF(-s * 0.75, -s * 1.05), c + QPointF(0, -s * 0.45));
        path.cubicTo(c + QPointF(s * 0.75, -s * 1.05), c + QPointF(s * 1.25, s * 0.05), c + QPointF(0, s * 0.9));
        path.closeSubpath();
        break;
    }
    default: { // cross
        const double a = r * 0.3;
        const double b = r * 0.85;
        path.addRoundedRect(QRectF(c.x() - a, c.y() - b, 2 * a, 2 * b), a * 0.3, a * 0.3);
        path.addRoundedRect(QRectF(c.x() - b, c.y() - a, 2 * b, 2 * a), a * 0.3, a * 0.3);
        // Merges the two bars into one outline. Otherwise the pen would draw their edges across
        // the middle, and the path's default odd-even rule would leave the overlap unfilled.
        path = path.simplified();
        break;
    }
    }
    return path;
}

} // namespace

QStringList MatchingFacePainter::emojiFor(const QString& code)
{
    QStringList list;
    if (code == QLatin1String("504"))
        list = split("🌸 🌹 🌺 🌻 🌼 🌷 💐 🪷 🥀 🏵️ 💮 🪻 🌿 🍀 🍁 🍂 🌵 🌱 🌾 🌴 🍄 "
                     "☀️ ⛅ ☁️ 🌦️ 🌧️ ⛈️ 🌩️ 🌨️ ❄️ ☃️ 🌈 🌙 🌕 ⭐ 🌟 ☄️ 🪐 🌍 🌪️ ⚡ 🌠");
    else if (code == QLatin1String("505"))
        list = split("🗽 🗼 🏰 🏯 🗻 🌋 🏔️ ⛰️ 🏝️ 🏜️ 🏞️ 🌄 🌅 🌇 🌆 🌃 🌉 🌁 🏙️ 🎡 🎢 "
                     "🎠 ⛩️ 🕌 🕍 ⛪ 🛕 🏛️ 🗿 🏟️ ⛲ ⛺ 🏖️ 🌌 🏕️ 🕋 🗾 🛤️ 🎑 🏘️ 🛖 🌊");
    else if (code == QLatin1String("506"))
        list = split("😀 😂 🤣 😊 😇 🙂 🙃 😉 😍 🥰 😘 😋 😜 🤪 😎 🤓 🧐 🤩 🥳 😏 😒 "
                     "😞 😢 😭 😤 😡 🤯 😳 🥶 🥵 😱 🤔 🤗 🤭 😴 🤠 🥸 🤡 👻 🤖 👽 😈");
    // Faces index this list directly, so a list of another length is refused here, during
    // construction. An empty list passes, as it selects the shapes.
    if (!list.isEmpty() && list.size() != 42)
        throw std::logic_error("a picture set needs 42 emoji");
    return list;
}

// Keeps a reference to the style, which must outlive the painter.
MatchingFacePainter::MatchingFacePainter(const TileSetStyle& style) : m_style(style), m_emoji(emojiFor(style.code)) {}

void MatchingFacePainter::paint(QPainter& p, int face, const QRectF& front) const
{
    if (m_emoji.isEmpty()) {
        shape(p, face, front);
        return;
    }
    const double side = front.width() * 0.8;
    const QRectF box(front.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    GlyphPainter::drawEmoji(p, m_emoji[face - 1], box);
}

void MatchingFacePainter::shape(QPainter& p, int face, const QRectF& front) const
{
    // Each shape takes six faces in a row, one per colour. Face 15 gives 14 / 6 = 2, the triangle,
    // and 14 % 6 = 2, the third colour; face 42 gives the cross in the last colour.
    const int kind = (face - 1) / 6;
    const QColor colour = kShapeColours[(face - 1) % 6];
    const double side = front.width() * 0.76;
    const QRectF box(front.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QPainterPath path = shapePath(kind, box);

    p.save();
    // Soft contact shadow, then the glossy body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // Drawn first, so the body covers all but a rim at the lower right.
    p.drawPath(path.translated(side * 0.025, side * 0.035));
    QRadialGradient g(box.topLeft() + QPointF(side * 0.35, side * 0.3), side * 0.85);
    g.setColorAt(0, shade(colour, 1.35));
    g.setColorAt(0.55, colour);
    g.setColorAt(1, shade(colour, 0.72));
    p.setBrush(g);
    p.setPen(QPen(shade(colour, 0.55), side * 0.025, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // Gloss on the upper left.
    p.setClipPath(path);
    p.setPen(Qt::NoPen);
    QRadialGradient gloss(box.topLeft() + QPointF(side * 0.32, side * 0.22), side * 0.35);
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    // The rectangle fills the whole box, and the clip set above trims the gloss to the shape. The
    // clip lasts until the restore.
    p.drawRect(box);
    p.restore();
}
