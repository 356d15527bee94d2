#pragma once
// The colour chooser of the background picker: the platform's colour picker with OK and Cancel.
#include <QColorDialog>

class TfrmSelectColor : public QColorDialog {
public:
    explicit TfrmSelectColor(const QColor& oInitial, QWidget* parent = nullptr);
};

// The chosen colour, or an invalid colour when the chooser was cancelled.
QColor fnSelectColor_ShowForm(const QColor& oInitial, QWidget* parent);
