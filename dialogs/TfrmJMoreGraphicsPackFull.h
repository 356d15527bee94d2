#pragma once
// The graphics-pack notice: the chosen tile set or background needs the free graphics pack, which is
// not installed; it offers the pack's download page.
#include "TDlgForm.h"

class QLabel;
class QPushButton;
class TDlgLinkLabel;

class TfrmJMoreGraphicsPackFull : public TDlgForm {
    Q_OBJECT
public:
    explicit TfrmJMoreGraphicsPackFull(QWidget* parent = nullptr);

    // Puts the word for what was chosen ("Tile Set", "Background") into the first line.
    void ReplaceString(const QString& sText);
    void btnDownloadNowClick();

    QLabel* lblText = nullptr;
    QLabel* lblDownload = nullptr;
    QPushButton* btnDownloadNow = nullptr;
    TDlgLinkLabel* lblLink = nullptr;
};

// Shows the notice modally for what was chosen.
void fnGraphicsPackNotice_ShowForm(const QString& sWhat, QWidget* parent);
