/*
 * Reads and writes single settings by opening the settings file for each call and letting
 * C_TIniFile do the parsing, matching and range checks. The path is taken from the application's
 * configuration every time; while there is none, reads give the caller's default or an empty list,
 * and writes are dropped. Typed writes turn into text and go through WriteString, which saves
 * before it returns.
 */
#include "C_TIni.h"

#include "C_App_Config.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "C_TScreen.h"

namespace {
void saveOrReport(C_TIniFile& ini)
{
    // Saved here rather than left to the destructor of C_TIniFile, which drops the result and
    // would leave the user without a message.
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + ini.FileName());
}
}

QString C_TIni::FileName() const
{
    const TApplication_Config* config = fnAppConfig();
    // Folder and name are joined as they are, so the separator has to be part of one of them.
    return config ? config->m_sDataFolder + config->m_sIniFileName : QString();
}

QString C_TIni::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QString file = FileName();
    if (file.isEmpty())
        return defaultValue;
    return C_TIniFile(file).ReadString(section, key, defaultValue);
}

void C_TIni::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString file = FileName();
    if (file.isEmpty())
        return;
    C_TIniFile ini(file);
    ini.WriteString(section, key, value);
    saveOrReport(ini);
}

int C_TIni::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString file = FileName();
    if (file.isEmpty())
        return defaultValue;
    return C_TIniFile(file).ReadInteger(section, key, defaultValue);
}

int C_TIni::ReadInteger(const QString& section, const QString& key, int defaultValue, int low, int high) const
{
    const QString file = FileName();
    if (file.isEmpty())
        return defaultValue;
    return C_TIniFile(file).ReadInteger(section, key, defaultValue, low, high);
}

QStringList C_TIni::ReadNumberedValues(const QString& section, const QString& prefix, int digits) const
{
    const QString file = FileName();
    // One object serves the whole list, so the file is not opened again for each index.
    return file.isEmpty() ? QStringList() : C_TIniFile(file).ReadNumberedValues(section, prefix, digits);
}

void C_TIni::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

bool C_TIni::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Yes is exactly "Y": any other text, "y" included, is No.
    return ReadString(section, key, defaultValue ? QStringLiteral("Y") : QStringLiteral("N")) == QLatin1String("Y");
}

void C_TIni::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("Y") : QStringLiteral("N"));
}

int C_TIni::ReadNumRunExe() const
{
    return ReadInteger(QStringLiteral("Parameters"), QStringLiteral("Run_Exe"), 0);
}

QString C_TIni::StrDpi() const
{
    // 96 pixels per inch give "96dpi".
    return QString::number(C_TScreen::GetPixelsPerInch()) + QStringLiteral("dpi");
}
