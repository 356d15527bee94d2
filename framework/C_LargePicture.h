#pragma once
// Pictures of several megabytes (the board, its background, the editor's grid: 37 MB each at
// 3840 x 2400) in 2 MB pages where the system offers them: touching such a picture for the first
// time then costs a page fault per 2 MB instead of one per 4 KB, which on a loaded machine is the
// difference between a few milliseconds and a hundred.
#include <QImage>

// A picture of that size in device pixels and that 32-bit format; its pixels are not set. From
// iLargeBytes on it lies in 2 MB pages; a smaller one comes from the C library's heap, whose pages are
// used again (a picture made again and again is better there).
constexpr qsizetype kLargePictureBytes = qsizetype(4) << 20;
QImage fnNewLargePicture(const QSize& size, QImage::Format format, qsizetype iLargeBytes = kLargePictureBytes);
// Whether the picture's pixels lie in memory of fnNewLargePicture's own.
bool fnIsLargePicture(const QImage& picture);
