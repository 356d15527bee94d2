// Showing and hiding the floating information panels and tile legends on the board. Which legend
// shows follows the running game's tile kind; the panels draw themselves.
#include "TMahJong_interface.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"

namespace {
// At most one of these two legends should be visible, and fnInfoLegendFor decides which from the
// score type and the memory game. fnShowFormInfoLegend applies that choice, and the check after a
// change of game and the toggle both go through it. m_bShowInfoGame and m_bShowInfoLegend are set
// when a panel is shown and read back by fnShowInfoPanelsAsPreferred. Without m_oInfoPanels the
// showing, hiding and refreshing do nothing.
constexpr EJongInfoPanel kLegends[] = {EJongInfoPanel::Legend, EJongInfoPanel::LegendMatching};
}

// A memory game takes the matching legend whatever its score type. On false ePanel keeps the
// caller's value, so the result must be tested before it is used.
bool TMahJong_interface::fnInfoLegendFor(EJongInfoPanel& ePanel) const
{
    if (m_sScoreType == kMatchingScoring || fnIsMemoryTypeGame())
        ePanel = EJongInfoPanel::LegendMatching;
    else if (m_sScoreType == kMahJongScoring)
        ePanel = EJongInfoPanel::Legend;
    else
        return false;
    return true;
}

void TMahJong_interface::fnShowFormInfoGame(bool bShow)
{
    if (!m_oInfoPanels)
        return;
    if (bShow) {
        // Painted before it is shown, so that the panel does not come up with the figures of an
        // earlier state.
        m_oInfoPanels->fnPaintPanel(EJongInfoPanel::Game);
        m_bShowInfoGame = true;
    }
    m_oInfoPanels->fnShowPanel(EJongInfoPanel::Game, bShow);
    fnUpdateAllForms();
    fnUpdateStatusBar();
}

void TMahJong_interface::fnShowFormInfoLegend(bool bShow)
{
    if (!m_oInfoPanels)
        return;
    if (!bShow) {
        for (EJongInfoPanel legend : kLegends)
            m_oInfoPanels->fnShowPanel(legend, false);
    } else {
        EJongInfoPanel chosen = EJongInfoPanel::Legend;
        // The choice is made before any panel is touched: with an unknown score type the legends
        // stay as they were.
        if (!fnInfoLegendFor(chosen)) {
            Util1::fnMsg(QStringLiteral("fnSFIL - Error 01"));
            return;
        }
        for (EJongInfoPanel legend : kLegends)
            if (legend != chosen)
                m_oInfoPanels->fnShowPanel(legend, false);
        m_oInfoPanels->fnPaintPanel(chosen);
        m_oInfoPanels->fnShowPanel(chosen, true);
        m_bShowInfoLegend = true;
    }
    fnUpdateAllForms();
    fnUpdateStatusBar();
}

// Swaps the legend only if the wrong one is on the board. A hidden legend stays hidden, and one
// that already fits is not painted again.
void TMahJong_interface::fnCheckInfoLegendTileType()
{
    if (!m_oInfoPanels)
        return;
    EJongInfoPanel wanted = EJongInfoPanel::Legend;
    if (!fnInfoLegendFor(wanted))
        return;
    for (EJongInfoPanel legend : kLegends)
        if (legend != wanted && m_oInfoPanels->fnPanelVisible(legend)) {
            fnShowFormInfoLegend(true);
            return;
        }
}

void TMahJong_interface::fnInfoLegendRefresh()
{
    if (!m_oInfoPanels)
        return;
    for (EJongInfoPanel legend : kLegends)
        if (m_oInfoPanels->fnPanelVisible(legend))
            m_oInfoPanels->fnPaintPanel(legend);
}

void TMahJong_interface::fnShowInfoPanelsAsPreferred()
{
    // The layout editor has its own panel and no game panels.
    if (m_bStartLayoutEditor)
        return;
    fnShowFormInfoGame(m_bShowInfoGame);
    fnShowFormInfoLegend(m_bShowInfoLegend);
}

void TMahJong_interface::fnToggleInfoGame()
{
    if (!m_oInfoPanels)
        return;
    if (m_oInfoPanels->fnPanelVisible(EJongInfoPanel::Game))
        m_oInfoPanels->fnClosePanel(EJongInfoPanel::Game);
    else
        fnShowFormInfoGame(true);
}

void TMahJong_interface::fnToggleInfoLegend()
{
    if (!m_oInfoPanels)
        return;
    // Both legends are looked at before anything opens; opening inside the loop could bring up one
    // legend right after the other was closed.
    bool closed = false;
    for (EJongInfoPanel legend : kLegends)
        if (m_oInfoPanels->fnPanelVisible(legend)) {
            m_oInfoPanels->fnClosePanel(legend);
            closed = true;
        }
    if (!closed)
        fnShowFormInfoLegend(true);
}

TJongGameInfo TMahJong_interface::fnGameInfo() const
{
    TJongGameInfo info;
    if (!m_bStartGame)
        return info;
    info.bGame = true;
    info.iTilesTotal = m_iTilesTotal;
    info.iTilesLeft = m_iTilesLeft;
    // Counts tiles, not pairs: 144 in total with 140 left gives 4.
    info.iTilesMatched = m_iTilesTotal - m_iTilesLeft;
    info.iLevels = m_iLevelsNumber;
    info.iMatches = m_iMatchesNum;
    // This is the count left by the last fnSuggestAMove, so it is current only if that ran after
    // the board changed.
    info.iPossibleMatches = m_iSuggestTotal;
    return info;
}
