#include "C_JSelectImages.h"

#include "C_Files.h"
#include "C_JGamePreviewLoader.h"
#include "C_PictureLoader.h"
#include "TMahJong_Base.h"

#include <QPainter>
#include <QSet>

C_JSelectImages::C_JSelectImages() : m_oCatalogue(std::make_unique<TMahJong_Base>())
{
    FbmpPreview_Width = C_JCreateGamesPreview::kBmpWidth_SaveDisk;
    FbmpPreview_Height = C_JCreateGamesPreview::kBmpHeight_SaveDisk;
    FbmpPreview_TextHeight = 28;
    FbmpPreview_MinWidth = 208;
    FbmpPreview_MinHeight = 135;
    FbmpPreview_MaxWidth = 320;
    FbmpPreview_MaxHeight = 208;
    FMargBottom = 0;
    FWidthSelectMolt = 0.7;
    FPreview_TopTextHeight = 2;
    F3DFontColor1 = QColor(0xD3, 0xB1, 0xAB);
    F3DFontColor2 = QColor(0x40, 0x00, 0x00);
    F3DFontColor1_Disabled = Qt::transparent;
    F3DFontColor2_Disabled = Qt::transparent;
    FSelGameBkg_png = QStringLiteral("sel_game_preview_shadow");
    FItemWidth = FbmpPreview_Width;
    FItemHeight = FbmpPreview_Height;
    QObject::connect(&fnGamePreviewLoader(), &C_JGamePreviewLoader::PreviewReady, &m_oReceiver,
                     [this](int iGame, const QImage& oPicture) { fl_PreviewArrived(iGame, oPicture); });
}

C_JSelectImages::~C_JSelectImages()
{
    // Pages no longer shown need no previews; those already drawing still reach the cache.
    if (!m_oAsked.isEmpty())
        fnGamePreviewLoader().fnCancelRequests();
}

void C_JSelectImages::Preview_Draw(int iGame, QImage& oBmpDest, QString& sGameName, int iPreviewWidth, int iPreviewHeight,
                                   int /*iBkgLeft*/, int /*iBkgTop*/)
{
    const int iWidth = std::max(1, iPreviewWidth < 0 ? FItemWidth : iPreviewWidth);
    const int iHeight = std::max(1, iPreviewHeight < 0 ? FItemHeightNoText : iPreviewHeight);
    const auto found = m_oPictures.constFind(iGame);
    if (const std::optional<QImage> kept = C_PictureLoader::Instance().Result(fl_FittedKey(iGame, QSize(iWidth, iHeight)))) {
        // Fitted on a worker for this page or an opening before.
        oBmpDest = *kept;
    } else if (found != m_oPictures.constEnd()) {
        // A game without a preview keeps an empty cell.
        if (!found->isNull())
            oBmpDest = fl_FitPreview(*found, iWidth, iHeight);
    } else {
        // Read, or drawn when missing or damaged, on a worker: the placeholder until it comes.
        m_oAsked.insert(iGame);
        fnGamePreviewLoader().fnRequest(iGame);
        oBmpDest = fl_Placeholder(iWidth, iHeight);
    }
    sGameName = m_oCatalogue->fnGameNumToName(iGame);
}

QString C_JSelectImages::fl_FittedKey(int iGame, const QSize& size) const
{
    // Named after the cache file as it is now: a preview drawn again is fitted again.
    return QStringLiteral("game preview|") + C_PictureLoader::FileKey(m_oPreviews.GetFileNameAndPathPreview(iGame), size);
}

void C_JSelectImages::fl_RequestFitted(int iGame, const QImage& oPicture)
{
    const QSize size(std::max(1, FItemWidth), std::max(1, FItemHeightNoText));
    const auto show = [this, iGame, size](const QImage& oFitted) {
        if (size != QSize(FItemWidth, FItemHeightNoText))
            return;
        bool bChanged = false;
        for (int i = 0; i < FItemsPage.size(); ++i)
            if (FPreview_Num[i] == iGame && FbmpPreview_Cards[i].cacheKey() != oFitted.cacheKey()) {
                CellPictureArrived(i, oFitted);
                bChanged = true;
            }
        if (bChanged && OnPictureArrived)
            OnPictureArrived();
    };
    const std::optional<QImage> kept = C_PictureLoader::Instance().ResultOrRequest(
        fl_FittedKey(iGame, size), [oPicture, size] { return fnFitPreview(oPicture, size); }, &m_oReceiver, show);
    if (kept)
        show(*kept);
}

const QImage& C_JSelectImages::fl_Placeholder(int iWidth, int iHeight)
{
    // Fitted once for every opening of the picker at that cell size, as the placeholder is made once.
    static QImage fitted;
    static qint64 fittedFrom = 0;
    const QImage placeholder = C_JGamePreviewLoader::fnPlaceholder();
    if (fitted.size() != QSize(std::max(1, iWidth), std::max(1, iHeight)) || fittedFrom != placeholder.cacheKey()) {
        fitted = fl_FitPreview(placeholder, iWidth, iHeight);
        fittedFrom = placeholder.cacheKey();
    }
    return fitted;
}

QImage C_JSelectImages::fl_FitPreview(const QImage& oPicture, int iPreviewWidth, int iPreviewHeight) const
{
    return fnFitPreview(oPicture, QSize(std::max(1, iPreviewWidth < 0 ? FItemWidth : iPreviewWidth),
                                        std::max(1, iPreviewHeight < 0 ? FItemHeightNoText : iPreviewHeight)));
}

QImage fnFitPreview(const QImage& oPicture, const QSize& size)
{
    if (oPicture.size() == size && oPicture.format() == QImage::Format_ARGB32_Premultiplied)
        return oPicture;
    const QImage oScaled = oPicture.size() == size ? oPicture : oPicture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage oBmpDest(size, QImage::Format_ARGB32_Premultiplied);
    oBmpDest.fill(Qt::transparent);
    QPainter painter(&oBmpDest);
    painter.drawImage(0, 0, oScaled);
    painter.end();
    return oBmpDest;
}

QList<int> C_JSelectImages::fl_GamesOfPages(int iFirstPage, int iLastPage) const
{
    QList<int> games;
    const int iPerPage = ItemsPerPage();
    if (iPerPage <= 0)
        return games;
    const qsizetype iFirst = std::max<qsizetype>(0, qsizetype(iFirstPage - 1) * iPerPage);
    const qsizetype iEnd = std::min<qsizetype>(FItemsList.size(), qsizetype(iLastPage) * iPerPage);
    for (qsizetype i = iFirst; i < iEnd; ++i) {
        bool ok = false;
        const int iGame = FItemsList.at(i).mid(kNameLength, kKeyLength).toInt(&ok);
        if (ok)
            games << iGame;
    }
    return games;
}

void C_JSelectImages::PageLoaded()
{
    const QList<int> kept = fl_GamesOfPages(FPageNumber - 1, FPageNumber + 1);
    const QSet<int> keep(kept.cbegin(), kept.cend());
    m_oPictures.removeIf([&keep](const auto& item) { return !keep.contains(item.key()); });
    // The previews as read, for the hover, also where the cells have theirs fitted already.
    fl_Ask(fl_GamesOfPages(FPageNumber, FPageNumber));
    fl_ReadAhead();
}

void C_JSelectImages::fl_Ask(const QList<int>& games)
{
    for (int iGame : games)
        if (!m_oPictures.contains(iGame) && !m_oAsked.contains(iGame)) {
            m_oAsked.insert(iGame);
            fnGamePreviewLoader().fnRequest(iGame);
        }
}

void C_JSelectImages::fl_ReadAhead()
{
    // The next and previous pages are read ahead, so turning to them shows their pictures at once; not
    // before the page shown has its own, which then come in fewer goes.
    for (int iGame : fl_GamesOfPages(FPageNumber, FPageNumber))
        if (m_oAsked.contains(iGame))
            return;
    fl_Ask(fl_GamesOfPages(FPageNumber - 1, FPageNumber + 1));
}

void C_JSelectImages::fl_PreviewArrived(int iGame, const QImage& oPicture)
{
    if (!m_oAsked.remove(iGame))
        return;
    const bool bKept = fl_GamesOfPages(FPageNumber - 1, FPageNumber + 1).contains(iGame);
    if (bKept)
        m_oPictures.insert(iGame, oPicture);
    if (oPicture.isNull()) {
        bool bChanged = false;
        for (int i = 0; i < FItemsPage.size(); ++i)
            if (FPreview_Num[i] == iGame) {
                CellPictureArrived(i, QImage());
                bChanged = true;
            }
        if (bChanged && OnPictureArrived)
            OnPictureArrived();
    } else if (bKept) {
        // Fitted to the cells on a worker, for this page and for the pages either side when they are turned to.
        fl_RequestFitted(iGame, oPicture);
    }
    fl_ReadAhead();
}

void C_JSelectImages::PaintSelectedCell(bool bFormMouseDown, int iSelectNumber, int iSelectPageNumber)
{
    CanPaintSelectedCell(bFormMouseDown, iSelectNumber, iSelectPageNumber);
}

void C_JSelectImages::PaintMouseOverShadow(QImage& oFrame)
{
    if (FBmpSelectGameBkgMouseOver.width() <= 1)
        return;
    QPainter painter(&oFrame);
    painter.drawImage((oFrame.width() - FBmpSelectGameBkgMouseOver.width()) / 2, (oFrame.height() - FBmpSelectGameBkgMouseOver.height()) / 2,
                      FBmpSelectGameBkgMouseOver);
}
