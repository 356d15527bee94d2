#pragma once
// The program as it starts: a private data folder (with the settings file a test writes first), the
// real resource library, the engine, the menu-command object and the main window, every message
// recorded. Waits return at once, so games play without pauses.
#include "TestBinFolder.h"
#include "C_App_Config.h"
#include "C_BoardWidget.h"
#include "C_TDealAnimation.h"
#include "C_ResLibrary.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMenu.h"
#include "DataFolderFixture.h"
#include "TfrmJMain.h"
#include "J_Startup.h"
#include "TMahJong_interface.h"
#include "RecordingMessageService.h"
#include "engine/BoardFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <functional>
#include <memory>

class MainWindowFixture : public DataFolderFixture {
protected:
    void TearDown() override
    {
        closeProgram();
        DataFolderFixture::TearDown();
    }

    static QString binFolder() { return fnTestBinFolder(); }

    // The settings file before the program starts: "section/key" = value.
    void writeSettings(const std::vector<std::pair<QString, QString>>& values)
    {
        QDir().mkpath(defaultFolder());
        C_TIniFile ini(defaultFolder() + "cnfg.dat");
        for (const auto& [path, value] : values)
            ini.WriteString(path.section('/', 0, 0), path.section('/', 1), value);
        ASSERT_TRUE(ini.UpdateFile());
    }

    QString setting(const QString& section, const QString& key) const
    {
        return C_TIniFile(defaultFolder() + "cnfg.dat").ReadString(section, key, "<none>");
    }

    // The program's entry up to the first activation; the window is shown when bActivate.
    // fnBeforeWindow runs once the engine exists, where the program hands over its windows.
    virtual void startProgram(bool bActivate = true, const std::function<void()>& fnBeforeWindow = {})
    {
        start();
        ASSERT_TRUE(fnMahJongInitialize(binFolder(), false));
        fnCreateClasses();
        jong().m_fnWait = [](int, bool) {};
        if (fnBeforeWindow)
            fnBeforeWindow();
        m_window = std::make_unique<TfrmJMain>(jong(), *fnMenu());
        if (bActivate) {
            m_window->FormActivate();
            QApplication::processEvents();
            landDeal();
        }
    }

    // The falling deal lands at once, so the test plays without waiting for it.
    void landDeal()
    {
        m_window->DealAnimation->fnFinishNow();
        QApplication::processEvents();
    }

    // Triggers a command as a click on its menu item does.
    void runCommand(const char* sName)
    {
        QAction* action = window().fnCommand(QLatin1String(sName));
        ASSERT_NE(action, nullptr) << sName;
        ASSERT_TRUE(action->isEnabled()) << sName;
        action->trigger();
        QApplication::processEvents();
    }

    // Closing and freeing, in the program's order.
    virtual void closeProgram()
    {
        if (m_window) {
            m_window->close();
            m_window.reset();
        }
        fnMainFormDestroy();
        if (fnAppConfig() && fnAppConfig()->m_hDllHandle) {
            fnFreeLibrary(fnAppConfig()->m_hDllHandle);
            fnAppConfig()->m_hDllHandle = 0;
        }
    }

    // A second start on the same data folder, as the next run of the program.
    void restartProgram()
    {
        closeProgram();
        fnAppDestroy();
        startProgram();
    }

    TMahJong_interface& jong() { return *fnMahJong(); }
    TfrmJMain& window() { return *m_window; }

    // A click on the middle of the tile's face, through the board widget.
    void clickTile(int iCellValue)
    {
        int left = 0, top = 0, level = 0, x = 0, y = 0;
        ASSERT_TRUE(jong().fnTileToXY(iCellValue, left, top, level, x, y));
        const QPointF point(left + jong().m_iTileWidth / 2, top + jong().m_iTileHeight / 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, m_window->imgMain->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m_window->imgMain, &event);
        }
    }

    // Two free tiles of one rank on the board, as cell values; false when there are none.
    bool freePair(int& a, int& b)
    {
        std::vector<TJongAnchor> free;
        for (const TJongAnchor& t : jong().fnListAnchors(1, kJongTileLevels, kJongGridSize, kJongGridSize))
            if (jong().fnCanDeleteTile(t.level, t.x, t.y, false))
                free.push_back(t);
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j)
                if (jong().fnTile2Rank(free[i].value) == jong().fnTile2Rank(free[j].value)) {
                    a = free[i].value;
                    b = free[j].value;
                    return true;
                }
        return false;
    }

    // One move: the first free pair found, clicked.
    void playPair()
    {
        int a = 0, b = 0;
        ASSERT_TRUE(freePair(a, b));
        clickTile(a);
        clickTile(b);
    }

    // A layout of the player's own, far taller than any screen: its game number.
    int saveTower()
    {
        TMahJong_Base tall;
        fnBuildBoard(tall, fnTileBlock(1, 3, 3, 2, 40), false);
        tall.m_sLayoutFileName = "Tower";
        EXPECT_TRUE(tall.fnSaveLayout(1, QString()));
        return tall.m_iGameNum;
    }

    ScopedRecordingMessages m_messages;
    std::unique_ptr<TfrmJMain> m_window;
};
