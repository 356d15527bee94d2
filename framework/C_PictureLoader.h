#pragma once
// The one way in for pictures from outside the program (player pictures, the player's own backgrounds,
// graphics-pack and resource pictures). Decoders may leave pixels of a short stream unwritten and indexed
// pictures may use indexes past their colour table; what comes out of here is always 32-bit premultiplied
// ARGB with every pixel defined, so drawing or scaling it cannot read outside the picture.
#include <QByteArray>
#include <QImage>
#include <QString>

// The picture in the file at sPath (format taken from the content); a null image when it is not a
// regular file, not a picture, or too large to decode.
QImage fnLoadPictureFile(const QString& sPath);
// The same for picture bytes held in memory.
QImage fnLoadPictureData(const QByteArray& data);
