/*
 * Shows one name field with OK and Cancel, which close the dialog as accepted or rejected; the
 * name is not checked here but stays in edtOperatore for the caller to read.
 */
#include "TfrmPlayers2.h"

#include "TPlayersList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPlayers2::TfrmPlayers2(const QString& sCaption, const QString& sName, QWidget* parent) : TDlgForm(parent, 226, 118)
{
    setWindowTitle(sCaption);
    auto* caption = new QLabel(QStringLiteral("Player's name:"), this);
    edtOperatore = new QLineEdit(sName, this);
    // Room for one character more than allowed, so an overlong name gets its message.
    edtOperatore->setMaxLength(TPlayersList::kMaxNameLength + 1);
    caption->setBuddy(edtOperatore);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    // The default button answers the Enter key, so a name can be typed and confirmed without the
    // mouse.
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    layout->addWidget(caption);
    layout->addWidget(edtOperatore);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPlayers2::showEvent(QShowEvent* event)
{
    TDlgForm::showEvent(event);
    // Done at each showing: with the whole name selected, the first key typed replaces it.
    edtOperatore->setFocus();
    edtOperatore->selectAll();
}
