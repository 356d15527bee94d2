/*
 * Draws a table of material textures as repeating squares and saves each as a JPEG.
 * produceTextures hands the rows of kTextures to parallel workers; makeTexture seeds two noise
 * fields from the row's number and asks texel for each pixel, and texel blends the row's two
 * colours by a formula chosen by its kind. Workers write only to their own element of the result
 * and to the locked ResourceWriter, so rows may finish in any order. The pictures are returned in
 * table order.
 */
#include "TextureProducer.h"
#include "ImageTools.h"
#include "Noise.h"
#include "Parallel.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace ImageTools;

namespace {

// A new kind needs its own case in texel; without one the texture comes out in the plain main
// colour.
enum class Kind { Wood, Felt, Marble, Linen, Paper, Granite, Slate, Cork, Leather, Brushed, Silk, Weave, Sand, Terrazzo, Denim, Clouds, Ripples, Moss, Velvet };

struct Texture
{
    // Gives both the file name and the noise seeds, so changing it also changes the pattern. It
    // must be unique, since ResourceWriter rejects a repeated name.
    int number;
    Kind kind;
    QColor a; // main colour
    QColor b; // second colour
    // Side in pixels. Patterns are laid out per square, so 64 noise cells are 4 pixels wide each
    // at size 256 but 2 at size 128.
    int size;
};

const Texture kTextures[] = {
    {258, Kind::Wood, QColor(0xC9, 0x9A, 0x62), QColor(0x9A, 0x6A, 0x3A), 256},  // light oak
    {259, Kind::Wood, QColor(0x6A, 0x45, 0x2A), QColor(0x40, 0x27, 0x16), 256},  // walnut
    {260, Kind::Wood, QColor(0xA4, 0x54, 0x34), QColor(0x70, 0x30, 0x1C), 256},  // cherry
    {267, Kind::Felt, QColor(0x1F, 0x6B, 0x43), QColor(0x17, 0x55, 0x35), 128},  // green felt
    {268, Kind::Felt, QColor(0x22, 0x4E, 0x86), QColor(0x1A, 0x3C, 0x6A), 128},  // blue felt
    {269, Kind::Felt, QColor(0x7A, 0x1F, 0x2B), QColor(0x5E, 0x16, 0x20), 128},  // burgundy felt
    {270, Kind::Marble, QColor(0xEE, 0xEC, 0xE6), QColor(0x9A, 0x98, 0x94), 256}, // white marble
    {272, Kind::Marble, QColor(0x2E, 0x6B, 0x55), QColor(0xC8, 0xE0, 0xD2), 256}, // green marble
    {273, Kind::Marble, QColor(0x24, 0x24, 0x28), QColor(0xB8, 0xB2, 0xA8), 256}, // black marble
    {276, Kind::Linen, QColor(0xDE, 0xD3, 0xBC), QColor(0xB9, 0xAC, 0x92), 192},  // natural linen
    {279, Kind::Linen, QColor(0x8C, 0x9C, 0xAE), QColor(0x6C, 0x7C, 0x8E), 192},  // blue-grey linen
    {285, Kind::Paper, QColor(0xF4, 0xEC, 0xD8), QColor(0xDD, 0xCD, 0xA8), 256},  // rice paper
    {288, Kind::Paper, QColor(0xE6, 0xD0, 0xA0), QColor(0xB8, 0x94, 0x5C), 256},  // parchment
    {289, Kind::Granite, QColor(0x8E, 0x8C, 0x88), QColor(0x3A, 0x38, 0x36), 192}, // grey granite
    {291, Kind::Granite, QColor(0xD6, 0xB8, 0x8E), QColor(0x9C, 0x72, 0x4A), 192}, // sandstone
    {297, Kind::Slate, QColor(0x4A, 0x52, 0x5A), QColor(0x30, 0x36, 0x3C), 256},  // slate
    {299, Kind::Cork, QColor(0xB8, 0x86, 0x52), QColor(0x7A, 0x50, 0x2A), 192},   // cork
    {302, Kind::Leather, QColor(0x7A, 0x4A, 0x2A), QColor(0x52, 0x30, 0x1A), 256}, // leather
    {303, Kind::Brushed, QColor(0xB4, 0xB8, 0xBC), QColor(0x80, 0x86, 0x8C), 256}, // brushed steel
    {311, Kind::Silk, QColor(0x5E, 0xA0, 0x84), QColor(0x3C, 0x7A, 0x62), 256},   // jade silk
    {312, Kind::Silk, QColor(0xA8, 0x22, 0x2C), QColor(0x78, 0x12, 0x1C), 256},   // crimson silk
    {313, Kind::Weave, QColor(0xD2, 0xB0, 0x6E), QColor(0x9C, 0x78, 0x3E), 128},  // bamboo mat
    {315, Kind::Sand, QColor(0xE2, 0xCC, 0xA0), QColor(0xC4, 0xA8, 0x78), 192},   // sand
    {316, Kind::Terrazzo, QColor(0xE8, 0xE2, 0xD6), QColor(0x70, 0x6A, 0x60), 256}, // terrazzo
    {318, Kind::Denim, QColor(0x3A, 0x58, 0x86), QColor(0x24, 0x38, 0x5C), 128},  // denim
    {319, Kind::Granite, QColor(0xA8, 0xA6, 0xA0), QColor(0x88, 0x86, 0x80), 256}, // concrete
    {320, Kind::Clouds, QColor(0x6E, 0xA8, 0xE0), QColor(0xFF, 0xFF, 0xFF), 256}, // clouds
    {321, Kind::Ripples, QColor(0x2A, 0x8A, 0x96), QColor(0x9C, 0xDC, 0xDC), 256}, // water
    {323, Kind::Moss, QColor(0x4E, 0x7A, 0x2E), QColor(0x2C, 0x4A, 0x1A), 192},   // moss
    {402, Kind::Brushed, QColor(0xD8, 0xB4, 0x58), QColor(0xA0, 0x7A, 0x26), 256}, // gold leaf
    {403, Kind::Wood, QColor(0x6E, 0x2C, 0x1E), QColor(0x42, 0x16, 0x0E), 256},  // mahogany
    {404, Kind::Velvet, QColor(0x5A, 0x2A, 0x78), QColor(0x32, 0x12, 0x46), 192}, // purple velvet
    {405, Kind::Velvet, QColor(0x1C, 0x2A, 0x52), QColor(0x0C, 0x14, 0x2E), 192}, // midnight velvet
    {408, Kind::Marble, QColor(0x4C, 0x8C, 0x6A), QColor(0xD8, 0xEE, 0xE0), 192}, // jade
};

// Clamped because the weights in texel can add up past 1: those of Wood reach 0.55 + 0.35 + 0.25 =
// 1.15.
QColor lerp(const QColor& a, const QColor& b, double t) { return mix(a, b, std::clamp(t, 0.0, 1.0)); }

// Colour at (u, v) in 0 .. 1; every noise used has a whole-number period over the square.
QColor texel(const Texture& t, double u, double v, const TileableNoise& n1, const TileableNoise& n2)
{
    // The factors on u and v are whole numbers, and noise is scaled to its own period, so opposite
    // sides of the square join. Keep them whole when tuning: 2.5 waves across would show a seam.
    switch (t.kind) {
    case Kind::Wood: {
        // Planks running across, with rings distorted by noise and fine grain.
        const double warp = n1.fbm(u * 2, v * 8, 3, 2, 8);
        const double rings = std::sin((v * 12 + warp * 3.2) * 2 * M_PI) * 0.5 + 0.5;
        const double grain = n2.fbm(u * 2, v * 64, 2, 2, 64);
        const double plank = std::floor(v * 4);
        // One noise sample per plank gives it a single tone along its whole length.
        const double plankTone = n1.value(plank * 1.7, 0.5, 256, 256) * 0.25;
        // At 256 pixels v * 4 advances by 1/64 = 0.0156 per row, so only the first row of each
        // plank falls below 0.012: a seam one pixel high.
        const bool seam = std::fmod(v * 4, 1.0) < 0.012;
        QColor c = lerp(t.a, t.b, rings * 0.55 + grain * 0.35 + plankTone);
        return seam ? shade(c, 0.6) : c;
    }
    case Kind::Felt: {
        const double fuzz = n2.fbm(u * 64, v * 64, 2, 64, 64);
        const double cloud = n1.fbm(u * 4, v * 4, 3, 4, 4);
        return lerp(t.a, t.b, fuzz * 0.5 + cloud * 0.5);
    }
    case Kind::Marble: {
        // Soft veins: a band pattern bent by turbulence, blended over clouding.
        const double turbulence = n1.fbm(u * 4, v * 4, 5, 4, 4);
        // Down the square the sine moves through only half a cycle and changes sign; abs() hides
        // that, and without it the top and bottom would not meet.
        const double vein = std::abs(std::sin((u * 2 + v + turbulence * 1.3) * M_PI));
        const double cloud = n2.fbm(u * 8, v * 8, 4, 8, 8);
        // The fourth power keeps the veins thin: full strength at the centre, but 0.0625 where
        // vein is 0.5.
        const double veinMix = std::pow(1 - vein, 4) * 0.75 + cloud * 0.25;
        return lerp(t.a, t.b, veinMix);
    }
    case Kind::Linen: {
        // Two sets of streaks, each eight times longer than wide, one running down and one across.
        const double warp = n2.value(u * 64, v * 8, 64, 8);
        const double weft = n2.value(u * 8 + 3.3, v * 64, 8, 64);
        const double thread = (std::sin(u * 96 * 2 * M_PI) * 0.5 + 0.5) * 0.5 + (std::sin(v * 96 * 2 * M_PI) * 0.5 + 0.5) * 0.5;
        return lerp(t.a, t.b, thread * 0.35 + std::abs(warp - weft) * 0.6);
    }
    case Kind::Paper: {
        const double fibre = n2.fbm(u * 32, v * 8, 3, 32, 8);
        const double stain = n1.fbm(u * 4, v * 4, 4, 4, 4);
        // The power weakens middling stains (0.5 becomes 0.29), so the main colour prevails.
        return lerp(t.a, t.b, std::pow(stain, 1.8) * 0.9 + fibre * 0.2);
    }
    case Kind::Granite: {
        const double speck = n2.value(u * 64, v * 64, 64, 64);
        const double cloud = n1.fbm(u * 8, v * 8, 4, 8, 8);
        QColor c = lerp(t.a, t.b, cloud * 0.6);
        // Both blends start from 0 at their threshold (0.9 gives 0.35), so speckles have soft
        // rims.
        if (speck > 0.8)
            c = lerp(c, t.b, (speck - 0.8) * 3.5);
        else if (speck < 0.15)
            c = lerp(c, QColor(0xF2, 0xEE, 0xE6), (0.15 - speck) * 3.5);
        return c;
    }
    case Kind::Slate: {
        const double layers = n1.fbm(u * 2, v * 16, 4, 2, 16);
        const double fine = n2.fbm(u * 32, v * 32, 2, 32, 32);
        return lerp(t.a, t.b, layers * 0.7 + fine * 0.3);
    }
    case Kind::Cork: {
        const double bits = n2.value(u * 64, v * 64, 64, 64);
        const double cloud = n1.fbm(u * 8, v * 8, 3, 8, 8);
        // Fixed steps instead of the granite's gradual blends give crumbs and pits with crisp
        // borders.
        QColor c = lerp(t.a, t.b, cloud * 0.5 + (bits > 0.7 ? 0.4 : 0));
        return bits < 0.1 ? shade(c, 0.55) : c;
    }
    case Kind::Leather: {
        // Pebbled grain: cells from a coarse noise, dark creases between them.
        const double cell = n2.fbm(u * 32, v * 32, 2, 32, 32);
        // Creases follow the lines where cell passes 0.5: the shade factor is 0.65 there and
        // already 0.94 at 0.6.
        const double crease = std::pow(1 - std::abs(cell - 0.5) * 2, 8);
        const double cloud = n1.fbm(u * 4, v * 4, 3, 4, 4);
        return shade(lerp(t.a, t.b, cloud * 0.6), 1.0 - crease * 0.35);
    }
    case Kind::Brushed: {
        const double streak = n2.fbm(u * 2, v * 64, 3, 2, 64);
        const double cloud = n1.fbm(u * 4, v * 4, 2, 4, 4);
        return lerp(t.a, t.b, streak * 0.7 + cloud * 0.3);
    }
    case Kind::Silk: {
        const double warp = n1.fbm(u * 4, v * 4, 3, 4, 4);
        // The same warp enters both waves, so the folds and the shine bend together.
        const double wave = std::sin((u * 3 + warp * 1.6) * 2 * M_PI) * 0.5 + 0.5;
        const double sheen = std::sin((v * 2 + u * 1 + warp) * 2 * M_PI) * 0.5 + 0.5;
        return shade(lerp(t.a, t.b, wave * 0.6), 0.9 + sheen * 0.25);
    }
    case Kind::Weave: {
        // Over-under basket weave of flat strips, 8 strips each way.
        const double x = u * 8, y = v * 8;
        // Strips alternate like a chessboard. Their number must be even for this to continue over
        // the border; with seven, two strips of the same direction would meet.
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        const bool horizontal = ((ix + iy) % 2) == 0;
        const double across = horizontal ? std::fmod(y, 1.0) : std::fmod(x, 1.0);
        const double along = horizontal ? x : y;
        // The sixth power leaves the middle of a strip flat and darkens its rims: 0 at the centre,
        // 0.26 at 0.9, 1 at the very edge.
        const double edge = std::pow(std::abs(across - 0.5) * 2, 6);
        // The along part runs through exactly one period of 64; the across part restarts in each
        // strip, so it need not wrap.
        const double fibre = horizontal ? n2.value(along * 8, across * 8 + 29, 64, 256) : n2.value(across * 8 + 17, along * 8, 256, 64);
        QColor c = lerp(t.a, t.b, fibre * 0.45 + (horizontal ? 0 : 0.15));
        return shade(c, 1.0 - edge * 0.45);
    }
    case Kind::Sand: {
        const double ripples = std::sin((v * 10 + n1.fbm(u * 4, v * 4, 3, 4, 4) * 1.5) * 2 * M_PI) * 0.5 + 0.5;
        const double grain = n2.value(u * 64, v * 64, 64, 64);
        return lerp(t.a, t.b, ripples * 0.4 + grain * 0.35);
    }
    case Kind::Terrazzo: {
        const double chip = n2.value(u * 32, v * 32, 32, 32);
        const double hue = n1.value(u * 32 + 7, v * 32 + 11, 32, 32);
        QColor c = lerp(t.a, QColor(0xD8, 0xD2, 0xC4), n1.fbm(u * 8, v * 8, 2, 8, 8) * 0.6);
        // A second noise with the same cell size picks one of three chip colours, split at 0.33
        // and 0.66.
        if (chip > 0.78)
            c = hue > 0.66 ? QColor(0xB0, 0x6A, 0x4C) : hue > 0.33 ? t.b : QColor(0x5E, 0x7E, 0x70);
        return c;
    }
    case Kind::Denim: {
        // u + v is constant along a diagonal, which turns the wave into slanting twill lines.
        const double twill = std::sin((u * 48 + v * 48) * 2 * M_PI) * 0.5 + 0.5;
        const double fade = n1.fbm(u * 4, v * 4, 3, 4, 4);
        const double fleck = n2.value(u * 64, v * 64, 64, 64);
        QColor c = lerp(t.a, t.b, twill * 0.5 + fade * 0.4);
        return fleck > 0.88 ? lerp(c, QColor(0xD8, 0xDE, 0xE8), 0.35) : c;
    }
    case Kind::Clouds: {
        const double cloud = n1.fbm(u * 4, v * 4, 6, 4, 4);
        // Stretches the contrast: below 0.42 the sky is clear, and from about 0.80 the cloud is
        // solid white.
        return lerp(t.a, t.b, std::clamp((cloud - 0.42) * 2.6, 0.0, 1.0));
    }
    case Kind::Ripples: {
        const double warp = n1.fbm(u * 4, v * 4, 3, 4, 4);
        // Multiplying two waves gives separate patches instead of stripes, and the cube narrows
        // them to glints (0.5 becomes 0.125).
        const double ripple = std::sin((u * 6 + warp * 3) * 2 * M_PI) * std::sin((v * 6 + warp * 2) * 2 * M_PI);
        return lerp(t.a, t.b, std::pow(std::abs(ripple), 3) * 0.8 + warp * 0.2);
    }
    case Kind::Moss: {
        const double clumps = n1.fbm(u * 8, v * 8, 4, 8, 8);
        const double fine = n2.value(u * 64, v * 64, 64, 64);
        // The colours are swapped here, as for Velvet: low noise shows the second colour and the
        // clumps rise towards the main one.
        return lerp(t.b, t.a, clumps * 0.8 + fine * 0.3);
    }
    case Kind::Velvet: {
        const double pile = n1.fbm(u * 4, v * 4, 4, 4, 4);
        const double fine = n2.value(u * 64, v * 64, 64, 64);
        return lerp(t.b, t.a, pile * 0.9 + fine * 0.15);
    }
    }
    return t.a;
}

QImage makeTexture(const Texture& t)
{
    // Different constants, multiplied in 64 bits, give the two fields different seeds from one
    // number.
    TileableNoise coarse(uint64_t(t.number) * 2654435761u);
    TileableNoise fine(uint64_t(t.number) * 40503u + 7);
    QImage image(t.size, t.size, QImage::Format_RGB32);
    for (int y = 0; y < t.size; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < t.size; ++x)
            line[x] = texel(t, double(x) / t.size, double(y) / t.size, coarse, fine).rgb();
    }
    return image;
}

} // namespace

QVector<QImage> produceTextures(ResourceWriter& out)
{
    const int count = int(sizeof(kTextures) / sizeof(kTextures[0]));
    // Sized before the loop, so workers only assign existing elements and the vector never grows
    // under them.
    QVector<QImage> all(count);
    parallelFor(count, [&](int i) {
        all[i] = makeTexture(kTextures[i]);
        // The writer's lock is held only while the name is registered, so encoding runs in
        // parallel. The returned picture keeps its exact pixels, without the JPEG loss.
        out.jpeg(QStringLiteral("b%1").arg(kTextures[i].number), all[i], 90);
    });
    return all;
}
