/*
 * Checks the start-up news notice, the About box and the comments editor, each against the
 * settings and files of the test folder. The notice is modal, so its tests queue their answer in a
 * ModalDriver before opening it. The other two are built directly and driven through their widgets
 * or through events sent to them. Links are checked by the commands collected in m_launched. The
 * comments tests write a game's file first, build the editor, and then compare what is on disk
 * after it closes or switches games.
 */
#include "C_Files.h"
#include "C_WebAddresses.h"
#include "DialogFixture.h"
#include "TDlgLinkLabel.h"
#include "C_ProgramInfo.h"
#include "TfrmJAbout.h"
#include "TfrmJComments.h"
#include "TfrmNews.h"
#include "ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// ---------------------------------------------------------------- news notice

class NewsTest : public DialogFixture {
protected:
    // Runs the start-up notice; `answer` handles it when it shows. Whether it showed.
    bool showNews(const std::function<void(TfrmNews*)>& answer)
    {
        // The driver must exist before the blocking call below. With an empty answer nothing is
        // queued, so a notice that shows anyway is closed by the driver after about a second (200
        // ticks of 5 ms) and fails the test. With an answer given, a notice that stays away fails
        // it too.
        bool shown = false;
        ModalDriver driver;
        if (answer)
            driver.then([&](QWidget* w) {
                auto* notice = qobject_cast<TfrmNews*>(w);
                ASSERT_NE(notice, nullptr);
                shown = true;
                answer(notice);
            });
        fnShowFormNewsStartUp(iniFile(), "news.example", "face.example", "tweet.example");
        EXPECT_EQ(driver.unexpected(), 0);
        return shown;
    }
};

TEST_F(NewsTest, TickingTheBoxStopsTheNotice)
{
    // Case matters in this setting: the small "n" still lets the notice show, and only the capital
    // "N" written by the ticked box stops it.
    setSetting("Preference", "News_Question", "n");
    EXPECT_TRUE(showNews([](TfrmNews* n) { n->btnSend->click(); }));
    EXPECT_EQ(setting("Preference", "News_Question"), "n");
    EXPECT_EQ(setting("Preference", "News_First_Display"), "N");

    EXPECT_TRUE(showNews([](TfrmNews* n) {
        n->chkNotDisplay->setChecked(true);
        // The window is closed without its button, so the tick has to be saved on every way of
        // closing.
        n->close();
    }));
    EXPECT_EQ(setting("Preference", "News_Question"), "N");
    EXPECT_FALSE(showNews({}));
}

TEST_F(NewsTest, AFirstShowingHidesTheBox)
{
    setSetting("Preference", "News_First_Display", "Y");
    bool boxHidden = false;
    EXPECT_TRUE(showNews([&](TfrmNews* n) {
        // The state is read inside the handler, because the notice is gone once the blocking call
        // returns.
        boxHidden = n->chkNotDisplay->isHidden();
        n->btnSend->click();
    }));
    EXPECT_TRUE(boxHidden);
    // The box was hidden, so the player had no choice to make and none is stored. Only the mark of
    // the first showing changes, from "Y" to "N".
    EXPECT_EQ(setting("Preference", "News_Question"), "<none>");
    EXPECT_EQ(setting("Preference", "News_First_Display"), "N");
}

TEST_F(NewsTest, TextsAndLinks)
{
    TfrmNews notice("news.example", "face.example", "tweet.example");
    EXPECT_EQ(notice.windowTitle(), "Tessaline News");
    EXPECT_FALSE(notice.lblDesc1->text().contains("[Program_sw]"));
    // The count shows that the program name was put in at both places, where a single replacement
    // would leave one placeholder.
    EXPECT_EQ(notice.lblDesc1->text().count("Tessaline"), 2);
    EXPECT_EQ(notice.lblNewsletter->text(), "news.example");
    // Both the picture and the address open the address.
    for (TDlgLinkLabel* l : {notice.lblNewsletter, notice.Image5, notice.lblFacebook, notice.Image3, notice.lblTwitter, notice.Image4})
        emit l->clicked();
    EXPECT_EQ(m_launched, (QStringList{"xdg-open http://news.example", "xdg-open http://news.example", "xdg-open http://face.example",
                                       "xdg-open http://face.example", "xdg-open http://tweet.example", "xdg-open http://tweet.example"}));
}

// ---------------------------------------------------------------- About box

using AboutTest = DialogFixture;

TEST_F(AboutTest, TextsAndLinks)
{
    TfrmJAbout box(*m_engine, {});
    EXPECT_EQ(box.windowTitle(), "About Tessaline");
    EXPECT_EQ(box.lblVersion->text(), fnProgramVersionLine());
    EXPECT_TRUE(box.lblVersion->text().startsWith("Tessaline 2025 - Version " + fnProgramVersion() + " - Jun 1, 2025"));
    // No graphics pack in the test folder.
    EXPECT_EQ(box.lblGraphicsPack->text(), "Graphics Pack not installed.");
    // The line for an installed pack comes from a static function, so it can be checked although
    // the test folder has no pack.
    EXPECT_EQ(TfrmJAbout::fnGraphicsPackLine(true), "Graphics Pack installed: Yes");
    EXPECT_EQ(box.lblNewsletter->text(), "Free Newsletter sign up");
    for (TDlgLinkLabel* l : {box.lblWeb, box.lblNewsletter, box.lblFacebook, box.lblTwitter})
        emit l->clicked();
    EXPECT_EQ(m_launched, (QStringList{"xdg-open http://" + fnWebHomePage(), "xdg-open http://" + fnWebNewsletter(),
                                       "xdg-open http://" + fnWebFacebook(), "xdg-open http://" + fnWebTwitter()}));
    for (const QString& address : {fnWebHomePage(), fnWebNewsletter(), fnWebFacebook(), fnWebTwitter(), fnWebGraphicsPackDownload()})
        EXPECT_FALSE(address.contains("://")) << address.toStdString();
}

TEST_F(AboutTest, SoundAtTheFirstActivationOfEachBox)
{
    QStringList played;
    const auto play = [&](const QString& name, bool on) { played << name + (on ? "+on" : "+off"); };
    m_engine->m_bSounds_About = true;
    for (int box = 0; box < 2; ++box) {
        TfrmJAbout about(*m_engine, play);
        QEvent activate(QEvent::WindowActivate);
        // The event is sent directly, so no window needs to be shown. Two boxes get two
        // activations each, but only two sounds are expected: the note that the sound was played
        // belongs to the box, not to the program.
        QCoreApplication::sendEvent(&about, &activate);
        QCoreApplication::sendEvent(&about, &activate);
    }
    EXPECT_EQ(played, (QStringList{"sound_about+on", "sound_about+on"}));
}

// ---------------------------------------------------------------- comments editor

class CommentsTest : public DialogFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only leaves that function. This check stops here as
        // well, before m_engine is used.
        ASSERT_NO_FATAL_FAILURE(DialogFixture::SetUp());
        m_current = m_engine->fnGameNumToName(0);
        m_other = m_engine->fnGameNumToName(1);
        m_engine->m_sLayoutFileName = m_current;
        m_engine->m_bStartGame = true;
        m_engine->m_sShuffleNumber = QStringLiteral("0000000004242");
    }
    // The editor loads the current game's comments while it is being built, so a test must write
    // the file and set the engine's fields before calling this.
    std::unique_ptr<TfrmJComments> editor() { return std::make_unique<TfrmJComments>(*m_engine, dataFolder(), "Ann"); }
    // Despite the ending, the file holds plain UTF-8 text, which is why read and write can treat
    // it as a simple string.
    QString file(const QString& game) const { return dataFolder() + "Comments_" + game + ".rtf"; }
    QString read(const QString& game) const { return QString::fromUtf8(fnReadWholeFile(file(game))); }
    void write(const QString& game, const QString& text) const { ASSERT_TRUE(fnWriteFileAtomic(file(game), text.toUtf8())); }

    QString m_current;
    QString m_other;
};

TEST_F(CommentsTest, OpensOnTheCurrentGameAndSavesOnClose)
{
    write(m_current, "First line\nSecond \u00e9t\u00e9 \u2603\n");
    auto e = editor();
    EXPECT_EQ(e->windowTitle(), "Comments");
    EXPECT_EQ(e->cboGames->currentText(), m_current);
    // The final line break is dropped on loading and put back on saving. Without that pairing,
    // each open and close would add an empty line to the file.
    EXPECT_EQ(e->memComments->toPlainText(), QString::fromUtf8("First line\nSecond \u00e9t\u00e9 \u2603"));
    EXPECT_TRUE(e->tbGameNumber->isEnabled());
    e->memComments->appendPlainText("Third");
    e->show();
    e->btnClose->click();
    EXPECT_EQ(read(m_current), QString::fromUtf8("First line\nSecond \u00e9t\u00e9 \u2603\nThird\n"));
}

TEST_F(CommentsTest, TheToolBarAppendsLinesAtTheEnd)
{
    auto e = editor();
    e->tbPlayer->click();
    // The cursor is moved to the start on purpose: a tool button that inserted at the cursor would
    // put its line above the player's and fail the order below.
    QTextCursor start = e->memComments->textCursor();
    start.movePosition(QTextCursor::Start);
    e->memComments->setTextCursor(start);
    e->tbGameNumber->click();
    e->tbDateTime->click();
    const QStringList lines = e->memComments->toPlainText().split('\n');
    // The test stops on a wrong count, since the lines are then read by index. Three also means
    // that no empty line comes before the first entry.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "[Player: Ann]");
    EXPECT_EQ(lines[1], "[Game number = 0000000004242]");
    EXPECT_TRUE(lines[2].startsWith("[Date: ") && lines[2].contains(" - Time: ") && lines[2].endsWith("]"));
}

TEST_F(CommentsTest, SwitchingGamesSavesThePreviousOne)
{
    auto e = editor();
    e->memComments->setPlainText("About the current game");
    // Choosing another game saves the old text under the old name before the new one is loaded. In
    // the wrong order the comments would end up in the other game's file.
    e->cboGames->setCurrentText(m_other);
    EXPECT_EQ(read(m_current), "About the current game\n");
    EXPECT_EQ(e->m_sGameName, m_other);
    EXPECT_TRUE(e->memComments->toPlainText().isEmpty());
    // The shuffle number belongs to the current game only.
    EXPECT_FALSE(e->tbGameNumber->isEnabled());
    e->cboGames->setCurrentText(m_current);
    EXPECT_TRUE(e->tbGameNumber->isEnabled());
    EXPECT_EQ(e->memComments->toPlainText(), "About the current game");
    // The other game had no comments and still has no file.
    EXPECT_FALSE(fnFileExists(file(m_other)));
}

TEST_F(CommentsTest, GameNumberNeedsARunningGame)
{
    m_engine->m_bStartGame = false;
    EXPECT_FALSE(editor()->tbGameNumber->isEnabled());
}

TEST_F(CommentsTest, ClearAsksThenTheEmptyTextDeletesTheFile)
{
    write(m_current, "Old notes\n");
    auto e = editor();
    e->show();
    m_messages->answers = {C_TMessageService::Answer::Cancel};
    e->tbClear->click();
    EXPECT_EQ(m_messages->messages, QStringList{"Delete all comments for the game:\n" + m_current + "?"});
    EXPECT_EQ(e->memComments->toPlainText(), "Old notes");
    m_messages->answers = {C_TMessageService::Answer::Ok};
    e->tbClear->click();
    EXPECT_TRUE(e->memComments->toPlainText().isEmpty());
    // Clear empties only the text field. The file stays until Close saves, and saving an empty
    // text removes it.
    EXPECT_TRUE(fnFileExists(file(m_current)));
    e->btnClose->click();
    EXPECT_FALSE(fnFileExists(file(m_current)));

    // A game without comments: Clear and Close write nothing.
    auto again = editor();
    again->show();
    m_messages->answers = {C_TMessageService::Answer::Ok};
    again->tbClear->click();
    again->btnClose->click();
    EXPECT_FALSE(fnFileExists(file(m_current)));
}

TEST_F(CommentsTest, EscapeSavesTheCloseBoxDoesNot)
{
    {
        auto e = editor();
        e->show();
        e->memComments->setPlainText("Dropped");
        // close() stands for the title bar's close box, which drops the text. Only the Close
        // button and Escape save it.
        e->close();
        EXPECT_FALSE(e->isVisible());
        EXPECT_FALSE(fnFileExists(file(m_current)));
    }
    auto e = editor();
    e->show();
    e->memComments->setPlainText("Kept");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(e.get(), &escape);
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(read(m_current), "Kept\n");
}

TEST_F(CommentsTest, FileNameKeepsTheGameNameAndStaysInTheDataFolder)
{
    auto e = editor();
    // The double blank and the one at the end stay as they are, so two games whose names differ
    // only in blanks keep separate files.
    EXPECT_EQ(e->fnCommentsFileName("My  Game "), dataFolder() + "Comments_My  Game .rtf");
    // A name with path separators gives an empty file name instead of a path that leads out of the
    // data folder. An empty game name is treated the same way.
    EXPECT_TRUE(e->fnCommentsFileName("../x/y").isEmpty());
    EXPECT_TRUE(e->fnCommentsFileName("").isEmpty());
}

TEST_F(CommentsTest, WithoutACurrentGameTheFirstGameIsShown)
{
    // The name is cleared before the editor is built, because the game to show is chosen at that
    // moment.
    m_engine->m_sLayoutFileName.clear();
    auto e = editor();
    EXPECT_EQ(e->cboGames->currentIndex(), 0);
    EXPECT_EQ(e->m_sGameName, e->cboGames->itemText(0));
}

} // namespace
