// The background picker: the entry in use found at opening, the categories and their order, what OK
// writes and puts into the engine, Cancel keeping the old background exactly, the player's own
// pictures (added only when they are pictures, deleted with the rest renumbered, a missing one), the
// custom colour, the graphics-pack notice, and its pictures.
#include "C_BoardPicture.h"
#include "C_BrowseImage.h"
#include "C_Files.h"
#include "C_ResPicture.h"
#include "C_CustomizedBackgrounds.h"
#include "C_PictureLoader.h"
#include "C_TPictureWidget.h"
#include "C_TSelectImages.h"
#include "DialogFixture.h"
#include "TMahJong_interface.h"
#include "ModalDriver.h"
#include "ScopedGraphicsPacks.h"
#include "TfrmJMoreGraphicsPackFull.h"
#include "TfrmJSelectBackground.h"
#include "TfrmSelectColor.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

// Encodes a picture filled with one colour as PNG. The buffer writes straight into bytes, so they
// are a complete file image once save returns, ready for writeData to put on disk.
QByteArray pngOf(QColor colour, QSize size = QSize(600, 400))
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Fixture that pairs an engine with the picker opened on it. Tests drive the form through its own
// handlers and read the result in three places: the settings, the engine's background fields, and
// the pixels of m_bmpSaveBackground. Thumbnails arrive later than the call that asks for them, so
// a step that looks at the grid has to come after settle().
class SelectBackground : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        fnAppConfig()->m_bFirstActivate = false;
        m_jong = std::make_unique<TMahJong_interface>();
        m_jong->m_iScreenWidth = 1280;
        m_jong->m_iScreenHeight = 800;
        m_jong->m_iWindowClientWidth = 900;
        m_jong->m_iWindowBoardHeight = 600;
        // 413 is the entry the first test expects to find selected, "Antique Chinese Paper with
        // Frame". It is also the number expected again after Cancel and after a picture that could
        // not be loaded, so changing it here breaks those tests too.
        m_jong->m_iBackgroundBmp = 413;
        // Has to come after the sizes and the number above are set. The Cancel test takes its copy
        // of m_bmpSaveBackground right after this call.
        m_jong->fnCreateBackground(true);
    }
    void TearDown() override
    {
        // The form was constructed on *m_jong, so it goes first; the engine must still be there
        // while the form is destroyed.
        m_form.reset();
        m_jong.reset();
        DialogFixture::TearDown();
    }
    // May be called again to reopen the picker within a test. The new form is constructed before
    // the assignment destroys the old one, so both exist for a moment, and a reference returned by
    // an earlier call dangles afterwards.
    TfrmJSelectBackground& open()
    {
        m_form = std::make_unique<TfrmJSelectBackground>(*m_jong);
        m_form->show();
        settle();
        return *m_form;
    }
    // Lets the thumbnails come in, the player's pictures decoded off this thread too.
    void settle()
    {
        // Handling events and waiting for the loader take turns, because a finished picture
        // reaches the form through the event loop and that may lead to further work. The 200
        // rounds keep a thumbnail that does not arrive from hanging the test; the function then
        // returns without failing, and the check that follows has to notice.
        for (int i = 0; i < 200 && m_form->ThumbnailsPending(); ++i) {
            QApplication::processEvents();
            C_PictureLoader::Instance().WaitUntilIdle(10000);
        }
        // Delivers what the last wait left in the queue, such as repaints.
        QApplication::processEvents();
    }
    // Position in the list of the category shown now, by exact text; the first match wins and -1
    // means absent. The result goes with CellOrigin and FSelectNumber, and is out of date once the
    // category changes or a picture is deleted.
    int indexOf(const QString& text)
    {
        for (int i = 0; i < m_form->FslCardSets.size(); ++i)
            if (m_form->FslCardSets.at(i).sText == text)
                return i;
        return -1;
    }
    // Switches the category, waits for its entries and presses on the cell through the form's
    // mouse handler, without a real mouse event. The form may refuse the selection, as it does
    // with the random rotation on.
    void choose(const QString& category, const QString& text)
    {
        m_form->SelectCategory(category);
        settle();
        const int i = indexOf(text);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the old
        // selection. It also keeps -1 from reaching CellOrigin.
        ASSERT_GE(i, 0) << text.toStdString();
        // 40 by 40 from the cell's corner lies well inside the 250 by 156 thumbnail, clear of the
        // gaps between cells.
        const QPoint at = m_form->CellOrigin(i) + QPoint(40, 40);
        m_form->imgBrowseMouseDown(at.x(), at.y());
    }
    // The name is appended directly, so dataFolder() has to end with a separator. An existing file
    // is overwritten. The file is closed when the function returns, so the picker finds all the
    // bytes under the returned path.
    QString writeData(const QString& name, const QByteArray& bytes)
    {
        const QString path = dataFolder() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Adds a picture through "Add a Background" and its file dialog.
    void addPicture(const QString& path)
    {
        // Set before the handler runs, since the handler asks for the file name during the call.
        m_messages->fileName = path;
        m_form->btnAddClick();
    }
    // QColor compares alpha as well, so the expected colours have to be opaque like the board's
    // pixels.
    QColor boardAt(int x, int y) const { return QColor::fromRgba(m_jong->m_bmpSaveBackground.pixel(x, y)); }

    std::unique_ptr<TMahJong_interface> m_jong;
    std::unique_ptr<TfrmJSelectBackground> m_form;
};

// Reopens the picker on four states of the engine: a built-in picture, a picture outside the
// stored category, a fixed colour and a custom colour. The fields are changed directly between
// openings, so the selection has to come from the engine and not from the previous form.
TEST_F(SelectBackground, OpensOnTheBackgroundInUse)
{
    TfrmJSelectBackground& f = open();
    EXPECT_EQ(f.windowTitle(), "Select Background");
    EXPECT_EQ(f.CurrentCategory(), "Orient");
    EXPECT_EQ(f.FSelectFolder, "Orient");
    EXPECT_EQ(f.FSelectText, "Antique Chinese Paper with Frame");
    EXPECT_EQ(f.FSelectNumber, indexOf("Antique Chinese Paper with Frame"));
    EXPECT_FALSE(f.pnlColor->isVisible());
    EXPECT_FALSE(f.btnDelete->isVisible());
    // Without the graphics packs the pictures at hand come first, then the pack's, each by name.
    QStringList texts;
    for (const TBackgroundEntry& entry : f.FslCardSets)
        texts << entry.sText;
    // "Ancient" sorts before "Antique", so one sort over the whole list would put the fortress
    // first. Its third place shows two runs, each sorted by itself.
    EXPECT_EQ(texts.mid(0, 3), QStringList({"Antique Chinese Paper with Frame", "Bamboo Clearing", "Ancient Chinese Fortress"}));
    EXPECT_EQ(texts.last(), "Yin Yang");

    // The category stored last does not hold the background in use: its own category opens.
    m_jong->m_iBackgroundBmp = 411;
    // Picture 411 belongs to "Nature", so this stored category contradicts the engine.
    setSetting("Preference", "Select_Background_Folder", "Textures");
    open();
    EXPECT_EQ(m_form->CurrentCategory(), "Nature");
    EXPECT_EQ(m_form->FSelectText, "Japanese Garden Bridge");

    m_jong->m_iBackgroundBmp = 0;
    // 4287421324 is 0xFF8CDB8C: opaque, red 140, green 219, blue 140. It is above the range of a
    // signed 32-bit integer. The picture number has to be 0 for the colour to count.
    m_jong->m_iBackgroundFixed = 4287421324.0;
    open();
    EXPECT_EQ(m_form->CurrentCategory(), "Colors");
    EXPECT_EQ(m_form->FSelectText, "Green");
    EXPECT_TRUE(m_form->pnlColor->isVisible());

    // With picture, fixed colour and custom colour all 0, the custom entry is the one selected.
    m_jong->m_iBackgroundFixed = 0;
    m_jong->m_iBackgroundCol = 0;
    open();
    EXPECT_EQ(m_form->FSelectText, "(Custom color)");
    // -16777201 is 0xFF00000F read as a signed number: opaque, with red and green 0 and blue 15.
    EXPECT_EQ(m_form->m_SfondoOldColore, -16777201.0) << "a custom colour of 0 starts dark";
}

// Follows two choices through OK. Picture, fixed colour and custom colour exclude one another, so
// choosing one kind also has to reset the settings of the others.
TEST_F(SelectBackground, FixedColourAndBuiltInPictureAreWrittenAndShown)
{
    open();
    choose("Colors", "Blue");
    m_form->btnOK->click();
    // 4281882300 is 0xFF3856BC: red 56, green 86, blue 188. A fixed colour is stored as an
    // unsigned decimal, unlike the custom colour in Background_Col2, which is stored signed.
    EXPECT_EQ(setting("Preference", "Background_Fixed_Col2"), "4281882300");
    EXPECT_EQ(setting("Preference", "Background_bmp"), "0");
    EXPECT_EQ(setting("Preference", "Background_Col2"), "0");
    EXPECT_EQ(setting("Preference", "Select_Background_Folder"), "Colors");
    EXPECT_EQ(m_jong->m_iBackgroundFixed, 4281882300.0);
    EXPECT_EQ(m_jong->m_iBackgroundBmp, 0);
    EXPECT_EQ(boardAt(100, 100), QColor::fromRgba(4281882300u)) << "the board shows it at once";

    // Plants leftovers of a player's picture and of a pack picture, so that the empty values
    // checked below prove that OK cleared them.
    setSetting("Preference", "Customized_Background", "/somewhere/old.png");
    setSetting("Preference", "Additional_Background", "b_old");
    open();
    EXPECT_EQ(m_form->CurrentCategory(), "Colors");
    choose("Nature", "Sky and Meadow");
    m_form->btnOK->click();
    EXPECT_EQ(setting("Preference", "Background_bmp"), "410");
    EXPECT_EQ(setting("Preference", "Background_Fixed_Col2"), "0");
    EXPECT_EQ(setting("Preference", "Customized_Background"), "");
    EXPECT_EQ(setting("Preference", "Additional_Background"), "");
    EXPECT_EQ(m_jong->m_iBackgroundBmp, 410);
    EXPECT_EQ(m_iUpdates > 0, true);
}

// "Exactly" is taken literally: the board is compared pixel by pixel and the settings file as a
// whole, so even an extra line written on the way out fails the test.
TEST_F(SelectBackground, CancelPutsTheOldBackgroundBackExactly)
{
    // The copy shares its pixels with the engine's picture until one of them is changed; painting
    // into the engine's picture then detaches it, and this one keeps the old pixels.
    const QImage before = m_jong->m_bmpSaveBackground;
    // Written before the file is read below, so this line is already part of the text that must
    // stay the same.
    setSetting("Preference", "Customized_Background", "");
    const QString settingsBefore = QString::fromLatin1(fnReadWholeFile(iniFile()));
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have two
    // different types, which the braced list could not hold together. The button and the window's
    // own close must have the same effect.
    for (const auto close : {+[](TfrmJSelectBackground& f) { f.btnCancel->click(); }, +[](TfrmJSelectBackground& f) { f.close(); }}) {
        open();
        choose("Colors", "Maroon");
        close(*m_form);
        EXPECT_FALSE(m_form->isVisible());
    }
    EXPECT_EQ(m_jong->m_iBackgroundBmp, 413);
    EXPECT_EQ(m_jong->m_iBackgroundFixed, 0.0);
    EXPECT_EQ(m_jong->m_bmpSaveBackground, before);
    EXPECT_EQ(QString::fromLatin1(fnReadWholeFile(iniFile())), settingsBefore);

    // With the random rotation on, Cancel does not pick another background either.
    m_jong->m_bRandomBackground = true;
    open();
    m_form->btnCancel->click();
    EXPECT_EQ(m_jong->m_iBackgroundBmp, 413);
    EXPECT_EQ(m_jong->m_bmpSaveBackground, before);
}

// While the rotation is on, a press and a double click each give the explanation, and neither
// selects nor closes.
TEST_F(SelectBackground, RandomRotationOnOnlyExplains)
{
    m_jong->m_bRandomBackground = true;
    open();
    const QString text = m_form->FSelectText;
    // The category does change to "Nature" and the entry is found there; it is the press on it
    // that is refused with the first message.
    choose("Nature", "Sky and Meadow");
    m_form->imgBrowseDblClick();
    const QString message = "To select a specific background, first disable the Random Favorites option.";
    // Two entries: the first from the press inside choose, the second from the double click.
    EXPECT_EQ(m_messages->messages, QStringList({message, message}));
    EXPECT_EQ(m_form->FSelectText, text);
    EXPECT_TRUE(m_form->isVisible());
}

TEST_F(SelectBackground, PackPicturesWithoutThePack)
{
    open();
    m_form->SelectCategory("Textures");
    settle();
    // Every entry shows the "available with the pack" picture.
    QImage expected;
    ASSERT_TRUE(fnAppResCaricaBmp(fnAppConfig()->m_hDllHandle, expected, "background_available_gp"));
    // Repeats the scaling and the pixel format the thumbnail is expected to have. Smooth scaling
    // blends neighbouring pixels, so another size or filter could give a different value at the
    // point compared.
    expected = expected.scaled(250, 156, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage grid = m_form->imgBrowse->grab().toImage();
    const QPoint at = m_form->CellOrigin(0);
    // The copy makes the coordinates relative to the cell, so the same point can be read in both
    // pictures. It assumes a device pixel ratio of 1, where the grabbed picture has one pixel for
    // each widget unit.
    EXPECT_EQ(grid.copy(QRect(at, QSize(250, 156))).pixel(125, 20), expected.pixel(125, 20));

    QString notice;
    ModalDriver driver;
    // Queued before the click, because OK opens the notice modally and does not return until it is
    // closed. The text is copied out while the window still exists.
    driver.then([&notice](QWidget* w) {
        notice = static_cast<TfrmJMoreGraphicsPackFull*>(w)->lblText->text();
        w->close();
    });
    choose("Textures", "Green Felt");
    m_form->btnOK->click();
    EXPECT_EQ(notice, "The selected Background is available in the free add-in Tessaline Graphics Pack.");
    // Closing the notice leads back to the picker, with the engine still on the old picture.
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_EQ(m_jong->m_iBackgroundBmp, 413);
}

// Differs from the test above in the index: as it lists the picture, OK gives no notice but tries
// to load it, and the failure comes up only then.
TEST_F(SelectBackground, PackPictureWhosePackCannotBeReadFallsBackOnTheBoard)
{
    // The index lists the picture but the pack's library is not there.
    ScopedGraphicsPacks packs(QString(), QStringLiteral("b_felt=Green Felt\r\n"));
    open();
    choose("Textures", "Green Felt");
    m_form->btnOK->click();
    EXPECT_EQ(setting("Preference", "Additional_Background"), "") << "the default replaced it";
    EXPECT_EQ(m_messages->messages,
              QStringList{"Error loading the Background: b_felt\nPlease install again Tessaline Graphics Pack"});
    EXPECT_EQ(m_jong->m_iBackgroundBmp, 413);
    EXPECT_FALSE(m_jong->m_bBackgroundAdditional);
}

// One pass through the life of the player's list: refused files, a first picture, two more, and a
// deletion in the middle. The steps build on one another, since the key numbers follow from what
// was added before.
TEST_F(SelectBackground, OwnPicturesAreCheckedAddedChosenAndDeleted)
{
    open();
    const QString red = writeData("red.png", pngOf(Qt::red));
    // The name ends in .png but the content is text, so a check by extension alone would let it
    // through.
    const QString notPicture = writeData("fake.png", "this is no picture");
    addPicture(notPicture);
    EXPECT_EQ(m_messages->messages, QStringList{"Image is not valid: " + notPicture});
    EXPECT_TRUE(C_CustomizedBackgrounds::Keys().isEmpty()) << "nothing stored";

    // A name the settings file could not hold is refused too, rather than kept as a name that leads nowhere.
    // So are a line break, which would end the stored line, and a blank at the start, which the
    // settings reader drops. The characters it cannot store are named (a control character and the
    // blank by their visible symbols), then the file on a line of its own.
    const struct {
        // The refused characters are listed once each, in the order they appear, with no-break
        // spaces between them. The first name has four letters before ".png", but its second and
        // fourth are the same, so the message shows three.
        QString name, refused;
    } refusals[] = {
        {QString::fromUtf8("\u0444\u043e\u0442\u043e.png"), QString::fromUtf8("\u0444\u00a0\u043e\u00a0\u0442")},
        {"two\nlines.png", QString::fromUtf8("\u240a")},
        {" blank.png", QString::fromUtf8("\u2423")},
    };
    for (const auto& refusal : refusals) {
        // The content is a proper PNG, so the name alone can be the reason for the refusal. The
        // file system has to accept a line break in a name, or writeData reports a failure here.
        const QString picture = writeData(refusal.name, pngOf(Qt::red));
        addPicture(picture);
        EXPECT_EQ(m_messages->messages.last(), "The file name holds characters that cannot be stored: " + refusal.refused + "\n" + picture);
        EXPECT_TRUE(C_CustomizedBackgrounds::Keys().isEmpty()) << refusal.name.toStdString();
    }

    addPicture(red);
    EXPECT_EQ(m_form->CurrentCategory(), "Customized");
    EXPECT_EQ(C_CustomizedBackgrounds::Keys(), QStringList{"Background000"});
    // The stored form is the file name, a blank, and the folder in brackets with its trailing
    // separator.
    EXPECT_EQ(setting("Customized backgrounds", "Background000"), "red.png (" + dataFolder() + ")");
    settle();
    choose("Customized", "Background000");
    EXPECT_TRUE(m_form->btnDelete->isVisible());
    m_form->btnOK->click();
    EXPECT_EQ(setting("Preference", "Customized_Background"), red);
    // Two settings describe the choice: the full path, and the key that ties it to its line in the
    // list.
    EXPECT_EQ(setting("Preference", "Customized_Background_Code"), "Background000");
    EXPECT_TRUE(m_jong->m_bBackgroundCustomized);
    // OK returns before the picture is decoded, so reading the board without this wait could still
    // find the old background.
    ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(10000)) << "decoded off the user-interface thread";
    EXPECT_EQ(boardAt(300, 300), QColor(Qt::red));

    // Reopened on the picture in use; three pictures, the middle one deleted.
    open();
    EXPECT_EQ(m_form->CurrentCategory(), "Customized");
    EXPECT_EQ(m_form->FSelectNumber, 0);
    // Becomes Background001, and blue.png after it Background002.
    addPicture(writeData("green.png", pngOf(Qt::green)));
    addPicture(writeData("blue.png", pngOf(Qt::blue)));
    choose("Customized", "Background001");
    // The answers are set again before each question. No has to leave all three entries, so that
    // the Yes below works on the same selection.
    m_messages->answers = {C_TMessageService::Answer::No};
    m_form->btnDeleteClick();
    EXPECT_EQ(C_CustomizedBackgrounds::Keys().size(), 3) << "No keeps it";
    m_messages->answers = {C_TMessageService::Answer::Yes};
    m_form->btnDeleteClick();
    EXPECT_EQ(m_messages->messages.last(), "Are you sure you want to delete this background?");
    EXPECT_EQ(C_CustomizedBackgrounds::Keys(), QStringList({"Background000", "Background001"}));
    EXPECT_TRUE(setting("Customized backgrounds", "Background000").startsWith("red.png"));
    // Blue moves down from 002 into the freed place, which leaves no gap in the numbering.
    EXPECT_TRUE(setting("Customized backgrounds", "Background001").startsWith("blue.png"));
    EXPECT_EQ(setting("Customized backgrounds", "Background002"), "<none>");
    // The selected entry is gone, and the one that took its number is not selected in its place;
    // Delete hides along with the selection.
    EXPECT_EQ(m_form->FSelectNumber, -1);
    EXPECT_FALSE(m_form->btnDelete->isVisible());
    EXPECT_TRUE(QFile::exists(dataFolder() + "green.png")) << "the picture file itself stays";
    m_form->btnCancel->click();
}

TEST_F(SelectBackground, AnOwnPictureAddedToAListWithAGapIsTheListsOnlyNewEntry)
{
    // A damaged list: the keys stop at the missing "Background000", so the one after it is not listed.
    setSetting("Customized backgrounds", "Background001", "hidden.jpg (/pictures/)");
    ASSERT_TRUE(C_CustomizedBackgrounds::Keys().isEmpty());
    QString sKey;
    ASSERT_TRUE(C_CustomizedBackgrounds::Add(dataFolder() + "red.png", sKey));
    // The new picture fills 000. If 001 still held its old text, counting would now run on and the
    // hidden entry would reappear, so Add has to end the list behind the new one.
    EXPECT_EQ(C_CustomizedBackgrounds::Keys(), QStringList{sKey}) << "the hidden entry does not come back";
    EXPECT_EQ(setting("Customized backgrounds", "Background001"), "<none>");

    // The list text of a picture leads back to it, in the root folder too.
    for (const QString& file : {QStringLiteral("/x.jpg"), QStringLiteral("/home/ann/2024 (summer)/beach.jpg")})
        EXPECT_EQ(TMahJong_graphic::fnTreeCustomBackgroundToFileName(C_CustomizedBackgrounds::TreeText(file)), file);
}

// The loss is met twice: quietly while the thumbnails load, and with a message once OK asks the
// board to show the picture.
TEST_F(SelectBackground, AMissingOwnPictureShowsAsMissingAndTheBoardFallsBack)
{
    open();
    const QString gone = writeData("gone.png", pngOf(Qt::yellow));
    addPicture(gone);
    // Removed only after it was added, because adding checks that the file is a picture.
    QFile::remove(gone);
    m_form->SelectCategory("Customized");
    settle();
    EXPECT_TRUE(m_messages->messages.isEmpty()) << "the thumbnail says it, no message";
    EXPECT_EQ(m_jong->m_iBackgroundBmp, 413) << "the board's background is left alone";
    choose("Customized", "Background000");
    m_form->btnOK->click();
    EXPECT_EQ(m_messages->messages, QStringList{"Customized background image not found: " + gone});
    EXPECT_FALSE(m_jong->m_bBackgroundCustomized);
    EXPECT_EQ(m_jong->m_iBackgroundBmp, 413);
    EXPECT_EQ(C_CustomizedBackgrounds::Keys(), QStringList{"Background000"}) << "the list keeps it";
}

// The chosen colour goes from the chooser to m_SfondoOldColore, and reaches the settings and the
// board with OK.
TEST_F(SelectBackground, CustomColourFromTheChooser)
{
    open();
    m_form->SelectCategory("Colors");
    ModalDriver driver;
    driver.then([](QWidget* w) {
        // The cast gives null when another window has opened, and the ASSERT then leaves the
        // lambda before the pointer is used.
        auto* chooser = dynamic_cast<TfrmSelectColor*>(w);
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentColor(QColor(10, 200, 30));
        chooser->accept();
    });
    m_form->btnCustomColor->click();
    // The field is a double that may be negative, and converting a negative double straight to an
    // unsigned type is undefined. Going through qint64 makes it wrap: -16070626 becomes
    // 4278896670, which is 0xFF0AC81E, or 10, 200, 30.
    EXPECT_EQ(QColor::fromRgba(quint32(qint64(m_form->m_SfondoOldColore))), QColor(10, 200, 30));
    choose("Colors", "(Custom color)");
    m_form->btnOK->click();
    // Stored as the signed value, here "-16070626".
    EXPECT_EQ(setting("Preference", "Background_Col2"), QString::number(qint32(QColor(10, 200, 30).rgba())));
    EXPECT_EQ(setting("Preference", "Background_bmp"), "0");
    EXPECT_EQ(boardAt(50, 50), QColor(10, 200, 30));
}

TEST_F(SelectBackground, CaptionsAreShortenedAndTheSizeIsKept)
{
    QImage canvas(300, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    C_BrowseImage captions(&painter);
    // Eighty wide letters are far beyond 250 pixels, while the caption in the next check fits and
    // has to come back unchanged.
    EXPECT_TRUE(fnShortenCaption(captions.FFont, QString(80, 'W'), 250).endsWith("..."));
    EXPECT_EQ(fnShortenCaption(captions.FFont, "Bamboo Clearing", 250), "Bamboo Clearing");
    painter.end();

    const QSize defaults = TfrmJSelectBackground::fnDefaultClientSize(1000, 800);
    // Comes to 510.
    EXPECT_EQ(defaults.height(), 2 * 214 + 32 + 58 - 8);
    EXPECT_GT(TfrmJSelectBackground::fnDefaultClientSize(1920, 1080).width(), defaults.width());
    open();
    // Moves the size away from the one it opened with, so the values read below cannot be an
    // untouched default.
    m_form->resize(m_form->width() + 40, m_form->height() + 30);
    m_form->btnCancel->click();
    const QString dpi = fnAppConfig()->Ini->StrDpi();
    // Cancel discards the background but still stores the size. The DPI is part of the key, so a
    // size kept at one screen scaling is not applied at another.
    EXPECT_EQ(setting("Preference", "Select_Background_ClientWidth_" + dpi).toInt(), m_form->width());
    EXPECT_EQ(setting("Preference", "Select_Background_ClientHeight_" + dpi).toInt(), m_form->height());
}

// Saves pictures of the picker in three categories and of the colour chooser, and checks each for
// the parts and colours it must show. The reference f stays valid because open() is not called
// again.
TEST_F(SelectBackground, Pictures)
{
    open();
    m_form->resize(940, 560);
    settle();
    TfrmJSelectBackground& f = *m_form;
    const QImage orient = savePicture(&f, "background_picker_orient");
    fnExpectPictureShows(orient, &f, {f.trvBackgrounds, f.scbImages, f.btnFavorites, f.btnAdd, f.btnOK, f.btnCancel});
    // Blank cells and captions would give few colours; more than 500 within the grid needs real
    // pictures.
    EXPECT_GT(fnDistinctColours(orient, fnPlaceInPicture(orient, &f, f.scbImages)), 500) << "the thumbnails drawn";

    f.show();
    f.SelectCategory("Colors");
    settle();
    const QImage colours = savePicture(&f, "background_picker_colors");
    fnExpectPictureShows(colours, &f, {f.scbImages, f.pnlColor, f.btnCustomColor, f.btnOK});
    // The swatches of the first fixed colours, in their colours.
    const QRect swatches = fnPlaceInPicture(colours, &f, f.scbImages);
    for (const char* name : {"Blue", "Green", "Maroon"}) {
        ASSERT_GE(indexOf(name), 0) << name;
        // dColour is a floating-point number holding the whole unsigned ARGB value, so it is
        // converted to QRgb before its channels can be read.
        const QColor colour = QColor::fromRgba(static_cast<QRgb>(f.FslCardSets.at(indexOf(name)).dColour));
        EXPECT_TRUE(fnShowsColour(colours, colour, swatches)) << name << " " << colour.name().toStdString();
    }

    f.show();
    addPicture(writeData("red.png", pngOf(QColor(180, 60, 40))));
    addPicture(writeData("missing.png", pngOf(Qt::gray)));
    // Leaves the list with one picture that loads and one that is missing, so the saved view shows
    // both kinds of thumbnail.
    QFile::remove(dataFolder() + "missing.png");
    f.SelectCategory("Customized");
    settle();
    choose("Customized", "Background000");
    settle();
    const QImage customized = savePicture(&f, "background_picker_customized");
    fnExpectPictureShows(customized, &f, {f.scbImages, f.btnAdd, f.btnDelete, f.btnOK});
    EXPECT_TRUE(fnShowsColour(customized, QColor(180, 60, 40), fnPlaceInPicture(customized, &f, f.scbImages))) << "the player's picture";
    f.show();
    f.btnCancel->click();

    TfrmSelectColor chooser(QColor(10, 120, 200));
    const QImage chooserPicture = savePicture(&chooser, "background_colour_chooser");
    fnExpectPictureShows(chooserPicture, &chooser, {});
    EXPECT_TRUE(fnShowsColour(chooserPicture, QColor(10, 120, 200), {}, 2)) << "the colour it opens with";
}
