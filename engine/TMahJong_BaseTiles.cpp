// Tile numbers and their faces, face classes and matching keys.
#include "TMahJong_Base.h"

#include "C_TMessages.h"

namespace {
// Tile numbers repeat their faces after this many: tile 145 shows the same face as tile 1.
constexpr int kFacesPerSet = 144;
constexpr int kMemoryFaces = 72;
// One matching key stands for all four flower faces, and likewise one for the four seasons.
constexpr int kFlowerKey = 35;
constexpr int kSeasonKey = 39;
} // namespace

// Gives iNumbersPerFace consecutive numbers each face, stepping the face after every group.
void TMahJong_Base::fl_CreateArrayTilesNumToBitmap(int iFirst, int iLast, int iFirstFace, int iNumbersPerFace, int* table)
{
    // With four numbers per face starting at 1, numbers 1-4 get face 1, 5 gets face 2, and 108
    // gets face 27. The table must have room for index iLast.
    int face = iFirstFace;
    int inGroup = 0;
    for (int n = iFirst; n <= iLast; ++n) {
        table[n] = face;
        if (++inGroup == iNumbersPerFace) {
            inGroup = 0;
            ++face;
        }
    }
}

void TMahJong_Base::fnCreateArrayTilesNumToBitmap()
{
    // Characters, circles and bamboos 1-9 (faces 1-27), four copies each.
    fl_CreateArrayTilesNumToBitmap(1, 108, 1, 4, m_iTilesNumToBitmap);
    // Winds 28-31 and dragons 32-34, four copies each.
    fl_CreateArrayTilesNumToBitmap(109, 136, 28, 4, m_iTilesNumToBitmap);
    // Flowers 35-38 and seasons 39-42, one each.
    fl_CreateArrayTilesNumToBitmap(137, 144, 35, 1, m_iTilesNumToBitmap);

    // Memory games: every face as one pair, plus one flower pair and one season pair.
    fl_CreateArrayTilesNumToBitmap(1, 68, 1, 2, m_iTilesNumToBitmap_Memory);
    // The 34 faces before the flowers fill 68 numbers. Both tiles of each extra pair get the same
    // face, so they look alike once turned.
    m_iTilesNumToBitmap_Memory[69] = m_iTilesNumToBitmap_Memory[70] = kFlowerKey;
    m_iTilesNumToBitmap_Memory[71] = m_iTilesNumToBitmap_Memory[72] = kSeasonKey;
}

// Both offsets can come off in one call, since the second test sees the result of the first.
int TMahJong_Base::fnTile2Num(int iValue)
{
    if (iValue > kCellOtherBase)
        iValue -= kCellOtherBase;
    if (iValue > kCellAnchorBase)
        iValue -= kCellAnchorBase;
    return iValue;
}

int TMahJong_Base::fnTile2Bitmap(int iTileNum) const
{
    if (iTileNum < 1)
        return -1;
    // Memory tiles wrap after 72, so tile 73 shows face 1; no upper limit is checked here, unlike
    // below.
    if (fnIsMemoryTypeGame())
        return m_iTilesNumToBitmap_Memory[(iTileNum - 1) % kMemoryFaces + 1];
    if (m_iRule_MahJong_Matching_Type != 0 || iTileNum > kJongMaxTiles)
        return -1;
    return m_iTilesNumToBitmap[(iTileNum - 1) % kFacesPerSet + 1];
}

int TMahJong_Base::fnTile2Type(int iValue) const
{
    const int face = fnTile2Bitmap(fnTile2Num(iValue));
    if (face < 0)
        return -1;
    // Last face of each class, in rising order, so the first limit not exceeded decides: face 10
    // is past 9 but within 18 and gives class 2. Flowers are class 6 and seasons class 7.
    static constexpr int kLastFaceOfClass[] = {9, 18, 27, 31, 34, 38, 42};
    for (int i = 0; i < 7; ++i)
        if (face <= kLastFaceOfClass[i])
            return i + 1;
    Util1::fnMsg(QStringLiteral("Error T2TP - OFR"));
    return -1;
}

int TMahJong_Base::fnFace2Rank(int iFace)
{
    if (iFace >= 36 && iFace <= 38)
        return kFlowerKey;
    if (iFace >= 40 && iFace <= 42)
        return kSeasonKey;
    return iFace;
}

int TMahJong_Base::fnTile2Rank(int iValue) const
{
    if (fnIsMemoryTypeGame()) {
        // Only the anchor offset is removed here; the wrap to 72 numbers happens in fnTile2Bitmap.
        if (iValue > kCellAnchorBase)
            iValue -= kCellAnchorBase;
        return fnFace2Rank(fnTile2Bitmap(iValue));
    }
    if (m_iRule_MahJong_Matching_Type != 0)
        return -1;
    if (fnIsAnchorValue(iValue))
        iValue -= kCellAnchorBase;
    if (iValue < 1 || iValue > kJongMaxTiles)
        return -1;
    // Folds repeated sets onto 1-144: tile 282 becomes 138, a flower, and gets key 35. The first
    // flower, 137, and the first season, 141, need no special case because the table already gives
    // them 35 and 39.
    const int folded = (iValue - 1) % kFacesPerSet + 1;
    if (folded >= 138 && folded <= 140)
        return kFlowerKey;
    if (folded >= 142 && folded <= 144)
        return kSeasonKey;
    return m_iTilesNumToBitmap[folded];
}
