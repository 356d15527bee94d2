// A game cleared after a reshuffle: the board is left empty, the game counts as lost and what follows
// the end of a cleared game opens, as it does for any other end.
#include "TfrmJNoMoreMoves.h"
#include "ProgramFixture.h"
#include "TfrmJSelectGame.h"

#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

// Answers the modal windows of a game played to its end: the no-more-matches window is answered with
// "Shuffle"; any other window is noted with the board under it, and closed.
class EndWatcher : public QObject {
public:
    explicit EndWatcher(std::function<QImage()> fnBoard) : m_fnBoard(std::move(fnBoard))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    int m_iShuffles = 0;
    QStringList m_opened;
    QImage m_boardUnderFirst;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_pAnswered)
            return;
        m_pAnswered = modal;
        if (auto* noMore = qobject_cast<TfrmJNoMoreMoves*>(modal)) {
            ++m_iShuffles;
            QTimer::singleShot(0, noMore, [noMore] { noMore->tbReshuffle->click(); });
            return;
        }
        if (m_opened.isEmpty())
            m_boardUnderFirst = m_fnBoard();
        m_opened << (dynamic_cast<TfrmJSelectGame*>(modal) ? QStringLiteral("TfrmJSelectGame") : QString::fromLatin1(modal->metaObject()->className()));
        QTimer::singleShot(0, modal, [modal] { modal->close(); });
    }
    std::function<QImage()> m_fnBoard;
    QPointer<QWidget> m_pAnswered;
    QTimer m_timer;
};

} // namespace

class ReshuffledGameEnd : public ProgramFixture {
protected:
    // The board as the player sees it, sprites and all.
    QImage shownBoard() { return window().imgMain->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // A click as a hand makes it: the pointer comes over the tile first, and stays there.
    void pointAndClick(int iCellValue)
    {
        int left = 0, top = 0, level = 0, x = 0, y = 0;
        ASSERT_TRUE(jong().fnTileToXY(iCellValue, left, top, level, x, y));
        const QPointF point(left + jong().m_iTileWidth / 2, top + jong().m_iTileHeight / 2);
        QMouseEvent move(QEvent::MouseMove, point, window().imgMain->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window().imgMain, &move);
        clickTile(iCellValue);
    }
};

TEST_F(ReshuffledGameEnd, TheClearedBoardIsEmptyAndWhatFollowsAnEndOpens)
{
    writeSettings({{"Show_Confirmations/Msg_info_Shuffle", "N"}});
    ASSERT_NO_FATAL_FAILURE(startPlaying(5));
    // The program's own waits: the end waits for the removal animation of the last pair.
    jong().m_fnWait = nullptr;
    EndWatcher watcher([this] { return shownBoard(); });
    // A reshuffle first, so the game cannot count as won; then Net played by free pairs as they
    // come, and where no match is left, the window's "Shuffle" again.
    fnMenu()->NoMoreMoves_ShowForm();
    landDeal();
    ASSERT_EQ(watcher.m_iShuffles, 1);
    ASSERT_EQ(jong().m_iReshuffleNum, 1);
    int a = 0, b = 0;
    for (int i = 0; i < 200 && jong().m_bStartGame; ++i) {
        if (!freePair(a, b)) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            continue;
        }
        pointAndClick(a);
        pointAndClick(b);
        landDeal();
    }
    for (int i = 0; i < 100 && watcher.m_opened.isEmpty(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iTilesLeft, 0);
    EXPECT_FALSE(jong().m_bWinningAnimations) << "a reshuffled game is not won";
    // The new hi-score window may come first; the game picker follows a cleared game that is not won.
    ASSERT_FALSE(watcher.m_opened.isEmpty()) << "nothing follows the end";
    EXPECT_EQ(watcher.m_opened.last().toStdString(), "TfrmJSelectGame") << watcher.m_opened.join(' ').toStdString();
    EXPECT_EQ(jong().m_iShowGameWonDialogAfterWinningAnimation, 0);

    // The empty board: the background alone, no tile of the last pair left on it.
    QApplication::processEvents();
    const QImage shown = shownBoard();
    const QString folder = QStringLiteral(TESSALINE_PROGRAM_PICTURES "/");
    QDir().mkpath(folder);
    shown.save(folder + "reshuffled_game_end.png");
    jong().fnPaintAllTiles();
    window().imgMain->repaint();
    const QImage empty = shownBoard();
    EXPECT_TRUE(shown == empty) << "the last pair is still drawn";
    EXPECT_TRUE(watcher.m_boardUnderFirst.isNull() || watcher.m_boardUnderFirst == empty) << "the last pair is still drawn under the window";
}
