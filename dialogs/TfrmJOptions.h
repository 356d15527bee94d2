#pragma once
// The options dialog "Options": four pages (Settings, Dialogs, Animations, Sounds) chosen from a
// column on the left. It shows the game's options as the engine and the settings hold them, and on
// OK writes them back to [Preference] and into the engine at once; a changed tile size rebuilds the
// board when the dialog closes. Cancel, Escape and the close box keep nothing.
#include "TDlgForm.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TMahJong_Base;
class TMahJong_interface;

// What the dialog reaches outside itself.
struct TOptionsActions {
    // The clear-values chooser, over the given owner.
    std::function<void(QWidget* AOwner)> ClearStatistics;
    // Plays a sound by resource name, heard only while the game's sounds are on.
    std::function<void(const QString& sSound)> PlaySound;
};

class TfrmJOptions : public TDlgForm {
    Q_OBJECT
public:
    // The pages, in the order of the column on the left.
    enum EPage { kPageSettings, kPageDialogs, kPageAnimations, kPageSounds };
    // One line of the sound list.
    struct TSoundItem {
        int iTag;
        const char* sText;
        const char* sKey;
        bool TMahJong_Base::*pSwitch;
        const char* sSound;
    };
    static const std::vector<TSoundItem>& SoundItems();
    // The winning-animation list.
    static const QStringList& WinningAnimations();
    // The size letter of each item of the tile-size list (item 0 is the automatic size).
    static QString SizeLetterOfItem(int iItem);
    static int ItemOfSizeLetter(const QString& sLetter);

    TfrmJOptions(TMahJong_interface& engine, TOptionsActions actions, QWidget* parent = nullptr);

    // ---- handlers
    void btnOKClick();
    void btnCancelClick();
    void btnClearStatisticsClick();
    void btnSoundsPlayClick();
    void btnWinningPreviewClick();
    void edtWinningTimeChange();
    void rbSaveAndExitClick();
    void ShowPage(int iPage);

    // ---- state
    bool ml_bReLoadLayout = false;
    bool m_bBtnCancel = true;

    // ---- controls
    // The page names, in page order; the page shown is checked. Not a button group: a group takes
    // every name but the checked one out of the Tab chain.
    QList<QToolButton*> btnPages;
    QStackedWidget* pages = nullptr;
    QComboBox* cboTileSize = nullptr;
    QRadioButton* rbUndoUnlimited = nullptr;
    QRadioButton* rbUndoOne = nullptr;
    QRadioButton* rbUndoDisable = nullptr;
    QCheckBox* chkPartialHiddenCard = nullptr;
    QCheckBox* chkMainPopupMenu = nullptr;
    QCheckBox* chkDisableStatistics = nullptr;
    QPushButton* btnClearStatistics = nullptr;
    QCheckBox* chkConfirmOnExit = nullptr;
    QCheckBox* chkConfirmQuitGame = nullptr;
    QCheckBox* chkConfirmEnterHiScores = nullptr;
    QCheckBox* chkConfirmGameWon = nullptr;
    QRadioButton* rbSaveAndExitSignal = nullptr;
    QRadioButton* rbSaveAndExitNone = nullptr;
    QComboBox* cboSaveAndExitNone = nullptr;
    QCheckBox* chkRemoveTilesAnimation = nullptr;
    QRadioButton* rbDealAnimationYes = nullptr;
    QRadioButton* rbDealAnimationNo = nullptr;
    QComboBox* cboWinningAnim = nullptr;
    QSpinBox* edtWinningTime = nullptr;
    QPushButton* btnWinningPreview = nullptr;
    QCheckBox* chkSoundsEnabled = nullptr;
    QListWidget* lsbSounds = nullptr;
    QPushButton* btnSoundsPlay = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void done(int iResult) override;

private:
    QWidget* fl_CreateSettingsPage();
    QWidget* fl_CreateDialogsPage();
    QWidget* fl_CreateAnimationsPage();
    QWidget* fl_CreateSoundsPage();
    void fl_FormCreate();
    void FormClose();

    TMahJong_interface& m_oEngine;
    TOptionsActions m_oActions;
    bool m_bClosed = false;
};

// Opens the dialog modally over the owner.
void fnOptions_ShowForm(TMahJong_interface& engine, TOptionsActions actions, QWidget* AOwner);
