/*
 * Builds the caption text from two build macros; the edition year and the printed date both come
 * from one parsed release date.
 */
#include "C_ProgramInfo.h"

#include <QLocale>

#if !defined(TESSALINE_VERSION) || !defined(TESSALINE_RELEASE_DATE)
#error "The build names the version and the release date"
#endif

QString fnProgramTitle()
{
    return QStringLiteral("Tessaline");
}

QString fnProgramVersion()
{
    return QStringLiteral(TESSALINE_VERSION);
}

QDate fnProgramReleaseDate()
{
    // The macro has to hold an ISO date such as 2025-06-01; other text gives an invalid date,
    // whose year is 0.
    return QDate::fromString(QStringLiteral(TESSALINE_RELEASE_DATE), Qt::ISODate);
}

QString fnProgramVersionLine()
{
    const QDate released = fnProgramReleaseDate();
    // The date is part of the version text, so it does not follow the user's language.
    const QString date = QLocale(QLocale::English, QLocale::UnitedStates).toString(released, QStringLiteral("MMM d, yyyy"));
    return fnProgramTitle() + QLatin1Char(' ') + QString::number(released.year()) + QStringLiteral(" - Version ") + fnProgramVersion()
           + QStringLiteral(" - ") + date;
}
