#include "TStatPictureFrame.h"

#include "C_App_Config.h"
#include "C_ResPicture.h"

#include <QPainter>

TStatPictureFrame::TStatPictureFrame(const QString& sResource, const QColor& fallback, QWidget* parent)
    : QWidget(parent), m_oFallback(fallback)
{
    setObjectName(sResource);
    if (const TApplication_Config* config = fnAppConfig(); config && config->m_hDllHandle != 0)
        fnAppResCaricaBmp(config->m_hDllHandle, m_oImage, sResource);
}

void TStatPictureFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_oImage.isNull()) {
        painter.fillRect(rect(), m_oFallback);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_oImage);
}
