#pragma once
// The comments editor: the player's free notes about each game, one plain-text file per game in the
// data folder ("Comments_" + game name + ".rtf", which holds plain text despite its name). The file
// exists only while the game has comments.
#include "TDlgForm.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TMahJong_Base;

class TfrmJComments : public TDlgForm {
    Q_OBJECT
public:
    // sDataFolder: where the comments files are (ends with "/"); sPlayer: the current player.
    TfrmJComments(const TMahJong_Base& engine, const QString& sDataFolder, const QString& sPlayer, QWidget* parent = nullptr);

    // The comments file of a game; empty when the name cannot be part of a file name.
    QString fnCommentsFileName(const QString& sGameName) const;
    void fnLoadComments();
    void fnSaveComments();

    // The game whose comments the text box holds.
    QString m_sGameName;

    QComboBox* cboGames;
    QPlainTextEdit* memComments;
    QToolButton* tbPlayer;
    QToolButton* tbDateTime;
    QToolButton* tbGameNumber;
    QToolButton* tbClear;
    QPushButton* btnClose;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cboGamesChange();
    void fnAppendLine(const QString& line);
    void btnCloseClick();
    void tbClearClick();

    const TMahJong_Base& m_oEngine;
    QString m_sDataFolder;
    QString m_sPlayer;
};

// Opens the editor on the running game (the configuration's data folder and current player).
void fnComments_ShowForm(const TMahJong_Base& engine, QWidget* owner);
