/*
 * Keeps the player's choice of backgrounds for random use in an ini file, one entry for each
 * background under its text. Save writes "y" or "n" followed by the tag, as in "y 12", and Load
 * looks only at the first letter. Entries whose tag is not a background are passed over by both.
 */
#include "C_RandomBackgroundSettings.h"

#include "C_BackgroundCatalogue.h"
#include "C_Files.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "Jong_RandomBackgroundFiles.h"

namespace {
const QString kSection = QStringLiteral("Backgrounds");
}

void C_RandomBackgroundSettings::Load(QList<TFavoriteBackground>& backgrounds)
{
    const C_TIniFile ini(fnRandomBackgroundConfigFile());
    // A background with no entry yet counts as chosen, because the default is "y".
    for (TFavoriteBackground& background : backgrounds)
        if (C_BackgroundCatalogue::IsBackgroundTag(background.iTag))
            background.bFavorite = ini.ReadString(kSection, background.sText, QStringLiteral("y")).startsWith(QLatin1Char('y'));
}

bool C_RandomBackgroundSettings::Save(const QList<TFavoriteBackground>& backgrounds)
{
    C_TIniFile ini(fnRandomBackgroundConfigFile());
    // Without this, entries of backgrounds no longer in the list would stay in the file.
    ini.EraseSection(kSection);
    for (const TFavoriteBackground& background : backgrounds)
        if (C_BackgroundCatalogue::IsBackgroundTag(background.iTag))
            ini.WriteString(kSection, background.sText,
                            (background.bFavorite ? QStringLiteral("y ") : QStringLiteral("n ")) + QString::number(background.iTag));
    if (!ini.UpdateFile()) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + ini.FileName());
        return false;
    }
    // The state file is emptied only once the new choice has been written.
    if (!fnWriteFileAtomic(fnRandomBackgroundStateFile(), QByteArray())) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + fnRandomBackgroundStateFile());
        return false;
    }
    return true;
}
