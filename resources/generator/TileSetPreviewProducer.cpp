/*
 * Makes the pictures that show tile sets at a small size and hands them to the writer as PNGs.
 * Table rows drive the work: a row with a set code is drawn from tiles that were already rendered,
 * and a row without one becomes a card with the set's name. The order of the rows is the order of
 * the returned pictures. Two shadows and two tiny versions of set "001" follow. The set codes in
 * the tables must be among the sets passed in, or the lookup throws.
 */
#include "TileSetPreviewProducer.h"
#include "GlyphPainter.h"
#include "ImageTools.h"
#include "OverlayProducer.h"
#include "TileBodyPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <stdexcept>

using namespace ImageTools;

namespace {

constexpr QSize kPreviewSize(210, 108);

struct PreviewEntry
{
    const char* key;    // the name after "preview_tiles_mahjong_" or "preview_tiles_matching_"
    const char* code;   // built-in set code, or nullptr for a graphics-pack set
    const char* title;  // the set's name as the picker shows it
};

const PreviewEntry kMahjong[] = {
    {"antique", "003", "Antique"}, {"bamboo", nullptr, "Bamboo"}, {"cards", nullptr, "Cards"},
    {"children", nullptr, "Children's Tile Set"}, {"classic", "001", "Classic"}, {"golden", nullptr, "Golden"},
    {"great_wall", "007", "Great Wall"}, {"large_print", "005", "Large Print"}, {"modern", "004", "Modern"},
    {"oriental", nullptr, "Oriental"}, {"traditional_chinese", "006", "Traditional Chinese"},
    {"yellow_river", nullptr, "Yellow River"},
};

const PreviewEntry kMatching[] = {
    {"african_animals", nullptr, "African Animals"}, {"amazing_places", "505", "Amazing Places"},
    {"american_flags", nullptr, "American Flags"}, {"animal_clipart", nullptr, "Animal Clipart"},
    {"animal_photos", nullptr, "Animal Photos"}, {"beautiful_scenery", nullptr, "Beautiful Scenery"},
    {"billiard", nullptr, "Billiard"}, {"birds", nullptr, "Birds"}, {"butterflies", nullptr, "Butterflies"},
    {"buttons", nullptr, "Buttons"}, {"cats", nullptr, "Cats"}, {"color_swirls", nullptr, "Color Swirls"},
    {"dogs", nullptr, "Dogs"}, {"easter_eggs", nullptr, "Easter Eggs"}, {"eggs", nullptr, "Eggs"},
    {"emoticons", "506", "Emoticons"}, {"flags", nullptr, "Flags"}, {"flowers", nullptr, "Flowers"},
    {"flowers_and_sky", "504", "Flowers and Sky"}, {"food", nullptr, "Food"}, {"fruit_prints", nullptr, "Fruit Prints"},
    {"fruits", nullptr, "Fruits"}, {"house_objects", nullptr, "House Objects"}, {"kittens", nullptr, "Kittens"},
    {"landscapes", nullptr, "Landscapes"}, {"letters_and_numbers", nullptr, "Letters and Numbers"},
    {"native_americans", nullptr, "Native Americans"}, {"objects", nullptr, "Objects"},
    {"outdoor_dogs", nullptr, "Outdoor Dogs"}, {"parrots", nullptr, "Parrots"}, {"sea_shells", nullptr, "Sea Shells"},
    {"shapes", "503", "Shapes"}, {"signals", nullptr, "Signals"}, {"sports", nullptr, "Sports"},
    {"summer_scenery", nullptr, "Summer Scenery"}, {"tropical_beaches", nullptr, "Tropical Beaches"},
    {"wild_flowers", nullptr, "Wild Flowers"},
};

// The half-pixel inset puts the 1-pixel border on whole pixels, so it stays sharp.
QPainterPath card() { return roundedRect(QRectF(0.5, 0.5, kPreviewSize.width() - 1, kPreviewSize.height() - 1), 9); }

void paintCard(QPainter& p, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, kPreviewSize.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.setBrush(g);
    p.drawPath(card());
}

// A built-in set: a row of five of its real tiles on a soft card.
QImage builtInPreview(const RenderedTileSet& set)
{
    const bool mahjong = set.style->mahjong;
    const QSize front = set.style->square ? QSize(38, 38) : QSize(38, 52);
    const int depth = 8;
    // Face numbers count from 1, as composeTile expects, and must stay within 42.
    const int faces[5] = {mahjong ? 1 : 1, mahjong ? 14 : 9, mahjong ? 19 : 17, mahjong ? 28 : 25, mahjong ? 32 : 33};

    QImage image = transparentImage(kPreviewSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintCard(p, QColor(0xFA, 0xF7, 0xF0), QColor(0xE4, 0xDD, 0xCC));
    // Set after the card is painted, so the card's border is drawn in full while shadow and tiles
    // cannot spill past it.
    p.setClipPath(card());

    // Tiles overlap by the edge depth, so only the last one adds its edge: 5 * 38 + 8 = 198. That
    // leaves x0 = 6, and y0 = 24 for tall or 31 for square fronts.
    const int rowWidth = 5 * front.width() + depth;
    const int x0 = (kPreviewSize.width() - rowWidth) / 2;
    const int y0 = (kPreviewSize.height() - front.height() - depth) / 2;
    QPainterPath shade;
    shade.addRoundedRect(QRectF(x0 + 3, y0 + 4, rowWidth, front.height() + depth), 5, 5);
    p.drawImage(0, 0, softShadow(kPreviewSize, shade, QColor(0, 0, 0, 90), 6));
    // Left to right: each tile hides its left neighbour's edge, as on the board.
    for (int i = 0; i < 5; ++i)
        p.drawImage(QPoint(x0 + i * front.width(), y0), composeTile(set, faces[i], (i % 3) + 1, front, depth));
    return image;
}

// A graphics-pack set: its pictures come with the pack, so the preview shows its name.
QImage packPreview(const QString& title, bool mahjong)
{
    return render(kPreviewSize, 3, [&](QPainter& p) {
        paintCard(p, mahjong ? QColor(0xEE, 0xF1, 0xF4) : QColor(0xF0, 0xF4, 0xEC),
                  mahjong ? QColor(0xD3, 0xDA, 0xE3) : QColor(0xD8, 0xE2, 0xD0));
        // Three faint tile outlines behind the name.
        const QColor line(0x60, 0x70, 0x80, 70);
        p.setPen(QPen(line, 1.2, Qt::DashLine));
        p.setBrush(QColor(255, 255, 255, 80));
        // Each step is 30 - 2 = 28, the width of an outline, so the three stand edge to edge from
        // x = 62 to 146. The middle one is raised by 4, and they end above the title box at y =
        // 56.
        for (int i = 0; i < 3; ++i)
            p.drawPath(roundedRect(QRectF(62 + i * 30 - i * 2, 16 + (i == 1 ? -4 : 0), 28, 38), 3.5));
        QFont titleFont(QString::fromLatin1(GlyphPainter::kSerifFont));
        // Long titles get a smaller font to suit the 194-pixel text box: "Beautiful Scenery" has
        // 17 characters and gets 15, "Native Americans" has 16 and keeps 18.
        titleFont.setPixelSize(title.size() > 16 ? 15 : 18);
        titleFont.setBold(true);
        p.setFont(titleFont);
        p.setPen(QColor(0x2C, 0x33, 0x3C));
        p.drawText(QRectF(8, 56, 194, 24), Qt::AlignCenter, title);
        QFont note(QString::fromLatin1(GlyphPainter::kLatinFont));
        note.setPixelSize(10);
        note.setItalic(true);
        p.setFont(note);
        p.setPen(QColor(0x5A, 0x64, 0x70));
        p.drawText(QRectF(8, 80, 194, 16), Qt::AlignCenter, QStringLiteral("Graphics Pack"));
    });
}

QImage previewShadow(double radius)
{
    // The shape has the card's size of 209 x 107. It ends at (213, 112), which leaves 8 pixels on
    // the right and 7 below for the soft rim.
    const QRectF r(4, 5, kPreviewSize.width() - 1, kPreviewSize.height() - 1);
    return softShadow(QSize(221, 119), roundedRect(r, radius), QColor(0, 0, 0, 110), 6);
}

// The tiny tile set that game previews draw their boards with.
void producePreviewTileSet(const RenderedTileSet& source, const QString& name, QSize sheet, QSize parts, ResourceWriter& out)
{
    // Works on a copy, since the full-size style must keep its own sizes. The new sheet size also
    // sets the cell: 118 x 86 gives 12 x 16, and 100 x 71 gives 10 x 13. The sizes must be in
    // place before the painter is built, because its constructor reads the cell.
    TileSetStyle style = *source.style;
    style.sheet = sheet;
    style.bodyPixels = parts;
    style.depth = 2;
    const TileBodyPainter body(style);
    QVector<QImage> faces;
    // Shrinks the finished fronts instead of painting them again. They must match the cell that
    // assembleFaceSheet derives from the same sheet size, or they would run over its lines.
    for (const QImage& face : source.faces)
        faces << scaledSmooth(face, style.cell());
    out.png(name, assembleFaceSheet(sheet, faces));
    for (int s = 1; s <= 3; ++s)
        out.png(name + QStringLiteral("_%1_3d_border").arg(s), body.bodyImage(s));
    out.png(name + QStringLiteral("_tile"), tilePointer(parts));
}

} // namespace

QVector<QImage> produceTileSetPreviews(const QVector<RenderedTileSet>& sets, ResourceWriter& out)
{
    // Returns a reference into `sets`, so the result is valid only as long as that vector is.
    auto findSet = [&](const char* code) -> const RenderedTileSet& {
        for (const RenderedTileSet& s : sets)
            if (s.style->code == QLatin1String(code))
                return s;
        throw std::logic_error("unknown tile set");
    };

    QVector<QImage> previews;
    for (const PreviewEntry& e : kMahjong) {
        // The title is used only for a row without a code, and the flag only picks the colours of
        // the card.
        const QImage image = e.code ? builtInPreview(findSet(e.code)) : packPreview(QString::fromUtf8(e.title), true);
        out.png(QStringLiteral("preview_tiles_mahjong_") + QLatin1String(e.key), image);
        previews << image;
    }
    for (const PreviewEntry& e : kMatching) {
        const QImage image = e.code ? builtInPreview(findSet(e.code)) : packPreview(QString::fromUtf8(e.title), false);
        out.png(QStringLiteral("preview_tiles_matching_") + QLatin1String(e.key), image);
        previews << image;
    }
    // A radius of 9 matches the corners of the preview card.
    out.png(QStringLiteral("tiles_preview_shadow"), previewShadow(9));
    out.png(QStringLiteral("tiles_preview_shadow_square"), previewShadow(6));

    const RenderedTileSet& classic = findSet("001");
    producePreviewTileSet(classic, QStringLiteral("preview_001"), QSize(118, 86), QSize(16, 20), out);
    producePreviewTileSet(classic, QStringLiteral("preview_002"), QSize(100, 71), QSize(12, 16), out);
    return previews;
}
