// The tile-set picker: groups, the set in use, choosing (with the family question and the
// graphics-pack notice), pages, the settings it keeps, and its picture.
#include "C_JSelectTiles.h"
#include "C_TApplication.h"
#include "C_TPictureWidget.h"
#include "TDlgLinkLabel.h"
#include "ModalDriver.h"
#include "PictureChecks.h"
#include "PickerFixture.h"
#include "ScopedGraphicsPacks.h"
#include "TTilesList.h"
#include "TfrmJMoreGraphicsPackFull.h"
#include "TfrmJSelectTiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

namespace {
// Compared as a whole with the message shown, so the line break and every character count.
const QString kFamilyQuestion = QStringLiteral(
    "You have changed the Tile Set from MahJong Type to Matching Type.\nThe Scoring System will be changed. Start a new game?");
}

// Holds a picker built over an engine that uses set 4. Tests may still change the engine or the
// settings after SetUp, because the picker reads them in CreateVar and not in its constructor; a
// test that opens a second picker replaces m_form.
class SelectTilesForm : public PickerFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PickerFixture::SetUp());
        m_engine->m_iTileSet_Number = 4;
        m_form = std::make_unique<TfrmJSelectTiles>(*m_engine);
    }
    void TearDown() override
    {
        // The picker was built on *m_engine, so it is destroyed before the base class tears down.
        m_form.reset();
        PickerFixture::TearDown();
    }
    C_TIni& ini() { return *fnAppConfig()->Ini; }
    // The settings must be written before CreateVar, which reads them. The group is stored as a
    // number, so its name is converted first.
    void open(const QString& sFilter = QStringLiteral("All Tiles"))
    {
        ini().WriteString("Preference", "Select_Tile_Set_Animated", "N");
        ini().WriteInteger("Preference", "Select_Tile_Set_Filter", TfrmJSelectTiles::FilterName2Num(sFilter));
        m_form->CreateVar();
        m_form->show();
        QApplication::processEvents();
    }
    // Use this only while the window is open: after reject() PreviewImages() is null, and this
    // would dereference it.
    C_JSelectTiles& grid() { return *m_form->PreviewImages(); }
    // Pages forward to the set and gives a point on its picture.
    QPoint pointOf(int iTileSet)
    {
        // The page lists sets as five digits with leading zeros, so set 505 is looked up as
        // "00505".
        const QString key = QStringLiteral("%1").arg(iTileSet, 5, 10, QLatin1Char('0'));
        // Paging goes forward only and stops at the last page, where the button is disabled. A set
        // on an earlier page than the one shown is not found.
        while (!grid().FItemsPage.contains(key) && m_form->btnPageNumNext->isEnabled())
            m_form->btnPageNumNext->click();
        const qsizetype n = grid().FItemsPage.indexOf(key);
        EXPECT_GE(n, 0) << iTileSet;
        int x = 0, y = 0;
        grid().SelectNumber2XY(int(n), x, y);
        // SelectNumber2XY gives the top left corner of the cell; 15 pixels in from both edges
        // lands on the picture.
        return QPoint(x + 15, y + 15);
    }
    // Calls the form's mouse handlers directly instead of sending Qt events. The choice is made on
    // the press, so the form may already be closed when this returns.
    void click(int iTileSet)
    {
        const QPoint at = pointOf(iTileSet);
        m_form->imgMainMouseMove(at.x(), at.y());
        m_form->imgMainMouseDown(at.x(), at.y());
    }
    QString setting(const char* key) { return ini().ReadString("Preference", key, "<none>"); }

    std::unique_ptr<TfrmJSelectTiles> m_form;
};

TEST(SelectTilesFormTables, ClientSizesAndFilters)
{
    struct Case {
        int w, h;
        QSize client;
    };
    // Both dimensions must reach a step: 1280 x 600 stays at the smallest size because of its
    // height, and 1440 x 899 misses the largest by one pixel.
    for (const Case c : {Case{800, 600, {675, 490}}, Case{1280, 600, {675, 490}}, Case{1024, 768, {735, 600}}, Case{1280, 800, {965, 600}},
                         Case{1440, 899, {965, 600}}, Case{1440, 900, {990, 735}}})
        EXPECT_EQ(TfrmJSelectTiles::fnDefaultClientSize(c.w, c.h), c.client) << c.w << "x" << c.h;
    // Numbers outside the known groups, negative ones included, fall back to "All Tiles".
    for (int n : {0, 1, 5, 9, -3})
        EXPECT_EQ(TfrmJSelectTiles::FilterNum2Name(n), "All Tiles") << n;
    EXPECT_EQ(TfrmJSelectTiles::FilterNum2Name(4), "Selected Tiles");
    EXPECT_EQ(TfrmJSelectTiles::FilterName2Num("Matching Tiles Only"), 3);
    // An unknown name becomes 5, which the loop above turns back into "All Tiles", so a bad name
    // also ends at the full list.
    EXPECT_EQ(TfrmJSelectTiles::FilterName2Num("Something else"), 5);
}

TEST_F(SelectTilesForm, OpensOnTheSetInUseWithTheStoredGroup)
{
    // Changed after the form was constructed, yet the picker must open on 504.
    m_engine->m_iTileSet_Number = 504;
    ini().WriteInteger("Preference", "Select_Tile_Set_Filter", 0);
    m_form->CreateVar();
    m_form->show();
    QApplication::processEvents();
    EXPECT_EQ(m_form->windowTitle(), "Select Tiles");
    EXPECT_EQ(m_form->cboFilter->currentText(), "All Tiles") << "an unknown stored group";
    EXPECT_EQ(m_form->FPreviousTileNum, 504);
    EXPECT_EQ(m_form->FPreviousTileType, "T");
    EXPECT_EQ(grid().FSelectName, "00504");
    EXPECT_TRUE(grid().FItemsPage.contains("00504")) << "the page holding the set in use";
    EXPECT_TRUE(m_form->chkShowStartUp->isChecked());
    EXPECT_GE(m_form->width(), TfrmJSelectTiles::kMinWidth);

    // Every group lists what it says, in the catalogue's order.
    QStringList records;
    auto kinds = [this] {
        QSet<QString> found;
        // A record is a name padded to 50 characters followed by the five-digit set number, so the
        // character at index 50 is the number's first digit. "10001" counts as a pack set, "00003"
        // as a built-in one.
        for (const QString& item : grid().FItemsList)
            found << (item.mid(50, 1) == "1" || item.mid(50, 1) == "2" ? QStringLiteral("pack") : QStringLiteral("built-in"));
        return found;
    };
    m_form->cboFilter->setCurrentText("Selected Tiles");
    EXPECT_EQ(grid().FItemsList.size(), 10);
    EXPECT_EQ(kinds(), QSet<QString>{"built-in"});
    EXPECT_EQ(grid().FItemsList.first(), QStringLiteral("preview_tiles_mahjong_antique").leftJustified(50) + "00003");
    // The catalogue itself supplies the expected count, so the test holds when matching sets are
    // added.
    TTilesList().GetList_All(false, true, records);
    m_form->cboFilter->setCurrentText("Matching Tiles Only");
    EXPECT_EQ(grid().FItemsList.size(), records.size());
    for (const QString& item : grid().FItemsList)
        EXPECT_TRUE(item.startsWith("preview_tiles_matching_")) << item.toStdString();
    // Choosing another group goes back to the first page.
    EXPECT_EQ(grid().FPageNumber, 1);
}

// Sets 4 and 5 belong to one family, so even with a game in play the choice is stored at once and
// no new game is asked for.
TEST_F(SelectTilesForm, ChoosingASetOfTheSameFamilyStoresIt)
{
    m_engine->m_bStartGame = true;
    open("Selected Tiles");
    click(5);
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('|').toStdString();
    EXPECT_TRUE(m_form->m_bOKClick);
    EXPECT_FALSE(m_form->m_bStartNewGame);
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_EQ(m_engine->m_iTileSet_Number, 5);
    EXPECT_FALSE(m_engine->m_bAdditionalTileSet);
    EXPECT_EQ(setting("Tile_Set"), "5");
    EXPECT_EQ(setting("Additional_Tile_Set"), "");
    EXPECT_EQ(setting("Select_Tile_Set_Filter"), "4");
    // The test never set this key; the start-up box is checked by default and its state is saved
    // on closing.
    EXPECT_EQ(setting("Select_Tile_Set_Startup"), "Y");
    EXPECT_EQ(setting("Select_Tile_Set_ClientWidth").toInt(), m_form->width());
}

TEST_F(SelectTilesForm, AnotherFamilyDuringAGameAsksFirst)
{
    m_engine->m_bStartGame = true;
    open("Selected Tiles");
    // No must undo nothing, because nothing may be stored before the answer: the engine stays on 4
    // and the setting stays unwritten.
    m_messages->answers = {C_TMessageService::Answer::No};
    click(505);
    EXPECT_EQ(m_messages->messages, QStringList{kFamilyQuestion});
    EXPECT_TRUE(m_form->isVisible()) << "No keeps the picker open";
    EXPECT_FALSE(m_form->m_bOKClick);
    EXPECT_EQ(m_engine->m_iTileSet_Number, 4);
    EXPECT_EQ(setting("Tile_Set"), "<none>");

    // The picker is still open, so the same set can be clicked again; this time Yes stores it and
    // sets m_bStartNewGame for the caller.
    m_messages->answers = {C_TMessageService::Answer::Yes};
    click(505);
    EXPECT_TRUE(m_form->m_bOKClick);
    EXPECT_TRUE(m_form->m_bStartNewGame);
    EXPECT_EQ(m_engine->m_iTileSet_Number, 505);
    EXPECT_EQ(setting("Tile_Set"), "505");
}

TEST_F(SelectTilesForm, NoQuestionWithoutAGameOrInAMemoryGame)
{
    // The first round has no game in play. The second has one, but with m_iRule_Show_Faces at 1,
    // which also suppresses the question although 4 and 503 differ in family.
    for (const bool bMemory : {false, true}) {
        m_form = std::make_unique<TfrmJSelectTiles>(*m_engine);
        // The round before has stored 503 in the engine; without this reset the second round would
        // click the set in use and prove nothing.
        m_engine->m_iTileSet_Number = 4;
        m_engine->m_bStartGame = bMemory;
        m_engine->m_iRule_Show_Faces = bMemory ? 1 : 0;
        open("Selected Tiles");
        click(503);
        EXPECT_TRUE(m_messages->messages.isEmpty()) << bMemory;
        EXPECT_TRUE(m_form->m_bOKClick);
        EXPECT_FALSE(m_form->m_bStartNewGame);
    }
}

TEST_F(SelectTilesForm, TheSetInUseIsAcceptedWithoutWriting)
{
    open("Selected Tiles");
    click(4);
    EXPECT_TRUE(m_form->m_bOKClick);
    // Accepting the set in use closes the picker as a success but must not touch either key.
    EXPECT_EQ(setting("Tile_Set"), "<none>");
    EXPECT_EQ(setting("Additional_Tile_Set"), "<none>");
    // Double-clicking with the set in use still selected accepts it too.
    m_form = std::make_unique<TfrmJSelectTiles>(*m_engine);
    open("Selected Tiles");
    m_form->imgMainDblClick();
    EXPECT_TRUE(m_form->m_bOKClick);
}

TEST_F(SelectTilesForm, NothingSelectedAsksForASet)
{
    m_engine->m_iTileSet_Number = 999; // not in the catalogue: nothing is preselected
    open();
    // -1 and an empty type mark an unknown set in use; the family comparison has nothing to
    // compare with.
    EXPECT_EQ(m_form->FPreviousTileNum, -1);
    EXPECT_TRUE(m_form->FPreviousTileType.isEmpty());
    m_form->imgMainDblClick();
    EXPECT_EQ(m_messages->messages, QStringList{"Please select a Tile Set."});
    EXPECT_TRUE(m_form->isVisible());
    // The set in use is unknown: another family never asks.
    m_engine->m_bStartGame = true;
    click(505);
    EXPECT_TRUE(m_form->m_bOKClick);
    // Still the one message from the double-click, so the click on 505 raised no question.
    EXPECT_EQ(m_messages->messages.size(), 1);
}

TEST_F(SelectTilesForm, AMissingGraphicsPackShowsTheNoticeAndKeepsThePicker)
{
    QStringList launched;
    // Records the command and reports success without running it, so the download button starts no
    // real program. SetLauncher returns the launcher it replaces, which is put back at the end.
    const auto previous = C_TApplication::SetLauncher([&launched](const QString& program, const QStringList& arguments) {
        launched << program + ' ' + arguments.join(' ');
        return true;
    });
    open("MahJong Tiles Only");
    EXPECT_FALSE(grid().IsItemEnabled(10001));
    EXPECT_TRUE(grid().IsItemEnabled(4));
    // The pack set's preview is grey.
    const QImage cards = grid().Preview_Create(10001);
    ASSERT_FALSE(cards.isNull());
    const QColor middle = cards.pixelColor(cards.width() / 2, cards.height() / 3);
    EXPECT_EQ(middle.red(), middle.green());
    EXPECT_EQ(middle.green(), middle.blue());

    QString text;
    ModalDriver driver;
    // Registered before the click, because the notice is modal and click() does not return until
    // it is closed. The text is copied out here, as the notice is gone afterwards.
    driver.then([&text](QWidget* w) {
        auto* notice = qobject_cast<TfrmJMoreGraphicsPackFull*>(w);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->windowTitle(), "Tessaline Graphics Pack");
        text = notice->lblText->text();
        notice->btnDownloadNow->click();
        notice->reject();
    });
    click(10001);
    EXPECT_EQ(text, "The selected Tile Set is available in the free add-in Tessaline Graphics Pack.");
    EXPECT_EQ(launched.size(), 1);
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_FALSE(m_form->m_bOKClick);
    EXPECT_EQ(grid().FSelectName, "00004") << "the refused set is not marked";
    EXPECT_EQ(setting("Tile_Set"), "<none>");
    C_TApplication::SetLauncher(previous);
}

TEST_F(SelectTilesForm, PackSetsStoreTheirCodeAndBuiltInSetsClearIt)
{
    // Makes the pack available for the length of this test; without it set 10001 is disabled, as
    // in the test before.
    ScopedGraphicsPacks packs(QStringLiteral("J_MR_CARDS=Cards\r\n"), QString());
    open("MahJong Tiles Only");
    EXPECT_TRUE(grid().IsItemEnabled(10001));
    click(10001);
    ASSERT_TRUE(m_form->m_bOKClick);
    EXPECT_TRUE(m_engine->m_bAdditionalTileSet);
    // The picker knows this set as 10001, while the engine and the settings hold -103 together
    // with the pack code.
    EXPECT_EQ(m_engine->m_iTileSet_Number, -103);
    EXPECT_EQ(setting("Tile_Set"), "-103");
    EXPECT_EQ(setting("Additional_Tile_Set"), "J_MR_CARDS");

    // The pack set is the one in use now.
    m_form = std::make_unique<TfrmJSelectTiles>(*m_engine);
    open("MahJong Tiles Only");
    // Opening again must translate the stored pair back into the picker's own number.
    EXPECT_EQ(m_form->FPreviousTileNum, 10001);
    click(6);
    EXPECT_FALSE(m_engine->m_bAdditionalTileSet);
    EXPECT_EQ(m_engine->m_iTileSet_Number, 6);
    EXPECT_EQ(setting("Tile_Set"), "6");
    // The code has to be cleared with the choice of a built-in set, or the settings would go on
    // naming the pack next to set 6.
    EXPECT_EQ(setting("Additional_Tile_Set"), "");
}

TEST_F(SelectTilesForm, PagesAndTheWindowSettings)
{
    ini().WriteString("Preference", "Select_Tile_Set_Startup", "N");
    open();
    EXPECT_FALSE(m_form->chkShowStartUp->isChecked());
    const int pages = grid().FNumberOfPages;
    ASSERT_GT(pages, 1);
    EXPECT_EQ(grid().FPageNumber, 1);
    EXPECT_FALSE(m_form->btnPageNumPrev->isEnabled());
    // Ends by itself, since the button is disabled on the last page.
    while (m_form->btnPageNumNext->isEnabled())
        m_form->btnPageNumNext->click();
    EXPECT_EQ(grid().FPageNumber, pages);
    // Both places take the same value: with 3 pages the label reads "3/3".
    EXPECT_EQ(m_form->lblPageNumber->text(), QStringLiteral("%1/%1").arg(pages));
    EXPECT_TRUE(m_form->btnPageNumPrev->isEnabled());
    EXPECT_EQ(m_form->imgMain->Picture(), grid().FimgBufferList);

    m_form->chkShowStartUp->setChecked(true);
    m_form->chkAnimated->setChecked(true);
    // Closing without a choice still saves the window's settings, but leaves the engine and
    // Tile_Set alone.
    m_form->reject();
    EXPECT_FALSE(m_form->m_bOKClick);
    EXPECT_EQ(m_engine->m_iTileSet_Number, 4);
    EXPECT_EQ(setting("Tile_Set"), "<none>");
    EXPECT_EQ(setting("Select_Tile_Set_Startup"), "Y");
    EXPECT_EQ(setting("Select_Tile_Set_Animated"), "Y");
    EXPECT_EQ(setting("Select_Tile_Set_Maximized"), "N");
    EXPECT_EQ(setting("Select_Tile_Set_Filter"), "1");
    EXPECT_EQ(setting("Select_Tile_Set_Left").toInt(), m_form->x());
    EXPECT_EQ(m_form->PreviewImages(), nullptr) << "the grid goes with the window";

    // Opened again, the window keeps its size: it does not grow by its frame at every opening.
    const QSize size = m_form->size();
    m_form = std::make_unique<TfrmJSelectTiles>(*m_engine);
    m_form->CreateVar();
    // The size is restored by CreateVar, so it can be compared without showing the window.
    EXPECT_EQ(m_form->size(), size);
}

TEST_F(SelectTilesForm, Picture)
{
    m_engine->m_iTileSet_Number = 1;
    ini().WriteString("Preference", "Select_Tile_Set_Animated", "N");
    m_form->CreateVar();
    m_form->resize(990, 735);
    m_form->show();
    QApplication::processEvents();
    const QPoint at = pointOf(5);
    m_form->imgMainMouseMove(at.x(), at.y());
    // A second move of two pixels stays within the same cell, so the picture is taken after a
    // repeated hover.
    m_form->imgMainMouseMove(at.x() + 2, at.y() + 2);
    QApplication::processEvents();
    const QImage picture = m_form->grab().toImage();
    EXPECT_TRUE(picture.save(outputFolder() + "tile_set_picker.png"));
    fnExpectPictureShows(picture, m_form.get(),
                         {m_form->cboFilter, m_form->btnPageNumPrev, m_form->btnPageNumNext, m_form->lblPageNumber, m_form->imgMain, m_form->chkShowStartUp});
    // A blank or plainly filled area has few colours; more than 1000 means the previews were
    // really painted.
    EXPECT_GT(fnDistinctColours(picture, fnPlaceInPicture(picture, m_form.get(), m_form->imgMain)), 1000) << "the sets' pictures";

    TfrmJMoreGraphicsPackFull notice;
    // Puts the kind of item into the notice's text, which is checked further down.
    notice.ReplaceString("Tile Set");
    notice.show();
    QApplication::processEvents();
    const QImage noticePicture = notice.grab().toImage();
    EXPECT_TRUE(noticePicture.save(outputFolder() + "graphics_pack_notice.png"));
    fnExpectPictureShows(noticePicture, &notice, {notice.lblText, notice.lblDownload, notice.btnDownloadNow, notice.lblLink});
    EXPECT_TRUE(notice.lblText->text().contains("Tile Set")) << notice.lblText->text().toStdString();
    m_form->reject();
}

TEST_F(SelectTilesForm, OverTheMainWindowSetPicturesAreReadOffTheUiThread)
{
    QMainWindow main;
    main.resize(1300, 1000);
    main.show();
    // Goes before the main window it stands over.
    const std::unique_ptr<TfrmJSelectTiles> form = std::make_unique<TfrmJSelectTiles>(*m_engine, &main);
    ini().WriteString("Preference", "Select_Tile_Set_Animated", "N");
    form->CreateVar();
    // No processEvents here, unlike open(): the first check needs the state before the event loop
    // has delivered any picture.
    form->show();
    C_JSelectTiles& tiles = *form->PreviewImages();
    ASSERT_GT(tiles.FItemsPage.size(), 3);
    const QSize cell(tiles.FItemWidth, tiles.FItemHeightNoText);
    // Compares the painted cell with the set's preview scaled to the same size. An exact match is
    // not possible because of the frame's wash, so a mean difference below 10 counts as shown.
    const auto cellShowsItsSet = [&](int i) {
        int x = 0, y = 0;
        tiles.SelectNumber2XY(i, x, y);
        const QImage expected = tiles.Preview_Create(tiles.FPreview_Num[i]).scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The set in use has the light wash of its frame over it.
        return fnMeanDifference(form->imgMain->grab().toImage(), QRect(QPoint(x, y), cell), expected) < 10.0;
    };
    // Laid out and painted before any picture was read: empty trays, each with its set's name.
    for (int i = 0; i < tiles.FItemsPage.size(); ++i) {
        EXPECT_FALSE(cellShowsItsSet(i)) << "cell " << i << " shows its set before any worker answered";
        EXPECT_FALSE(tiles.FPreview_Name[i].isEmpty()) << i;
    }
    // qWaitFor keeps the event loop running, which lets the pictures arrive, and repeats the check
    // until all cells match in one pass or 30 seconds are over.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (int i = 0; i < tiles.FItemsPage.size(); ++i)
                if (!cellShowsItsSet(i))
                    return false;
            return true;
        },
        30000));
}

TEST_F(SelectTilesForm, HoverPaintsTheShownPageInPlaceRatherThanACopyOfIt)
{
    open();
    const auto hover = [&](int iCell) {
        int x = 0, y = 0;
        grid().SelectNumber2XY(iCell, x, y);
        m_form->imgMainMouseMove(x + 15, y + 15);
    };
    hover(0);
    // constBits() is needed here: bits() would detach a shared QImage and change the very address
    // being compared.
    const uchar* page = grid().FimgBufferList.constBits();
    hover(1);
    // QImage copies its pixels when it is painted on while another object shares them, so a new
    // address would mean that the window still held the page during painting.
    EXPECT_EQ(grid().FimgBufferList.constBits(), page) << "the page was copied before the hover was painted";
    EXPECT_EQ(m_form->imgMain->Picture(), grid().FimgBufferList) << "the window shows the page with the hover on it";
}

// When the picker opens at start-up its first cells are decoded ahead while the main window is built:
// they are the cells of the first page of the stored group.
TEST_F(SelectTilesForm, PicturesDecodedAheadAtStartUpAreThoseOfItsFirstPage)
{
    // For each group the names predicted from the settings alone must equal, in order, the cells
    // the picker then really shows.
    for (const QString& sGroup : TfrmJSelectTiles::FilterNames()) {
        ini().WriteInteger("Preference", "Select_Tile_Set_Filter", TfrmJSelectTiles::FilterName2Num(sGroup));
        QStringList previews = TfrmJSelectTiles::fnStartupPictures();
        const QStringList shadows = previews.filter("tiles_preview_shadow");
        EXPECT_FALSE(shadows.isEmpty()) << sGroup.toStdString();
        // The shadow pictures are decoded ahead as well but belong to no cell, so they are dropped
        // before the comparison.
        previews.removeIf([](const QString& name) { return name.startsWith("tiles_preview_shadow"); });

        m_form = std::make_unique<TfrmJSelectTiles>(*m_engine);
        open(sGroup);
        QStringList cells;
        // The first FItemsPage.size() records of the list make up page 1. Each name is cut out of
        // its padded field to match the plain names in previews.
        for (qsizetype i = 0; i < grid().FItemsPage.size(); ++i)
            cells << grid().FItemsList.at(i).left(C_TSelectImages::kNameLength).trimmed();
        EXPECT_EQ(previews, cells) << sGroup.toStdString();
    }
    // With the picker turned off at start-up, nothing is to be decoded ahead.
    ini().WriteString("Preference", "Select_Tile_Set_Startup", "N");
    EXPECT_TRUE(TfrmJSelectTiles::fnStartupPictures().isEmpty());
}
