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

// The winnable deal of one shuffle number, replayed; Failed also when dealing reports an error.
TReplay replayWinnableDeal(const TLayoutSource& layout, const QString& shuffleNumber)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, positions(layout));
    engine.m_sShuffleNumber = shuffleNumber;
    if (!engine.fnShuffleTilesWinnable(nullptr, 1, 5))
        return TReplay::Failed;
    return replayPairs(engine, dealOrder(engine));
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
            const QString shuffle = fnNormalizeShuffleNumber(QString::number(7919LL * 1000003LL * (i + 1) + layout.iNumber));
            EXPECT_EQ(replayWinnableDeal(layout, shuffle), TReplay::Cleared) << qPrintable(file) << " shuffle " << qPrintable(shuffle);
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(messages->messages.isEmpty()) << qPrintable(messages->messages.join('\n'));
}

// Deals found by a deeper run (TESSALINE_DEALS=4000) that once left a lone stack last, with one free
// tile: the construction then splits a pair across two steps and the deal cannot be cleared.
TEST(LayoutWinnable, DealsThatOnceEndedOnALoneStackClear)
{
    ScopedRecordingMessages messages;
    const struct {
        const char* file;
        const char* shuffle;
    } cases[] = {
        {"00000-standard.txt", "6968740906160"},
        {"00030-stairs.txt", "0332598997824"},
        {"00030-stairs.txt", "0823578470758"},
        {"00030-stairs.txt", "0839416518272"},
        {"00030-stairs.txt", "6477761433256"},
    };
    for (const auto& c : cases) {
        TLayoutSource layout;
        QStringList errors;
        ASSERT_TRUE(fnReadLayoutSourceFile(QDir(QStringLiteral(TESSALINE_LAYOUTS_DIR)).filePath(QString::fromLatin1(c.file)), layout, errors))
            << qPrintable(errors.join('\n'));
        EXPECT_EQ(replayWinnableDeal(layout, QString::fromLatin1(c.shuffle)), TReplay::Cleared) << c.file << " shuffle " << c.shuffle;
    }
    EXPECT_TRUE(messages->messages.isEmpty()) << qPrintable(messages->messages.join('\n'));
}
