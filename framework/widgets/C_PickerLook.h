#pragma once
// The look the game's picker windows share: dark red bars under a picture of the resource library,
// gold-rimmed buttons, a cream combo box and light text.
#include <QImage>
#include <QString>

// The style sheet of a picker window's bars.
QString fnPickerStyleSheet();
// A picture of the program's resource library; null when it is missing.
QImage fnPickerLibraryPicture(const QString& sName);
