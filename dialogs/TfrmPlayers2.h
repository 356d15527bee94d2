#pragma once
// The small prompt of the players dialog that asks for a player's name.
#include "TDlgForm.h"

class QLineEdit;
class QPushButton;

class TfrmPlayers2 : public TDlgForm {
    Q_OBJECT
public:
    TfrmPlayers2(const QString& sCaption, const QString& sName, QWidget* parent = nullptr);

    QLineEdit* edtOperatore;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;
};
