#pragma once
// The layout name dialog: asks for a layout's name when a layout is saved, renamed or duplicated,
// checks it, and asks before an existing layout is replaced.
#include "TDlgForm.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TMahJong_interface;

class TfrmJLayoutSave : public TDlgForm {
    Q_OBJECT
public:
    explicit TfrmJLayoutSave(TMahJong_interface& oJong, QWidget* parent = nullptr);

    // The name was accepted.
    bool m_bOKClick = false;
    // Set by the opener: rename and duplicate modes, with the layout's current name.
    bool m_bRenameFile = false;
    bool m_bDuplicateFile = false;
    bool m_bSaveAs = false;
    QString m_sOldFileName;

    QLabel* lblName;
    QLineEdit* edtName;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnOptions;

    // The field's text without blanks around it.
    QString fnName() const;
    void btnOKClick();
    void btnCancelClick();
    void btnOptionsClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fl_StayInField();
    TMahJong_interface& m_oJong;
};

// Whether the player agrees to replace the existing layout of that name.
bool fnAskReplaceLayout(const QString& sLayoutName);

// The name dialog of the editor's Save and Save As, proposing sLayoutName; true, with the chosen name
// there, when the player accepted.
bool fnLayoutSave_ShowForm(TMahJong_interface& oJong, QString& sLayoutName, bool bSaveAs, QWidget* owner);
