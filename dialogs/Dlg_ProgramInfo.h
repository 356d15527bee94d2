#pragma once
// The build's title, version and release date, as the About box shows them.
#include <QDate>
#include <QString>

QString fnProgramVersion();
QDate fnProgramReleaseDate();
// "Tessaline 2025 - Version 1.0 - Jun 1, 2025": title with edition year, version and release date.
QString fnProgramVersionLine();
