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

// A picture of the resource library, decoded and fitted on a worker.
C_PictureLoader::TJob fl_LibraryJob(const QString& sName, QSize size)
{
    return [sName, size] {
        QImage picture;
        const TApplication_Config* config = fnAppConfig();
        if (!fnAppResCaricaBmp(config ? config->m_hDllHandle : 0, picture, sName) || picture.isNull())
            return QImage();
        return fl_Fitted(picture, size);
    };
}

// The picture of that job when it has been made; else null, and it is made off the user-interface
// thread, fnArrived being called once it has been. bFailed: it was made and gave nothing.
QImage fl_Decoded(const QString& sKey, const C_PictureLoader::TJob& job, QObject* context, const std::function<void()>& fnArrived,
                  bool& bFailed)
{
    const std::optional<QImage> ready = C_PictureLoader::Instance().ResultOrRequest(sKey, job, context, [fnArrived](const QImage&) {
        if (fnArrived)
            fnArrived();
    });
    bFailed = ready && ready->isNull();
    return ready.value_or(QImage());
}

QString fl_JobKey(const QString& sKind, const QString& sName, QSize size)
{
    // The library open now: a picture of another library is another picture.
    const TApplication_Config* config = fnAppConfig();
    return QString::number(config ? qint64(config->m_hDllHandle) : 0) + QLatin1Char('|') + sKind + QLatin1Char('|') + sName + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x')
           + QString::number(size.height());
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
    bool bFailed = false;
    const QImage picture = fl_Decoded(C_PictureLoader::FileKey(sFile, size), [sFile, size] { return fnPictureFileFilled(sFile, size); },
                                      context, fnArrived, bFailed);
    return bFailed ? fl_Refused(size, TPictureFileState::NotAPicture) : picture;
}

// The "available with the pack" picture.
QImage fl_PackCard(QObject* context, const std::function<void()>& fnArrived, QSize size)
{
    const QString sName = QStringLiteral("background_available_gp");
    bool bFailed = false;
    const QImage picture = fl_Decoded(fl_JobKey(QStringLiteral("library"), sName, size), fl_LibraryJob(sName, size), context, fnArrived, bFailed);
    return bFailed ? fl_Blank(size) : picture;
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
    bool bFailed = false;
    if (iTag == kBackgroundTagPackPicture) {
        const QString sKey = fnGraphicsPackNameToKey(kGraphicsPackBackgrounds, sText);
        const TGraphicsPackImageReader reader =
            sKey.isEmpty() ? TGraphicsPackImageReader() : fnGraphicsPackImageReader(kGraphicsPackBackgrounds, sKey + QStringLiteral("_thumb"));
        if (reader.read) {
            picture = fl_Decoded(fl_JobKey(QStringLiteral("pack"), reader.sKey, size),
                                 [read = reader.read, size] {
                                     const QImage thumb = read();
                                     return thumb.isNull() ? QImage() : fl_Fitted(thumb, size);
                                 },
                                 context, fnArrived, bFailed);
            if (!bFailed)
                return picture;
        }
        // Rare: a pack that lists the picture but has no small picture of it.
        if (!sKey.isEmpty() && fl_Rendered(engine, kKindPackPicture, sKey, size, picture))
            return picture;
        return fl_PackCard(context, fnArrived, size);
    }
    picture = fl_Decoded(fl_JobKey(QStringLiteral("library"), QStringLiteral("B") + fnIntToStrZero(iTag, 3) + QStringLiteral("_thumb"), size),
                         fl_LibraryJob(QStringLiteral("B") + fnIntToStrZero(iTag, 3) + QStringLiteral("_thumb"), size), context, fnArrived,
                         bFailed);
    if (!bFailed)
        return picture;
    // Only when the library has no small picture of it: the renderer paints the whole picture.
    if (fl_Rendered(engine, iTag, QString(), size, picture))
        return picture;
    return fl_Blank(size);
}
