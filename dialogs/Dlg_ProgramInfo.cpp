#include "Dlg_ProgramInfo.h"

#include <QLocale>

#ifndef TESSALINE_VERSION
#define TESSALINE_VERSION "1.0"
#endif

QString fnProgramVersion()
{
    return QStringLiteral(TESSALINE_VERSION);
}

QDate fnProgramReleaseDate()
{
    return QDate(2025, 6, 1);
}

QString fnProgramVersionLine()
{
    const QDate released = fnProgramReleaseDate();
    // The date is part of the version text, so it does not follow the user's language.
    const QString date = QLocale(QLocale::English, QLocale::UnitedStates).toString(released, QStringLiteral("MMM d, yyyy"));
    return QStringLiteral("Tessaline ") + QString::number(released.year()) + QStringLiteral(" - Version ") + fnProgramVersion() +
           QStringLiteral(" - ") + date;
}
