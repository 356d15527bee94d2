// The tool bars' pictures: drawn from their shapes at the size they are shown at, the disabled look
// the same picture faded.
#include "J_MainIcons.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

int fl_OpaquePixels(const QImage& picture)
{
    // Each comparison adds 1 or 0, so n counts the pixels whose alpha is above 200 and leaves out
    // soft edges.
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += qAlpha(picture.pixel(x, y)) > 200;
    return n;
}

} // namespace

TEST(ToolBarIcon, DrawsEachSizeAndPixelRatioAskedAndFadesTheDisabledLook)
{
    const QColor ink(0x20, 0x30, 0x40);
    const QColor accent(0xE0, 0x90, 0x20);
    const QIcon icon = fnToolBarIcon("undo", ink, accent);
    ASSERT_FALSE(icon.isNull());
    for (const int iSize : {16, 24, 32}) {
        for (const qreal dpr : {1.0, 2.0}) {
            const QPixmap normal = icon.pixmap(QSize(iSize, iSize), dpr, QIcon::Normal);
            const QPixmap disabled = icon.pixmap(QSize(iSize, iSize), dpr, QIcon::Disabled);
            // The pixmap is sized in device pixels: 24 at a ratio of 2 must give 48 by 48.
            const QSize pixels = QSize(iSize, iSize) * dpr;
            ASSERT_EQ(normal.size(), pixels) << iSize << " at " << dpr;
            ASSERT_EQ(disabled.size(), pixels) << iSize << " at " << dpr;
            EXPECT_EQ(normal.devicePixelRatio(), dpr);
            const QImage shown = normal.toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage faded = disabled.toImage().convertToFormat(QImage::Format_ARGB32);
            // Guards against an empty picture, which would pass the fading check below with zeros
            // on both sides. At 16 pixels, more than 16 solid ones are needed.
            EXPECT_GT(fl_OpaquePixels(shown), pixels.width());
            // Compared pixel by pixel: an alpha of 255 fades to 76.5, so 74 to 79 passes, the
            // slack allowing for rounding.
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x)
                    ASSERT_NEAR(qAlpha(faded.pixel(x, y)), qAlpha(shown.pixel(x, y)) * 0.3, 3) << x << "," << y;
        }
    }
    // Drawn once per size: the same picture the next time.
    EXPECT_EQ(icon.pixmap(QSize(24, 24), 1.0).cacheKey(), icon.pixmap(QSize(24, 24), 1.0).cacheKey());
    // An unknown name gives a null icon, not an empty drawing.
    EXPECT_TRUE(fnToolBarIcon("nosuch", ink, accent).isNull());
}
