/*
 * Keeps an ordered list of picture files in one settings section, where a key's number is its
 * position. Nothing is cached here: lookups and changes find the settings file through the
 * application configuration and read it again, so without a configuration the list is empty and
 * changes are refused. Keys() decides what counts as the list, and Add and Delete build on it to
 * keep the numbers without gaps. Both edit an ini object of their own and save it once at the end.
 */
#include "C_CustomizedBackgrounds.h"

#include "C_App_Config.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "CodePage1252.h"
#include "TMahJong_graphic.h"
#include "Util1.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Customized backgrounds");

QString fl_SettingsFile()
{
    const TApplication_Config* config = fnAppConfig();
    return config && config->Ini ? config->Ini->FileName() : QString();
}

bool fl_Save(C_TIniFile& ini)
{
    if (ini.UpdateFile())
        return true;
    Util1::fnMsg(QStringLiteral("Error saving the file: ") + ini.FileName());
    return false;
}

} // namespace

QString C_CustomizedBackgrounds::KeyOf(int iIndex)
{
    return QStringLiteral("Background") + fnIntToStrZero(iIndex, 3);
}

QStringList C_CustomizedBackgrounds::Keys()
{
    QStringList keys;
    const QString sFile = fl_SettingsFile();
    if (sFile.isEmpty())
        return keys;
    const C_TIniFile ini(sFile);
    for (int i = 0; i < kMaxPictures; ++i) {
        if (ini.ReadString(kSection, KeyOf(i), QString()).isEmpty())
            break;
        keys << KeyOf(i);
    }
    return keys;
}

QString C_CustomizedBackgrounds::Value(const QString& sKey)
{
    const QString sFile = fl_SettingsFile();
    return sFile.isEmpty() ? QString() : C_TIniFile(sFile).ReadString(kSection, sKey, QString());
}

QString C_CustomizedBackgrounds::TreeText(const QString& sFileName)
{
    const QFileInfo info(sFileName);
    QString sFolder = info.absolutePath();
    // The root folder already ends with its "/".
    if (!sFolder.endsWith(QLatin1Char('/')))
        sFolder += QLatin1Char('/');
    return info.fileName() + QStringLiteral(" (") + sFolder + QStringLiteral(")");
}

QString C_CustomizedBackgrounds::KeyOfFile(const QString& sFileName)
{
    if (sFileName.isEmpty())
        return QString();
    // Both paths are cleaned, so "/pictures/./a.jpg" finds "/pictures/a.jpg"; symbolic links are
    // not resolved.
    const QString sWanted = QDir::cleanPath(sFileName);
    for (const QString& key : Keys())
        if (QDir::cleanPath(TMahJong_graphic::fnTreeCustomBackgroundToFileName(fnRTrim(Value(key)))) == sWanted)
            return key;
    return QString();
}

QString C_CustomizedBackgrounds::Unstorable(const QString& sFileName)
{
    const QString sText = TreeText(sFileName);
    QString sRefused = fnCharactersWithout8BitForm(sText);
    // A blank or a control character listed as it is would not be seen in a message.
    if (sText.startsWith(QLatin1Char(' ')))
        sRefused += QChar(0x2423);
    // Unicode's control pictures start at 0x2400 in code order, so a tab (0x09) shows as 0x2409;
    // delete (0x7F) lies outside that run and has its own at 0x2421.
    for (const QChar c : sText)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            sRefused += QChar(c.unicode() == 0x7F ? 0x2421 : 0x2400 + c.unicode());
    return sRefused;
}

bool C_CustomizedBackgrounds::CanStore(const QString& sFileName)
{
    return Unstorable(sFileName).isEmpty();
}

bool C_CustomizedBackgrounds::Add(const QString& sFileName, QString& sKey)
{
    const QString sFile = fl_SettingsFile();
    const int iCount = int(Keys().size());
    if (sFile.isEmpty() || iCount >= kMaxPictures || !CanStore(sFileName))
        return false;
    C_TIniFile ini(sFile);
    // Keys past a gap are not in the list: they go, rather than come back behind the new picture.
    for (int i = iCount + 1; i < kMaxPictures; ++i)
        ini.DeleteKey(kSection, KeyOf(i));
    // The count is also the first free number: with 000, 001 and 003 stored it is 2, so 003 was
    // deleted above and the picture becomes 002. sKey is set even when saving then fails.
    sKey = KeyOf(iCount);
    ini.WriteString(kSection, sKey, TreeText(sFileName));
    return fl_Save(ini);
}

bool C_CustomizedBackgrounds::Delete(const QString& sKey)
{
    const QString sFile = fl_SettingsFile();
    if (sFile.isEmpty())
        return false;
    C_TIniFile ini(sFile);
    // j never passes the number of the key being read, so a value lands only on a key already read
    // and deleted. Deleting 001 of three keeps 000, drops 001 and moves 002 to 001.
    int j = 0;
    for (const QString& key : Keys()) {
        const QString sValue = ini.ReadString(kSection, key, QString());
        ini.DeleteKey(kSection, key);
        if (key == sKey)
            continue;
        ini.WriteString(kSection, KeyOf(j++), sValue);
    }
    return fl_Save(ini);
}
