// The player's own backgrounds ([Customized backgrounds] of the settings) and the random rotation's
// settings: the input is the settings file, then after a NUL byte the favourites file "rnd_cfg.dat",
// then after another a picture's path to add. The list reads as keys without gaps; a picture added is
// found again under its key and its deletion gives the list back; the background picker lists each
// own picture once; the rotation leaves a background the board can draw.
#include "C_CustomizedBackgrounds.h"
#include "C_ResPicture.h"
#include "C_TIni.h"
#include "CodePage1252.h"
#include "FuzzSupport.h"
#include "FuzzWindows.h"
#include "TMahJong_interface.h"
#include "Jong_Preferences.h"
#include "Jong_RandomBackgroundFiles.h"
#include "TfrmJSelectBackground.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

const QString kPreference = QStringLiteral("Preference");

QStringList ownValues()
{
    QStringList values;
    for (const QString& key : C_CustomizedBackgrounds::Keys())
        values << C_CustomizedBackgrounds::Value(key);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStartWindows();
    fuzz::fnOwnPicturePath();
    const QList<QByteArray> parts = fuzz::fnBytes(data, size).split('\0');
    fuzz::fnClearDataFolder();
    fuzz::fnWriteInput(QDir(fuzz::fnDataFolder()).relativeFilePath(C_TIni().FileName()), parts.value(0));
    if (parts.size() > 1)
        fuzz::fnWriteInput(QDir(fuzz::fnDataFolder()).relativeFilePath(fnRandomBackgroundConfigFile()), parts.value(1));

    const QStringList keys = C_CustomizedBackgrounds::Keys();
    FUZZ_CHECK(keys.size() <= C_CustomizedBackgrounds::kMaxPictures);
    for (int i = 0; i < keys.size(); ++i)
        FUZZ_CHECK(keys.at(i) == C_CustomizedBackgrounds::KeyOf(i) && !C_CustomizedBackgrounds::Value(keys.at(i)).isEmpty());
    const QStringList values = ownValues();

    if (parts.size() > 2) {
        const QString sPicture = QFileInfo(QLatin1Char('/') + fn8BitToStr(parts.value(2))).absoluteFilePath();
        QString sKey;
        if (!QFileInfo(sPicture).fileName().isEmpty() && C_CustomizedBackgrounds::Add(sPicture, sKey)) {
            FUZZ_CHECK(C_CustomizedBackgrounds::Keys() == keys + QStringList{sKey});
            FUZZ_CHECK(TMahJong_graphic::fnTreeCustomBackgroundToFileName(C_CustomizedBackgrounds::Value(sKey)) == sPicture);
            FUZZ_CHECK(C_CustomizedBackgrounds::Delete(sKey));
            FUZZ_CHECK(ownValues() == values);
        }
    }

    TMahJong_interface& jong = fuzz::fnEngine();
    {
        TfrmJSelectBackground picker(jong);
        picker.SelectCategory(QStringLiteral("Customized"));
        FUZZ_CHECK(picker.FslCardSets.size() == keys.size());
    }

    fnReadPreferences(jong);
    jong.m_bRandomBackground = true;
    jong.fnRandomBackGround();
    FUZZ_CHECK(!jong.m_bmpSaveBackground.isNull());
    if (jong.m_bBackgroundCustomized)
        FUZZ_CHECK(fnAppIsAValidImage(C_TIni().ReadString(kPreference, QStringLiteral("Customized_Background"), QString())));
    return 0;
}
