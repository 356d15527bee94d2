#pragma once
// The About box: version line, whether the graphics pack is installed, and the program's web pages.
#include "TDlgForm.h"

#include <functional>

class QLabel;
class QPushButton;
class TDlgLinkLabel;
class TMahJong_Base;

class TfrmJAbout : public TDlgForm {
    Q_OBJECT
public:
    // playSound: the game's sound routine (sound name, per-sound switch); the box plays "sound_about"
    // at its first activation when the engine's switch asks for it.
    TfrmJAbout(const TMahJong_Base& engine, std::function<void(const QString&, bool)> playSound, QWidget* parent = nullptr);

    // "Graphics Pack installed: Yes" or "Graphics Pack not installed.".
    static QString fnGraphicsPackLine(bool bInstalled);

    bool FFirstActivate = true;

    QLabel* lblVersion;
    QLabel* lblGraphicsPack;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    TDlgLinkLabel* lblWeb;
    TDlgLinkLabel* lblNewsletter;
    TDlgLinkLabel* lblFacebook;
    TDlgLinkLabel* lblTwitter;
    QPushButton* btnOK;

protected:
    bool event(QEvent* event) override;

private:
    const TMahJong_Base& m_oEngine;
    std::function<void(const QString&, bool)> m_fnPlaySound;
};

void fnAbout_ShowForm(const TMahJong_Base& engine, const std::function<void(const QString&, bool)>& playSound, QWidget* owner);
