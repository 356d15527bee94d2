#pragma once
// INI texts (settings and statistics files): 8-bit text, LF line ends, section and key names matched
// without regard to case. Every object opened on one file shares one in-process copy, so no writer
// overwrites keys another has written; a rewrite is atomic.
#include <QString>
#include <QStringList>
#include <memory>

class C_TIniDocument;

class C_TIniFile {
public:
    explicit C_TIniFile(const QString& path);
    // Writes the file back when anything changed.
    ~C_TIniFile();
    C_TIniFile(const C_TIniFile&) = delete;
    C_TIniFile& operator=(const C_TIniFile&) = delete;

    QString FileName() const;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // The integer when it lies in [low, high]; anything else (missing, not a number, out of range) is the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue, int low, int high) const;
    void WriteInteger(const QString& section, const QString& key, int value);
    // "Y" / "N"; true exactly for "Y".
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& key, bool value);
    bool ValueExists(const QString& section, const QString& key) const;
    bool SectionExists(const QString& section) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const;
    // The values of the keys prefix + index in `digits` zero-padded digits, from index 0 up to the first
    // missing or empty value; never past the largest index that many digits can write.
    QStringList ReadNumberedValues(const QString& section, const QString& prefix, int digits) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    // Saves now; false when the file could not be written (the old file is then unchanged).
    bool UpdateFile();

private:
    std::shared_ptr<C_TIniDocument> m_oDocument;
};
