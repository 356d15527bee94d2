#pragma once
// Library pictures that start-up is about to read, decoded on workers while the user-interface
// thread builds the windows: the picture reader takes each one instead of decoding it again. What
// is never taken (start-up chose another picture after all) is let go at Drop.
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
    // it is being decoded; nothing when it was not asked for, was taken already, or was dropped.
    static std::optional<QImage> Take(TLibHandle hLibrary, const QString& sName);
    // Stops the decoding that has not begun, waits for what has, and lets go of what was not taken.
    static void Drop();
    // Pictures asked for and not taken yet (tests).
    static int Waiting();
};
