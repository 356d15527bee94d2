// Tile sizes: the ladder of size letters, the default size for the screen, and the sizes the
// geometry works with before any picture is loaded.
#include "TMahJong_Base.h"

#include "C_TMessages.h"

#include <algorithm>
#include <iterator>

namespace {

// The border is kept apart from the face size; fnTileSetSizeVar adds it to both width and height
// for the 3D size.
struct TTileSizeRow {
    const char* letter;
    int width;
    int height;
    int border;
};

// From the largest; the "X" row depends on the set (fnTileSetSizeExtraLarge).
constexpr TTileSizeRow kSizeLadder[] = {
    {"X", 88, 120, 22}, {"T", 76, 104, 19}, {"S", 64, 90, 16}, {"C", 58, 80, 15},
    {"B", 52, 70, 13},  {"P", 46, 62, 12},  {"M", 38, 52, 10}, {"N", 31, 44, 8},
};
constexpr int kLadderSize = static_cast<int>(std::size(kSizeLadder));

// Gives the row index, where 0 is the largest size, or -1 for an unknown letter, which callers
// must test before indexing the ladder.
int ladderIndex(const QString& sSize, Qt::CaseSensitivity cs)
{
    for (int i = 0; i < kLadderSize; ++i)
        if (sSize.compare(QLatin1String(kSizeLadder[i].letter), cs) == 0)
            return i;
    return -1;
}

// The number of a graphics-pack set.
constexpr int kPackTileSet = -103;

} // namespace

void TMahJong_Base::fnTileSetIncDecSize(const QString& sIncDec)
{
    if (sIncDec != QLatin1String("+") && sIncDec != QLatin1String("-")) {
        Util1::fnMsg(QStringLiteral("Error InDeS01"));
        return;
    }
    // The match is case-sensitive, so a lower-case or unknown letter leaves the size unchanged,
    // without a message.
    const int i = ladderIndex(m_sTileSet_Size, Qt::CaseSensitive);
    if (i < 0)
        return;
    // The ladder runs from large to small, so "+" moves to a lower index. From "S" (index 2) it
    // gives "T", and "-" gives "C"; at the ends, "X" and "N" stay put.
    const int j = sIncDec == QLatin1String("+") ? std::max(i - 1, 0) : std::min(i + 1, kLadderSize - 1);
    m_sTileSet_Size = QLatin1String(kSizeLadder[j].letter);
}

// The limits are exclusive: a width of 1200 still gives "B" and 1201 gives "T".
QString TMahJong_Base::fnTileSetSizeDefault() const
{
    if (m_iScreenWidth > 1550)
        return QStringLiteral("X");
    if (m_iScreenWidth > 1200)
        return QStringLiteral("T");
    if (m_iScreenWidth > 1000)
        return QStringLiteral("B");
    if (m_iScreenWidth > 780)
        return QStringLiteral("M");
    return QStringLiteral("N");
}

void TMahJong_Base::fnTileSetSizeExtraLarge(int& iWidth, int& iHeight, int& i3DBorderWidth) const
{
    switch (m_iTileSet_Number) {
    case 1:
        iWidth = 88, iHeight = 120, i3DBorderWidth = 22;
        return;
    case 2:
        iWidth = 82, iHeight = 110, i3DBorderWidth = 22;
        return;
    case 3:
        iWidth = 76, iHeight = 102, i3DBorderWidth = 20;
        return;
    default:
        break;
    }
    // The pack number is negative, so it needs its own test beside the one for numbers above 3.
    if (m_iTileSet_Number > 3 || m_iTileSet_Number == kPackTileSet) {
        iWidth = 88, iHeight = 120, i3DBorderWidth = 22;
        return;
    }
    // For any other set number, such as 0, the three outputs keep the values the caller passed in.
    Util1::fnMsg(QStringLiteral("Error TSEL01"));
}

bool TMahJong_Base::fnTileSetSizeOfLetter(const QString& sSize, bool bAnyCase, int& iWidth, int& iHeight,
                                          int& i3DBorderWidth) const
{
    const int i = ladderIndex(sSize, bAnyCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    if (i < 0)
        return false;
    // Work is done on copies that start from the caller's values: an unknown letter leaves the
    // outputs untouched, and fnTileSetSizeExtraLarge may return without setting anything.
    int w = iWidth, h = iHeight, b = i3DBorderWidth;
    if (i == 0) {
        fnTileSetSizeExtraLarge(w, h, b);
    } else {
        w = kSizeLadder[i].width;
        h = kSizeLadder[i].height;
        b = kSizeLadder[i].border;
    }
    // Square format overrides the height last, so it applies to the "X" row as well; "T" becomes
    // 76 x 76.
    if (m_iTileFormat == 2)
        h = w;
    iWidth = w;
    iHeight = h;
    i3DBorderWidth = b;
    return true;
}

void TMahJong_Base::fnTileSetSizeVar()
{
    // Seeded with the current sizes, which therefore survive where the lookup sets none.
    int w = m_iTileWidth, h = m_iTileHeight, b = m_iTileSet_3D_Border_Width;
    if (!fnTileSetSizeOfLetter(m_sTileSet_Size, false, w, h, b))
        return;
    m_iTileWidth = w;
    m_iTileHeight = h;
    m_iTileSet_3D_Border_Width = b;
    // The derived sizes are set together with the basic ones to stay in step. For "T" in a
    // non-square format, the 3D size is 76 + 19 = 95 by 104 + 19 = 123.
    m_iShadow_Height = b;
    m_i3DTileWidth = w + b;
    m_i3DTileHeight = h + b;
    m_iPointerWidth = w;
    m_iPointerHeight = h;
}

// Needs an exact ladder width: 64 gives 90, while 82 matches no row, returns false and leaves
// iHeight alone.
bool TMahJong_Base::fnTileWidth2Height(int iWidth, int& iHeight)
{
    for (const TTileSizeRow& row : kSizeLadder)
        if (row.width == iWidth) {
            iHeight = row.height;
            return true;
        }
    return false;
}

int TMahJong_Base::fnTileSetFileName2Num(const QString& sTileFileName)
{
    // Rejects signs and spaces, which toInt would accept, and digits of other scripts, which
    // isDigit accepts but which lie above '9'.
    if (sTileFileName.isEmpty() || !sTileFileName.at(0).isDigit() || sTileFileName.at(0).unicode() > '9')
        return -1;
    bool ok = false;
    const int n = sTileFileName.toInt(&ok);
    // The whole name must be a number that fits an int: "506" gives 506, "12a" gives -1.
    return ok ? n : -1;
}

bool TMahJong_Base::fnIsTileSetFormatSquare(int iTileSetNum, const QString& sTileAdditional)
{
    // The length test must come first, as at(3) needs a fourth character.
    return iTileSetNum == 506 || (sTileAdditional.size() >= 4 && sTileAdditional.at(3).toUpper() == QLatin1Char('S'));
}

void TMahJong_Base::fnSetTileSetFormatSquare(int iTileSetNum, const QString& sTileAdditional)
{
    // Only ever switches to square; when the test fails, the format set earlier stays.
    if (fnIsTileSetFormatSquare(iTileSetNum, sTileAdditional))
        m_iTileFormat = 2;
}

bool TMahJong_Base::fnIsValidScoreType() const
{
    return m_sScoreType == kMahJongScoring || m_sScoreType == kMatchingScoring;
}

int TMahJong_Base::fnDefaultTileNumber(const QString& sScoreType)
{
    if (sScoreType == kMahJongScoring)
        return 4;
    if (sScoreType == kMatchingScoring)
        return 505;
    return -1;
}
