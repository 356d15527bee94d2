#include "BoardFixture.h"
#include "Jong_Deal.h"
#include "LayoutSource.h"
#include "RecordingMessageService.h"
#include "WinnableReplay.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
std::vector<TTilePos> positions(const TLayoutSource& layout)
{
    std::vector<TTilePos> tiles;
    for (const TLayoutTile& t : layout.vTiles)
        tiles.push_back({t.iLevel, t.iX, t.iY});
    return tiles;
}
}

// Every game of pairs must be clearable by the winnable deal: replaying each deal in the order the
// shuffle built it clears the board for every shuffle number tried.
TEST(LayoutWinnable, EveryGameOfPairsClearsForTwentyShuffleNumbers)
{
    ScopedRecordingMessages messages;
    const QDir folder(qEnvironmentVariable("TESSALINE_LAYOUTS_DIR", QStringLiteral(TESSALINE_LAYOUTS_DIR)));
    int checked = 0;
    for (const QString& file : folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        TLayoutSource layout;
        QStringList errors;
        ASSERT_TRUE(fnReadLayoutSourceFile(folder.filePath(file), layout, errors)) << qPrintable(errors.join('\n'));
        if (layout.eRules != ELayoutRules::Pairs)
            continue;
        ++checked;
        // TESSALINE_DEALS adds more shuffle numbers for a deeper check by hand.
        for (int i = 0; i < qEnvironmentVariableIntValue("TESSALINE_DEALS") + 20; ++i) {
            TMahJong_Base engine;
            fnBuildBoard(engine, positions(layout));
            engine.m_sShuffleNumber = fnNormalizeShuffleNumber(QString::number(7919LL * 1000003LL * (i + 1) + layout.iNumber));
            ASSERT_TRUE(engine.fnShuffleTilesWinnable(nullptr, 1, 5)) << qPrintable(file);
            EXPECT_EQ(replayPairs(engine, dealOrder(engine)), TReplay::Cleared)
                << qPrintable(file) << " shuffle " << qPrintable(engine.m_sShuffleNumber);
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(messages->messages.isEmpty()) << qPrintable(messages->messages.join('\n'));
}
