// The clean background of the board: a colour, a built-in picture, a graphics-pack picture or the
// player's own picture file, and the random choice among the player's favourite backgrounds.
#include "C_App_Config.h"
#include "C_BoardPicture.h"
#include "C_Files.h"
#include "C_GraphicsPackAccess.h"
#include "C_PictureLoader.h"
#include "C_Random.h"
#include "C_RandomBackgroundFile.h"
#include "C_ResPicture.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "TMahJong_graphic.h"
#include "Jong_RandomBackgroundFiles.h"
#include "Util1.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <cmath>

#include <algorithm>
#include <utility>

namespace {

// Background kinds of fnApplicaSfondo.
constexpr int kKindNothing = 0;
constexpr int kKindColour = 1;
constexpr int kKindPictureFile = 2;
constexpr int kKindPackPicture = 3;
// Tags of the favourite-background entries.
constexpr int kTagPictureFile = -102;
constexpr int kTagPackPicture = -103;
constexpr int kTagCustomColour = 1;
constexpr int kTagLastPicture = 1000;

const QString kPreference = QStringLiteral("Preference");

// Built-in pictures with a frame round the edge, always stretched over the board, and how far in the
// frame reaches as a share of the picture's width and height on every side. The resource generator
// draws the innermost line of 413 128 pixels in from each edge of its 1921 x 1200 picture.
struct TFramedPicture {
    int iNumber;
    double dSideShare;
    double dTopShare;
};
constexpr TFramedPicture kFramedPictures[] = {{413, 132.0 / 1921.0, 132.0 / 1200.0}};

C_TIni* settings()
{
    TApplication_Config* config = fnAppConfig();
    return config ? config->Ini.get() : nullptr;
}

// A 32-bit colour (alpha, red, green, blue) held in a double.
QColor colourOf(double value)
{
    const auto argb = static_cast<quint32>(static_cast<qint64>(value));
    return QColor::fromRgba(argb);
}

// While the player's own picture is decoded, in place of a background before it.
const QColor kWaitingColour(0x4A, 0x44, 0x3C);

// Paints the picture over the whole area at the device pixel ratio: large pictures stretched,
// small ones tiled from the top-left corner. False when the picture could not be read.
bool fillWithPicture(QImage& oBitmap, int iWidth, int iHeight, qreal dpr, const QString& nameOrPath, bool fromLibrary,
                     const QImage* source)
{
    // Taken, not shared: a shared picture would be copied whole just to change its pixel ratio.
    QImage filled = std::move(oBitmap);
    filled.setDevicePixelRatio(1.0);
    const bool bFilled = fnAppRiempiImage(filled, qRound(iWidth * dpr), qRound(iHeight * dpr), nameOrPath, fromLibrary, source, 0, false);
    filled.setDevicePixelRatio(dpr);
    oBitmap = std::move(filled);
    return bFilled;
}

// The tag of a favourite: its value from the third character on ("y 413"), 0 when not a number.
int fl_FavouriteTag(const QString& sValue)
{
    bool ok = false;
    const int tag = sValue.mid(2).trimmed().toInt(&ok);
    return ok ? tag : 0;
}

} // namespace

QString TMahJong_graphic::fnBackgroundPictureName(int iIndex)
{
    return QStringLiteral("B") + fnIntToStrZero(iIndex, 3);
}

void TMahJong_graphic::fnCreateBackground(bool bForceCreateBackground)
{
    fl_CreateBackground(bForceCreateBackground, true);
}

void TMahJong_graphic::fl_CreateBackground(bool bForceCreateBackground, bool bRestoreBoard)
{
    const qreal dpr = m_dDevicePixelRatio;
    if (m_bStartPreview) {
        m_oMainBackground = fnNewBoardPicture(m_iWidthMaxCanvas, m_iHeightMaxCanvas, dpr);
        if (m_bPreviewFrame && m_oPreviewFrame.isNull())
            fnAppResCaricaBmp(fnAppConfig() ? fnAppConfig()->m_hDllHandle : 0, m_oPreviewFrame, QStringLiteral("Sel_Game_Preview"));
        if (m_bPreviewFrame && !m_oPreviewFrame.isNull()) {
            QPainter painter(&m_oMainBackground);
            fnDrawBoardPicture(painter, 0, 0, fnScaledBoardPicture(m_oPreviewFrame, m_oPreviewFrame.width(), m_oPreviewFrame.height(), dpr));
        }
        m_bmpSaveBackground = m_oMainBackground;
        m_bBackgroundBuilt = true;
        return;
    }
    if (m_bStartLayoutEditor) {
        // The game's background waits as it is for the end of the editor.
        fnDesignGridLines();
        if (bRestoreBoard) {
            fl_OwnEditorBoard();
            fl_RestoreCleanArea(m_oMainBackground.rect());
        }
        return;
    }
    // Out of the editor its grid is not needed any more.
    if (m_oEditorGrid.fnIsKept()) {
        m_oEditorGrid.fnClear();
        m_oEditorGridDrawn.clear();
    }
    if (m_iBackgroundFixed < 0)
        m_iBackgroundFixed = 32768.0;

    if (!m_bBackgroundBuilt || bForceCreateBackground) {
        const bool bBuiltBefore = m_bBackgroundBuilt;
        int width = m_iWindowClientWidth;
        int height = fnGetBackgroundHeight();
        const TApplication_Config* config = fnAppConfig();
        const C_TIni* ini = settings();
        if (config && config->m_bFirstActivate && ini) {
            // Before the main window shows, its saved client size stands in for it, unless it was
            // saved on a screen of another size. A saved size larger than the screen is damaged: the
            // background is never larger than the screen.
            width = ini->ReadInteger(kPreference, QStringLiteral("MainClientWidth"), -1, 1, std::max(m_iScreenWidth, 1));
            height = ini->ReadInteger(kPreference, QStringLiteral("MainClientHeight"), -1, 1, std::max(m_iScreenHeight, 1));
            const int screenWidth = ini->ReadInteger(kPreference, QStringLiteral("ScreenWidth"), m_iScreenWidth);
            const int screenHeight = ini->ReadInteger(kPreference, QStringLiteral("ScreenHeight"), m_iScreenHeight);
            if (screenWidth != m_iScreenWidth || screenHeight != m_iScreenHeight)
                width = height = -1;
            if (width <= 0)
                width = m_iScreenWidth;
            if (height <= 0)
                height = m_iScreenHeight - m_iWindowFrameHeight;
        }
        m_bBackgroundBuilt = true;
        // The same background built again would be the same picture: it is built once.
        if (fl_BackgroundKey(width, height) != m_sBackgroundBuilt || m_bmpSaveBackground.cacheKey() != m_iBackgroundBuiltKey)
            fl_BuildBackground(width, height, bBuiltBefore);
    }
    if (bRestoreBoard)
        fnCopyBoardPicture(m_oMainBackground, m_bmpSaveBackground);

    // Another background may have another frame: the running layout, fitted to the frame of the one
    // before, is fitted to it before it is drawn.
    if (bForceCreateBackground && m_bStartGame && m_bBackgroundFrameTaken && !m_bWinningAnimations
        && fnBackgroundFrameRect() != m_oBackgroundFrame) {
        bool bDecreased = false;
        fnAutomaticTileSetSize(bDecreased, true, m_bAutomaticTileSet_Size, m_bAutomaticTileSet_Size);
    }
}

void TMahJong_graphic::fl_BuildBackground(int iWidth, int iHeight, bool bKeepBefore)
{
    // The player's own picture, and a built-in one once a background is on show, are decoded later:
    // the background before stands in.
    m_bBuiltInPictureLater = bKeepBefore && m_fnBackgroundArrived && !m_bBackgroundCustomized && !m_bBackgroundAdditional
                             && m_iBackgroundBmp != 0;
    m_oBackgroundBefore = bKeepBefore && (m_bBackgroundCustomized || m_bBuiltInPictureLater) ? m_bmpSaveBackground : QImage();
    // The picture decoded later takes this one's place, or the one before stands in: built on that one
    // when it is large enough, rather than on a new screen-sized picture filled for nothing.
    const QSize needed(qRound(iWidth * m_dDevicePixelRatio), qRound(iHeight * m_dDevicePixelRatio));
    if (!m_oBackgroundBefore.isNull() && m_oBackgroundBefore.devicePixelRatio() == m_dDevicePixelRatio
        && m_oBackgroundBefore.width() >= needed.width() && m_oBackgroundBefore.height() >= needed.height())
        m_bmpSaveBackground = m_oBackgroundBefore;
    else
        m_bmpSaveBackground = fnNewOpaqueBoardPicture(m_iScreenWidth, m_iScreenHeight, m_dDevicePixelRatio);
    if (m_bBackgroundCustomized)
        fnApplicaSfondo(m_bmpSaveBackground, iWidth, iHeight, kKindPictureFile, 0, 0, false, QString());
    else if (m_bBackgroundAdditional)
        fnApplicaSfondo(m_bmpSaveBackground, iWidth, iHeight, kKindPackPicture, 0, 0, false, QString());
    else if (m_iBackgroundBmp != 0)
        fnApplicaSfondo(m_bmpSaveBackground, iWidth, iHeight, m_iBackgroundBmp, 0, 0, false, QString());
    else
        fnApplicaSfondo(m_bmpSaveBackground, iWidth, iHeight, kKindColour, m_iBackgroundCol, m_iBackgroundFixed, false, QString());
    m_oBackgroundBefore = QImage();
    m_oBackgroundPaintedSize = QSize(iWidth, iHeight);
    // Shown over black, as the board widget shows it.
    fnMakeBoardPictureOpaque(m_bmpSaveBackground);
    // What it was built from once a picture that could not be used has given way to the default; a
    // stand-in while the player's picture is decoded is built again when it comes.
    m_sBackgroundBuilt = m_bPictureRequested ? QString() : fl_BackgroundKey(iWidth, iHeight);
    m_iBackgroundBuiltKey = m_bmpSaveBackground.cacheKey();
}

QString TMahJong_graphic::fl_BackgroundKey(int iWidth, int iHeight) const
{
    const C_TIni* ini = settings();
    QStringList key{QString::number(iWidth), QString::number(iHeight), QString::number(m_dDevicePixelRatio),
                    QString::number(m_iScreenWidth), QString::number(m_iScreenHeight), QString::number(m_iBackgroundBmp),
                    QString::number(m_iBackgroundCol, 'g', 17), QString::number(m_iBackgroundFixed, 'g', 17)};
    if (m_bBackgroundCustomized) {
        // The player's own picture: the file as it is now.
        const QString file = ini ? ini->ReadString(kPreference, QStringLiteral("Customized_Background"), QString()) : QString();
        const QFileInfo info(file);
        key << QStringLiteral("file") << file << QString::number(info.size()) << info.lastModified().toString(Qt::ISODateWithMs);
    } else if (m_bBackgroundAdditional) {
        key << QStringLiteral("pack") << (ini ? ini->ReadString(kPreference, QStringLiteral("Additional_Background"), QString()) : QString());
    }
    return key.join(QLatin1Char('|'));
}

QRect TMahJong_graphic::fnBackgroundFrameRect() const
{
    // The same choice of picture as the build above.
    if (m_bStartPreview || m_bStartLayoutEditor || m_bBackgroundCustomized || m_bBackgroundAdditional)
        return {};
    const int width = m_iWindowClientWidth;
    const int height = fnGetBackgroundHeight();
    for (const TFramedPicture& framed : kFramedPictures)
        if (framed.iNumber == m_iBackgroundBmp) {
            const int side = static_cast<int>(std::ceil(width * framed.dSideShare));
            const int top = static_cast<int>(std::ceil(height * framed.dTopShare));
            return QRect(side, top, width - 2 * side, height - 2 * top);
        }
    return {};
}

bool TMahJong_graphic::fnApplicaSfondo(QImage& oBitmap, int iWidth, int iHeight, int iIndex, double iColor,
                                       double iFixedColor, bool bEsempio, const QString& sCustomizedImage)
{
    const qreal dpr = oBitmap.devicePixelRatio();
    if (iIndex == kKindNothing)
        return true;
    if (iIndex == kKindColour || iFixedColor != 0) {
        QPainter painter(&oBitmap);
        painter.fillRect(QRect(0, 0, iWidth, iHeight), colourOf(iFixedColor > 0 ? iFixedColor : iColor));
        return true;
    }
    // A picture that cannot be used puts the default back and paints it at once.
    auto useDefaultInstead = [&] {
        fnBackgroundResetToDefault();
        fnApplicaSfondo(oBitmap, iWidth, iHeight, kDefaultBackground, 0, 0, bEsempio, QString());
    };
    if (iIndex == kKindPictureFile) {
        QString file = sCustomizedImage;
        if (file.isEmpty() && settings())
            file = settings()->ReadString(kPreference, QStringLiteral("Customized_Background"), QString());
        // The header tells at once whether the file can be a picture; its pixels are read later.
        const TPictureFileCheck check = fnCheckPictureFile(file);
        if (check.eState != TPictureFileState::Readable) {
            // A preview of a picture that is gone says so by its result; the board's own
            // background stays as the player chose it.
            if (bEsempio)
                return false;
            Util1::fnMsg(fnOwnPictureRefusedText(file, check));
            useDefaultInstead();
            return true;
        }
        if (bEsempio) {
            oBitmap = fnNewBoardPicture(iWidth, iHeight, dpr);
            return fillWithPicture(oBitmap, iWidth, iHeight, dpr, file, false, nullptr);
        }
        const QSize size(qRound(iWidth * dpr), qRound(iHeight * dpr));
        if (!fl_ApplyDecodedPicture(oBitmap, iWidth, iHeight, C_PictureLoader::FileKey(file, size),
                                    [file, size] { return fnPictureFileFilled(file, size); })) {
            Util1::fnMsg(QStringLiteral("Image is not valid: ") + file);
            useDefaultInstead();
        }
        return true;
    }
    if (iIndex == kKindPackPicture) {
        QString key = sCustomizedImage;
        if (key.isEmpty() && settings())
            key = settings()->ReadString(kPreference, QStringLiteral("Additional_Background"), QString());
        QImage picture;
        if (!fnGraphicsPackLoadImage(kGraphicsPackBackgrounds, key, picture)) {
            if (!bEsempio) {
                Util1::fnMsg(QStringLiteral("Error loading the Background: ") + key + QStringLiteral("\n")
                             + QStringLiteral("Please install again Tessaline Graphics Pack"));
                fnDeleteFile(fnRandomBackgroundStateFile());
                useDefaultInstead();
            }
            return false;
        }
        oBitmap = fnNewBoardPicture(iWidth, iHeight, dpr);
        fillWithPicture(oBitmap, iWidth, iHeight, dpr, QString(), false, &picture);
        return true;
    }
    const QString sName = fnBackgroundPictureName(iIndex);
    if (!bEsempio && m_bBuiltInPictureLater && iIndex == m_iBackgroundBmp) {
        const QSize size(qRound(iWidth * dpr), qRound(iHeight * dpr));
        const TApplication_Config* config = fnAppConfig();
        const QString sKey = QStringLiteral("board|%1|%2|%3x%4").arg(config ? config->m_hDllHandle : 0).arg(sName).arg(size.width()).arg(size.height());
        if (fl_ApplyDecodedPicture(oBitmap, iWidth, iHeight, sKey, [sName, size] {
                QImage filled = fnNewOpaqueBoardPicture(size.width(), size.height(), 1.0);
                if (!fnAppRiempiImage(filled, size.width(), size.height(), sName, true, nullptr, 0, false))
                    return QImage();
                fnMakeBoardPictureOpaque(filled);
                return filled;
            }))
            return true;
    }
    fillWithPicture(oBitmap, iWidth, iHeight, dpr, sName, true, nullptr);
    return true;
}

bool TMahJong_graphic::fl_ApplyDecodedPicture(QImage& oBitmap, int iWidth, int iHeight, const QString& sKey,
                                              const std::function<QImage()>& job)
{
    const qreal dpr = oBitmap.devicePixelRatio();
    const QSize size(qRound(iWidth * dpr), qRound(iHeight * dpr));
    C_PictureLoader& loader = C_PictureLoader::Instance();
    if (const std::optional<QImage> ready = loader.Result(sKey)) {
        if (ready->isNull())
            return false;
        oBitmap = *ready;
        oBitmap.setDevicePixelRatio(dpr);
        return true;
    }
    if (!m_oBackgroundBefore.isNull() && m_oBackgroundBefore.size() == size && m_oBackgroundBefore.devicePixelRatio() == dpr) {
        // The background before, as it is: nothing to draw.
        oBitmap = m_oBackgroundBefore;
    } else {
        // Painted into the picture given, which is already large enough: no second picture to make.
        QPainter painter(&oBitmap);
        if (!m_oBackgroundBefore.isNull() && !m_oBackgroundPaintedSize.isEmpty())
            fnDrawBoardPictureArea(painter, QRect(0, 0, iWidth, iHeight), m_oBackgroundBefore,
                                   QRect(QPoint(0, 0), m_oBackgroundPaintedSize));
        else
            painter.fillRect(QRect(0, 0, iWidth, iHeight), kWaitingColour);
    }
    // One decode at a time: when it comes, the background is built again as it is wanted then, which
    // asks for another size or picture when those changed meanwhile.
    if (!m_bPictureRequested) {
        if (!m_pPictureContext)
            m_pPictureContext = std::make_unique<QObject>();
        m_bPictureRequested = true;
        // Made at the board's pixel ratio, so that taking it shares it rather than copying it.
        loader.Request(sKey, [job, dpr] {
            QImage picture = job();
            picture.setDevicePixelRatio(dpr);
            return picture;
        }, m_pPictureContext.get(), [this](const QImage&) { fl_PictureArrived(); });
    }
    return true;
}

void TMahJong_graphic::fl_PictureArrived()
{
    m_bPictureRequested = false;
    if (!(m_bBackgroundCustomized || m_bBuiltInPictureLater) || m_bStartPreview || m_bStartLayoutEditor)
        return;
    if (m_fnBackgroundArrived) {
        fl_CreateBackground(true, false);
        m_fnBackgroundArrived();
    } else {
        fnCreateBackground(true);
    }
}

QString TMahJong_graphic::fnOwnPictureRefusedText(const QString& sFile, const TPictureFileCheck& check)
{
    if (check.eState == TPictureFileState::Missing)
        return QStringLiteral("Customized background image not found: ") + sFile;
    QString text = QStringLiteral("Image is not valid: ") + sFile;
    if (check.eState == TPictureFileState::TooLarge)
        text += QLatin1Char('\n') + fnPictureTooLargeText(check.size);
    return text;
}

void TMahJong_graphic::fnBackgroundResetToDefault()
{
    m_iBackgroundBmp = kDefaultBackground;
    m_iBackgroundCol = 0;
    m_iBackgroundFixed = 0;
    m_bBackgroundCustomized = false;
    m_bBackgroundAdditional = false;
    m_bFadeBackground = true;
    if (C_TIni* ini = settings()) {
        ini->WriteInteger(kPreference, QStringLiteral("Background_bmp"), kDefaultBackground);
        ini->WriteString(kPreference, QStringLiteral("Background_Col2"), QStringLiteral("0"));
        ini->WriteString(kPreference, QStringLiteral("Background_Fixed_Col2"), QStringLiteral("0"));
        ini->WriteString(kPreference, QStringLiteral("Customized_Background"), QString());
        ini->WriteString(kPreference, QStringLiteral("Additional_Background"), QString());
        ini->WriteBool(kPreference, QStringLiteral("Fade_Background"), true);
    }
}

QString TMahJong_graphic::fnTreeCustomBackgroundToFileName(const QString& sTreeText)
{
    // The folder is absolute: it starts at the first " (/", which no file name can hold, while a
    // folder may hold " (" and " (/" itself.
    qsizetype open = sTreeText.indexOf(QStringLiteral(" (/"));
    if (open < 0)
        open = sTreeText.lastIndexOf(QStringLiteral(" ("));
    if (open < 0 || !sTreeText.endsWith(QLatin1Char(')')))
        return sTreeText;
    const QString name = sTreeText.left(open);
    const QString folder = sTreeText.mid(open + 2, sTreeText.size() - open - 3);
    return folder + name;
}

void TMahJong_graphic::fnRandomBackGround()
{
    if (m_bStartPreview)
        return;
    C_TIni* ini = settings();
    if (m_bRandomBackground) {
        QList<TRandomBackgroundEntry> favourites;
        for (const TRandomBackgroundEntry& entry : C_RandomBackgroundFile::Read(fnRandomBackgroundConfigFile()))
            if (!entry.sValue.startsWith(QLatin1Char('n')))
                favourites << entry;
        // Only a picture that can be shown takes its turn: a pack that is not installed, or a picture
        // file that is gone or is no picture, is passed over.
        auto canBeShown = [](const TRandomBackgroundEntry& entry) {
            const int tag = fl_FavouriteTag(entry.sValue);
            if (tag == kTagPackPicture)
                return !fnGraphicsPackNameToKey(kGraphicsPackBackgrounds, entry.sText).isEmpty();
            if (tag == kTagPictureFile)
                return fnCheckPictureFile(fnTreeCustomBackgroundToFileName(entry.sText)).eState == TPictureFileState::Readable;
            return true;
        };
        QString key;
        QString value = QStringLiteral("y 0");
        while (!favourites.isEmpty()) {
            const int i = fnRandom(static_cast<int>(favourites.size()));
            if (canBeShown(favourites.at(i))) {
                key = favourites.at(i).sText;
                value = favourites.at(i).sValue;
                break;
            }
            favourites.removeAt(i);
        }

        m_iBackgroundBmp = 0;
        m_iBackgroundCol = 0;
        m_iBackgroundFixed = 0;
        m_bBackgroundCustomized = false;
        m_bBackgroundAdditional = false;
        if (ini) {
            ini->WriteString(kPreference, QStringLiteral("Customized_Background"), QString());
            ini->WriteString(kPreference, QStringLiteral("Additional_Background"), QString());
        }

        const int tag = fl_FavouriteTag(value);
        if (tag == kTagPictureFile) {
            m_bBackgroundCustomized = true;
            if (ini)
                ini->WriteString(kPreference, QStringLiteral("Customized_Background"), fnTreeCustomBackgroundToFileName(key));
        } else if (tag == kTagPackPicture) {
            m_bBackgroundAdditional = true;
            if (ini)
                ini->WriteString(kPreference, QStringLiteral("Additional_Background"),
                                 fnGraphicsPackNameToKey(kGraphicsPackBackgrounds, key));
        } else if (tag <= 0) {
            fnBackgroundResetToDefault();
        } else if (tag == kTagCustomColour) {
            bool read = false;
            const double colour = ini ? ini->ReadString(kPreference, QStringLiteral("Background_Col2"), QString()).toDouble(&read) : 0;
            if (read && colour != 0 && colour == static_cast<double>(static_cast<qint64>(colour)))
                m_iBackgroundCol = colour;
            else
                fnBackgroundResetToDefault();
        } else if (tag > kTagLastPicture) {
            m_iBackgroundFixed = tag;
        } else {
            m_iBackgroundBmp = tag;
        }
    }
    fnCreateBackground(true);
}
