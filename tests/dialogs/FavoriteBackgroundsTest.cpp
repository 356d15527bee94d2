// The favourite-backgrounds window: the list (pictures of every kind, no colours, sorted), the marks
// read from the favourites file (all on without one, or with a damaged one), what OK writes, Select All
// and Clear all, and Cancel keeping both files and the setting.
#include "C_CustomizedBackgrounds.h"
#include "C_Files.h"
#include "C_PictureLoader.h"
#include "C_TIniFile.h"
#include "DialogFixture.h"
#include "TMahJong_interface.h"
#include "TfrmJFavoriteBackgrounds.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// Holds one engine object and the window opened last, which refers to it. The tests compare the
// window with the two files on disk, the favourites and the state of the rotation.
class FavoriteBackgrounds : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        m_jong = std::make_unique<TMahJong_interface>();
    }
    void TearDown() override
    {
        // The window was given a reference to the engine object, so it goes first, then the engine
        // object, and the base fixture's clean-up comes last.
        m_form.reset();
        m_jong.reset();
        DialogFixture::TearDown();
    }
    TfrmJFavoriteBackgrounds& open()
    {
        // Opening again replaces the window, so references from an earlier open() are dead from
        // here on. The list is filled before fnFormCreate runs.
        m_form = std::make_unique<TfrmJFavoriteBackgrounds>(*m_jong, QColor(0xFB, 0xFB, 0xF9));
        m_form->fnAddTreeViewItems();
        m_form->fnFormCreate();
        return *m_form;
    }
    QListWidgetItem* item(const QString& text)
    {
        // Null when no row has exactly this text. The tests use the result directly, so they must
        // pass a name that is listed.
        const auto found = m_form->trvBackgrounds->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    QString config() const { return dataFolder() + "rnd_cfg.dat"; }
    QString state() const { return dataFolder() + "rnd_read.dat"; }
    QString favourite(const QString& key) { return C_TIniFile(config()).ReadString("Backgrounds", key, "<none>"); }

    std::unique_ptr<TMahJong_interface> m_jong;
    std::unique_ptr<TfrmJFavoriteBackgrounds> m_form;
};

TEST_F(FavoriteBackgrounds, FirstRunListsEveryPictureTicked)
{
    // Has to be stored before open() builds the list. This picture is the last 1 in the sum of 29
    // below.
    setSetting("Customized backgrounds", "Background000", "photo.jpg (/pictures/)");
    TfrmJFavoriteBackgrounds& f = open();
    EXPECT_EQ(f.windowTitle(), "Favorite Backgrounds");
    EXPECT_EQ(f.size(), QSize(716, 457));
    EXPECT_FALSE(f.chkRandomFavorites->isChecked());
    QStringList texts;
    for (const TFavoriteBackground& entry : f.Backgrounds()) {
        texts << entry.sText;
        EXPECT_TRUE(entry.bFavorite) << entry.sText.toStdString();
    }
    EXPECT_EQ(texts.size(), 11 + 9 + 8 + 1);
    EXPECT_FALSE(texts.contains("Blue")) << "colours are never favourites";
    EXPECT_TRUE(texts.contains("photo.jpg (/pictures/)"));
    QStringList sorted = texts;
    // Sorting a copy without regard to case checks the order without spelling out the names.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(texts, sorted);
    // The first row is previewed before anything is clicked. The title ends in a space.
    EXPECT_EQ(f.grpPreview->title(), texts.first() + " ");
    f.trvBackgrounds->setCurrentItem(item("Sky and Meadow"));
    EXPECT_EQ(f.grpPreview->title(), "Sky and Meadow ");
    EXPECT_FALSE(f.imgBackground->pixmap().isNull());
}

TEST_F(FavoriteBackgrounds, OkWritesEveryEntryAndStartsTheRotationAfresh)
{
    // The rotation file starts with content, so that its being emptied by OK can be seen.
    fnWriteFileAtomic(state(), "Bamboo Clearing\n");
    TfrmJFavoriteBackgrounds& f = open();
    item("Bamboo Clearing")->setCheckState(Qt::Unchecked);
    f.chkRandomFavorites->setChecked(true);
    f.btnOK->click();
    // A stored value is the mark, y or n, then a space and a number that may be negative.
    EXPECT_EQ(favourite("Bamboo Clearing"), "n 412");
    EXPECT_EQ(favourite("Sky and Meadow"), "y 410");
    EXPECT_EQ(favourite("Tao Symbol"), "y -103");
    // Unticked rows are written as well, marked n, so there are as many keys as rows.
    EXPECT_EQ(C_TIniFile(config()).ReadSection("Backgrounds").size(), f.trvBackgrounds->count());
    EXPECT_TRUE(QFile::exists(state()));
    // QFile reports size 0 for a missing file too, hence the check for existence before it.
    EXPECT_EQ(QFile(state()).size(), 0);
    EXPECT_EQ(setting("Preference", "Random_Background"), "Y");
    EXPECT_TRUE(m_jong->m_bRandomBackground);

    // Reopened, the marks come back.
    open();
    EXPECT_EQ(item("Bamboo Clearing")->checkState(), Qt::Unchecked);
    EXPECT_EQ(item("Sky and Meadow")->checkState(), Qt::Checked);
    // Read through m_form, because f still refers to the window that the second open() replaced.
    EXPECT_TRUE(m_form->chkRandomFavorites->isChecked());
}

TEST_F(FavoriteBackgrounds, ClearAllLeavesTheRendererNoFavourite)
{
    TfrmJFavoriteBackgrounds& f = open();
    // Used up in order: the first click on Clear all is declined, the second confirmed.
    m_messages->answers = {C_TMessageService::Answer::No, C_TMessageService::Answer::Yes};
    f.btnClearAll->click();
    EXPECT_EQ(item("Yin Yang")->checkState(), Qt::Checked) << "No changes nothing";
    f.btnClearAll->click();
    EXPECT_EQ(m_messages->messages, QStringList({"Clear all favorites?", "Clear all favorites?"}));
    f.chkRandomFavorites->setChecked(true);
    f.btnOK->click();
    for (const TFavoriteBackground& entry : f.Backgrounds())
        EXPECT_TRUE(favourite(entry.sText).startsWith("n ")) << entry.sText.toStdString();

    // The rotation then finds nothing and keeps to the default picture.
    m_jong->m_iScreenWidth = 800;
    m_jong->m_iScreenHeight = 600;
    // Starts from a number other than 413, so that ending on 413 shows the call changed it.
    m_jong->m_iBackgroundBmp = 410;
    m_jong->fnRandomBackGround();
    EXPECT_EQ(m_jong->m_iBackgroundBmp, 413);
}

TEST_F(FavoriteBackgrounds, CancelKeepsEverythingEvenAfterSelectAll)
{
    TfrmJFavoriteBackgrounds& f0 = open();
    // Saves one row unticked, so that Select All has something to change. With all rows ticked
    // already, a save on Cancel could write the same bytes and go unnoticed.
    item("Bamboo Clearing")->setCheckState(Qt::Unchecked);
    f0.btnOK->click();
    const QByteArray configBefore = fnReadWholeFile(config());
    // Written after the OK above, which would have emptied it.
    fnWriteFileAtomic(state(), "Sky and Meadow\n");
    const QString randomBefore = setting("Preference", "Random_Background");

    TfrmJFavoriteBackgrounds& f = open();
    m_messages->answers = {C_TMessageService::Answer::Yes};
    f.btnSelectAll->click();
    EXPECT_EQ(item("Bamboo Clearing")->checkState(), Qt::Checked);
    f.chkRandomFavorites->setChecked(true);
    f.btnCancel->click();
    EXPECT_TRUE(f.m_bBtnCancel);
    EXPECT_EQ(fnReadWholeFile(config()), configBefore);
    EXPECT_EQ(fnReadWholeFile(state()), "Sky and Meadow\n");
    EXPECT_EQ(setting("Preference", "Random_Background"), randomBefore);
    // The ticked box reached neither the stored setting nor the engine object.
    EXPECT_FALSE(m_jong->m_bRandomBackground);
}

TEST_F(FavoriteBackgrounds, ADamagedFileReadsAsAllFavouritesAndIsWrittenAnew)
{
    QByteArray garbage;
    // 37 and 256 share no factor, so the bytes run through all 256 values, zero and line breaks
    // included, and start over after each 256.
    for (int i = 0; i < 2000; ++i)
        garbage += char((i * 37) % 256);
    // The section header lacks its closing bracket, so the n entry behind it must not count as a
    // mark.
    ASSERT_TRUE(fnWriteFileAtomic(config(), garbage + "\n[Backgrounds\nBamboo Clearing=n 412"));
    TfrmJFavoriteBackgrounds& f = open();
    EXPECT_EQ(item("Sky and Meadow")->checkState(), Qt::Checked);
    f.btnOK->click();
    EXPECT_EQ(favourite("Sky and Meadow"), "y 410");
    // The damage is passed over without a message to the player.
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('|').toStdString();
}

TEST_F(FavoriteBackgrounds, ADeletedOwnPictureStaysUntilTheNextSave)
{
    setSetting("Customized backgrounds", "Background000", "a.jpg (/p/)");
    setSetting("Customized backgrounds", "Background001", "b.jpg (/p/)");
    open().btnOK->click();
    // Both own pictures are stored with the same number, so the key text is what tells them apart.
    EXPECT_EQ(favourite("a.jpg (/p/)"), "y -102");
    // Takes the picture off the customised list; the favourites file stays as it is until the next
    // OK.
    ASSERT_TRUE(C_CustomizedBackgrounds::Delete("Background000"));
    EXPECT_EQ(favourite("a.jpg (/p/)"), "y -102") << "still there";
    open().btnOK->click();
    // OK writes the section from the rows now listed, so a key without a row disappears.
    EXPECT_EQ(favourite("a.jpg (/p/)"), "<none>");
    EXPECT_EQ(favourite("b.jpg (/p/)"), "y -102");
}

TEST_F(FavoriteBackgrounds, Picture)
{
    TfrmJFavoriteBackgrounds& f = open();
    item("Bamboo Clearing")->setCheckState(Qt::Unchecked);
    f.trvBackgrounds->setCurrentItem(item("Japanese Garden Bridge"));
    // Its thumbnail is made off this thread.
    ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(10000));
    // Once the loader is idle, events queued for this thread still have to be handled before the
    // picture is taken.
    QApplication::processEvents();
    const QImage picture = savePicture(&f, "favorite_backgrounds");
    fnExpectPictureShows(picture, &f, {f.trvBackgrounds, f.grpPreview, f.imgBackground, f.chkRandomFavorites, f.btnSelectAll, f.btnOK});
    EXPECT_EQ(f.grpPreview->title(), "Japanese Garden Bridge ");
    // The chosen background itself, not an empty frame.
    EXPECT_GT(fnDistinctColours(picture, fnPlaceInPicture(picture, &f, f.imgBackground)), 200);
}
