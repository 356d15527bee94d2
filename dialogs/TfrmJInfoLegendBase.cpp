/*
 * Draws a legend's faces into an off-screen bitmap and shows that bitmap in a label lying behind
 * the captions and the tick box. fnPaint is the way in: it checks that the legend suits the game,
 * sizes and clears the bitmap, has the derived class place its faces through fl_DrawFace, and
 * hands the result to imgMain. The tick box changes m_bShowTileValue, which is saved and then read
 * again by fl_DrawFace on the repaint.
 */
#include "TfrmJInfoLegendBase.h"

#include "C_App_Config.h"
#include "C_BoardWidget.h"
#include "C_TIni.h"
#include "C_TMovableRectangle.h"
#include "TfrmJMain.h"
#include "TMahJong_interface.h"
#include "Util1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>

namespace {
const QString kSettings = QStringLiteral("Settings");
const QColor kValueBox(255, 255, 225);
} // namespace

TfrmJInfoLegendBase::TfrmJInfoLegendBase(TfrmJMain& frmMain, TMahJong_interface& oJong, EJongInfoPanel ePanel,
                                         const QString& sFormName, const QSize& size, const QString& sValuesKey)
    : TfrmJInfoPanel(frmMain, oJong, ePanel, sFormName, size), m_sValuesKey(sValuesKey)
{
    setWindowTitle(QStringLiteral(" Tile Legend"));
    imgMain = new QLabel(this);
    imgMain->setObjectName(QStringLiteral("imgMain"));
    imgMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chkShowTileValue = new QCheckBox(QStringLiteral("Show Tiles values"), this);
    chkShowTileValue->setObjectName(QStringLiteral("chkShowTileValue"));
    chkShowTileValue->setFocusPolicy(Qt::NoFocus);
    // Without a configuration or its Ini the box starts unticked.
    const TApplication_Config* config = fnAppConfig();
    m_bShowTileValue = config && config->Ini && config->Ini->ReadBool(kSettings, m_sValuesKey, false);
    // Set before the handler is attached, so that setting it draws nothing.
    chkShowTileValue->setChecked(m_bShowTileValue);
    connect(chkShowTileValue, &QCheckBox::toggled, this, &TfrmJInfoLegendBase::chkShowTileValueClick);
}

// The name and the note property are set before adjustSize, so that a style depending on them
// counts when the label is measured. Callers may read the label's geometry at once.
QLabel* TfrmJInfoLegendBase::fl_AddLabel(const QString& sText, int x, int y, const char* sName, bool bNote)
{
    auto* label = new QLabel(sText, this);
    if (sName)
        label->setObjectName(QLatin1String(sName));
    if (bNote)
        label->setProperty("panelNote", true);
    label->adjustSize();
    label->move(x, y);
    return label;
}

void TfrmJInfoLegendBase::fl_PlaceTickBox(int y)
{
    chkShowTileValue->adjustSize();
    chkShowTileValue->move(8, y);
    chkShowTileValue->raise();
}

void TfrmJInfoLegendBase::fnPaint()
{
    if (!fl_SuitsGame())
        return;
    // The frame may never have shown yet: its layout gives this panel its size.
    Frame()->layout()->activate();
    // The bitmap is held in device pixels while the faces are placed in logical ones. At a ratio
    // of 1.5 a 401 x 471 panel gets a 602 x 707 bitmap; the comparison and the creation round
    // alike, so an unchanged size keeps the bitmap.
    const qreal ratio = devicePixelRatioF();
    const QSize size = QSize(width(), height());
    if (m_oBmpBackground.size() != size * ratio || m_oBmpBackground.devicePixelRatio() != ratio) {
        m_oBmpBackground = C_TBitmap(qRound(size.width() * ratio), qRound(size.height() * ratio));
        m_oBmpBackground.setDevicePixelRatio(ratio);
    }
    // A face of another shape than before leaves nothing behind.
    m_oBmpBackground.fill(Qt::transparent);
    fl_DrawFaces();
    imgMain->setGeometry(rect());
    // The picture covers the whole panel, so it must lie below the labels and the tick box or it
    // would hide them and take their clicks.
    imgMain->lower();
    imgMain->setPixmap(QPixmap::fromImage(m_oBmpBackground));
}

// Callable only while fnPaint runs its drawing step, since it paints into the bitmap prepared
// there. A face below 1, or from kBlankFront on, is skipped without a trace.
void TfrmJInfoLegendBase::fl_DrawFace(int iFace, int x, int y, int width, int height)
{
    if (iFace < 1 || iFace >= kBlankFront)
        return;
    // The painter lives for one face and is closed on return, so none is still active on the
    // bitmap when fnPaint turns it into a pixmap.
    QPainter painter(&m_oBmpBackground);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect tile(x, y, width, height);
    painter.drawImage(tile, m_oJong.m_bmpTile[iFace]);
    if (!m_bShowTileValue)
        return;
    // A QRect made from two points includes both, so the box is 16 x 18 pixels. On a 38 x 54 tile
    // at (0, 0) it spans 20 to 35 across and 35 to 52 down, in the lower right corner.
    const QRect box(QPoint(x + width - 18, y + height - 19), QPoint(x + width - 3, y + height - 2));
    painter.fillRect(box, kValueBox);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, fnStrPadR(QString::number(m_oJong.fnTile2ScoreValue(TMahJong_Base::fnFace2Rank(iFace))), 2));
}

void TfrmJInfoLegendBase::chkShowTileValueClick(bool bChecked)
{
    // Set first, because both the saving and the repaint below read it.
    m_bShowTileValue = bChecked;
    // Kept at once: the program may end without the legend being closed.
    fl_SaveShowTileValue();
    fnPaint();
    update();
}

void TfrmJInfoLegendBase::fl_SaveShowTileValue() const
{
    if (TApplication_Config* config = fnAppConfig(); config && config->Ini)
        config->Ini->WriteBool(kSettings, m_sValuesKey, m_bShowTileValue);
}

void TfrmJInfoLegendBase::FormClose()
{
    fl_SaveShowTileValue();
    // Cleared before the forms and the status bar are updated, so that they find the legend no
    // longer wanted.
    m_oJong.m_bShowInfoLegend = false;
    fnShowFrame(false);
    m_oJong.fnUpdateAllForms();
    m_oJong.fnUpdateStatusBar();
}

QPoint TfrmJInfoLegendBase::fnFirstPlace() const
{
    // Centred across the board, just above the status bar.
    return {(m_frmMain.imgMain->width() - m_oSize.width()) / 2, m_frmMain.fnGetStatusBarTop() - m_oSize.height() - 20};
}
