/*
 * Builds the news notice and decides at start-up whether to show it. The constructor lays out
 * three rows, each a picture and an address that open the same page. fnShowFormNewsStartUp reads
 * two keys of the settings, runs the notice modally, writes both answers back into the same
 * C_TIniFile object and saves it once at the end.
 */
#include "TfrmNews.h"

#include "C_AppHooks.h"
#include "C_InternetCommand.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "Dlg_Icons.h"
#include "TDlgLinkLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kPreference = QStringLiteral("Preference");
}

TfrmNews::TfrmNews(const QString& sNewsletter, const QString& sFacebook, const QString& sTwitter, QWidget* parent)
    : TDlgForm(parent, 487, 356)
{
    setWindowTitle(fnAppTransProgram(QStringLiteral("[Program_sw] News")));

    // The text names the program twice; each fill replaces one place-holder.
    QString description = QStringLiteral("If you'd like to be informed of [Program_sw] updates and new releases, please sign up for "
                                         "the free [Program_sw] Newsletter or please follow us on Facebook or Twitter.");
    description = fnAppTransProgram(description);
    description = fnAppTransProgram(description);
    lblDesc1 = new QLabel(description, this);
    lblDesc1->setWordWrap(true);

    lblNewsletter = new TDlgLinkLabel(sNewsletter, this);
    lblFacebook = new TDlgLinkLabel(sFacebook, this);
    lblTwitter = new TDlgLinkLabel(sTwitter, this);
    Image5 = new TDlgLinkLabel(fnDlgPixmap(TDlgIcon::Newsletter, 40), this);
    Image3 = new TDlgLinkLabel(fnDlgPixmap(TDlgIcon::Facebook, 40), this);
    Image4 = new TDlgLinkLabel(fnDlgPixmap(TDlgIcon::Twitter, 40), this);

    auto* links = new QGridLayout;
    links->setHorizontalSpacing(14);
    links->setVerticalSpacing(10);
    links->setColumnStretch(1, 1);
    // Pairs each picture with its address label, so that one loop can place both and connect them
    // to the same handler.
    const struct {
        TDlgLinkLabel* picture;
        TDlgLinkLabel* link;
    } rows[] = {{Image5, lblNewsletter}, {Image3, lblFacebook}, {Image4, lblTwitter}};
    int row = 0;
    for (const auto& r : rows) {
        links->addWidget(r.picture, row, 0);
        links->addWidget(r.link, row, 1);
        ++row;
        // The picture and the address open the address the label shows.
        TDlgLinkLabel* link = r.link;
        // The lambda copies the label pointer, because the loop variable is gone by the time of a
        // click. The address is read from the label at that moment.
        const auto open = [link] { fnExecuteInternetCommand(QStringLiteral("HTTP"), link->text()); };
        connect(r.picture, &TDlgLinkLabel::clicked, this, open);
        connect(r.link, &TDlgLinkLabel::clicked, this, open);
    }

    chkNotDisplay = new QCheckBox(QStringLiteral("Don't show this message box again"), this);
    btnSend = new QPushButton(QStringLiteral("OK"), this);
    btnSend->setDefault(true);
    btnSend->setMinimumWidth(90);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkNotDisplay);
    bottom->addStretch();
    bottom->addWidget(btnSend);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 14);
    layout->setSpacing(12);
    layout->addWidget(lblDesc1);
    layout->addSpacing(4);
    layout->addLayout(links);
    layout->addStretch();
    layout->addLayout(bottom);

    connect(btnSend, &QPushButton::clicked, this, &QDialog::accept);
}

void fnShowFormNewsStartUp(const QString& sIniFile, const QString& sNewsletter, const QString& sFacebook, const QString& sTwitter)
{
    if (sIniFile.isEmpty())
        return;
    C_TIniFile ini(sIniFile);
    const QString question = QLatin1String(kNewsQuestionKey);
    const QString firstDisplay = QLatin1String(kNewsFirstDisplayKey);
    // A missing key reads as "Y": the notice shows until "N" has been stored.
    if (ini.ReadString(kPreference, question, QStringLiteral("Y")) == QLatin1String("N"))
        return;
    {
        // Created before the first-display test, since that test hides one of its controls. The
        // box hidden on a first showing stays unticked, so the check after exec() then writes
        // nothing.
        TfrmNews notice(sNewsletter, sFacebook, sTwitter, QApplication::activeWindow());
        // A first showing cannot switch the notice off.
        if (ini.ReadString(kPreference, firstDisplay, QStringLiteral("N")) == QLatin1String("Y"))
            notice.chkNotDisplay->hide();
        notice.exec();
        if (notice.chkNotDisplay->isChecked())
            ini.WriteString(kPreference, question, QStringLiteral("N"));
        // Written however the notice was closed, so the next showing offers the tick box. A
        // missing key also reads as "N"; only a stored "Y" marks a first showing.
        ini.WriteString(kPreference, firstDisplay, QStringLiteral("N"));
    }
    // The block above has ended, so the notice is already destroyed when the forms are updated.
    fnAppUpdateAllForms();
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + sIniFile);
}
