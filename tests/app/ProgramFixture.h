#pragma once
// The program with the windows it has: the main window of MainWindowFixture with the menu-command
// object's dialog and statistics windows installed.
#include "J_MenuWindows.h"
#include "MainWindowFixture.h"

class ProgramFixture : public MainWindowFixture {
protected:
    void startWithWindows()
    {
        start();
        ASSERT_TRUE(fnMahJongInitialize(binFolder(), false));
        fnCreateClasses();
        fnInstallMenuWindows(*fnMenu(), jong());
        jong().m_fnWait = [](int, bool) {};
        m_window = std::make_unique<TfrmJMain>(jong(), *fnMenu());
    }
};
