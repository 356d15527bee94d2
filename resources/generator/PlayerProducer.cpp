/*
 * Paints a portrait for each entry of a fixed table and writes it together with a text index that
 * lists the pictures. The position in the table decides the resource name, while the group and the
 * chooser number come from the entry itself. Image and index line are made in the same pass, so
 * both use the same name.
 */
#include "PlayerProducer.h"
#include "GlyphPainter.h"
#include "ImageTools.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

using namespace ImageTools;

namespace {

constexpr QSize kPicture(120, 140);

// The emoji is UTF-8 text that may hold several joined code points, so it has to be handled as a
// whole string. The two colours run from the top to the bottom of the background.
struct Player
{
    const char* group;
    int number;        // picture number shown in the chooser
    const char* emoji; // the portrait
    QColor top, bottom;
};

// In the order of the resource names player00005 .. player00019.
const Player kPlayers[15] = {
    {"Women", 10001, "👩", QColor(0xF9, 0xC8, 0xA8), QColor(0xE0, 0x7A, 0x5F)},
    {"Women", 10002, "👩‍🦰", QColor(0xC8, 0xE6, 0xC9), QColor(0x5E, 0xA8, 0x6A)},
    {"Women", 10003, "👱‍♀️", QColor(0xBB, 0xDE, 0xFB), QColor(0x42, 0x8B, 0xCA)},
    {"Women", 10004, "👩‍🦱", QColor(0xE1, 0xBE, 0xE7), QColor(0x8E, 0x5C, 0xB0)},
    {"Women", 10005, "👩‍🦳", QColor(0xFF, 0xEC, 0xB3), QColor(0xE0, 0xA8, 0x30)},
    {"Women", 10006, "👵", QColor(0xD7, 0xCC, 0xC8), QColor(0x8D, 0x6E, 0x63)},
    {"Men", 20001, "👨", QColor(0xB2, 0xEB, 0xF2), QColor(0x26, 0x9A, 0xA8)},
    {"Men", 20002, "🧔", QColor(0xDC, 0xED, 0xC8), QColor(0x7C, 0xA0, 0x48)},
    {"Men", 20003, "👴", QColor(0xCF, 0xD8, 0xDC), QColor(0x60, 0x7D, 0x8B)},
    {"Fantasy", 30001, "🧙", QColor(0xC5, 0xCA, 0xE9), QColor(0x3F, 0x51, 0xB5)},
    {"Fantasy", 30002, "🧚", QColor(0xF8, 0xBB, 0xD0), QColor(0xC2, 0x4E, 0x86)},
    {"Fantasy", 30003, "🧛", QColor(0xB0, 0xA0, 0xC0), QColor(0x3A, 0x2A, 0x50)},
    {"Others", 40001, "🐱", QColor(0xFF, 0xE0, 0xB2), QColor(0xF0, 0x8C, 0x2A)},
    {"Others", 40002, "🐶", QColor(0xD7, 0xE8, 0xF0), QColor(0x6A, 0x94, 0xB0)},
    {"Others", 40003, "🐼", QColor(0xDC, 0xF0, 0xD0), QColor(0x58, 0x9A, 0x4A)},
};

QImage portrait(const Player& player)
{
    return render(kPicture, 2, [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, kPicture.height());
        g.setColorAt(0, player.top);
        g.setColorAt(1, player.bottom);
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(kPicture)), g);
        // A white glow that fades out at radius 62 lifts the portrait off the gradient.
        QRadialGradient glow(QPointF(60, 62), 62);
        glow.setColorAt(0, QColor(255, 255, 255, 150));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(kPicture)), glow);
        GlyphPainter::drawEmoji(p, QString::fromUtf8(player.emoji), QRectF(10, 22, 100, 104));
        p.setPen(QPen(shade(player.bottom, 0.7), 1));
        p.setBrush(Qt::NoBrush);
        // Half-pixel insets put the centre of the 1-wide pen in the middle of the border pixels,
        // from 0.5 to 119.5 across. On whole coordinates the line would straddle two pixels.
        p.drawRect(QRectF(0.5, 0.5, kPicture.width() - 1, kPicture.height() - 1));
    });
}

} // namespace

QVector<QImage> producePlayers(ResourceWriter& out)
{
    QVector<QImage> all;
    QStringList lines;
    // The count must match the table's length. Inserting an entry in the middle would rename all
    // pictures after it, since names follow the position.
    for (int i = 0; i < 15; ++i) {
        // Pads the number to five digits: i = 0 gives player00005 and i = 14 gives player00019.
        const QString name = QStringLiteral("player%1").arg(5 + i, 5, 10, QLatin1Char('0'));
        const QImage image = portrait(kPlayers[i]);
        out.bmp24(name, image);
        all << image;
        // The first entry becomes "Women","player00005","10001", with the number in quotes like
        // the texts.
        lines << QStringLiteral("\"%1\",\"%2\",\"%3\"").arg(QLatin1String(kPlayers[i].group), name).arg(kPlayers[i].number);
    }
    // Lines end with carriage return and line feed; the last line has no end.
    out.utf16(QStringLiteral("common_players"), lines.join(QStringLiteral("\r\n")));
    return all;
}
