#pragma once
// The settings accessor: one key of the settings file per call; the file is on disk when a write returns.
#include <QString>
#include <QStringList>

class C_TIni {
public:
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // The integer when it lies in [low, high], else the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue, int low, int high) const;
    // The values of the keys prefix + index in `digits` zero-padded digits, from index 0 up to the first
    // missing or empty value; never past the largest index that many digits can write.
    QStringList ReadNumberedValues(const QString& section, const QString& prefix, int digits) const;
    void WriteInteger(const QString& section, const QString& key, int value);
    // Boolean settings are stored as "Y" and "N"; true exactly for "Y".
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& key, bool value);
    int ReadNumRunExe() const;
    // The screen's pixels per inch followed by "dpi", appended to keys that depend on the screen.
    QString StrDpi() const;
    // The settings file: the configuration's data folder followed by its settings-file name.
    QString FileName() const;
};
