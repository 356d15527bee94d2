// The favourite games in the settings file ([Favorite Games], "Game0000" = "01" + number + name), with
// one custom layout in the catalogue. Each favourite is read once, as a game number; the list read,
// written back by numbers or by names, reads back the same, and the favourites window's OK without a
// change keeps it. The settings' other keys stay as they were.
#include "C_FavoriteGames.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "FuzzSupport.h"
#include "FuzzWindows.h"
#include "TfrmJFavorite.h"
#include "TMahJong_Base.h"

#include <QDir>
#include <QHash>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace {

const QString kFavorites = QStringLiteral("Favorite Games");

// Every key of the settings file but the favourites', by section and key (case-folded).
QHash<QString, QString> otherSettings()
{
    QHash<QString, QString> values;
    const C_TIniFile ini(C_TIni().FileName());
    for (const QString& section : ini.ReadSections())
        if (section.compare(kFavorites, Qt::CaseInsensitive) != 0)
            for (const QString& key : ini.ReadSection(section))
                values.insert(section.toCaseFolded() + QLatin1Char('\n') + key.toCaseFolded(), ini.ReadString(section, key, QString()));
    return values;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStartWindows();
    static TMahJong_Base* engine = [] {
        auto* base = new TMahJong_Base;
        int iGame = 0;
        if (!base->fnCustomGame_SaveName(QStringLiteral("Castle"), iGame))
            fuzz::fnFail("the catalogue could not be written", __FILE__, __LINE__);
        return base;
    }();
    fuzz::fnWriteInput(QDir(fuzz::fnDataFolder()).relativeFilePath(C_TIni().FileName()), fuzz::fnBytes(data, size));
    const QHash<QString, QString> others = otherSettings();

    const QList<int> games = fnReadFavoriteGameNumbers();
    FUZZ_CHECK(QSet<int>(games.cbegin(), games.cend()).size() == games.size());
    for (int iGame : games)
        FUZZ_CHECK(iGame >= 0 && iGame <= 99999);
    QStringList numbers;
    QStringList names;
    fnReadFavoritesToList(*engine, numbers, false);
    fnReadFavoritesToList(*engine, names, true);
    FUZZ_CHECK(numbers.size() == games.size());

    QStringList again;
    if (fnSaveFavoritesToList(*engine, numbers, false)) {
        fnReadFavoritesToList(*engine, again, false);
        FUZZ_CHECK(again == numbers);
    }
    if (fnSaveFavoritesToList(*engine, names, true)) {
        fnReadFavoritesToList(*engine, again, true);
        FUZZ_CHECK(again == names);
    }
    {
        TfrmJFavorite form(*engine);
        form.btnOK->click();
        fnReadFavoritesToList(*engine, again, true);
        FUZZ_CHECK(sorted(again) == sorted(names));
    }
    FUZZ_CHECK(otherSettings() == others);
    return 0;
}
