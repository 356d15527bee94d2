/*
 * Replaces the hooks through which windows open, games end or start and sounds play, so that tests
 * run without a user and can read back what was asked for. SetUp installs the hooks and TearDown
 * resets them, since they hold a pointer to the fixture. A test queues actions with onWindow or
 * onWindowOf; when a window opens, runModal takes the oldest action, runs it on the window and
 * returns the window's result. Actions may queue further ones for windows they open themselves.
 */
#pragma once
// Real statistics windows on a private data folder: players, an engine with the catalogue, statistics
// written by the statistics writers, recorded messages, and a modal loop that runs a scripted action
// on each window as it opens.
#include "TestBinFolder.h"
#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_Files.h"
#include "C_PictureLoader.h"
#include "C_TApplication.h"
#include "C_TIni.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "RecordingMessageService.h"
#include "StatWin_Chart.h"
#include "StatWin_Hooks.h"
#include "Stat_Hooks.h"
#include "TApplicationPlayers.h"
#include "engine/QtTestPrinters.h"
#include "stats/FinishedGame.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QPieSeries>
#include <QPieSlice>
#include <QTemporaryDir>
#include <QTime>
#include <deque>
#include <functional>
#include "DataFolderFixture.h"

#include <gtest/gtest.h>
#include <memory>

// One call of the StartGame hook. The shuffle number is the engine's at that moment and is not an
// argument of the hook.
struct StartedGame {
    int iStartType;
    int iGame;
    QString sPlayer;
    QString sShuffleNumber;
};

// What a chart shows, read back from its series.
struct ShownBar {
    QString label;
    double value;
    QColor colour;
};

class StatWinFixture : public DataFolderFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DataFolderFixture::SetUp());
        start();
        m_engine = std::make_unique<TMahJong_Base>();
        // Has to exist before setPlayer, which writes the current name into it.
        fnAppConfig()->Player = std::make_shared<TApplicationPlayers>();
        setPlayers({"Ann", "Bob", "Cleo"});
        setPlayer("Ann");
        TStatWindowHooks& hooks = fnStatWindowHooks();
        // Showing a window returns as soon as its script has run; a real modal loop would wait for
        // a user.
        hooks.ShowModal = [this](QDialog& dialog) { return runModal(dialog); };
        hooks.EndGame = [this] {
            // Counts attempts, including those refused through m_endGameSucceeds.
            ++m_endedGames;
            return m_endGameSucceeds;
        };
        hooks.StartGame = [this](int kind, int game, const QString& player, const QString&) {
            m_started.push_back({kind, game, player, m_engine->m_sShuffleNumber});
            return true;
        };
        hooks.PlaySound = [this](const QString& sound, bool bSound) {
            if (bSound)
                m_sounds << sound;
        };
    }
    void TearDown() override
    {
        // Without this check a test whose window never opened would pass, as the expectations
        // inside its script would not run.
        EXPECT_TRUE(m_script.empty()) << m_script.size() << " scripted window(s) never opened";
        fnStatWindowHooks() = TStatWindowHooks();
        fnStatHooks() = TStatHooks();
        fnAppHooks() = TAppHooks();
        m_engine.reset();
        DataFolderFixture::TearDown();
    }

    void setPlayers(const QStringList& names)
    {
        // Writes all the slots: value(i) gives an empty string past the end of the list, which
        // clears names left from an earlier call. Keys count from 1.
        for (int i = 0; i < TApplicationPlayers::kMaxPlayers; ++i)
            fnAppConfig()->Ini->WriteString("Users", TApplicationPlayers::fnUserKey(i + 1), names.value(i));
    }
    void setPlayer(const QString& name) { fnAppConfig()->Player->fUsername = name; }
    QString folder() const { return fnAppConfig()->m_sDataFolder; }
    // Plain joining, so the folder has to end in its separator.
    QString path(const QString& name) const { return folder() + name; }
    bool exists(const QString& name) const { return fnFileExists(path(name)); }
    QByteArray bytes(const QString& name) const { return fnReadWholeFile(path(name)); }
    TMahJong_Statistics stats() { return TMahJong_Statistics(*m_engine); }

    // One finished game posted through the statistics writers, as the end of a game posts it.
    void playGame(int game, int score, bool won, const QString& player = "Ann", const QDate& date = QDate(2013, 3, 15), int elapsed = 300)
    {
        // The writers work on the current player and the engine's game, so both are switched for
        // the posting and put back afterwards. Other engine values stay as the posting left them.
        const QString current = fnAppConfig()->Player->fUsername;
        setPlayer(player);
        TMahJong_Base& e = *m_engine;
        const int previousGame = e.m_iGameNum;
        fnSetFinishedGame(e, game, score, won);
        TMahJong_Statistics s(e);
        s.fnStatScrCreate();
        s.fnPostGameStatistics(won, elapsed, date, QTime(21, 5, 9));
        e.m_iGameNum = previousGame;
        setPlayer(current);
    }

    // The next window that opens runs this action (which usually closes it).
    void onWindow(std::function<void(QDialog&)> action) { m_script.push_back(std::move(action)); }
    template <class T>
    void onWindowOf(std::function<void(T&)> action)
    {
        onWindow([action](QDialog& dialog) {
            // A window of another type fails the test but does not block it: the assertion leaves
            // only this lambda, and runModal then hides the window.
            T* window = dynamic_cast<T*>(&dialog);
            ASSERT_NE(window, nullptr) << "another window opened: " << dialog.objectName().toStdString();
            action(*window);
        });
    }

    // Saves a picture of the widget in the build folder for a person to look at.
    static void snapshot(QWidget& widget, const QString& name)
    {
        const QString folder = fnTestBinFolder() + QStringLiteral("/../screenshots/");
        QDir().mkpath(folder);
        // Charts drop replaced axes later; a running program's event loop has done so before it paints.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        C_PictureLoader::Instance().WaitUntilIdle(10000);
        QApplication::processEvents();
        widget.grab().save(folder + name + QStringLiteral(".png"));
    }

    static std::vector<ShownBar> bars(const TStatChart* chart)
    {
        std::vector<ShownBar> shown;
        const QList<QAbstractSeries*> series = chart->Chart()->series();
        if (series.isEmpty())
            return shown;
        if (auto* barSeries = qobject_cast<QAbstractBarSeries*>(series.first())) {
            const QList<QBarSet*> sets = barSeries->barSets();
            // Each bar is a set of its own, with its value at its own category: set 0 is read at
            // 0, set 1 at 1. A chart without series, or with one of another kind, gives an empty
            // list.
            for (qsizetype i = 0; i < sets.size(); ++i)
                shown.push_back({sets[i]->label(), sets[i]->at(i), sets[i]->color()});
        } else if (auto* pie = qobject_cast<QPieSeries*>(series.first())) {
            for (QPieSlice* slice : pie->slices())
                shown.push_back({slice->label(), slice->value(), slice->color()});
        }
        return shown;
    }

    ScopedRecordingMessages m_messages;
    std::unique_ptr<TMahJong_Base> m_engine;
    std::deque<std::function<void(QDialog&)>> m_script;
    std::vector<StartedGame> m_started;
    QStringList m_sounds;
    int m_endedGames = 0;
    bool m_endGameSucceeds = true;

private:
    int runModal(QDialog& dialog)
    {
        // Clears the result of an earlier showing, so a script that closes nothing returns 0,
        // which is Rejected.
        dialog.setResult(0);
        dialog.show();
        QApplication::processEvents();
        if (m_script.empty()) {
            ADD_FAILURE() << "unscripted window " << dialog.objectName().toStdString();
        } else {
            // Taken off the queue before it runs, because the action may open another window,
            // whose runModal must find the next action at the front.
            const auto action = std::move(m_script.front());
            m_script.pop_front();
            action(dialog);
        }
        const int result = dialog.result();
        dialog.hide();
        return result;
    }
};
