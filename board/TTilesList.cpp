/*
 * Answers questions about tile sets by searching text records. The GetList methods copy the
 * compiled-in tables into the caller's list, and GetList_All joins them in display order. Num2Desc
 * and Cod2Desc both go through fl_FindRecord, which builds that full list anew for each search and
 * compares one field, and they then copy the requested fields out. IsTileSetGPOK builds on
 * Num2Desc and asks the graphics-pack index only for sets that name a pack.
 */
#include "TTilesList.h"

#include "C_GraphicsPackAccess.h"
#include "Util1.h"

namespace {

// Fields of a record.
constexpr int kFieldPack = 3;
// Fields are counted from 1, which leaves 0 free to mean "not wanted" in the lookups.
constexpr int kFieldCode = 4;
constexpr int kFieldNumber = 6;

// Built-in sets in the order they are listed, then the graphics-pack sets.
const char* const kBuiltInMahJong[] = {
    R"("M","preview_tiles_mahjong_antique","","003","Antique","00003","0001")",
    R"("M","preview_tiles_mahjong_classic","","001","Classic","00001","0001")",
    R"("M","preview_tiles_mahjong_great_wall","","007","Great Wall","00007","0001")",
    R"("M","preview_tiles_mahjong_large_print","","005","Large Print","00005","0001")",
    R"("M","preview_tiles_mahjong_modern","","004","Modern","00004","0001")",
    R"("M","preview_tiles_mahjong_traditional_chinese","","006","Traditional Chinese","00006","0001")"
};

// Built-in sets leave field 3 empty, and their code is the last three digits of the number: 505
// and 00505. IsTileSetGPOK relies on that empty field to recognise them.
const char* const kBuiltInMatching[] = {
    R"("T","preview_tiles_matching_amazing_places","","505","Amazing Places","00505","0001")",
    R"("T","preview_tiles_matching_emoticons","","506","Emoticons","00506","0002")",
    R"("T","preview_tiles_matching_flowers_and_sky","","504","Flowers and Sky","00504","0001")",
    R"("T","preview_tiles_matching_shapes","","503","Shapes","00503","0001")"
};

// In the pack tables the first digit of the number agrees with the pack: 10001 is in pack 01 and
// 20001 in pack 02. Numbers and codes must stay unique across all four tables, because a search
// stops at its first match.
const char* const kPackMahJong[] = {
    R"("M","preview_tiles_mahjong_cards","01","J_MR_CARDS","Cards","10001","0001")",
    R"("M","preview_tiles_mahjong_children","01","J_MR_CHILDREN_S_TILE_SET","Children's Tile Set","10002","0001")",
    R"("M","preview_tiles_mahjong_golden","01","B_MR_MODERN","Golden","10003","0001")",
    R"("M","preview_tiles_mahjong_bamboo","02","J_MR_BAMBOO","Bamboo","20001","0001")",
    R"("M","preview_tiles_mahjong_yellow_river","02","J_MR_YELLOW_RIVER","Yellow River","20002","0001")",
    R"("M","preview_tiles_mahjong_oriental","02","J_MR_T02_010","Oriental","20003","0001")"
};

// Not in alphabetical order; GetList_GP returns the sets as they stand here, and GetList_All sorts
// them.
const char* const kPackMatching[] = {
    R"("T","preview_tiles_matching_american_flags","01","J_TR_AMERICAN_FLAGS","American Flags","10004","0001")",
    R"("T","preview_tiles_matching_animal_clipart","01","J_TR_ANIMAL_CLIPART","Animal Clipart","10005","0001")",
    R"("T","preview_tiles_matching_animal_photos","01","J_TR_ANIMAL_PHOTOS","Animal Photos","10006","0001")",
    R"("T","preview_tiles_matching_butterflies","01","J_TR_BUTTERFLIES","Butterflies","10007","0001")",
    R"("T","preview_tiles_matching_color_swirls","01","J_TR_COLOR_SWIRLS","Color Swirls","10008","0001")",
    R"("T","preview_tiles_matching_dogs","01","J_TR_DOGS","Dogs","10009","0001")",
    R"("T","preview_tiles_matching_flags","01","J_TS_FLAGS","Flags","10010","0002")",
    R"("T","preview_tiles_matching_food","01","J_TR_FOOD","Food","10011","0001")",
    R"("T","preview_tiles_matching_house_objects","01","J_TR_HOUSE_OBJECTS","House Objects","10012","0001")",
    R"("T","preview_tiles_matching_landscapes","01","J_TS_LANDSCAPES","Landscapes","10013","0002")",
    R"("T","preview_tiles_matching_letters_and_numbers","01","J_TS_LETTERS_AND_NUMBERS","Letters and Numbers","10014","0002")",
    R"("T","preview_tiles_matching_native_americans","01","J_TR_NATIVE_AMERICANS","Native Americans","10015","0001")",
    R"("T","preview_tiles_matching_objects","01","J_TR_OBJECTS","Objects","10016","0001")",
    R"("T","preview_tiles_matching_sea_shells","01","J_TR_SEA_SHELLS","Sea Shells","10017","0001")",
    R"("T","preview_tiles_matching_signals","01","J_TR_SIGNALS","Signals","10018","0001")",
    R"("T","preview_tiles_matching_sports","01","J_TR_SPORTS","Sports","10019","0001")",
    R"("T","preview_tiles_matching_birds","02","J_TR_BIRDS","Birds","20004","0001")",
    R"("T","preview_tiles_matching_billiard","02","J_TR_BILLIARD","Billiard","20005","0001")",
    R"("T","preview_tiles_matching_buttons","02","J_TR_BUTTONS","Buttons","20006","0001")",
    R"("T","preview_tiles_matching_eggs","02","J_TR_EGGS","Eggs","20007","0001")",
    R"("T","preview_tiles_matching_fruit_prints","02","J_TR_FRUIT_PRINTS","Fruit Prints","20008","0001")",
    R"("T","preview_tiles_matching_wild_flowers","02","J_TR_WILD_FLOWERS","Wild Flowers","20009","0001")",
    R"("T","preview_tiles_matching_easter_eggs","02","J_TR_T02_001","Easter Eggs","20010","0001")",
    R"("T","preview_tiles_matching_cats","02","J_TR_T02_003","Cats","20011","0001")",
    R"("T","preview_tiles_matching_african_animals","02","J_TR_T02_004","African Animals","20012","0001")",
    R"("T","preview_tiles_matching_parrots","01","J_TR_T01_001","Parrots","10020","0001")",
    R"("T","preview_tiles_matching_flowers","02","J_TR_T02_501","Flowers","20013","0001")",
    R"("T","preview_tiles_matching_fruits","02","J_TR_T02_502","Fruits","20014","0001")",
    R"("T","preview_tiles_matching_beautiful_scenery","01","J_TR_T01_002","Beautiful Scenery","10021","0001")",
    R"("T","preview_tiles_matching_outdoor_dogs","02","J_TR_T02_005","Outdoor Dogs","20015","0001")",
    R"("T","preview_tiles_matching_tropical_beaches","02","J_TR_T02_006","Tropical Beaches","20016","0001")",
    R"("T","preview_tiles_matching_summer_scenery","02","J_TS_T02_007","Summer Scenery","20017","0002")",
    R"("T","preview_tiles_matching_kittens","01","J_TR_T01_501","Kittens","10022","0001")"
};

// The array length is deduced, so a table can grow without a count to update. It adds to the list
// without clearing it, which lets one list take several tables.
template <size_t N>
void appendRecords(QStringList& list, const char* const (&records)[N])
{
    for (const char* record : records)
        list << QString::fromUtf8(record);
}

} // namespace

// Whatever the list held is dropped first, so with both switches off the caller gets an empty
// list.
void TTilesList::GetList_BuiltIn(bool bMahJongTiles, bool bMatchingTiles, QStringList& slList) const
{
    slList.clear();
    if (bMahJongTiles)
        appendRecords(slList, kBuiltInMahJong);
    if (bMatchingTiles)
        appendRecords(slList, kBuiltInMatching);
}

// One switch picks one kind or the other; a caller that wants both has to call twice and join the
// results, as GetList_All does.
void TTilesList::GetList_GP(bool bMahJongTiles, QStringList& slList) const
{
    slList.clear();
    if (bMahJongTiles)
        appendRecords(slList, kPackMahJong);
    else
        appendRecords(slList, kPackMatching);
}

void TTilesList::GetList_All(bool bMahJongTiles, bool bMatchingTiles, QStringList& slList) const
{
    // This call also empties slList, so it has to come before the pack sets are appended.
    GetList_BuiltIn(bMahJongTiles, bMatchingTiles, slList);
    QStringList pack;
    if (bMahJongTiles) {
        GetList_GP(true, pack);
        // Whole records are compared, so within one kind the order follows the preview picture's
        // name in field 2, not the name shown to the player.
        pack.sort(Qt::CaseInsensitive);
        slList << pack;
    }
    if (bMatchingTiles) {
        // The same list can be used again because GetList_GP clears it; otherwise the mahjong pack
        // sets would be added twice.
        GetList_GP(false, pack);
        pack.sort(Qt::CaseInsensitive);
        slList << pack;
    }
    // With packs installed, built-in and pack sets are mixed, mahjong still before matching:
    // Bamboo then comes right after Antique. Without packs, all the built-in sets stay ahead of
    // the pack sets.
    if (fnGraphicsPacksInstalled())
        slList.sort(Qt::CaseInsensitive);
}

// Searches both kinds and returns the first record whose field matches, or an empty string. Values
// are compared as text, so a number must come with its leading zeros, and the tokens must come
// without the quotes that surround them in the record.
QString TTilesList::fl_FindRecord(int iField, const QString& sValue) const
{
    QStringList all;
    GetList_All(true, true, all);
    for (const QString& record : all)
        if (fnReturnToken(record, iField).compare(sValue, Qt::CaseInsensitive) == 0)
            return record;
    return QString();
}

bool TTilesList::Num2Desc(int iTileNum, int iField1, QString& s1) const
{
    QString unused;
    // The same dummy can stand for both spare outputs, because a field number of 0 means it is
    // never written.
    return Num2Desc(iTileNum, iField1, 0, 0, s1, unused, unused);
}

bool TTilesList::Num2Desc(int iTileNum, int iField1, int iField2, QString& s1, QString& s2) const
{
    QString unused;
    return Num2Desc(iTileNum, iField1, iField2, 0, s1, s2, unused);
}

// Number 505 is looked up as "00505", and field 5 then gives "Amazing Places". When nothing
// matches, the outputs keep what the caller had in them, so the result must be checked or the
// strings must start empty.
bool TTilesList::Num2Desc(int iTileNum, int iField1, int iField2, int iField3, QString& s1, QString& s2, QString& s3) const
{
    const QString record = fl_FindRecord(kFieldNumber, fnIntToStrZero(iTileNum, 5));
    if (record.isEmpty())
        return false;
    if (iField1 > 0)
        s1 = fnReturnToken(record, iField1);
    if (iField2 > 0)
        s2 = fnReturnToken(record, iField2);
    if (iField3 > 0)
        s3 = fnReturnToken(record, iField3);
    return true;
}

bool TTilesList::Cod2Desc(const QString& sTileSet, int iField1, QString& s1) const
{
    QString unused;
    return Cod2Desc(sTileSet, iField1, 0, s1, unused);
}

// Works as Num2Desc does, but from the code: "j_mr_cards" with field 6 gives "10001". No record
// has an empty code, so an empty sTileSet finds nothing, and the outputs are then left untouched.
bool TTilesList::Cod2Desc(const QString& sTileSet, int iField1, int iField2, QString& s1, QString& s2) const
{
    const QString record = fl_FindRecord(kFieldCode, sTileSet);
    if (record.isEmpty())
        return false;
    if (iField1 > 0)
        s1 = fnReturnToken(record, iField1);
    if (iField2 > 0)
        s2 = fnReturnToken(record, iField2);
    return true;
}

bool TTilesList::IsTileSetGPOK(int iTileSetNum) const
{
    QString pack, code;
    // The result can be ignored because both strings start empty: an unknown number leaves pack
    // empty, just as a built-in set does, and both count as available. Number 10003 gives pack
    // "01" and code "B_MR_MODERN", so the index decides.
    Num2Desc(iTileSetNum, kFieldPack, kFieldCode, pack, code);
    if (pack.isEmpty())
        return true;
    return fnGraphicsPackKeyExists(kGraphicsPackTileSets, code);
}
