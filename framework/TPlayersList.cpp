/*
 * Edits the player list in memory and writes it to the settings file. Names are kept sorted in
 * m_slNames, while pictures sit in m_slPlayersData in their own order, so the two are joined by
 * exact name and never by index. Add, rename and delete first check the request, then set m_Salva,
 * which makes SaveArray rewrite the slots. Statistics do not wait for that: the hooks change them
 * during the rename or delete itself.
 */
#include "TPlayersList.h"

#include "C_AppHooks.h"
#include "C_CharacterList.h"
#include "C_Files.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "CodePage1252.h"
#include "TApplicationPlayers.h"
#include "Util1.h"

#include <algorithm>

namespace {

const QString kUsers = QStringLiteral("Users");
const QString kPreference = QStringLiteral("Preference");
const QString kCannotContain = QStringLiteral("A Player name cannot contain any of the following characters:");
// What a file name may not hold, as the message lists it.
const QString kFileNameCharacters = QStringLiteral("\\/:*?\"<>|");
// Further characters a player name may not hold: the rest of what file names refuse, and the
// brackets of the statistics files' section headers.
const QString kOtherCharacters = QStringLiteral(";=+[]");

QString listedCharacters(const QString& characters)
{
    return QLatin1Char(' ') + fnCharacterList(characters);
}

bool containsAny(const QString& name, const QString& characters)
{
    return std::any_of(name.begin(), name.end(), [&](QChar c) { return characters.contains(c); });
}

bool hasControlCharacter(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The rules every stored name must meet; the message refusing the name, or empty.
QString characterError(const QString& name)
{
    // The first failing test picks the message: a name with both ? and ; is answered with the list
    // holding the ?. Trailing blanks pass here; AddPlayer and RenamePlayer cut them off
    // beforehand.
    if (name.isEmpty())
        return QStringLiteral("Please enter at least 1 character.");
    if (name.startsWith(QLatin1Char(' ')))
        return QStringLiteral("A Player name cannot begin with a blank.");
    if (containsAny(name, kFileNameCharacters))
        return kCannotContain + listedCharacters(kFileNameCharacters);
    if (containsAny(name, kOtherCharacters) || !fnIsValidFileName(name))
        return kCannotContain + listedCharacters(kOtherCharacters);
    if (hasControlCharacter(name))
        return QStringLiteral("A Player name cannot contain control characters.");
    if (!fnHas8BitForm(name))
        return QStringLiteral("A Player name can only contain Western European (Windows-1252) characters.");
    // Exactly 30 characters are accepted; 31 are refused.
    if (name.size() > TPlayersList::kMaxNameLength)
        return QStringLiteral("A Player name cannot be longer than %1 characters.").arg(TPlayersList::kMaxNameLength);
    return QString();
}

} // namespace

TPlayersList::TPlayersList(TApplicationPlayers& players) : m_oPlayers(players), m_sNewOperatore(players.fUsername)
{
    const QString file = C_TIni().FileName();
    if (file.isEmpty())
        return;
    const C_TIniFile ini(file);
    for (int slot = 1; slot <= TApplicationPlayers::kMaxPlayers; ++slot) {
        const QString name = ini.ReadString(kUsers, TApplicationPlayers::fnUserKey(slot), QString());
        // Empty slots are passed over, so names in slots 1 and 3 become neighbours in the list,
        // and a later rewrite puts them into slots 1 and 2. Names are taken as stored, without the
        // character rules; fnFirstInvalidName finds those that break them.
        if (name.isEmpty())
            continue;
        m_slNames << name;
        m_slPlayersData.append({name, ini.ReadString(kUsers, TApplicationPlayers::fnImageKey(slot), QString())});
    }
    sortNames();
}

void TPlayersList::sortNames()
{
    // The stable sort keeps names that differ only in case in their previous order. Indexes into
    // the list may be out of date afterwards.
    std::stable_sort(m_slNames.begin(), m_slNames.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

bool TPlayersList::fnNameExists(const QString& name) const
{
    // Both sides are right-trimmed and lower-cased, so "Anna " and "anna" count as the same
    // player. A stored name of blanks only matches nothing.
    const QString wanted = fnRTrim(name).toLower();
    return std::any_of(m_slNames.begin(), m_slNames.end(), [&](const QString& entry) {
        const QString trimmed = fnRTrim(entry).toLower();
        return !trimmed.isEmpty() && trimmed == wanted;
    });
}

QString TPlayersList::fnNameError(const QString& name, const QString& oldName) const
{
    const QString error = characterError(name);
    if (!error.isEmpty())
        return error;
    const bool adding = oldName.isEmpty();
    if (!(!adding && name == oldName) && fnNameExists(name))
        return QStringLiteral("This player name already exists.");
    // With 20 names the list is full, so a 21st is refused; renaming needs no free slot and skips
    // the test.
    if (adding && m_slNames.size() >= TApplicationPlayers::kMaxPlayers)
        return QStringLiteral("There is room for %1 players only. Delete a player before adding another.")
            .arg(TApplicationPlayers::kMaxPlayers);
    return QString();
}

QString TPlayersList::fnRenameRequest(const QString& name) const
{
    return characterError(name) + QLatin1Char('\n') + QStringLiteral("Please rename the Player name:  ") + name;
}

int TPlayersList::fnFirstInvalidName() const
{
    for (qsizetype i = 0; i < m_slNames.size(); ++i)
        if (!characterError(m_slNames.at(i)).isEmpty())
            return int(i);
    return -1;
}

bool TPlayersList::AddPlayer(const QString& name)
{
    const QString trimmed = fnRTrim(name);
    const QString error = fnNameError(trimmed, QString());
    if (!error.isEmpty()) {
        Util1::fnMsg(error);
        return false;
    }
    m_Salva = true;
    m_slNames << trimmed;
    sortNames();
    // If a player of this name was deleted earlier, the old entry stands before this one.
    // fnPlayerDataGet takes the first it finds, so the old picture is used instead of the default.
    m_slPlayersData.append({trimmed, TApplicationPlayers::kDefaultImage});
    return true;
}

bool TPlayersList::RenamePlayer(const QString& oldName, const QString& newName, const std::function<void(int)>& progress)
{
    const qsizetype at = m_slNames.indexOf(oldName);
    if (at < 0) {
        Util1::fnMsg(QStringLiteral("Select a player."));
        return false;
    }
    const QString trimmed = fnRTrim(newName);
    const QString error = fnNameError(trimmed, oldName);
    if (!error.isEmpty()) {
        Util1::fnMsg(error);
        return false;
    }
    if (trimmed == oldName)
        return true;
    // The picture is looked up under the old name before anything changes, since
    // fnPlayerDataReplace drops that entry and needs the id for the new one.
    const QString image = fnPlayerDataGet(oldName);
    m_Salva = true;
    // The write through this index has to come before sortNames, which may move the entry.
    m_slNames[at] = trimmed;
    sortNames();
    if (oldName == m_sNewOperatore)
        m_sNewOperatore = trimmed;
    fnAppRenamePlayerOnFiles(oldName, trimmed, progress);
    fnPlayerDataReplace(oldName, trimmed, image);
    return true;
}

bool TPlayersList::CanDelete(const QString& name) const
{
    return m_slNames.contains(name) && fnRTrim(name) != fnRTrim(m_sNewOperatore);
}

bool TPlayersList::DeletePlayer(const QString& name)
{
    if (!m_slNames.contains(name))
        return false;
    if (!CanDelete(name)) {
        Util1::fnMsg(QStringLiteral("It is impossible to delete the selected player."));
        return false;
    }
    if (!fnMessageService().Confirm(QStringLiteral("Are you sure you want to delete the selected player? Note: the "
                                                   "statistics for this player will also be deleted.")))
        return false;
    m_Salva = true;
    // The statistics go at once, so leaving out SaveArray afterwards does not bring them back. The
    // picture entry stays in m_slPlayersData.
    fnAppDeleteStatsPlayerAllGames(name);
    m_slNames.removeOne(name);
    return true;
}

QString TPlayersList::fnPlayerDataGet(const QString& name) const
{
    for (const PlayerData& data : m_slPlayersData)
        if (data.name == name)
            return data.image.trimmed().isEmpty() ? TApplicationPlayers::kDefaultImage : data.image;
    return QString();
}

void TPlayersList::fnPlayerDataReplace(const QString& oldName, const QString& newName, const QString& sImage)
{
    const auto first = std::find_if(m_slPlayersData.begin(), m_slPlayersData.end(),
                                    [&](const PlayerData& data) { return data.name == oldName; });
    if (first != m_slPlayersData.end())
        m_slPlayersData.erase(first);
    m_slPlayersData.append({newName, sImage});
}

void TPlayersList::SetPlayerImage(const QString& name, const QString& sImage)
{
    if (sImage.isEmpty() || sImage.startsWith(QStringLiteral("ERROR: ")) || !m_slNames.contains(name))
        return;
    fnPlayerDataReplace(name, name, sImage);
    m_Salva = true;
}

QStringList TPlayersList::fnPlayersWithImage(const QString& sImage) const
{
    QStringList players;
    // Asking through fnPlayerDataGet makes a player with a blank picture id count as having the
    // default picture.
    for (const QString& name : m_slNames)
        if (fnPlayerDataGet(name) == sImage)
            players << name;
    return players;
}

namespace {
bool fl_ImportedImageOnDisk(const QString& sImage)
{
    // The prefix cust_ has five characters, so mid(5) turns cust_00012 into 00012, the part handed
    // on to build the file path.
    return sImage.startsWith(QStringLiteral("cust_")) && fnFileExists(TApplicationPlayers::fnPlayerImageFile(sImage.mid(5)));
}
} // namespace

QStringList TPlayersList::fnImportedImagesOnDisk() const
{
    QStringList images;
    for (const PlayerData& data : m_slPlayersData)
        if (!images.contains(data.image) && fl_ImportedImageOnDisk(data.image))
            images << data.image;
    return images;
}

void TPlayersList::fnForgetDeletedImages(const QStringList& slImagesBefore)
{
    for (PlayerData& data : m_slPlayersData) {
        // An id is replaced only if it is in slImagesBefore and its file is gone now, so the
        // caller has to take that list, as fnImportedImagesOnDisk gives it, before deleting files.
        // A picture already missing then keeps its id.
        if (!slImagesBefore.contains(data.image) || fl_ImportedImageOnDisk(data.image))
            continue;
        data.image = TApplicationPlayers::kDefaultImage;
        m_Salva = true;
    }
}

bool TPlayersList::SaveArray(const QString& playerName, bool showImage)
{
    const QString file = C_TIni().FileName();
    if (file.isEmpty())
        return false;
    C_TIniFile ini(file);
    if (m_Salva) {
        // All slots are written, including the unused ones: with 3 names, slots 4 to 20 are
        // emptied, which removes players deleted since the last save.
        for (int slot = 1; slot <= TApplicationPlayers::kMaxPlayers; ++slot) {
            const QString name = slot <= m_slNames.size() ? m_slNames.at(slot - 1) : QString();
            ini.WriteString(kUsers, TApplicationPlayers::fnUserKey(slot), name);
            ini.WriteString(kUsers, TApplicationPlayers::fnImageKey(slot), name.isEmpty() ? QString() : fnPlayerDataGet(name));
        }
    }
    ini.WriteString(kPreference, QStringLiteral("UserDefault"), playerName);
    ini.WriteBool(kPreference, QStringLiteral("Show_Player_Image"), showImage);
    m_oPlayers.fUsername = playerName;
    fnAppUpdateStatusBar();
    if (!ini.UpdateFile()) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + file);
        return false;
    }
    // Cleared only after a successful write; after a failure the next call writes the slots again.
    m_Salva = false;
    return true;
}
