/*
 * Reads and writes the favourite marks of the backgrounds, keyed by their text. Load changes only
 * entries whose tag is a background tag, and Save writes only those.
 */
#include "C_RandomBackgroundSettings.h"

#include "C_BackgroundCatalogue.h"
#include "C_Files.h"
#include "C_RandomBackgroundFile.h"
#include "C_TMessages.h"
#include "Jong_RandomBackgroundFiles.h"

#include <QHash>

void C_RandomBackgroundSettings::Load(QList<TFavoriteBackground>& backgrounds)
{
    // Each text as written; a text the file holds only in another case is matched as the settings
    // reader matches keys.
    QHash<QString, QString> exact;
    // When texts differ only in case, the first in the file wins here; in the exact table a
    // repeated text keeps its last value.
    QHash<QString, QString> folded;
    for (const TRandomBackgroundEntry& entry : C_RandomBackgroundFile::Read(fnRandomBackgroundConfigFile())) {
        exact.insert(entry.sText, entry.sValue);
        if (!folded.contains(entry.sText.toCaseFolded()))
            folded.insert(entry.sText.toCaseFolded(), entry.sValue);
    }
    for (TFavoriteBackground& background : backgrounds)
        if (C_BackgroundCatalogue::IsBackgroundTag(background.iTag)) {
            // The exact text goes first, then the case-folded one, then "y". The test is
            // case-sensitive: "y 12" marks a favourite, "Y 12" or an empty value does not.
            const QString value = exact.value(background.sText, folded.value(background.sText.toCaseFolded(), QStringLiteral("y")));
            background.bFavorite = value.startsWith(QLatin1Char('y'));
        }
}

bool C_RandomBackgroundSettings::Save(const QList<TFavoriteBackground>& backgrounds)
{
    QList<TRandomBackgroundEntry> entries;
    for (const TFavoriteBackground& background : backgrounds)
        if (C_BackgroundCatalogue::IsBackgroundTag(background.iTag))
            entries << TRandomBackgroundEntry{background.sText, (background.bFavorite ? QStringLiteral("y ") : QStringLiteral("n "))
                                                                    + QString::number(background.iTag)};
    if (!C_RandomBackgroundFile::Write(fnRandomBackgroundConfigFile(), entries)) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + fnRandomBackgroundConfigFile());
        return false;
    }
    // Reached only once the marks are written, so a failure here returns false with the new marks
    // already stored.
    if (!fnWriteFileAtomic(fnRandomBackgroundStateFile(), QByteArray())) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + fnRandomBackgroundStateFile());
        return false;
    }
    return true;
}
