/*
 * Builds tool-bar icons from SVG fragments. fnToolBarIcon finds the fragment by name, puts the two
 * colours in and hands the finished SVG to a TShapeIconEngine, which the returned QIcon owns.
 * Nothing is rendered at that point: when Qt asks the engine to paint, it renders the SVG at one
 * of a few fixed sizes, adapts the result to the icon mode and the wanted size, and keeps it in
 * m_drawn for the next request. Colours are fixed once an icon exists, so a change of colours
 * needs new icons.
 */
#include "J_MainIcons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

struct TIconShape {
    const char* sName;
    // The body of a 24 x 24 SVG picture; "INK" is the line colour and "ACCENT" the highlight colour.
    const char* sBody;
};

// Names are compared exactly, case included, and the first match wins, so each has to be unique.
// In a body the capitals INK and ACCENT may stand only where a colour belongs, since every
// occurrence is replaced.
constexpr TIconShape kShapes[] = {
    {"new", R"(<rect x="5" y="3" width="12" height="16" rx="2" fill="none" stroke="INK" stroke-width="1.6"/>
               <path d="M8 19v1.5a1.5 1.5 0 0 0 1.5 1.5h8A2.5 2.5 0 0 0 20 19.5V8" fill="none" stroke="INK" stroke-width="1.6"/>
               <path d="M11 7v8M7 11h8" stroke="ACCENT" stroke-width="2" stroke-linecap="round"/>)"},
    {"select", R"(<rect x="3" y="3" width="7.5" height="7.5" rx="1.5" fill="none" stroke="INK" stroke-width="1.6"/>
                  <rect x="13.5" y="3" width="7.5" height="7.5" rx="1.5" fill="ACCENT" stroke="ACCENT" stroke-width="1.6"/>
                  <rect x="3" y="13.5" width="7.5" height="7.5" rx="1.5" fill="none" stroke="INK" stroke-width="1.6"/>
                  <rect x="13.5" y="13.5" width="7.5" height="7.5" rx="1.5" fill="none" stroke="INK" stroke-width="1.6"/>)"},
    {"undo", R"(<path d="M9 5L4 10l5 5" fill="none" stroke="ACCENT" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
                <path d="M4 10h10a6 6 0 0 1 0 12h-3" fill="none" stroke="INK" stroke-width="1.8" stroke-linecap="round"/>)"},
    {"redo", R"(<path d="M15 5l5 5-5 5" fill="none" stroke="ACCENT" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
                <path d="M20 10H10a6 6 0 0 0 0 12h3" fill="none" stroke="INK" stroke-width="1.8" stroke-linecap="round"/>)"},
    {"tiles", R"(<rect x="3" y="6" width="10" height="14" rx="1.8" fill="none" stroke="INK" stroke-width="1.6"/>
                 <rect x="10" y="3" width="10" height="14" rx="1.8" fill="none" stroke="ACCENT" stroke-width="1.6"/>
                 <circle cx="15" cy="10" r="2.2" fill="ACCENT"/>)"},
    {"layout", R"(<path d="M12 3l9 4.5-9 4.5-9-4.5z" fill="none" stroke="ACCENT" stroke-width="1.6" stroke-linejoin="round"/>
                  <path d="M3 12l9 4.5 9-4.5M3 16.5l9 4.5 9-4.5" fill="none" stroke="INK" stroke-width="1.6" stroke-linejoin="round"/>)"},
    {"hiscores", R"(<path d="M7 3h10v6a5 5 0 0 1-10 0z" fill="none" stroke="ACCENT" stroke-width="1.7" stroke-linejoin="round"/>
                    <path d="M7 5H4v2a3 3 0 0 0 3 3M17 5h3v2a3 3 0 0 1-3 3M12 14v4M8 21h8M9 18h6" fill="none" stroke="INK" stroke-width="1.6" stroke-linecap="round"/>)"},
    {"hint", R"(<path d="M12 3a6 6 0 0 0-3.5 10.9V16h7v-2.1A6 6 0 0 0 12 3z" fill="none" stroke="ACCENT" stroke-width="1.7" stroke-linejoin="round"/>
                <path d="M9.5 19h5M10.5 21.5h3" stroke="INK" stroke-width="1.6" stroke-linecap="round"/>)"},
    // The layout editor's bar.
    {"save", R"(<path d="M5 3h11l4 4v12a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V5a2 2 0 0 1 1-2z" fill="none" stroke="INK" stroke-width="1.6" stroke-linejoin="round"/>
                <rect x="8" y="3.8" width="7" height="4.5" rx="0.8" fill="none" stroke="INK" stroke-width="1.4"/>
                <rect x="7.5" y="13" width="9" height="6" rx="1" fill="ACCENT"/>)"},
    {"saveas", R"(<path d="M5 3h9l4 4v5" fill="none" stroke="INK" stroke-width="1.6" stroke-linejoin="round"/>
                  <path d="M5 3a1.5 1.5 0 0 0-1 1.5V19a2 2 0 0 0 2 2h5" fill="none" stroke="INK" stroke-width="1.6" stroke-linecap="round"/>
                  <rect x="8" y="3.8" width="6" height="4" rx="0.8" fill="none" stroke="INK" stroke-width="1.4"/>
                  <path d="M14 20.5l1-3.5 5.5-5.5 2.5 2.5-5.5 5.5z" fill="ACCENT"/>)"},
    {"play", R"(<circle cx="12" cy="12" r="9" fill="none" stroke="INK" stroke-width="1.6"/>
                <path d="M10 8l6 4-6 4z" fill="ACCENT" stroke="ACCENT" stroke-width="1.2" stroke-linejoin="round"/>)"},
    {"left", R"(<rect x="12" y="6" width="8" height="12" rx="1.5" fill="none" stroke="INK" stroke-width="1.6"/>
                <path d="M9 12H3M6 9l-3 3 3 3" fill="none" stroke="ACCENT" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
    {"right", R"(<rect x="4" y="6" width="8" height="12" rx="1.5" fill="none" stroke="INK" stroke-width="1.6"/>
                 <path d="M15 12h6M18 9l3 3-3 3" fill="none" stroke="ACCENT" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
    {"up", R"(<rect x="7" y="11" width="10" height="10" rx="1.5" fill="none" stroke="INK" stroke-width="1.6"/>
              <path d="M12 8V2M9 5l3-3 3 3" fill="none" stroke="ACCENT" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
    {"down", R"(<rect x="7" y="3" width="10" height="10" rx="1.5" fill="none" stroke="INK" stroke-width="1.6"/>
                <path d="M12 16v6M9 19l3 3 3-3" fill="none" stroke="ACCENT" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
    {"center", R"(<rect x="8" y="7" width="8" height="10" rx="1.5" fill="ACCENT"/>
                  <path d="M3 3h4M3 3v4M21 3h-4M21 3v4M3 21h4M3 21v-4M21 21h-4M21 21v-4" fill="none" stroke="INK" stroke-width="1.7" stroke-linecap="round"/>)"},
    {"clearall", R"(<path d="M5 7h14M10 7V4.5h4V7M7 7l1 13h8l1-13" fill="none" stroke="INK" stroke-width="1.6" stroke-linejoin="round"/>
                    <path d="M10.5 10.5v6M13.5 10.5v6" stroke="ACCENT" stroke-width="1.8" stroke-linecap="round"/>)"},
    {"options", R"(<path d="M4 7h9M17 7h3M4 17h3M11 17h9" stroke="INK" stroke-width="1.7" stroke-linecap="round"/>
                   <circle cx="15" cy="7" r="2.3" fill="none" stroke="ACCENT" stroke-width="1.8"/>
                   <circle cx="9" cy="17" r="2.3" fill="none" stroke="ACCENT" stroke-width="1.8"/>)"},
    {"info", R"(<rect x="3.5" y="3.5" width="17" height="17" rx="3" fill="none" stroke="INK" stroke-width="1.6"/>
                <path d="M12 11v6" stroke="ACCENT" stroke-width="2.2" stroke-linecap="round"/>
                <circle cx="12" cy="7.5" r="1.4" fill="ACCENT"/>)"},
    {"exit", R"(<path d="M14 4H6a2 2 0 0 0-2 2v12a2 2 0 0 0 2 2h8" fill="none" stroke="INK" stroke-width="1.6" stroke-linecap="round"/>
                <path d="M10 12h11M17 8l4 4-4 4" fill="none" stroke="ACCENT" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
};

// A new QPixmap has undefined content, so it is cleared to transparent before drawing. The 24-unit
// view box is stretched over the whole pixmap: at iSize 48 one unit covers two pixels.
QPixmap renderShape(const QByteArray& svg, int iSize)
{
    QSvgRenderer renderer(svg);
    QPixmap pixmap(iSize, iSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return pixmap;
}

// The disabled look: the same picture, mostly transparent.
QPixmap fl_Faded(const QPixmap& normal)
{
    QPixmap faded(normal.size());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    // Scales the alpha of every pixel: an opaque 255 becomes about 77, and transparent parts stay
    // transparent.
    painter.setOpacity(0.3);
    painter.drawPixmap(0, 0, normal);
    return faded;
}

// Draws the shape at a size the first time it is asked for: start-up draws no picture before the bars
// paint, and the pictures of a bar that never shows (the layout editor's) are never drawn.
class TShapeIconEngine : public QIconEngine {
public:
    // Has to stay in ascending order: pixmap() takes the first entry that is large enough, and the
    // last entry serves as the upper limit.
    static constexpr int kSizes[] = {24, 32, 48, 64};

    explicit TShapeIconEngine(QByteArray svg) : m_svg(std::move(svg)) {}

    // QIcon calls this when a shared icon has to be detached, and the caller owns the result. The
    // copy takes the pictures drawn so far along with the SVG.
    QIconEngine* clone() const override { return new TShapeIconEngine(*this); }
    QString key() const override { return QStringLiteral("TessalineShape"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int iSize : kSizes)
            sizes << QSize(iSize, iSize);
        return sizes;
    }
    // The largest square that fits the request, capped at the last of kSizes: 100 x 40 gives 40 x
    // 40, and 100 x 100 gives 64 x 64. Sizes between the listed ones are allowed because pixmap()
    // scales down to them.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int iSide = std::min({size.width(), size.height(), kSizes[std::size(kSizes) - 1]});
        return {iSide, iSide};
    }
    // Asks for the picture in device pixels and then marks it with the ratio, so it stays sharp
    // and still covers the intended area: a 24 x 24 rect at ratio 2 fetches 48 x 48 pixels, which
    // are drawn as 24 x 24 units.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * dpr, mode, state);
        // This changes only the local copy. QPixmap detaches on writing, so the picture kept in
        // m_drawn stays at its own ratio and can serve another screen.
        picture.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), picture);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The shorter side decides, so 30 x 20 gives 20. The lower bound of 1 keeps an empty size
        // from ending in a null pixmap.
        const int iSide = std::max(1, std::min(size.width(), size.height()));
        // The state is left out because on and off look the same.
        const auto key = std::make_pair(iSide, int(mode));
        if (const auto found = m_drawn.constFind(key); found != m_drawn.constEnd())
            return *found;
        // Drawn at the smallest of the sizes that is large enough and scaled down, as a picture icon of
        // those sizes would be: the same picture at every size.
        const auto drawn = std::find_if(std::begin(kSizes), std::end(kSizes), [iSide](int iSize) { return iSize >= iSide; });
        // For iSide 40 the search stops at 48, which is scaled down to 40 below. For 100 it finds
        // nothing and takes 64, which stays 64 because pictures are only ever scaled down.
        const int iDrawn = drawn == std::end(kSizes) ? kSizes[std::size(kSizes) - 1] : *drawn;
        QPixmap picture = renderShape(m_svg, iDrawn);
        if (mode == QIcon::Disabled)
            picture = fl_Faded(picture);
        if (iDrawn > iSide)
            picture = picture.scaled(iSide, iSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && mode != QIcon::Disabled) {
            // As a picture icon without its own picture for that mode: the style's look of it.
            QStyleOption option;
            // The style takes its colours for the generated look from this option, so it needs the
            // application's current palette.
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        // Stored after fading, scaling and styling, so a later hit can be returned as it is.
        m_drawn.insert(key, picture);
        return picture;
    }

private:
    QByteArray m_svg;
    // Keyed by side in pixels and icon mode. Entries stay valid because m_svg does not change
    // after construction.
    QHash<std::pair<int, int>, QPixmap> m_drawn;
};

} // namespace

QIcon fnToolBarIcon(const QString& sName, const QColor& oColour, const QColor& oAccent)
{
    for (const TIconShape& shape : kShapes) {
        if (sName != QLatin1String(shape.sName))
            continue;
        QString svg = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)") + QString::fromLatin1(shape.sBody)
                      + QStringLiteral("</svg>");
        // The colour goes in as "#rrggbb", so black becomes "#000000" and any alpha is dropped.
        // Such a text contains neither placeholder, so the second replacement cannot touch what
        // the first one wrote.
        svg.replace(QStringLiteral("INK"), oColour.name(QColor::HexRgb));
        svg.replace(QStringLiteral("ACCENT"), oAccent.name(QColor::HexRgb));
        // QIcon takes ownership of the engine. Each call makes a new one with nothing drawn yet,
        // so callers should keep the icon rather than ask again.
        return QIcon(new TShapeIconEngine(svg.toUtf8()));
    }
    return {};
}
