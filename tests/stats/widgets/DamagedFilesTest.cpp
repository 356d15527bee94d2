/*
 * Puts broken content in place of the statistics files and opens the windows that read them. Each
 * test damages a file first, then shows the windows and walks through their views, since drawing
 * is where bad numbers would do harm. Some checks look at the values drawn; elsewhere it is enough
 * that the windows open, draw and close.
 */
#include "StatWinFixture.h"
#include "StatWin_ShowForms.h"
#include "TfrmJStatMoreSingle.h"
#include "TfrmJStatMoreTotal.h"
#include "TfrmJStatisProgression.h"
#include "TfrmJStatistics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QPushButton>
#include <cmath>

// Statistics files edited or damaged outside the program are read as far as they make sense.
namespace {
class DamagedFilesTest : public StatWinFixture {
protected:
    void write(const QString& name, const QByteArray& content) { ASSERT_TRUE(fnWriteFileAtomic(path(name), content)); }
    // False as soon as one bar is infinite or not a number, as a division of zero by zero would
    // give.
    static bool finite(const TStatChart* chart)
    {
        for (const ShownBar& bar : bars(chart))
            if (!std::isfinite(bar.value))
                return false;
        return true;
    }
};
}

TEST_F(DamagedFilesTest, ResultsThatDoNotReadCountAsFarAsTheyRead)
{
    // Ann's record has no number at all, Bob's has a bad second field between two good ones, and
    // the file ends in control bytes and an unclosed section. The zero byte is appended separately
    // because it would end the string literal.
    write("stat.dat", QByteArray("[Version]\nVersion=0300\n[00005]\nAnn=garbage\nBob=000003 0000x1 000003\n\x01\x02\xff\n[0000") +
                          QByteArray(1, '\0') + "\n");
    m_engine->m_iGameNum = 5;
    onWindowOf<TfrmJStatistics>([&](TfrmJStatistics& w) {
        EXPECT_EQ(bars(w.ChartSingle)[0].value, 0);
        onWindow([](QDialog& c) {
            c.findChild<QComboBox*>("cboPlayers")->setCurrentText("Bob");
            c.findChild<QPushButton*>("btnOK")->click();
        });
        w.lblBtnChangePlayerGame->click();
        // Bob's fields are read one by one: "000003" counts as 3, and "0000x1" counts as 0 without
        // spoiling its neighbour.
        EXPECT_EQ(bars(w.ChartSingle)[0].value, 3);
        EXPECT_EQ(bars(w.ChartSingle)[1].value, 0);
        w.btnAllGames->click();
        EXPECT_TRUE(finite(w.ChartTotal));
        w.accept();
    });
    Statistics_ShowForm(*m_engine, nullptr);
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(DamagedFilesTest, AProgressionFileOfJunkDrawsWithoutMonths)
{
    playGame(5, 10, true);
    QByteArray junk;
    // A fixed formula gives the same junk on each run. As 37 is odd, the 203 bytes all differ, and
    // they include a line break: i = 83 gives 3082, which is 10 modulo 256.
    for (int i = 0; i < 203; ++i)
        junk += char((i * 37 + 11) % 256);
    write("stat_prg_ann.dat", junk);
    TfrmJStatMoreSingle single(*m_engine);
    single.ShowGraphs(5, "Ann");
    onWindowOf<TfrmJStatisProgression>([&](TfrmJStatisProgression& z) {
        // Junk read as dates must not stretch the list of dates without limit.
        EXPECT_LE(z.m_slDates.size(), 12000);
        z.chkAllValues->click();
        z.accept();
    });
    single.btnZoom->click();
    TfrmJStatMoreTotal total(*m_engine);
    total.ShowGraphs("Ann");
    total.findChild<QPushButton*>("lblBtnProgression")->click();
    onWindowOf<TfrmJStatisProgression>([&](TfrmJStatisProgression& z) {
        z.chkFitToScreen->click();
        // Scrolling to the far end makes the last part of the chart get drawn as well.
        z.sbScrollbar->setValue(z.sbScrollbar->maximum());
        z.accept();
    });
    total.btnZoom->click();
}

TEST_F(DamagedFilesTest, AStatisticsFileThatIsAFolderReadsAsEmpty)
{
    // A folder under the file's name exists but cannot be read as a file.
    QDir().mkpath(path("stat_log.dat"));
    bool played = false;
    onWindow([](QDialog& w) { w.accept(); });
    LogStatistics_ShowForm(*m_engine, played, nullptr, nullptr, nullptr);
    onWindow([](QDialog& w) { w.accept(); });
    LogStatisticsDelete_ShowForm(*m_engine, nullptr);
}
