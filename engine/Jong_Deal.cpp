// The deal order from a shuffle number, a new shuffle number, and the plain (preview) deal.
#include "Jong_Deal.h"

#include "C_Random.h"
#include "C_TMessages.h"
#include "TMahJong_Base.h"

#include <algorithm>

namespace {
bool isDecimalDigits(const QString& s)
{
    // True for an empty string too, so callers that need a number must also look at the length.
    // Only the characters 0 to 9 pass, not the digits of other scripts.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
} // namespace

bool fnIsValidShuffleNumber(const QString& s)
{
    return s.size() == kShuffleDigits && isDecimalDigits(s);
}

QString fnNormalizeShuffleNumber(const QString& s)
{
    if (!isDecimalDigits(s))
        return QString();
    // "42" becomes "0000000000042", an empty string becomes thirteen zeros, and a longer number
    // keeps its last 13 digits.
    return (QString(kShuffleDigits, QLatin1Char('0')) + s).right(kShuffleDigits);
}

// The search starts at iPosition itself and runs to one end of the deck. When that side is full it
// restarts at slot 0 going up, whatever the direction, so the fallback is the lowest empty slot
// and not the nearest one.
int fnl_CardsPosit(const std::vector<int>& deck, int iPosition, bool bForward)
{
    const int size = static_cast<int>(deck.size());
    if (size == 0)
        return -1;
    iPosition = std::clamp(iPosition, 0, size - 1);
    if (bForward) {
        for (int i = iPosition; i < size; ++i)
            if (deck[i] == 0)
                return i;
    } else {
        for (int i = iPosition; i >= 0; --i)
            if (deck[i] == 0)
                return i;
    }
    for (int i = 0; i < size; ++i)
        if (deck[i] == 0)
            return i;
    return -1;
}

// Deals in 13 rounds, one per digit, each placing 36 numbers that share one label, which fills the
// 468 slots. The result depends on the digits alone, so changing any step here changes the deal of
// existing shuffle numbers.
std::vector<int> fnGameNumber2Deck(const QString& sShuffleNumber)
{
    const QString s = fnNormalizeShuffleNumber(sShuffleNumber);
    if (s.isEmpty())
        return {};
    // digit(i): the i-th character (1-based) as a number.
    auto digit = [&s](int i) { return s.at(i - 1).unicode() - '0'; };
    const auto& groups = fnDealGroupTable();
    const auto& steps = fnDealStepTable();

    std::vector<int> deck(kDealDeckSize, 0);
    std::vector<int> labels;
    for (int i = 1; i <= 13; ++i)
        labels.push_back(i);

    // The starting slot comes from digits 2, 6 and 12 and can be as high as 999; the wrap in the
    // inner loop brings it into the deck.
    int p = digit(2) * 100 + digit(6) * 10 + digit(12);
    int a = 1, b = 7, c = 13;
    for (int k = 1; k <= kShuffleDigits; ++k) {
        const int d = digit(k);
        const bool bForward = d == 0;

        QString t;
        // Nine digits in each case: up to round 10 the four digits from k on are left out (k = 1
        // leaves digits 5 to 13), later a run of nine is taken (k = 11 takes digits 3 to 11).
        if (k <= 10)
            t = s.left(k - 1) + s.mid(k + 3);
        else
            t = s.mid(k - 9, 9);
        const int g = static_cast<int>(t.toLongLong() % 13);

        int r = (digit(a) * 100 + digit(b) * 10 + digit(c)) % 13;
        const int last = static_cast<int>(labels.size()) - 1;
        // The list of labels shrinks by one each round while r still runs from 0 to 12, so an r
        // past the end is moved to the last or the first label left.
        if (r > last)
            r = bForward ? last : 0;
        const int label = labels[r];
        labels.erase(labels.begin() + r);
        // The three digit positions move on together and go from 13 back to 1.
        a = a % 13 + 1;
        b = b % 13 + 1;
        c = c % 13 + 1;

        p -= d;
        for (int j = 1; j <= 36; ++j) {
            p += steps[d][j - 1];
            if (p >= kDealDeckSize)
                p %= kDealDeckSize;
            else if (p < 0)
                p = 0;
            // Group 3, label 5 and j = 6 give 2 * 13 + 5 + 52 = 83. Each block of four entries
            // covers its own 52 numbers, and each label is used in one round only, so no number
            // comes twice.
            const int v = (groups[g][j - 1] - 1) * 13 + label + 52 * ((j - 1) / 4);
            // p itself moves to the slot found, so the next step counts from there.
            if (deck[p] != 0)
                p = fnl_CardsPosit(deck, p, bForward);
            if (p >= 0)
                deck[p] = v;
        }
    }
    return deck;
}

bool fnGameNumber2Tiles(int iTilesNum, std::vector<int>& tiles, const QString& sShuffleNumber)
{
    tiles.clear();
    if (iTilesNum < 0 || iTilesNum > kJongMaxTiles) {
        Util1::fnMsg(QStringLiteral("E:N2T01 - Error Tiles Number. 0 - %1").arg(iTilesNum));
        return false;
    }
    tiles.reserve(iTilesNum);
    // Smaller boards use the same deck with the higher numbers left out, which keeps the order of
    // the rest.
    for (int n : fnGameNumber2Deck(sShuffleNumber))
        if (n <= iTilesNum)
            tiles.push_back(n);
    // A number that is not digits gives an empty deck, which is noticed here when tiles were asked
    // for.
    if (static_cast<int>(tiles.size()) != iTilesNum) {
        Util1::fnMsg(QStringLiteral("E:N2T01 - Error Tiles Number. %1 - %2").arg(tiles.size()).arg(iTilesNum));
        tiles.clear();
        return false;
    }
    return true;
}

bool fnGameNumber2TilesArray(int iTilesNum, QStringList& sl, const QString& sShuffleNumber)
{
    sl.clear();
    std::vector<int> tiles;
    const bool ok = fnGameNumber2Tiles(iTilesNum, tiles, sShuffleNumber);
    for (int n : tiles)
        sl.append(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    return ok;
}

void TMahJong_Base::fnRandomGameNumber()
{
    // 64-bit factors, because the product can pass the range of a 32-bit int.
    const qint64 a = fnRandom(9999999);
    const qint64 b = fnRandom(999999);
    // A whole number, never exponent form: the product stays below 10^13.
    m_sShuffleNumber = (QString(kShuffleDigits, QLatin1Char('0')) + QString::number(a * b)).right(kShuffleDigits);
}

// Works in two passes over the same scan order: the first numbers the tiles and counts their
// cells, the second writes the new values. The k-th tile met receives the k-th number of the deal.
bool TMahJong_Base::fnShuffleTiles()
{
    std::vector<int> numbers;
    if (!fnGameNumber2Tiles(m_iTilesTotal, numbers, m_sShuffleNumber))
        return false;

    // A tile is known by its anchor value; number the tiles in the order their first cell is met.
    constexpr int kIds = kCellOtherBase - kCellAnchorBase;
    std::vector<int> tileIndex(kIds, -1);
    std::vector<int> cellCount(kIds, 0);
    std::vector<int> firstSeen;
    auto identity = [](int v) {
        // The other cells of a tile are shifted down to their anchor's value, so all its cells
        // share one index; -1 means the cell belongs to no numbered tile.
        const int id = v > kCellOtherBase ? v - kCellAnchorBase : v;
        return id > kCellAnchorBase && id < kCellOtherBase ? id - kCellAnchorBase : -1;
    };
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= kJongGridSize; ++x) {
            if (!fnColumnHoldsCells(level, x, kJongGridSize))
                continue;
            for (int y = 1; y <= kJongGridSize; ++y) {
                const int v = m_iGridTile01[level][x][y];
                if (v <= kCellAnchorBase)
                    continue;
                const int id = identity(v);
                if (id < 0)
                    continue;
                if (tileIndex[id] < 0) {
                    if (firstSeen.size() >= numbers.size()) {
                        // Checked before anything is written, so the board stays as it was.
                        Util1::fnMsg(QStringLiteral("E:ST01 - Error Tiles Count"));
                        return false;
                    }
                    tileIndex[id] = static_cast<int>(firstSeen.size());
                    firstSeen.push_back(id);
                }
                ++cellCount[id];
            }
        }

    // Each cell is rewritten once and its old value is read just before, so identity() still finds
    // the index given in the first pass.
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= kJongGridSize; ++x) {
            if (!fnColumnHoldsCells(level, x, kJongGridSize))
                continue;
            for (int y = 1; y <= kJongGridSize; ++y) {
                int& cell = m_iGridTile01[level][x][y];
                const int id = cell > kCellAnchorBase ? identity(cell) : -1;
                if (id < 0)
                    continue;
                const int n = numbers[tileIndex[id]];
                cell = cell < kCellOtherBase ? n + kCellAnchorBase : n + kCellOtherBase;
            }
        }

    // From here on the board is already dealt: false reports a wrong count but does not restore
    // the old values.
    bool clean = true;
    if (firstSeen.size() != numbers.size()) {
        Util1::fnMsg(QStringLiteral("E:ST02 - Error Tiles Count"));
        clean = false;
    }
    for (int id : firstSeen)
        if (cellCount[id] != 4) {
            Util1::fnMsg(QStringLiteral("E:ST03 - Error Tiles Count: %1 n.: %2").arg(id + kCellAnchorBase).arg(cellCount[id]));
            clean = false;
            // One message is enough, so only the first tile without exactly four cells is named.
            break;
        }
    return clean;
}
