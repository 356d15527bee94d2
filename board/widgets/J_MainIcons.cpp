#include "J_MainIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

struct TIconShape {
    const char* sName;
    // The body of a 24 x 24 SVG picture; "INK" is the line colour and "ACCENT" the highlight colour.
    const char* sBody;
};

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
};

QPixmap renderShape(const char* sBody, const QColor& oInk, const QColor& oAccent, int iSize)
{
    QString svg = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)") + QString::fromLatin1(sBody)
                  + QStringLiteral("</svg>");
    svg.replace(QStringLiteral("INK"), oInk.name(QColor::HexRgb));
    svg.replace(QStringLiteral("ACCENT"), oAccent.name(QColor::HexRgb));
    QSvgRenderer renderer(svg.toUtf8());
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
    painter.setOpacity(0.3);
    painter.drawPixmap(0, 0, normal);
    return faded;
}

} // namespace

QIcon fnToolBarIcon(const QString& sName, const QColor& oColour, const QColor& oAccent)
{
    for (const TIconShape& shape : kShapes) {
        if (sName != QLatin1String(shape.sName))
            continue;
        QIcon icon;
        for (int size : {24, 32, 48, 64}) {
            const QPixmap normal = renderShape(shape.sBody, oColour, oAccent, size);
            icon.addPixmap(normal, QIcon::Normal);
            icon.addPixmap(fl_Faded(normal), QIcon::Disabled);
        }
        return icon;
    }
    return {};
}
