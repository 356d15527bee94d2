// The player-picture chooser: its pictures and groups, importing a picture file, deleting the player's
// own pictures, and the id it hands back; reached from the players dialog.
#include "C_Files.h"
#include "C_PictureLoader.h"
#include "C_TCoverFlowStrip.h"
#include "DialogFixture.h"
#include "ModalDriver.h"
#include "TfrmPlayers.h"
#include "TSelectPlayerFlow.h"
#include "TfrmSelectImageFlow.h"
#include "WaitFor.h"

#include <QDir>
#include <QDirIterator>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

class PlayerPictureChooser : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The program's folder holds the resource library.
        C_TApplication::SetArguments({qEnvironmentVariable("TESSALINE_TEST_BIN") + "/Tessaline"});
    }
    QString imagesFolder() const { return dataFolder() + "Player Images/"; }
    QString picture(const QString& path, QSize size, QColor colour = Qt::darkCyan)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    TfrmSelectImageFlow& open(const QString& sImage)
    {
        m_chooser = std::make_unique<TSelectPlayerFlow>(sImage);
        form().show();
        QApplication::processEvents();
        return form();
    }
    TfrmSelectImageFlow& form() { return *m_chooser->frmSelectImageFlow; }
    // The chooser opened over an owner window, as the players' dialog opens it; not painted yet.
    TfrmSelectImageFlow& openOverOwner()
    {
        m_owner = std::make_unique<QWidget>();
        m_owner->resize(1000, 700);
        m_owner->show();
        m_chooser = std::make_unique<TSelectPlayerFlow>("stnd_00009", m_owner.get());
        form().show();
        return form();
    }
    // The middle cover a little above its centre, in the pixels of a picture of `in`.
    static QPoint middleCover(C_TCoverFlowStrip& strip, const QWidget& in)
    {
        return strip.mapTo(&in, QPoint(strip.width() / 2, strip.height() / 2 - strip.height() / 10)) * in.devicePixelRatioF();
    }
    // The card a cover shows while its picture is on its way.
    static constexpr QColor kCard{0x2A, 0x1C, 0x18};
    QStringList groups()
    {
        QStringList names;
        for (int i = 0; i < form().lbGroups->count(); ++i)
            names << form().lbGroups->item(i)->text();
        return names;
    }
    // What lies in the data folder: every file with its bytes.
    QMap<QString, QByteArray> dataFiles() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(dataFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, fnReadWholeFile(path));
        }
        return files;
    }

    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<TSelectPlayerFlow> m_chooser;
};

} // namespace

TEST_F(PlayerPictureChooser, OpensOnThePlayersPictureAmongTheStandardOnes)
{
    picture(imagesFolder() + "01001.png", QSize(240, 200));
    TfrmSelectImageFlow& w = open("stnd_00007");
    EXPECT_EQ(w.windowTitle(), "Select Player");
    EXPECT_EQ(w.btnOK->text(), "Select");
    EXPECT_EQ(groups(), QStringList({"All Images", "Women", "Men", "Fantasy", "Others", "My Images"}));
    EXPECT_EQ(w.SelectedGroup(), "All Images");
    EXPECT_EQ(w.fImagesDisplayed.size(), 15) << "every standard picture and no imported one";
    EXPECT_FALSE(w.fImagesDisplayed.contains("01001"));
    EXPECT_EQ(w.fImageSelected, "player00007");
    EXPECT_EQ(w.CoverIndex, 2);
    EXPECT_TRUE(w.lblImageName->text().isEmpty()) << "picture names are not shown";
    EXPECT_TRUE(w.RectangleImportImage->isVisible());
    EXPECT_FALSE(w.btnDeleteImportedImage->isEnabled());
    w.Viewport3D1->FinishAnimations();
    QDir().mkpath(QStringLiteral(TESSALINE_TEST_OUTPUT));
    EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(TESSALINE_TEST_OUTPUT "/player_chooser.png")));
    // The id handed back names the kind of picture.
    w.TrackBar1->setValue(9);
    EXPECT_EQ(m_chooser->SelectedImageId(), "stnd_00014");

    // The player's own picture opens on "My Images".
    open("cust_01001");
    EXPECT_EQ(form().SelectedGroup(), "My Images");
    EXPECT_EQ(form().fImagesDisplayed, QStringList({"01001"}));
    EXPECT_TRUE(form().btnDeleteImportedImage->isEnabled());
    EXPECT_EQ(m_chooser->SelectedImageId(), "cust_01001");
}

TEST_F(PlayerPictureChooser, AnImportedPictureIsStoredShrunkAndChosen)
{
    TfrmSelectImageFlow& w = open("stnd_00009");
    m_messages->fileName = picture(m_home.path() + "/photos/me.png", QSize(1000, 500), Qt::red);
    w.btnImportImage->click();
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('|').toStdString();
    ASSERT_TRUE(fnFileExists(imagesFolder() + "01001.png"));
    EXPECT_EQ(QImage(imagesFolder() + "01001.png").size(), QSize(240, 120));
    EXPECT_EQ(setting("Preference", "Dir_Player_Image"), m_home.path() + "/photos");
    EXPECT_EQ(w.SelectedGroup(), "My Images");
    EXPECT_EQ(w.fImageSelected, "01001");
    EXPECT_TRUE(w.btnDeleteImportedImage->isEnabled());
    w.btnOK->click();
    EXPECT_TRUE(m_chooser->fBtnOKClicked);
    EXPECT_EQ(m_chooser->SelectedImageId(), "cust_01001");
}

TEST_F(PlayerPictureChooser, AFileThatIsNotAPictureIsRefusedAndNothingChangesOnDisk)
{
    const QString fake = m_home.path() + "/photos/notes.png";
    QDir().mkpath(m_home.path() + "/photos");
    ASSERT_TRUE(fnWriteFileAtomic(fake, "this is not a picture"));
    TfrmSelectImageFlow& w = open("stnd_00009");
    const QMap<QString, QByteArray> before = dataFiles();
    for (const QString& file : {fake, m_home.path() + "/photos/face.gif"}) {
        m_messages->messages.clear();
        m_messages->fileName = file;
        w.btnImportImage->click();
        EXPECT_EQ(m_messages->messages, QStringList({"File is not valid."})) << file.toStdString();
    }
    EXPECT_EQ(dataFiles(), before);
    EXPECT_FALSE(fnDirExists(imagesFolder()));
    EXPECT_EQ(w.SelectedGroup(), "All Images");
    EXPECT_EQ(w.fImageSelected, "player00009");
    // A cancelled file dialog changes nothing either.
    m_messages->fileName.clear();
    w.btnImportImage->click();
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(PlayerPictureChooser, DeletingAnOwnPictureAsksFirst)
{
    picture(imagesFolder() + "01001.png", QSize(100, 120));
    picture(imagesFolder() + "01002.png", QSize(100, 120), Qt::yellow);
    TfrmSelectImageFlow& w = open("cust_01001");
    ASSERT_TRUE(w.btnDeleteImportedImage->isEnabled());
    m_messages->answers = {C_TMessageService::Answer::No};
    w.btnDeleteImportedImage->click();
    EXPECT_EQ(m_messages->messages, QStringList({TSelectPlayerFlow::kDeleteQuestion}));
    EXPECT_EQ(TSelectPlayerFlow::kDeleteQuestion, "Are you sure you want to delete the selected image? ?");
    EXPECT_TRUE(fnFileExists(imagesFolder() + "01001.png"));

    m_messages->answers = {C_TMessageService::Answer::Yes};
    w.btnDeleteImportedImage->click();
    EXPECT_FALSE(fnFileExists(imagesFolder() + "01001.png"));
    EXPECT_TRUE(fnFileExists(imagesFolder() + "01002.png"));
    EXPECT_EQ(w.fImagesDisplayed, QStringList({"01002"}));
    EXPECT_EQ(w.fImageSelected, "01002");
    EXPECT_EQ(w.fSelImageList.IndexOf("01001"), -1);

    m_messages->answers = {C_TMessageService::Answer::Yes};
    w.btnDeleteImportedImage->click();
    EXPECT_TRUE(w.fImagesDisplayed.isEmpty());
    EXPECT_FALSE(w.btnDeleteImportedImage->isEnabled()) << "nothing left to delete";
}

TEST_F(PlayerPictureChooser, ThePlayersDialogTakesThePictureChosen)
{
    C_TIniFile ini(iniFile());
    ini.WriteString("Users", "User001", "Ann");
    ini.WriteString("Users", "Image001", "stnd_00009");
    ASSERT_TRUE(ini.UpdateFile());
    TPlayersDialogActions actions;
    actions.SelectPicture = [](const QString& sImage, const std::function<QStringList(const QString&)>& fnPlayersUsing) {
        return SelectPlayerFlow_ShowModal(sImage, QApplication::activeModalWidget(), fnPlayersUsing);
    };
    int iUpdates = 0;
    actions.UpdatePlayerImage = [&iUpdates] { ++iUpdates; };
    TfrmPlayers dialog(players(), actions);
    // Shown without its own modal loop, so only the chooser is answered.
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    ASSERT_TRUE(dialog.tbPicture->isEnabled());
    const QImage before = dialog.imgPlayer->pixmap().toImage();

    ModalDriver driver;
    // Closed without choosing: the picture stays.
    driver.then([](QWidget* w) { w->close(); });
    dialog.tbPicture->click();
    EXPECT_EQ(dialog.List().fnPlayerDataGet("Ann"), "stnd_00009");

    driver.then([](QWidget* w) {
        auto* chooser = qobject_cast<TfrmSelectImageFlow*>(w);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->fImageSelected, "player00009");
        chooser->lbGroups->setCurrentRow(2);
        ASSERT_EQ(chooser->SelectedGroup(), "Men");
        chooser->btnOK->click();
    });
    // A double-click on the picture opens the chooser as "Picture" does.
    const QPointF at = dialog.imgPlayer->rect().center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, dialog.imgPlayer->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.imgPlayer, &dbl);
    EXPECT_EQ(dialog.List().fnPlayerDataGet("Ann"), "stnd_00011");
    EXPECT_NE(dialog.imgPlayer->pixmap().toImage(), before) << "the dialog shows the new picture";

    dialog.btnClose->click();
    EXPECT_EQ(setting("Users", "Image001"), "stnd_00011");
    EXPECT_EQ(iUpdates, 1) << "the picture window is refreshed";
}

TEST_F(PlayerPictureChooser, PicturesAreReadOnAWorkerWithACardShowingUntilTheyCome)
{
    C_TCoverFlowStrip& strip = *openOverOwner().Viewport3D1;
    strip.FinishAnimations();
    // Its card when first drawn, then its picture.
    const QPoint middle = middleCover(strip, strip);
    EXPECT_EQ(strip.grab().toImage().pixelColor(middle), kCard);
    // The decoded picture is still scaled into its cover on the strip's own pool and handed over queued.
    ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(10000));
    QImage shown;
    EXPECT_TRUE(waitFor([&] {
        strip.FinishAnimations();
        shown = strip.grab().toImage();
        return shown.pixelColor(middle) != kCard;
    })) << "the card is still showing";
    shown.save(QStringLiteral(TESSALINE_TEST_OUTPUT "/player_chooser_pictures.png"));
}

// The loader can answer for a cover before the window first paints it: the window, opened over its
// owner, shows that cover's card until the cover's face is made, not the frame of a picture that
// cannot be read.
TEST_F(PlayerPictureChooser, APictureComingBeforeTheFirstPaintShowsTheCardUntilItsCoverIsMade)
{
    TfrmSelectImageFlow& w = openOverOwner();
    C_TCoverFlowStrip& strip = *w.Viewport3D1;
    QImage picture(320, 208, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    strip.FinishAnimations();
    // The loader's answer for the middle cover, before the window has drawn it.
    strip.SetPicture(QStringLiteral("player00009"), picture);
    // In the window's picture; the cover's face is handed over through the event loop, so this paint
    // comes before it.
    const QPoint middle = middleCover(strip, w);
    EXPECT_EQ(w.grab().toImage().pixelColor(middle), kCard) << "not the card of a cover whose face is on its way";
    EXPECT_TRUE(waitFor([&] {
        strip.FinishAnimations();
        return w.grab().toImage().pixelColor(middle) != kCard;
    })) << "the picture never replaced the card";
}
