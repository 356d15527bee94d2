#pragma once
// The layout manager: lists the player's own layouts with a preview of the selected one, starts a
// game with it, opens it in the layout editor or starts a new one, and deletes, renames, duplicates,
// exports and imports layouts.
#include "TDlgForm.h"

#include <QString>
#include <memory>

class C_JGamePreviewEngine;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TfrmJLayoutSave;
class TMahJong_interface;

class TfrmJLayoutManager : public TDlgForm {
    Q_OBJECT
public:
    // What the manager hands to the main window once it has closed.
    enum class EAfterClose { Nothing, NewLayout, EditLayout, PlayLayout };

    explicit TfrmJLayoutManager(TMahJong_interface& oJong, QWidget* parent = nullptr);
    ~TfrmJLayoutManager() override;

    QLabel* lblLayouts;
    QListWidget* lbLayouts;
    QLabel* lblLayoutName;
    QLabel* imgPreview;
    QLabel* lblTilesNumber;
    QLabel* lblLevels;
    QToolButton* tbNew;
    QToolButton* tbEdit;
    QToolButton* tbDelete;
    QToolButton* tbDuplicate;
    QToolButton* tbRename;
    QToolButton* tbExport;
    QToolButton* tbImport;
    QPushButton* btnPlay;
    QPushButton* btnClose;

    // The private engine that draws the previews, and the name dialog, made on first use and reused.
    std::unique_ptr<C_JGamePreviewEngine> jP;
    TfrmJLayoutSave* frmJLayoutSave = nullptr;
    bool frmJLayoutSave_Created = false;

    // The list filled from the custom-layout index.
    void fnReadFiles();
    // The preview, name and counts of the selected layout (or a blank preview).
    void lbChangeSelection();
    QString fnSelectedName() const;
    // Selects a listed name (no selection when it is not listed).
    void fnSelectName(const QString& sName);

    void tbNewClick();
    void tbEditClick();
    void tbDeleteClick();
    void tbDuplicateClick();
    void tbRenameClick();
    void tbExportClick();
    void tbImportClick();
    void btnPlayClick();

    // Runs what the player chose once the window is closed: the editor or a game.
    void fnRunAfterClose();
    EAfterClose m_eAfterClose = EAfterClose::Nothing;
    int m_iAfterCloseGame = -1;

private:
    void fl_CloseWith(EAfterClose eAfterClose, int iGame);
    // Before the layout iGame is deleted or replaced: a game played on it ends once the player agrees,
    // and the game number lets go of it. False when the player keeps the game.
    bool fl_LetGoOfLayout(int iGame);
    // The name dialog in rename or duplicate mode; the accepted name, or empty.
    QString fl_AskName(bool bRename, const QString& sCaption, const QString& sLabel, const QString& sOldName);
    // Copies a layout file unchanged; reports a missing source or a failed write.
    static bool fl_CopyLayoutFile(const QString& sSource, const QString& sTarget);
    // Registers sName and copies sSource into its layout file; a new name that could not be filled is
    // taken out of the index again. The layout's number, or -1.
    int fl_StoreLayoutFile(const QString& sName, const QString& sSource);
    void fl_RebuildPreview(int iGame);

    TMahJong_interface& m_oJong;
};

void fnLayoutManager_ShowForm(TMahJong_interface& oJong, QWidget* owner);
