/*
 * Checks the catalogue of tile sets, whose rows are single strings of quoted fields read back by
 * position with fnReturnToken. The built-in and pack lists are checked on their own first, then
 * the merged catalogue, then lookups by number and by file name. Installed graphics packs change
 * both the order of the merged list and the answer of IsTileSetGPOK, and ScopedGraphicsPacks sets
 * them up for a test.
 */
#include "BoardTestSupport.h"
#include "TTilesList.h"
#include "Util1.h"

#include <gtest/gtest.h>

namespace {

// Positions count from one: in the Antique row field 4 is "003" and field 5 is "Antique".
QStringList field(const QStringList& records, int n)
{
    QStringList values;
    for (const QString& record : records)
        values << fnReturnToken(record, n);
    return values;
}

} // namespace

TEST(TilesList, BuiltInRowsInTheirOrder)
{
    TTilesList catalogue;
    QStringList list;
    catalogue.GetList_BuiltIn(true, true, list);
    // The numbers look unordered because the rows go by title within mahjong and within matching,
    // from Antique to Traditional Chinese and from Amazing Places to Shapes.
    EXPECT_EQ(field(list, 4), (QStringList{"003", "001", "007", "005", "004", "006", "505", "506", "504", "503"}));
    EXPECT_EQ(list.first(), QStringLiteral(R"("M","preview_tiles_mahjong_antique","","003","Antique","00003","0001")"));
    // The same list is passed again and ends up with four rows, so each call replaces the contents
    // instead of adding to them.
    catalogue.GetList_BuiltIn(false, true, list);
    EXPECT_EQ(field(list, 5), (QStringList{"Amazing Places", "Emoticons", "Flowers and Sky", "Shapes"}));
    EXPECT_EQ(field(list, 7), (QStringList{"0001", "0002", "0001", "0001"}));
    catalogue.GetList_BuiltIn(false, false, list);
    EXPECT_TRUE(list.isEmpty());

    catalogue.GetList_GP(true, list);
    EXPECT_EQ(list.size(), 6);
    EXPECT_EQ(list.at(1), QStringLiteral(R"("M","preview_tiles_mahjong_children","01","J_MR_CHILDREN_S_TILE_SET","Children's Tile Set","10002","0001")"));
    catalogue.GetList_GP(false, list);
    EXPECT_EQ(list.size(), 33);
    EXPECT_EQ(list.last(), QStringLiteral(R"("T","preview_tiles_matching_kittens","01","J_TR_T01_501","Kittens","10022","0001")"));
}

TEST(TilesList, WholeCatalogueWithAndWithoutPacks)
{
    TTilesList catalogue;
    QStringList list;
    catalogue.GetList_All(true, false, list);
    // Six built-in mahjong rows followed by the six from the packs, each block in its own title
    // order.
    ASSERT_EQ(list.size(), 12);
    EXPECT_EQ(field(list, 5).mid(0, 6), (QStringList{"Antique", "Classic", "Great Wall", "Large Print", "Modern", "Traditional Chinese"}));
    EXPECT_EQ(field(list, 5).mid(6), (QStringList{"Bamboo", "Cards", "Children's Tile Set", "Golden", "Oriental", "Yellow River"}));

    catalogue.GetList_All(true, true, list);
    // 39 is the 6 mahjong and 33 matching pack rows. The blocks therefore start at 0, 6, 10 and
    // 16.
    EXPECT_EQ(list.size(), 10 + 39);
    // Built-in mahjong and matching rows, then the pack mahjong rows, then the pack matching rows.
    EXPECT_EQ(fnReturnToken(list.at(6), 4), QStringLiteral("505"));
    EXPECT_EQ(fnReturnToken(list.at(10), 5), QStringLiteral("Bamboo"));
    EXPECT_EQ(fnReturnToken(list.at(16), 2), QStringLiteral("preview_tiles_matching_african_animals"));

    // From here on pack rows are merged with the built-in ones: Bamboo moves from position 10 to
    // 1, and matching starts at 12, after all 6 + 6 mahjong rows.
    boardtest::ScopedGraphicsPacks packs{QString(), QString()};
    catalogue.GetList_All(true, true, list);
    EXPECT_EQ(fnReturnToken(list.at(0), 2), QStringLiteral("preview_tiles_mahjong_antique"));
    EXPECT_EQ(fnReturnToken(list.at(1), 2), QStringLiteral("preview_tiles_mahjong_bamboo"));
    EXPECT_EQ(fnReturnToken(list.at(12), 1), QStringLiteral("T"));
}

TEST(TilesList, Lookups)
{
    TTilesList catalogue;
    QString a, b, c;
    EXPECT_TRUE(catalogue.Num2Desc(4, 5, a));
    EXPECT_EQ(a, QStringLiteral("Modern"));
    // A lookup that finds nothing must leave the caller's text alone.
    a = QStringLiteral("kept");
    EXPECT_FALSE(catalogue.Num2Desc(2, 5, a));
    EXPECT_EQ(a, QStringLiteral("kept"));
    // Reads several fields of one row in one call; position 0 asks for none, and c stays empty.
    EXPECT_TRUE(catalogue.Num2Desc(10010, 4, 7, 0, a, b, c));
    EXPECT_EQ(a, QStringLiteral("J_TS_FLAGS"));
    EXPECT_EQ(b, QStringLiteral("0002"));
    EXPECT_EQ(c, QString());

    EXPECT_TRUE(catalogue.Cod2Desc(QStringLiteral("j_ts_flags"), 7, a));
    EXPECT_EQ(a, QStringLiteral("0002"));
    EXPECT_TRUE(catalogue.Cod2Desc(QStringLiteral("506"), 5, 2, a, b));
    EXPECT_EQ(a, QStringLiteral("Emoticons"));
    EXPECT_EQ(b, QStringLiteral("preview_tiles_matching_emoticons"));
    EXPECT_FALSE(catalogue.Cod2Desc(QStringLiteral("999"), 5, a));
}

TEST(TilesList, PackSetsNeedTheirPack)
{
    TTilesList catalogue;
    EXPECT_TRUE(catalogue.IsTileSetGPOK(4));
    EXPECT_TRUE(catalogue.IsTileSetGPOK(12345)); // unknown: nothing to miss
    EXPECT_FALSE(catalogue.IsTileSetGPOK(10009));
    boardtest::ScopedGraphicsPacks packs(QStringLiteral("J_TR_DOGS=Dogs\r\n"), QString());
    // The pack settings name the sets they bring. J_TR_DOGS is listed, so 10009 is available,
    // while 10010, J_TS_FLAGS, still is not.
    EXPECT_TRUE(catalogue.IsTileSetGPOK(10009));
    EXPECT_FALSE(catalogue.IsTileSetGPOK(10010));
}
