#pragma once
// The tile-set catalogue: which tile sets exist, their names and previews, where their pictures
// come from and which overlay family they use. It holds nothing: every call builds its lists from
// records compiled into the program.
//
// A record is one line of seven quoted fields separated by commas: kind ("M" mahjong, "T"
// matching), preview picture, graphics-pack number (empty for a built-in set), code, name shown to
// the player, five-digit tile-set number, overlay family ("0001" rectangular, "0002" square).
#include <QString>
#include <QStringList>

class TTilesList {
public:
    void GetList_BuiltIn(bool bMahJongTiles, bool bMatchingTiles, QStringList& slList) const;
    void GetList_GP(bool bMahJongTiles, QStringList& slList) const;
    void GetList_All(bool bMahJongTiles, bool bMatchingTiles, QStringList& slList) const;

    // The record whose field 6 is the number written with five digits; field numbers of 0 or less
    // are skipped.
    bool Num2Desc(int iTileNum, int iField1, QString& s1) const;
    bool Num2Desc(int iTileNum, int iField1, int iField2, QString& s1, QString& s2) const;
    bool Num2Desc(int iTileNum, int iField1, int iField2, int iField3, QString& s1, QString& s2, QString& s3) const;
    // The record whose code (field 4) equals sTileSet without regard to case.
    bool Cod2Desc(const QString& sTileSet, int iField1, QString& s1) const;
    bool Cod2Desc(const QString& sTileSet, int iField1, int iField2, QString& s1, QString& s2) const;

    // Whether the set's pictures are at hand: always for built-in sets and unknown numbers, for a pack
    // set when the installed packs' index holds its code.
    bool IsTileSetGPOK(int iTileSetNum) const;

private:
    QString fl_FindRecord(int iField, const QString& sValue) const;
};
