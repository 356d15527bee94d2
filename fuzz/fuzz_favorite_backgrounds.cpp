// The favourite backgrounds of the random rotation ("rnd_cfg.dat"): the input is the file, then after
// each NUL byte a background's text, its first character giving its mark ("y" a favourite). The file
// reads for every background; every entry written reads back with its own mark, whatever its text; the
// favourite-backgrounds window's OK without a change keeps every mark.
#include "C_BackgroundCatalogue.h"
#include "C_RandomBackgroundSettings.h"
#include "CodePage1252.h"
#include "FuzzSupport.h"
#include "FuzzWindows.h"
#include "TMahJong_interface.h"
#include "Jong_RandomBackgroundFiles.h"
#include "TfrmJFavoriteBackgrounds.h"

#include <QDir>
#include <QPushButton>
#include <QSet>

namespace {

QList<bool> marks(const QList<TFavoriteBackground>& backgrounds)
{
    QList<bool> list;
    for (const TFavoriteBackground& background : backgrounds)
        list << background.bFavorite;
    return list;
}

// The same list, every mark at the default a missing entry has.
QList<TFavoriteBackground> unmarked(QList<TFavoriteBackground> backgrounds)
{
    for (TFavoriteBackground& background : backgrounds)
        background.bFavorite = true;
    return backgrounds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStartWindows();
    const QList<QByteArray> parts = fuzz::fnBytes(data, size).split('\0');
    fuzz::fnClearDataFolder();
    fuzz::fnWriteInput(QDir(fuzz::fnDataFolder()).relativeFilePath(fnRandomBackgroundConfigFile()), parts.value(0));

    // The catalogue's pictures, then the texts of the input as the player's own pictures (each text
    // once: two entries of one text cannot hold two marks).
    QList<TFavoriteBackground> backgrounds;
    QSet<QString> texts;
    for (const TBackgroundCategory& category : C_BackgroundCatalogue::Categories())
        for (const TBackgroundEntry& entry : category.entries)
            if (C_BackgroundCatalogue::IsBackgroundTag(entry.iTag) && !texts.contains(entry.sText)) {
                texts.insert(entry.sText);
                backgrounds << TFavoriteBackground{entry.sText, entry.iTag, true};
            }
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString sText = fn8BitToStr(parts.at(i).mid(1));
        if (sText.isEmpty() || texts.contains(sText))
            continue;
        texts.insert(sText);
        backgrounds << TFavoriteBackground{sText, kBackgroundTagOwnPicture, parts.at(i).startsWith('y')};
    }

    QList<TFavoriteBackground> read = unmarked(backgrounds);
    C_RandomBackgroundSettings::Load(read);
    if (C_RandomBackgroundSettings::Save(backgrounds)) {
        read = unmarked(backgrounds);
        C_RandomBackgroundSettings::Load(read);
        FUZZ_CHECK(marks(read) == marks(backgrounds));
    }

    fuzz::fnWriteInput(QDir(fuzz::fnDataFolder()).relativeFilePath(fnRandomBackgroundConfigFile()), parts.value(0));
    TfrmJFavoriteBackgrounds form(fuzz::fnEngine(), Qt::white);
    form.fnAddTreeViewItems();
    form.fnFormCreate();
    const QList<TFavoriteBackground> shown = form.Backgrounds();
    form.btnOK->click();
    read = unmarked(shown);
    C_RandomBackgroundSettings::Load(read);
    FUZZ_CHECK(marks(read) == marks(shown));
    return 0;
}
