#pragma once
// The board image of the main window: shows the renderer's screen picture, repaints the areas the
// renderer reports, and tells the renderer the size and pixel ratio it offers.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fl_TellEngineTheSize();
    TMahJong_graphic& m_engine;
};
