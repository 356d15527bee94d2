/*
 * Shows a modal notice with one sentence completed by the caller's word, and a button and a link
 * that both open the download address. The word must be filled in through ReplaceString() before
 * the notice is shown, as the shared function at the end does.
 */
#include "TfrmJMoreGraphicsPackFull.h"

#include "C_InternetCommand.h"
#include "C_WebAddresses.h"
#include "Dlg_Icons.h"
#include "TDlgLinkLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// %1 stands for the chosen item, so "Tile Set" gives "The selected Tile Set is available...".
const QString kNoticeText = QStringLiteral("The selected %1 is available in the free add-in Tessaline Graphics Pack.");
}

TfrmJMoreGraphicsPackFull::TfrmJMoreGraphicsPackFull(QWidget* parent) : TDlgForm(parent, 460, 200)
{
    setWindowTitle(QStringLiteral("Tessaline Graphics Pack"));

    auto* picture = new QLabel(this);
    picture->setPixmap(fnDlgPixmap(TDlgIcon::Picture, 48));
    picture->setAlignment(Qt::AlignTop);
    lblText = new QLabel(kNoticeText, this);
    lblText->setWordWrap(true);
    lblDownload = fnHeaderLabel(QStringLiteral("Download Tessaline Graphics Pack"), this);
    lblLink = new TDlgLinkLabel(fnWebGraphicsPackDownload(), this);
    btnDownloadNow = new QPushButton(QStringLiteral("Download Now"), this);
    btnDownloadNow->setDefault(true);
    btnDownloadNow->setMinimumWidth(120);

    auto* text = new QVBoxLayout;
    text->setSpacing(10);
    text->addWidget(lblText);
    text->addWidget(lblDownload);
    text->addWidget(lblLink);
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picture);
    top->addLayout(text, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnDownloadNow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 14);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    connect(btnDownloadNow, &QPushButton::clicked, this, &TfrmJMoreGraphicsPackFull::btnDownloadNowClick);
    // The link shares the button's slot, so both lead to the same address.
    connect(lblLink, &TDlgLinkLabel::clicked, this, &TfrmJMoreGraphicsPackFull::btnDownloadNowClick);
}

void TfrmJMoreGraphicsPackFull::ReplaceString(const QString& sText)
{
    // Starting from the template each time lets this be called again; the label's own text has no
    // %1 left after the first call.
    lblText->setText(QString(kNoticeText).replace(QStringLiteral("%1"), sText));
}

void TfrmJMoreGraphicsPackFull::btnDownloadNowClick()
{
    // The address is taken from the link label, so what opens is what the player sees. Nothing
    // here closes the notice.
    fnExecuteInternetCommand(QStringLiteral("HTTP"), lblLink->text());
}

void fnGraphicsPackNotice_ShowForm(const QString& sWhat, QWidget* parent)
{
    TfrmJMoreGraphicsPackFull notice(parent);
    notice.ReplaceString(sWhat);
    notice.exec();
}
