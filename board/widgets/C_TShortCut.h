#pragma once
// Menu shortcuts are written as texts such as "Cmd+N" or "Shift+Cmd+Z" and assigned at run time;
// "Cmd" is the command key, which is Ctrl here.
#include <QKeySequence>
#include <QString>

// The key sequence of such a text; an empty or unreadable text gives no shortcut.
QKeySequence fnTextToShortCut(const QString& sText);
