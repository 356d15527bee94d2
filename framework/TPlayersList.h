#pragma once
// The players dialog's working copy of the player list: add, rename and delete players, choose their
// pictures, and write the list back to the settings slots when the dialog closes. Renaming or deleting
// a player rewrites their statistics at once, through the game hooks; the list itself reaches the
// settings file only on SaveArray.
//
// Every refusal is shown through the message service and answered with false, so the dialog only has
// to open its prompt again.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TApplicationPlayers;

class TPlayersList {
public:
    static constexpr int kMaxNameLength = 30;

    // Reads slots 1 to 20; the current player is the players object's.
    explicit TPlayersList(TApplicationPlayers& players);

    // The player names, sorted without regard to case.
    const QStringList& Names() const { return m_slNames; }
    // The current player as the dialog knows it (follows a rename of that player).
    const QString& CurrentPlayer() const { return m_sNewOperatore; }
    // Whether the list or a picture changed since it was read.
    bool Changed() const { return m_Salva; }

    // The message refusing `name` as a new name (right-trimmed by the caller), or empty when it is
    // acceptable. `oldName` is the player being renamed, empty when adding.
    QString fnNameError(const QString& name, const QString& oldName) const;
    // The message of the final check: a stored name that breaks the rules must be renamed.
    QString fnRenameRequest(const QString& name) const;
    // Index of the first name that breaks the rules; -1 when every name is fine.
    int fnFirstInvalidName() const;

    // Adds a player with the default picture; the name is trimmed on the right.
    bool AddPlayer(const QString& name);
    // Renames a player and their statistics; `progress` is handed to the statistics rewrite.
    // Renaming to exactly the old name changes nothing and succeeds.
    bool RenamePlayer(const QString& oldName, const QString& newName,
                      const std::function<void(int)>& progress = {});
    // Whether the player may be deleted: not the current player (trailing blanks ignored).
    bool CanDelete(const QString& name) const;
    // Asks, then deletes the player and all their statistics.
    bool DeletePlayer(const QString& name);

    // The player's picture id: the stored id, "stnd_00009" when blank, empty for an unknown player.
    QString fnPlayerDataGet(const QString& name) const;
    // Gives a player a new picture.
    void SetPlayerImage(const QString& name, const QString& sImage);
    // The listed players whose picture is sImage.
    QStringList fnPlayersWithImage(const QString& sImage) const;
    // The imported pictures of the players that are on disk.
    QStringList fnImportedImagesOnDisk() const;
    // Players whose picture is one of these, and no longer on disk, get the default picture.
    void fnForgetDeletedImages(const QStringList& slImagesBefore);

    // Writes the list into slots 1 to 20 (only when it changed), makes `playerName` current with
    // "Show_Player_Image" set from `showImage`, and refreshes the status bar.
    bool SaveArray(const QString& playerName, bool showImage);

private:
    bool fnNameExists(const QString& name) const;
    void fnPlayerDataReplace(const QString& oldName, const QString& newName, const QString& sImage);
    void sortNames();

    TApplicationPlayers& m_oPlayers;
    QStringList m_slNames;
    // One entry per player added or read, in that order; entries are never removed, so a player
    // deleted and added again gets their old picture back.
    struct PlayerData {
        QString name;
        QString image;
    };
    QList<PlayerData> m_slPlayersData;
    QString m_sNewOperatore;
    bool m_Salva = false;
};
