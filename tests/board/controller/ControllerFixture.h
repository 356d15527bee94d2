#pragma once
// A game controller on a private data folder with the program's resource library, a window of a
// fixed size, a clock the test moves by hand, waits that return at once, and the hooks recorded.
// Small layouts are written as custom layouts, so every start goes through the layout file reader.
#include "TestBinFolder.h"
#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_Files.h"
#include "C_ResLibrary.h"
#include "C_TApplication.h"
#include "C_TIni.h"
#include "TMahJong_interface.h"
#include "TMahJong_Statistics.h"
#include "TApplicationPlayers.h"
#include "RecordingMessageService.h"
#include "engine/QtTestPrinters.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

struct TCell {
    int level;
    int x;
    int y;
};

// A tile on the board as the tests see it.
struct TTileOnBoard {
    int level = 0;
    int x = 0;
    int y = 0;
    int value = 0;
};

class ControllerFixture : public ::testing::Test {
protected:
    static constexpr int kFirstFixtureGame = 10000;

    void SetUp() override
    {
        m_savedHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        C_TApplication::SetArguments({"/opt/Tessaline"});
        fnAppInitialize("Tessaline/", "Tessaline/Common", "", 2);
        fnAppConfig()->Player = std::make_shared<TApplicationPlayers>();
        fnAppConfig()->Player->fUsername = m_sPlayer;
        const QString sLibrary = fnTestBinFolder() + "/" + fnGetDllName("pavane");
        m_hLibrary = fnLoadLibrary(sLibrary);
        ASSERT_NE(m_hLibrary, 0u) << sLibrary.toStdString();
        fnAppConfig()->m_hDllHandle = m_hLibrary;

        c.m_iScreenWidth = 1920;
        c.m_iScreenHeight = 1080;
        c.m_iWindowClientWidth = 1280;
        c.m_iWindowBoardHeight = 800;
        c.m_iWidthMaxCanvas = 1920;
        c.m_iHeightMaxCanvas = 1080;
        c.fnCreateArrayGames();
        ASSERT_TRUE(c.fnLoadTilesSet(4, "S"));
        c.m_sCurrentPlayer = m_sPlayer;
        c.fnInstallAppHooks();
        c.m_fnNowMs = [this] { return m_iNowMs; };
        c.m_fnWait = [this](int ms, bool bMessages) { m_waits.push_back({ms, bMessages, c.m_bBlockedMouseKeyboard}); };
        c.m_oPlaySound = [this](const QString& s) { m_sounds << s; };
        c.m_oShowNoMoreMoves = [this] { ++m_iNoMoreMoves; };
        c.m_oShowMemoryTotals = [this] { ++m_iMemoryTotals; };
        c.m_oShowGameWon = [this] { ++m_iGameWonWindows; };
        c.m_oSelectGame = [this] { ++m_iGamePickers; };
        c.m_oStartWinningAnimation = [this] {
            ++m_iWinningAnimations;
            c.m_bWinningAnimations = true;
        };
        c.m_bConfirmQuitGame = false;
    }

    void TearDown() override
    {
        fnAppHooks() = TAppHooks();
        fnAppConfig()->m_hDllHandle = 0;
        fnFreeLibrary(m_hLibrary);
        fnAppDestroy();
        C_TApplication::SetArguments({});
        qputenv("XDG_DATA_HOME", m_savedHome);
    }

    // Writes a custom layout of the given tiles; returns its game number.
    int fnFixtureGame(const std::vector<TCell>& cells, int iShowFaces = 0, int iMatchNum = 2, int iMatchingType = 0)
    {
        TMahJong_Base writer;
        writer.m_iGridMax = 199;
        for (const TCell& cell : cells)
            EXPECT_TRUE(writer.fnCreateTile(cell.level, cell.x, cell.y, -1));
        writer.m_iTilesTotal = static_cast<int>(cells.size());
        writer.m_iRule_Show_Faces = iShowFaces;
        writer.m_iRule_Match_Num = iMatchNum;
        writer.m_iRule_MahJong_Matching_Type = iMatchingType;
        const int iGame = kFirstFixtureGame + m_iFixtures++;
        m_fixtureCells[iGame] = cells;
        QDir().mkpath(writer.fnCustomGame_Folder());
        EXPECT_TRUE(writer.fnSaveLayout(1, writer.fnCustomGame_FileName(iGame)));
        return iGame;
    }

    // A row of tiles side by side on level 1.
    static std::vector<TCell> fnRow(int iCount, int iY = 4)
    {
        std::vector<TCell> cells;
        for (int i = 0; i < iCount; ++i)
            cells.push_back({1, 4 + 2 * i, iY});
        return cells;
    }

    // Rows of two tiles, one above the other: every tile free.
    static std::vector<TCell> fnOpenPairs(int iRows)
    {
        std::vector<TCell> cells;
        for (int r = 0; r < iRows; ++r) {
            cells.push_back({1, 4, 4 + 3 * r});
            cells.push_back({1, 6, 4 + 3 * r});
        }
        return cells;
    }

    bool fnStart(int iGame, int iKind = 1) { return c.fnStartGame(iKind, iGame, c.fnCurrentPlayer(), QString()); }

    // Anchors on the board and anchors of removed tiles: the layout's extent.
    std::vector<TTileOnBoard> fnAllAnchors() const
    {
        std::vector<TTileOnBoard> tiles;
        for (int level = 1; level <= kJongTileLevels; ++level)
            for (int x = 1; x < kJongGridSize; ++x)
                for (int y = 1; y < kJongGridSize; ++y) {
                    const int v = c.fnCell(level, x, y);
                    if (TMahJong_Base::fnIsAnchorValue(v) || v == kCellRemovedAnchor)
                        tiles.push_back({level, x, y, v});
                }
        return tiles;
    }

    std::vector<TTileOnBoard> fnTiles() const
    {
        std::vector<TTileOnBoard> tiles;
        for (const TJongAnchor& a : c.fnListAnchors(1, kJongTileLevels, kJongGridSize, kJongGridSize))
            tiles.push_back({a.level, a.x, a.y, a.value});
        return tiles;
    }

    // A cell of the running fixture game where the layout now lies (loading centres it).
    TTileOnBoard fnFixtureTile(const TCell& cell) const
    {
        const std::vector<TCell>& cells = m_fixtureCells.at(c.m_iGameNum);
        int minX = kJongGridSize, minY = kJongGridSize, nowX = kJongGridSize, nowY = kJongGridSize;
        for (const TCell& f : cells) {
            minX = std::min(minX, f.x);
            minY = std::min(minY, f.y);
        }
        for (const TTileOnBoard& t : fnAllAnchors()) {
            nowX = std::min(nowX, t.x);
            nowY = std::min(nowY, t.y);
        }
        const int x = cell.x + nowX - minX;
        const int y = cell.y + nowY - minY;
        return {cell.level, x, y, c.fnCell(cell.level, x, y)};
    }

    std::vector<TTileOnBoard> fnFreeTiles() const
    {
        std::vector<TTileOnBoard> tiles;
        for (const TTileOnBoard& t : fnTiles())
            if (c.fnCanDeleteTile(t.level, t.x, t.y, false))
                tiles.push_back(t);
        return tiles;
    }

    // Two free tiles of one rank; false when the board has none.
    bool fnFreePair(TTileOnBoard& a, TTileOnBoard& b) const
    {
        const std::vector<TTileOnBoard> free = fnFreeTiles();
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j)
                if (c.fnTile2Rank(free[i].value) == c.fnTile2Rank(free[j].value)) {
                    a = free[i];
                    b = free[j];
                    return true;
                }
        return false;
    }

    // Two free tiles of different ranks.
    bool fnFreeMismatch(TTileOnBoard& a, TTileOnBoard& b) const
    {
        const std::vector<TTileOnBoard> free = fnFreeTiles();
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j)
                if (c.fnTile2Rank(free[i].value) != c.fnTile2Rank(free[j].value)) {
                    a = free[i];
                    b = free[j];
                    return true;
                }
        return false;
    }

    // The pixel at the middle of a tile's front.
    QPoint fnCentre(const TTileOnBoard& t) const
    {
        const int left = c.m_iGridX01[t.x] - t.level * c.m_iTileSet_3D_Border_Width;
        const int top = c.m_iGridY01[t.y] - t.level * c.m_iTileSet_3D_Border_Width;
        return {left + c.m_iTileWidth / 2, top + c.m_iTileHeight / 2};
    }

    // The topmost tile the hit test finds at a pixel (value 0 when none).
    TTileOnBoard fnTopTileAt(const QPoint& p) const
    {
        QStringList candidates;
        for (int level = kJongTileLevels; level >= 1; --level) {
            c.fnPointerOnPile(level, p.x(), p.y(), p.x(), p.y(), c.m_iTileWidth, c.m_iTileHeight, candidates);
            for (const QString& s : candidates) {
                const int x = s.mid(6, 3).toInt(), y = s.mid(9, 3).toInt();
                if (c.fnCell(level, x, y) > 0)
                    return {level, x, y, c.fnCell(level, x, y)};
            }
        }
        return {};
    }

    // A pixel of the tile's front that no higher tile hides (tiles higher up are drawn further up
    // and left, so they may hide part of a free tile); the centre when none is found.
    QPoint fnVisiblePoint(const TTileOnBoard& t) const
    {
        const QPoint centre = fnCentre(t);
        for (int fy = 4; fy >= -4; --fy)
            for (int fx = 4; fx >= -4; --fx) {
                const QPoint p = centre + QPoint(fx * c.m_iTileWidth / 10, fy * c.m_iTileHeight / 10);
                if (fnTopTileAt(p).value == t.value)
                    return p;
            }
        return centre;
    }

    void fnClick(const TTileOnBoard& t, Qt::KeyboardModifiers shift = Qt::NoModifier)
    {
        const QPoint p = fnVisiblePoint(t);
        c.fnFormMouseDown(Qt::LeftButton, shift, p.x(), p.y());
        c.fnFormMouseUp(Qt::LeftButton, shift, p.x(), p.y());
    }

    // Takes a free pair by two clicks; false when the board has none.
    bool fnTakeFreePair(TTileOnBoard& a, TTileOnBoard& b)
    {
        if (!fnFreePair(a, b))
            return false;
        fnClick(a);
        fnClick(b);
        return true;
    }

    // Plays free pairs by clicks until none is left; returns the pairs taken.
    int fnPlayOut()
    {
        int pairs = 0;
        TTileOnBoard a, b;
        while (c.m_bStartGame) {
            const int iTilesLeft = c.m_iTilesLeft;
            if (!fnTakeFreePair(a, b))
                break;
            if (c.m_iTilesLeft == iTilesLeft) {
                ADD_FAILURE() << "the pair at " << a.level << "/" << a.x << "/" << a.y << " and " << b.level << "/" << b.x << "/" << b.y
                              << " did not go; shuffle " << c.m_sShuffleNumber.toStdString();
                break;
            }
            ++pairs;
        }
        return pairs;
    }

    QString fnGrid() const
    {
        QString s;
        c.fl_SaveGrid(s);
        return s;
    }

    std::vector<int> fnSelection() const
    {
        std::vector<int> v;
        for (int t : {c.m_iTileSelected01, c.m_iTileSelected02, c.m_iTileSelected03, c.m_iTileSelected04})
            if (t > 0)
                v.push_back(t);
        return v;
    }

    // What the statistics files hold for a game of the current player.
    struct TGameResults {
        int iWon = 0;
        int iLost = 0;
        qint64 iTotalScore = 0;
        int iLogRecords = 0;
    };
    TGameResults fnGameResults(int iGame)
    {
        TMahJong_Statistics stats(c);
        TGameResults r;
        int iSesWon = 0, iSesLost = 0, iSerWon = 0, iSerLost = 0, iRunWon = 0, iRunLost = 0;
        stats.fnReadStatisSingle(nullptr, iGame, stats.fnCurrentPlayer(), iSesWon, iSesLost, r.iWon, r.iLost, iSerWon, iSerLost, iRunWon,
                                 iRunLost, r.iTotalScore);
        r.iLogRecords = stats.fnStatLogCountRecords();
        return r;
    }

    void fnSetPreference(const QString& sKey, const QString& sValue)
    {
        fnAppConfig()->Ini->WriteString("Preference", sKey, sValue);
    }

    TMahJong_interface c;
    ScopedRecordingMessages messages;
    QString m_sPlayer = QStringLiteral("Player");
    int64_t m_iNowMs = 1000000;
    struct TWait {
        int ms;
        bool bMessages;
        bool bInputBlocked;
    };
    std::vector<TWait> m_waits;
    QStringList m_sounds;
    int m_iNoMoreMoves = 0;
    int m_iMemoryTotals = 0;
    int m_iGameWonWindows = 0;
    int m_iGamePickers = 0;
    int m_iWinningAnimations = 0;

private:
    QTemporaryDir m_home;
    QByteArray m_savedHome;
    TLibHandle m_hLibrary = 0;
    int m_iFixtures = 0;
    std::map<int, std::vector<TCell>> m_fixtureCells;
};
