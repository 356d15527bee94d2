#pragma once
// The folder of the built program and libpavane.so. CTest names it in TESSALINE_TEST_BIN; a test binary
// started by hand falls back to the build folder it was built in.
#include <QString>

inline QString fnTestBinFolder()
{
    const QString folder = qEnvironmentVariable("TESSALINE_TEST_BIN");
    return folder.isEmpty() ? QStringLiteral(TESSALINE_DEFAULT_TEST_BIN) : folder;
}
