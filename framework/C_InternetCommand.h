#pragma once
#include <QString>

// Opens a web address in the default browser ("HTTP"); "EMAIL" does nothing; other kinds are an error.
void fnExecuteInternetCommand(const QString& kind, const QString& address);
QString fnGetHeaderFontName();
