// The floating panels on the board as the player meets them: the game information with its numbers,
// the tile legends following the game's tile kind, the layout editor's panel, the player's picture,
// and their places and visibility kept from one run to the next.
#include "C_RemoveTilesAnimation.h"
#include "TPlayerPictureWindow.h"
#include "C_TMovableRectangle.h"
#include "TfrmJInfoGame.h"
#include "TfrmJInfoLayoutEditor.h"
#include "TfrmJInfoLegend.h"
#include "TfrmJInfoLegendMatching.h"
#include "TJInfoPanels.h"
#include "J_MenuWindows.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "PictureChecks.h"
#include "TfrmPlayers.h"
#include "TApplicationPlayers.h"

#include <QCheckBox>
#include <QDir>
#include <QThread>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int kStandard = 0;
constexpr int kMemoryGame = 50;
const QString kShuffle = QStringLiteral("4711081512345");

class InfoPanels : public MainWindowFixture {
protected:
    void startProgram(bool bActivate = true, const std::function<void()>& fnBeforeWindow = {}) override
    {
        MainWindowFixture::startProgram(false, fnBeforeWindow);
        m_panels = std::make_unique<TJInfoPanels>(window(), jong());
        if (bActivate) {
            window().FormActivate();
            QApplication::processEvents();
            landDeal();
        }
        // After the start-up, which would otherwise open the game picker: the players dialog and the
        // game picker that may follow it.
        fnInstallMenuWindows(*fnMenu(), jong());
    }

    void closeProgram() override
    {
        // The panels save their places while the window closes, and go before it.
        if (m_window)
            m_window->close();
        m_panels.reset();
        MainWindowFixture::closeProgram();
    }

    // The next run of the program, with the settings changed in between.
    void restartWith(const std::vector<std::pair<QString, QString>>& values)
    {
        closeProgram();
        fnAppDestroy();
        writeSettings(values);
        startProgram();
    }

    // A deal that is always the same.
    void startKnownDeal(int iGame = kStandard)
    {
        jong().m_sShuffleNumber = kShuffle;
        ASSERT_TRUE(jong().fnStartGame(kStartGivenShuffle, iGame, jong().fnCurrentPlayer(), QString()));
        landDeal();
    }

    void startGame(int iGame)
    {
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, iGame, jong().fnCurrentPlayer(), QString()));
        landDeal();
    }

    QStringList gameNumbers() const
    {
        const TfrmJInfoGame& panel = *m_panels->frmJInfoGame;
        QStringList numbers;
        for (const QLabel* label : {panel.lblTilesTotal, panel.lblTilesMatched, panel.lblTilesLeft, panel.lblLevels, panel.lblMatchesNum,
                                    panel.lblPossibleMatches})
            numbers << label->text();
        return numbers;
    }

    QAction* command(const char* sName) { return window().fnCommand(QLatin1String(sName)); }

    void mouse(QWidget* widget, QEvent::Type type, QPoint point)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // Grabs the control at a point of its own and lets it go `by` further.
    void drag(QWidget* control, QPoint grab, QPoint by)
    {
        mouse(control, QEvent::MouseButtonPress, grab);
        mouse(control, QEvent::MouseMove, grab + by);
        mouse(control, QEvent::MouseButtonRelease, grab + by);
    }

    C_TMovableImage* picture() const { return TPlayerPictureWindow::Current(); }
    QSize board() { return window().imgMain->size(); }

    std::unique_ptr<TJInfoPanels> m_panels;
};

} // namespace

TEST_F(InfoPanels, GameInformationShowsTheNumbersOfTheGameAndFollowsMovesAndUndo)
{
    writeSettings({{"Forms/info_game_Visible", "Y"}});
    startProgram();
    startKnownDeal();
    ASSERT_TRUE(window().rectInfoGame->Shown());
    EXPECT_TRUE(command("mnuShowGameInfo")->isChecked());
    // Total, matched, left, levels, matches, possible matches.
    EXPECT_EQ(gameNumbers(), QStringList({"144", "0", "144", "5", "8", "10"}));

    int a = 0, b = 0;
    ASSERT_TRUE(freePair(a, b));
    clickTile(a);
    clickTile(b);
    const QStringList afterMove = gameNumbers();
    EXPECT_EQ(afterMove.mid(0, 4), QStringList({"144", "2", "142", "5"}));
    EXPECT_EQ(afterMove.at(4), QString::number(jong().m_iMatchesNum));
    EXPECT_EQ(afterMove.at(5), QString::number(jong().m_iSuggestTotal));

    command("mnuUndo")->trigger();
    EXPECT_EQ(gameNumbers(), QStringList({"144", "0", "144", "5", "8", "10"}));

    // No game: every number empty.
    command("mnuQuitGame")->trigger();
    ASSERT_FALSE(jong().m_bStartGame);
    EXPECT_EQ(gameNumbers(), QStringList(6, QString()));
}

TEST_F(InfoPanels, MenuItemsShowAndCloseThePanelsAndMirrorThem)
{
    startProgram();
    QAction* info = command("mnuShowGameInfo");
    QAction* legend = command("mnuShowTileLegend");
    for (QAction* item : {info, legend}) {
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
    }
    EXPECT_FALSE(window().rectInfoGame->Shown());
    EXPECT_FALSE(window().rectInfoLegend->Shown());

    info->trigger();
    legend->trigger();
    EXPECT_TRUE(window().rectInfoGame->Shown());
    EXPECT_TRUE(window().rectInfoLegend->Shown());
    EXPECT_FALSE(window().rectInfoLegendMatching->Shown());
    EXPECT_TRUE(info->isChecked());
    EXPECT_TRUE(legend->isChecked());
    EXPECT_TRUE(jong().m_bShowInfoGame);
    EXPECT_TRUE(jong().m_bShowInfoLegend);
    // Wanted, they come with the next game.
    startGame(kStandard);
    EXPECT_TRUE(window().rectInfoGame->Shown());
    EXPECT_TRUE(window().rectInfoLegend->Shown());

    // The close picture closes the panel, as the menu item does.
    window().rectInfoGame->fCloseButton->click();
    legend->trigger();
    EXPECT_FALSE(window().rectInfoGame->Shown());
    EXPECT_FALSE(window().rectInfoLegend->Shown());
    EXPECT_FALSE(info->isChecked());
    EXPECT_FALSE(legend->isChecked());
    EXPECT_FALSE(jong().m_bShowInfoGame);
    EXPECT_FALSE(jong().m_bShowInfoLegend);
    startGame(kStandard);
    EXPECT_FALSE(window().rectInfoGame->Shown());
    EXPECT_FALSE(window().rectInfoLegend->Shown());
}

TEST_F(InfoPanels, PanelsComeBackWhereTheyWereDraggedWithTheirVisibility)
{
    startProgram();
    command("mnuShowGameInfo")->trigger();
    command("mnuShowTileLegend")->trigger();
    C_TMovableRectangle* info = window().rectInfoGame;
    C_TMovableRectangle* legend = window().rectInfoLegend;
    ASSERT_EQ(info->pos(), QPoint(10, 10));
    drag(info, {40, 12}, {230, 95});
    EXPECT_EQ(info->pos(), QPoint(240, 105));
    drag(legend, {100, 8}, {-50, -60});
    const QPoint legendPlace = legend->pos();
    legend->fCloseButton->click();

    restartWith({});
    EXPECT_EQ(setting("Forms", "info_game_Left"), "240");
    EXPECT_EQ(setting("Forms", "info_game_Top"), "105");
    EXPECT_EQ(setting("Forms", "info_game_Visible"), "Y");
    EXPECT_EQ(setting("Forms", "info_legend_Visible"), "N");
    EXPECT_TRUE(window().rectInfoGame->Shown());
    EXPECT_EQ(window().rectInfoGame->pos(), QPoint(240, 105));
    EXPECT_FALSE(window().rectInfoLegend->Shown());
    command("mnuShowTileLegend")->trigger();
    EXPECT_EQ(window().rectInfoLegend->pos(), legendPlace);

    // A run in which a panel never showed keeps the place saved before.
    window().rectInfoGame->fCloseButton->click();
    restartWith({});
    restartWith({});
    EXPECT_EQ(setting("Forms", "info_game_Left"), "240");
    EXPECT_EQ(setting("Forms", "info_game_Visible"), "N");
}

TEST_F(InfoPanels, FirstDisplayPlacesWithoutASavedPlaceOrWithADamagedOne)
{
    struct Case {
        const char* sLeft;
        const char* sTop;
        bool bFirstLeft, bFirstTop;
    } cases[] = {
        {nullptr, nullptr, true, true}, // never saved
        {"-5", "0", true, false},       // a negative left is missing; a top of 0 stays
        {"99999", "30", true, true},    // far beyond the window
        {"40", "2147483647", false, true}, // a top no screen has is missing too
        {"abc", "1e3", true, true},     // not numbers
    };
    startProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sLeft ? c.sLeft : "none");
        std::vector<std::pair<QString, QString>> values{{"Forms/info_game_Visible", "Y"}, {"Forms/info_legend_Visible", "Y"}};
        for (const char* name : {"info_game", "info_legend_mahjong"})
            if (c.sLeft) {
                values.push_back({QStringLiteral("Forms/") + name + "_Left", c.sLeft});
                values.push_back({QStringLiteral("Forms/") + name + "_Top", c.sTop});
            }
        restartWith(values);
        startGame(kStandard);
        const int statusTop = window().fnGetStatusBarTop();
        ASSERT_EQ(statusTop, board().height());
        const QPoint info = window().rectInfoGame->pos();
        const QPoint legend = window().rectInfoLegend->pos();
        EXPECT_EQ(info, QPoint(c.bFirstLeft ? 10 : 40, c.bFirstTop ? 10 : 0));
        EXPECT_EQ(legend, QPoint(c.bFirstLeft ? (board().width() - 401) / 2 : 40, c.bFirstTop ? statusTop - 471 - 20 : 0));
        for (const C_TMovableRectangle* frame : {window().rectInfoGame, window().rectInfoLegend})
            EXPECT_TRUE(QRect(QPoint(0, 0), board()).contains(frame->geometry()));
        // The next test case starts without what this run saved.
        closeProgram();
        fnAppDestroy();
        QFile::remove(defaultFolder() + "cnfg.dat");
        startProgram();
    }
}

TEST_F(InfoPanels, PanelsStayInsideTheBoardWhenTheWindowShrinks)
{
    startProgram();
    window().resize(900, 700);
    QApplication::processEvents();
    command("mnuShowGameInfo")->trigger();
    drag(window().rectInfoGame, {30, 10}, {500, 300});
    window().resize(640, 480);
    QApplication::processEvents();
    const QRect area(QPoint(0, 0), board());
    EXPECT_TRUE(area.contains(window().rectInfoGame->geometry()));
    EXPECT_TRUE(area.contains(picture()->geometry()) || picture()->isHidden());
}

TEST_F(InfoPanels, TheLegendFollowsTheTileKindOfTheGameAndOfTheTileSet)
{
    writeSettings({{"Forms/info_legend_Visible", "Y"}});
    startProgram();
    startGame(kStandard);
    ASSERT_EQ(jong().m_sScoreType, "01");
    EXPECT_TRUE(window().rectInfoLegend->Shown());
    EXPECT_FALSE(window().rectInfoLegendMatching->Shown());

    // A memory game shows the matching legend, whatever the score type.
    startGame(kMemoryGame);
    ASSERT_TRUE(jong().fnIsMemoryTypeGame());
    EXPECT_FALSE(window().rectInfoLegend->Shown());
    EXPECT_TRUE(window().rectInfoLegendMatching->Shown());
    EXPECT_TRUE(command("mnuShowTileLegend")->isChecked());
    // Leaving the memory game shows its totals.
    ModalDriver totals;
    totals.then([](QWidget* modal) { modal->close(); });
    startGame(kStandard);
    EXPECT_TRUE(window().rectInfoLegend->Shown());
    EXPECT_FALSE(window().rectInfoLegendMatching->Shown());

    // A matching tile set chosen: the legend of matching tiles takes over, with the set's faces.
    jong().fnLoadTilesSet(TMahJong_Base::fnDefaultTileNumber("02"), "S");
    ASSERT_EQ(jong().m_sScoreType, "02");
    jong().fnInfoLegendRefresh();
    jong().fnCheckInfoLegendTileType();
    EXPECT_FALSE(window().rectInfoLegend->Shown());
    EXPECT_TRUE(window().rectInfoLegendMatching->Shown());
    const TfrmJInfoLegendMatching& matching = *m_panels->frmJInfoLegendMatching;
    const int firstRow = matching.lblTiles->y() + 18;
    EXPECT_GT(matching.m_oBmpBackground.pixelColor(8 + 19, firstRow + 27).alpha(), 0) << "face 1 drawn";

    // A score type the legends do not know.
    jong().m_sScoreType = "07";
    jong().fnShowFormInfoLegend(true);
    EXPECT_EQ(m_messages->messages.last(), "fnSFIL - Error 01");
    EXPECT_TRUE(window().rectInfoLegendMatching->Shown()) << "nothing changes";
}

TEST_F(InfoPanels, EachLegendDrawsOnlyForItsOwnTileKind)
{
    startProgram();
    startGame(kStandard);
    TfrmJInfoLegend& mahjong = *m_panels->frmJInfoLegend;
    TfrmJInfoLegendMatching& matching = *m_panels->frmJInfoLegendMatching;
    matching.fnPaint();
    EXPECT_TRUE(matching.m_oBmpBackground.size().width() <= 1) << "mahjong scoring: the matching legend draws nothing";
    mahjong.fnPaint();
    const int y = mahjong.lblCharacters->y() + 16;
    // Face 1 stretched into the first place of the characters: its middle where the face has its middle.
    const QImage face = jong().m_bmpTile[1].scaled(38, 54, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QColor drawn = mahjong.m_oBmpBackground.pixelColor(8 + 19, y + 27);
    const QColor wanted = face.pixelColor(19, 27);
    EXPECT_NEAR(drawn.red(), wanted.red(), 24);
    EXPECT_NEAR(drawn.green(), wanted.green(), 24);
    EXPECT_NEAR(drawn.blue(), wanted.blue(), 24);
    // The dragons follow their label, the seasons theirs.
    const QRect seasonsFace(mahjong.lblSeasons->x(), mahjong.lblFlowers->y() + 16, 38, 54);
    EXPECT_GT(mahjong.m_oBmpBackground.pixelColor(seasonsFace.center()).alpha(), 0);
}

TEST_F(InfoPanels, ValueBoxesShowTheFaceValuesAndTheChoiceIsKept)
{
    startProgram();
    startGame(kStandard);
    command("mnuShowTileLegend")->trigger();
    TfrmJInfoLegend& legend = *m_panels->frmJInfoLegend;
    const QRect face1(8, legend.lblCharacters->y() + 16, 38, 54);
    const QPoint boxCorner(face1.right() + 1 - 18, face1.bottom() + 1 - 19);
    const QColor box(255, 255, 225);
    EXPECT_NE(legend.m_oBmpBackground.pixelColor(boxCorner), box);
    legend.chkShowTileValue->click();
    EXPECT_TRUE(legend.m_bShowTileValue);
    EXPECT_EQ(legend.m_oBmpBackground.pixelColor(boxCorner), box);
    EXPECT_EQ(jong().fnTile2ScoreValue(1), 10) << "the value the box shows for face 1";
    // Every flower and season has the value of its family, without a complaint about faces 36 to 42.
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join(" | ").toStdString();
    EXPECT_EQ(TMahJong_Base::fnFace2Rank(37), 35);
    EXPECT_EQ(TMahJong_Base::fnFace2Rank(42), 39);
    legend.chkShowTileValue->click();
    EXPECT_NE(legend.m_oBmpBackground.pixelColor(boxCorner), box);
    legend.chkShowTileValue->click();

    window().rectInfoLegend->fCloseButton->click();
    EXPECT_EQ(setting("Settings", "Tile_Legend_Show_Values"), "Y");
    restartWith({});
    EXPECT_TRUE(m_panels->frmJInfoLegend->chkShowTileValue->isChecked());
    EXPECT_FALSE(m_panels->frmJInfoLegendMatching->chkShowTileValue->isChecked());
}

TEST_F(InfoPanels, TheValuesTickIsKeptWhenTheProgramEndsWithCtrlQ)
{
    startProgram();
    startGame(kStandard);
    window().show();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    command("mnuShowTileLegend")->trigger();
    ASSERT_TRUE(window().rectInfoLegend->Shown());
    QCheckBox* tick = m_panels->frmJInfoLegend->chkShowTileValue;
    QTest::mouseClick(tick, Qt::LeftButton, Qt::NoModifier, QPoint(8, tick->height() / 2));
    ASSERT_TRUE(m_panels->frmJInfoLegend->m_bShowTileValue);
    // Quit with the legend still open.
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_TRUE(window().FCanClose) << "Ctrl+Q closed the program";
    restartWith({});
    EXPECT_TRUE(m_panels->frmJInfoLegend->chkShowTileValue->isChecked());
    EXPECT_TRUE(m_panels->frmJInfoLegend->m_bShowTileValue);
}

TEST_F(InfoPanels, TheLayoutEditorsPanelShowsItsCountsAndMirrorsTheInfoButton)
{
    writeSettings({{"Forms/info_game_Visible", "Y"}, {"Forms/info_legend_Visible", "Y"}});
    startProgram();
    ASSERT_TRUE(window().rectInfoGame->Shown());
    // A new layout in the editor: its panel with the counts, the game's panels out of the way.
    ASSERT_TRUE(jong().fnStartLayoutEditor(kLoadEditor, -1, QString()));
    C_TMovableRectangle* frame = window().rectInfoLayoutEditor;
    ASSERT_TRUE(frame->Shown());
    EXPECT_FALSE(window().rectInfoGame->Shown());
    EXPECT_FALSE(window().rectInfoLegend->Shown());
    EXPECT_EQ(frame->size(), QSize(174, 315));
    EXPECT_EQ(frame->pos(), QPoint(20, window().fnGetStatusBarTop() - 315 - 30));
    EXPECT_TRUE(window().tbLayoutShowInfo->isChecked());
    const TfrmJInfoLayoutEditor& panel = *m_panels->frmJInfoLayoutEditor;
    QStringList counts;
    for (const QLabel* label : {panel.lblTilesPlaced, panel.lblTilesTotal, panel.lblTilesAvailables, panel.lblLevels, panel.lblGameType})
        counts << label->text();
    EXPECT_EQ(counts, QStringList({"0", "432", "432", "0", "MahJong"}));

    // The close picture hides it and raises the Info button; the button shows it again.
    frame->fCloseButton->click();
    EXPECT_FALSE(frame->Shown());
    EXPECT_FALSE(window().tbLayoutShowInfo->isChecked());
    window().tbLayoutShowInfo->trigger();
    EXPECT_TRUE(frame->Shown());

    // Leaving the editor takes its panel away; the next game brings the game's panels back.
    ASSERT_TRUE(jong().fnEndLayoutEditor());
    EXPECT_FALSE(frame->Shown());
    startGame(kStandard);
    EXPECT_TRUE(window().rectInfoGame->Shown());
    EXPECT_TRUE(window().rectInfoLegend->Shown());
}

TEST_F(InfoPanels, ThePlayerPictureFollowsThePlayer)
{
    writeSettings({{"Preference/Show_Player_Image", "Y"}, {"Users/Image002", "stnd_00003"}});
    startProgram();
    C_TMovableImage* shown = picture();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->Shown());
    EXPECT_EQ(shown->parentWidget(), window().imgMain);
    // Its first place: by the board's right edge, above the status bar.
    EXPECT_EQ(shown->pos(), QPoint(board().width() - 120 - 30, window().fnGetStatusBarTop() - 140 - window().fnGetStatusBarHeight() - 30));
    const QImage before = shown->Bitmap();

    // Double-click: the players dialog, where Player 2 is chosen; the game picker that follows is
    // closed.
    ModalDriver driver;
    driver
        .then([](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmPlayers*>(modal);
            ASSERT_TRUE(dialog);
            ASSERT_TRUE(dialog->chkShowPlayerImage->isChecked());
            ASSERT_TRUE(dialog->fnSelectPlayer("Player 2"));
            dialog->btnOKClick();
        })
        .then([](QWidget* modal) { modal->close(); });
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(60, 70), shown->mapToGlobal(QPointF(60, 70)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(shown, &click);
    ASSERT_EQ(fnAppConfig()->Player->fUsername, "Player 2");
    QImage expected(120, 140, QImage::Format_ARGB32_Premultiplied);
    fnAppConfig()->Player->ImageLoad(expected, "stnd_00003");
    EXPECT_EQ(shown->Bitmap().copy(30, 30, 60, 60), expected.convertToFormat(shown->Bitmap().format()).copy(30, 30, 60, 60));
    EXPECT_NE(shown->Bitmap(), before);
    EXPECT_TRUE(shown->Shown());

    // "Show Picture during gameplay" off: the picture goes, and stays gone in the next run.
    ModalDriver off;
    off.then([](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmPlayers*>(modal);
        ASSERT_TRUE(dialog);
        dialog->chkShowPlayerImage->setChecked(false);
        dialog->btnClose->click();
    });
    fnMenu()->Players_ShowForm();
    EXPECT_FALSE(picture()->Shown());
    restartWith({});
    EXPECT_FALSE(picture()->Shown());
}

TEST_F(InfoPanels, ThePlayerPictureKeepsItsPlaceAndItsCloseIconHidesIt)
{
    writeSettings({{"Preference/Show_Player_Image", "Y"}});
    startProgram();
    picture()->move(100, 100);
    drag(picture(), {60, 70}, {55, 35});
    EXPECT_EQ(picture()->pos(), QPoint(155, 135));
    restartWith({});
    EXPECT_EQ(setting("Preference", "PlayerImageForm_Left"), "155");
    EXPECT_EQ(picture()->pos(), QPoint(155, 135));
    EXPECT_TRUE(picture()->Shown());

    // The close icon in the top-left corner.
    const QRect close = picture()->fCloseButtonRect;
    ASSERT_FALSE(close.isEmpty());
    mouse(picture(), QEvent::MouseButtonPress, close.center());
    EXPECT_FALSE(picture()->Shown());
    restartWith({});
    EXPECT_EQ(setting("Preference", "Show_Player_Image"), "N");
    EXPECT_FALSE(picture()->Shown());

    // A place far off puts the picture back on the board.
    restartWith({{"Preference/Show_Player_Image", "Y"}, {"Preference/PlayerImageForm_Left", "99999"},
                 {"Preference/PlayerImageForm_Top", "-99999"}});
    EXPECT_TRUE(QRect(QPoint(0, 0), board()).contains(picture()->geometry()));
}

TEST_F(InfoPanels, ScreenshotOfAGameWithThePanelsAndThePicture)
{
    writeSettings({{"Preference/Show_Player_Image", "Y"}, {"Forms/info_game_Visible", "Y"}, {"Forms/info_legend_Visible", "Y"},
                   {"Settings/Tile_Legend_Show_Values", "Y"}, {"Preference/ConfirmEnterHiScores", "N"}});
    startProgram();
    window().resize(1360, 900);
    QApplication::processEvents();
    startKnownDeal();
    for (int move = 0; move < 4; ++move) {
        int a = 0, b = 0;
        ASSERT_TRUE(freePair(a, b));
        clickTile(a);
        clickTile(b);
    }
    // The last removal's sparkles gone.
    for (int i = 0; i < 200 && window().RemoveTilesAnimation->Running(); ++i) {
        QThread::msleep(10);
        QApplication::processEvents();
    }
    // The legend by the right edge, the picture under the game information.
    window().rectInfoLegend->SetPosition({board().width() - 401 - 12, 12});
    picture()->SetPosition({22, 290});
    QApplication::processEvents();
    const QImage shot = window().grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(TESSALINE_PROGRAM_PICTURES);
    const QString file = QString(TESSALINE_PROGRAM_PICTURES) + "/panels.png";
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
    // The board with both panels and the picture on it, each inside the board and drawn.
    fnExpectPictureShows(shot, &window(), {window().imgMain, window().rectInfoGame, window().rectInfoLegend, picture()});
    for (const QWidget* panel : {static_cast<const QWidget*>(window().rectInfoGame), static_cast<const QWidget*>(window().rectInfoLegend),
                                 static_cast<const QWidget*>(picture())}) {
        EXPECT_TRUE(fnPlaceInPicture(shot, &window(), window().imgMain).contains(fnPlaceInPicture(shot, &window(), panel)))
            << fnWidgetName(panel);
        EXPECT_GT(fnDistinctColours(shot, fnPlaceInPicture(shot, &window(), panel)), 20) << fnWidgetName(panel);
    }
    // The panels close up, for a look at their details.
    const QPoint board = window().imgMain->mapTo(&window(), QPoint(0, 0));
    const QRect legend = window().rectInfoLegend->geometry().translated(board).adjusted(-4, -4, 14, 14);
    shot.copy(legend).scaled(legend.size() * 2).save(QString(TESSALINE_PROGRAM_PICTURES) + "/panels-legend-2x.png");
    const QRect left = window().rectInfoGame->geometry().united(picture()->geometry()).translated(board).adjusted(-4, -4, 14, 80);
    shot.copy(left).scaled(left.size() * 2).save(QString(TESSALINE_PROGRAM_PICTURES) + "/panels-info-2x.png");

    // The matching legend of a memory game, with its values.
    startGame(kMemoryGame);
    m_panels->frmJInfoLegendMatching->chkShowTileValue->setChecked(true);
    QApplication::processEvents();
    const QImage memory = window().grab().toImage();
    EXPECT_TRUE(memory.save(QString(TESSALINE_PROGRAM_PICTURES) + "/panels-memory.png"));
    fnExpectPictureShows(memory, &window(), {window().imgMain, window().rectInfoLegendMatching});
    EXPECT_FALSE(window().rectInfoLegend->isVisibleTo(&window())) << "the matching legend in its place";
}
