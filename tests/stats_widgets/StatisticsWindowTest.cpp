/*
 * Opens the statistics window with no game played and saves a picture of it, checking no values.
 */
#include "StatWinFixture.h"
#include "StatWin_ShowForms.h"
#include "TfrmJStatistics.h"

#include <QLabel>

TEST_F(StatWinFixture, OpensBeforeAnyGame)
{
    onWindowOf<TfrmJStatistics>([&](TfrmJStatistics& w) {
        snapshot(w, "statistics_empty");
        w.accept();
    });
    Statistics_ShowForm(*m_engine, nullptr);
}
