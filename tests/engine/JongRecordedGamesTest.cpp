// Recorded games pin the match search, the hints and the winnable deal: every step of a game played
// by a fixed script (deal, search, hints with and without a selected tile, a reshuffle, taking the
// hinted tiles off) is written as a transcript, and the transcript must equal the one recorded in
// tests/engine/data/recorded-games.txt. The hint history, the counts and both match texts are what
// saved games store and the scorer reads, so a faster search has to give them character for character.
//
// To record the transcripts again (only when a change of results is intended):
//   TESSALINE_RECORD_GAMES=1 build/bin/test_engine --gtest_filter='JongRecordedGames.*'
#include "BoardFixture.h"
#include "LayoutSourceBoards.h"
#include "RecordingMessageService.h"

#include "QtTestPrinters.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <map>

namespace {

// One scripted game. The name becomes the section header in the data file, so it must be unique:
// two boards of one name would be merged into one map entry on reading and the count of
// transcripts would no longer agree.
struct TRecordedBoard {
    const char* name;
    std::vector<TTilePos> tiles;
    int matchNum;
    // 1 turns on the rules of a memory game, 0 plays with ordinary matching.
    int showFaces;
    // Decides the deal: the same number on the same board gives the same tiles, without which a
    // transcript could not be repeated.
    const char* shuffleNumber;
};

std::vector<TRecordedBoard> recordedBoards()
{
    const std::vector<TTilePos> standard = fnBuiltInLayout(kStandardLayout);
    return {
        {"standard", standard, 2, 0, "4711081512345"},
        {"standard-b", standard, 2, 0, "9081726354091"},
        {"standard-memory-keys", standard, 2, 1, "1357924680135"},
        {"standard-threes", standard, 3, 0, "4711081512345"},
        {"standard-fours", standard, 4, 0, "2718281828459"},
        {"largest", fnBuiltInLayout(kLargestBuiltInLayout), 2, 0, "3141592653589"},
        {"all-free-432", fnAllFreeLayout(432), 2, 0, "4711081512345"},
        {"all-free-432-fours", fnAllFreeLayout(432), 4, 0, "1618033988749"},
        {"all-free-144-threes", fnAllFreeLayout(144), 3, 0, "1414213562373"},
    };
}

QString digest(const QString& text)
{
    // 16 hex digits are the first 8 bytes of the hash. They keep the long match lists out of most
    // lines, at the price that a difference shows only that a list changed, not where.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QString tilesInScanOrder(const TMahJong_Base& engine)
{
    QStringList numbers;
    // An anchor cell holds 1000 plus the tile number, so a value of 1064 is written as 64. Levels
    // 1 to 5 are read in one pass.
    for (const TJongAnchor& t : engine.fnListAnchors(1, 5, 200, 200))
        numbers << QString::number(t.value - 1000);
    return numbers.join(QLatin1Char(' '));
}

// The outcome of one search with its four tile slots. A pair needs only two of them, and the
// unused ones are written to the transcript as well.
struct TSearch {
    bool found;
    int tiles[4];
    QString text() const
    {
        return QStringLiteral("%1 %2,%3,%4,%5").arg(found).arg(tiles[0]).arg(tiles[1]).arg(tiles[2]).arg(tiles[3]);
    }
};

TSearch search(TMahJong_Base& engine, int iType, bool bRecount)
{
    // The braces set all slots to 0 first, so a slot the search does not fill gives the same text
    // in each run instead of a random value.
    TSearch s{};
    s.found = engine.fl_SuggestAMove(iType, s.tiles[0], s.tiles[1], s.tiles[2], s.tiles[3], bRecount);
    return s;
}

// The controller's list of the tiles still on the board, for a reshuffle.
QStringList remainingTiles(const TMahJong_Base& engine)
{
    QStringList tiles;
    // The numbers are padded to four digits, so tile 7 becomes "0007", the form in which the
    // engine takes a list of tiles to deal.
    for (const TJongAnchor& t : engine.fnListAnchors(1, 5, 200, 200))
        tiles << QStringLiteral("%1").arg(t.value - 1000, 4, 10, QLatin1Char('0'));
    return tiles;
}

// Plays one board to its end and returns the transcript. The order of the calls within a step is
// part of what is recorded: the full search sets the counts and lists, the hint with a selected
// tile reads the pair list, and the plain hint supplies the tiles to take off. The loop ends at
// the first step without a hint.
QStringList playRecordedGame(const TRecordedBoard& board)
{
    ScopedRecordingMessages recorder;
    QStringList out;
    TMahJong_Base engine;
    engine.m_iRule_Match_Num = board.matchNum;
    engine.m_iRule_Show_Faces = board.showFaces;
    fnBuildBoard(engine, board.tiles);
    engine.m_sShuffleNumber = QString::fromLatin1(board.shuffleNumber);
    out << QStringLiteral("tiles %1").arg(board.tiles.size());
    out << QStringLiteral("deal %1 %2").arg(engine.fnShuffleTilesWinnable(nullptr, 1, 5)).arg(tilesInScanOrder(engine));

    for (int step = 0;; ++step) {
        const QString at = QString::number(step) + QLatin1Char(' ');
        const TSearch moves = search(engine, 2, true);
        out << at + QStringLiteral("search %1 matches %2 total %3 left %4 list %5 pairs %6")
                        .arg(moves.text())
                        .arg(engine.m_iMatchesNum)
                        .arg(engine.m_iSuggestTotal)
                        .arg(engine.m_iTilesLeft)
                        .arg(digest(engine.m_sMatchList), digest(engine.m_sPairList));
        // The lists are written out in full at the start, at step 7 and whenever a single match is
        // left. Other steps rely on the digests.
        if (step == 0 || step == 7 || engine.m_iMatchesNum == 1) {
            out << at + QStringLiteral("list ") + engine.m_sMatchList;
            out << at + QStringLiteral("pairs ") + engine.m_sPairList;
        }

        // A hint with one tile selected, every third step: the second tile of one of the pairs.
        const int pairRecords = static_cast<int>(engine.m_sPairList.size()) / 10;
        // Holds for steps 1, 4, 7 and so on. The test for records also keeps the modulo below from
        // dividing by zero.
        if (step % 3 == 1 && pairRecords > 0) {
            // A record in the pair list takes 10 characters and its second tile is the four digits
            // from offset 6. With 12 records, step 4 picks record 20 % 12 = 8 and reads from
            // character 86.
            engine.m_iTileSelected01 = engine.m_sPairList.mid(10 * ((step * 5) % pairRecords) + 6, 4).toInt();
            // Steps 1, 4, 7 and 10 start from 1, 0, 3 and 2, so the selected-tile hint is tried
            // from four different positions.
            engine.m_iSuggestNum = step % 4;
            const TSearch selected = search(engine, 1, false);
            out << at + QStringLiteral("selected %1 hint %2 num %3").arg(engine.m_iTileSelected01).arg(selected.text()).arg(engine.m_iSuggestNum);
            // The selection must be cleared, or the plain hint below would still be asked for the
            // selected tile.
            engine.m_iTileSelected01 = -1;
        }

        // Runs from 0 up to and including the number of matches: with 3 matches the steps cycle
        // through 0, 1, 2 and 3, so the value one past the last index is covered too.
        engine.m_iSuggestNum = engine.m_iMatchesNum > 0 ? step % (engine.m_iMatchesNum + 1) : 0;
        const TSearch hint = search(engine, 1, false);
        out << at + QStringLiteral("hint %1 num %2 history %3").arg(hint.text()).arg(engine.m_iSuggestNum).arg(digest(engine.m_sPreviousSuggestMoves));
        // Leaves after the line is written, so the transcript also holds the search that found
        // nothing.
        if (!hint.found)
            break;

        // The remaining tiles are listed before the deal overwrites them. The hint of this step
        // belongs to the old deal, so its tiles stay on the board and step 11 searches the new
        // one.
        if (step == 10) {
            const QStringList remaining = remainingTiles(engine);
            const bool dealt = engine.fnShuffleTilesWinnable(&remaining, 1, 5);
            out << at + QStringLiteral("reshuffle %1 %2").arg(dealt).arg(tilesInScanOrder(engine));
            continue;
        }

        for (int tile : hint.tiles) {
            // Slots without a tile are skipped, which lets one loop serve pairs, threes and fours.
            if (tile <= 0)
                continue;
            int left, top, level, x, y;
            // fnTileToXY fills the coordinates that fnDeleteTile needs, so it has to come first. A
            // failure goes into the transcript and so shows up as a difference from the recording.
            if (!engine.fnTileToXY(tile, left, top, level, x, y) || !engine.fnDeleteTile(level, x, y, false))
                out << at + QStringLiteral("could not take off %1").arg(tile);
        }
    }
    out << QStringLiteral("history ") + engine.m_sPreviousSuggestMoves;
    out << QStringLiteral("suggest total %1 left %2").arg(engine.m_iSuggestTotal).arg(engine.m_iTilesLeft);
    out << QStringLiteral("messages ") + recorder->messages.join(QLatin1Char('|'));
    return out;
}

// Deals alone: level by level (memory games) and a deal of the remaining tiles of a half-played board.
QStringList recordedLevelDeals(const TRecordedBoard& board)
{
    ScopedRecordingMessages recorder;
    QStringList out;
    TMahJong_Base engine;
    engine.m_iRule_Match_Num = board.matchNum;
    // Set to 1 whatever the board says, since the deal by level belongs to the memory game.
    // playAll calls this only for boards with showFaces 0.
    engine.m_iRule_Show_Faces = 1;
    fnBuildBoard(engine, board.tiles);
    engine.m_sShuffleNumber = QString::fromLatin1(board.shuffleNumber);
    out << QStringLiteral("levels %1 %2").arg(engine.fnShuffleMemoryLevels()).arg(tilesInScanOrder(engine));
    out << QStringLiteral("messages ") + recorder->messages.join(QLatin1Char('|'));
    return out;
}

QString recordedFilePath()
{
    // The macro must be a string literal, as it is joined to the file name at compile time.
    return QStringLiteral(TESSALINE_ENGINE_TEST_DATA "/recorded-games.txt");
}

// The transcripts of the file, by board name ("[name]" lines open each board).
std::map<QString, QStringList> readRecorded()
{
    std::map<QString, QStringList> boards;
    QFile file(recordedFilePath());
    // A file that cannot be opened gives an empty map, which the test reports as a wrong number of
    // transcripts.
    if (!file.open(QIODevice::ReadOnly))
        return boards;
    QString current;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            current = line.mid(1, line.size() - 2);
        else if (!current.isEmpty() && !line.isEmpty())
            boards[current] << line;
    }
    return boards;
}

std::vector<std::pair<QString, QStringList>> playAll()
{
    std::vector<std::pair<QString, QStringList>> all;
    for (const TRecordedBoard& board : recordedBoards()) {
        all.emplace_back(QString::fromLatin1(board.name), playRecordedGame(board));
        // Four of the nine boards qualify, which makes 13 transcripts in all. The suffix keeps the
        // level deal apart from the game on the same board.
        if (board.matchNum == 2 && board.showFaces == 0)
            all.emplace_back(QString::fromLatin1(board.name) + QStringLiteral("-levels"), recordedLevelDeals(board));
    }
    return all;
}

} // namespace

TEST(JongRecordedGames, SameHintsTextsAndDealsAsRecorded)
{
    // The layouts are checked first, so that a missing or changed one is reported as such and not
    // as a difference in some game.
    ASSERT_FALSE(fnBuiltInLayout(kStandardLayout).empty());
    ASSERT_EQ(fnBuiltInLayout(kLargestBuiltInLayout).size(), 316u);
    const auto played = playAll();
    // Any value that is not empty starts recording, even "0".
    if (!qEnvironmentVariableIsEmpty("TESSALINE_RECORD_GAMES")) {
        // QSaveFile replaces the old recording only on commit, so a run that fails before that
        // leaves it intact.
        QSaveFile file(recordedFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const auto& [name, lines] : played)
            file.write(('[' + name + "]\n" + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1());
        ASSERT_TRUE(file.commit());
        // Leaves the test as skipped, so a recording run does not count as a passed comparison.
        GTEST_SKIP() << "recorded " << recordedFilePath().toStdString();
    }
    const auto recorded = readRecorded();
    // Together with the lookup by name below, equal counts rule out sections in the file that no
    // board plays any more.
    ASSERT_EQ(recorded.size(), played.size());
    for (const auto& [name, lines] : played) {
        const auto it = recorded.find(name);
        ASSERT_NE(it, recorded.end()) << name.toStdString();
        const QStringList& expected = it->second;
        // The lengths must agree before the loop uses one index for both lists.
        ASSERT_EQ(lines.size(), expected.size()) << name.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            ASSERT_EQ(lines[i], expected[i]) << name.toStdString() << " line " << i;
    }
}
