#pragma once
// Checks of a rendered picture of a window: that it is not blank and that the widgets that matter
// are shown inside it and drawn, so a picture written for a look by eye also fails when it shows
// nothing of what it should.
#include <QColor>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

// How many distinct colours the area shows (the whole picture when area is empty), sampling every
// step-th pixel: a window with text and pictures shows many, a blank one one or two.
inline int fnDistinctColours(const QImage& picture, QRect area = {}, int step = 1)
{
    if (area.isEmpty())
        area = picture.rect();
    area = area.intersected(picture.rect());
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += step)
        for (int x = area.left(); x <= area.right(); x += step)
            colours.insert(picture.pixel(x, y));
    return colours.size();
}

// Whether some pixel of the area is within tolerance of colour in each channel.
inline bool fnShowsColour(const QImage& picture, const QColor& colour, QRect area = {}, int tolerance = 6)
{
    if (area.isEmpty())
        area = picture.rect();
    area = area.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance)
                return true;
        }
    return false;
}

// The mean difference per colour channel (0 to 255) between the area of picture and expected, which
// has the area's size, over the pixels where expected is opaque (what shows through the others
// depends on what lies under it); 255 when the sizes differ or nothing is opaque.
inline double fnMeanDifference(const QImage& picture, QRect area, const QImage& expected)
{
    if (area.size() != expected.size() || !picture.rect().contains(area))
        return 255.0;
    qint64 sum = 0;
    qint64 count = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QColor b = expected.pixelColor(x, y);
            if (b.alpha() != 255)
                continue;
            const QColor a = picture.pixelColor(area.left() + x, area.top() + y);
            sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            ++count;
        }
    return count == 0 ? 255.0 : double(sum) / (3.0 * count);
}

// Where widget lies in the picture of window, in the picture's pixels.
inline QRect fnPlaceInPicture(const QImage& picture, const QWidget* window, const QWidget* widget)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRectF logical(QPointF(widget->mapTo(window, QPoint(0, 0))), QSizeF(widget->size()));
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
}

inline std::string fnWidgetName(const QWidget* widget)
{
    return std::string(widget->metaObject()->className()) + " " + widget->objectName().toStdString();
}

// The picture is the whole window and not blank; each widget is shown, lies inside the picture and
// has something drawn where it lies.
inline void fnExpectPictureShows(const QImage& picture, const QWidget* window, std::initializer_list<const QWidget*> widgets)
{
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ((QSizeF(picture.size()) / picture.devicePixelRatio()).toSize(), window->size());
    EXPECT_GT(fnDistinctColours(picture, {}, 2), 16) << "the picture of " << fnWidgetName(window) << " is blank";
    for (const QWidget* widget : widgets) {
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisibleTo(window)) << fnWidgetName(widget) << " is hidden";
        const QRect place = fnPlaceInPicture(picture, window, widget);
        EXPECT_FALSE(place.isEmpty()) << fnWidgetName(widget) << " has no size";
        EXPECT_TRUE(picture.rect().contains(place)) << fnWidgetName(widget) << " reaches out of the picture";
        EXPECT_GT(fnDistinctColours(picture, place), 1) << "nothing drawn where " << fnWidgetName(widget) << " lies";
    }
}
