#pragma once
#include "TileSetStyle.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

// Draws a tile of one set: the front surface and the 3D edge (light from the top left, so the
// edge shows on the right and at the bottom). Logical coordinates: the front is the sheet
// cell (0, 0, w0, h0); the body adds the edge depth to the right and bottom.
class TileBodyPainter
{
public:
    explicit TileBodyPainter(const TileSetStyle& style);

    QRectF frontRect() const { return m_front; }
    QPainterPath frontShape() const;
    double cornerRadius() const { return m_radius; }

    // Whole body with the blank front, border style 1 to 3.
    void paintBody(QPainter& p, int borderStyle) const;
    // Only the edge (what shows right of and below the front).
    void paintEdge(QPainter& p, int borderStyle) const;
    // Only the front surface; `grainOffset` shifts the surface texture so fronts differ.
    void paintFront(QPainter& p, QPointF grainOffset) const;

    // The body picture at the catalogue's pixel size.
    QImage bodyImage(int borderStyle) const;

private:
    QPainterPath shapeAt(double t) const; // front outline moved t along the depth
    void fillSweep(QPainter& p, double t0, double t1, const QBrush& brush) const;

    const TileSetStyle& m_style;
    QRectF m_front;
    double m_radius;
    QImage m_grain;     // surface texture of the front, empty for plain surfaces
    QImage m_edgeGrain; // texture of the edge
};
