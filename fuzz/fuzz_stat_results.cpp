// "stat.dat", the per-game results: records read as far as they parse; the update after a game writes a
// whole record that reads back as written, and leaves every other record as it was.
#include "FuzzSupport.h"
#include "StatFuzz.h"
#include "TStatIniText.h"
#include "TStatRecord.h"

// Works on the real file in the data folder rather than on a copy in memory, so the folder is
// cleared first and the later reads go through the path the input was written to.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    fuzz::fnClearDataFolder();
    const QString path = fuzz::fnWriteInput(QStringLiteral("stat.dat"), fuzz::fnBytes(data, size));
    TMahJong_Base& engine = fuzz::fnStatEngine();
    TMahJong_Statistics stats(engine);
    int values[8] = {};
    qint64 total = 0;
    // The values are not checked, since the input may hold anything; the call only has to return.
    stats.fnReadStatisSingle(nullptr, 7, QStringLiteral("Ann"), values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                             values[7], total);

    QStringList others;
    {
        // This reader lives only inside the block, so the state before the update is gathered
        // before stat.dat is touched. Game 00007 of Ann is left out because it is the one record
        // the update may change.
        const TStatIniText before(path);
        for (const QString& section : before.ReadSections())
            for (const QString& key : before.ReadSectionKeys(section))
                if (section != QStringLiteral("00007") || key != QStringLiteral("Ann"))
                    others << section + QLatin1Char('\n') + key + QLatin1Char('=') + before.ReadString(section, key, QString());
    }
    stats.fnUpdateStatis(true);
    const TStatIniText after(path);
    if (!after.Readable())
        return 0;
    const QString record = after.ReadString(QStringLiteral("00007"), QStringLiteral("Ann"), QString());
    // An empty text means there is no such record, which is accepted; length and round trip count
    // only for one that is present.
    if (!record.isEmpty()) {
        FUZZ_CHECK(record.size() == TStatRecord::kLength);
        FUZZ_CHECK(TStatRecord::fnFromText(record).fnText() == record);
    }
    for (const QString& other : others) {
        const QString section = other.section(QLatin1Char('\n'), 0, 0);
        const QString rest = other.section(QLatin1Char('\n'), 1);
        // Only section and key are cut out again. The value is read anew and the whole line
        // compared, so "00003\nBob=1=2" still works with a '=' in its value.
        const QString key = rest.section(QLatin1Char('='), 0, 0);
        FUZZ_CHECK(section + QLatin1Char('\n') + key + QLatin1Char('=') + after.ReadString(section, key, QString()) == other);
    }
    return 0;
}
