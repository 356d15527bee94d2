#include "C_TDealAnimation.h"

#include "TMahJong_graphic.h"


C_TDealAnimation::C_TDealAnimation(TMahJong_graphic& engine, QObject* parent) : QObject(parent), m_engine(engine)
{
    m_oPicturePool.setMaxThreadCount(1);
    aniMainDealMoveY.setDuration(kFallMilliseconds);
    aniMainDealMoveY.setEasingCurve(QEasingCurve::OutQuad);
    connect(&aniMainDealMoveY, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (FIsRunning == kFalling)
            fl_ShowFrame(value.toInt());
    });
    connect(&aniMainDealMoveY, &QAbstractAnimation::finished, this, [this] { aniMainDealMoveYFinish(); });
}

C_TDealAnimation::~C_TDealAnimation()
{
    // Never leave input blocked behind.
    if (FIsRunning == kFalling) {
        aniMainDealMoveY.stop();
        m_engine.m_bBlockedMouseKeyboard = false;
    }
    m_engine.m_bDealShown = false;
    m_engine.m_oDealTiles = QImage();
}

QString C_TDealAnimation::AnimationType_Num2Name(int iType)
{
    return iType == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
}

int C_TDealAnimation::AnimationType_Name2Num(const QString& sName)
{
    return sName == QLatin1String("Yes") ? 1 : 0;
}

void C_TDealAnimation::StartAnimation(bool bDealAnimation)
{
    if (FIsRunning == kFalling)
        fnFinishNow();
    if (m_engine.m_iDealAnimationType == 0 || !bDealAnimation) {
        m_engine.fnPaintAllTiles();
        return;
    }
    FIsRunning = kStarting;
    FAnimationType = 1;
    // The board picture painted once, in place, and the tiles alone drawn from the same pictures over
    // the area they cover: no picture the size of the window is made or filled for the fall (at 200 %
    // each would be tens of megabytes to allocate and write).
    m_engine.fnRePaintTilesOnBackground(false);
    std::function<void(QImage&)> make = m_engine.fnTilesPictureMaker(m_oTilesArea);

    FIsRunning = kFalling;
    m_engine.m_bBlockedMouseKeyboard = true;
    // The bare background, the tiles still above the board, while their picture is made. The kept
    // picture goes to the worker with no other reference, so that its pixels are used again.
    QImage picture = std::exchange(m_oTilesPicture, QImage());
    fl_ShowFrame(-m_engine.m_iWindowBoardHeight);
    const int deal = ++m_iDeal;
    m_oPicturePool.start([this, deal, make = std::move(make), picture = std::move(picture)]() mutable {
        make(picture);
        QMetaObject::invokeMethod(this, [this, deal, picture = std::move(picture)] { fl_TilesMade(deal, picture); },
                                  Qt::QueuedConnection);
    });
}

void C_TDealAnimation::fl_TilesMade(int iDeal, const QImage& oPicture)
{
    // Kept for the next deal, whether or not this one still waits for it.
    m_oTilesPicture = oPicture;
    if (iDeal != m_iDeal || FIsRunning != kFalling)
        return;
    const int height = m_engine.m_iWindowBoardHeight;
    fl_ShowFrame(-height);
    aniMainDealMoveY.setStartValue(-height);
    aniMainDealMoveY.setEndValue(0);
    aniMainDealMoveY.start();
}

void C_TDealAnimation::fnFinishNow()
{
    if (FIsRunning != kFalling)
        return;
    aniMainDealMoveY.stop();
    aniMainDealMoveYFinish();
}

void C_TDealAnimation::fl_ShowFrame(int iTop)
{
    const int width = m_engine.m_iWindowClientWidth, height = m_engine.m_iWindowBoardHeight;
    if (width <= 0 || height <= 0)
        return;
    // The board widget shows the clean background with the tiles this far down: once the bare
    // background shows, only where the tiles were and are now changes (at 200 % a whole board is tens
    // of megabytes to draw each frame).
    const QRect all(0, 0, width, height);
    const QRect changed = !m_engine.m_bDealShown || !m_engine.m_bmpImgMain.isNull() || m_engine.m_rDealTilesArea != m_oTilesArea
                              ? all
                              : (m_oTilesArea.translated(0, m_engine.m_iDealTop) | m_oTilesArea.translated(0, iTop)) & all;
    m_engine.m_bmpImgMain = QImage();
    m_engine.m_bDealShown = true;
    m_engine.m_oDealTiles = m_oTilesPicture;
    m_engine.m_rDealTilesArea = m_oTilesArea;
    m_engine.m_iDealTop = iTop;
    if (m_engine.m_fnScreenChanged && !changed.isEmpty())
        m_engine.m_fnScreenChanged(changed);
}

void C_TDealAnimation::aniMainDealMoveYFinish()
{
    if (FIsRunning != kFalling)
        return;
    // The board widget shows the board picture in full again.
    m_engine.m_bDealShown = false;
    m_engine.m_oDealTiles = QImage();
    m_engine.fnDraw_m_oMainBackground_To_img32Main();
    m_engine.fnPaintAllTiles();
    FIsRunning = kFinished;
    m_engine.m_bBlockedMouseKeyboard = false;
    if (m_fnFinished)
        m_fnFinished();
}
