#pragma once
// The whole program as it starts: the main window with every window the program has handed to the
// menu-command object. Modal windows that open on the way are answered by a ModalDriver.
#include "J_MenuWindows.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "TfrmPlayers.h"
#include "TfrmSelectImageFlow.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QToolButton>
#include <QKeyEvent>
#include <QToolBar>

class ProgramFixture : public MainWindowFixture {
protected:
    // Creation up to the main window; bActivate runs the first activation too.
    void startWithWindows(bool bActivate = false)
    {
        startProgram(bActivate, [this] { fnInstallMenuWindows(*fnMenu(), jong()); });
    }
    // The program as the player meets it: activated (the game picker that opens at the first start
    // is closed; no tile-set picker before it) and playing game iGame.
    void startPlaying(int iGame = 0)
    {
        writeSettings({{"Preference/Select_Tile_Set_Startup", "N"}});
        startWithWindows();
        {
            ModalDriver driver;
            driver.then([](QWidget* picker) { picker->close(); });
            m_window->FormActivate();
        }
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, iGame, jong().fnCurrentPlayer(), QString()));
        landDeal();
    }
    // The next run of the program on the same data folder.
    void restartWithWindows()
    {
        closeProgram();
        fnAppDestroy();
        startWithWindows(true);
    }
    // Opens the players dialog from its menu item, and from it the picture chooser, on which the action runs.
    void withPlayerPictureChooser(const std::function<void(TfrmSelectImageFlow*)>& fnAction)
    {
        ModalDriver driver;
        driver
            .then([](QWidget* w) {
                auto* dialog = qobject_cast<TfrmPlayers*>(w);
                ASSERT_NE(dialog, nullptr);
                dialog->tbPicture->click();
                dialog->btnClose->click();
            })
            .then([&fnAction](QWidget* w) {
                auto* chooser = qobject_cast<TfrmSelectImageFlow*>(w);
                ASSERT_NE(chooser, nullptr);
                fnAction(chooser);
            });
        runCommand("mnuPlayers");
    }
    // The tool-bar button of that object name.
    QAbstractButton* toolButton(const char* sName)
    {
        return window().toolBarMain->findChild<QAbstractButton*>(QLatin1String(sName));
    }
    // Sends a key with modifiers to the main window, as the player's keyboard does.
    void pressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        window().activateWindow();
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(&window(), &press);
        QApplication::sendEvent(&window(), &release);
        QApplication::processEvents();
    }
};
