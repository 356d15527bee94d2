#pragma once
// A mirror picture under a picture: its lower part upside down, fading out downwards.
#include <QImage>

// The first dLength (0 to 1) of the picture's height from its bottom, mirrored, starting at dOpacity
// and fading to nothing; a null picture for nothing to mirror.
QImage fnReflectionPicture(const QImage& source, double dLength, double dOpacity);
// The height of the mirror picture under a picture iHeight pixels high.
int fnReflectionHeight(int iHeight, double dLength);
