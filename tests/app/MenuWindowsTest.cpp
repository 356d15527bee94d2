// The windows the program has reach the menu-command object, and their commands are enabled.
#include "ProgramFixture.h"

using MenuWindows = ProgramFixture;

TEST_F(MenuWindows, BuiltWindowsAreOpenedAndTheOthersStayPlaceholders)
{
    startWithWindows();
    using E = C_TMenu::EWindow;
    for (E e : {E::SelectSolitaire, E::Statistics, E::HiScores, E::LogStatistics, E::ClearStatistics, E::StatisticsDelete,
                E::LogStatisticsDelete, E::About, E::Comments, E::MemoryTotals, E::SelectAGameNumber, E::NoMoreMoves, E::GameWon,
                E::Players, E::HoldAndExit, E::LayoutManager, E::LayoutOptions, E::LayoutSave})
        EXPECT_TRUE(fnMenu()->fnWindowAvailable(e)) << C_TMenu::fnNotAvailableText(e).toStdString();
    for (E e : {E::SelectBackground, E::AddFavorites, E::OrganizeFavorites, E::Options, E::TileSetPicker, E::NewsStartUp})
        EXPECT_FALSE(fnMenu()->fnWindowAvailable(e)) << C_TMenu::fnNotAvailableText(e).toStdString();
    for (const char* name : {"mnuSelectGame", "mnuStatistics", "mnuHiScores", "mnuLogStatistics", "mnuAboutMacOS", "mnuPlayers",
                             "mnuComments", "mnuSelectGameNumber", "mnuLayoutManager", "mnuEditCurrentLayout"})
        EXPECT_TRUE(window().fnCommand(name)->isEnabled()) << name;
    for (const char* name : {"mnuOptions", "mnuSelectTiles", "mnuSelectBackground"})
        EXPECT_FALSE(window().fnCommand(name)->isEnabled()) << name;
}

TEST_F(MenuWindows, StatisticsDisabledStillRefusesBeforeAnyWindow)
{
    startWithWindows();
    jong().m_iDisableStatistics = 1;
    fnMenu()->Statistics_ShowForm();
    EXPECT_EQ(m_messages->messages.last(),
              "The Statistics are disabled. To enable the Statistics, change the value in the \"Options\" dialog box.");
}
