#pragma once
// A list of characters as a message shows it: each character (a whole code point) once, in order,
// separated by no-break spaces so that a message box that wraps its text never breaks the list.
#include <QString>

QString fnCharacterList(const QString& sCharacters);
