#pragma once
// The game picker's information panel: the hovered game's name, rules and the current player's
// results, on a rounded card with a gradient and a shadow. A click on it plays the game.
#include <QWidget>
#include <functional>

class QLabel;

class TSelectGameInfoPanel : public QWidget {
public:
    explicit TSelectGameInfoPanel(QWidget* parent = nullptr);

    QLabel* lblGameName;
    QLabel* lblWon;
    QLabel* lblLost;
    QLabel* lblDiffWin;
    QLabel* lblGameTime;
    QLabel* lblTilesNumber;
    QLabel* lblLevels;

    std::function<void()> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
