/*
 * Draws the dialogs' icons with QPainter instead of loading image files. fnDlgPixmap scales the
 * painter so that one fixed grid fits the wanted size, paints shadow, shaded square and gloss in
 * the colours picked for the icon, and lets drawSign put the white sign on top. The helpers
 * between them draw the shapes that several signs share, and some leave their own pen and brush
 * set in the painter. fnDlgIcon repeats the drawing for a range of sizes.
 */
#include "Dlg_Icons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Every sign is drawn on a 64 x 64 grid.
constexpr qreal kGrid = 64.0;

// The two ends of the vertical shade behind a sign; the square's rim is a darker tone of bottom.
struct TIconColours {
    QColor top;
    QColor bottom;
};

// Every enumerator has a case here, and slate is left for a value outside the enum. With no
// default label, a compiler can warn when a new enumerator is missing.
TIconColours colours(TDlgIcon icon)
{
    const TIconColours blue{QColor(0x5b, 0x9b, 0xf0), QColor(0x2a, 0x63, 0xc4)};
    const TIconColours green{QColor(0x5f, 0xc9, 0x73), QColor(0x23, 0x8b, 0x45)};
    const TIconColours orange{QColor(0xf8, 0xb0, 0x4c), QColor(0xdc, 0x6f, 0x1c)};
    const TIconColours purple{QColor(0xa8, 0x80, 0xe8), QColor(0x6c, 0x42, 0xb8)};
    const TIconColours red{QColor(0xf0, 0x6e, 0x5e), QColor(0xbf, 0x2f, 0x27)};
    const TIconColours teal{QColor(0x4c, 0xc8, 0xc4), QColor(0x16, 0x86, 0x8c)};
    const TIconColours gold{QColor(0xf9, 0xd2, 0x5a), QColor(0xd0, 0x8e, 0x12)};
    const TIconColours slate{QColor(0x9a, 0xa7, 0xb4), QColor(0x5b, 0x67, 0x74)};
    switch (icon) {
    case TDlgIcon::NewGame:
    case TDlgIcon::AddPlayer:
        return green;
    case TDlgIcon::SelectGame:
    case TDlgIcon::Player:
    case TDlgIcon::HomePage:
    case TDlgIcon::Information:
        return blue;
    case TDlgIcon::EditLayout:
    case TDlgIcon::Import:
        return blue;
    case TDlgIcon::Duplicate:
        return purple;
    case TDlgIcon::Export:
        return teal;
    case TDlgIcon::Restart:
    case TDlgIcon::Rename:
    case TDlgIcon::Newsletter:
        return orange;
    case TDlgIcon::Undo:
    case TDlgIcon::DateTime:
        return teal;
    case TDlgIcon::Shuffle:
    case TDlgIcon::RandomGame:
    case TDlgIcon::GameNumber:
        return purple;
    case TDlgIcon::Statistics:
    case TDlgIcon::Picture:
        return teal;
    case TDlgIcon::Trophy:
    case TDlgIcon::Question:
    case TDlgIcon::Favorite:
        return gold;
    case TDlgIcon::GameLost:
    case TDlgIcon::Delete:
    case TDlgIcon::Clear:
        return red;
    case TDlgIcon::Facebook:
        return {QColor(0x4f, 0x78, 0xc8), QColor(0x2d, 0x4f, 0x98)};
    case TDlgIcon::Twitter:
        return {QColor(0x6c, 0xc6, 0xf5), QColor(0x26, 0x96, 0xd8)};
    }
    return slate;
}

// The width is in grid units, as the pen is scaled with the painter: 5 becomes 2.5 pixels on a
// 32-pixel icon. Round caps add half the width beyond each end of a line.
QPen signPen(qreal width = 5.0)
{
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills a triangle whose tip points along the angle, counted counterclockwise from the right: 0 is
// right, 90 up, 180 left. It leaves the painter with no pen and a white brush, so a caller that
// draws lines afterwards must set its pen again.
void arrowHead(QPainter& p, QPointF tip, qreal angleDegrees, qreal size = 9.0)
{
    const qreal a = qDegreesToRadians(angleDegrees);
    // The signs of the sine allow for y growing downwards. For tip (54, 22), angle 0 and size 8,
    // back is (-8, 0) and side (0, -6), giving the corners (46, 16) and (46, 28).
    const QPointF back(-qCos(a) * size, qSin(a) * size);
    const QPointF side(-qSin(a) * size * 0.75, -qCos(a) * size * 0.75);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + back + side);
    head.lineTo(tip + back - side);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(head);
}

// Centres the text in a grid-sized box. Glyphs rarely look centred in their line box, so offset
// moves the whole box by a unit or so. Text takes its colour from the pen, not the brush.
void drawLetter(QPainter& p, const QString& text, qreal pixelSize, QPointF offset = {})
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(pixelSize));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(offset.x(), offset.y(), kGrid, kGrid), Qt::AlignCenter, text);
}

// At scale 1 the head spans 17 to 1 above centre. The shoulders' curve rises only three quarters
// of the way to its control points, 12 of 16, so it peaks 5 below centre and leaves a gap of 6
// under the head.
void drawPerson(QPainter& p, QPointF centre, qreal scale)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(0, -9 * scale), 8 * scale, 8 * scale);
    QPainterPath body;
    const QPointF base = centre + QPointF(0, 17 * scale);
    body.moveTo(base + QPointF(-16 * scale, 0));
    body.cubicTo(base + QPointF(-16 * scale, -16 * scale), base + QPointF(16 * scale, -16 * scale), base + QPointF(16 * scale, 0));
    body.closeSubpath();
    p.drawPath(body);
}

// A pencil standing on its tip, turned by angleDegrees about centre.
void drawPencil(QPainter& p, QPointF centre, qreal angleDegrees, qreal scale)
{
    // Points are scaled first, then turned, then moved, the reverse of the calls below, so the
    // shape can be given around its own origin. Saving and restoring keeps the caller's grid scale
    // intact.
    p.save();
    p.translate(centre);
    p.rotate(angleDegrees);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-5.5, -22, 11, 30), 2, 2);
    QPainterPath tip;
    // The body ends at y 8 and the tip starts at 10, which leaves a thin line of background
    // between them.
    tip.moveTo(-5.5, 10);
    tip.lineTo(5.5, 10);
    tip.lineTo(0, 21);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

// Needs a painter already scaled to the grid, with the square painted. Each case sets up the pen
// and brush it needs or calls a helper that does, because nothing is reset between drawing steps.
void drawSign(QPainter& p, TDlgIcon icon)
{
    switch (icon) {
    case TDlgIcon::NewGame: {
        // A tile with a plus.
        p.setPen(signPen(4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(17, 13, 26, 36), 4, 4);
        p.setPen(signPen(5));
        p.drawLine(QPointF(44, 36), QPointF(44, 54));
        p.drawLine(QPointF(35, 45), QPointF(53, 45));
        break;
    }
    case TDlgIcon::SelectGame:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Squares of 15 at steps of 18 leave gaps of 3 and fill 15 to 48 both ways.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawRoundedRect(QRectF(15 + col * 18, 15 + row * 18, 15, 15), 3, 3);
        break;
    case TDlgIcon::Restart: {
        p.setPen(signPen());
        p.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree, counterclockwise from three o'clock.
        // Starting at 100 and running 290 ends at 30, so the gap lies at the upper right, where
        // the arrowhead goes.
        p.drawArc(QRectF(16, 16, 32, 32), 100 * 16, 290 * 16);
        arrowHead(p, QPointF(33, 14), 180);
        break;
    }
    case TDlgIcon::Undo: {
        QPainterPath path;
        path.moveTo(20, 28);
        path.lineTo(38, 28);
        path.cubicTo(54, 28, 54, 50, 38, 50);
        path.lineTo(28, 50);
        p.setPen(signPen());
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // The head reaches from 13 back to 22, so it covers the round end of the line that starts
        // at 20.
        arrowHead(p, QPointF(13, 28), 180);
        break;
    }
    case TDlgIcon::Shuffle: {
        p.setPen(signPen(4.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath a;
        a.moveTo(13, 22);
        a.cubicTo(28, 22, 34, 42, 47, 42);
        QPainterPath b;
        b.moveTo(13, 42);
        b.cubicTo(28, 42, 34, 22, 47, 22);
        p.drawPath(a);
        p.drawPath(b);
        // Both curves end at x 47, just inside heads that begin at 46. The heads come after both
        // curves because arrowHead switches the pen off.
        arrowHead(p, QPointF(54, 22), 0, 8);
        arrowHead(p, QPointF(54, 42), 0, 8);
        break;
    }
    case TDlgIcon::RandomGame: {
        p.setPen(signPen(4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(14, 14, 36, 36), 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const QPointF& pip : {QPointF(23, 23), QPointF(41, 23), QPointF(32, 32), QPointF(23, 41), QPointF(41, 41)})
            p.drawEllipse(pip, 3.6, 3.6);
        break;
    }
    case TDlgIcon::Statistics:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Top plus height is 50 for each of the three bars, which keeps them on one base line.
        p.drawRoundedRect(QRectF(15, 34, 9, 16), 2, 2);
        p.drawRoundedRect(QRectF(28, 22, 9, 28), 2, 2);
        p.drawRoundedRect(QRectF(41, 28, 9, 22), 2, 2);
        break;
    case TDlgIcon::Trophy: {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath cup;
        cup.moveTo(20, 14);
        cup.lineTo(44, 14);
        cup.cubicTo(44, 32, 38, 38, 32, 38);
        cup.cubicTo(26, 38, 20, 32, 20, 14);
        p.drawPath(cup);
        // The stem starts at 37, one unit inside the cup, so that no seam shows between the two;
        // it likewise ends on the foot at 45.
        p.drawRect(QRectF(29.5, 37, 5, 8));
        p.drawRoundedRect(QRectF(22, 45, 20, 6), 2, 2);
        p.setPen(signPen(3.5));
        p.setBrush(Qt::NoBrush);
        // The handles are half circles open towards the cup: this one runs from the top round the
        // left side to the bottom, the next from the bottom round the right side to the top.
        p.drawArc(QRectF(12, 17, 12, 12), 90 * 16, 180 * 16);
        p.drawArc(QRectF(40, 17, 12, 12), -90 * 16, 180 * 16);
        break;
    }
    case TDlgIcon::GameLost:
        p.setPen(signPen(4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 18, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(25.5, 27), 3, 3);
        p.drawEllipse(QPointF(38.5, 27), 3, 3);
        p.setPen(signPen(3.5));
        p.setBrush(Qt::NoBrush);
        // From 20 to 160 degrees is the upper part of the ellipse, which makes the mouth curve
        // downwards.
        p.drawArc(QRectF(23, 36, 18, 12), 20 * 16, 140 * 16);
        break;
    case TDlgIcon::Player:
        drawPerson(p, QPointF(32, 32), 1.05);
        break;
    case TDlgIcon::AddPlayer:
        drawPerson(p, QPointF(27, 33), 0.95);
        // drawPerson leaves no pen set, so the plus would not appear without this one.
        p.setPen(signPen(4.5));
        p.drawLine(QPointF(47, 14), QPointF(47, 30));
        p.drawLine(QPointF(39, 22), QPointF(55, 22));
        break;
    case TDlgIcon::Rename:
        // Positive angles turn clockwise, which brings the tip from the bottom to the lower left.
        drawPencil(p, QPointF(32, 32), 45, 1.0);
        break;
    case TDlgIcon::Delete:
        p.setPen(signPen(6));
        p.drawLine(QPointF(21, 21), QPointF(43, 43));
        p.drawLine(QPointF(43, 21), QPointF(21, 43));
        break;
    case TDlgIcon::Picture: {
        p.setPen(signPen(4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(13, 17, 38, 30), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(40, 27), 4, 4);
        QPainterPath hills;
        hills.moveTo(17, 44);
        hills.lineTo(28, 30);
        hills.lineTo(36, 40);
        hills.lineTo(40, 36);
        hills.lineTo(47, 44);
        hills.closeSubpath();
        p.drawPath(hills);
        break;
    }
    case TDlgIcon::DateTime:
        p.setPen(signPen(4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 18, 18);
        p.setPen(signPen(4.5));
        p.drawLine(QPointF(32, 32), QPointF(32, 20));
        p.drawLine(QPointF(32, 32), QPointF(41, 37));
        break;
    case TDlgIcon::GameNumber:
        drawLetter(p, QStringLiteral("#"), 38, QPointF(0, 1));
        break;
    case TDlgIcon::Clear: {
        // A waste basket.
        p.setPen(signPen(4));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(16, 20), QPointF(48, 20));
        p.drawLine(QPointF(27, 20), QPointF(28, 14));
        p.drawLine(QPointF(28, 14), QPointF(36, 14));
        p.drawLine(QPointF(36, 14), QPointF(37, 20));
        QPainterPath bin;
        bin.moveTo(20, 24);
        bin.lineTo(23, 50);
        bin.lineTo(41, 50);
        bin.lineTo(44, 24);
        // The path is left open, so no line joins the two upper ends; the lid is the separate line
        // at y 20.
        p.drawPath(bin);
        p.setPen(signPen(3));
        p.drawLine(QPointF(29, 28), QPointF(29.5, 45));
        p.drawLine(QPointF(35, 28), QPointF(34.5, 45));
        break;
    }
    case TDlgIcon::HomePage: {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath roof;
        roof.moveTo(32, 12);
        roof.lineTo(53, 31);
        roof.lineTo(11, 31);
        roof.closeSubpath();
        p.drawPath(roof);
        QPainterPath walls;
        walls.addRect(QRectF(17, 30, 30, 21));
        QPainterPath door;
        door.addRoundedRect(QRectF(28, 37, 8, 14), 1.5, 1.5);
        // Cutting the door out of the walls lets the shaded square show through, with no colour to
        // match. The walls begin at 30, one unit under the roof's edge, to avoid a seam.
        p.drawPath(walls.subtracted(door));
        break;
    }
    case TDlgIcon::Newsletter: {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(12, 18, 40, 28), 3, 3);
        QPainterPath flap;
        flap.moveTo(14, 21);
        flap.lineTo(32, 35);
        flap.lineTo(50, 21);
        // White would vanish on the white envelope, so the flap takes the icon's own darker shade.
        p.setPen(QPen(colours(TDlgIcon::Newsletter).bottom, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(flap);
        break;
    }
    case TDlgIcon::Facebook:
        drawLetter(p, QStringLiteral("f"), 42, QPointF(1, 3));
        break;
    case TDlgIcon::Twitter:
        drawLetter(p, QStringLiteral("t"), 40, QPointF(0, 1));
        break;
    case TDlgIcon::Information:
        drawLetter(p, QStringLiteral("i"), 40, QPointF(0, 1));
        break;
    case TDlgIcon::Question:
        drawLetter(p, QStringLiteral("?"), 40, QPointF(0, 1));
        break;
    case TDlgIcon::EditLayout: {
        // Two stacked tiles and a pencil.
        p.setPen(signPen(3.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(13, 20, 18, 26), 3, 3);
        p.drawRoundedRect(QRectF(20, 14, 18, 26), 3, 3);
        drawPencil(p, QPointF(43, 36), 40, 0.73);
        break;
    }
    case TDlgIcon::Duplicate:
        p.setPen(signPen(4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(14, 14, 24, 28), 4, 4);
        // The front sheet is filled so that it hides the rear sheet's outline where they overlap,
        // from (26, 23) to (38, 42).
        p.setBrush(colours(TDlgIcon::Duplicate).bottom);
        p.drawRoundedRect(QRectF(26, 23, 24, 28), 4, 4);
        p.setPen(signPen(4));
        p.drawLine(QPointF(38, 31), QPointF(38, 43));
        p.drawLine(QPointF(32, 37), QPointF(44, 37));
        break;
    case TDlgIcon::Export:
    case TDlgIcon::Import: {
        // A tray with an arrow leaving it (export) or coming into it (import).
        p.setPen(signPen(4));
        p.setBrush(Qt::NoBrush);
        QPainterPath tray;
        tray.moveTo(14, 36);
        tray.lineTo(14, 49);
        tray.lineTo(50, 49);
        tray.lineTo(50, 36);
        p.drawPath(tray);
        p.setPen(signPen(4.5));
        // The tray is common to both; only the arrow differs. Each shaft stops at or just inside
        // the back of its head: here the tip at 11 with size 10 puts that back at 21, and the
        // shaft ends at 20.
        if (icon == TDlgIcon::Export) {
            p.drawLine(QPointF(32, 40), QPointF(32, 20));
            arrowHead(p, QPointF(32, 11), 90, 10);
        } else {
            p.drawLine(QPointF(32, 12), QPointF(32, 32));
            arrowHead(p, QPointF(32, 42), -90, 10);
        }
        break;
    }
    case TDlgIcon::Favorite: {
        // A five-pointed star.
        QPainterPath star;
        // Ten corners at steps of 36 degrees alternate between the outer and inner radius. Corner
        // 0 at -90 degrees is the top point (32, 11); corner 1 at -54 is the notch near (37.6,
        // 25.3).
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 == 0 ? 22.0 : 9.5;
            const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
            const QPointF point(32 + radius * qCos(a), 33 + radius * qSin(a));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        // A pen in the fill's colour with round joins blunts the star's sharp points.
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(star);
        break;
    }
    }
}

} // namespace

QPixmap fnDlgPixmap(TDlgIcon icon, int size, qreal devicePixelRatio)
{
    // Size 32 at ratio 2 gives 64 x 64 device pixels. The ratio is set before the painter opens,
    // so drawing is in logical pixels, and the scale of 32 / 64 below makes one grid unit one
    // device pixel.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined, and the area outside the rounded corners is never
    // fully painted over.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / kGrid, size / kGrid);

    const TIconColours c = colours(icon);
    // Soft shadow, then the shaded square with a light rim.
    p.setPen(Qt::NoPen);
    // The shadow has the square's size but lies 3 lower, so it shows mainly along the bottom edge.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(QRectF(3, 5, 58, 58), 14, 14);
    QLinearGradient shade(0, 2, 0, 60);
    shade.setColorAt(0, c.top);
    shade.setColorAt(1, c.bottom);
    p.setBrush(shade);
    p.setPen(QPen(c.bottom.darker(115), 1.2));
    p.drawRoundedRect(QRectF(3, 2, 58, 58), 14, 14);
    // The white fades to nothing at y 34, just past the shape's lower edge at 33.5, so the gloss
    // ends without a visible line.
    QLinearGradient gloss(0, 2, 0, 34);
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(5, 3.5, 54, 30), 12, 12);

    // Drawn last, so that the gloss does not lie over the sign.
    drawSign(p, icon);
    return pixmap;
}

QIcon fnDlgIcon(TDlgIcon icon)
{
    QIcon result;
    // Each size is drawn afresh rather than scaled from another. The ratio of 1 overrides the
    // default of 2, so each pixmap has exactly size pixels a side.
    for (const int size : {16, 24, 32, 48, 64})
        result.addPixmap(fnDlgPixmap(icon, size, 1.0));
    return result;
}
