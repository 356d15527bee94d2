#pragma once
// A spin box that draws its up and down arrows itself: the program's style sheet gives its buttons
// their parchment look, under which the platform style draws no arrows.
#include <QSpinBox>

class C_TArrowSpinBox : public QSpinBox {
public:
    explicit C_TArrowSpinBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
