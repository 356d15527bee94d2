/*
 * Paints five landscape and paper backgrounds of a requested size in code. Each picture starts
 * from a colour computed pixel by pixel out of layered noise and smooth blends; all but the
 * mountains then get shapes drawn over it with a painter. Hills, waterline and frame follow the
 * picture's size, while noise grain, pen widths and most shapes are in pixels, so another size
 * changes the proportions. The noise and random generators are built from constants, and a draw
 * added or removed shifts the values of the shapes after it.
 */
#include "BackgroundPictures.h"
#include "ImageTools.h"
#include "Noise.h"
#include "Random.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace ImageTools;

namespace BackgroundPictures {

namespace {

// Noise far larger than any picture: effectively without repetition.
constexpr int kWide = 4096;

// Rises from 0 at a to 1 at b with a level start and end, and stays at 0 or 1 outside. For a =
// 0.5, b = 0.72 and x = 0.61, t is 0.5 and so is the result. The two bounds must differ, since
// their difference is the divisor.
double smoothstep(double a, double b, double x)
{
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The clamp lets callers add up weights without care for the sum: the meadow's depth * 0.8 +
// patches * 0.3 can pass 1 and then simply gives b.
QColor lerp(const QColor& a, const QColor& b, double t) { return mix(a, b, std::clamp(t, 0.0, 1.0)); }

// Calls colour once for each pixel, row by row, so whatever is costly and depends on the column
// alone is better worked out beforehand, as mistyMountains does. Alpha is dropped.
QImage perPixel(QSize size, const std::function<QColor(int, int)>& colour)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = colour(x, y).rgb();
    }
    return image;
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

} // namespace

QImage skyAndMeadow(QSize size)
{
    const int W = size.width(), H = size.height();
    const TileableNoise noise(410);
    // Both hill lines give the row of the crest in a column, a smaller value being higher up. Two
    // sines of unrelated wavelength keep the outline from repeating visibly. At a height of 1000
    // the far crest stays between rows 500 and 620.
    auto farHill = [&](double x) { return H * 0.56 + 38 * std::sin(x / 310.0) + 22 * std::sin(x / 127.0 + 1.3); };
    auto nearHill = [&](double x) { return H * 0.69 + 55 * std::sin(x / 430.0 + 2.1) + 26 * std::sin(x / 171.0 + 0.4); };
    QImage image = perPixel(size, [&](int x, int y) {
        const double fy = double(y) / H;
        const double hill1 = farHill(x), hill2 = nearHill(x);
        if (y < hill1) {
            QColor sky = lerp(QColor(0x2F, 0x6E, 0xC4), QColor(0xD4, 0xE9, 0xF8), std::pow(fy / 0.6, 1.3));
            const double c = noise.fbm(x / 420.0, y / 170.0, 5, kWide, kWide);
            // The second factor thins the clouds out between 35% and 60% of the height, so that
            // none touch the horizon.
            const double cloud = smoothstep(0.5, 0.72, c) * (1.0 - smoothstep(0.35, 0.6, fy));
            // Nearly the same cloud noise, read about 20 pixels lower (0.12 * 170). Where it is
            // dense there, the cloud is tinted grey, which gives it a shaded underside.
            const double belly = noise.fbm(x / 420.0 + 0.02, y / 170.0 + 0.12, 4, kWide, kWide);
            const QColor cloudColour = lerp(QColor(255, 255, 255), QColor(0xC8, 0xD2, 0xDE), smoothstep(0.5, 0.7, belly) * 0.6);
            return lerp(sky, cloudColour, cloud);
        }
        // Squeezed across and stretched down, about 7 to 1, the noise reads as upright blades; the
        // patches below are broad and flat instead.
        const double grass = noise.fbm(x / 5.0, y / 36.0, 3, kWide, kWide);
        const double patches = noise.fbm(x / 260.0 + 9, y / 120.0, 4, kWide, kWide);
        if (y < hill2) {
            // Far hills, hazy.
            const QColor base = lerp(QColor(0x7C, 0xAE, 0x62), QColor(0x5E, 0x96, 0x48), patches);
            // Haze is strongest at the far crest, 0.35, and gone at the near one. The two crests
            // can come within a fraction of a pixel of each other, hence the lower limit of 1 on
            // the divisor.
            return lerp(base, QColor(0xB8, 0xD4, 0xC8), 0.35 * (1 - (y - hill1) / std::max(1.0, hill2 - hill1)));
        }
        const double depth = (y - hill2) / std::max(1.0, H - hill2);
        QColor base = lerp(QColor(0x5C, 0xA4, 0x3A), QColor(0x2E, 0x74, 0x22), depth * 0.8 + patches * 0.3);
        return shade(base, 0.88 + grass * 0.24);
    });
    // Wild flowers scattered over the meadow, larger towards the front.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Random random(4101);
    const QColor petals[4] = {QColor(255, 255, 255), QColor(0xF6, 0xD3, 0x2C), QColor(0xE8, 0x6A, 0x9A), QColor(0xB0, 0x8C, 0xE8)};
    for (int i = 0; i < 900; ++i) {
        const double x = random.range(0, W);
        // An exponent below 1 pushes the flowers towards the front: a draw of 0.5 becomes about
        // 0.62. The same t sets row and radius, so size and distance agree.
        const double t = std::pow(random.uniform(), 0.7);
        const double top = nearHill(x) + 10;
        const double y = top + t * (H - top);
        const double r = 1.2 + t * 5.5;
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(petals[random.below(4)], 230));
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
        p.setBrush(QColor(0xE0, 0x9A, 0x10));
        p.drawEllipse(QPointF(x, y), r * 0.35, r * 0.3);
    }
    return image;
}

QImage japaneseGardenBridge(QSize size)
{
    const int W = size.width(), H = size.height();
    const TileableNoise noise(411);
    const double waterline = H * 0.6;
    // One function gives the canopy, its mirror image in the water and the tint of the single
    // leaves, so the three match in colour at any point.
    auto foliage = [&](double x, double y) {
        const double leaves = noise.fbm(x / 140.0, y / 120.0, 5, kWide, kWide);
        const double light = noise.fbm(x / 40.0 + 5, y / 40.0, 3, kWide, kWide);
        QColor c = lerp(QColor(0x1E, 0x44, 0x22), QColor(0x6C, 0x9C, 0x3E), smoothstep(0.35, 0.75, leaves));
        c = lerp(c, QColor(0xC8, 0xDC, 0x8A), smoothstep(0.68, 0.85, light) * 0.5);
        // A maple in autumn colour on the left.
        const double maple = smoothstep(0.55, 0.7, noise.fbm(x / 200.0 + 20, y / 160.0, 4, kWide, kWide)) *
                             (1 - smoothstep(0.2, 0.45, x / W)) * (1 - smoothstep(0.35, 0.6, y / H));
        return lerp(c, QColor(0xC8, 0x4A, 0x1E), maple * 0.85);
    };
    QImage image = perPixel(size, [&](int x, int y) {
        if (y < waterline) {
            const QColor sky = QColor(0xE8, 0xEE, 0xDC);
            // The noise is read at a fixed second coordinate, so it varies by column only and
            // makes the lower edge of the sky uneven. From 35% of the height down the sum exceeds
            // 1 and foliage covers the sky fully.
            const double canopy = smoothstep(0.08, 0.35, double(y) / H) + noise.fbm(x / 300.0, 3, 3, kWide, kWide) * 0.6;
            return lerp(sky, foliage(x, y), std::min(1.0, canopy + 0.25));
        }
        // Water: the mirrored foliage, broken by horizontal ripples and darkened with depth.
        const double ripple = noise.fbm(x / 260.0, y / 6.0, 3, kWide, kWide);
        // Reflects the row at the waterline and shakes it by the ripple. At a height of 1000 the
        // waterline is 600, so row 700 shows row 500, or row 510 where the ripple is 0.75. The
        // clamp below keeps the row from going above the picture.
        const double my = 2 * waterline - y + (ripple - 0.5) * 40;
        QColor mirrored = foliage(x + (ripple - 0.5) * 30, std::max(0.0, my));
        const QColor water = lerp(QColor(0x2C, 0x5C, 0x5A), QColor(0x12, 0x30, 0x34), (y - waterline) / (H - waterline));
        QColor c = lerp(mirrored, water, 0.55);
        const double glint = smoothstep(0.7, 0.8, noise.fbm(x / 90.0, y / 4.0, 2, kWide, kWide));
        return lerp(c, QColor(0xDC, 0xEA, 0xE0), glint * 0.35);
    });

    // The red arched bridge, and its reflection in the pond.
    auto drawBridge = [&](QPainter& p) {
        // The curve only leans towards apex and does not reach it: at a height of 1000, with foot
        // 592 and apex 400, the crown of the deck lies at row 448.
        const double left = W * 0.14, right = W * 0.86, apex = H * 0.4, foot = waterline - 8;
        QPainterPath deck;
        deck.moveTo(left, foot);
        deck.cubicTo(left + (right - left) * 0.3, apex, left + (right - left) * 0.7, apex, right, foot);
        const QColor lacquer(0xB8, 0x2E, 0x22);
        // Arch beneath the deck.
        QPainterPath arch;
        arch.moveTo(left + 120, foot + 10);
        arch.cubicTo(left + (right - left) * 0.33, apex + 70, left + (right - left) * 0.67, apex + 70, right - 120, foot + 10);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(lacquer, 0.55), 26, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(arch);
        p.setPen(QPen(lacquer, 30, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(deck);
        p.setPen(QPen(shade(lacquer, 1.3), 5, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(deck.translated(0, -13));
        // Railing: posts and a top rail.
        const QPainterPath rail = deck.translated(0, -78);
        for (int i = 0; i <= 16; ++i) {
            const double t = i / 16.0;
            const QPointF d = deck.pointAtPercent(t);
            const QPointF r = rail.pointAtPercent(t);
            // Every fourth post is thicker, rises 16 above the rail and carries a gilt knob.
            p.setPen(QPen(lacquer, i % 4 == 0 ? 14 : 9, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(d, r - QPointF(0, i % 4 == 0 ? 16 : 0));
            if (i % 4 == 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xD8, 0xB0, 0x40));
                p.drawEllipse(r - QPointF(0, 20), 9, 9);
            }
        }
        // The last post leaves the knob's brush set, and with it the open rail curve would be
        // filled.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(lacquer, 12, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(rail);
        p.setPen(QPen(lacquer, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(deck.translated(0, -42));
    };
    // The bridge gets a transparent layer of its own because it is used twice: flipped and blurred
    // in the water, then upright over the stones.
    QImage bridge = transparentImage(size);
    {
        QPainter p(&bridge);
        p.setRenderHint(QPainter::Antialiasing);
        drawBridge(p);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves over the canopy, in the colour of the foliage beneath them.
    Random leaves(4112);
    for (int i = 0; i < 9000; ++i) {
        const double x = leaves.range(0, W);
        // An exponent above 1 gathers the leaves towards the top. The 30 pixels kept free exceed
        // the longest leaf radius of 15, so none hangs into the water.
        const double y = std::pow(leaves.uniform(), 1.3) * (waterline - 30);
        const double cover = smoothstep(0.04, 0.3, y / H) + noise.fbm(x / 300.0, 3, 3, kWide, kWide) * 0.6;
        // Drops leaves at random where the canopy is thin, so the sky gaps stay open.
        if (leaves.uniform() > cover)
            continue;
        const QColor base = foliage(x, y);
        p.save();
        p.translate(x, y);
        p.rotate(leaves.range(0, 360));
        const double len = leaves.range(7, 15);
        p.setPen(Qt::NoPen);
        p.setBrush(shade(base, leaves.range(0.8, 1.25)));
        p.drawEllipse(QPointF(0, 0), len, len * 0.42);
        p.restore();
    }
    QImage reflection = blurred(bridge.mirrored(false, true), 6);
    p.setOpacity(0.4);
    // The offset puts the flipped layer's mirror axis on the waterline: the bridge's foot, 8 above
    // it, lands 8 below it. The opacity must return to 1 afterwards or everything that follows
    // would be faint.
    p.drawImage(QPointF(0, 2 * waterline - H), reflection);
    p.setOpacity(1);
    // Stones along the banks.
    Random random(4111);
    for (int i = 0; i < 26; ++i) {
        const double x = random.range(-40, W + 40);
        const double y = waterline + random.range(-6, 10);
        const double r = random.range(18, 46);
        p.setPen(Qt::NoPen);
        p.setBrush(lerp(QColor(0x6E, 0x6A, 0x62), QColor(0xA8, 0xA2, 0x96), random.uniform()));
        p.drawPath(ellipse(QPointF(x, y), r * 1.4, r * 0.6));
    }
    // Comes after the reflection and the stones, so the bridge stands in front of both.
    p.drawImage(0, 0, bridge);
    // Water lilies in the foreground.
    for (int i = 0; i < 34; ++i) {
        const double x = random.range(0, W);
        const double t = random.uniform();
        const double y = waterline + 60 + t * (H - waterline - 40);
        const double r = 14 + t * 40;
        QPainterPath pad = ellipse(QPointF(x, y), r, r * 0.42);
        QPainterPath notch;
        // The wedge reaches 1.2 radii out, past the rim, so that subtracting it cuts the pad open
        // from the centre to the edge.
        notch.moveTo(x, y);
        notch.lineTo(x + r * 1.2, y - r * 0.1);
        notch.lineTo(x + r * 1.2, y + r * 0.25);
        notch.closeSubpath();
        p.setBrush(lerp(QColor(0x3E, 0x7E, 0x34), QColor(0x5C, 0x9A, 0x3E), random.uniform()));
        p.drawPath(pad.subtracted(notch));
        if (random.uniform() < 0.35) {
            p.setBrush(QColor(0xF2, 0xA6, 0xC2));
            for (int k = 0; k < 6; ++k) {
                p.save();
                p.translate(x - r * 0.2, y - r * 0.15);
                // Six petals in a fan from -75 to 75 degrees, all turned about the same point.
                p.rotate(k * 30 - 75);
                p.drawEllipse(QPointF(0, -r * 0.22), r * 0.09, r * 0.24);
                p.restore();
            }
        }
    }
    return image;
}

QImage bambooClearing(QSize size)
{
    const int W = size.width(), H = size.height();
    const TileableNoise noise(412);
    QImage image = perPixel(size, [&](int x, int y) {
        const double fy = double(y) / H;
        QColor c = lerp(QColor(0xEE, 0xF2, 0xD4), QColor(0x9A, 0xB8, 0x78), std::pow(fy, 1.4));
        // Shafts of light falling from the upper left.
        const double ray = std::sin((x * 0.9 + y * 0.5) / 95.0) * 0.5 + 0.5;
        c = lerp(c, QColor(0xFF, 0xFB, 0xE4), std::pow(ray, 6) * 0.25 * (1 - fy));
        const double mist = noise.fbm(x / 380.0, y / 200.0, 4, kWide, kWide);
        return lerp(c, QColor(0xF4, 0xF6, 0xEA), smoothstep(0.45, 0.8, mist) * 0.35);
    });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Random random(4121);
    // Listed from far to near and painted in that order: distant stalks are many, slim and mixed
    // strongly with fog, near ones few, thick and clear.
    struct Layer { int count; double minW, maxW; QColor colour; double fog; };
    const Layer layers[3] = {{46, 8, 18, QColor(0x8E, 0xB0, 0x6C), 0.55}, {22, 20, 36, QColor(0x6C, 0x9A, 0x46), 0.25},
                             {9, 46, 78, QColor(0x46, 0x78, 0x2A), 0.0}};
    const QColor fogColour(0xE6, 0xEE, 0xD2);
    for (const Layer& layer : layers) {
        for (int i = 0; i < layer.count; ++i) {
            const double w = random.range(layer.minW, layer.maxW);
            const double x = random.range(-w, W + w);
            const QColor base = lerp(shade(layer.colour, random.range(0.88, 1.1)), fogColour, layer.fog);
            // Dark at both sides and brightest at 35% of the width, so the flat rectangle looks
            // like a round stalk.
            QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
            g.setColorAt(0, shade(base, 0.78));
            g.setColorAt(0.35, shade(base, 1.18));
            g.setColorAt(1, shade(base, 0.7));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRect(QRectF(x - w / 2, -10, w, H + 20));
            // Joints.
            double y = random.range(40, 200);
            while (y < H) {
                p.setBrush(shade(base, 0.62));
                p.drawRect(QRectF(x - w / 2 - 1, y - 2, w + 2, 4));
                p.setBrush(shade(base, 1.3));
                p.drawRect(QRectF(x - w / 2, y + 2, w, 2));
                // Thick stalks get longer segments: a width of 40 gives a factor of 1.6, so 224 to
                // 384 pixels between joints.
                y += random.range(140, 240) * (w / 40 + 0.6);
            }
            // Leaf sprays from a few joints.
            const int sprays = layer.fog > 0.5 ? 2 : 3;
            for (int s = 0; s < sprays; ++s) {
                const QPointF root(x + (random.uniform() < 0.5 ? -w / 2 : w / 2), random.range(0, H * 0.55));
                const double dir = root.x() < x ? -1 : 1;
                for (int k = 0; k < 5; ++k) {
                    // Rows grow downwards, so 20 degrees points right and slightly down and 160
                    // does the same to the left, away from the stalk.
                    const double a = (dir > 0 ? 20 : 160) + random.range(-35, 35);
                    const double len = random.range(40, 90) * (w / 40 + 0.5);
                    const QPointF tip = root + QPointF(std::cos(a * M_PI / 180), std::sin(a * M_PI / 180)) * len;
                    QPainterPath leaf;
                    const QPointF mid = (root + tip) / 2;
                    // len is the distance from root to tip, so this is a normal of length 1. The
                    // leaf's sides bulge by half the control offset: a leaf 100 long is 12 wide.
                    const QPointF nrm(-(tip - root).y() / len, (tip - root).x() / len);
                    leaf.moveTo(root);
                    leaf.quadTo(mid + nrm * len * 0.12, tip);
                    leaf.quadTo(mid - nrm * len * 0.12, root);
                    p.setBrush(lerp(shade(layer.colour, 0.9), fogColour, layer.fog));
                    p.drawPath(leaf);
                }
            }
        }
        // Mist between the layers.
        QLinearGradient mist(0, 0, 0, H);
        mist.setColorAt(0, withAlpha(fogColour, 40));
        mist.setColorAt(1, withAlpha(fogColour, 90));
        p.fillRect(QRect(0, 0, W, H), mist);
    }
    QLinearGradient ground(0, H * 0.86, 0, H);
    ground.setColorAt(0, QColor(0x5A, 0x72, 0x3A, 0));
    ground.setColorAt(1, QColor(0x46, 0x5C, 0x2A, 200));
    // Above 86% of the height the gradient keeps its first, fully transparent colour, so filling
    // the whole picture changes only the bottom strip.
    p.fillRect(QRect(0, 0, W, H), ground);
    return image;
}

QImage antiquePaperWithFrame(QSize size)
{
    const int W = size.width(), H = size.height();
    const TileableNoise noise(413);
    QImage image = perPixel(size, [&](int x, int y) {
        const double stain = noise.fbm(x / 300.0, y / 300.0, 5, kWide, kWide);
        const double fibre = noise.fbm(x / 3.0 + 50, y / 26.0, 2, kWide, kWide);
        // Measured from the centre in half widths and half heights, the distance is 1 at the
        // middle of a side and about 1.41 in a corner, so the corners darken most.
        const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
        const double vignette = smoothstep(0.55, 1.45, std::sqrt(dx * dx + dy * dy));
        QColor c = lerp(QColor(0xEC, 0xDC, 0xB8), QColor(0xC9, 0xA8, 0x74), std::pow(stain, 2.2) * 1.1 + vignette * 0.55);
        return shade(c, 0.97 + fibre * 0.06);
    });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x8A, 0x2C, 0x1C, 215);
    const double m = 56;
    const QRectF outer(m, m, W - 2 * m, H - 2 * m);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 7));
    p.drawRect(outer);
    p.setPen(QPen(ink, 2.5));
    p.drawRect(outer.adjusted(14, 14, -14, -14));
    p.drawRect(outer.adjusted(64, 64, -64, -64));
    p.setPen(QPen(ink, 1.5));
    p.drawRect(outer.adjusted(72, 72, -72, -72));

    // Key-fret band between the lines: one square spiral per unit, repeated round the frame.
    const double unit = 40;
    // Draws one unit of the band, turned about its own corner `at`. The closing line at 40 spans
    // the whole unit, so it joins the neighbours into one line; in all four rotations it faces the
    // inside of the picture.
    auto fret = [&](QPointF at, double rotation) {
        QPainterPath key;
        key.moveTo(0, 40);
        key.lineTo(0, 4);
        key.lineTo(34, 4);
        key.lineTo(34, 32);
        key.lineTo(10, 32);
        key.lineTo(10, 14);
        key.lineTo(24, 14);
        key.lineTo(24, 22);
        p.save();
        p.translate(at);
        p.rotate(rotation);
        p.setPen(QPen(ink, 4.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(key);
        p.drawLine(QPointF(0, 40), QPointF(40, 40));
        p.restore();
    };
    // Set in by 18, the 40-wide band fits between the frame lines at 14 and 64.
    const QRectF band = outer.adjusted(18, 18, -18, -18);
    // Whole units only, with one unit kept free at each end for the corner seals; the remainder is
    // split evenly. For a width of 1920 the band is 1772 wide, which gives 42 units starting 46
    // from its left end.
    const int across = int((band.width() - 2 * unit) / unit);
    const int down = int((band.height() - 2 * unit) / unit);
    const double startX = band.left() + (band.width() - across * unit) / 2;
    const double startY = band.top() + (band.height() - down * unit) / 2;
    for (int i = 0; i < across; ++i) {
        // The anchor moves with the rotation: top and right units start at their near corner,
        // bottom and left ones at the far corner, hence i + 1, because they extend backwards.
        fret(QPointF(startX + i * unit + 2, band.top() + 2), 0);
        fret(QPointF(startX + (i + 1) * unit - 2, band.bottom() - 2), 180);
    }
    for (int i = 0; i < down; ++i) {
        fret(QPointF(band.right() - 2, startY + i * unit + 2), 90);
        fret(QPointF(band.left() + 2, startY + (i + 1) * unit - 2), 270);
    }
    // Corner seals.
    for (const QPointF& c : {band.topLeft(), band.topRight() - QPointF(unit, 0), band.bottomLeft() - QPointF(0, unit),
                             band.bottomRight() - QPointF(unit, unit)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(c + QPointF(3, 3), QSizeF(unit - 6, unit - 6)));
        p.setBrush(QColor(0xEC, 0xDC, 0xB8));
        p.drawEllipse(QRectF(c + QPointF(11, 11), QSizeF(unit - 22, unit - 22)));
    }
    p.end();
    return image;
}

QImage mistyMountains(QSize size)
{
    const int W = size.width(), H = size.height();
    const TileableNoise noise(701);
    // The base and amplitude are fractions of the height and scale is the noise width in pixels.
    // The ranges are listed from back to front, each lower and darker than the one before.
    struct Range { double base, amplitude, scale; QColor colour; };
    const Range ranges[5] = {
        {0.42, 0.2, 700, QColor(0xB8, 0xC0, 0xC4)}, {0.52, 0.18, 520, QColor(0x94, 0xA0, 0xA8)},
        {0.62, 0.16, 420, QColor(0x6E, 0x7C, 0x86)}, {0.74, 0.14, 330, QColor(0x4C, 0x58, 0x62)},
        {0.86, 0.1, 260, QColor(0x2E, 0x36, 0x3C)},
    };
    // The crest depends on the column alone, so it is computed once here and not again for each
    // row of pixels.
    std::vector<std::vector<double>> ridge(5, std::vector<double>(size_t(W)));
    for (int k = 0; k < 5; ++k)
        for (int x = 0; x < W; ++x) {
            const double n = noise.fbm(x / ranges[k].scale + k * 13.7, k * 3.1, 6, kWide, kWide);
            // Sharpened ridges: peaks rather than rolling hills.
            const double peak = 1 - std::abs(n - 0.5) * 2;
            // Noise of 0.5 gives the sharpest peak, where the fold in the absolute value lies. For
            // the farthest range that is 0.42 - 0.2 * 1.2 = 0.18 of the height, while a peak value
            // of 0 puts the crest at 0.46.
            ridge[size_t(k)][size_t(x)] = H * (ranges[k].base - ranges[k].amplitude * (peak * 1.4 - 0.2));
        }
    const QColor fog(0xEE, 0xE8, 0xDC);
    const QPointF sun(W * 0.72, H * 0.24);
    QImage image = perPixel(size, [&](int x, int y) {
        QColor c = lerp(QColor(0xF4, 0xEA, 0xD6), QColor(0xDC, 0xD8, 0xCE), double(y) / H);
        const double d = std::hypot(x - sun.x(), y - sun.y());
        // The last 4 pixels of the radius blend into the sky so that the disc has no jagged edge;
        // outside it a faint glow dies out at 360.
        if (d < 70)
            c = lerp(QColor(0xD8, 0x4A, 0x2E), c, smoothstep(66, 70, d));
        else
            c = lerp(c, QColor(0xF6, 0xCC, 0xA8), (1 - smoothstep(70, 360, d)) * 0.35);
        // Runs through all ranges without stopping, so a nearer one replaces the colour of those
        // behind it, and of the sun.
        for (int k = 0; k < 5; ++k) {
            const double top = ridge[size_t(k)][size_t(x)];
            if (y >= top) {
                // Each range fades into the mist below its ridge.
                const double below = (y - top) / (H * 0.16);
                // The offset by k gives each range a texture of its own.
                const double texture = noise.fbm(x / 30.0 + k * 7, y / 60.0, 3, kWide, kWide);
                const QColor range = shade(ranges[k].colour, 0.94 + texture * 0.12);
                // At 16% of the height below its crest a range is 80% fog, which makes the next,
                // darker crest stand out against it.
                c = lerp(range, fog, smoothstep(0.0, 1.0, below) * 0.8);
            }
        }
        return c;
    });
    return image;
}

} // namespace BackgroundPictures
