#include "BoardFixture.h"
#include "Jong_Deal.h"
#include "LayoutSource.h"
#include "RecordingMessageService.h"
#include "WinnableReplay.h"

#include <QDir>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
std::vector<TTilePos> positions(const TLayoutSource& layout)
{
    std::vector<TTilePos> tiles;
    for (const TLayoutTile& t : layout.vTiles)
        tiles.push_back({t.iLevel, t.iX, t.iY});
    return tiles;
}

QString layoutsFolder()
{
    return qEnvironmentVariable("TESSALINE_LAYOUTS_DIR", QStringLiteral(TESSALINE_LAYOUTS_DIR));
}

// The winnable deal of one shuffle number, replayed; Failed also when dealing reports an error. The
// engine is reused: building the board clears its grid, and a fresh engine costs far more than a deal.
TReplay replayWinnableDeal(TMahJong_Base& engine, const std::vector<TTilePos>& tiles, const QString& shuffleNumber)
{
    fnBuildBoard(engine, tiles);
    engine.m_sShuffleNumber = shuffleNumber;
    if (!engine.fnShuffleTilesWinnable(nullptr, 1, 5))
        return TReplay::Failed;
    return replayPairs(engine, dealOrder(engine));
}

// The layout files of games of pairs, one test case each. A file that cannot be read is a case too,
// so that it fails.
std::vector<std::string> pairsLayoutFiles()
{
    std::vector<std::string> files;
    const QDir folder(layoutsFolder());
    for (const QString& file : folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        TLayoutSource layout;
        QStringList errors;
        if (!fnReadLayoutSourceFile(folder.filePath(file), layout, errors) || layout.eRules == ELayoutRules::Pairs)
            files.push_back(file.toStdString());
    }
    return files;
}

std::string testNameOf(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.substr(0, info.param.rfind('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
}

// Every game of pairs must be clearable by the winnable deal: replaying each deal in the order the
// shuffle built it clears the board for every shuffle number tried.
class LayoutWinnable : public ::testing::TestWithParam<std::string> {};

TEST_P(LayoutWinnable, EveryDealOfTwentyShuffleNumbersClears)
{
    ScopedRecordingMessages messages;
    const QString file = QString::fromStdString(GetParam());
    TLayoutSource layout;
    QStringList errors;
    ASSERT_TRUE(fnReadLayoutSourceFile(QDir(layoutsFolder()).filePath(file), layout, errors)) << qPrintable(errors.join('\n'));
    ASSERT_EQ(layout.eRules, ELayoutRules::Pairs);
    const std::vector<TTilePos> tiles = positions(layout);
    TMahJong_Base engine;
    // TESSALINE_DEALS adds more shuffle numbers for a deeper check by hand.
    for (int i = 0; i < qEnvironmentVariableIntValue("TESSALINE_DEALS") + 20; ++i) {
        const QString shuffle = fnNormalizeShuffleNumber(QString::number(7919LL * 1000003LL * (i + 1) + layout.iNumber));
        EXPECT_EQ(replayWinnableDeal(engine, tiles, shuffle), TReplay::Cleared) << qPrintable(file) << " shuffle " << qPrintable(shuffle);
    }
    EXPECT_TRUE(messages->messages.isEmpty()) << qPrintable(messages->messages.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(PairsLayouts, LayoutWinnable, ::testing::ValuesIn(pairsLayoutFiles()), testNameOf);

// Deals found by a deeper run (TESSALINE_DEALS=4000) that once left a lone stack last, with one free
// tile: the construction then splits a pair across two steps and the deal cannot be cleared.
TEST(LayoutWinnableDeals, DealsThatOnceEndedOnALoneStackClear)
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
    TMahJong_Base engine;
    for (const auto& c : cases) {
        TLayoutSource layout;
        QStringList errors;
        ASSERT_TRUE(fnReadLayoutSourceFile(QDir(QStringLiteral(TESSALINE_LAYOUTS_DIR)).filePath(QString::fromLatin1(c.file)), layout, errors))
            << qPrintable(errors.join('\n'));
        EXPECT_EQ(replayWinnableDeal(engine, positions(layout), QString::fromLatin1(c.shuffle)), TReplay::Cleared) << c.file << " shuffle " << c.shuffle;
    }
    EXPECT_TRUE(messages->messages.isEmpty()) << qPrintable(messages->messages.join('\n'));
}
