// The layout editor driven as a player does: through the main window's menus and tool bars, the
// board image, the layout manager and the name dialog, with the files on disk checked after each step.
#include "ProgramFixture.h"

#include "C_Files.h"
#include "TfrmJAbout.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewLoader.h"
#include "C_JSelectImages.h"
#include "C_TMovableRectangle.h"
#include "TfrmJInfoLayoutEditor.h"
#include "TJInfoPanels.h"
#include "Jong_LayoutFileFormat.h"
#include "TfrmJLayoutManager.h"
#include "TfrmJLayoutOptions.h"
#include "TfrmJLayoutSave.h"
#include "TfrmJSelectGame.h"
#include "Util1.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

using A = C_TMessageService::Answer;

// Drives the editor through the widgets a player uses and checks three places after a step: the
// game object's state, the panel or window title, and the files in the data folder. Modal windows
// are answered by actions queued in m_driver before the command that opens them, message boxes by
// the answers set in m_messages beforehand.
class LayoutEditorProgram : public ProgramFixture {
protected:
    // As the program starts: the information panels go into the main window's frames.
    void startProgram(bool bActivate = true, const std::function<void()>& fnBeforeWindow = {}) override
    {
        // The base creates the window and the game object that the panels are built on, so it goes
        // first.
        ProgramFixture::startProgram(bActivate, fnBeforeWindow);
        m_panels = std::make_unique<TJInfoPanels>(window(), jong());
    }
    void closeProgram() override
    {
        // Closed while the panels still exist, since they sit in this window's frames. The window
        // is null when the program was never started.
        if (m_window)
            m_window->close();
        // The panels are bound to the window and the game, so they go before the base takes those
        // down.
        m_panels.reset();
        ProgramFixture::closeProgram();
    }
    // What the editor's panel shows: placed, total, available, must add, or remove, levels, type.
    QStringList panelCounts()
    {
        // The labels can be read even while the panel is hidden, so its being shown is checked
        // separately.
        EXPECT_TRUE(window().rectInfoLayoutEditor->Shown());
        const TfrmJInfoLayoutEditor& panel = *m_panels->frmJInfoLayoutEditor;
        QStringList counts;
        for (const QLabel* label : {panel.lblTilesPlaced, panel.lblTilesTotal, panel.lblTilesAvailables, panel.lblMustAdd, panel.lblOrRemove,
                                    panel.lblLevels, panel.lblGameType})
            counts << label->text();
        return counts;
    }

    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Written before the start so that the program reads them. The fixed window size matters
        // to the tests: the number of cells in the editor's grid follows from it.
        writeSettings({{"Preference/MainWindowState_Left", "0"}, {"Preference/MainWindowState_Top", "0"},
                       {"Preference/MainWindowState_Width", "1280"}, {"Preference/MainWindowState_Height", "860"},
                       {"Preference/Select_Tile_Set_Startup", "N"}});
        startWithWindows();
        // The game picker of the first start is closed without a game.
        m_driver.then([](QWidget* w) { w->close(); });
        window().show();
        window().FormActivate();
        QApplication::processEvents();
    }

    // Pointer moves to the cell (level, x, y) of the editor's grid and clicks there.
    void click(Qt::MouseButton button, int iLevel, int iX, int iY, Qt::KeyboardModifiers shift = Qt::NoModifier)
    {
        // The point is the middle of a tile's face, and each level up shifts it left and up by one
        // border width. With a grid line at 100, a border of 8 and a pointer 48 wide, level 1
        // gives 100 + 20 = 120 and level 2 gives 112.
        const int b = jong().m_iTileSet_3D_Border_Width;
        const QPointF point(jong().m_iGridX01[iX] - (iLevel - 1) * b + (jong().m_iPointerWidth - b) / 2,
                            jong().m_iGridY01[iY] - (iLevel - 1) * b + (jong().m_iPointerHeight - b) / 2);
        QWidget* board = window().imgMain;
        // The move comes before the press so that the editor's pointer stands on the cell when the
        // button goes down. Events are sent straight to the board, so the real mouse has no part
        // in it.
        QMouseEvent move(QEvent::MouseMove, point, board->mapToGlobal(point), Qt::NoButton, Qt::NoButton, shift);
        QApplication::sendEvent(board, &move);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // In Qt's mouse events the set of held buttons describes the state after the event, so
            // the release carries none.
            QMouseEvent event(type, point, board->mapToGlobal(point), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                              shift);
            QApplication::sendEvent(board, &event);
        }
        QApplication::processEvents();
    }
    // Hovers over a cell of level 1 without a click, so no tile is placed.
    void moveTo(int iX, int iY)
    {
        const int b = jong().m_iTileSet_3D_Border_Width;
        const QPointF point(jong().m_iGridX01[iX] + (jong().m_iPointerWidth - b) / 2, jong().m_iGridY01[iY] + (jong().m_iPointerHeight - b) / 2);
        QMouseEvent move(QEvent::MouseMove, point, window().imgMain->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window().imgMain, &move);
        QApplication::processEvents();
    }

    QString folder() const { return fnAppConfig()->m_sDataFolder + "cl/"; }
    // Game 10000 is stored as cl_10000.dat.
    QString layoutFile(int iGame) const { return folder() + "cl_" + fnIntToStrZero(iGame, 5) + ".dat"; }
    QStringList index() const
    {
        // Lines end in CR LF, so the split leaves an empty string after the last one; it is
        // dropped to let the list hold just the entries.
        QStringList lines = QString::fromLatin1(fnReadWholeFile(folder() + "cl.dat")).split("\r\n");
        lines.removeAll(QString());
        return lines;
    }
    // An index line is the name padded to 50 characters and the five-digit number: "Castle" gets
    // 44 spaces, then "10000". A longer name would not be cut.
    static QString indexLine(const QString& sName, int iGame) { return sName.leftJustified(50, ' ') + fnIntToStrZero(iGame, 5); }
    // The tiles of a stored layout, or -1 when it does not read.
    int storedTiles(const QString& sFile) const
    {
        // Decoding, parsing the lines and parsing the grid run in that order, each on the result
        // of the one before; a failure in either parser ends in -1, which no expected count
        // equals.
        TJongLayoutFile file;
        std::vector<TJongSnapshotCell> cells;
        if (fnParseLayoutLines(fnDecodeLayoutLines(fnReadWholeFile(sFile)), file) != ELayoutFileError::None
            || !fnParseGridSnapshot(file.sSnapshot, cells))
            return -1;
        // A tile covers several cells of the grid but has one anchor, so anchors are counted, not
        // filled cells.
        return int(std::count_if(cells.begin(), cells.end(), [](const TJongSnapshotCell& c) { return TMahJong_Base::fnIsAnchorValue(c.iValue); }));
    }
    static TfrmJLayoutManager* manager(QWidget* w)
    {
        auto* form = qobject_cast<TfrmJLayoutManager*>(w);
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_NE(form, nullptr) << (w ? w->metaObject()->className() : "none");
        return form;
    }
    static ModalDriver::Action name(const QString& sName)
    {
        // The name is captured by value: the action runs later, when the dialog opens, and the
        // caller's string may be gone by then.
        return [sName](QWidget* w) {
            auto* dialog = qobject_cast<TfrmJLayoutSave*>(w);
            ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
            dialog->edtName->setText(sName);
            dialog->btnOK->click();
        };
    }
    void picture(QWidget* w, const QString& sName)
    {
        // Saving an image does not create missing folders.
        QDir().mkpath(APP_SCREENSHOT_DIR);
        const QString file = QStringLiteral(APP_SCREENSHOT_DIR "/") + sName + ".png";
        EXPECT_TRUE(w->grab().save(file)) << file.toStdString();
    }
    // The layout tool bar's button of that name, clicked as the player does.
    void layoutButton(const char* sName)
    {
        auto* button = window().toolBarLayout->findChild<QToolButton*>(QLatin1String(sName));
        ASSERT_NE(button, nullptr) << sName;
        // click() does nothing on a disabled button, so without this check a disabled one would
        // pass unnoticed. The failure ends this helper alone; the test goes on.
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << sName;
        button->click();
        QApplication::processEvents();
    }
    // Where the tiles of level 1 stand, in grid order.
    QList<QPoint> anchors()
    {
        // Looks at level 1 only, over the full range of the grid.
        QList<QPoint> list;
        for (const TJongAnchor& t : jong().fnListAnchors(1, 1, kJongGridSize, kJongGridSize))
            list << QPoint(t.x, t.y);
        // Sorted by row and then by column, so that comparing with row() does not depend on the
        // order in which the game lists its tiles.
        std::sort(list.begin(), list.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        return list;
    }
    static QList<QPoint> row(int iX, int iY)
    {
        // A tile is two columns wide, so neighbours stand two apart: row(1, 3) has its tiles at
        // columns 1, 3, 5 and 7 and fills columns 1 to 8.
        return {QPoint(iX, iY), QPoint(iX + 2, iY), QPoint(iX + 4, iY), QPoint(iX + 6, iY)};
    }
    TJongLayoutRules storedRules(const QString& sFile) const
    {
        TJongLayoutFile file;
        // A file that does not parse is reported here; the caller then compares with whatever the
        // rules hold at that point.
        EXPECT_EQ(fnParseLayoutLines(fnDecodeLayoutLines(fnReadWholeFile(sFile)), file), ELayoutFileError::None);
        return file.rules;
    }
    bool menusShown()
    {
        // True only with both menus visible, so a false result says that at least one of them is
        // hidden.
        return window().mnuGame->menuAction()->isVisible() && window().mnuLayout->menuAction()->isVisible();
    }

    ModalDriver m_driver;
    std::unique_ptr<TJInfoPanels> m_panels;
};

// One long test, since each stage works on the files the stage before has left: Castle is created,
// played, edited, renamed to Tower, copied, exported, deleted and imported back.
TEST_F(LayoutEditorProgram, ALayoutFromFirstClickToImportBack)
{
    using E = LayoutEditorProgram;
    // ---- New, from the layout manager: the editor takes the window.
    m_driver.then([](QWidget* w) {
        TfrmJLayoutManager* m = manager(w);
        EXPECT_EQ(m->lbLayouts->count(), 0);
        m->tbNew->click();
    });
    runCommand("mnuLayoutManager");
    // Fatal, because the clicks that follow place tiles in the editor only.
    ASSERT_TRUE(jong().m_bStartLayoutEditor);
    EXPECT_TRUE(window().toolBarLayout->isVisible());
    EXPECT_FALSE(window().toolBarMain->isVisible());
    EXPECT_FALSE(menusShown());
    EXPECT_FALSE(window().fnCommand("mnuNewGame")->isEnabled());
    EXPECT_TRUE(window().fnCommand("tbLayoutSave")->isEnabled());
    EXPECT_TRUE(window().windowTitle().endsWith("[Layout Editor]"));

    // ---- Tiles by clicks (the grid is as large as the window and the tile size allow).
    ASSERT_GE(jong().m_iLastGridX, 14);
    ASSERT_GE(jong().m_iLastGridY, 9);
    click(Qt::LeftButton, 1, 2, 2);
    click(Qt::LeftButton, 1, 4, 2);
    // The middle button places a tile as well: it is one of the four counted below.
    click(Qt::MiddleButton, 1, 6, 2);
    // Column 3 on level 2 rests half on the tile at column 2 and half on the one at column 4.
    click(Qt::LeftButton, 2, 3, 2);
    click(Qt::LeftButton, 1, 8, 2);
    // The right button takes away the tile just placed, which leaves three on level 1 and one on
    // level 2.
    click(Qt::RightButton, 1, 8, 2);
    EXPECT_EQ(jong().m_iTilesTotal, 4);
    // With Ctrl held, a left click on a free cell adds nothing to the count, neither here nor at
    // the next cell.
    click(Qt::LeftButton, 1, 8, 2, Qt::ControlModifier);
    click(Qt::LeftButton, 1, 2, 4, Qt::ControlModifier);
    EXPECT_EQ(jong().m_iTilesTotal, 4);
    click(Qt::LeftButton, 1, 2, 5);
    EXPECT_EQ(jong().m_iTilesTotal, 5);
    // A layout is complete at a multiple of four tiles. Five of 432 leave 427 available; three
    // more make 8, or one fewer makes 4.
    EXPECT_EQ(panelCounts(), (QStringList{"5", "432", "427", "3", "1", "2", "MahJong"}));
    runCommand("tbLayoutSave");
    EXPECT_EQ(m_messages->messages.last(), "The layout is not completed. To finish the layout:\nAdd 3 tiles or delete 1 tile.");
    // The refused save has not even started the index.
    EXPECT_FALSE(QFile::exists(folder() + "cl.dat"));
    // Brings the pointer over a free cell, so that the picture shows it too.
    moveTo(9, 5);
    ASSERT_TRUE(jong().m_bLayoutPointerVisible);
    picture(&window(), "layout-editor");

    // ---- Complete it and save under a name: a refused name first.
    click(Qt::LeftButton, 1, 4, 5);
    click(Qt::LeftButton, 1, 6, 5);
    // The second tile of level 2 is the eighth in all and completes the layout.
    click(Qt::LeftButton, 2, 5, 5);
    ASSERT_EQ(jong().m_iTilesTotal, 8);
    EXPECT_EQ(panelCounts(), (QStringList{"8", "432", "424", "0", "0", "2", "MahJong"}));
    m_driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<TfrmJLayoutSave*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->edtName->text(), "My Layout");
        dialog->edtName->setText("Castle: East");
        dialog->btnOK->click();
        // The colon is refused and the dialog stays open, so the same action can go on with a
        // second name.
        EXPECT_TRUE(dialog->isVisible());
        dialog->edtName->setText("Castle");
        dialog->btnOK->click();
    });
    runCommand("tbLayoutSave");
    // The characters in the message are parted by no-break spaces; the literal is written with
    // plain ones and converted.
    EXPECT_TRUE(m_messages->messages.contains("A Layout name cannot contain any of the following characters: "
                                              + QString("\\ / : * ? \" < > | ; = +").replace(' ', QChar(QChar::Nbsp))
                                              + "\nPlease rename the Layout name:  Castle: East"));
    EXPECT_EQ(index(), QStringList{E::indexLine("Castle", 10000)});
    // This file holds the last number given out. It goes on counting after deletions, as the
    // import further down shows.
    EXPECT_EQ(fnReadWholeFile(folder() + "cl2.dat"), "10000\r\n");
    EXPECT_EQ(storedTiles(layoutFile(10000)), 8);
    EXPECT_TRUE(window().windowTitle().endsWith("[Layout Editor: Castle]"));

    // ---- Exit Layout: the manager lists it with its preview.
    m_driver.then([this](QWidget* w) {
        TfrmJLayoutManager* m = manager(w);
        ASSERT_EQ(m->lbLayouts->count(), 1);
        // Selecting the row is what fills the name, tile and level labels checked next.
        m->lbLayouts->setCurrentRow(0);
        EXPECT_EQ(m->lblLayoutName->text(), "Castle");
        EXPECT_EQ(m->lblTilesNumber->text(), "8");
        EXPECT_EQ(m->lblLevels->text(), "2");
        picture(m, "layout-manager");
        m->btnClose->click();
    });
    runCommand("tbLayoutExit");
    EXPECT_FALSE(jong().m_bStartLayoutEditor);
    EXPECT_FALSE(window().rectInfoLayoutEditor->Shown());
    EXPECT_TRUE(menusShown());
    EXPECT_TRUE(window().toolBarMain->isVisible());
    // Leaving the editor has also emptied the board.
    EXPECT_EQ(jong().fnRecountTiles(), 0);

    // ---- The game picker's "Customized" group shows it, with a preview.
    m_driver.then([](QWidget* w) {
        auto* picker = dynamic_cast<TfrmJSelectGame*>(w);
        ASSERT_NE(picker, nullptr);
        picker->cboFilter->setCurrentIndex(picker->cboFilter->findText("Customized"));
        EXPECT_EQ(picker->PreviewImages()->FItemsPage, QStringList{"10000"});
        // The saved layout's preview is drawn on a worker: under load it may still be on its way.
        ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
        QImage preview;
        EXPECT_TRUE(C_JCreateGamesPreview::fnLoadGamePreview(fnImagesPreview_GetPath() + "G0110000.jpg", preview));
        picker->close();
    });
    runCommand("mnuSelectGame");

    // ---- Play it from the manager.
    m_driver.then([](QWidget* w) {
        TfrmJLayoutManager* m = manager(w);
        m->fnSelectName("Castle");
        m->btnPlay->click();
    });
    runCommand("mnuLayoutManager");
    // The deal has to be finished before the state of the game is read.
    landDeal();
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iGameNum, 10000);
    EXPECT_EQ(jong().m_iTilesLeft, 8);
    EXPECT_TRUE(window().windowTitle().endsWith("[Castle]"));

    // ---- Edit it again: the game ends without a question; a saved change rewrites its file.
    m_driver.then([](QWidget* w) {
        TfrmJLayoutManager* m = manager(w);
        m->fnSelectName("Castle");
        m->tbEdit->click();
    });
    runCommand("mnuLayoutManager");
    // The layout comes back with its name, so the next save goes to the same file without a name
    // dialog.
    ASSERT_TRUE(jong().m_bStartLayoutEditor);
    EXPECT_FALSE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_sLayoutFileName, "Castle");
    EXPECT_EQ(jong().m_iTilesTotal, 8);
    // The search starts at the far corner, so the layout's tiles can only lower it. The corner is
    // looked up because the test does not assume where in the grid a loaded layout is placed.
    int iLeft = jong().m_iLastGridX, iTop = jong().m_iLastGridY;
    for (const TJongAnchor& t : jong().fnListAnchors(1, 1, kJongGridSize, kJongGridSize)) {
        iLeft = std::min(iLeft, t.x);
        iTop = std::min(iTop, t.y);
    }
    // Castle has rows of tiles at its top line and three lines below it, each two lines high. Line
    // five is therefore the first free one: a top of 2 means rows 2 to 3 and 5 to 6 are taken and
    // the new tiles go to 7. Four tiles keep the count a multiple of four.
    for (int i = 0; i < 4; ++i)
        click(Qt::LeftButton, 1, iLeft + 2 * i, iTop + 5);
    ASSERT_EQ(jong().m_iTilesTotal, 12);
    runCommand("tbLayoutSave");
    EXPECT_EQ(storedTiles(layoutFile(10000)), 12);
    // Saving again keeps the number and adds no second line.
    EXPECT_EQ(index(), QStringList{E::indexLine("Castle", 10000)});

    // ---- Leaving with an unsaved change asks; Cancel stays, No leaves and the file keeps its tiles.
    click(Qt::LeftButton, 1, iLeft + 8, iTop + 5);
    m_messages->answers = {A::Cancel};
    runCommand("tbLayoutExit");
    EXPECT_TRUE(jong().m_bStartLayoutEditor);
    EXPECT_EQ(m_messages->messages.last(), "Do you want to save the changes you made to the Layout?");
    // Set here for the exit at the end of the test, which asks the same question before the
    // manager opens.
    m_messages->answers = {A::No};
    const QString sExport = m_home.path() + "/Exported/Tower.mjl";
    QDir().mkpath(m_home.path() + "/Exported");

    // ---- In the manager: rename, duplicate, export, delete, and import the export back.
    m_driver.then([this, sExport](QWidget* w) {
        TfrmJLayoutManager* m = manager(w);
        m->fnSelectName("Castle");
        // The click opens the name dialog from inside this action; the answers "Tower" and "Tower
        // 2" are queued below, in the order in which Rename and Duplicate use them.
        m->tbRename->click();
        // A rename changes the index line alone: the number and with it the file stay.
        EXPECT_EQ(index(), QStringList{E::indexLine("Tower", 10000)});
        EXPECT_EQ(m->fnSelectedName(), "Tower");
        EXPECT_EQ(storedTiles(layoutFile(10000)), 12);

        m->tbDuplicate->click();
        EXPECT_EQ(index(), (QStringList{E::indexLine("Tower", 10000), E::indexLine("Tower 2", 10001)}));
        // The copy is equal byte for byte; the name and number that tell the two apart stand in
        // the index.
        EXPECT_EQ(fnReadWholeFile(layoutFile(10001)), fnReadWholeFile(layoutFile(10000)));

        m->fnSelectName("Tower");
        // The answer to the file dialog. It stays set, so the import below reads the file that the
        // export has written.
        m_messages->fileName = sExport;
        m->tbExport->click();
        EXPECT_EQ(fnReadWholeFile(sExport), fnReadWholeFile(layoutFile(10000)));

        // Answers the question whether to delete.
        m_messages->answers = {A::Yes};
        m->tbDelete->click();
        EXPECT_EQ(index(), QStringList{E::indexLine("Tower 2", 10001)});
        EXPECT_FALSE(QFile::exists(layoutFile(10000)));

        m->tbImport->click();
        // The imported layout is listed under the name the file carries, Tower, and gets 10002:
        // the freed 10000 is not used again.
        EXPECT_EQ(index(), (QStringList{E::indexLine("Tower 2", 10001), E::indexLine("Tower", 10002)}));
        EXPECT_EQ(fnReadWholeFile(layoutFile(10002)), fnReadWholeFile(sExport));
        EXPECT_EQ(fnReadWholeFile(folder() + "cl2.dat"), "10002\r\n");

        // A damaged file is refused and the catalogue stays as it is.
        const QString sDamaged = m_home.path() + "/Exported/Ruin.mjl";
        // The first 200 bytes of a good file: a plausible beginning with the rest missing.
        ASSERT_TRUE(fnWriteFileAtomic(sDamaged, fnReadWholeFile(sExport).left(200)));
        m_messages->fileName = sDamaged;
        m->tbImport->click();
        EXPECT_EQ(m_messages->messages.last(), "Error loading the file: " + sDamaged);
        EXPECT_EQ(index(), (QStringList{E::indexLine("Tower 2", 10001), E::indexLine("Tower", 10002)}));
        EXPECT_EQ(m->lbLayouts->count(), 2);
        m->btnClose->click();
    });
    // Queued after the manager's action although they are needed while it runs: it is taken first,
    // and the dialogs it opens take these.
    m_driver.then(name("Tower"));
    m_driver.then(name("Tower 2"));
    runCommand("tbLayoutExit");
    EXPECT_FALSE(jong().m_bStartLayoutEditor);
    // Twelve and not thirteen: the tile added before leaving was dropped with the answer No.
    EXPECT_EQ(storedTiles(layoutFile(10002)), 12);
}

TEST_F(LayoutEditorProgram, TheLayoutToolBarClearsMovesSetsTheRulesSavesAsAndPlays)
{
    using E = LayoutEditorProgram;
    // The current game's layout, cleared: Clear All asks, and only Yes empties the board.
    runCommand("mnuEditCurrentLayout");
    ASSERT_TRUE(jong().m_bStartLayoutEditor);
    // Kept to show that the answer No leaves every tile where it was.
    const int iTiles = jong().m_iTilesTotal;
    ASSERT_GT(iTiles, 0);
    m_messages->answers = {A::No};
    layoutButton("tbLayoutClearAll");
    EXPECT_EQ(m_messages->messages.last(), "Do you want to remove all tiles from the Layout?");
    EXPECT_EQ(jong().m_iTilesTotal, iTiles);
    EXPECT_TRUE(jong().m_bLayoutSaved);
    m_messages->answers = {A::Yes};
    layoutButton("tbLayoutClearAll");
    EXPECT_EQ(jong().m_iTilesTotal, 0);
    EXPECT_FALSE(jong().m_bLayoutSaved);
    // A row with known coordinates that starts in column 1, so that the first move to the left has
    // to be refused.
    for (int i = 0; i < 4; ++i)
        click(Qt::LeftButton, 1, 1 + 2 * i, 3);
    ASSERT_EQ(anchors(), E::row(1, 3));

    // ---- Moves: a refused one says why and changes nothing.
    layoutButton("tbLayoutMoveLeft");
    EXPECT_EQ(m_messages->messages.last(), "Layout already in the first column on the left.");
    EXPECT_EQ(anchors(), E::row(1, 3));
    layoutButton("tbLayoutMoveRight");
    EXPECT_EQ(anchors(), E::row(2, 3));
    layoutButton("tbLayoutMoveDown");
    EXPECT_EQ(anchors(), E::row(2, 4));
    for (int i = 0; i < 4; ++i)
        layoutButton("tbLayoutMoveUp");
    EXPECT_EQ(anchors(), E::row(2, 1));
    EXPECT_EQ(m_messages->messages.last(), "Layout already in the first row on the top.");
    // The command stays usable at the edge; the refusal is a message, not a disabled button.
    EXPECT_TRUE(window().fnCommand("tbLayoutMoveUp")->isEnabled());
    // Centred in the grid: the first column gets half the free columns but one (the row spans 8 columns).
    layoutButton("tbLayoutMoveCenter");
    const QList<QPoint> centred = anchors();
    EXPECT_EQ(centred, E::row(1 + (jong().m_iLastGridX - 9) / 2, 1 + (jong().m_iLastGridY - 3) / 2));
    ASSERT_EQ(centred.size(), 4);

    // ---- Options: a memory layout whose tiles always go.
    m_driver.then([](QWidget* w) {
        auto* options = qobject_cast<TfrmJLayoutOptions*>(w);
        ASSERT_NE(options, nullptr) << w->metaObject()->className();
        EXPECT_TRUE(options->rbFaceUp->isChecked());
        EXPECT_TRUE(options->rbNoTilesTouching->isChecked());
        options->rbFaceDown->setChecked(true);
        options->rbAlways->setChecked(true);
        options->btnOK->click();
    });
    layoutButton("tbLayoutOptions");
    // The game type shown in the panel follows from the rules just chosen; it was "MahJong" for
    // the layout of the first test.
    EXPECT_EQ(panelCounts().last(), "Rudedo-Vo");
    EXPECT_EQ(jong().m_iRule_Show_Faces, 1);
    EXPECT_EQ(jong().m_iRule_Tile_Delete_Condition, 1);
    // A change of the rules alone counts as an unsaved change.
    EXPECT_FALSE(jong().m_bLayoutSaved);

    // ---- Save As names the layout; a second Save As stores a copy under another name.
    // The name dialog's Options opens the same rules; Cancel there keeps them.
    m_driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<TfrmJLayoutSave*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->edtName->text(), "My Layout");
        // This click returns only after the options dialog has closed, which the next queued
        // action sees to. The name is entered afterwards.
        dialog->btnOptions->click();
        dialog->edtName->setText("Row");
        dialog->btnOK->click();
    });
    m_driver.then([](QWidget* w) {
        auto* options = qobject_cast<TfrmJLayoutOptions*>(w);
        ASSERT_NE(options, nullptr) << w->metaObject()->className();
        EXPECT_TRUE(options->rbFaceDown->isChecked());
        EXPECT_TRUE(options->rbAlways->isChecked());
        // A real change before Cancel, so that the rule found unchanged afterwards proves the
        // dialog dropped it.
        options->rbFaceUp->setChecked(true);
        options->btnCancel->click();
    });
    layoutButton("tbLayoutSaveAs");
    EXPECT_EQ(jong().m_iRule_Show_Faces, 1);
    EXPECT_EQ(index(), QStringList{E::indexLine("Row", 10000)});
    EXPECT_EQ(storedTiles(layoutFile(10000)), 4);
    // The rules travel in the layout's file, not just in the running game.
    EXPECT_EQ(storedRules(layoutFile(10000)).iShowFaces, 1);
    EXPECT_EQ(storedRules(layoutFile(10000)).iTileDeleteCondition, 1);
    EXPECT_TRUE(window().windowTitle().endsWith("[Layout Editor: Row]"));
    m_driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<TfrmJLayoutSave*>(w);
        ASSERT_NE(dialog, nullptr);
        // The dialog now offers the layout's own name in place of the default.
        EXPECT_EQ(dialog->edtName->text(), "Row");
        dialog->edtName->setText("Row 2");
        dialog->btnOK->click();
    });
    layoutButton("tbLayoutSaveAs");
    EXPECT_EQ(index(), (QStringList{E::indexLine("Row", 10000), E::indexLine("Row 2", 10001)}));
    EXPECT_EQ(fnReadWholeFile(layoutFile(10001)), fnReadWholeFile(layoutFile(10000)));
    // The editor goes on with the copy: a later save would write to 10001 and leave Row as it is.
    EXPECT_EQ(jong().m_iGameNum, 10001);
    EXPECT_TRUE(window().windowTitle().endsWith("[Layout Editor: Row 2]"));
    EXPECT_TRUE(jong().m_bLayoutSaved);

    // ---- A tile more, not saved.
    click(Qt::LeftButton, 1, centred.first().x(), centred.first().y() + 2);
    EXPECT_EQ(jong().m_iTilesTotal, 5);
    EXPECT_FALSE(jong().m_bLayoutSaved);

    // ---- Play: Cancel to the question stays in the editor; No drops the change and plays the stored layout.
    m_messages->answers = {A::Cancel};
    layoutButton("tbLayoutPlay");
    EXPECT_EQ(m_messages->messages.last(), "Do you want to save the changes you made to the Layout?");
    EXPECT_TRUE(jong().m_bStartLayoutEditor);
    EXPECT_FALSE(jong().m_bStartGame);
    m_messages->answers = {A::No};
    layoutButton("tbLayoutPlay");
    // The deal belongs to the stored layout, so four tiles are expected below and not the five
    // that were on the board.
    landDeal();
    EXPECT_FALSE(jong().m_bStartLayoutEditor);
    EXPECT_TRUE(window().toolBarMain->isVisible());
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iGameNum, 10001);
    EXPECT_EQ(jong().m_iTilesLeft, 4);
    // The rule set in the editor reaches the game through the stored file.
    EXPECT_EQ(jong().m_iRule_Show_Faces, 1);
    EXPECT_EQ(storedTiles(layoutFile(10001)), 4);
    EXPECT_TRUE(window().windowTitle().endsWith("[Row 2]"));
}

TEST_F(LayoutEditorProgram, EditCurrentLayoutMakesANewLayoutOfTheGameInProgress)
{
    jong().fnStartGame(kStartNewGame, 0, jong().fnCurrentPlayer(), QString());
    landDeal();
    ASSERT_TRUE(jong().m_bStartGame);
    const int iTiles = jong().m_iTilesTotal;
    runCommand("mnuEditCurrentLayout");
    ASSERT_TRUE(jong().m_bStartLayoutEditor);
    EXPECT_FALSE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iTilesTotal, iTiles);
    // The layout has no name yet, so it is a new one and saving it cannot overwrite the layout of
    // the game.
    EXPECT_TRUE(jong().m_sLayoutFileName.isEmpty());
    EXPECT_TRUE(window().windowTitle().endsWith("[Layout Editor]"));
    // A close request only leaves the editor; the unchanged layout asks nothing.
    window().close();
    EXPECT_FALSE(jong().m_bStartLayoutEditor);
    EXPECT_TRUE(window().isVisible() || !window().FCanClose);
}

TEST_F(LayoutEditorProgram, TheLayoutOfTheGameInProgressGoesOnlyWhenItsGameMayEnd)
{
    // The layout is written by a game object of its own, without the editor, so this test depends
    // only on deletion. It becomes number 10000, the first of an empty catalogue.
    TMahJong_Base writer;
    writer.fnCreateArrayGames();
    writer.m_iGridMax = 199;
    // Four tiles at columns 4, 6, 8 and 10, the smallest complete layout.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(writer.fnCreateTile(1, 4 + 2 * i, 4, -1));
    writer.m_iTilesTotal = 4;
    writer.m_sLayoutFileName = "Castle";
    ASSERT_TRUE(writer.fnSaveLayout(1, QString()));
    // Turns on the question about giving up a game, on which both halves of the test rest.
    jong().m_bConfirmQuitGame = true;
    jong().fnStartGame(kStartNewGame, 10000, jong().fnCurrentPlayer(), QString());
    landDeal();
    ASSERT_TRUE(jong().m_bStartGame);

    // Used for both attempts. The manager is closed at the end whether or not the layout went.
    auto deleteCastle = [](QWidget* w) {
        TfrmJLayoutManager* m = manager(w);
        m->fnSelectName("Castle");
        m->tbDelete->click();
        m->btnClose->click();
    };
    // Yes to the deletion, No to giving up the game: nothing is deleted.
    m_messages->answers = {A::Yes, A::No};
    m_driver.then(deleteCastle);
    runCommand("mnuLayoutManager");
    // Only the last two messages are compared, so earlier ones from the start do not matter.
    EXPECT_EQ(m_messages->messages.mid(m_messages->messages.size() - 2),
              (QStringList{"Are you sure you want to delete the Layout: Castle?", "Quit this game?"}));
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(index(), QStringList{indexLine("Castle", 10000)});
    EXPECT_TRUE(QFile::exists(layoutFile(10000)));

    m_messages->answers = {A::Yes, A::Yes};
    m_driver.then(deleteCastle);
    runCommand("mnuLayoutManager");
    EXPECT_FALSE(jong().m_bStartGame);
    // With its layout gone the game has no number left to start again from, and the board is empty
    // too.
    EXPECT_EQ(jong().m_iGameNum, -1);
    EXPECT_EQ(jong().fnRecountTiles(), 0);
    EXPECT_TRUE(index().isEmpty());
    EXPECT_FALSE(QFile::exists(layoutFile(10000)));
}

TEST_F(LayoutEditorProgram, TheApplicationsOwnItemsStayInTheEditorAndQuitAsksAboutTheLayout)
{
    runCommand("mnuEditCurrentLayout");
    ASSERT_TRUE(jong().m_bStartLayoutEditor);
    // Help stays visible in the editor, unlike the Game and Layout menus.
    EXPECT_TRUE(window().mnuHelp->menuAction()->isVisible());
    for (const char* sName : {"mnuAboutMacOS", "mnuNewsletter", "mnuTwitter", "mnuFacebook", "mnuHomePage", "mnuQuitMacOS"})
        EXPECT_TRUE(window().fnCommand(sName)->isEnabled()) << sName;
    EXPECT_FALSE(window().fnCommand("mnuNewGame")->isEnabled()) << "the game's commands wait for the editor to end";

    m_driver.then([](QWidget* w) {
        auto* about = qobject_cast<TfrmJAbout*>(w);
        ASSERT_NE(about, nullptr) << w->metaObject()->className();
        QTest::mouseClick(about->btnOK, Qt::LeftButton);
    });
    runCommand("mnuAboutMacOS");
    EXPECT_TRUE(jong().m_bStartLayoutEditor);

    // A changed layout: Ctrl+Q asks as the close box does; Cancel stays, No leaves the editor.
    m_messages->answers = {A::Yes};
    layoutButton("tbLayoutClearAll");
    ASSERT_FALSE(jong().m_bLayoutSaved);
    // Counted after that question, so that the checks below see just the ones Ctrl+Q brings up.
    const qsizetype iAsked = m_messages->messages.size();
    m_messages->answers = {A::Cancel};
    window().activateWindow();
    // Qt delivers a shortcut only in the active window, and activation can take a moment.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(m_messages->messages.mid(iAsked), QStringList{"Do you want to save the changes you made to the Layout?"});
    EXPECT_TRUE(jong().m_bStartLayoutEditor);
    m_messages->answers = {A::No};
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    // One question for each Ctrl+Q since the count was taken: the second one asked again, as
    // Cancel had changed nothing.
    EXPECT_EQ(m_messages->messages.size(), iAsked + 2);
    EXPECT_FALSE(jong().m_bStartLayoutEditor);
    // Ctrl+Q in the editor ends the editor and not the program.
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(menusShown());
}

} // namespace
