/*
 * Paints a square picture of three tiles over a dark round glow, with two lines of text, and shows
 * it in a frameless window that stays on top. The constructor settles on one picture, either the
 * one given or a freshly painted one, and paintEvent only copies it to the window. The picture is
 * painted at fixed positions in a transparent image, so the desktop shows around the circle.
 */
#include "TfrmJSplashForm.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>

namespace {

// Side of both the window and the painted picture. The tiles and texts sit at fixed coordinates
// meant for 480, so changing this alone would leave them off centre.
constexpr int kSide = 480;

// One tile seen from above: an ivory front on a jade body, with a simple mark.
void drawTile(QPainter& painter, const QRectF& front, const QColor& mark, int iMark)
{
    // The body is the front's shape moved right and down by this depth and painted first, so only
    // its right and lower edges remain visible. A front 96 wide gives 15.36.
    const qreal depth = front.width() * 0.16;
    QPainterPath body;
    body.addRoundedRect(front.translated(depth, depth), 10, 10);
    painter.fillPath(body, QColor(0x2f, 0x7d, 0x6a));
    QPainterPath face;
    face.addRoundedRect(front, 10, 10);
    QLinearGradient ivory(front.topLeft(), front.bottomRight());
    ivory.setColorAt(0, QColor(0xfb, 0xf6, 0xea));
    ivory.setColorAt(1, QColor(0xe6, 0xdc, 0xc6));
    painter.fillPath(face, ivory);
    painter.setPen(QPen(QColor(0, 0, 0, 50), 1.2));
    painter.drawPath(face);
    // Without this the marks would get the thin outline used for the face.
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    const QPointF c = front.center();
    // Unit for the size of the marks, so they grow with the tile: 12.48 for a front 96 wide.
    const qreal r = front.width() * 0.13;
    // Mark 0 is a ring: a disc of radius 1.8 r with a smaller one in the ivory of the face on top.
    if (iMark == 0) {
        painter.drawEllipse(c, r * 1.8, r * 1.8);
        painter.setBrush(QColor(0xfb, 0xf6, 0xea));
        painter.drawEllipse(c, r * 0.9, r * 0.9);
    } else if (iMark == 1) {
        // Three upright bars whose centres lie 1.5 r apart. At 0.9 r wide they leave gaps of 0.6
        // r.
        for (int i = -1; i <= 1; ++i)
            painter.drawRoundedRect(QRectF(c.x() + i * r * 1.5 - r * 0.45, c.y() - r * 2.4, r * 0.9, r * 4.8), r * 0.4, r * 0.4);
    } else {
        // Four dots in a square: odd i goes right and even i left, the first two up and the last
        // two down.
        for (int i = 0; i < 4; ++i)
            painter.drawEllipse(QPointF(c.x() + (i % 2 ? r : -r) * 1.2, c.y() + (i < 2 ? -r : r) * 1.2), r * 0.9, r * 0.9);
    }
}

} // namespace

TfrmJSplashForm::TfrmJSplashForm(QImage oPicture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_oPicture(oPicture.isNull() ? fnSplashPicture() : std::move(oPicture))
{
    // Needed for the transparent parts of the picture to let the desktop through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kSide, kSide);
    // The size is fixed first, because rect().center() is taken from it to centre the window on
    // the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

QImage TfrmJSplashForm::fnSplashPicture()
{
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted on
    // it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient has radius 240 and starts to fade at 0.92 of that, about 221. The circle below
    // ends at radius 232, partway through the fade, which softens its rim.
    QRadialGradient glow(QPointF(kSide / 2.0, kSide / 2.0), kSide / 2.0);
    glow.setColorAt(0, QColor(0x23, 0x3b, 0x35));
    glow.setColorAt(0.92, QColor(0x14, 0x22, 0x1f));
    glow.setColorAt(1, QColor(0x14, 0x22, 0x1f, 0));
    painter.setBrush(glow);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(8, 8, kSide - 16, kSide - 16));

    // Each tile is painted over the one before. The first front spans x 104 to 200 and the second
    // starts at 192, so it covers the last 8 pixels and the visible side of the first.
    drawTile(painter, QRectF(104, 112, 96, 128), QColor(0xc0, 0x39, 0x2b), 0);
    drawTile(painter, QRectF(192, 96, 96, 128), QColor(0x2e, 0x7d, 0x32), 1);
    drawTile(painter, QRectF(280, 112, 96, 128), QColor(0x1f, 0x4e, 0x8c), 2);

    QFont title(QStringLiteral("DejaVu Serif"));
    // Set in pixels, not points, so the text fits its fixed rectangle whatever the screen's
    // resolution.
    title.setPixelSize(54);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0xf2, 0xb6, 0x4c));
    painter.drawText(QRectF(0, 286, kSide, 70), Qt::AlignCenter, QStringLiteral("Tessaline"));
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(17);
    painter.setFont(subtitle);
    painter.setPen(QColor(0xec, 0xe6, 0xda));
    painter.drawText(QRectF(0, 352, kSide, 30), Qt::AlignCenter, QStringLiteral("Mahjong Solitaire"));
    return picture;
}

void TfrmJSplashForm::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_oPicture);
}
