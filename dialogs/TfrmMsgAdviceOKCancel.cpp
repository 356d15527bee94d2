/*
 * Builds the advice box and runs it modally behind one function that consults the settings file
 * first. fnMsgAdviceOKCancel returns at once when the key holds "N"; otherwise it shows the box,
 * stores the tick and hands back m_bOKClick. The box itself only records what the player did;
 * reading and writing the settings stays in the function.
 */
#include "TfrmMsgAdviceOKCancel.h"

#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "Dlg_Icons.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMsgAdviceOKCancel::TfrmMsgAdviceOKCancel(const QString& sMessage, bool bShowCancel, QWidget* parent)
    : TDlgForm(parent, 421, 204)
{
    setWindowTitle(QStringLiteral("Information"));

    auto* picture = new QLabel(this);
    picture->setPixmap(fnDlgPixmap(TDlgIcon::Information, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblMessage = new QLabel(sMessage, this);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);

    chkNotDisplay = new QCheckBox(QStringLiteral("Don't show this message box again"), this);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnOK->setMinimumWidth(90);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setMinimumWidth(90);
    // Cancel is created and connected even when it is not wanted, so btnCancel stays a valid
    // pointer; it is merely hidden and left out of the button row.
    btnCancel->setVisible(bShowCancel);

    auto* message = new QHBoxLayout;
    message->setSpacing(16);
    message->addWidget(picture);
    message->addWidget(lblMessage, 1);
    lblMessage->setContentsMargins(0, 4, 0, 0);

    // Without Cancel the OK button sits in the middle.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    if (bShowCancel)
        buttons->addWidget(btnCancel);
    else
        buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->addLayout(message, 1);
    layout->addWidget(chkNotDisplay);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // The flag is set before accept() ends exec(). Cancel, Escape and the close box go through
    // reject() and leave it false.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_bOKClick = true;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool fnMsgAdviceOKCancel(const QString& sMessage, const QString& sKey, const QString& sIniFile, bool bShowCancel)
{
    const QString section = QLatin1String(kShowConfirmationsSection);
    // Without a settings file the advice is shown and nothing is remembered.
    std::unique_ptr<C_TIniFile> ini;
    if (!sIniFile.isEmpty())
        ini = std::make_unique<C_TIniFile>(sIniFile);
    // A missing key reads as "Y", so the advice shows by default. Switched-off advice answers
    // true, as if OK had been pressed, and the caller goes on.
    if (ini && ini->ReadString(section, sKey, QStringLiteral("Y")) == QLatin1String("N"))
        return true;

    TfrmMsgAdviceOKCancel box(sMessage, bShowCancel, QApplication::activeWindow());
    box.exec();
    if (ini && box.chkNotDisplay->isChecked()) {
        ini->WriteString(section, sKey, QStringLiteral("N"));
        // A failed save is reported but does not change the answer.
        if (!ini->UpdateFile())
            Util1::fnMsg(QStringLiteral("Error saving the file: ") + sIniFile);
    }
    return box.m_bOKClick;
}
