// Layout and saved-game files: the text reader with its checks, then the engine's load of the same bytes.
// A file that loads writes back and loads to the same contents; a refused file leaves the engine as it was.
#include "FuzzSupport.h"
#include "TMahJong_Base.h"
#include "Jong_LayoutFileFormat.h"

namespace {

bool sameContents(const TJongLayoutFile& a, const TJongLayoutFile& b)
{
    return a.header == b.header && a.rules == b.rules && a.sHints == b.sHints && a.sSnapshot == b.sSnapshot && a.slUndo == b.slUndo
        && a.slRedo == b.slRedo;
}

QString engineState(TMahJong_Base& e)
{
    QString grid;
    const int gridMax = e.m_iGridMax;
    e.m_iGridMax = kJongGridSize;
    e.fl_SaveGrid(grid);
    e.m_iGridMax = gridMax;
    return grid + QStringLiteral("|%1 %2 %3 %4 %5 %6 %7 %8|").arg(e.m_iGameNum).arg(e.m_iTotalScore).arg(e.m_iTilesTotal).arg(e.m_iTilesLeft)
                      .arg(e.m_iReshuffleScore).arg(e.m_iRule_Match_Num).arg(e.m_iTotalMoves).arg(e.m_sShuffleNumber)
        + e.m_slUndo.join(QLatin1Char('|')) + e.m_slRedo.join(QLatin1Char('|')) + e.m_sScoreType;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    const QByteArray bytes = fuzz::fnBytes(data, size);

    TJongLayoutFile file;
    if (fnParseLayoutLines(fnDecodeLayoutLines(bytes), file) == ELayoutFileError::None) {
        const QStringList written = fnLayoutFileLines(file);
        const QByteArray encoded = fnEncodeLayoutLines(written);
        TJongLayoutFile again;
        FUZZ_CHECK(fnParseLayoutLines(fnDecodeLayoutLines(encoded), again) == ELayoutFileError::None);
        // Unless the writer had to replace a character that would scramble into a line end, nothing changes.
        if (fnDecodeLayoutLines(encoded) == written)
            FUZZ_CHECK(sameContents(file, again));
    }

    static TMahJong_Base* engine = nullptr;
    if (!engine) {
        engine = new TMahJong_Base;
        engine->m_iScreenWidth = engine->m_iWidthMaxCanvas = 1920;
        engine->m_iScreenHeight = engine->m_iHeightMaxCanvas = 1080;
    }
    const QString path = fuzz::fnWriteInput(QStringLiteral("game.mjg"), bytes);
    const QString before = engineState(*engine);
    if (!engine->fnLoadLayout(kStartSavedGame, path, -1))
        FUZZ_CHECK(engineState(*engine) == before);
    return 0;
}
