#pragma once
#include <QImage>
#include <QSize>

// The five large board backgrounds, each drawn at the size asked.
namespace BackgroundPictures {

QImage skyAndMeadow(QSize size);          // b410
QImage japaneseGardenBridge(QSize size);  // b411
QImage bambooClearing(QSize size);        // b412
QImage antiquePaperWithFrame(QSize size); // b413, the default background
QImage mistyMountains(QSize size);        // b701

} // namespace BackgroundPictures
