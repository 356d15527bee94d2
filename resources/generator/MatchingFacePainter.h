#pragma once
#include "TileSetStyle.h"

#include <QPainter>
#include <QStringList>

// Draws the 42 pictures of the matching sets: geometric shapes in six colours (503), and
// colour-emoji pictures of flowers and sky (504), places (505) and faces (506).
class MatchingFacePainter
{
public:
    explicit MatchingFacePainter(const TileSetStyle& style);

    void paint(QPainter& p, int face, const QRectF& front) const;

    // The 42 emoji of a picture set, empty for the shapes set.
    static QStringList emojiFor(const QString& code);

private:
    void shape(QPainter& p, int face, const QRectF& front) const;

    const TileSetStyle& m_style;
    QStringList m_emoji;
};
