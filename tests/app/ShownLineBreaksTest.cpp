// Messages that break a line show it: each one the program builds with a line break is raised through
// its real routine, and the message box's label breaks it there (word wrap aside).
#include "C_Files.h"
#include "TfrmJComments.h"
#include "MainWindowFixture.h"
#include "ReadableText.h"
#include "TApplicationPlayers.h"
#include "TPlayersList.h"

#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

namespace {

class ShownLineBreaks : public MainWindowFixture {
protected:
    // The lines the real message box's label gives the text when it does not wrap words.
    static int shownLines(const QString& text)
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tessaline"), text, QMessageBox::Ok);
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            return 0;
        label->setWordWrap(false);
        return label->sizeHint().height() / label->fontMetrics().lineSpacing();
    }
};

TEST_F(ShownLineBreaks, EveryMessageWithALineBreakShowsIt)
{
    // The redirection file cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir().mkpath(defaultFolder() + "fold.dat"));
    start();
    fnAppDestroy();
    ASSERT_TRUE(QDir(defaultFolder() + "fold.dat").removeRecursively());

    startProgram();
    // A random favourite without favourites.
    jong().fnPlayRandomGame(TMahJong_interface::kRandomFromFavorites);
    // A graphics-pack background that is not there.
    jong().m_bBackgroundAdditional = true;
    fnAppConfig()->Ini->WriteString("Preference", "Additional_Background", "bg_key");
    jong().fnCreateBackground(true);
    // Clearing the comments of a game.
    {
        TfrmJComments comments(jong(), fnAppConfig()->m_sDataFolder, QStringLiteral("Ann"));
        comments.tbClear->click();
    }
    // A stored player name that breaks the rules.
    TPlayersList players(*fnAppConfig()->Player);
    m_messages->messages << players.fnRenameRequest(QStringLiteral("B/ob"));

    QStringList broken;
    for (const QString& text : m_messages->messages)
        if (text.contains(QLatin1Char('\n')))
            broken << text;
    EXPECT_EQ(broken.size(), 5) << m_messages->messages.join(" | ").toStdString();
    for (const QString& text : m_messages->messages) {
        EXPECT_FALSE(text.contains(QLatin1Char('\r'))) << text.toStdString();
        if (text.contains(QLatin1Char('\n'))) {
            EXPECT_EQ(shownLines(text), 2) << text.toStdString();
        }
    }
}

// A message that lists characters names every one it refuses, and the message box never breaks the
// list across lines.
TEST_F(ShownLineBreaks, ListsOfCharactersAreWholeAndStayOnOneLine)
{
    startProgram();
    TPlayersList players(*fnAppConfig()->Player);
    const struct {
        QString sText;
        QString sRefused;
    } cases[] = {
        {TMahJong_Base::fnCustomGame_InvalidCharsText("Castle+East"), "+"},
        {TMahJong_Base::fnCustomGame_InvalidCharsText("Castle: East"), ":"},
        {players.fnRenameRequest("B/ob"), "/"},
        {players.fnRenameRequest("B+ob"), "+"},
    };
    const QString sLead = QStringLiteral("following characters: ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sText.toStdString());
        const qsizetype iFirst = c.sText.indexOf(sLead) + sLead.size();
        ASSERT_GE(iFirst, sLead.size());
        const qsizetype iEnd = c.sText.indexOf(QLatin1Char('\n'), iFirst);
        const qsizetype iLast = (iEnd < 0 ? c.sText.size() : iEnd) - 1;
        EXPECT_TRUE(c.sText.mid(iFirst, iLast - iFirst + 1).contains(c.sRefused)) << "the refused character is named";
        EXPECT_TRUE(fnShownOnOneLine(c.sText, iFirst, iLast));
    }
}

} // namespace
