#pragma once
// A widget that shows one picture at its top-left corner (or what its owner paints) and hands the
// pointer to its owner.
#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

class C_TPictureWidget : public QWidget {
public:
    explicit C_TPictureWidget(QWidget* parent = nullptr);

    void SetPicture(const QImage& oPicture);
    // A picture of which only oChanged differs from the one shown: only that part is painted again.
    void SetPicture(const QImage& oPicture, const QRegion& oChanged);
    // Lets go of the picture without painting, so that its owner can paint into it without a copy;
    // the owner hands it back with SetPicture.
    void ReleasePicture() { m_oPicture = QImage(); }
    const QImage& Picture() const { return m_oPicture; }
    // Whether the widget has been painted on the screen since it was last shown.
    bool Painted() const { return m_bPainted; }

    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(int x, int y)> OnMouseDown;
    std::function<void()> OnDblClick;
    std::function<void()> OnLeave;
    // A key pressed while the widget has the focus; true when the owner took it.
    std::function<bool(int iKey)> OnKeyPress;
    // When set, paints the widget itself (straight onto the screen, no picture in between); the area
    // is the part to paint.
    std::function<void(QPainter& painter, const QRect& oArea)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_oPicture;
    bool m_bPainted = false;
};
