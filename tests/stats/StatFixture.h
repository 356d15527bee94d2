#pragma once
// An engine with its own data folder, a players object whose current player the test chooses, and a record of every
// message and hi-score window the statistics code opens.
#include "C_App_Config.h"
#include "C_Files.h"
#include "C_TApplication.h"
#include "CodePage1252.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "RecordingMessageService.h"
#include "Stat_Hooks.h"
#include "TApplicationPlayers.h"
#include "stats/FinishedGame.h"
#include "engine/QtTestPrinters.h"

#include <QDate>
#include <QRegularExpression>
#include <QDir>
#include <QTemporaryDir>
#include <QTime>
#include "DataFolderFixture.h"

#include <gtest/gtest.h>
#include <memory>

struct HiScoreWindowCall {
    int iType;
    int iRow;
    QString sCaption;
    int iStartGame;
};

class StatFixture : public DataFolderFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DataFolderFixture::SetUp());
        start();
        m_engine = std::make_unique<TMahJong_Base>();
        fnAppConfig()->Player = std::make_shared<TApplicationPlayers>();
        setPlayer("Ann");
        fnStatHooks().HiScores_ShowForm = [this](int type, int row, const QString& caption, int start) {
            m_windows.push_back({type, row, caption, start});
        };
        fnStatHooks().Pause = [this](int ms) { m_pauses << ms; };
    }
    void TearDown() override
    {
        fnStatHooks() = TStatHooks();
        m_engine.reset();
        DataFolderFixture::TearDown();
    }

    void setPlayer(const QString& name) { fnAppConfig()->Player->fUsername = name; }
    QString folder() const { return fnAppConfig()->m_sDataFolder; }
    QString path(const QString& name) const { return folder() + name; }
    bool exists(const QString& name) const { return fnFileExists(path(name)); }
    QByteArray bytes(const QString& name) const { return fnReadWholeFile(path(name)); }
    QString text(const QString& name) const { return fn8BitToStr(bytes(name)); }
    QStringList lines(const QString& name) const
    {
        QStringList l = text(name).split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    void write(const QString& name, const QByteArray& content) { ASSERT_TRUE(fnWriteFileAtomic(path(name), content)); }

    TMahJong_Statistics stats() { return TMahJong_Statistics(*m_engine); }

    // Sets the engine up as a game of `game` just finished with the given score, after a move.
    void finishGame(int game, int score, bool won) { fnSetFinishedGame(*m_engine, game, score, won); }
    // The whole end of a game as the controller runs it.
    void playGame(int game, int score, bool won, int elapsed = 300)
    {
        finishGame(game, score, won);
        TMahJong_Statistics s(*m_engine);
        s.fnStatScrCreate();
        s.fnPostGameStatistics(won, elapsed, m_date, m_time);
    }

    ScopedRecordingMessages m_messages;
    std::unique_ptr<TMahJong_Base> m_engine;
    std::vector<HiScoreWindowCall> m_windows;
    QList<int> m_pauses; // the pauses after damage messages, in milliseconds
    QDate m_date{2013, 3, 15};
    QTime m_time{21, 5, 9};
};
