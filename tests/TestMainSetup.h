#pragma once
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

// Every test run gets its own data folder, so no test touches the player's real files.
inline QTemporaryDir& testDataHome()
{
    static QTemporaryDir dir;
    return dir;
}

inline void prepareTestEnvironment()
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("XDG_DATA_HOME", testDataHome().path().toUtf8());
}
