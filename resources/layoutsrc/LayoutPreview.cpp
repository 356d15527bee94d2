// layout_preview <layout source folder> <output folder>
// Writes a small top-down picture of every layout source (NNNNN-slug.png) for checking shapes by eye:
// higher levels are drawn lighter and shifted up and left, each tile outlined, with a caption.
#include "LayoutSource.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int c_iCellWidth = 8; // a tile is 16 x 20 pixels
constexpr int c_iCellHeight = 10;
constexpr int c_iLevelShift = 3; // each level up moves this far up and left
constexpr int c_iMargin = 12;
constexpr int c_iCaptionHeight = 20;

QColor fnLevelColour(int iLevel)
{
    // Green at the bottom, warming towards straw at the top, each level clearly lighter.
    return QColor::fromHsl(110 - 14 * iLevel, 90, 40 + 38 * iLevel);
}

QImage fnPreview(const TLayoutSource& layout)
{
    int iMinX = c_iLayoutSourceMaxCell, iMinY = c_iLayoutSourceMaxCell, iMaxX = 0, iMaxY = 0;
    for (const TLayoutTile& t : layout.vTiles) {
        iMinX = std::min(iMinX, t.iX);
        iMinY = std::min(iMinY, t.iY);
        iMaxX = std::max(iMaxX, t.iX + 1);
        iMaxY = std::max(iMaxY, t.iY + 1);
    }
    const int iLift = c_iLevelShift * layout.fnLevelCount();
    const QString sCaption = QStringLiteral("%1 %2 - %3 tiles, %4 levels")
                                 .arg(layout.iNumber, 5, 10, QLatin1Char('0'))
                                 .arg(layout.sName)
                                 .arg(layout.vTiles.size())
                                 .arg(layout.fnLevelCount());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const int iCaptionWidth = QFontMetrics(font).horizontalAdvance(sCaption);
    const int iBoardWidth = (iMaxX - iMinX + 1) * c_iCellWidth + iLift;
    const int iBoardHeight = (iMaxY - iMinY + 1) * c_iCellHeight + iLift;
    const int iWidth = std::max(iBoardWidth, iCaptionWidth) + 2 * c_iMargin;
    QImage image(iWidth, iBoardHeight + 2 * c_iMargin + c_iCaptionHeight, QImage::Format_RGB32);
    image.fill(QColor(38, 52, 70));

    QPainter painter(&image);
    const int iLeft = (iWidth - iBoardWidth) / 2 + iLift;
    const int iTop = c_iMargin + iLift;
    for (int iLevel = 1; iLevel <= c_iLayoutSourceMaxLevel; ++iLevel) {
        const QColor colour = fnLevelColour(iLevel);
        for (const TLayoutTile& t : layout.vTiles) {
            if (t.iLevel != iLevel)
                continue;
            const int iShift = c_iLevelShift * (iLevel - 1);
            const QRect rectFace(iLeft + (t.iX - iMinX) * c_iCellWidth - iShift, iTop + (t.iY - iMinY) * c_iCellHeight - iShift,
                                 2 * c_iCellWidth - 1, 2 * c_iCellHeight - 1);
            painter.fillRect(rectFace.translated(2, 2), QColor(15, 20, 28));
            painter.fillRect(rectFace, colour);
            painter.setPen(colour.darker(220));
            painter.drawRect(rectFace.adjusted(0, 0, -1, -1));
        }
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, image.height() - c_iCaptionHeight - c_iMargin / 2, iWidth, c_iCaptionHeight), Qt::AlignCenter, sCaption);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: layout_preview <layout source folder> <output folder>\n");
        return 2;
    }
    const QDir dirSources(QString::fromLocal8Bit(argv[1]));
    const QDir dirOut(QString::fromLocal8Bit(argv[2]));
    if (!dirOut.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "layout_preview: cannot create %s\n", argv[2]);
        return 1;
    }
    // Pictures of sources that were renamed or removed would linger otherwise.
    for (const QString& sOld : dirOut.entryList({QStringLiteral("*.png")}, QDir::Files))
        QFile::remove(dirOut.filePath(sOld));
    int iWritten = 0;
    int iFailed = 0;
    for (const QString& sFile : dirSources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        TLayoutSource layout;
        QStringList slErrors;
        if (!fnReadLayoutSourceFile(dirSources.filePath(sFile), layout, slErrors)) {
            // Bad sources are reported by the layout tests; here they just get no picture.
            std::fprintf(stderr, "layout_preview: skipped %s\n", qPrintable(slErrors.join(QLatin1Char('\n'))));
            continue;
        }
        const QString sOut = dirOut.filePath(QFileInfo(sFile).completeBaseName() + QStringLiteral(".png"));
        if (fnPreview(layout).save(sOut)) {
            ++iWritten;
        } else {
            std::fprintf(stderr, "layout_preview: cannot write %s\n", qPrintable(sOut));
            ++iFailed;
        }
    }
    std::printf("layout_preview: %d pictures in %s\n", iWritten, qPrintable(dirOut.absolutePath()));
    return iFailed == 0 ? 0 : 1;
}
