#pragma once
// Keeps the picture loader's workers busy, to show what the windows do while pictures are still
// being decoded off the user-interface thread.
#include "C_PictureLoader.h"

#include <QSemaphore>
#include <QStringList>

// One job per key, each holding a worker until hold is released once for it.
inline void fnHoldPictureLoader(QSemaphore& hold, const QStringList& keys)
{
    for (const QString& key : keys)
        C_PictureLoader::Instance().Request(key, [&hold] {
            hold.acquire();
            return QImage();
        }, nullptr, [](const QImage&) {});
}
