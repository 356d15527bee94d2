#pragma once
// The board image of the main window: shows the board as the renderer leaves it, repaints the areas
// the renderer reports, tells the renderer the size and pixel ratio it offers, and hands the pointer
// on in whole pixels.
#include <QWidget>
#include <functional>

class TMahJong_graphic;

class C_BoardWidget : public QWidget {
    Q_OBJECT
public:
    explicit C_BoardWidget(TMahJong_graphic& engine, QWidget* parent = nullptr);
    ~C_BoardWidget() override;

    // Called after the widget has told the engine a new size or pixel ratio; the owner refits and
    // repaints the board.
    std::function<void()> m_fnBoardResized;
    // The pointer on the board, in whole pixels of the board.
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY)> m_fnMouseDown;
    std::function<void(Qt::KeyboardModifiers shift, int iX, int iY)> m_fnMouseMove;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY)> m_fnMouseUp;
    // The pointer left the board.
    std::function<void()> m_fnMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void fl_TellEngineTheSize();
    TMahJong_graphic& m_engine;
};
