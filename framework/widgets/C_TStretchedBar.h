#pragma once
// A bar of the picker window that shows a picture stretched to its size; the stretched copy is
// made again only when the bar's size changes.
#include <QImage>
#include <QWidget>

class C_TStretchedBar : public QWidget {
public:
    explicit C_TStretchedBar(QWidget* parent = nullptr);

    // A missing picture leaves the bar in a plain dark colour.
    void SetPicture(const QImage& oPicture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_oPicture;
    QImage m_oStretched;
};
