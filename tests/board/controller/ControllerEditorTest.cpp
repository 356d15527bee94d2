// The layout editor on the board through the controller: entering and leaving, clicks that add and
// remove tiles, the tile limit, moving, centring and clearing, saving with its checks and the name
// dialog, leaving with unsaved changes, and what deleting a custom layout clears.
#include "ControllerFixture.h"

#include "C_LargePicture.h"
#include "C_TIniFile.h"
#include "Jong_LayoutFileFormat.h"
#include "TMahJong_Statistics.h"
#include "Util1.h"

#include <QFileInfo>

namespace {

// Plays the part of the editor's window. The controller's callbacks are caught here, so a test can
// read the mode changes, the last panel numbers and the names proposed for saving, and can answer
// the name dialog in advance.
class Editor : public ControllerFixture {
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        c.m_oLayoutEditorMode = [this](bool bEditor) { m_modes.push_back(bEditor); };
        c.m_oUpdateLayoutEditorPanel = [this](const TLayoutEditorInfo& info) { m_info = info; };
        c.m_oShowLayoutEditorPanel = [this](bool bShow) { m_bPanelShown = bShow; };
        c.m_oShowFormLayoutSave = [this](QString& sName) {
            // The name arrives as the proposal and leaves as the answer. An empty m_sAnswerName
            // acts as Cancel: the proposal is noted but false is returned.
            m_proposed << sName;
            if (m_sAnswerName.isEmpty())
                return false;
            sName = m_sAnswerName;
            return true;
        };
    }

    // The mouse point that puts the pointer squarely over the cell (level, x, y).
    QPoint fnEditorPoint(int iLevel, int iX, int iY) const
    {
        // Undoes what the controller does with the mouse position. Each level above the first is
        // drawn one edge further left and up, and the pointer is held by the middle of its front.
        // With an edge of 15 and a pointer width of 58, level 3 shifts by 30 and the half front
        // adds 21.
        const int b = c.m_iTileSet_3D_Border_Width;
        return {c.m_iGridX01[iX] - (iLevel - 1) * b + (c.m_iPointerWidth - b) / 2,
                c.m_iGridY01[iY] - (iLevel - 1) * b + (c.m_iPointerHeight - b) / 2};
    }
    void fnEditorClick(Qt::MouseButton button, int iLevel, int iX, int iY, Qt::KeyboardModifiers shift = Qt::NoModifier)
    {
        const QPoint p = fnEditorPoint(iLevel, iX, iY);
        // The move comes first, as with a real mouse, so that the pointer is over the cell when
        // the button goes down.
        c.fnFormMouseMove(shift, p.x(), p.y());
        c.fnFormMouseDown(button, shift, p.x(), p.y());
        c.fnFormMouseUp(button, shift, p.x(), p.y());
    }
    // A tile covers two columns and two rows, but only one of those cells is its anchor. Testing
    // for a cell that is merely not empty would also accept the other parts of a neighbouring
    // tile.
    bool fnIsAnchor(int iLevel, int iX, int iY) const { return TMahJong_Base::fnIsAnchorValue(c.fnCell(iLevel, iX, iY)); }

    // A new layout of four tiles in a row at (10, 10), placed by clicks.
    void fnDrawFourTiles()
    {
        c.fnStartLayoutEditor(kLoadEditor, -1, QString());
        // Tiles are two columns wide, so they stand side by side at 10, 12, 14 and 16. Four is
        // also the smallest number that makes a complete layout.
        for (int i = 0; i < 4; ++i)
            fnEditorClick(Qt::LeftButton, 1, 10 + 2 * i, 10);
        // A failed ASSERT leaves this helper but not the test that called it, which would then go
        // on with the wrong number of tiles.
        ASSERT_EQ(c.m_iTilesTotal, 4);
    }

    QString fnIndex() const { return QString::fromLatin1(fnReadWholeFile(c.fnCustomGame_Folder() + "cl.dat")); }

    // One entry for each change: true on entering the editor, false on leaving it.
    std::vector<bool> m_modes;
    TLayoutEditorInfo m_info;
    bool m_bPanelShown = false;
    QStringList m_proposed;
    QString m_sAnswerName;
};

TEST_F(Editor, StartingOnALayoutLoadsItWithDefaultRulesAndEndingLeavesAnEmptyBoard)
{
    const int iGame = fnFixtureGame(fnRow(6), 1, 3);
    // Differs from the 3 stored with the fixture game, so the 3 found after loading must have come
    // from the layout.
    c.m_iRule_Match_Num = 4;
    c.m_iStatSesWon = 3;
    ASSERT_TRUE(c.fnStartLayoutEditor(kLoadEditor, iGame, QString()));
    EXPECT_TRUE(c.m_bStartLayoutEditor);
    EXPECT_FALSE(c.m_bStartGame);
    EXPECT_TRUE(c.m_bLayoutSaved);
    EXPECT_TRUE(c.m_bCustomLayout);
    EXPECT_EQ(c.m_iGameNum, iGame);
    EXPECT_EQ(c.m_iTilesTotal, 6);
    // The layout's own rules came with it; the session counters start again.
    EXPECT_EQ(c.m_iRule_Match_Num, 3);
    EXPECT_EQ(c.m_iRule_Show_Faces, 1);
    EXPECT_EQ(c.m_iStatSesWon, 0);
    EXPECT_EQ(m_modes, std::vector<bool>{true});
    EXPECT_TRUE(m_bPanelShown);
    EXPECT_EQ(m_info.iTilesPlaced, 6);
    EXPECT_EQ(m_info.iTilesTotal, 432);
    // The places left are the limit less the tiles placed: 432 - 6.
    EXPECT_EQ(m_info.iTilesAvailables, 426);
    EXPECT_EQ(m_info.iLevels, 1);
    EXPECT_EQ(m_info.sGameType, "Rudedo-Vo");

    // Nothing was changed since loading, so the editor is left without a question; the empty
    // message list at the end confirms it.
    ASSERT_TRUE(c.fnLayoutSaveAndExit());
    EXPECT_FALSE(c.m_bStartLayoutEditor);
    EXPECT_FALSE(c.m_bLayoutPointerVisible);
    EXPECT_TRUE(fnTiles().empty());
    EXPECT_EQ(m_modes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m_bPanelShown);
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('\n').toStdString();
}

TEST_F(Editor, ANewLayoutStartsEmptyWithTheDefaultRules)
{
    const int iGame = fnFixtureGame(fnOpenPairs(2));
    // A game is played first so that the engine holds a game number and a changed rule, which the
    // new layout has to drop.
    ASSERT_TRUE(fnStart(iGame));
    c.m_iRule_Show_Faces = 1;
    c.fnEndGame();
    c.fnAfterEndGame();
    ASSERT_TRUE(c.fnStartLayoutEditor(kLoadEditor, -1, QString()));
    EXPECT_TRUE(fnTiles().empty());
    EXPECT_EQ(c.m_iRule_Show_Faces, 0);
    EXPECT_EQ(c.m_iGameNum, -1);
    EXPECT_TRUE(c.m_sLayoutFileName.isEmpty());
    EXPECT_EQ(m_info.sGameType, "MahJong");
    // Tiles are needed in multiples of four. An empty layout lacks four and has none to remove.
    EXPECT_EQ(m_info.iMustAdd, 4);
    EXPECT_EQ(m_info.iOrRemove, 0);
}

TEST_F(Editor, ClicksAddAndRemoveTilesAndThePanelFollows)
{
    c.fnStartLayoutEditor(kLoadEditor, -1, QString());
    // Left click: a tile where the pointer is; the middle button adds as well.
    fnEditorClick(Qt::LeftButton, 1, 10, 10);
    EXPECT_TRUE(fnIsAnchor(1, 10, 10));
    EXPECT_FALSE(c.m_bLayoutSaved);
    EXPECT_EQ(m_info.iTilesPlaced, 1);
    EXPECT_EQ(m_info.iTilesAvailables, 431);
    // One tile placed, so three more complete the first group of four.
    EXPECT_EQ(m_info.iMustAdd, 3);
    fnEditorClick(Qt::MiddleButton, 1, 12, 10);
    EXPECT_TRUE(fnIsAnchor(1, 12, 10));
    // A click on a tile puts the new one on top of it, when it rests wholly on tiles below.
    fnEditorClick(Qt::LeftButton, 2, 10, 10);
    EXPECT_TRUE(fnIsAnchor(2, 10, 10));
    EXPECT_EQ(m_info.iLevels, 2);
    EXPECT_EQ(m_info.iTilesPlaced, 3);
    // Astride two tiles of level 1 is a place too.
    fnEditorClick(Qt::LeftButton, 3, 10, 10);
    EXPECT_TRUE(fnIsAnchor(3, 10, 10));
    EXPECT_EQ(c.m_iTilesTotal, 4);
    EXPECT_EQ(m_info.iMustAdd, 0);
    EXPECT_EQ(m_info.iOrRemove, 0);

    // Ctrl+left removes like the right button: the top tile first.
    fnEditorClick(Qt::LeftButton, 3, 10, 10, Qt::ControlModifier);
    EXPECT_FALSE(fnIsAnchor(3, 10, 10));
    EXPECT_TRUE(fnIsAnchor(2, 10, 10));
    fnEditorClick(Qt::RightButton, 2, 10, 10);
    EXPECT_FALSE(fnIsAnchor(2, 10, 10));
    EXPECT_EQ(m_info.iTilesPlaced, 2);
    EXPECT_EQ(m_info.iLevels, 1);
    EXPECT_EQ(m_info.iMustAdd, 2);
    // Cell (11, 11) belonged to the tile anchored at (10, 10). Removal must clear all the cells a
    // tile covers, not just its anchor, or the place would still look taken.
    EXPECT_EQ(c.fnCell(2, 11, 11), 0);

    // Far outside the grid nothing happens, without a message.
    c.fnFormMouseDown(Qt::LeftButton, Qt::NoModifier, -500, -500);
    c.fnFormMouseDown(Qt::RightButton, Qt::NoModifier, -500, -500);
    EXPECT_EQ(c.m_iTilesTotal, 2);
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('\n').toStdString();
}

TEST_F(Editor, ACoveredTileStaysUntilTheTileOnItIsGone)
{
    c.fnStartLayoutEditor(kLoadEditor, -1, QString());
    fnEditorClick(Qt::LeftButton, 1, 10, 10);
    fnEditorClick(Qt::LeftButton, 1, 12, 10);
    // Rests half on each of the two tiles below, covering columns 11 and 12.
    fnEditorClick(Qt::LeftButton, 2, 11, 10);
    ASSERT_TRUE(fnIsAnchor(2, 11, 10));
    // A right click on the uncovered left half of the lower tile still finds the tile on top first.
    fnEditorClick(Qt::RightButton, 1, 10, 10);
    EXPECT_TRUE(fnIsAnchor(1, 10, 10));
    EXPECT_FALSE(fnIsAnchor(2, 11, 10));
}

TEST_F(Editor, ThePointerFollowsTheMouseAndHidesWhenItLeaves)
{
    c.fnStartLayoutEditor(kLoadEditor, -1, QString());
    const QPoint p = fnEditorPoint(1, 10, 10);
    c.fnFormMouseMove(Qt::NoModifier, p.x(), p.y());
    const int b = c.m_iTileSet_3D_Border_Width;
    // fnEditorPoint adds the same half front that is taken off here, so on level 1 the pointer
    // lands exactly on the grid position of column 10.
    EXPECT_EQ(c.m_iPointerX, p.x() - (c.m_iPointerWidth - b) / 2);
    EXPECT_EQ(c.m_iPointerY, p.y() - (c.m_iPointerHeight - b) / 2);
    EXPECT_TRUE(c.m_bLayoutPointerVisible);
    c.fnLayoutEditorMouseLeave();
    EXPECT_FALSE(c.m_bLayoutPointerVisible);
}

TEST_F(Editor, The433rdTileIsRefused)
{
    c.fnStartLayoutEditor(kLoadEditor, -1, QString());
    // Stacks of tiles over the grid, leaving the corner around (2, 2) free.
    int iPlaced = 0;
    // Anchors go in steps of two, and the + 1 keeps a tile's second column and row inside the
    // grid. All three loops test the count, so filling stops at exactly 432 wherever that falls.
    for (int level = 1; level <= kJongTileLevels && iPlaced < 432; ++level)
        for (int y = 2; y + 1 < c.m_iLastGridY && iPlaced < 432; y += 2)
            for (int x = 2; x + 1 < c.m_iLastGridX && iPlaced < 432; x += 2)
                if (x > 6 || y > 6) {
                    ASSERT_TRUE(c.fnCreateTile(level, x, y, c.fnTileNumForLayoutEditor()));
                    ++iPlaced;
                }
    // These tiles went straight into the grid without clicks, so the total that the limit is
    // judged by has to be counted again.
    c.m_iTilesTotal = c.fnRecountTiles();
    ASSERT_EQ(c.m_iTilesTotal, 432);
    fnEditorClick(Qt::LeftButton, 1, 2, 2);
    EXPECT_EQ(c.fnCell(1, 2, 2), 0);
    EXPECT_EQ(c.m_iTilesTotal, 432);
    EXPECT_EQ(messages->messages, QStringList{"Cannot add another Tile. Max number of Tiles exist."});
    // Removing one makes room again.
    fnEditorClick(Qt::RightButton, 1, 8, 2);
    // Aims at the first stack to the right of the free corner and takes one tile off it. The
    // corner then accepts the click that was refused before.
    EXPECT_EQ(c.m_iTilesTotal, 431);
    fnEditorClick(Qt::LeftButton, 1, 2, 2);
    EXPECT_TRUE(fnIsAnchor(1, 2, 2));
    EXPECT_EQ(c.m_iTilesTotal, 432);
}

TEST_F(Editor, MovingTheLayoutStopsAtTheGridsEdgeWithTheMessage)
{
    c.fnStartLayoutEditor(kLoadEditor, -1, QString());
    fnEditorClick(Qt::LeftButton, 1, 1, 5);
    const QString sBefore = fnGrid();
    // Marked as saved by hand, so it can be seen that a refused move leaves the mark alone and a
    // real move takes it away.
    c.m_bLayoutSaved = true;
    EXPECT_FALSE(c.fnLayoutMove(-1, 0, true));
    // The whole grid is compared, since a move that was refused halfway could leave part of the
    // layout shifted.
    EXPECT_EQ(fnGrid(), sBefore);
    EXPECT_TRUE(c.m_bLayoutSaved);
    EXPECT_EQ(messages->messages, QStringList{"Layout already in the first column on the left."});
    EXPECT_TRUE(c.fnLayoutMove(1, 1, true));
    // One column right and one row down: the tile goes from (1, 5) to (2, 6).
    EXPECT_TRUE(fnIsAnchor(1, 2, 6));
    EXPECT_FALSE(c.m_bLayoutSaved);

    // Centring puts the tile in the middle of the grid's columns and rows.
    ASSERT_TRUE(c.fnLayoutMoveCenter());
    const std::vector<TTileOnBoard> tiles = fnTiles();
    ASSERT_EQ(tiles.size(), 1u);
    // The halving drops a remainder, so an odd number of spare columns leaves the extra one on the
    // right. With a last column of 44, 1 + 41 / 2 gives 21.
    EXPECT_EQ(tiles[0].x, 1 + (c.m_iLastGridX - 3) / 2);
    EXPECT_EQ(tiles[0].y, 1 + (c.m_iLastGridY - 3) / 2);
}

TEST_F(Editor, ClearAllAsksFirst)
{
    fnDrawFourTiles();
    // Set by hand so that the false at the end can only come from the clearing.
    c.m_bLayoutSaved = true;
    // The answers are laid down before the call that asks. No has to leave all four tiles in
    // place.
    messages->answers = {C_TMessageService::Answer::No};
    EXPECT_FALSE(c.fnLayourClearAll());
    EXPECT_EQ(c.m_iTilesTotal, 4);
    messages->answers = {C_TMessageService::Answer::Yes};
    EXPECT_TRUE(c.fnLayourClearAll());
    EXPECT_TRUE(fnTiles().empty());
    EXPECT_EQ(m_info.iTilesPlaced, 0);
    EXPECT_FALSE(c.m_bLayoutSaved);
    EXPECT_EQ(messages->messages, (QStringList{"Do you want to remove all tiles from the Layout?",
                                               "Do you want to remove all tiles from the Layout?"}));
}

TEST_F(Editor, AnIncompleteLayoutIsNotSaved)
{
    // The counts go to the nearest multiples of four: 6 lies between 4 and 8, so two either way,
    // and 7 needs one more or three fewer. Taking 3 from 3 would leave an empty layout.
    const struct {
        int iTiles;
        QString sMessage;
    } cases[] = {
        // Too few tiles to delete any: only adding is offered.
        {3, "The layout is not completed. To finish the layout:\nAdd 1 tile."},
        {6, "The layout is not completed. To finish the layout:\nAdd 2 tiles or delete 2 tiles."},
        {7, "The layout is not completed. To finish the layout:\nAdd 1 tile or delete 3 tiles."},
    };
    // A name is ready, so a dialog that opened by mistake would go through and write a file. That
    // no name was proposed shows the check comes before the dialog.
    m_sAnswerName = "Never";
    for (const auto& t : cases) {
        c.fnStartLayoutEditor(kLoadEditor, -1, QString());
        for (int i = 0; i < t.iTiles; ++i)
            fnEditorClick(Qt::LeftButton, 1, 10 + 2 * i, 10);
        // Drops whatever starting over reported, so that only the message of the save is compared.
        messages->messages.clear();
        EXPECT_FALSE(c.fnShowFormSaveLayout(false));
        EXPECT_EQ(messages->messages, QStringList{t.sMessage});
    }
    EXPECT_TRUE(m_proposed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(c.fnCustomGame_Folder() + "cl.dat"));
}

TEST_F(Editor, SavingNamesANewLayoutOnceAndSaveAsAsksAgain)
{
    fnDrawFourTiles();
    // Cancelled: nothing is written.
    EXPECT_FALSE(c.fnShowFormSaveLayout(false));
    // A layout without a name is proposed as "My Layout", and the proposal is recorded even though
    // the dialog was cancelled.
    EXPECT_EQ(m_proposed, QStringList{"My Layout"});
    EXPECT_FALSE(QFileInfo::exists(c.fnCustomGame_Folder() + "cl.dat"));

    m_sAnswerName = "Castle";
    ASSERT_TRUE(c.fnShowFormSaveLayout(false));
    EXPECT_EQ(c.m_sLayoutFileName, "Castle");
    EXPECT_TRUE(c.m_bLayoutSaved);
    const int iCastle = c.fnCustomGame_NameToNum("Castle");
    EXPECT_EQ(c.m_iGameNum, iCastle);
    // An index entry is the name filled up with spaces to 50 characters, then the number: "Castle"
    // has 6, so 44 spaces follow.
    EXPECT_TRUE(fnIndex().startsWith("Castle" + QString(44, ' ') + QString::number(iCastle)));
    TJongLayoutFile file;
    // Reads the file back from disk through the decoder and the parser, so the saved form is
    // tested and not just the engine's memory.
    ASSERT_EQ(fnParseLayoutLines(fnDecodeLayoutLines(fnReadWholeFile(c.fnCustomGame_FileName(iCastle))), file), ELayoutFileError::None);
    EXPECT_EQ(file.header.iTilesTotal, 4);
    EXPECT_TRUE(file.header.bCustomLayout);

    // The named layout saves again without the dialog; Save As proposes its name.
    fnEditorClick(Qt::LeftButton, 1, 10, 14);
    fnEditorClick(Qt::LeftButton, 1, 12, 14);
    fnEditorClick(Qt::LeftButton, 1, 14, 14);
    fnEditorClick(Qt::LeftButton, 1, 16, 14);
    ASSERT_TRUE(c.fnShowFormSaveLayout(false));
    // Still the two proposals from before, the cancelled one and the one answered with "Castle",
    // so this save opened no dialog.
    EXPECT_EQ(m_proposed.size(), 2);
    m_sAnswerName = "Castle Two";
    ASSERT_TRUE(c.fnShowFormSaveLayout(true));
    EXPECT_EQ(m_proposed.last(), "Castle");
    EXPECT_EQ(c.m_sLayoutFileName, "Castle Two");
    // Save As makes a separate layout with its own number. The file of "Castle" must still be
    // readable and hold the 8 tiles of its last save.
    EXPECT_NE(c.m_iGameNum, iCastle);
    ASSERT_EQ(fnParseLayoutLines(fnDecodeLayoutLines(fnReadWholeFile(c.fnCustomGame_FileName(iCastle))), file), ELayoutFileError::None);
    EXPECT_EQ(file.header.iTilesTotal, 8);
}

TEST_F(Editor, AMemoryLayoutNeedsFullLevels)
{
    c.fnStartLayoutEditor(kLoadEditor, -1, QString());
    // Set after entering the editor, because starting a new layout puts this rule back to 0.
    c.m_iRule_Show_Faces = 1;
    for (int i = 0; i < 3; ++i)
        fnEditorClick(Qt::LeftButton, 1, 10 + 2 * i, 10);
    // Brings the total to four, which passes the check for a complete layout, and leaves three
    // tiles on level 1 and one on level 2. That way the check of each level is what refuses the
    // save, naming level 1 first.
    fnEditorClick(Qt::LeftButton, 2, 11, 10);
    m_sAnswerName = "Memo";
    EXPECT_FALSE(c.fnShowFormSaveLayout(false));
    EXPECT_EQ(messages->messages.last(), "Each level must contain a pair number of tiles, for ex. 2,4,6,8,...\nAdd or delete one tile from level n.: 1");
    EXPECT_TRUE(m_proposed.isEmpty());
}

TEST_F(Editor, LeavingWithUnsavedChangesAsks)
{
    using A = C_TMessageService::Answer;
    const QString sQuestion = "Do you want to save the changes you made to the Layout?";
    c.fnStartLayoutEditor(kLoadEditor, -1, QString());
    fnEditorClick(Qt::LeftButton, 1, 10, 10);

    // Cancel stays in the editor; Yes with an incomplete layout stays too, with the reason.
    messages->answers = {A::Cancel};
    EXPECT_FALSE(c.fnLayoutSaveAndExit());
    EXPECT_TRUE(c.m_bStartLayoutEditor);
    // Yes leads to a save, which the single tile cannot pass, so the reason follows the question
    // as a third message and the editor stays open.
    messages->answers = {A::Yes};
    EXPECT_FALSE(c.fnLayoutSaveAndExit());
    EXPECT_TRUE(c.m_bStartLayoutEditor);
    EXPECT_EQ(c.m_iTilesTotal, 1);
    EXPECT_EQ(messages->messages.at(0), sQuestion);
    EXPECT_EQ(messages->messages.at(1), sQuestion);
    EXPECT_TRUE(messages->messages.at(2).startsWith("The layout is not completed."));

    // A game start first leaves the editor: refused, no game starts.
    const int iGame = fnFixtureGame(fnOpenPairs(2));
    messages->answers = {A::Cancel};
    // Starting a game has to leave the editor first, so the same question decides here whether the
    // game may start.
    EXPECT_FALSE(fnStart(iGame));
    EXPECT_FALSE(c.m_bStartGame);
    EXPECT_TRUE(c.m_bStartLayoutEditor);

    // No discards the layout: the editor ends and the game starts.
    messages->answers = {A::No};
    EXPECT_TRUE(fnStart(iGame));
    EXPECT_TRUE(c.m_bStartGame);
    EXPECT_FALSE(c.m_bStartLayoutEditor);
    // Without an index file nothing was ever saved, neither by the refused attempt nor by
    // discarding.
    EXPECT_FALSE(QFileInfo::exists(c.fnCustomGame_Folder() + "cl.dat"));
}

TEST_F(Editor, YesSavesBeforeLeaving)
{
    fnDrawFourTiles();
    m_sAnswerName = "Tower";
    messages->answers = {C_TMessageService::Answer::Yes};
    ASSERT_TRUE(c.fnLayoutSaveAndExit());
    EXPECT_FALSE(c.m_bStartLayoutEditor);
    const int iTower = c.fnCustomGame_NameToNum("Tower");
    // Custom layouts are numbered from 10000 upwards, so a smaller value would mean the name was
    // not found or not filed as a custom layout.
    ASSERT_GE(iTower, 10000);
    EXPECT_TRUE(QFileInfo::exists(c.fnCustomGame_FileName(iTower)));
    // Saved: leaving again asks nothing.
    c.fnStartLayoutEditor(kLoadEditor, iTower, QString());
    EXPECT_EQ(c.m_sLayoutFileName, "Tower");
    EXPECT_EQ(c.m_iTilesTotal, 4);
    // Cleared so that the check at the end concerns the second leaving alone.
    messages->messages.clear();
    EXPECT_TRUE(c.fnLayoutSaveAndExit());
    EXPECT_TRUE(messages->messages.isEmpty());
}

// ---------------------------------------------------------------- the editor's pictures

TEST_F(Editor, RepaintsPutTheBoardBackFromTheGridDrawnOnce)
{
    fnDrawFourTiles();
    c.fnPaintAllTiles();
    // The key identifies the grid picture. If it is unchanged after several repaints, the grid was
    // reused and not drawn again.
    const qint64 iGrid = c.fnEditorGrid().fnKey();
    // A copy with its own pixels, so painting into the board picture later cannot change what it
    // is compared with.
    const QImage first = c.m_oMainBackground.copy();
    // A cell of the grid away from the tiles shows the editor's paper, its lines are drawn.
    const QPoint paper(c.m_iGridX01[24] + 3, c.m_iGridY01[16] + 3);
    ASSERT_TRUE(first.rect().contains(paper));
    EXPECT_EQ(first.pixelColor(paper), QColor(246, 210, 126));
    // Without the 3 pixels to the side the point lies on the cell's left line, which must differ
    // from the paper.
    EXPECT_NE(first.pixelColor(c.m_iGridX01[24], c.m_iGridY01[16] + 3), QColor(246, 210, 126));

    c.fnPaintAllTiles();
    // Adds a tile and takes it away again. The board must then match the first picture pixel for
    // pixel, with no trace left where the tile was.
    fnEditorClick(Qt::LeftButton, 1, 30, 20);
    fnEditorClick(Qt::LeftButton, 1, 30, 20, Qt::ControlModifier);
    ASSERT_EQ(c.m_iTilesTotal, 4);
    c.fnPaintAllTiles();
    EXPECT_EQ(c.fnEditorGrid().fnKey(), iGrid);
    EXPECT_EQ(c.m_oMainBackground, first);
}

// At 200 % a board-sized picture is tens of megabytes: the editor adds none to the game's background
// and the board picture (the grid is kept as its distinct rows).
TEST_F(Editor, AtTwiceThePixelsTheEditorAddsNoBoardSizedPicture)
{
    // Set before the game starts, so that its pictures are made at double size from the beginning.
    c.m_dDevicePixelRatio = 2.0;
    ASSERT_TRUE(fnStart(fnFixtureGame(fnRow(6), 1, 3)));
    c.fnPaintAllTiles();
    // Qt gives a picture a new key when its pixels change or another picture takes its place, so
    // an equal key later means the background was not touched.
    const qint64 iBackground = c.m_bmpSaveBackground.cacheKey();
    c.fnEndGame();
    c.fnStartLayoutEditor(kLoadEditor, c.m_iGameNum, QString());
    ASSERT_GT(c.m_iTilesTotal, 0);
    EXPECT_EQ(c.m_bmpSaveBackground.cacheKey(), iBackground);
    EXPECT_EQ(c.m_oMainBackground.devicePixelRatio(), 2.0);
#if defined(__linux__)
    EXPECT_TRUE(fnIsLargePicture(c.m_oMainBackground));
#endif
    EXPECT_EQ(c.fnEditorGrid().fnSize(), c.m_oMainBackground.size());
    // Rows that look alike are stored once, so far fewer are kept than the picture has. A quarter
    // of its height is the most accepted here.
    EXPECT_LT(c.fnEditorGrid().fnRowsKept(), c.m_oMainBackground.height() / 4);
    // pixelColor counts stored pixels, so the layout position is doubled, and the 3 pixels off the
    // line become 6.
    EXPECT_EQ(c.m_oMainBackground.pixelColor(2 * c.m_iGridX01[24] + 6, 2 * c.m_iGridY01[16] + 6), QColor(246, 210, 126));
}

TEST_F(Editor, LeavingGivesTheGameItsBackgroundBackAsItWas)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnRow(6), 1, 3)));
    c.fnPaintAllTiles();
    const qint64 iBackground = c.m_bmpSaveBackground.cacheKey();
    // Kept next to the key: the key tells whether the picture was replaced or changed, the copy
    // whether its contents are the same.
    const QImage background = c.m_bmpSaveBackground.copy();
    c.fnEndGame();
    c.fnStartLayoutEditor(kLoadEditor, c.m_iGameNum, QString());
    // The board shows the editor's paper, the game's background waits untouched.
    ASSERT_EQ(c.m_oMainBackground.pixelColor(c.m_iGridX01[24] + 3, c.m_iGridY01[16] + 3), QColor(246, 210, 126));
    ASSERT_EQ(c.m_bmpSaveBackground.cacheKey(), iBackground);
    ASSERT_TRUE(c.fnLayoutSaveAndExit());
    EXPECT_EQ(c.m_bmpSaveBackground.cacheKey(), iBackground);
    EXPECT_EQ(c.m_bmpSaveBackground, background);
    // The grid is needed only in the editor and is released on leaving.
    EXPECT_FALSE(c.fnEditorGrid().fnIsKept());
}

// ---------------------------------------------------------------- deleting a custom layout

class DeletedLayout : public ControllerFixture {
protected:
    // Builds an entry the way the settings hold it: "01", the number in five digits, then the
    // name, so game 5 called "Five" becomes "0100005Five".
    static QString favorite(int iGame, const QString& sName) { return "01" + fnIntToStrZero(iGame, 5) + sName; }
    static QString setting(const QString& sSection, const QString& sKey)
    {
        return C_TIniFile(C_TIni().FileName()).ReadString(sSection, sKey, "<none>");
    }
};

TEST_F(DeletedLayout, ItsFavoritesResultsLogHiScoresRecentEntryAndSessionGo)
{
    c.m_oAddRecentGame = [](int iGame) { TMahJong_interface::fnSaveLastPlayedGames(iGame); };
    const int iGone = fnFixtureGame(fnOpenPairs(2));
    const int iKept = fnFixtureGame(fnOpenPairs(2));
    // iGone is played last, so it heads the list of recent games and its removal has to move iKept
    // up.
    for (int iGame : {iKept, iGone}) {
        ASSERT_TRUE(fnStart(iGame));
        fnPlayOut();
        c.m_bWinningAnimations = false;
    }
    TMahJong_Statistics stats(c);
    ASSERT_EQ(stats.fnStatLogCountRecords(), 2);
    ASSERT_EQ(TMahJong_interface::fnReadLastPlayedGames().mid(0, 2), (QStringList{fnIntToStrZero(iGone, 5), fnIntToStrZero(iKept, 5)}));

    C_TIni ini;
    ini.WriteString("Favorite Games", "Game0000", favorite(iKept, "Kept"));
    ini.WriteString("Favorite Games", "Game0001", favorite(iGone, "Gone"));
    ini.WriteString("Favorite Games", "Game0002", favorite(5, "Five"));
    // Given a value so that the 0 checked after the deletion shows that the session was cleared.
    c.m_iStatSesWon = 1;
    ASSERT_TRUE(c.fnDeleteCustomLayout(iGone, "Gone"));
    // The second of three favourites: the third moves up and its key goes.
    EXPECT_EQ(setting("Favorite Games", "Game0000"), favorite(iKept, "Kept"));
    EXPECT_EQ(setting("Favorite Games", "Game0001"), favorite(5, "Five"));
    EXPECT_EQ(setting("Favorite Games", "Game0002"), "<none>");
    // Reads the full record of one game but hands back only the number of wins; the other values
    // just have to be received.
    auto won = [&](int iGame) {
        int a = 0, b = 0, iWon = 0, iLost = 0, d = 0, e = 0, f = 0, g = 0;
        qint64 s = 0;
        stats.fnReadStatisSingle(nullptr, iGame, stats.fnCurrentPlayer(), a, b, iWon, iLost, d, e, f, g, s);
        return iWon;
    };
    EXPECT_EQ(won(iGone), 0);
    EXPECT_EQ(won(iKept), 1);
    EXPECT_EQ(stats.fnStatLogCountRecords(), 1);
    QStringList rows;
    stats.fnReadHiScoresToSl(true, iGone, "01", rows);
    // The player won both games, so the name must be gone from the scores of the deleted layout
    // and still be found in those of the other.
    EXPECT_FALSE(rows.join('\n').contains(m_sPlayer)) << rows.join('\n').toStdString();
    stats.fnReadHiScoresToSl(true, iKept, "01", rows);
    EXPECT_TRUE(rows.join('\n').contains(m_sPlayer));
    EXPECT_EQ(c.m_iStatSesWon, 0);
    EXPECT_EQ(TMahJong_interface::fnReadLastPlayedGames().first(), fnIntToStrZero(iKept, 5));
    EXPECT_FALSE(TMahJong_interface::fnReadLastPlayedGames().contains(fnIntToStrZero(iGone, 5)));
}

} // namespace
