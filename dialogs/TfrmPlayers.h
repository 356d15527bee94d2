#pragma once
// The players dialog: add, rename and delete players (renaming or deleting rewrites their statistics
// at once), choose each player's picture, show or hide the picture window, and choose the current
// player. The player list reaches the settings file when the dialog closes.
#include "TDlgForm.h"
#include "TPlayersList.h"

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TApplicationPlayers;

// What the dialog asks of the windows around it. An empty one does nothing.
struct TPlayersDialogActions {
    // The picture chooser, given the player's present picture id and who uses a picture id: the chosen
    // id, empty when closed without choosing, or "ERROR: " and a message.
    std::function<QString(const QString& sImage, const std::function<QStringList(const QString& sImageId)>& fnPlayersUsing)>
        SelectPicture;
    // Shows or hides the picture window and loads the current player's picture.
    std::function<void()> UpdatePlayerImage;
};

class TfrmPlayers : public TDlgForm {
    Q_OBJECT
public:
    TfrmPlayers(TApplicationPlayers& players, TPlayersDialogActions actions, QWidget* parent = nullptr);

    // Asks for a name with the given caption, starting from `name`; false when cancelled. The name
    // prompt by default; tests answer it themselves.
    std::function<bool(const QString& sCaption, QString& name)> m_fnAskName;

    const TPlayersList& List() const { return m_oList; }
    // Another player became current: the background is rebuilt and the game picker opens once the
    // dialog is closed.
    bool m_bPlayerChanged = false;

    // The operations of the buttons.
    void m_InsMod(bool bAdd);
    void m_CancellaOperatore();
    void fnEditImage();
    void btnOKClick();
    // Selects the player of that name (exact match); false when not listed.
    bool fnSelectPlayer(const QString& sName);

    QListWidget* lboPlayers;
    QLabel* imgPlayer;
    QCheckBox* chkShowPlayerImage;
    QToolButton* tbNew;
    QToolButton* tbRename;
    QToolButton* tbDelete;
    QToolButton* tbPicture;
    QPushButton* btnOK;
    QPushButton* btnClose;
    QFrame* RectangleRenaming;
    QLabel* lblRename2;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString fnSelected() const;
    void fnFillList(const QString& sSelect);
    void m_abilitaBtn();
    void fnShowPreview();
    // The name check of Select and of closing: false (after the message and the rename prompt) when
    // a listed name breaks the rules.
    bool m_fnOKPlayersNames();
    void ml_SaveArray(const QString& sPlayer);
    void fnShowRenaming(bool bShow);

    TApplicationPlayers& m_oPlayers;
    TPlayersDialogActions m_oActions;
    TPlayersList m_oList;
    bool ml_bRunFormClose = true;
};

// Opens the players dialog on the players object; after a change of player it rebuilds the
// background and opens the game picker (through the game hooks).
void fnPlayers_ShowForm(TApplicationPlayers& players, const TPlayersDialogActions& actions, QWidget* owner);
