/*
 * Groups the free tiles by matching key, then keeps flags for the tiles and pairs that two growing
 * texts name. Text reaches the flags either by scanning what was added since the last read or
 * directly as a record is appended. Pairs of two values from one bucket go into that bucket's
 * square table, others into a hash set. Queries for 4-digit values look only at the flags, so
 * fnSync has to run after the texts change elsewhere and before the next query or append.
 */
#include "TJongMatchSearch.h"

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The number of 4 digits at sText[i..i+3], or -1.
int fourDigits(const QString& sText, qsizetype i)
{
    // No bounds check here: both scanning loops stop early enough for four characters to remain.
    int n = 0;
    for (qsizetype k = i; k < i + 4; ++k) {
        const QChar c = sText.at(k);
        if (!isDigit(c))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// The same key for both orders: 1005 with 1002 and 1002 with 1005 both give 10021005. Keys are
// distinct only while both values are 0..9999, and then fit 32 bits.
uint32_t pairKey(int iTile1, int iTile2)
{
    const auto low = static_cast<uint32_t>(std::min(iTile1, iTile2));
    const auto high = static_cast<uint32_t>(std::max(iTile1, iTile2));
    return low * 10000u + high;
}

// "a" t1 "b" t2, both tiles 0..9999 as 4 digits (tile values are 1001..1999).
void appendRecord(QString& sText, int iTile1, int iTile2)
{
    // Digits are filled from the last place back, so 57 becomes "0057" and a record is exactly ten
    // characters.
    char record[10] = {'a', 0, 0, 0, 0, 'b', 0, 0, 0, 0};
    for (int i = 4, a = iTile1, b = iTile2; i >= 1; --i, a /= 10, b /= 10) {
        record[i] = static_cast<char>('0' + a % 10);
        record[i + 5] = static_cast<char>('0' + b % 10);
    }
    sText.append(QLatin1StringView(record, 10));
}

bool isFourDigitValue(int iTile)
{
    return iTile >= 0 && iTile <= 9999;
}

QString tileText(int iTile)
{
    return QStringLiteral("%1").arg(iTile, 4, 10, QLatin1Char('0'));
}

// A record of a value that is no tile value (never met on a board), written as the text form would.
void appendOddRecord(QString& sText, int iTile1, int iTile2)
{
    sText += QLatin1Char('a') + tileText(iTile1) + QLatin1Char('b') + tileText(iTile2);
}

// fnTilesOfKey returns a reference, so its empty answer must outlive the call.
const std::vector<int> kNoTiles;

} // namespace

TJongMatchSearch::TJongMatchSearch(const TMahJong_Base& engine, const std::vector<TJongAnchor>& freeTiles)
    : m_slotOfValue(kSlottedValues), m_matchTiles(kValues, 0)
{
    m_keys.reserve(freeTiles.size());
    m_values.reserve(freeTiles.size());
    for (size_t i = 0; i < freeTiles.size(); ++i) {
        const int key = engine.fnTile2Rank(freeTiles[i].value);
        m_keys.push_back(key);
        m_values.push_back(freeTiles[i].value);
        // A negative key still has its entries in m_keys and m_values, keeping them aligned with
        // freeTiles, but joins no bucket.
        if (key < 0)
            continue;
        auto [it, added] = m_bucketOfKey.try_emplace(key, static_cast<int>(m_buckets.size()));
        if (added)
            m_buckets.emplace_back();
        TBucket& bucket = m_buckets[it->second];
        bucket.tiles.push_back(static_cast<int>(i));
        const int value = freeTiles[i].value;
        // A repeated value shares its first slot: values 1005, 1005 and 1006 under one key give
        // three tiles but two slots, and so a table of four flags.
        if (value >= 0 && value < kSlottedValues && m_slotOfValue[value].bucket < 0) {
            m_slotOfValue[value] = {it->second, static_cast<int>(bucket.values.size())};
            bucket.values.push_back(value);
        }
    }
    // Sized only once all values are known, because their count is the row length of the table.
    for (TBucket& bucket : m_buckets)
        bucket.pairs.assign(bucket.values.size() * bucket.values.size(), 0);
}

const std::vector<int>& TJongMatchSearch::fnTilesOfKey(int iKey) const
{
    const auto it = m_bucketOfKey.find(iKey);
    return it == m_bucketOfKey.end() ? kNoTiles : m_buckets[it->second].tiles;
}

TJongMatchSearch::TSlot TJongMatchSearch::fl_SlotOf(int iTile) const
{
    return iTile >= 0 && iTile < kSlottedValues ? m_slotOfValue[iTile] : TSlot{};
}

void TJongMatchSearch::fnSync(const QString& sMatches, const QString& sPairs)
{
    // Change is detected by length alone, so between calls a text may be extended at its end or
    // cut, not rewritten at equal length.
    if (sMatches.size() != m_matchesRead)
        fl_ReadMatches(sMatches);
    if (sPairs.size() != m_pairsRead)
        fl_ReadPairs(sPairs);
}

void TJongMatchSearch::fl_ReadMatches(const QString& sMatches)
{
    if (sMatches.size() < m_matchesRead) {
        std::fill(m_matchTiles.begin(), m_matchTiles.end(), 0);
        m_matchesRead = 0;
    }
    // A 4-digit run may have begun in the part already read.
    for (qsizetype i = std::max<qsizetype>(0, m_matchesRead - 3); i + 4 <= sMatches.size(); ++i)
        if (const int tile = fourDigits(sMatches, i); tile >= 0)
            m_matchTiles[tile] = 1;
    m_matchesRead = sMatches.size();
}

void TJongMatchSearch::fl_ReadPairs(const QString& sPairs)
{
    if (sPairs.size() < m_pairsRead) {
        for (TBucket& bucket : m_buckets)
            std::fill(bucket.pairs.begin(), bucket.pairs.end(), 0);
        m_otherPairs.clear();
        m_pairsRead = 0;
    }
    // A 10-character record may have up to nine characters in the part already read. With 25 read
    // and 30 present, the starts tried are 16 to 20.
    for (qsizetype i = std::max<qsizetype>(0, m_pairsRead - 9); i + 10 <= sPairs.size(); ++i) {
        if (sPairs.at(i) != QLatin1Char('a') || sPairs.at(i + 5) != QLatin1Char('b'))
            continue;
        const int tile1 = fourDigits(sPairs, i + 1);
        const int tile2 = fourDigits(sPairs, i + 6);
        if (tile1 >= 0 && tile2 >= 0)
            fl_MarkPair(tile1, tile2);
    }
    m_pairsRead = sPairs.size();
}

bool TJongMatchSearch::fnMatchesHoldTile(const QString& sMatches, int iTile) const
{
    // The flags cover 0..9999 only; other values are looked up in the text itself.
    if (!isFourDigitValue(iTile))
        return sMatches.contains(tileText(iTile));
    return m_matchTiles[iTile] != 0;
}

void TJongMatchSearch::fl_MarkPair(int iTile1, int iTile2)
{
    const TSlot a = fl_SlotOf(iTile1), b = fl_SlotOf(iTile2);
    if (a.bucket >= 0 && a.bucket == b.bucket) {
        TBucket& bucket = m_buckets[a.bucket];
        const size_t k = bucket.values.size();
        // Both orders are set, so fnPairsHold needs a single lookup.
        bucket.pairs[a.slot * k + b.slot] = bucket.pairs[b.slot * k + a.slot] = 1;
    } else {
        m_otherPairs.insert(pairKey(iTile1, iTile2));
    }
}

bool TJongMatchSearch::fnPairsHold(const QString& sPairs, int iTile1, int iTile2) const
{
    if (!isFourDigitValue(iTile1) || !isFourDigitValue(iTile2)) {
        const QString t1 = tileText(iTile1), t2 = tileText(iTile2);
        return sPairs.contains(QLatin1Char('a') + t1 + QLatin1Char('b') + t2)
               || sPairs.contains(QLatin1Char('a') + t2 + QLatin1Char('b') + t1);
    }
    const TSlot a = fl_SlotOf(iTile1), b = fl_SlotOf(iTile2);
    // This test must stay the same as in fl_MarkPair, or a pair would be sought where it was not
    // stored.
    if (a.bucket >= 0 && a.bucket == b.bucket)
        return m_buckets[a.bucket].pairs[a.slot * m_buckets[a.bucket].values.size() + b.slot] != 0;
    return !m_otherPairs.empty() && m_otherPairs.count(pairKey(iTile1, iTile2)) != 0;
}

void TJongMatchSearch::fnAppendMatch(QString& sMatches, int iTile1, int iTile2)
{
    if (!isFourDigitValue(iTile1) || !isFourDigitValue(iTile2)) {
        appendOddRecord(sMatches, iTile1, iTile2);
        // An odd value can contain several 4-digit runs, as 12345 holds 1234 and 2345, so the new
        // text is scanned.
        fl_ReadMatches(sMatches);
        return;
    }
    appendRecord(sMatches, iTile1, iTile2);
    // A record opens with a letter, so no 4-digit run crosses into it from the text before.
    m_matchTiles[iTile1] = m_matchTiles[iTile2] = 1;
    // Counts the whole text as read, so anything added elsewhere must have been synced before this
    // append or it would be skipped.
    m_matchesRead = sMatches.size();
}

void TJongMatchSearch::fnAppendPair(QString& sPairs, int iTile1, int iTile2)
{
    if (!isFourDigitValue(iTile1) || !isFourDigitValue(iTile2)) {
        appendOddRecord(sPairs, iTile1, iTile2);
        fl_ReadPairs(sPairs);
        return;
    }
    appendRecord(sPairs, iTile1, iTile2);
    // Neither can an "a", 4 digits, "b", 4 digits pattern start before a new record and end inside it.
    fl_MarkPair(iTile1, iTile2);
    m_pairsRead = sPairs.size();
}
