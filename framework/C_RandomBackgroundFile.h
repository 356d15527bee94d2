#pragma once
// The favourite backgrounds file ("rnd_cfg.dat"): section [Backgrounds], one key per background (its
// text) whose value is "y" or "n", a blank and its tag.
//
// A text is written as its own key whenever an INI key can give it back: no "=", no control
// character, no blank at either end, not starting with "[", ";" or "%", every character in the 8-bit
// code page, and no earlier text equal to it but for case. Any other text is written as "%" followed
// by the text with the characters that would be lost written as "%" and two hex digits per UTF-8
// byte (for a text equal to an earlier one but for case, every letter too, so the two keys differ),
// and read back to the same text.
#include <QList>
#include <QString>
#include <QStringList>

struct TRandomBackgroundEntry {
    QString sText;
    QString sValue;
};

class C_RandomBackgroundFile {
public:
    // The entries of the section in file order, each key turned back into its text.
    static QList<TRandomBackgroundEntry> Read(const QString& sPath);
    // Replaces the section with the entries, in their order, and writes the file; false when it could
    // not be written (the old file then stays). Of texts given twice exactly, the first is kept.
    static bool Write(const QString& sPath, const QList<TRandomBackgroundEntry>& entries);

    // The keys the texts are written under, in their order.
    static QStringList KeysOf(const QStringList& texts);
    // The text a key stands for.
    static QString TextOfKey(const QString& sKey);
};
