#pragma once
#include <QImage>
#include <QString>
#include <QVector>

// The program's icon for the desktop menu: tiles of the first built-in set, stacked. Square, on a
// transparent ground.
QImage drawAppIcon(int size);

// Writes "<size>.png" into folder for each size; false when a file could not be written.
bool writeAppIcons(const QString& folder, const QVector<int>& sizes);
