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
    // One argument of its own and no shell, so the address cannot become a command. A page that
    // does not open is told, with its address, so the player can open it another way.
    const auto unopened = [url](const QString& sWhy) {
        kvo_fm::fnMsg(QStringLiteral("The web page could not be opened:\n") + url + QStringLiteral("\n\n") + sWhy);
    };
    const auto failed = [unopened] { unopened(QStringLiteral("\"xdg-open\" could not open it in a web browser.")); };
    if (!C_TApplication::Launch(QStringLiteral("xdg-open"), {url}, failed))
        unopened(QStringLiteral("The program \"xdg-open\" (package \"xdg-utils\") is missing or could not be started."));
}

QString fnGetHeaderFontName()
{
    return QStringLiteral("Lucida Grande");
}
