#include "C_BackgroundThumbnail.h"

#include "C_App_Config.h"
#include "C_BackgroundCatalogue.h"
#include "C_BoardPicture.h"
#include "C_GraphicsPackAccess.h"
#include "C_InternetCommand.h"
#include "C_PictureLoader.h"
#include "C_ResPicture.h"
#include "TMahJong_graphic.h"
#include "Util1.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kKindPackPicture = 3;

QImage fl_Blank(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

QImage fl_Fitted(const QImage& picture, QSize size)
{
    if (picture.size() == size)
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool fl_LibraryPicture(const QString& sName, QImage& picture)
{
    const TApplication_Config* config = fnAppConfig();
    return fnAppResCaricaBmp(config ? config->m_hDllHandle : 0, picture, sName) && !picture.isNull();
}

// What the renderer paints for a background kind, at the thumbnail's size.
bool fl_Rendered(TMahJong_graphic& engine, int iKind, const QString& sWhich, QSize size, QImage& picture)
{
    QImage painted = fnNewBoardPicture(size.width(), size.height(), 1.0);
    if (!engine.fnApplicaSfondo(painted, size.width(), size.height(), iKind, 0, 0, true, sWhich))
        return false;
    painted.setDevicePixelRatio(1.0);
    picture = fl_Fitted(painted, size);
    return true;
}

// A player's picture that cannot be shown: a plain card that says why.
QImage fl_Missing(QSize size, const QString& sWhy = QStringLiteral("Picture not found"))
{
    QImage picture = fl_Blank(size);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(0xE9, 0xE4, 0xDA));
    shade.setColorAt(1, QColor(0xCF, 0xC8, 0xBB));
    painter.fillRect(picture.rect(), shade);
    painter.setPen(QPen(QColor(0xA0, 0x96, 0x86), 1, Qt::DashLine));
    painter.drawRect(picture.rect().adjusted(6, 6, -7, -7));
    QFont font(fnGetHeaderFontName());
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x6E, 0x64, 0x56));
    painter.drawText(picture.rect(), Qt::AlignCenter, sWhy);
    return picture;
}

QImage fl_Refused(QSize size, TPictureFileState eState)
{
    if (eState == TPictureFileState::Missing)
        return fl_Missing(size);
    return fl_Missing(size, eState == TPictureFileState::TooLarge ? QStringLiteral("Picture too large") : QStringLiteral("Picture cannot be read"));
}

// The player's picture when decoded already, or the card saying why it cannot be shown; else null, and
// it is decoded off the user-interface thread.
QImage fl_OwnPicture(const QString& sText, QObject* context, const std::function<void()>& fnArrived, QSize size)
{
    const QString sFile = TMahJong_graphic::fnTreeCustomBackgroundToFileName(sText);
    const TPictureFileCheck check = fnCheckPictureFile(sFile);
    if (check.eState != TPictureFileState::Readable)
        return fl_Refused(size, check.eState);
    C_PictureLoader& loader = C_PictureLoader::Instance();
    const QString sKey = C_PictureLoader::FileKey(sFile, size);
    if (const std::optional<QImage> ready = loader.Result(sKey))
        return ready->isNull() ? fl_Refused(size, TPictureFileState::NotAPicture) : *ready;
    loader.Request(sKey, [sFile, size] { return fnPictureFileFilled(sFile, size); }, context, [fnArrived](const QImage&) { fnArrived(); });
    return QImage();
}

} // namespace

QImage fnBackgroundThumbnail(TMahJong_graphic& engine, int iTag, const QString& sText, double dColour, double dCustomColour,
                             QObject* context, const std::function<void()>& fnArrived, QSize size)
{
    QImage picture;
    if (iTag == kBackgroundTagFixedColour || (iTag <= kBackgroundTagCustomColour && iTag != kBackgroundTagOwnPicture
                                               && iTag != kBackgroundTagPackPicture)) {
        picture = fl_Blank(size);
        const double dFill = iTag == kBackgroundTagFixedColour ? dColour : dCustomColour;
        QPainter(&picture).fillRect(picture.rect(), QColor::fromRgba(quint32(qint64(dFill))));
        return picture;
    }
    if (iTag == kBackgroundTagOwnPicture)
        return fl_OwnPicture(sText, context, fnArrived, size);
    if (iTag == kBackgroundTagPackPicture) {
        const QString sKey = fnGraphicsPackNameToKey(kGraphicsPackBackgrounds, sText);
        QImage thumb;
        if (!sKey.isEmpty() && fnGraphicsPackLoadImage(kGraphicsPackBackgrounds, sKey + QStringLiteral("_thumb"), thumb) && !thumb.isNull())
            return fl_Fitted(thumb, size);
        if (!sKey.isEmpty() && fl_Rendered(engine, kKindPackPicture, sKey, size, picture))
            return picture;
        if (fl_LibraryPicture(QStringLiteral("background_available_gp"), thumb))
            return fl_Fitted(thumb, size);
        return fl_Blank(size);
    }
    QImage thumb;
    if (fl_LibraryPicture(QStringLiteral("B") + fnIntToStrZero(iTag, 3) + QStringLiteral("_thumb"), thumb))
        return fl_Fitted(thumb, size);
    if (fl_Rendered(engine, iTag, QString(), size, picture))
        return picture;
    return fl_Blank(size);
}

