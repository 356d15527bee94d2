#pragma once
// Library pictures that start-up is about to read, decoded on workers while the user-interface
// thread builds the windows: the picture reader uses them instead of decoding them itself (start-up
// loads the tile set twice, at its saved size and at the size that fits the window). They are let go
// at Drop, with those start-up never read (it chose another picture after all).
#include "C_ResLibrary.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class C_LibraryPicturesAhead {
public:
    // Decodes the named pictures of the library on workers, in this order.
    static void Start(TLibHandle hLibrary, const QStringList& names);
    // The picture decoded ahead (null when the resource is missing or not a picture), waited for while
    // it is being decoded; nothing when it was not asked for or was dropped.
    static std::optional<QImage> Picture(TLibHandle hLibrary, const QString& sName);
    // Lets go of the pictures read so far; those not read yet stay.
    static void DropRead();
    // Stops the decoding that has not begun, waits for what has, and lets go of every picture.
    static void Drop();
    // Pictures asked for that no reader has asked for yet (tests).
    static int Unread();
};
