#pragma once
// The start-up news notice: an invitation to the newsletter and the program's social-network pages.
// It opens at every start (once the program has run a few times) until the player ticks
// "Don't show this message box again".
#include "TDlgForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TDlgLinkLabel;

class TfrmNews : public TDlgForm {
    Q_OBJECT
public:
    TfrmNews(const QString& sNewsletter, const QString& sFacebook, const QString& sTwitter, QWidget* parent = nullptr);

    QLabel* lblDesc1;
    TDlgLinkLabel* lblNewsletter;
    TDlgLinkLabel* lblFacebook;
    TDlgLinkLabel* lblTwitter;
    TDlgLinkLabel* Image5;
    TDlgLinkLabel* Image3;
    TDlgLinkLabel* Image4;
    QCheckBox* chkNotDisplay;
    QPushButton* btnSend;
};

// Settings keys of the notice, section [Preference].
inline constexpr const char* kNewsQuestionKey = "News_Question";
inline constexpr const char* kNewsFirstDisplayKey = "News_First_Display";

// Shows the notice unless [Preference] "News_Question" of the settings file `sIniFile` is "N".
void fnShowFormNewsStartUp(const QString& sIniFile, const QString& sNewsletter, const QString& sFacebook, const QString& sTwitter);
