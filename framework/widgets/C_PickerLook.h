#pragma once
// The look the game's picker windows share: dark red bars under a picture of the resource library,
// gold-rimmed buttons, a cream combo box and light text. The look is worn only by the controls marked
// as the picker's own, so a message box, question or file dialog opened over a picker keeps the
// program's readable text.
#include <QImage>
#include <QString>

class QWidget;

// The style sheet of a picker window; it styles the marked controls only.
QString fnPickerStyleSheet();
// Marks a control of a picker's bar (a label, button, tick box or combo box) to wear the picker look.
void fnMarkPickerControl(QWidget* oControl);
// A picture of the program's resource library; null when it is missing.
QImage fnPickerLibraryPicture(const QString& sName);
