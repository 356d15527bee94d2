/*
 * Turns a face number into ink on a tile front. The entry point picks a drawing area, records the
 * engraving offset for the painter's current scale and sends the number, made 1-based within its
 * group, to that group's drawing method. Glyphs and frames are built as paths and end in one
 * inking routine, which either cuts them in device space or fills them with a flat or streaked
 * brush. The offset and the brush textures are mutable state changed inside const methods without
 * a lock, so one object should serve one thread at a time.
 */
#include "MahjongFacePainter.h"
#include "GlyphPainter.h"
#include "ImageTools.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

using namespace ImageTools;

namespace {
const QString kNumerals[9] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                              QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                              QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九")};
const QString kWinds[4] = {QStringLiteral("東"), QStringLiteral("南"), QStringLiteral("西"), QStringLiteral("北")};
const QString kWindLetters[4] = {QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("W"), QStringLiteral("N")};
} // namespace

// Keeps a reference, not a copy, so the style must outlive the painter.
MahjongFacePainter::MahjongFacePainter(const TileSetStyle& style) : m_style(style) {}

QRectF MahjongFacePainter::designArea(const QRectF& front) const
{
    const double w = front.width();
    const double h = front.height();
    // The index box runs from 3.5% to 19.5% of the height, so the picture starts at 19% and gains
    // width at the sides instead. A front 88 x 120 gives an area from y = 22.8 to 115.2.
    if (m_style.cornerIndex)
        return front.adjusted(w * 0.05, h * 0.19, -w * 0.05, -h * 0.04);
    return front.adjusted(w * 0.1, h * 0.08, -w * 0.1, -h * 0.08);
}

// Faces count from 1, and each branch subtracts the last number of the group before it: face 30 is
// wind 3 with letter index 2. The offset must be set before any drawing because ink() reads it; a
// scale of 4 has determinant 16 and gives 0.5 * 4 = 2 device pixels.
void MahjongFacePainter::paint(QPainter& p, int face, const QRectF& front) const
{
    const QRectF area = designArea(front);
    // Half a cell pixel, in device pixels, for the lips of engraved symbols.
    m_engraveOffset = 0.5 * std::sqrt(std::abs(p.worldTransform().determinant()));
    p.save();
    if (face <= 9) {
        characters(p, face, area);
        cornerIndex(p, front, QString::number(face), m_style.red);
    } else if (face <= 18) {
        circles(p, face - 9, area);
        cornerIndex(p, front, QString::number(face - 9), m_style.blue);
    } else if (face <= 27) {
        bamboos(p, face - 18, area);
        cornerIndex(p, front, QString::number(face - 18), m_style.green);
    } else if (face <= 31) {
        wind(p, face - 27, area);
        cornerIndex(p, front, kWindLetters[face - 28], m_style.ink);
    } else if (face <= 34) {
        // Dragons are the one group without a corner index.
        dragon(p, face - 31, area);
    } else if (face <= 38) {
        flower(p, face - 34, area);
        cornerIndex(p, front, QString::number(face - 34), m_style.red);
    } else {
        season(p, face - 38, area);
        cornerIndex(p, front, QString::number(face - 38), m_style.blue);
    }
    p.restore();
}

void MahjongFacePainter::ink(QPainter& p, const QPainterPath& shape, const QColor& colour) const
{
    p.save();
    p.setPen(Qt::NoPen);
    if (m_style.engraved) {
        // Cut into stone: a light lower lip and a dark upper edge around the filled groove,
        // measured in device pixels whatever the drawing scale.
        const QPainterPath device = p.worldTransform().map(shape);
        // The path is already in device pixels, so leaving the transform on would scale it twice.
        // The restore below brings it back.
        p.resetTransform();
        const double lip = m_engraveOffset;
        p.setBrush(QColor(255, 250, 238, 170));
        p.drawPath(device.translated(lip, lip * 1.1));
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawPath(device.translated(-lip * 0.65, -lip * 0.65));
        p.setBrush(colour);
        // Filled last, so it covers the middle of both shifted copies and leaves them showing just
        // along the edges.
        p.drawPath(device);
        p.restore();
        return;
    }
    p.setBrush(inkBrush(colour));
    p.drawPath(shape);
    p.restore();
}

QBrush MahjongFacePainter::inkBrush(const QColor& colour) const
{
    if (!m_style.brushInk)
        return colour;
    // Textures are built once per colour and kept, since filling one takes 128 * 128 noise
    // samples.
    auto it = m_brushTextures.find(colour.rgba());
    if (it == m_brushTextures.end()) {
        // Ink thinning along horizontal streaks, with a few dry flecks.
        const TileableNoise noise(colour.rgba());
        QImage texture(128, 128, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Two cells across and 32 down make each cell 64 x 4 pixels, which stretches the
                // noise into horizontal streaks. The periods equal the sampled span, so the
                // texture repeats without a seam.
                const double streak = noise.fbm(x / 128.0 * 2, y / 128.0 * 32, 3, 2, 32);
                const double fleck = noise.value(x / 128.0 * 64 + 11, y / 128.0 * 64, 64, 64);
                // Streaks keep opacity between 0.55 and 1. A fleck of 0.95 then takes off 0.4, and
                // the strongest can push the value below zero, hence the clamp.
                double a = 0.55 + 0.45 * std::pow(streak, 0.7);
                if (fleck > 0.85)
                    a -= (fleck - 0.85) * 4;
                texture.setPixel(x, y, qPremultiply(QColor(colour.red(), colour.green(), colour.blue(), int(255 * std::clamp(a, 0.0, 1.0))).rgba()));
            }
        it = m_brushTextures.insert(colour.rgba(), texture);
    }
    QBrush brush(*it);
    // At a quarter scale the 128-pixel texture covers 32 logical units before it repeats.
    brush.setTransform(QTransform::fromScale(0.25, 0.25));
    return brush;
}

// Aged paper is tested first, so it wins when a set is also engraved. There the colour is mixed
// with its own grey and then with the set's ink.
QColor MahjongFacePainter::natural(const QColor& colour) const
{
    if (m_style.surface == Surface::AgedPaper) {
        const int grey = qGray(colour.rgb());
        return mix(mix(colour, QColor(grey, grey, grey), 0.45), m_style.ink, 0.3);
    }
    if (m_style.engraved)
        return mix(colour, QColor(0x6A, 0x62, 0x58), 0.35);
    return colour;
}

void MahjongFacePainter::inkGlyph(QPainter& p, const QString& text, const QRectF& box, const QColor& colour,
                                  const QString& reference) const
{
    // Sized so that the reference glyph fills the box (scaled by the set's glyph size),
    // so glyphs of one kind share one size; centred on the box.
    const QPainterPath sample = GlyphPainter::centred(reference.isEmpty() ? text : reference, m_style.cjkFont, 100, QPointF());
    const QRectF inkBox = sample.boundingRect();
    // The smaller ratio keeps the reference inside the box both ways. A sample 80 x 90 in a box 40
    // x 60 gives min(0.5, 0.67), so an em of 50 before the set's glyph scale.
    const double em = 100 * std::min(box.width() / inkBox.width(), box.height() / inkBox.height()) * m_style.glyphScale;
    QPainterPath glyph = GlyphPainter::centred(text, m_style.cjkFont, em, box.center());
    if (m_style.embolden > 0) {
        QPainterPathStroker stroker;
        // The stroke straddles the outline, so the glyph grows by half this width on each side.
        // This happens after sizing and can carry it slightly past the box.
        stroker.setWidth(m_style.embolden);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        glyph = glyph.united(stroker.createStroke(glyph)).simplified();
    }
    ink(p, glyph, colour);
}

void MahjongFacePainter::cornerIndex(QPainter& p, const QRectF& front, const QString& text, const QColor& colour) const
{
    if (!m_style.cornerIndex)
        return;
    const double h = front.height() * 0.16;
    const QRectF box(front.left() + front.width() * 0.07, front.top() + front.height() * 0.035, front.width() * 0.4, h);
    QPainterPath glyph = GlyphPainter::fitted(text, QString::fromLatin1(GlyphPainter::kLatinFont), box, true);
    // Moves the fitted glyph sideways until its ink touches the left edge of the box, so narrow
    // and wide indices start at the same place.
    glyph.translate(box.left() - glyph.boundingRect().left(), 0);
    ink(p, glyph, colour);
}

void MahjongFacePainter::characters(QPainter& p, int n, const QRectF& area) const
{
    const double w = area.width();
    const double h = area.height();
    const QRectF numeralBox(area.left() + w * 0.08, area.top() + h * 0.01, w * 0.84, h * 0.36);
    const QRectF wanBox(area.left(), area.top() + h * 0.45, w, h * 0.55);
    // All numerals take their size from one reference, so a sparse one such as 一 is not scaled by
    // its own outline.
    inkGlyph(p, kNumerals[n - 1], numeralBox, m_style.ink, QStringLiteral("四"));
    inkGlyph(p, QStringLiteral("萬"), wanBox, m_style.red);
}

// The box reaches half a side above the area's centre and 0.62 of a side below it, so glyphs
// centred in it sit 0.06 of a side low.
QRectF MahjongFacePainter::honourBox(const QRectF& area) const
{
    // With a corner index the area reaches the tile's sides; keep the glyph off them.
    const double side = std::min(area.width(), area.height() * 0.8) * (m_style.cornerIndex ? 0.88 : 1.0);
    return QRectF(area.center() - QPointF(side / 2, side * 0.5), QSizeF(side, side * 1.12));
}

void MahjongFacePainter::wind(QPainter& p, int n, const QRectF& area) const
{
    inkGlyph(p, kWinds[n - 1], honourBox(area), m_style.ink, QStringLiteral("東"));
}

void MahjongFacePainter::dragon(QPainter& p, int n, const QRectF& area) const
{
    if (n == 1) {
        inkGlyph(p, QStringLiteral("中"), honourBox(area), m_style.red, QStringLiteral("東"));
        return;
    }
    if (n == 2) {
        inkGlyph(p, QStringLiteral("發"), honourBox(area), m_style.green);
        return;
    }
    // White dragon: an empty face inside a blue double frame.
    const double w = area.width();
    const QRectF outer = area.adjusted(w * 0.02, w * 0.02, -w * 0.02, -w * 0.02);
    const double t = w * 0.1;
    // Subtracting the inner rectangle leaves a ring of thickness t, so ink() treats both of its
    // edges like those of a glyph.
    QPainterPath frame = roundedRect(outer, w * 0.06).subtracted(roundedRect(outer.adjusted(t, t, -t, -t), w * 0.03));
    const QRectF inner = outer.adjusted(t * 1.6, t * 1.6, -t * 1.6, -t * 1.6);
    // With w = 80, t is 8: the thin line starts 12.8 inside the outer edge, leaving a gap of 4.8
    // after the frame, and is 2.8 thick.
    QPainterPath line = roundedRect(inner, w * 0.02).subtracted(roundedRect(inner.adjusted(t * 0.35, t * 0.35, -t * 0.35, -t * 0.35), w * 0.01));
    ink(p, frame, m_style.blue);
    ink(p, line, m_style.blue);
}
