#pragma once
// The program's title, version and release date: the version and the date come from the build
// (the project's VERSION and release date in the top CMakeLists.txt), so the caption and the About
// box cannot disagree.
#include <QDate>
#include <QString>

// "Tessaline".
QString fnProgramTitle();
// "1.2".
QString fnProgramVersion();
QDate fnProgramReleaseDate();
// "Tessaline 2025 - Version 1.2 - Jun 1, 2025": title with edition year, version and release date.
QString fnProgramVersionLine();
