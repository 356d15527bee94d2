/*
 * Builds repeating overlay pictures that tint tile fronts and edges through their transparency.
 * makeGrain runs a per-pixel recipe over a square with two noise fields drawn from the seed;
 * surfaceGrain and edgeGrain choose the recipe for the surface, and premul packs its colour and
 * strength. Surfaces without grain get a null picture.
 */
#include "SurfaceGrain.h"
#include "Noise.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kSize = 256;

QImage makeGrain(uint64_t seed, const std::function<QRgb(double, double, const TileableNoise&, const TileableNoise&)>& pixel)
{
    TileableNoise coarse(seed);
    TileableNoise fine(seed ^ 0x5bd1e995ull);
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kSize; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The coordinate stops one step short of 1, where the pattern starts again, so the last
        // column runs on into the first without doubling it.
        for (int x = 0; x < kSize; ++x)
            line[x] = pixel(double(x) / kSize, double(y) / kSize, coarse, fine);
    }
    return image;
}

QRgb premul(int r, int g, int b, int a)
{
    // Recipes can overshoot, and the premultiplied format needs each channel to be at most alpha,
    // so alpha is clamped first: 150 with alpha 51 becomes 30.
    a = std::clamp(a, 0, 255);
    return qRgba(r * a / 255, g * a / 255, b * a / 255, a);
}

} // namespace

QImage surfaceGrain(Surface surface, uint64_t seed)
{
    switch (surface) {
    case Surface::Flat:
        return {};
    case Surface::Ivory:
    case Surface::Cream:
        // Fine fibres running across the tile, barely visible.
        return makeGrain(seed, [](double x, double y, const TileableNoise& coarse, const TileableNoise& fine) {
            const double f = fine.fbm(x * 16, y * 256, 2, 16, 256);
            const double c = coarse.fbm(x * 4, y * 4, 3, 4, 4);
            const int a = int(std::lround(std::max(0.0, f - 0.45) * 60 + c * 10));
            return premul(150, 120, 70, a);
        });
    case Surface::AgedPaper:
        // Brown stains and foxing spots over paper fibres.
        return makeGrain(seed, [](double x, double y, const TileableNoise& coarse, const TileableNoise& fine) {
            const double stain = coarse.fbm(x * 4, y * 4, 4, 4, 4);
            const double fibre = fine.fbm(x * 64, y * 32, 2, 64, 32);
            const double spot = fine.value(x * 32, y * 32, 32, 32);
            // max() keeps the base of pow from going negative, which with the power 1.4 would give
            // NaN.
            int a = int(std::lround(std::pow(std::max(0.0, stain - 0.35), 1.4) * 170 + fibre * 22));
            if (spot > 0.93)
                a += int((spot - 0.93) * 1400);
            return premul(120, 78, 30, a);
        });
    case Surface::Stone:
        // Granite: light and dark speckles with soft clouding.
        return makeGrain(seed, [](double x, double y, const TileableNoise& coarse, const TileableNoise& fine) {
            const double cloud = coarse.fbm(x * 4, y * 4, 4, 4, 4);
            const double grain = fine.fbm(x * 64, y * 64, 2, 64, 64);
            const double speck = fine.value(x * 128, y * 128, 128, 128);
            // Speck strength grows from 0 at the threshold, about 70 at 0.92, so specks have no
            // hard rim. They win over the clouding below.
            if (speck > 0.82)
                return premul(60, 55, 48, int((speck - 0.82) * 700));
            if (speck < 0.12)
                return premul(250, 248, 240, int((0.12 - speck) * 900));
            const int a = int(std::lround(std::abs(cloud - 0.5) * 90 + grain * 25));
            return cloud > 0.5 ? premul(70, 62, 50, a) : premul(245, 240, 228, a);
        });
    }
    return {};
}

QImage edgeGrain(Surface surface, uint64_t seed)
{
    if (surface != Surface::Stone && surface != Surface::AgedPaper)
        return {};
    // The altered seed keeps the edge from repeating the noise of the front.
    return makeGrain(seed ^ 0x1234567ull, [surface](double x, double y, const TileableNoise& coarse, const TileableNoise& fine) {
        const double cloud = coarse.fbm(x * 4, y * 4, 3, 4, 4);
        const double grain = surface == Surface::AgedPaper ? fine.fbm(x * 12, y * 128, 3, 12, 128) // wood streaks
                                                           : fine.fbm(x * 64, y * 64, 2, 64, 64);
        const int a = int(std::lround(std::abs(grain - 0.5) * 120 + cloud * 20));
        // Light marks get half the strength of dark ones: with cloud 0.5, grain 0.7 gives dark at
        // alpha 34 and grain 0.3 gives light at 17.
        return grain > 0.5 ? premul(30, 20, 10, a) : premul(255, 245, 225, a / 2);
    });
}
