#pragma once
// A combo box whose style sheet hides the platform's arrow draws its own.
#include <QColor>
#include <QComboBox>

class C_TArrowComboBox : public QComboBox {
public:
    explicit C_TArrowComboBox(QWidget* parent = nullptr, QColor arrowColour = QColor(0x8A, 0x2C, 0x20));

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_arrowColour;
};
