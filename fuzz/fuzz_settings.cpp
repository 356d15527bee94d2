// The settings file: every section and key read, numbers read with and without their ranges, numbered
// keys and window places. A key written and saved leaves every other key reading as it did.
#include "C_IniTextRoutines.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TScreen.h"
#include "FuzzSupport.h"

#include <QHash>

// Stores the input as a settings file and takes a snapshot of its values before the range,
// numbering and window-place checks. One key is then written through a second C_TIniFile, and a
// third reads the path again, so the snapshot is compared with what was saved, not with the
// writer's memory.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    const QString path = fuzz::fnWriteInput(QStringLiteral("cnfg.dat"), fuzz::fnBytes(data, size));
    QHash<QString, QString> before;
    {
        C_TIniFile ini(path);
        for (const QString& section : ini.ReadSections())
            for (const QString& key : ini.ReadSection(section))
                before.insert(section.toCaseFolded() + QLatin1Char('\n') + key.toCaseFolded(), ini.ReadString(section, key, QString()));
        for (const QString& section : ini.ReadSections()) {
            for (const QString& key : ini.ReadSection(section)) {
                // A stored 250 may come back as the default -7 or as a number within -100..100,
                // but not as 250.
                const int value = ini.ReadInteger(section, key, -7, -100, 100);
                FUZZ_CHECK(value == -7 || (value >= -100 && value <= 100));
            }
        }
        // Four digits number at most 10000 keys, 0000 to 9999; the two digits below give at most
        // 100.
        FUZZ_CHECK(ini.ReadNumberedValues(QStringLiteral("Favorite Games"), QStringLiteral("Game"), 4).size() <= 10000);
        FUZZ_CHECK(C_TIni().ReadNumberedValues(QStringLiteral("Last Played Games"), QStringLiteral("Game0"), 2).size() <= 100);
    }
    int left = 0, top = 0;
    bool visible = false;
    fnFormRestorePosition(path, QStringLiteral("frmJMain"), left, top, visible, 800, 600);
    FUZZ_CHECK(left >= -kScreenPlaceLimit && left <= kScreenPlaceLimit && top >= -kScreenPlaceLimit && top <= kScreenPlaceLimit);

    {
        C_TIniFile ini(path);
        ini.WriteString(QStringLiteral("Fuzz Section"), QStringLiteral("Fuzz_Key"), QStringLiteral("written"));
        // Without a successful save there is nothing to compare, so the input ends here.
        if (!ini.UpdateFile())
            return 0;
    }
    C_TIniFile reread(path);
    FUZZ_CHECK(reread.ReadString(QStringLiteral("Fuzz Section"), QStringLiteral("Fuzz_Key"), QString()) == QStringLiteral("written"));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString section = it.key().section(QLatin1Char('\n'), 0, 0);
        const QString key = it.key().section(QLatin1Char('\n'), 1);
        // The input may have held this key with another value, which the write replaced.
        if (section == QStringLiteral("fuzz section") && key == QStringLiteral("fuzz_key"))
            continue;
        // The snapshot used an empty default, so a lost key needs a different one here to be told
        // from an empty value.
        FUZZ_CHECK(reread.ReadString(section, key, QStringLiteral("<missing>")) == it.value());
    }
    return 0;
}
