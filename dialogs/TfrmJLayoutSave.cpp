/*
 * Collects a layout name and lets it through only after a chain of checks; storing the layout is
 * left to the caller. The opener sets the mode flags, the old name and the proposed text before
 * showing the dialog, because showEvent() reads the modes and selects the text. Afterwards
 * m_bOKClick tells whether fnName() holds an accepted name.
 */
#include "TfrmJLayoutSave.h"

#include "C_Files.h"
#include "C_TMessages.h"
#include "TMahJong_interface.h"
#include "TfrmJLayoutOptions.h"
#include "Util1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
// The longest name a custom layout may have.
constexpr int kMaxNameLength = 50;
}

TfrmJLayoutSave::TfrmJLayoutSave(TMahJong_interface& oJong, QWidget* parent) : TDlgForm(parent, 296, 127), m_oJong(oJong)
{
    setObjectName(QStringLiteral("frmJLayoutSave"));
    setWindowTitle(QStringLiteral("Save Layout"));
    lblName = new QLabel(QStringLiteral("Layout Name:"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    // The limit also applies to text set from code: a longer proposed name is cut to its first 50
    // characters.
    edtName->setMaxLength(kMaxNameLength);
    lblName->setBuddy(edtName);
    btnOK = fnDialogButton(QStringLiteral("OK"), "btnOK", true, this);
    btnCancel = fnDialogButton(QStringLiteral("Cancel"), "btnCancel", false, this);
    btnOptions = fnDialogButton(QStringLiteral("Options"), "btnOptions", false, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOptions);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setVerticalSpacing(6);
    layout->addWidget(lblName, 0, 0);
    layout->addWidget(edtName, 1, 0);
    layout->setRowStretch(2, 1);
    layout->addLayout(buttons, 3, 0);

    connect(btnOK, &QPushButton::clicked, this, &TfrmJLayoutSave::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmJLayoutSave::btnCancelClick);
    connect(btnOptions, &QPushButton::clicked, this, &TfrmJLayoutSave::btnOptionsClick);
}

void TfrmJLayoutSave::showEvent(QShowEvent* event)
{
    TDlgForm::showEvent(event);
    // The layout's rules belong to the layout being saved; renaming or copying a stored layout
    // must not touch the running game's rules.
    btnOptions->setVisible(!m_bRenameFile && !m_bDuplicateFile);
    // A dialog that is shown again must not carry over the acceptance of its last use.
    m_bOKClick = false;
    edtName->selectAll();
    edtName->setFocus();
}

QString TfrmJLayoutSave::fnName() const
{
    // A field with only blanks gives an empty name, which btnOKClick() refuses.
    return edtName->text().trimmed();
}

// Used after each refused name: the dialog stays open with the text selected, so typing replaces
// it.
void TfrmJLayoutSave::fl_StayInField()
{
    edtName->setFocus();
    edtName->selectAll();
}

void TfrmJLayoutSave::btnOKClick()
{
    const QString sName = fnName();
    // The checks run from the simplest to the one that asks a question, and the first that fails
    // ends the attempt. An empty name is refused without a message.
    if (sName.isEmpty()) {
        fl_StayInField();
        return;
    }
    if (!fnIsValidFileName(sName)) {
        Util1::fnMsg(TMahJong_Base::fnCustomGame_InvalidCharsText(sName));
        fl_StayInField();
        return;
    }
    // The comparison is exact, so with the old name "Pond" the name "Pond" stops here, while
    // "pond" goes on to the checks below.
    if ((m_bRenameFile || m_bDuplicateFile) && sName == m_sOldFileName) {
        fl_StayInField();
        return;
    }
    // An empty reason means the name passed; otherwise the reason is the message shown.
    const QString sReason = m_oJong.fnCustomGame_CheckName(sName);
    if (!sReason.isEmpty()) {
        Util1::fnMsg(sReason);
        fl_StayInField();
        return;
    }
    // The question comes up only when the name is taken, and any answer but Yes returns to the
    // field.
    if (m_oJong.fnCustomGame_NameExists(sName) && !fnAskReplaceLayout(sName)) {
        fl_StayInField();
        return;
    }
    m_bOKClick = true;
    accept();
}

void TfrmJLayoutSave::btnCancelClick()
{
    m_bOKClick = false;
    reject();
}

void TfrmJLayoutSave::btnOptionsClick()
{
    // Rules accepted there go into the engine at once and stay there even if this dialog is then
    // cancelled.
    fnLayoutOptions_ShowForm(m_oJong, this);
}

bool fnAskReplaceLayout(const QString& sLayoutName)
{
    return fnMessageService().Question(QStringLiteral("The layout: ") + sLayoutName + QLatin1Char(' ')
                                           + QStringLiteral("already exists. Do you want to replace the existing layout?"),
                                       false)
           == C_TMessageService::Answer::Yes;
}

bool fnLayoutSave_ShowForm(TMahJong_interface& oJong, QString& sLayoutName, bool bSaveAs, QWidget* owner)
{
    TfrmJLayoutSave form(oJong, owner);
    form.m_bSaveAs = bSaveAs;
    form.edtName->setText(sLayoutName);
    form.exec();
    // On a cancel the caller's sLayoutName is left as it was.
    if (!form.m_bOKClick)
        return false;
    sLayoutName = form.fnName();
    return true;
}
