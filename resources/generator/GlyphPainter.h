#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

// Font glyphs as shapes: placed by their drawn outline (not by font metrics), so a glyph
// sits exactly where a face design wants it. Colour emoji come as pictures instead.
namespace GlyphPainter {

inline const char* kBrushFont = "AR PL UKai CN";
inline const char* kSansCjkFont = "WenQuanYi Zen Hei";
inline const char* kEmojiFont = "Noto Color Emoji";
inline const char* kLatinFont = "Noto Sans";
inline const char* kSerifFont = "Noto Serif";

// Outline of `text` with its ink box centred on `centre`; emSize is the font's pixel size.
QPainterPath centred(const QString& text, const QString& family, double emSize, QPointF centre, bool bold = false);
// The outline scaled (keeping its proportions) to fit inside `box`, centred.
QPainterPath fitted(const QString& text, const QString& family, const QRectF& box, bool bold = false);

// A colour emoji cut to its drawn area (cached; safe to call from several threads).
QImage emoji(const QString& text);
// Draws the emoji scaled to fit `box` (keeping proportions), centred.
void drawEmoji(QPainter& p, const QString& text, const QRectF& box);

// The families the generator cannot do without; returns the missing ones.
QStringList missingFonts();

} // namespace GlyphPainter
