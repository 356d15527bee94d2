#pragma once
// A panel whose background is a picture of the resource library stretched to its size, or a plain
// colour when the picture is missing and until it has been read (on a worker, once a run).
#include <QColor>
#include <QImage>
#include <QWidget>

class TStatPictureFrame : public QWidget {
    Q_OBJECT
public:
    TStatPictureFrame(const QString& sResource, const QColor& fallback, QWidget* parent = nullptr);

    bool HasPicture() const { return !m_oImage.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_oImage;
    QColor m_oFallback;
};
