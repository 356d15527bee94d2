#include "C_JCreateGamesPreview.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_JGamePreviewEngine.h"
#include "C_TMessages.h"
#include "TMahJong_Base.h"
#include "Jong_GameCatalogueLines.h"
#include "Util1.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {

// PNG quality 80 is zlib level 1.
constexpr int kPngQuality = 80;
// A cached preview is a small PNG; anything far larger is not one of ours.
constexpr qint64 kMaxPreviewFileSize = 4 * 1024 * 1024;

int fl_NumberOfLine(const QString& sLine)
{
    bool ok = false;
    const int iGame = sLine.mid(50, 5).toInt(&ok);
    return ok && iGame >= 0 ? iGame : -1;
}

} // namespace

QString fnImagesPreview_GetPath()
{
    QString sFolder = fnGetCommonAppDataFolder();
    if (!fnRTrim(sFolder).isEmpty()) {
        sFolder += QStringLiteral("Tessaline/Common");
    } else {
        const TApplication_Config* config = fnAppConfig();
        sFolder = config ? config->m_sDataFolder : QString();
    }
    if (!sFolder.endsWith(QLatin1Char('/')))
        sFolder += QLatin1Char('/');
    return sFolder + QStringLiteral("qxvp/");
}

C_JCreateGamesPreview::C_JCreateGamesPreview() : FImagesPreviewPath(fnImagesPreview_GetPath()) {}

C_JCreateGamesPreview::~C_JCreateGamesPreview() = default;

void C_JCreateGamesPreview::Create_Vars()
{
    if (!jO)
        jO = std::make_unique<C_JGamePreviewEngine>();
}

void C_JCreateGamesPreview::Destroy_Vars()
{
    jO.reset();
}

QString C_JCreateGamesPreview::GetFileNameAndPathPreview(int iGame) const
{
    return FImagesPreviewPath + QStringLiteral("G01") + fnIntToStrZero(iGame, 5) + QStringLiteral(".jpg");
}

QList<int> C_JCreateGamesPreview::fnGamesToCheck()
{
    QList<int> games;
    const QStringList slGames = fnGameCatalogueLines();
    C_JCreateGamesPreview paths;
    if (slGames.isEmpty() || fnFileExists(paths.GetFileNameAndPathPreview(slGames.size() - 1)))
        return games;
    for (const QString& sLine : slGames)
        if (const int iGame = fl_NumberOfLine(sLine); iGame >= 0)
            games << iGame;
    TMahJong_Base catalogue;
    QStringList slCustom;
    catalogue.fnCustomGame_List(slCustom);
    for (const QString& sLine : slCustom)
        if (const int iGame = fl_NumberOfLine(sLine); iGame >= 0)
            games << iGame;
    return games;
}

void C_JCreateGamesPreview::CheckGamePreviews()
{
    const QList<int> games = fnGamesToCheck();
    if (games.isEmpty())
        return;
    Create_Vars();
    for (int iGame : games)
        Preview_Create(iGame, false);
    Destroy_Vars();
}

void C_JCreateGamesPreview::RecreateGamePreview(int iGame)
{
    Create_Vars();
    Preview_Create(iGame, true);
    Destroy_Vars();
}

bool C_JCreateGamesPreview::Preview_Create(int iGame, bool bForce)
{
    const QString sPath = GetFileNameAndPathPreview(iGame);
    if (!bForce && fnFileExists(sPath))
        return false;
    const bool bOwnEngine = !jO;
    Create_Vars();
    QImage oPicture;
    const bool bDrawn = jO->fnDrawGamePreview(iGame, oPicture);
    if (bOwnEngine)
        Destroy_Vars();
    return bDrawn && fl_WritePreview(sPath, oPicture);
}

bool C_JCreateGamesPreview::fnWritePreviewFile(const QString& sPath, const QImage& oPicture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The lightest compression: a third of the default's time for a file a third larger.
    writer.setQuality(kPngQuality);
    if (!writer.write(oPicture))
        return false;
    fnForceDirectories(sPath); // the folder of the file
    // A lost cache file is simply drawn again: no need to wait for the disk.
    return fnWriteFileAtomic(sPath, bytes, EAtomicWrite::NoSync);
}

bool C_JCreateGamesPreview::fl_WritePreview(const QString& sPath, const QImage& oPicture)
{
    if (fnWritePreviewFile(sPath, oPicture))
        return true;
    if (!m_bWriteErrorShown) {
        m_bWriteErrorShown = true;
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + sPath);
    }
    return false;
}

bool C_JCreateGamesPreview::fnLoadGamePreview(const QString& sPath, QImage& oPicture)
{
    const qint64 iSize = fnFileSize(sPath);
    if (iSize <= 0 || iSize > kMaxPreviewFileSize)
        return false;
    // The ".jpg" files hold PNG data, and only ours are previews: another format or size is damage
    // (a cut JPEG even reads, its missing rows grey), drawn again rather than shown.
    QImageReader reader(sPath, "png");
    if (reader.size() != QSize(kBmpWidth_SaveDisk, kBmpHeight_SaveDisk))
        return false;
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return false;
    oPicture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}
