// The player's own background pictures in the running program: shown without holding up the window,
// refused with the reason when too large, added once, kept on OK without a change; the favourite ticks
// of any picture come back as they were set, and the random rotation draws only pictures it can show.
#include "C_CustomizedBackgrounds.h"
#include "C_Files.h"
#include "C_PictureLoader.h"
#include "C_TPictureWidget.h"
#include "PictureLoaderHold.h"
#include "ProgramFixture.h"
#include "WaitFor.h"
#include "engine/QtTestPrinters.h"
#include "ScopedGraphicsPacks.h"
#include "TfrmJFavoriteBackgrounds.h"
#include "TfrmJSelectBackground.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSemaphore>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The two test colours lie far apart: their channels differ by 170, 10 and 170, together 350,
// while near() accepts less than 24. One can never pass for the other.
const QColor kRed(200, 30, 30);
const QColor kBlue(30, 40, 200);

// Records a failure with the class name when another window came, and gives null in that case.
TfrmJSelectBackground* picker(QWidget* w)
{
    auto* form = dynamic_cast<TfrmJSelectBackground*>(w);
    EXPECT_NE(form, nullptr) << w->metaObject()->className();
    return form;
}

TfrmJFavoriteBackgrounds* favourites(QWidget* w)
{
    auto* form = dynamic_cast<TfrmJFavoriteBackgrounds*>(w);
    EXPECT_NE(form, nullptr) << w->metaObject()->className();
    return form;
}

// A null point stands for the middle of the widget. QPoint(0, 0) is null too, so this helper
// cannot click the very corner. Pending events are processed afterwards, so that the effects of
// the click are there for the next line.
void click(QWidget* widget, QPoint at = QPoint())
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    QApplication::processEvents();
}

// The tick box of a row of the favourites list, where the view's style draws it.
QRect tickBox(QListWidget* list, QListWidgetItem* item)
{
    // Scrolling comes first, because the row's rectangle depends on the scroll position and a row
    // out of view could not be clicked.
    list->scrollToItem(item);
    const QRect row = list->visualItemRect(item);
    const QStyle* style = list->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list);
    // The box sits one margin in from the left and is centred on the row. With a margin of 3, a
    // centre at y 10 and an indicator 14 high, it starts at x 3 and y 3.
    return QRect(row.left() + margin, row.center().y() - height / 2, width, height);
}

// Finds a row by its full text and expects exactly one, so a picture listed twice is reported as
// well as a missing one. The result is null when there is none, which callers check before using
// it.
QListWidgetItem* row(TfrmJFavoriteBackgrounds* form, const QString& text)
{
    const auto found = form->trvBackgrounds->findItems(text, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return found.value(0);
}

} // namespace

class OwnPicturesInProgram : public ProgramFixture {
protected:
    QString writePicture(const QString& relative, QColor colour, QSize size = QSize(640, 400), const char* format = "PNG")
    {
        const QString path = m_home.path() + "/Pictures/" + relative;
        // The relative name may contain a folder, such as 2024=summer, which has to exist before
        // the picture is saved.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        // The format argument decides the encoding, not the extension: without one, a name ending
        // in .jpg still gets PNG data.
        EXPECT_TRUE(picture.save(path, format)) << path.toStdString();
        return path;
    }
    // A valid PNG of that size at one bit a pixel, cheap however large.
    QString writeLargePicture(const QString& name, QSize size)
    {
        const QString path = m_home.path() + "/Pictures/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        // At one bit a pixel, 9000 x 6000 takes about 6.75 million bytes in memory; at 32 bits it
        // would take 216 million.
        QImage picture(size, QImage::Format_Mono);
        picture.fill(1);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
    // The text under which a picture is listed: the file name, then its folder in brackets with a
    // closing slash, as in red.png (/home/Pictures/).
    static QString treeText(const QString& path)
    {
        const QFileInfo info(path);
        return info.fileName() + " (" + info.absolutePath() + "/)";
    }
    // The player's own pictures, as the background picker stores them.
    void ownPictures(const QStringList& paths)
    {
        // Keys follow the order of the paths, so the first picture is Background000 and the second
        // Background001. Tests that name a code rely on this order.
        std::vector<std::pair<QString, QString>> values;
        for (int i = 0; i < paths.size(); ++i)
            values.push_back({"Customized backgrounds/" + C_CustomizedBackgrounds::KeyOf(i), treeText(paths.at(i))});
        writeSettings(values);
    }
    // What the board shows on screen, at a corner no tile reaches.
    QColor boardCorner() { return window().imgMain->grab().toImage().pixelColor(4, 4); }
    // Adds up the differences of the three channels. The margin allows for small shifts from JPEG
    // and scaling: (200, 30, 30) and (195, 35, 28) differ by 12 and count as the same.
    static bool near(QColor a, QColor b) { return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24; }
    // Builds the expected refusal. The limit is 8192 x 4096 = 33554432 pixels, written with the
    // locale's digit grouping, so the expected text follows the machine's locale.
    static QString tooLarge(const QString& first, QSize size)
    {
        return first + "\nIt is " + QString::number(size.width()) + " x " + QString::number(size.height()) + " pixels; at most "
               + QLocale().toString(33554432LL) + " pixels are accepted (8192 x 4096, for example).";
    }
};

// Texts an INI key would not give back as they are: an "=" in the folder, a first "[" or ";", two
// names equal but for case; and one it would.
TEST_F(OwnPicturesInProgram, FavouriteTicksComeBackAsTheyWereSet)
{
    const QStringList files = {writePicture("2024=summer/photo.jpg", kRed), writePicture("[draft].png", kRed), writePicture(";old.png", kRed),
                               writePicture("Photo.png", kRed), writePicture("photo.png", kBlue), writePicture("beach.png", kBlue)};
    ownPictures(files);
    startPlaying();
    // Unticked on the way out; every row starts ticked.
    const QStringList unticked = {treeText(files[0]), treeText(files[1]), treeText(files[2]), treeText(files[4]), treeText(files[5]),
                                  "Sky and Meadow"};
    QStringList listed;
    for (const QString& file : files)
        listed << treeText(file);
    listed << "Sky and Meadow" << "Bamboo Clearing";

    ModalDriver driver;
    // The favourites window opens from the picker and returns to it, so the picker is handled
    // again in the last step.
    driver.then([](QWidget* w) { click(picker(w)->btnFavorites); })
        .then([&](QWidget* w) {
            TfrmJFavoriteBackgrounds* form = favourites(w);
            for (const QString& text : unticked) {
                QListWidgetItem* item = row(form, text);
                ASSERT_NE(item, nullptr);
                click(form->trvBackgrounds->viewport(), tickBox(form->trvBackgrounds, item).center());
                // Checked right after the click: if the computed box position missed, the test
                // stops here and does not blame the storing of the ticks.
                ASSERT_EQ(item->checkState(), Qt::Unchecked) << "the click on the tick box untick it: " << text.toStdString();
            }
            click(form->btnOK);
        })
        .then([](QWidget* w) { click(picker(w)->btnCancel); });
    runCommand("mnuSelectBackground");

    // Opened again: each row as it was left, on the screen too.
    QMap<QString, Qt::CheckState> states;
    QMap<QString, QImage> boxes;
    ModalDriver again;
    again.then([](QWidget* w) { click(picker(w)->btnFavorites); })
        .then([&](QWidget* w) {
            TfrmJFavoriteBackgrounds* form = favourites(w);
            QListWidget* list = form->trvBackgrounds;
            // A highlighted or focused row is drawn differently. Without a current row or
            // selection, the boxes can be compared as pictures.
            list->setCurrentIndex(QModelIndex());
            list->clearSelection();
            for (const QString& text : listed) {
                QListWidgetItem* item = row(form, text);
                ASSERT_NE(item, nullptr);
                states[text] = item->checkState();
                const QRect box = tickBox(list, item);
                boxes[text] = list->viewport()->grab(box).toImage();
            }
            click(form->btnCancel);
        })
        .then([](QWidget* w) { click(picker(w)->btnCancel); });
    runCommand("mnuSelectBackground");

    // Two built-in pictures serve as patterns for a ticked and an unticked box, and the other rows
    // are compared with them.
    const QImage tickedBox = boxes.value("Bamboo Clearing");
    const QImage untickedBox = boxes.value("Sky and Meadow");
    // If both patterns looked alike, the comparisons below would prove nothing.
    ASSERT_NE(tickedBox, untickedBox);
    for (const QString& text : listed) {
        const bool bTicked = !unticked.contains(text);
        EXPECT_EQ(states.value(text), bTicked ? Qt::Checked : Qt::Unchecked) << text.toStdString();
        EXPECT_EQ(boxes.value(text), bTicked ? tickedBox : untickedBox) << "shown as " << (bTicked ? "ticked: " : "unticked: ") << text.toStdString();
    }
}

// The key noted for the picture chosen last in the picker names another picture, or none, while the
// rotation has put the red one on the board.
TEST_F(OwnPicturesInProgram, OkWithoutAChangeLeavesTheBackgroundAsItIs)
{
    const QString red = writePicture("red.png", kRed);
    const QString blue = writePicture("blue.png", kBlue);
    // Red is Background000 and blue is Background001, so the noted code points to blue in two
    // cases and to nothing in the other, while the board shows red.
    const struct {
        const char* code;
        bool bRotation;
    } cases[] = {{"Background001", false}, {"", false}, {"Background001", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("code ") + c.code + (c.bRotation ? ", rotation on" : ", rotation off"));
        ownPictures({red, blue});
        writeSettings({{"Preference/Customized_Background", red},
                       {"Preference/Customized_Background_Code", c.code},
                       {"Preference/Background_bmp", "0"},
                       {"Preference/Random_Background", "N"}});
        // Blue is the ticked favourite and red is not. If OK made the rotation draw again, the
        // board would turn blue and the test would notice.
        fnWriteFileAtomic(defaultFolder() + "rnd_cfg.dat",
                          ("[Backgrounds]\n" + treeText(blue) + "=y -102\n" + treeText(red) + "=n -102\n").toLatin1());
        startPlaying();
        // The picture is decoded in the background, so the board turns red some time after the
        // start.
        ASSERT_TRUE(waitFor([this] { return near(boardCorner(), kRed); }));
        if (c.bRotation) {
            // Rotation is switched on after the start, so that the start itself shows red and does
            // not draw a favourite. Both the running value and the stored one are set, to keep
            // them in agreement.
            jong().m_bRandomBackground = true;
            fnAppConfig()->Ini->WriteBool("Preference", "Random_Background", true);
        }
        {
            ModalDriver driver;
            driver.then([](QWidget* w) { click(picker(w)->btnOK); });
            runCommand("mnuSelectBackground");
        }
        // The board is red already, so looking at once would pass even if OK had asked for another
        // picture. Waiting for the loader and then processing events gives a wrong picture time to
        // arrive.
        ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(10000));
        QApplication::processEvents();
        EXPECT_TRUE(near(boardCorner(), kRed)) << boardCorner().name().toStdString();
        EXPECT_EQ(setting("Preference", "Customized_Background"), red);
        EXPECT_EQ(m_messages->messages, QStringList());
        // The program is taken down completely, so that the next case starts from its own
        // settings.
        closeProgram();
        fnAppDestroy();
        // No held game: the next start opens on the game picker as the first did.
        QFile::remove(defaultFolder() + "stat_e01.dat");
    }
}

TEST_F(OwnPicturesInProgram, APictureAlreadyListedIsChosenNotAddedAgain)
{
    const QString red = writePicture("red.png", kRed);
    startPlaying();
    ModalDriver driver;
    driver.then([&](QWidget* w) {
        TfrmJSelectBackground* form = picker(w);
        // This is the file the program receives when it asks the player for one. It stays set, so
        // the second click on Add offers the same picture.
        m_messages->fileName = red;
        click(form->btnAdd);
        // The thumbnail must be there before the first image is taken; otherwise its arrival, and
        // not the frame, could make the two images differ.
        ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(10000));
        QApplication::processEvents();
        // Covers the first cell with a border for the frame: 20 pixels more on the left, right and
        // top, and 10 at the bottom.
        const QRect frame(form->CellOrigin(0) - QPoint(20, 20), QSize(TfrmJSelectBackground::kThumbWidth + 40, TfrmJSelectBackground::kCellHeight + 30));
        const QImage before = form->imgBrowse->grab(frame).toImage();
        EXPECT_EQ(form->FSelectNumber, -1) << "adding chooses nothing";

        click(form->btnAdd);
        EXPECT_EQ(C_CustomizedBackgrounds::Keys(), QStringList{"Background000"}) << "listed once";
        EXPECT_EQ(form->CurrentCategory(), "Customized");
        EXPECT_EQ(form->FSelectText, "Background000");
        EXPECT_NE(form->imgBrowse->grab(frame).toImage(), before) << "the entry is framed as chosen";
        click(form->btnOK);
    });
    runCommand("mnuSelectBackground");
    EXPECT_TRUE(waitFor([this] { return near(boardCorner(), kRed); })) << "the picture chosen is the background";
    EXPECT_EQ(m_messages->messages, QStringList());
}

TEST_F(OwnPicturesInProgram, APictureTooLargeIsRefusedWithItsSizeAndTheLargestAccepted)
{
    // 9000 x 6000 is 54000000 pixels, above the limit of 33554432.
    const QSize size(9000, 6000);
    const QString large = writeLargePicture("large.png", size);
    // As the background in use at the start.
    writeSettings({{"Preference/Customized_Background", large}, {"Preference/Background_bmp", "0"}});
    startPlaying();
    // The refusal comes during the start, and the board falls back to a built-in background
    // instead of keeping the customized one.
    EXPECT_EQ(m_messages->messages, QStringList{tooLarge("Image is not valid: " + large, size)});
    EXPECT_FALSE(jong().m_bBackgroundCustomized);
    EXPECT_EQ(jong().m_iBackgroundBmp, 413);

    // Added in the background picker.
    m_messages->messages.clear();
    {
        ModalDriver driver;
        driver.then([&](QWidget* w) {
            TfrmJSelectBackground* form = picker(w);
            m_messages->fileName = large;
            click(form->btnAdd);
            // A refused picture must not leave an entry behind in the list.
            EXPECT_TRUE(C_CustomizedBackgrounds::Keys().isEmpty());
            click(form->btnCancel);
        });
        runCommand("mnuSelectBackground");
    }
    EXPECT_EQ(m_messages->messages, QStringList{tooLarge("Image is not valid: " + large, size)});

    // Imported as a player's picture.
    m_messages->messages.clear();
    C_TApplication::SetArguments({binFolder() + "/Tessaline"});
    withPlayerPictureChooser([&](TfrmSelectImageFlow* chooser) {
        m_messages->fileName = large;
        click(chooser->btnImportImage);
        chooser->close();
    });
    // The player's picture has a first line of its own, without the path, but the size and the
    // limit are worded as for a background.
    EXPECT_EQ(m_messages->messages, QStringList{tooLarge("File is not valid.", size)});
}

// With the favourites as they first are (every picture, the graphics pack's among them) and no pack
// installed, new games draw only pictures that can be shown.
TEST_F(OwnPicturesInProgram, TheRotationDrawsOnlyPicturesItCanShow)
{
    const QString green = writePicture("green.png", Qt::darkGreen);
    const QString gone = writePicture("gone.png", Qt::yellow);
    // The file is written and then removed, so the stored list names a picture that can no longer
    // be loaded. The rotation has to pass over it.
    QFile::remove(gone);
    ownPictures({green, gone});
    startPlaying();
    {
        ModalDriver driver;
        driver.then([](QWidget* w) { click(picker(w)->btnFavorites); })
            .then([](QWidget* w) {
                TfrmJFavoriteBackgrounds* form = favourites(w);
                // Clicks near the left edge, where the tick box is. The middle of the widget may
                // lie beyond its text, where a click would not count.
                click(form->chkRandomFavorites, QPoint(8, form->chkRandomFavorites->height() / 2));
                ASSERT_TRUE(form->chkRandomFavorites->isChecked());
                click(form->btnOK);
            })
            .then([](QWidget* w) { click(picker(w)->btnOK); });
        runCommand("mnuSelectBackground");
    }
    ASSERT_TRUE(jong().m_bRandomBackground);
    // The draw is random, so one game would say little. Sixteen games give the unusable pictures
    // many chances to turn up.
    for (int game = 0; game < 16; ++game) {
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, 0, jong().fnCurrentPlayer(), QString()));
        landDeal();
        EXPECT_FALSE(jong().m_bBackgroundAdditional) << "no pack is installed";
        if (jong().m_bBackgroundCustomized) {
            // Of the player's two pictures just green still has a file, so it is the one allowed
            // whenever a customized background was drawn.
            EXPECT_EQ(setting("Preference", "Customized_Background"), green);
        }
    }
    EXPECT_EQ(m_messages->messages, QStringList());

    // A pack that lists the picture but cannot give it: the message names the picture.
    ScopedGraphicsPacks packs(QString(), QStringLiteral("b_felt=Green Felt\r\n"));
    // With Green Felt as the single favourite, the next game has to draw it and run into the
    // failure.
    fnWriteFileAtomic(defaultFolder() + "rnd_cfg.dat", "[Backgrounds]\nGreen Felt=y -103\n");
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, 0, jong().fnCurrentPlayer(), QString()));
    landDeal();
    EXPECT_EQ(m_messages->messages, QStringList{"Error loading the Background: b_felt\nPlease install again Tessaline Graphics Pack"});
    EXPECT_EQ(jong().m_iBackgroundBmp, 413);
}

// A large picture of the player's is decoded off the user-interface thread: the window goes on with
// the background it had, and the picture comes when it is ready, decoded at the size it is shown.
TEST_F(OwnPicturesInProgram, ALargePictureIsShownWithoutHoldingUpTheWindow)
{
    // 3000 x 2000 is 6000000 pixels, well within the limit, so the picture is accepted and merely
    // takes time to decode.
    const QString photo = writePicture("photo.jpg", kBlue, QSize(3000, 2000), "JPG");
    ownPictures({photo});
    startPlaying();
    const QColor before = boardCorner();
    // The board must not look blue beforehand, or the later wait for blue would succeed at once.
    ASSERT_FALSE(near(before, kBlue));

    // The workers are kept busy until the test lets them go.
    QSemaphore hold;
    C_PictureLoader& loader = C_PictureLoader::Instance();
    // Two held jobs occupy the loader, so the photo's requests queue behind them and the waiting
    // state can be observed without relying on timing.
    fnHoldPictureLoader(hold, {"test|held-1", "test|held-2"});

    ModalDriver driver;
    driver
        .then([](QWidget* w) {
            TfrmJSelectBackground* form = picker(w);
            form->SelectCategory("Customized");
            QApplication::processEvents();
            click(form->btnFavorites);
        })
        .then([&](QWidget* w) {
            TfrmJFavoriteBackgrounds* form = favourites(w);
            QListWidgetItem* item = row(form, treeText(photo));
            ASSERT_NE(item, nullptr);
            // The first 40 pixels of the row are left out, so that the click selects the row and
            // does not toggle its tick box.
            const QRect text = form->trvBackgrounds->visualItemRect(item).adjusted(40, 0, 0, 0);
            click(form->trvBackgrounds->viewport(), text.center());
            ASSERT_EQ(form->trvBackgrounds->currentItem(), item);
            const QPoint middle = form->imgBackground->rect().center();
            // Proves that the window opened and answered the click while the photo was still
            // undecoded.
            EXPECT_FALSE(near(form->imgBackground->grab().toImage().pixelColor(middle), kBlue)) << "not decoded yet";
            QDir().mkpath(TESSALINE_PROGRAM_PICTURES);
            form->grab().save(QString(TESSALINE_PROGRAM_PICTURES) + "/favourite-backgrounds-waiting.png");
            // Frees one of the two held jobs. That is enough for the preview here and for the
            // thumbnail in the next step, while the other job stays held.
            hold.release(1);
            EXPECT_TRUE(waitFor([&] { return near(form->imgBackground->grab().toImage().pixelColor(middle), kBlue); }))
                << "the preview fills in";
            form->grab().save(QString(TESSALINE_PROGRAM_PICTURES) + "/favourite-backgrounds-own.png");
            click(form->btnCancel);
        })
        .then([&](QWidget* w) {
            TfrmJSelectBackground* form = picker(w);
            // A point well inside the first cell, used both to watch for the thumbnail and to
            // click on it.
            const QPoint cell = form->CellOrigin(0) + QPoint(60, 60);
            EXPECT_TRUE(waitFor([&] { return near(form->imgBrowse->grab().toImage().pixelColor(cell), kBlue); })) << "its thumbnail";
            // The workers are busy again while the board's picture is asked for.
            fnHoldPictureLoader(hold, {"test|held-3", "test|held-4"});
            click(form->imgBrowse, cell);
            click(form->btnOK);
        });
    runCommand("mnuSelectBackground");
    // The choice is recorded at once, although the picture itself is still waiting in the loader.
    EXPECT_TRUE(jong().m_bBackgroundCustomized);
    EXPECT_TRUE(near(boardCorner(), before)) << "the board goes on with the background it had";

    QDir().mkpath(TESSALINE_PROGRAM_PICTURES);
    window().grab().save(QString(TESSALINE_PROGRAM_PICTURES) + "/own-background-waiting.png");
    // Four jobs were held in all and one was let go earlier, so three remain: held-2, held-3 and
    // held-4.
    hold.release(3);
    EXPECT_TRUE(waitFor([this] { return near(boardCorner(), kBlue); })) << "the picture comes when it is ready";
    window().grab().save(QString(TESSALINE_PROGRAM_PICTURES) + "/own-background.png");
    // The board is painted in device pixels. On a display with a ratio of 2, a client width of
    // 1000 needs a picture 2000 wide.
    const qreal ratio = window().imgMain->devicePixelRatioF();
    const QSize shown(qRound(jong().m_iWindowClientWidth * ratio), qRound(jong().fnGetBackgroundHeight() * ratio));
    const std::optional<QImage> decoded = loader.Result(C_PictureLoader::FileKey(photo, shown));
    // The key joins the path with the size asked for, so a result under this key shows that the
    // board requested exactly this size and not the full 3000 x 2000.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), shown) << "decoded at the size it is shown";
}
