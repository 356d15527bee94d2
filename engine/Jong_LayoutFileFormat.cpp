/*
 * Converts layouts and saved games between file bytes, plain text lines and a TJongLayoutFile.
 * Reading goes from fnReadLayoutFileBytes through fnDecodeLayoutLines to fnParseLayoutLines, which
 * passes the header, rules, hints, snapshot and undo records to their own checks; writing goes
 * from fnLayoutFileLines to fnEncodeLayoutLines. The first line stays plain and each later one is
 * scrambled by itself, so lines must be split at CR LF before they are unscrambled. The text is
 * made of fixed-width columns, so the writer and the parser of a line must change together.
 */
#include "Jong_LayoutFileFormat.h"

#include "C_Files.h"
#include "CodePage1252.h"
#include "Jong_Deal.h"
#include "Jong_LayoutKey.h"
#include "LineScramble.h"
#include "Util1.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

const QString kUndoStart = QStringLiteral("[Un_St]");
const QString kUndoEnd = QStringLiteral("[Un_En]");
const QString kRedoStart = QStringLiteral("[Re_St]");
const QString kRedoEnd = QStringLiteral("[Re_En]");
constexpr int kUndoHead = 10;
constexpr int kUndoScores = 24;
constexpr int kUndoMovePieces = 4;
constexpr int kGridCells = 200;

// A header number held inside its column, so that fnIntToStrZero never fills the column with "*".
QString fl_HeaderNumber(int iValue, int iWidth)
{
    qint64 iMax = 1;
    for (int i = 0; i < iWidth; ++i)
        iMax *= 10;
    const qint64 iHigh = iMax - 1;
    // The minus sign takes one column: a width of 4 allows -999 to 9999.
    const qint64 iLow = -(iMax / 10 - 1);
    return fnIntToStrZero(static_cast<int>(qBound(iLow, qint64(iValue), iHigh)), iWidth);
}

// A score field: a number within the score limit.
std::optional<int> fl_ScoreField(const QString& s)
{
    const std::optional<int> v = fnParseLayoutNumber(s);
    if (!v || *v < -kLayoutScoreLimit || *v > kLayoutScoreLimit)
        return std::nullopt;
    return v;
}

bool fl_IsDigits(const QString& s)
{
    // An empty field is not a number, so a line that is too short fails here instead of reading as
    // 0.
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool fl_IsBlanks(const QString& s)
{
    // An empty string counts as blank; the undo check tests the length of the record before it
    // asks.
    for (const QChar c : s)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// A fixed-width field of digits (no sign, no blanks) inside [iLow, iHigh].
std::optional<int> fl_DigitsField(const QString& s, int iLow, int iHigh)
{
    if (!fl_IsDigits(s))
        return std::nullopt;
    // The fields read this way are at most four characters wide, so toInt cannot overflow.
    const int v = s.toInt();
    if (v < iLow || v > iHigh)
        return std::nullopt;
    return v;
}

// The number the n characters from p spell in digits, or -1 when one is not a digit.
int fl_DigitsAt(const QChar* p, int n)
{
    // Reads n characters without looking for the end of the text, so the caller must have checked
    // the length. A minus sign is not a digit, which keeps -1 free as the failure value.
    int value = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

qint32 fl_CellKey(int iLevel, int iX, int iY)
{
    // Coordinates go up to 200, so the factor 201 gives each place its own key: level 1, column 2,
    // row 3 is (201 + 2) * 201 + 3 = 40806. Sorting by key orders cells by level, column and row.
    return (iLevel * (kGridCells + 1) + iX) * (kGridCells + 1) + iY;
}

bool fl_IsAnchor(int v)
{
    // An anchor is the top left cell of a tile: 1000 plus the tile number, or -1 for a tile
    // without a number.
    return (v > 1000 && v < 2000) || v == -1;
}

int fl_OtherOf(int iAnchor)
{
    // Tile 12 has the anchor 1012 and 2012 in its three other cells; an unnumbered tile has -1 and
    // -2.
    return iAnchor == -1 ? -2 : iAnchor + 1000;
}

// One 12-character record of a move: level, column, row and the anchor value of a tile.
bool fl_IsMovePiece(const QString& s)
{
    // The column and row stop at 199 because the tile reaches one cell further. Unlike a snapshot,
    // a move needs a numbered tile, so -1 is refused.
    return fl_DigitsField(s.mid(0, 2), 1, 5) && fl_DigitsField(s.mid(2, 3), 1, kGridCells - 1)
        && fl_DigitsField(s.mid(5, 3), 1, kGridCells - 1) && fl_DigitsField(s.mid(8, 4), 1001, 1000 + kLayoutMaxTileNumber);
}

// The lines of one block ("[Un_St]" .. "[Un_En]") starting at index i; i moves past the block.
bool fl_ReadBlock(const QStringList& slLines, qsizetype& i, const QString& sStart, const QString& sEnd, QStringList& slRecords)
{
    if (i >= slLines.size() || slLines.at(i) != sStart)
        return false;
    // On failure i and slRecords may already have changed, so the caller has to drop both. A block
    // without its end marker fails when the lines run out.
    for (++i; i < slLines.size(); ++i) {
        if (slLines.at(i) == sEnd) {
            ++i;
            return true;
        }
        if (!fnIsValidUndoRecord(slLines.at(i)))
            return false;
        slRecords << slLines.at(i);
    }
    return false;
}

} // namespace

std::optional<QByteArray> fnReadLayoutFileBytes(const QString& sPath)
{
    const qint64 iSize = fnFileSize(sPath);
    // The size is tested before reading, so an oversized file is not loaded into memory.
    if (iSize < 0 || iSize > kLayoutMaxFileSize)
        return std::nullopt;
    bool bRead = false;
    QByteArray bytes = fnReadWholeFile(sPath, &bRead);
    if (!bRead)
        return std::nullopt;
    return bytes;
}

// ---------------------------------------------------------------- lines and byte forms

QByteArray fnScrambleLayoutLine(const QString& sPlain)
{
    const QByteArray key = fnJongLayoutKey();
    QByteArray scrambled = fnEncStr(fnStrTo8Bit(sPlain), key);
    // Scrambling can produce CR LF by chance, which would cut the line in two when the file is
    // split. The CR is then replaced by a "?" scrambled with the key byte of that position, and
    // the character that stood there is lost. A CR in the last place can stay: followed by the
    // separator it makes CR CR LF, and the split falls at the second CR.
    for (qsizetype i = 0; i + 1 < scrambled.size(); ++i)
        if (scrambled.at(i) == '\r' && scrambled.at(i + 1) == '\n')
            scrambled[i] = fnEncStr(QByteArrayLiteral("?"), key.mid(i % key.size(), 1)).at(0);
    return scrambled;
}

QString fnUnscrambleLayoutLine(const QByteArray& scrambled)
{
    return fn8BitToStr(fnDecStr(scrambled, fnJongLayoutKey()));
}

QByteArray fnEncodeLayoutLines(const QStringList& slPlain)
{
    QByteArray file;
    for (qsizetype i = 0; i < slPlain.size(); ++i) {
        file += i == 0 ? fnStrTo8Bit(slPlain.at(i)) : fnScrambleLayoutLine(slPlain.at(i));
        file += "\r\n";
    }
    return file;
}

QList<QByteArray> fnSplitAtCrLf(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype end = bytes.indexOf("\r\n", start); end >= 0; end = bytes.indexOf("\r\n", start)) {
        lines << bytes.mid(start, end - start);
        start = end + 2;
    }
    // Only text after the last separator makes a further line, so a file that ends in CR LF gets
    // no empty line at its end. Empty lines in between are kept.
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

QStringList fnDecodeLayoutLines(const QByteArray& file)
{
    QStringList slLines;
    const QList<QByteArray> lines = fnSplitAtCrLf(file);
    for (qsizetype i = 0; i < lines.size(); ++i)
        slLines << (i == 0 ? fn8BitToStr(lines.at(i)) : fnUnscrambleLayoutLine(lines.at(i)));
    return slLines;
}

QByteArray fnLayoutFileToResource(const QByteArray& file)
{
    const QString text = fn8BitToStr(file);
    // The resource form is UTF-16 with its byte order mark, low byte first: the letter A becomes
    // 41 00 in hexadecimal.
    QByteArray resource("\xFF\xFE", 2);
    resource.reserve(2 + 2 * text.size());
    for (const QChar c : text) {
        resource += char(c.unicode() & 0xFF);
        resource += char(c.unicode() >> 8);
    }
    return resource;
}

std::optional<QByteArray> fnLayoutResourceToFile(const QByteArray& resource)
{
    // The mark is required and an odd length is refused, since it would leave half a character.
    // The mark alone is valid and gives an empty file.
    if (resource.size() < 2 || resource.size() % 2 != 0 || !resource.startsWith(QByteArray("\xFF\xFE", 2)))
        return std::nullopt;
    QString text;
    text.reserve(resource.size() / 2 - 1);
    for (qsizetype i = 2; i < resource.size(); i += 2)
        text += QChar(char16_t(quint8(resource.at(i)) | (quint8(resource.at(i + 1)) << 8)));
    return fnStrTo8Bit(text);
}

// ---------------------------------------------------------------- writing

QString fnLayoutHeaderText(const TJongLayoutHeader& h)
{
    // The fields add up to 378 characters, and fnParseLayoutHeader finds each one by its column,
    // so none may change its place or width.
    QString s;
    // Only the last digit of the mode is written, which holds the field to one column.
    s.reserve(kLayoutHeaderLength);
    s += QString::number(h.iSaveMode).right(1);
    // These 200 blanks are not read back; they keep the shuffle number at offset 201.
    s += fnStrSpace(200);
    s += fnStrPadR(h.sShuffleNumber, 13);
    s += fnStrPadR(h.sPlayer, 50);
    s += fl_HeaderNumber(h.iSeconds, 6);
    s += fnStrPadR(h.sScoreType, 2);
    // Six fixed zeros that the parser skips; they keep the tile count at column 279.
    s += QStringLiteral("000000");
    s += fl_HeaderNumber(h.iTilesTotal, 4);
    s += h.bCustomLayout ? QLatin1Char('C') : QLatin1Char('S');
    s += fl_HeaderNumber(h.iGameNum, 5);
    s += fl_HeaderNumber(h.iTotalMoves, 6);
    s += fl_HeaderNumber(h.iTotalUndo, 6);
    s += fnLayoutScoreText(h.iScoreUndo);
    s += fl_HeaderNumber(h.iTotalRedo, 6);
    s += fnLayoutScoreText(h.iScoreRedo);
    s += fl_HeaderNumber(h.iTotalSuggestAMove, 6);
    s += fnLayoutScoreText(h.iScoreSuggestAMove);
    s += fl_HeaderNumber(h.iReshuffleNum, 6);
    s += fnLayoutScoreText(h.iReshuffleScore);
    s += fnLayoutScoreText(h.iTotalScore);
    return s;
}

QString fnLayoutRulesText(const TJongLayoutRules& r)
{
    // Six numbers of two columns each, in the order in which fnParseLayoutRules reads them.
    return fl_HeaderNumber(r.iMatchNum, 2) + fl_HeaderNumber(r.iMatchesThereAre, 2) + fl_HeaderNumber(r.iTileDeleteCondition, 2)
        + fl_HeaderNumber(r.iTilesSize, 2) + fl_HeaderNumber(r.iMahJongMatchingType, 2) + fl_HeaderNumber(r.iShowFaces, 2);
}

QString fnLayoutScoreText(int iScore)
{
    // The parser refuses scores beyond the limit, so a larger one is cut to it here and the file
    // can still be read.
    return fnIntToStrZero(qBound(-kLayoutScoreLimit, iScore, kLayoutScoreLimit), 12);
}

QStringList fnLayoutFileLines(const TJongLayoutFile& file)
{
    // Creates the lines before the snapshot as empty strings; those not set below stay empty, and
    // the snapshot appended later lands at index kLayoutSnapshotLine.
    QStringList sl(kLayoutSnapshotLine);
    sl[0] = QStringLiteral("01");
    sl[1] = fnLayoutHeaderText(file.header);
    sl[2] = fnLayoutRulesText(file.rules);
    sl[3] = fl_HeaderNumber(file.iGridX01, 5) + fl_HeaderNumber(file.iGridY01, 5);
    sl[4] = file.sHints;
    // The block markers are written even when there are no records, because the reader requires
    // both blocks.
    sl << file.sSnapshot << kUndoStart << file.slUndo << kUndoEnd << kRedoStart << file.slRedo << kRedoEnd;
    return sl;
}

// ---------------------------------------------------------------- reading

QString fnTrimBlanks(const QString& sText)
{
    return fnLTrim(fnRTrim(sText));
}

std::optional<int> fnParseLayoutNumber(const QString& sText)
{
    const QString s = fnTrimBlanks(sText);
    const bool bNegative = s.startsWith(QLatin1Char('-'));
    const QString digits = bNegative ? s.mid(1) : s;
    // Eighteen digits always fit in 64 bits, so the conversion cannot overflow before the int
    // range is tested. " -12" gives -12, while "+5", "1 2" and a blank field give no value.
    if (!fl_IsDigits(digits) || digits.size() > 18)
        return std::nullopt;
    const qint64 v = (bNegative ? -1 : 1) * digits.toLongLong();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

bool fnParseLayoutHeader(const QString& sLine, TJongLayoutHeader& header)
{
    if (sLine.size() != kLayoutHeaderLength)
        return false;
    // Filled in a local copy, so the caller's header stays as it was when a later field fails.
    TJongLayoutHeader h;
    const QChar mode = sLine.at(0);
    // Modes 1, 2, 3 and 5 are accepted; 4 and any other character fail.
    if (mode != QLatin1Char('1') && mode != QLatin1Char('2') && mode != QLatin1Char('3') && mode != QLatin1Char('5'))
        return false;
    h.iSaveMode = mode.unicode() - '0';
    h.sShuffleNumber = sLine.mid(201, 13);
    if (!fnIsValidShuffleNumber(h.sShuffleNumber))
        return false;
    h.sPlayer = fnTrimBlanks(sLine.mid(214, 50));
    h.sScoreType = sLine.mid(270, 2);
    // Any letter other than C reads as a layout that is not custom.
    h.bCustomLayout = sLine.at(282) == QLatin1Char('C');

    // Column (1-based), width, range, field. Counters fill their columns; scores stay within the score limit.
    struct TNumberField {
        int iColumn;
        int iWidth;
        int iLowest;
        int iHighest;
        int* pValue;
    };
    // The width of the column is the real upper bound for these fields: six columns hold at most
    // 999999.
    constexpr int kWide = std::numeric_limits<int>::max();
    constexpr int kScore = kLayoutScoreLimit;
    const TNumberField fields[] = {
        {265, 6, 0, kWide, &h.iSeconds},
        {279, 4, 0, kWide, &h.iTilesTotal},
        {284, 5, -1, kWide, &h.iGameNum},
        {289, 6, 0, kWide, &h.iTotalMoves},
        {295, 6, 0, kWide, &h.iTotalUndo},
        {301, 12, -kScore, kScore, &h.iScoreUndo},
        {313, 6, 0, kWide, &h.iTotalRedo},
        {319, 12, -kScore, kScore, &h.iScoreRedo},
        {331, 6, 0, kWide, &h.iTotalSuggestAMove},
        {337, 12, -kScore, kScore, &h.iScoreSuggestAMove},
        {349, 6, 0, kWide, &h.iReshuffleNum},
        {355, 12, -kScore, kScore, &h.iReshuffleScore},
        {367, 12, -kScore, kScore, &h.iTotalScore},
    };
    for (const TNumberField& f : fields) {
        // The table counts columns from 1 and mid() from 0, so the seconds at column 265 are read
        // from offset 264.
        const std::optional<int> v = fnParseLayoutNumber(sLine.mid(f.iColumn - 1, f.iWidth));
        if (!v || *v < f.iLowest || *v > f.iHighest)
            return false;
        *f.pValue = *v;
    }
    // The table leaves the tile count open up to 9999, so its real limit is applied here.
    if (h.iTilesTotal > kLayoutMaxTiles)
        return false;
    header = h;
    return true;
}

ELayoutFileError fnParseLayoutRules(const QString& sLine, TJongLayoutRules& rules)
{
    TJongLayoutRules r;
    int* first[] = {&r.iMatchNum, &r.iMatchesThereAre, &r.iTileDeleteCondition, &r.iTilesSize, &r.iMahJongMatchingType};
    bool bNumbers = true;
    int values[5] = {};
    for (int i = 0; i < 5; ++i) {
        const std::optional<int> v = fnParseLayoutNumber(sLine.mid(2 * i, 2));
        bNumbers = bNumbers && v.has_value();
        values[i] = v.value_or(0);
    }
    // All or nothing: if one of the five is not a number, all five keep the defaults of
    // TJongLayoutRules.
    if (bNumbers)
        for (int i = 0; i < 5; ++i)
            *first[i] = values[i];
    // Read apart from the others: a line of only ten characters has no such field and gives 0.
    r.iShowFaces = fnParseLayoutNumber(sLine.mid(10, 2)).value_or(0);

    if (r.iShowFaces != 0 && r.iShowFaces != 1)
        return ELayoutFileError::ShowFacesRule;
    if (r.iTileDeleteCondition != 0 && r.iTileDeleteCondition != 1)
        return ELayoutFileError::DeleteRule;
    // Zero stands for two: "0200010000" passes with iMatchNum 2, iMatchesThereAre 2 and
    // iTileDeleteCondition 1.
    if (r.iMatchesThereAre == 0)
        r.iMatchesThereAre = 2;
    if (r.iMatchNum < 2 || r.iMatchNum > 4 || r.iMatchesThereAre < 0 || r.iTilesSize < 0 || r.iMahJongMatchingType < 0)
        return ELayoutFileError::Damaged;
    rules = r;
    return ELayoutFileError::None;
}

// A record holds level (2), column (3), row (3) and value (4): "010050071012" is the anchor of
// tile 12 on level 1, column 5, row 7, and needs 2012 at (6,7), (5,8) and (6,8). An empty snapshot
// is valid. On failure the caller's list is left empty.
bool fnParseGridSnapshot(const QString& sSnapshot, std::vector<TJongSnapshotCell>& cells)
{
    cells.clear();
    // A tile has four cells, hence at most four records for each tile allowed.
    if (sSnapshot.size() % kLayoutSnapshotRecord != 0 || sSnapshot.size() / kLayoutSnapshotRecord > 4 * kLayoutMaxTiles)
        return false;
    // Read in place: every new game reads a snapshot, and pieces of text for each field cost more
    // than the rest of the deal.
    const qsizetype iRecords = sSnapshot.size() / kLayoutSnapshotRecord;
    std::vector<TJongSnapshotCell> read;
    read.reserve(size_t(iRecords));
    // The cells' keys with their place in `read`, sorted by key for the look-ups below.
    std::vector<std::pair<qint32, int>> byKey;
    byKey.reserve(size_t(iRecords));
    const QChar* record = sSnapshot.constData();
    for (qsizetype i = 0; i < iRecords; ++i, record += kLayoutSnapshotRecord) {
        const int level = fl_DigitsAt(record, 2);
        const int x = fl_DigitsAt(record + 2, 3);
        const int y = fl_DigitsAt(record + 5, 3);
        int value = fl_DigitsAt(record + 8, 4);
        // "-001" and "-002" mark unnumbered tiles and are tested by character, since fl_DigitsAt
        // gives -1 for both. Other values must lie in the anchor range or in the range 1000 above
        // it.
        if (record[8] == u'-' && record[9] == u'0' && record[10] == u'0' && (record[11] == u'1' || record[11] == u'2'))
            value = -(record[11].unicode() - u'0');
        else if (value < 1001 || value > 2000 + kLayoutMaxTileNumber || (value > 1000 + kLayoutMaxTileNumber && value <= 2000))
            return false;
        if (level < 1 || level > 5 || x < 1 || x > kGridCells || y < 1 || y > kGridCells)
            return false;
        byKey.emplace_back(fl_CellKey(level, x, y), int(i));
        read.push_back({level, x, y, value});
    }
    std::sort(byKey.begin(), byKey.end());
    // After sorting, two records for the same place are neighbours, so one pass finds duplicates.
    for (size_t k = 1; k < byKey.size(); ++k)
        if (byKey[k].first == byKey[k - 1].first)
            return false;
    auto placeOf = [&byKey](qint32 key) {
        // Indexes start at 0, so a pair with -1 sorts just before the entry with that key. The
        // result is a place in byKey, not in read.
        const auto it = std::lower_bound(byKey.begin(), byKey.end(), std::pair<qint32, int>(key, -1));
        return it != byKey.end() && it->first == key ? it - byKey.begin() : -1;
    };

    // Every anchor owns the three cells right, below and below-right; every other cell must be owned once.
    std::vector<char> owned(byKey.size(), 0);
    std::vector<char> tileNumbers(1001 + kLayoutMaxTileNumber, 0);
    int iTiles = 0;
    for (const TJongSnapshotCell& c : read) {
        if (!fl_IsAnchor(c.iValue))
            continue;
        // An anchor in the last column or row has no room for its other cells.
        if (++iTiles > kLayoutMaxTiles || c.iX >= kGridCells || c.iY >= kGridCells)
            return false;
        // A tile number may occur once only, while unnumbered tiles may repeat.
        if (c.iValue > 0) {
            if (tileNumbers[size_t(c.iValue)])
                return false;
            tileNumbers[size_t(c.iValue)] = 1;
        }
        const int other = fl_OtherOf(c.iValue);
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
            const qsizetype place = placeOf(fl_CellKey(c.iLevel, c.iX + dx, c.iY + dy));
            // The cell must exist, carry this tile's value and not yet belong to another tile,
            // which rules out overlapping tiles.
            if (place < 0 || read[size_t(byKey[size_t(place)].second)].iValue != other || owned[size_t(place)])
                return false;
            owned[size_t(place)] = 1;
        }
    }
    for (size_t k = 0; k < byKey.size(); ++k)
        if (!owned[k] && !fl_IsAnchor(read[size_t(byKey[k].second)].iValue))
            return false;
    cells = std::move(read);
    return true;
}

bool fnIsValidUndoRecord(const QString& sRecord)
{
    // A record is a two-digit type, eight zeros, a body and two scores of 12 columns, so the
    // shortest one has 34 characters.
    if (sRecord.size() < kUndoHead + kUndoScores || sRecord.mid(2, 8) != QStringLiteral("00000000"))
        return false;
    const QString scores = sRecord.right(kUndoScores);
    if (!fl_ScoreField(scores.left(12)) || !fl_ScoreField(scores.mid(12)))
        return false;
    const QString body = sRecord.mid(kUndoHead, sRecord.size() - kUndoHead - kUndoScores);
    const QString type = sRecord.left(2);
    if (type == QStringLiteral("01")) {
        // A move has room for four tiles, which makes the record 10 + 48 + 24 = 82 characters
        // long; places not used are blank.
        if (body.size() != kUndoMovePieces * kLayoutSnapshotRecord)
            return false;
        for (int i = 0; i < kUndoMovePieces; ++i) {
            const QString piece = body.mid(i * kLayoutSnapshotRecord, kLayoutSnapshotRecord);
            if (!fl_IsBlanks(piece) && !fl_IsMovePiece(piece))
                return false;
        }
        return true;
    }
    // The body of type 02 is a whole grid snapshot; the cells are read only to check it and then
    // dropped.
    std::vector<TJongSnapshotCell> cells;
    return type == QStringLiteral("02") && fnParseGridSnapshot(body, cells);
}

bool fnIsValidHintHistory(const QString& sHints)
{
    // Each entry is four digits and a letter from a to d, as in "0012b"; an empty history is
    // valid.
    if (sHints.size() % 5 != 0)
        return false;
    for (qsizetype i = 0; i < sHints.size(); i += 5) {
        const QChar letter = sHints.at(i + 4);
        if (!fl_IsDigits(sHints.mid(i, 4)) || letter < QLatin1Char('a') || letter > QLatin1Char('d'))
            return false;
    }
    return true;
}

ELayoutFileError fnParseLayoutLines(const QStringList& slLines, TJongLayoutFile& file)
{
    if (slLines.size() < kLayoutMinLines)
        return ELayoutFileError::TooFewLines;
    // Built apart and moved to the caller at the end, so a failed read leaves the caller's object
    // unchanged.
    TJongLayoutFile f;
    if (slLines.at(0) != QStringLiteral("01") || !fnParseLayoutHeader(slLines.at(1), f.header))
        return ELayoutFileError::Damaged;
    if (const ELayoutFileError error = fnParseLayoutRules(slLines.at(2), f.rules); error != ELayoutFileError::None)
        return error;
    f.sHints = fnTrimBlanks(slLines.at(4));
    if (!fnIsValidHintHistory(f.sHints))
        return ELayoutFileError::Damaged;
    f.sSnapshot = fnTrimBlanks(slLines.at(kLayoutSnapshotLine));
    std::vector<TJongSnapshotCell> cells;
    if (!fnParseGridSnapshot(f.sSnapshot, cells))
        return ELayoutFileError::Snapshot;
    qsizetype i = kLayoutSnapshotLine + 1;
    // The order matters: reading the undo block moves i to the start of the redo block. Nothing
    // may follow the last marker, so even one extra line makes the file count as damaged.
    if (!fl_ReadBlock(slLines, i, kUndoStart, kUndoEnd, f.slUndo) || !fl_ReadBlock(slLines, i, kRedoStart, kRedoEnd, f.slRedo)
        || i != slLines.size())
        return ELayoutFileError::Damaged;
    file = std::move(f);
    return ELayoutFileError::None;
}

bool fnIsReadableLayoutFile(const QString& sPath)
{
    const std::optional<QByteArray> bytes = fnReadLayoutFileBytes(sPath);
    TJongLayoutFile file;
    // Runs the full parse and drops the result; the test of bytes comes first because there is
    // nothing to decode when reading failed.
    return bytes && fnParseLayoutLines(fnDecodeLayoutLines(*bytes), file) == ELayoutFileError::None;
}
