// The two bookmark questions, asked over the main window with the program's own message boxes: they
// carry the information sign, and OK and Cancel do what they say.
#include "Dlg_Icons.h"
#include "ProgramLookFixture.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using BookmarkQuestions = ProgramLookFixture;

TEST_F(BookmarkQuestions, CarryTheInformationSign)
{
    startLooking();
    QStringList asked;
    std::vector<QPixmap> signs;
    auto answer = [&](QMessageBox::StandardButton button) {
        // The button is captured by value because the step runs after answer has returned; asked
        // and signs outlive the driver and are filled by reference.
        return [&, button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            asked << box->text();
            signs.push_back(box->iconPixmap());
            box->grab().save(QStringLiteral(TESSALINE_PROGRAM_PICTURES "/bookmark_question.png"));
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        };
    };
    QDir().mkpath(QStringLiteral(TESSALINE_PROGRAM_PICTURES));
    withWidgetMessages([&] {
        ModalDriver driver;
        // The steps are queued before the commands run, one per box and in order: Ok meets the
        // insert question, Cancel the go-to question.
        driver.then(answer(QMessageBox::Ok)).then(answer(QMessageBox::Cancel));
        runCommand("mnuInsertBookmark");
        runCommand("mnuGotoBookmark");
    })();
    EXPECT_EQ(asked, QStringList({"Insert bookmark?", "Go to bookmark?"}));
    EXPECT_FALSE(jong().m_sBookMark_FileName.isEmpty()) << "OK inserted the bookmark";
    ASSERT_EQ(signs.size(), 2u);
    for (const QPixmap& shown : signs) {
        ASSERT_FALSE(shown.isNull());
        // Rendered at the logical size and pixel ratio of the shown pixmap, so that the images can
        // match pixel for pixel: a 64 pixel pixmap at ratio 2 is compared with a 32 by 32 icon at
        // ratio 2.
        const QPixmap information = fnDlgIcon(TDlgIcon::Information).pixmap(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio());
        EXPECT_TRUE(shown.toImage() == information.toImage()) << "the information sign";
    }
}
