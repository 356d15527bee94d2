#pragma once
// The player's own background pictures, kept in the settings file, section [Customized backgrounds]:
// keys "Background000", "Background001", ... without gaps, each holding the picture's file name, " (",
// its folder with a trailing "/" and ")".
#include <QString>
#include <QStringList>

class C_CustomizedBackgrounds {
public:
    static constexpr int kMaxPictures = 1000;

    // The keys in order, up to the first empty one.
    static QStringList Keys();
    static QString Value(const QString& sKey);
    // The key of the picture at that full file name, or empty when it is not in the list.
    static QString KeyOfFile(const QString& sFileName);
    // "photo.jpg (/pictures/)" for "/pictures/photo.jpg".
    static QString TreeText(const QString& sFileName);
    // Whether the settings file gives the file's list text back as it is: every character in the 8-bit
    // code page, none a control character (a line break would end the stored line), no blank first.
    static bool CanStore(const QString& sFileName);
    // The characters of the list text that make it unstorable, a control character and a first blank
    // by their visible symbols ("\u240a" for a line feed, "\u2423"); empty when it can be stored.
    static QString Unstorable(const QString& sFileName);
    // Stores the file under the first empty key; false (and nothing stored) when the list is full, the
    // name cannot be stored or the settings file cannot be written.
    static bool Add(const QString& sFileName, QString& sKey);
    // Removes the key; the pictures after it move up one key, keeping their order.
    static bool Delete(const QString& sKey);
    static QString KeyOf(int iIndex);
};
