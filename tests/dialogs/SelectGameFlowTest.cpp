// The flow view of the game picker: the catalogue from the hand-off file, the covers of every game and
// custom layout in name order, the groups, the keys, and what it hands back.
#include "C_FavoriteGames.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewLoader.h"
#include "C_SelectGameItems.h"
#include "C_TCoverFlowStrip.h"
#include "C_TIniFile.h"
#include "Jong_GameCatalogueLines.h"
#include "ModalDriver.h"
#include "PickerFixture.h"
#include "TSelectGameFlow.h"
#include "TfrmSelectImageFlow.h"

#include <QApplication>
#include <QTest>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

// Fixture for the flow view. The view reads its catalogue from the hand-off file when it is
// constructed, so custom layouts, favourites and the file have to be in place before open().
// Previews and covers are made on workers, so checks on pixels wait for the preview loader first
// and for the covers second.
class SelectGameFlow : public PickerFixture {
protected:
    void SetUp() override
    {
        PickerFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the next line could use an engine that was not set up.
        if (HasFatalFailure())
            return;
        writeHandOff(m_engine->m_slGames);
    }
    void TearDown() override
    {
        // The view goes first so that it cannot ask for more previews; then the running ones are
        // waited for, and only then does the base class free what they use.
        m_flow.reset();
        // Previews still drawing need the library the fixture frees.
        EXPECT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
        PickerFixture::TearDown();
    }
    QString dataFolder() const { return fnAppConfig()->m_sDataFolder; }
    // An ASSERT failing here ends this helper, not the test. A later call replaces the file, but a
    // view already open keeps the catalogue it has read.
    void writeHandOff(const QStringList& lines) { ASSERT_TRUE(fnWriteFileAtomic(dataFolder() + "qxvgl.dat", fnGameHandOffBytes(lines))); }
    // The previews of the games around one, as the start-up would have built them.
    void buildPreviews(const QStringList& codes)
    {
        C_JCreateGamesPreview previews;
        // Create_Vars and Destroy_Vars enclose the whole batch, so the drawing set-up is shared by
        // all the codes. toInt drops the leading zeros: "00005" becomes game 5.
        previews.Create_Vars();
        for (const QString& code : codes)
            previews.Preview_Create(code.toInt(), false);
        previews.Destroy_Vars();
    }
    // Opens the flow view as the menu command does, without the modal loop.
    TfrmSelectImageFlow& open(const QString& sGame)
    {
        // An earlier view is destroyed only after the new one is constructed, so references to its
        // form or covers must not be used after a second call.
        m_flow = std::make_unique<TSelectGameFlow>(dataFolder(), cacheFolder(), "Ann", sGame);
        EXPECT_TRUE(m_flow->Error().isEmpty()) << m_flow->Error().toStdString();
        form().show();
        QApplication::processEvents();
        return form();
    }
    TfrmSelectImageFlow& form() { return *m_flow->frmSelectImageFlow; }
    C_TCoverFlowStrip& strip() { return *form().Viewport3D1; }
    // Every built-in game and custom layout, as 5-digit numbers in name order.
    QStringList allInNameOrder()
    {
        QStringList codes;
        // A line holds the name padded to 50 characters and then the number, so the five
        // characters from position 50 are the code.
        for (const QString& item : fnCreateSelectGameItems(kSelectGameFirstLoad, *m_engine))
            codes << item.mid(50, 5);
        return codes;
    }
    void key(int iKey)
    {
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier);
        // Goes to the widget that has the focus, as a real key would, and to the slider when none
        // has it. sendEvent delivers at once; the events handled afterwards let the strip catch
        // up.
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : form().TrackBar1, &press);
        QApplication::processEvents();
    }
    // The previews that came are made into covers on workers.
    void waitForFaces()
    {
        // Finished previews are still waiting in the event queue. Without this line MakingFaces()
        // could be false because the work has not begun, and the wait would end too early.
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !strip().MakingFaces(); }, 10000));
    }
    void chooseGroup(const QString& sGroup)
    {
        // value(0) gives a null item when no group has exactly this name, so a wrong name does not
        // read past the end of an empty list.
        form().lbGroups->setCurrentItem(form().lbGroups->findItems(sGroup, Qt::MatchExactly).value(0));
        QApplication::processEvents();
    }

    std::unique_ptr<TSelectGameFlow> m_flow;
};

TEST_F(SelectGameFlow, OpensOnEveryGameInNameOrderWithTheCurrentGameInTheMiddle)
{
    // The two names sort to the ends of the list, before and after all the built-in games, which
    // shows that custom layouts are merged into the order and not appended.
    setCustomIndex({entry("Aardvark", "10000"), entry("Zebra", "10001")});
    const QStringList codes = allInNameOrder();
    ASSERT_EQ(codes.size(), m_engine->m_slGames.size() + 2);
    ASSERT_EQ(codes.first(), "10000");
    ASSERT_EQ(codes.last(), "10001");
    const int iNet = int(codes.indexOf("00005"));
    // Thirteen codes with the current game in the middle, six on either side. The max keeps the
    // start from going below 0: if the game stood at 4, the slice would run from 0 to 12.
    buildPreviews(codes.mid(std::max(0, iNet - 6), 13));

    TfrmSelectImageFlow& w = open("00005");
    EXPECT_EQ(w.windowTitle(), "Select Game");
    EXPECT_EQ(w.btnOK->text(), "Play");
    EXPECT_EQ(w.fImagesDisplayed, codes);
    EXPECT_EQ(w.CoverIndex, iNet);
    EXPECT_EQ(w.fImageSelected, "00005");
    EXPECT_EQ(w.TrackBar1->value(), iNet);
    EXPECT_EQ(w.TrackBar1->maximum(), codes.size() - 1);
    EXPECT_EQ(w.lblImageName->text(), "Net");
    EXPECT_EQ(w.lbGroups->count(), 11);
    EXPECT_EQ(w.SelectedGroup(), QString()) << "the first display is no group";
    EXPECT_FALSE(w.RectangleImportImage->isVisible());
    EXPECT_EQ(strip().Covers().size(), size_t(codes.size()));

    w.resize(TfrmSelectImageFlow::kDesignWidth, TfrmSelectImageFlow::kDesignHeight);
    QApplication::processEvents();
    strip().FinishAnimations();
    // A cover's cached preview is read on a worker, not on the UI thread: its card shows meanwhile.
    C_TCoverFlowStrip::TCover& cover = *strip().GetCoverByID("00005");
    // Marks the picture as outstanding again, so that the request has something to do. The flag
    // still being set right after the call shows that nothing was read during it.
    cover.bPictureWaiting = true;
    strip().OnRequestPicture("00005");
    EXPECT_TRUE(cover.bPictureWaiting);
    // The order matters: the loader has to hand over the preview before a cover can be made from
    // it.
    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
    waitForFaces();
    const QImage shot = w.grab().toImage();
    EXPECT_TRUE(shot.save(outputFolder() + "flow_picker.png"));
    // The middle cover shows the game's preview, not a blank card.
    const QPointF middle = strip().PictureQuad(*strip().GetCoverByID("00005")).boundingRect().center() + strip().pos();
    QImage preview;
    // Makes sure the cached file can be read; its pixels are not compared with the cover.
    ASSERT_TRUE(C_JCreateGamesPreview::fnLoadGamePreview(cacheFile(5), preview));
    EXPECT_NE(shot.pixelColor(middle.toPoint()), QColor(0x3A, 0x2C, 0x28));
}

// The cache starts without previews here, so what the covers show has to be drawn after opening,
// and just for the covers near the middle.
TEST_F(SelectGameFlow, WithNoCachedPreviewsTheCoversInViewAreDrawnInTheBackground)
{
    const QStringList codes = allInNameOrder();
    TfrmSelectImageFlow& w = open("00005");
    w.resize(TfrmSelectImageFlow::kDesignWidth, TfrmSelectImageFlow::kDesignHeight);
    QApplication::processEvents();
    strip().FinishAnimations();
    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
    waitForFaces();

    int iInView = 0;
    for (C_TCoverFlowStrip::TCover* cover : strip().DisplayedCovers())
        if (strip().CoverInView(*cover)) {
            SCOPED_TRACE(cover->sID.toStdString());
            ++iInView;
            // A preview drawn for a cover is also written to the cache, where the next opening can
            // find it.
            EXPECT_TRUE(fnFileExists(cacheFile(cover->sID.toInt())));
            EXPECT_FALSE(cover->bPictureWaiting);
        }
    // Keeps the loop above from passing because no cover was in view.
    EXPECT_GT(iInView, 3);
    // Covers far from the middle wait until they come into view.
    EXPECT_FALSE(fnFileExists(cacheFile(codes.first().toInt())));
    EXPECT_FALSE(fnFileExists(cacheFile(codes.last().toInt())));

    const QImage shot = w.grab().toImage();
    const QPointF middle = strip().PictureQuad(*strip().GetCoverByID("00005")).boundingRect().center() + strip().pos();
    for (const QColor& card : {QColor(0x2A, 0x1C, 0x18), QColor(0x3A, 0x2C, 0x28)})
        EXPECT_NE(shot.pixelColor(middle.toPoint()), card) << "the preview, not a card";
}

TEST_F(SelectGameFlow, KeysMoveOneCoverAndTheStripFollows)
{
    const QStringList codes = allInNameOrder();
    TfrmSelectImageFlow& w = open("00005");
    const int iNet = int(codes.indexOf("00005"));
    ASSERT_TRUE(w.TrackBar1->hasFocus());
    key(Qt::Key_Right);
    EXPECT_EQ(w.CoverIndex, iNet + 1);
    EXPECT_EQ(w.fImageSelected, codes.at(iNet + 1));
    EXPECT_EQ(w.lblImageName->text(), m_engine->fnGameNumToName(codes.at(iNet + 1).toInt()));
    // Jumps to the end of the movement. The checks below read dTo, the value a movement is heading
    // for.
    strip().FinishAnimations();
    // The new middle cover faces the player; the old one stands first on the left, turned away.
    const C_TCoverFlowStrip::TCover& middle = *strip().GetCoverByID(codes.at(iNet + 1));
    const C_TCoverFlowStrip::TCover& previous = *strip().GetCoverByID("00005");
    EXPECT_DOUBLE_EQ(middle.X.dTo, strip().width() / 2.0);
    EXPECT_EQ(middle.Z.dTo, 0);
    EXPECT_EQ(middle.Rot.dTo, 0);
    // The neighbour stands two steps from the middle: with a strip 800 wide and a step of 40, the
    // middle is at 400 and this cover at 320.
    EXPECT_DOUBLE_EQ(previous.X.dTo, strip().width() / 2.0 - 2 * strip().Step());
    EXPECT_EQ(previous.Rot.dTo, -C_TCoverFlowStrip::kSideAngle);
    EXPECT_EQ(previous.Z.dTo, 2.0 * strip().Unit());

    key(Qt::Key_Left);
    // The first press goes back to "Net", the second to the cover before it.
    key(Qt::Key_Left);
    EXPECT_EQ(w.fImageSelected, codes.at(iNet - 1));
    key(Qt::Key_End);
    EXPECT_EQ(w.fImageSelected, codes.last());
    key(Qt::Key_Right);
    EXPECT_EQ(w.fImageSelected, codes.last()) << "no cover after the last";
    key(Qt::Key_Home);
    EXPECT_EQ(w.CoverIndex, 0);
}

TEST_F(SelectGameFlow, WheelAndClicksMoveTheStripAndTheMiddlePicturePlays)
{
    const QStringList codes = allInNameOrder();
    TfrmSelectImageFlow& w = open("00005");
    const int iNet = int(codes.indexOf("00005"));
    strip().FinishAnimations();

    const QPointF at = strip().rect().center();
    // A notch of a common wheel is 120, so -240 is two notches, and the negative sign means the
    // wheel turns towards the player.
    QWheelEvent wheel(at, strip().mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&strip(), &wheel);
    EXPECT_EQ(w.CoverIndex, iNet + 2) << "two notches towards the player move two covers on";
    // Covers are hit where they stand at the moment, so the movement has to be over before a click
    // point is worked out from a quad. The same goes for the later clicks.
    strip().FinishAnimations();

    auto click = [this](const QPointF& point) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // On release the left button is the one that changed but is no longer among those held
            // down, as Qt reports it for a real mouse.
            QMouseEvent event(type, point, strip().mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&strip(), &event);
        }
    };
    // A cover on the right only comes to the middle.
    const QString sRight = codes.at(iNet + 3);
    click(strip().PictureQuad(*strip().GetCoverByID(sRight)).boundingRect().center());
    EXPECT_EQ(w.fImageSelected, sRight);
    EXPECT_FALSE(m_flow->fBtnOKClicked);
    strip().FinishAnimations();
    // Its mirror picture does not play it; its picture does.
    click(strip().ReflectionQuad(*strip().GetCoverByID(sRight)).boundingRect().center());
    EXPECT_FALSE(m_flow->fBtnOKClicked);
    click(strip().PictureQuad(*strip().GetCoverByID(sRight)).boundingRect().center());
    EXPECT_TRUE(m_flow->fBtnOKClicked);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.fImageSelected, sRight);
}

TEST_F(SelectGameFlow, GroupsShowTheirGamesFromTheFirst)
{
    // Written to disk before the view opens. The five digits in front of the name are the game
    // number: 00003, 10999 and 00002. No layout 10999 exists, so that favourite has to be skipped.
    C_TIniFile ini(C_TIni().FileName());
    ini.WriteString("Favorite Games", "Game0000", "0100003Twins");
    ini.WriteString("Favorite Games", "Game0001", "0110999Deleted layout");
    ini.WriteString("Favorite Games", "Game0002", "0100002Bridges");
    ASSERT_TRUE(ini.UpdateFile());
    TfrmSelectImageFlow& w = open("00005");
    const size_t iCovers = strip().Covers().size();

    chooseGroup("Favorites");
    // By name "Bridges" would come before "Twins", so this order can come only from the
    // favourites.
    EXPECT_EQ(w.fImagesDisplayed, QStringList({"00003", "00002"})) << "in favourites order, the deleted layout left out";
    EXPECT_EQ(w.fImageSelected, "00003");
    EXPECT_EQ(w.CoverIndex, 0);
    EXPECT_EQ(w.lblImageName->text(), "Twins");
    EXPECT_EQ(strip().DisplayedCovers().size(), 2u);
    // Choosing a group changes which covers are displayed, not which exist, so the total stays
    // while just two are shown.
    EXPECT_EQ(strip().Covers().size(), iCovers) << "the covers are built once";
    EXPECT_TRUE(w.lbGroups->isEnabled());

    chooseGroup("New Games");
    const QStringList newest = fnCreateSelectGameItems("New Games", *m_engine);
    ASSERT_FALSE(newest.isEmpty());
    EXPECT_EQ(w.fImageSelected, newest.first().mid(50, 5));
    EXPECT_EQ(w.TrackBar1->maximum(), newest.size() - 1);

    // No custom layouts: no covers and a word that says so.
    chooseGroup("Customized");
    EXPECT_TRUE(w.fImagesDisplayed.isEmpty());
    EXPECT_TRUE(strip().DisplayedCovers().empty());
    EXPECT_EQ(w.lblImageName->text(), "No data to display");
}

TEST_F(SelectGameFlow, ShownModallyItHandsBackTheGameABlankOrTheError)
{
    const QStringList codes = allInNameOrder();
    ModalDriver driver;
    // Queued before the call, which does not return until the window closes. The step moves one
    // game on and presses OK, so the result has to be the neighbour and not the game passed in.
    driver.then([](QWidget* w) {
        auto* form = qobject_cast<TfrmSelectImageFlow*>(w);
        ASSERT_NE(form, nullptr);
        form->TrackBar1->setValue(form->TrackBar1->value() + 1);
        form->btnOK->click();
    });
    EXPECT_EQ(SelectGameFlow_ShowModal(dataFolder(), cacheFolder(), "Ann", "00005"), codes.at(codes.indexOf("00005") + 1));
    driver.then([](QWidget* w) {
        w->resize(700, 500);
        w->close();
    });
    // A single blank means closed without a choice, which the caller can tell from a code and from
    // an error text.
    EXPECT_EQ(SelectGameFlow_ShowModal(dataFolder(), cacheFolder(), "Ann", "00005"), " ");
    // The size it had is kept for the next opening.
    EXPECT_EQ(C_TIniFile(C_TIni().FileName()).ReadString("FormsData", "SelectGameFlow_Maximized", ""), "0");
    EXPECT_EQ(C_TIniFile(C_TIni().FileName()).ReadInteger("FormsData", "SelectGameFlow_Width", 0), 700);
    // The third opening checks the stored width on the window itself, not just in the settings.
    driver.then([](QWidget* w) {
        EXPECT_EQ(w->width(), 700);
        w->close();
    });
    SelectGameFlow_ShowModal(dataFolder(), cacheFolder(), "Ann", "00005");

    // Without the catalogue the call has to come back with the error text. No step is queued to
    // close a window, so none may stay open here.
    fnDeleteFile(dataFolder() + "qxvgl.dat");
    EXPECT_TRUE(SelectGameFlow_ShowModal(dataFolder(), cacheFolder(), "Ann", "00005").startsWith("ERROR: "));
}

TEST_F(SelectGameFlow, HandOffLinesThatAreNotCatalogueLinesNameNoGame)
{
    QStringList lines = m_engine->m_slGames.mid(0, 3);
    // Three kinds of bad line: one shorter than the name field, one of full length whose number
    // contains a letter, and an empty one.
    lines << "garbage" << QString(50, ' ') + "12x45001" << "";
    // A game listed again, as it is or under another name, is still one cover: the first line counts.
    lines << m_engine->m_slGames.at(1) << QStringLiteral("Another Name").leftJustified(50, ' ') + m_engine->m_slGames.at(2).mid(50);
    writeHandOff(lines);
    TfrmSelectImageFlow& w = open("00001");
    EXPECT_EQ(w.fImagesDisplayed, (QStringList{"00002", "00000", "00001"})); // Bridges, Standard, Three Blocks
    EXPECT_EQ(w.fSelImageList.Code, w.fImagesDisplayed);
    EXPECT_EQ(w.fImageSelected, "00001");
}
