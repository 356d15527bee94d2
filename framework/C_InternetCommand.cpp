#include "C_InternetCommand.h"

#include "C_TApplication.h"
#include "C_TMessages.h"

void fnExecuteInternetCommand(const QString& kind, const QString& address)
{
    if (kind.compare(QStringLiteral("EMAIL"), Qt::CaseInsensitive) == 0)
        return;
    if (kind.compare(QStringLiteral("HTTP"), Qt::CaseInsensitive) != 0) {
        kvo_fm::fnMsg(QStringLiteral("Error in parameters"));
        return;
    }
    QString url = address;
    if (!url.startsWith(QStringLiteral("http://")) && !url.startsWith(QStringLiteral("https://")))
        url.prepend(QStringLiteral("http://"));
    // One argument of its own and no shell, so the address cannot become a command.
    C_TApplication::Launch(QStringLiteral("xdg-open"), {url});
}

QString fnGetHeaderFontName()
{
    return QStringLiteral("Lucida Grande");
}
