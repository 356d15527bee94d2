/*
 * Builds the fixed table of looks that the painters read. A helper fills in the sizes and a
 * default font, and the sets then choose their colours and effects; fields left alone keep the
 * defaults from the struct. The cell size is not stored but follows from the sheet size, so the
 * sheet, body and depth of a set have to be changed together. The table is built on the first call
 * and is constant from then on.
 */
#include "TileSetStyle.h"
#include "GlyphPainter.h"

namespace {

TileSetStyle base(const char* code, const char* name, QSize sheet, QSize body, double depth)
{
    TileSetStyle s;
    s.code = QString::fromLatin1(code);
    s.name = QString::fromLatin1(name);
    s.sheet = sheet;
    s.bodyPixels = body;
    s.depth = depth;
    s.cjkFont = QString::fromLatin1(GlyphPainter::kBrushFont);
    return s;
}

QVector<TileSetStyle> makeStyles()
{
    QVector<TileSetStyle> all;

    // A sheet of 748 x 556 gives a cell of 82 x 110, and the depth of 22 makes that a body of 104
    // x 132.
    TileSetStyle classic = base("001", "Classic", {748, 556}, {104, 132}, 22);
    classic.surface = Surface::Ivory;
    classic.faceLight = QColor(0xFD, 0xF8, 0xEA);
    classic.faceDark = QColor(0xEC, 0xE0, 0xC4);
    classic.outline = QColor(0x5E, 0x52, 0x3C);
    classic.edgeFront = QColor(0xE6, 0xD9, 0xBA);
    classic.edgeBack = QColor(0x2E, 0x7A, 0x52);
    classic.edgeSplit = 0.46;
    classic.ink = QColor(0x1C, 0x26, 0x3F);
    classic.red = QColor(0xC1, 0x27, 0x2D);
    classic.green = QColor(0x1E, 0x7B, 0x3C);
    classic.blue = QColor(0x1F, 0x4E, 0x9B);
    all << classic;

    // The edge is shallower than in the other sets: a cell of 76 x 102 plus 20 makes 96 x 122.
    TileSetStyle antique = base("003", "Antique", {694, 516}, {96, 122}, 20);
    // This surface also switches on the darker rim in paintFront.
    antique.surface = Surface::AgedPaper;
    antique.faceLight = QColor(0xF0, 0xE2, 0xC0);
    antique.faceDark = QColor(0xD9, 0xC3, 0x95);
    antique.outline = QColor(0x4A, 0x33, 0x1E);
    antique.edgeFront = QColor(0xC9, 0xAE, 0x7E);
    antique.edgeBack = QColor(0x7A, 0x53, 0x32);
    antique.edgeSplit = 0.3;
    antique.ink = QColor(0x4B, 0x2F, 0x1B);
    antique.red = QColor(0x93, 0x3C, 0x22);
    antique.green = QColor(0x55, 0x5E, 0x2E);
    antique.blue = QColor(0x3E, 0x4B, 0x5A);
    all << antique;

    TileSetStyle modern = base("004", "Modern", {802, 606}, {110, 142}, 22);
    modern.surface = Surface::Flat;
    modern.faceLight = QColor(0xFF, 0xFF, 0xFF);
    modern.faceDark = QColor(0xF1, 0xF3, 0xF6);
    modern.outline = QColor(0x3A, 0x4A, 0x5E);
    modern.edgeFront = QColor(0xE2, 0xE7, 0xEE);
    modern.edgeBack = QColor(0x3C, 0x5A, 0x80);
    modern.edgeSplit = 0.36;
    modern.ink = QColor(0x22, 0x28, 0x31);
    modern.red = QColor(0xE0, 0x3A, 0x45);
    modern.green = QColor(0x14, 0x9A, 0x72);
    modern.blue = QColor(0x1E, 0x6F, 0xD0);
    // Replaces the brush font that the helper has set.
    modern.cjkFont = QString::fromLatin1(GlyphPainter::kSansCjkFont);
    modern.flatInk = true;
    all << modern;

    TileSetStyle large = base("005", "Large Print", {802, 606}, {110, 142}, 22);
    large.surface = Surface::Flat;
    large.faceLight = QColor(0xFF, 0xFE, 0xF8);
    large.faceDark = QColor(0xF4, 0xF0, 0xE4);
    large.outline = QColor(0x2A, 0x2A, 0x2A);
    large.edgeFront = QColor(0xF2, 0xEC, 0xDA);
    large.edgeBack = QColor(0xD9, 0x8A, 0x1E);
    large.edgeSplit = 0.4;
    large.ink = QColor(0x05, 0x05, 0x05);
    large.red = QColor(0xD2, 0x0A, 0x0A);
    large.green = QColor(0x00, 0x7F, 0x3A);
    large.blue = QColor(0x00, 0x45, 0xC4);
    large.cjkFont = QString::fromLatin1(GlyphPainter::kSansCjkFont);
    large.glyphScale = 1.06;
    large.symbolScale = 1.15;
    large.embolden = 0.9;
    large.cornerIndex = true;
    all << large;

    TileSetStyle chinese = base("006", "Traditional Chinese", {802, 606}, {110, 142}, 22);
    chinese.surface = Surface::Cream;
    chinese.faceLight = QColor(0xFB, 0xF3, 0xDC);
    chinese.faceDark = QColor(0xEE, 0xDD, 0xB6);
    chinese.outline = QColor(0x4A, 0x12, 0x10);
    chinese.edgeFront = QColor(0xD9, 0xB8, 0x62);
    chinese.edgeBack = QColor(0x9A, 0x1C, 0x1A);
    // The thinnest front layer of the sets: 0.18 * 22 is about 4 units, and the rest shows the
    // back colour.
    chinese.edgeSplit = 0.18;
    chinese.ink = QColor(0x14, 0x10, 0x0E);
    chinese.red = QColor(0xB8, 0x1D, 0x1D);
    chinese.green = QColor(0x0D, 0x6B, 0x4A);
    chinese.blue = QColor(0x22, 0x4C, 0x8A);
    chinese.glyphScale = 1.04;
    chinese.embolden = 0.5;
    // The frame is drawn in `red`, so changing that colour changes the frame as well.
    chinese.innerFrame = true;
    chinese.brushInk = true;
    all << chinese;

    // Cell and depth add up to 110 x 142 here, while the body picture is 112 x 144, so bodyImage
    // has to pass both sizes to the renderer.
    TileSetStyle wall = base("007", "Great Wall", {802, 606}, {112, 144}, 22);
    wall.surface = Surface::Stone;
    wall.faceLight = QColor(0xD8, 0xD0, 0xBF);
    wall.faceDark = QColor(0xB9, 0xAF, 0x9C);
    wall.outline = QColor(0x3E, 0x38, 0x30);
    wall.edgeFront = QColor(0xA5, 0x9B, 0x88);
    wall.edgeBack = QColor(0x6E, 0x66, 0x59);
    wall.edgeSplit = 0.55;
    wall.ink = QColor(0x2A, 0x27, 0x24);
    wall.red = QColor(0x96, 0x2B, 0x1F);
    wall.green = QColor(0x35, 0x5F, 0x36);
    wall.blue = QColor(0x2A, 0x45, 0x66);
    wall.engraved = true;
    wall.embolden = 0.4;
    all << wall;

    // Clearing `mahjong` makes produceTileSet use the MatchingFacePainter. Red, green and blue are
    // not set here, so a matching set that turned on the inner frame would need its own red.
    auto matching = [](const char* code, const char* name, QSize sheet, QSize body, QColor back) {
        TileSetStyle s = base(code, name, sheet, body, 22);
        s.mahjong = false;
        s.surface = Surface::Flat;
        s.faceLight = QColor(0xFF, 0xFF, 0xFF);
        s.faceDark = QColor(0xEE, 0xF0, 0xF0);
        s.outline = QColor(0x3A, 0x42, 0x48);
        s.edgeFront = QColor(0xE4, 0xE8, 0xE8);
        s.edgeBack = back;
        s.edgeSplit = 0.4;
        s.ink = QColor(0x22, 0x22, 0x22);
        return s;
    };
    all << matching("503", "Shapes", {802, 606}, {110, 142}, QColor(0x2F, 0x6F, 0x86));
    all << matching("504", "Flowers and Sky", {802, 606}, {110, 142}, QColor(0x4C, 0x8C, 0x3F));
    all << matching("505", "Amazing Places", {802, 606}, {110, 142}, QColor(0x9A, 0x6B, 0x3A));
    // A height of 446 gives a cell of 88 x 88. The `square` flag is not derived from that, and the
    // preview picks its front shape by the flag, so the two must agree.
    TileSetStyle emoticons = matching("506", "Emoticons", {802, 446}, {110, 110}, QColor(0xE8, 0xA8, 0x1C));
    emoticons.square = true;
    all << emoticons;
    return all;
}

} // namespace

const QVector<TileSetStyle>& tileSetStyles()
{
    // A local static is initialised once even if several threads arrive together, and main does
    // call this from parallel jobs. It lives until the program ends, which keeps the style
    // pointers in RenderedTileSet valid.
    static const QVector<TileSetStyle> styles = makeStyles();
    return styles;
}
