#pragma once
// The whole program on a private data folder: the main window with every dialog and statistics
// window the program has wired in, as main() builds it.
#include "../dialogs/ModalDriver.h"
#include "J_MenuWindows.h"
#include "MainWindowFixture.h"

class ProgramFixture : public MainWindowFixture {
protected:
    // The program with its windows, the main window not yet activated.
    void startWithWindows()
    {
        start();
        ASSERT_TRUE(fnMahJongInitialize(binFolder(), false));
        fnCreateClasses();
        fnInstallMenuWindows(*fnMenu(), jong());
        jong().m_fnWait = [](int, bool) {};
        m_window = std::make_unique<TfrmJMain>(jong(), *fnMenu());
    }

    // The program as the player meets it: activated (the game picker that opens at the first start
    // is closed) and playing game iGame.
    void startPlaying(int iGame = 0)
    {
        startWithWindows();
        {
            ModalDriver driver;
            driver.then([](QWidget* picker) { picker->close(); });
            m_window->FormActivate();
        }
        ASSERT_TRUE(jong().fnStartGame(1, iGame, jong().fnCurrentPlayer(), QString()));
        landDeal();
    }
};
