/*
 * Makes Qt fall back to DejaVu Sans where one of three named fonts is missing.
 */
#include "C_FontSubstitutions.h"

#include <QFont>
#include <QString>

void fnInstallFontSubstitutions()
{
    for (const char* name : {"Lucida Grande", "Lucida Sans Unicode", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(name), QStringLiteral("DejaVu Sans"));
}
