#pragma once
// The advice box: a piece of advice with OK (and Cancel when asked for) and a tick box that switches
// that advice off for good. Which pieces are off is kept in the settings file, section
// [Show_Confirmations], one key per piece of advice, "N" = off.
#include "TDlgForm.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TfrmMsgAdviceOKCancel : public TDlgForm {
    Q_OBJECT
public:
    TfrmMsgAdviceOKCancel(const QString& sMessage, bool bShowCancel, QWidget* parent = nullptr);

    // OK was pressed.
    bool m_bOKClick = false;

    QLabel* lblMessage;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QCheckBox* chkNotDisplay;
};

// The settings section of the switched-off advice, and the key of the reshuffle advice.
inline constexpr const char* kShowConfirmationsSection = "Show_Confirmations";
inline constexpr const char* kMsgInfoShuffleKey = "Msg_info_Shuffle";

// Shows the advice unless its key in the settings file `sIniFile` is "N". True when OK was pressed or
// the advice is switched off; false for Cancel or the close box. Ticking the box writes "N" either way.
bool fnMsgAdviceOKCancel(const QString& sMessage, const QString& sKey, const QString& sIniFile, bool bShowCancel);
