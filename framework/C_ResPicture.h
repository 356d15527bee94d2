#pragma once
// Pictures from resource libraries and files: loading into a bitmap, and filling a bitmap of any
// size with a background picture.

#include "C_ResLibrary.h"

#include <QImage>
#include <QString>

// Loads the picture resource `name` into `bitmap`, from the library `handle`, or when it is 0 from the
// library file at `libraryPath` (read as data and released again). False, with the bitmap unchanged,
// when there is no library, no such resource, or the resource is not a readable picture.
bool fnLoadImageFromDll(QImage& bitmap, const QString& name, const QString& libraryPath, TLibHandle handle);
bool fnAppResCaricaBmp(TLibHandle handle, QImage& bitmap, const QString& name);
bool fnResCaricaBmpFromDll(QImage& bitmap, const QString& name, const QString& libraryPath);
bool fnResCaricaJpegToBmp(QImage& bitmap, const QString& name, const QString& libraryPath, TLibHandle handle);
void fnLoadBitmapFromRes(TLibHandle handle, const QString& name, QImage& bitmap);

// Fills `destination` with a picture: the resource `nameOrPath` of the program's resource library when
// `fromLibrary` is set, else the picture file at `nameOrPath`, or `source` when no name is given. A picture of at
// least 512 x 384 is stretched to width x height (the destination takes that size); a smaller one is
// tiled from the top-left corner into the destination at its own size. Width or height of 0 or less,
// or a picture that cannot be loaded, leaves the destination unchanged (and the result is false). A
// picture file that is stretched is decoded at the destination's size. `loaderChoice` and `wide` make
// no difference here.
bool fnAppRiempiImage(QImage& destination, int width, int height, const QString& nameOrPath, bool fromLibrary,
                      const QImage* source, int loaderChoice, bool wide);

// The picture file filled as above into a new transparent picture of `size`; null when it cannot be
// read. Safe on any thread.
QImage fnPictureFileFilled(const QString& path, const QSize& size);

// Whether the file exists and holds a picture that can be read.
bool fnAppIsAValidImage(const QString& path);

// Pictures keep their aspect ratio as they are.
void fnImageConvertWideAspectRatio(QImage& bitmap);
