// The statistics windows that make way for what they open: while the window or question they opened
// is up they are out of sight, and they come back after it, still running. The windows run in their
// real modal loops here, answered by a ModalDriver.
#include "ModalDriver.h"
#include "StatWinFixture.h"
#include "StatWin_ShowForms.h"
#include "Stat_LogLine.h"
#include "TfrmJClearValues.h"
#include "TfrmJStatList.h"
#include "TfrmJStatMoreTotal.h"
#include "TfrmJStatisDelete.h"
#include "TfrmJStatisLog.h"
#include "TfrmJStatistics.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

// The windows that are to be out of sight: whether each was on the screen when the child opened,
// and whether it showed again after that.
class TSeen : public QObject {
public:
    void watch(const QList<QWidget*>& openers)
    {
        for (QWidget* w : openers) {
            // Kept as a guarded pointer, which turns null when the window is destroyed, so later
            // checks cannot touch a dead window.
            m_openers << w;
            w->installEventFilter(this);
        }
        // One entry for each opener, false until it is seen to show again.
        shownAfter = QList<bool>(m_openers.size(), false);
    }
    void childOpen()
    {
        for (const QPointer<QWidget>& w : m_openers)
            visibleWhileChildOpen << (w && w->isVisible());
    }
    qsizetype count() const { return m_openers.size(); }

    QList<bool> visibleWhileChildOpen;
    QList<bool> shownAfter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The list is empty until childOpen() has run, so an opener's first showing is not
        // counted; a Show event after that is the return being looked for.
        if (event->type() == QEvent::Show && !visibleWhileChildOpen.isEmpty())
            for (qsizetype i = 0; i < m_openers.size(); ++i)
                if (m_openers[i] == watched)
                    shownAfter[i] = true;
        // The event is only observed; returning true would keep it from the window.
        return false;
    }

private:
    QList<QPointer<QWidget>> m_openers;
};

// Answers the quit question with No, noting what is on the screen meanwhile.
class QuitQuestion : public RecordingMessageService {
public:
    explicit QuitQuestion(TSeen& seen) : m_seen(seen) {}
    bool Confirm(const QString& text) override
    {
        // The question has no window for the driver to handle, so the openers are noted here, at
        // the moment it is asked.
        m_seen.childOpen();
        return RecordingMessageService::Confirm(text);
    }

private:
    TSeen& m_seen;
};

void click(QWidget* w, const char* sName)
{
    auto* button = w->findChild<QPushButton*>(QLatin1String(sName));
    // A missing button fails the test but only leaves this function; the caller's script goes on.
    ASSERT_NE(button, nullptr) << sName;
    QTest::mouseClick(button, Qt::LeftButton);
}

// The statistics window's all-games advanced window.
void openAllGamesAdvanced(QWidget* w)
{
    click(w, "btnAllGames");
    // Comes second because the window it opens depends on the view shown. Its modal loop runs
    // inside this click, which returns when that window has closed.
    click(w, "btnAdvanced");
}

// Closes the windows still open behind, innermost first, once the loop runs again.
void closeLater(const QList<QPointer<QWidget>>& windows)
{
    for (const QPointer<QWidget>& w : windows)
        QTimer::singleShot(0, [w] {
            if (w)
                w->close();
        });
}

struct TOpenerCase {
    const char* sWhat;
    std::function<void(TSeen&, ModalDriver&)> script; // queues the driver's answers
    std::function<void()> open;                        // opens the first window
};

} // namespace

class HiddenOpeners : public StatWinFixture {
protected:
    void SetUp() override
    {
        StatWinFixture::SetUp();
        // The real modal loops.
        fnStatWindowHooks().ShowModal = nullptr;
        // Leaves one game to select in the list and one record in the log.
        playGame(7, 100, true);
        // True means that leaving the current game has to be asked about, which brings up the quit
        // question when Play is pressed.
        fnAppHooks().bConfirmQuitGame = [] { return true; };
        fnAppHooks().bStartGame = [] { return true; };
    }
};

TEST_F(HiddenOpeners, WhileTheChildIsOpenTheOpenerIsOutOfSightAndItComesBackAfter)
{
    TMahJong_Base& engine = *m_engine;
    const std::vector<TOpenerCase> cases = {
        {"the statistics window while its Clear Values chooser is open",
         [](TSeen& seen, ModalDriver& driver) {
             // Each step answers the next window to open, so the order of the steps is the order
             // in which the windows appear.
             driver
                 .then([&seen](QWidget* w) {
                     // Must come before the click that opens the child, or the hiding and the
                     // return would go unseen.
                     seen.watch({w});
                     click(w, "lblBtnClearValues");
                     // Reached when the chooser has closed and the click above has returned;
                     // pressing OK here shows that the statistics window still works.
                     click(w, "btnOK");
                 })
                 .then([&seen](QWidget* w) {
                     ASSERT_NE(qobject_cast<TfrmJClearValues*>(w), nullptr);
                     seen.childOpen();
                     click(w, "btncancel");
                 });
         },
         [&engine] { Statistics_ShowForm(engine, nullptr); }},
        {"the clear-values chooser while the window of the values chosen is open",
         [](TSeen& seen, ModalDriver& driver) {
             driver
                 .then([&seen](QWidget* w) {
                     seen.watch({w});
                     auto* select = w->findChild<QRadioButton*>("rbSelect");
                     // Clicks near the left edge, on the indicator. The middle of a wide radio
                     // button can lie outside its indicator and text, where Qt ignores the click.
                     QTest::mouseClick(select, Qt::LeftButton, {}, QPoint(8, select->height() / 2));
                     ASSERT_TRUE(select->isChecked());
                     click(w, "btnOK");
                 })
                 .then([&seen](QWidget* w) {
                     ASSERT_NE(qobject_cast<TfrmJStatisDelete*>(w), nullptr);
                     seen.childOpen();
                     // The chooser comes back when this closes, and then closes itself.
                     click(w, "btnAnnulla");
                 });
         },
         [&engine] { ClearStatistics_ShowForm(engine, nullptr); }},
        {"the list of games while the quit question of Play this game is asked",
         [](TSeen& seen, ModalDriver& driver) {
             driver.then(openAllGamesAdvanced)
                 .then([](QWidget* w) { click(w, "lblBtnList"); })
                 .then([&seen](QWidget* w) {
                     seen.watch({w});
                     auto* list = qobject_cast<TfrmJStatList*>(w);
                     ASSERT_NE(list, nullptr);
                     list->sgList->selectRow(0);
                     click(w, "btnPlay");
                     // The quit question was answered No, so the list and the two windows behind
                     // it are still open and must be closed for the modal loops to end.
                     closeLater({w, w->parentWidget(), w->parentWidget()->parentWidget()});
                 });
         },
         [&engine] { Statistics_ShowForm(engine, nullptr); }},
        {"the log and the windows it was opened from while the quit question of Play is asked",
         [](TSeen& seen, ModalDriver& driver) {
             driver.then(openAllGamesAdvanced)
                 .then([](QWidget* w) { click(w, "lblBtnLog"); })
                 .then([&seen](QWidget* w) {
                     auto* log = qobject_cast<TfrmJStatisLog*>(w);
                     ASSERT_NE(log, nullptr);
                     // Three openers at once: the log hides together with both windows behind it.
                     seen.watch({log->m_oOwnerForm1, log->m_oOwnerForm2, log});
                     log->sgLog->selectRow(0);
                     click(w, "btnPlay");
                     closeLater({log, log->m_oOwnerForm2, log->m_oOwnerForm1});
                 });
         },
         [&engine] { Statistics_ShowForm(engine, nullptr); }},
    };
    for (const TOpenerCase& c : cases) {
        SCOPED_TRACE(c.sWhat);
        TSeen seen;
        // A new service for each case, because it holds a reference to that case's TSeen.
        const auto previous = fnSetMessageService(std::make_shared<QuitQuestion>(seen));
        {
            ModalDriver driver;
            // Queued before open(), which does not return until the windows have closed.
            c.script(seen, driver);
            c.open();
        }
        // Put back before seen goes out of scope, so no service is left with a reference to it.
        fnSetMessageService(previous);
        // Without this a script that never reached watch() would pass, as the two empty lists
        // below would compare equal.
        ASSERT_GT(seen.count(), 0);
        EXPECT_EQ(seen.visibleWhileChildOpen, QList<bool>(seen.count(), false)) << "out of sight while the child is open";
        EXPECT_EQ(seen.shownAfter, QList<bool>(seen.count(), true)) << "back after it";
        EXPECT_TRUE(m_started.empty()) << "nothing was played";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "every window closed";
    }
}

TEST_F(HiddenOpeners, AGameStartedFromOutOfSightClosesEveryWindow)
{
    // No quit question is needed now, so Play starts the game at once.
    fnAppHooks().bConfirmQuitGame = [] { return false; };
    for (const char* sWindow : {"lblBtnList", "lblBtnLog"}) {
        SCOPED_TRACE(sWindow);
        m_started.clear();
        QList<QPointer<QWidget>> windows;
        {
            ModalDriver driver;
            driver
                .then([&windows](QWidget* w) {
                    windows << w;
                    openAllGamesAdvanced(w);
                })
                .then([&windows, sWindow](QWidget* w) {
                    windows << w;
                    click(w, sWindow);
                })
                .then([&windows](QWidget* w) {
                    windows << w;
                    // The same step serves both rounds: one of the two casts gives null, and the
                    // other selects the first row so that Play has a game to start.
                    if (auto* list = qobject_cast<TfrmJStatList*>(w))
                        list->sgList->selectRow(0);
                    if (auto* log = qobject_cast<TfrmJStatisLog*>(w))
                        log->sgLog->selectRow(0);
                    click(w, "btnPlay");
                });
            // Returns when the whole chain of windows has ended, without any close from the
            // script.
            Statistics_ShowForm(*m_engine, nullptr);
        }
        EXPECT_EQ(m_started.size(), 1u);
        // Every window's modal run ended: all three are gone.
        ASSERT_EQ(windows.size(), 3);
        for (const QPointer<QWidget>& w : windows)
            EXPECT_TRUE(w.isNull());
    }
}
