#pragma once
#include "TileSetStyle.h"

#include <QPainter>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

// Draws the 42 mahjong faces in the order of the face table: characters 1-9, circles 1-9,
// bamboos 1-9, winds (east, south, west, north), dragons (red, green, white), flowers 1-4,
// seasons 1-4. Drawn in logical cell coordinates on top of a blank front.
class MahjongFacePainter
{
public:
    explicit MahjongFacePainter(const TileSetStyle& style);

    void paint(QPainter& p, int face, const QRectF& front) const;

private:
    QRectF designArea(const QRectF& front) const;

    void characters(QPainter& p, int n, const QRectF& area) const;
    void circles(QPainter& p, int n, const QRectF& area) const;
    void bamboos(QPainter& p, int n, const QRectF& area) const;
    void wind(QPainter& p, int n, const QRectF& area) const;
    void dragon(QPainter& p, int n, const QRectF& area) const;
    void flower(QPainter& p, int n, const QRectF& area) const;
    void season(QPainter& p, int n, const QRectF& area) const;

    // Building blocks.
    void pip(QPainter& p, QPointF centre, double radius, const QColor& colour) const;
    void bigPip(QPainter& p, QPointF centre, double radius) const;
    void stick(QPainter& p, QPointF centre, double length, double width, const QColor& colour, double angle = 0) const;
    void bird(QPainter& p, const QRectF& area) const;
    void bonusLabel(QPainter& p, const QRectF& area, const QString& glyph, int number, const QColor& colour) const;

    // Fills a shape with the set's way of inking (flat, shaded or cut into stone).
    void ink(QPainter& p, const QPainterPath& shape, const QColor& colour) const;
    void inkGlyph(QPainter& p, const QString& text, const QRectF& box, const QColor& colour,
                  const QString& reference = QString()) const;
    QRectF honourBox(const QRectF& area) const;
    void cornerIndex(QPainter& p, const QRectF& front, const QString& text, const QColor& colour) const;

    // Colours of flowers and landscapes, toned to the set (sepia on aged paper, muted on stone).
    QColor natural(const QColor& colour) const;
    // The brush the set inks with: plain, or streaked like a brush stroke.
    QBrush inkBrush(const QColor& colour) const;

    const TileSetStyle& m_style;
    mutable double m_engraveOffset = 2;
    mutable QHash<QRgb, QImage> m_brushTextures;
};
