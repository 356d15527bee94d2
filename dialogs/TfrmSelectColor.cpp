#include "TfrmSelectColor.h"

TfrmSelectColor::TfrmSelectColor(const QColor& oInitial, QWidget* parent) : QColorDialog(oInitial, parent)
{
    setWindowTitle(QStringLiteral("Custom Color"));
    // The same chooser on every desktop, so it can be answered like the program's other windows.
    setOption(QColorDialog::DontUseNativeDialog);
}

QColor fnSelectColor_ShowForm(const QColor& oInitial, QWidget* parent)
{
    TfrmSelectColor chooser(oInitial, parent);
    if (chooser.exec() != QDialog::Accepted)
        return QColor();
    QColor chosen = chooser.currentColor();
    chosen.setAlpha(255);
    return chosen;
}
