/*
 * Requests a picture from the shared loader at construction and paints it stretched, or the
 * fallback colour while there is none.
 */
#include "TStatPictureFrame.h"

#include "C_App_Config.h"
#include "C_PictureLoader.h"
#include "C_ResPicture.h"

#include <QPainter>

TStatPictureFrame::TStatPictureFrame(const QString& sResource, const QColor& fallback, QWidget* parent)
    : QWidget(parent), m_oFallback(fallback)
{
    setObjectName(sResource);
    const TApplication_Config* config = fnAppConfig();
    // Without an open library nothing is requested and the colour stays.
    if (!config || config->m_hDllHandle == 0)
        return;
    // Read and decoded on a worker, once for the library opened: the colour stands in until the
    // picture comes.
    const auto handle = config->m_hDllHandle;
    // The handle is part of the key, so pictures from different library handles are kept apart.
    const QString sKey = QStringLiteral("resource|") + QString::number(handle) + QLatin1Char('|') + sResource;
    const std::optional<QImage> ready = C_PictureLoader::Instance().ResultOrRequest(
        sKey,
        [handle, sResource] {
            QImage picture;
            fnAppResCaricaBmp(handle, picture, sResource);
            return picture;
        },
        this, [this](const QImage& picture) {
            m_oImage = picture;
            update();
        });
    // A result that is already there is taken at once; otherwise the callback stores it and asks
    // for a repaint.
    if (ready)
        m_oImage = *ready;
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
