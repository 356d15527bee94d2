// What the player reads and sees on every window: the caption exactly as built (Qt adds nothing),
// one version in the caption and the About box, every window opened centred over the main window
// (unless it keeps a place of its own) and dressed in the program's look. Pictures of the windows go
// to the build folder for a look by eye.
#include "C_ProgramInfo.h"
#include "C_TMessages.h"
#include "C_TProgramStyle.h"
#include "C_TWidgetMessageService.h"
#include "C_TWindowPlacement.h"
#include "Dlg_Icons.h"
#include "TfrmJAbout.h"
#include "J_ProgramSetup.h"
#include "TfrmMsgAdviceOKCancel.h"
#include "ProgramLookFixture.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

namespace {

const QRgb kParchment = qRgb(0xf3, 0xec, 0xdc);

struct TOpened {
    QString sClass;
    QString sTitle;
    QRect frame;
    QImage picture;
    // The ground of each push button (not the flat, label-like ones), taken inside its edge.
    std::vector<std::pair<QString, QRgb>> buttonGrounds;
};

// The deep red of the program's buttons (its gradient, pressed and disabled shades alike), not the
// stock grey or a white button.
bool isProgramButtonRed(QRgb rgb)
{
    return qRed(rgb) > qGreen(rgb) + 40 && qRed(rgb) > qBlue(rgb) + 40;
}

} // namespace

class ProgramLook : public ProgramLookFixture {
protected:
    // Runs what opens a modal window, and takes the window's place and picture before closing it.
    TOpened open(const QString& sName, const std::function<void()>& fnOpen)
    {
        TOpened opened;
        ModalDriver driver;
        driver.then([&opened, sName](QWidget* w) {
            QApplication::processEvents();
            opened = {QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), w->frameGeometry(), w->grab().toImage(), {}};
            for (QPushButton* button : w->findChildren<QPushButton*>()) {
                const QString role = button->property("statRole").toString();
                if (!button->isVisibleTo(w) || button->isFlat() || role == "page" || role == "link" || role == "tab")
                    continue;
                const QPoint inside = button->mapTo(w, QPoint(4, button->height() / 2));
                opened.buttonGrounds.emplace_back(button->text(), opened.picture.pixel(inside));
            }
            const QString folder = QStringLiteral(TESSALINE_PROGRAM_PICTURES "/");
            QDir().mkpath(folder);
            EXPECT_TRUE(opened.picture.save(folder + sName + QStringLiteral(".png"))) << sName.toStdString();
            w->close();
        });
        fnOpen();
        return opened;
    }

    // Where a window of that frame should open: centred over the main window, inside the screen.
    QPoint expectedPlace(const QRect& frame) const
    {
        const QRect area = m_window->screen()->availableGeometry();
        const QPoint centre = m_window->frameGeometry().center();
        return {std::clamp(centre.x() - frame.width() / 2, area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                std::clamp(centre.y() - frame.height() / 2, area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()))};
    }
};

TEST_F(ProgramLook, CaptionIsBuiltOnceAndQtAddsNothingToIt)
{
    startLooking();
    EXPECT_EQ(window().windowTitle(), "Tessaline v1.2  [Standard]");
    // No display name of the program's own: Qt's caption suffix follows the application name,
    // which a window title that ends with it does not get again.
    QApplication::setApplicationName("Another");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Another");
    jong().fnEndGame();
    jong().fnAfterEndGame();
    EXPECT_EQ(window().windowTitle(), "Tessaline v1.2");
}

TEST_F(ProgramLook, AboutBoxAndCaptionShowTheOneVersion)
{
    startLooking();
    QString sVersionLine;
    ModalDriver driver;
    driver.then([&sVersionLine](QWidget* w) {
        sVersionLine = qobject_cast<TfrmJAbout*>(w)->lblVersion->text();
        w->close();
    });
    window().mnuAboutMacOS->trigger();
    EXPECT_EQ(fnProgramVersion(), "1.2");
    EXPECT_TRUE(window().windowTitle().startsWith("Tessaline v" + fnProgramVersion() + "  ["));
    EXPECT_TRUE(sVersionLine.contains(" - Version " + fnProgramVersion() + " - ")) << sVersionLine.toStdString();
}

TEST_F(ProgramLook, WindowsOpenCentredOverTheMainWindowInTheProgramsLook)
{
    startLooking();
    ASSERT_NE(m_placement, nullptr);
    C_TMenu& menu = *fnMenu();
    const QString folder = fnAppConfig()->m_sDataFolder;
    const std::vector<std::pair<QString, std::function<void()>>> windows = {
        {"no_more_matches", [&menu] { menu.NoMoreMoves_ShowForm(); }},
        {"game_won", [&menu] { menu.GameWon_ShowForm(); }},
        {"memory_totals", [&menu] { menu.MemoryTotals_ShowForm(); }},
        {"hold_and_exit", [&menu] { menu.HoldAndExit_ShowForm(); }},
        {"advice", [folder] { fnMsgAdviceOKCancel("If one or more \"Shuffles\" are done...", "Msg_info_Shuffle", folder + "cnfg.dat", true); }},
        {"message", withWidgetMessages([] { Util1::fnMsg("Your video card's display is 800 x 600\nYou can't play: Kite"); })},
        {"question", withWidgetMessages([] { fnMessageService().Question("Restart this game?\nGame number: 1234567890123", true); })},
        {"open_file", withWidgetMessages([folder] { fnMessageService().OpenFileName("Open a saved game", folder, "Tessaline Games (*.mjg)"); })},
        {"save_file", withWidgetMessages([folder] { fnMessageService().SaveFileName("Save game", folder, "Tessaline Games (*.mjg)"); })},
        {"players", [&menu] { menu.Players_ShowForm(); }},
        {"about", [&menu] { menu.About_ShowForm(); }},
        {"comments", [&menu] { menu.Comments_ShowForm(); }},
        {"game_number", [&menu] { menu.SelectAGameNumber_ShowForm(); }},
        {"statistics", [&menu] { menu.Statistics_ShowForm(); }},
        {"hi_scores", [&menu] { menu.HiScores_ShowForm(1, 0, QString(), -1); }},
        {"log", [&menu] {
             bool bPlayGame = false;
             menu.LogStatistics_ShowForm(bPlayGame);
         }},
        {"clear_values", [&menu] { menu.ClearStatistics_ShowForm(); }},
        {"add_favorite", [&menu] { menu.AddFavorites_ShowForm(); }},
        {"organize_favorites", [&menu] { menu.OrganizeFavorites_ShowForm(); }},
    };
    for (const auto& [name, fnOpen] : windows) {
        SCOPED_TRACE(name.toStdString());
        const TOpened opened = open(name, fnOpen);
        ASSERT_FALSE(opened.picture.isNull());
        EXPECT_EQ(opened.frame.topLeft(), expectedPlace(opened.frame)) << opened.sClass.toStdString();
        EXPECT_FALSE(opened.sTitle.startsWith(' ')) << opened.sTitle.toStdString();
        // The ground of every window (but the hi-scores, framed by the pickers' red bars) is the
        // program's parchment, not the stock grey; every button is the program's red one.
        if (name != "hi_scores") {
            EXPECT_EQ(opened.picture.pixel(1, opened.picture.height() - 2), kParchment) << opened.sClass.toStdString();
        }
        for (const auto& [sButton, ground] : opened.buttonGrounds)
            EXPECT_TRUE(isProgramButtonRed(ground)) << "\"" << sButton.toStdString() << "\" is " << QColor(ground).name().toStdString();
    }
}

TEST_F(ProgramLook, FileDialogColumnsAreWideEnoughForWhatTheyShow)
{
    startLooking();
    const QString folder = fnAppConfig()->m_sDataFolder;
    QFile file(folder + "My longest game of the whole evening.mjg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto previous = fnSetMessageService(std::make_shared<C_TWidgetMessageService>());
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* details = w->findChild<QTreeView*>();
        ASSERT_NE(details, nullptr);
        for (int i = 0; i < 20 && details->model()->rowCount(details->rootIndex()) < 2; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        const QHeaderView* header = details->header();
        int total = 0;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            total += header->sectionSize(i);
            const std::string heading = header->model()->headerData(i, Qt::Horizontal).toString().toStdString();
            EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i)) << heading;
            // What the column shows is not cut either (the name column holds its icon too).
            for (int row = 0; row < details->model()->rowCount(details->rootIndex()); ++row) {
                const QString text = details->model()->index(row, i, details->rootIndex()).data().toString();
                EXPECT_GE(header->sectionSize(i), details->fontMetrics().horizontalAdvance(text) + (i == 0 ? 20 : 0)) << heading << ": " << text.toStdString();
            }
        }
        EXPECT_LE(total, details->viewport()->width()) << "no column pushed out of sight";
        QDir().mkpath(QStringLiteral(TESSALINE_PROGRAM_PICTURES));
        EXPECT_TRUE(w->grab().save(QStringLiteral(TESSALINE_PROGRAM_PICTURES "/open_file_details.png")));
        w->close();
    });
    fnMessageService().OpenFileName("Open a saved game", folder, "Tessaline Games (*.mjg)");
    fnSetMessageService(previous);
}

TEST_F(ProgramLook, PickersOpenCentredOverTheMainWindowAndThenWhereTheyWereLeft)
{
    startLooking();
    const std::vector<std::pair<QString, std::function<void()>>> pickers = {
        {"Select_Game", [] { fnMenu()->SelectSolitaire_ShowForm(); }},
        {"Select_Tile_Set", [] {
             bool bNewGame = false;
             fnMenu()->SelectTiles_ShowForm(bNewGame);
         }},
    };
    for (const auto& [sKeys, fnOpen] : pickers) {
        SCOPED_TRACE(sKeys.toStdString());
        const TOpened first = open(sKeys.toLower() + "_first", fnOpen);
        EXPECT_EQ(first.frame.topLeft(), expectedPlace(first.frame));
        // A place the player left it at on the screen is kept.
        const QRect area = m_window->screen()->availableGeometry();
        const QPoint left = area.topLeft() + QPoint(std::min(7, area.width() - first.frame.width()), std::min(5, area.height() - first.frame.height()));
        fnAppConfig()->Ini->WriteInteger("Preference", sKeys + "_Left", left.x());
        fnAppConfig()->Ini->WriteInteger("Preference", sKeys + "_Top", left.y());
        const TOpened again = open(sKeys.toLower() + "_again", fnOpen);
        EXPECT_EQ(again.frame.topLeft(), left);
    }
}

TEST_F(ProgramLook, MessageBoxesShowTheProgramsSigns)
{
    startLooking();
    const auto previous = fnSetMessageService(std::make_shared<C_TWidgetMessageService>());
    const std::vector<std::pair<TDlgIcon, std::function<void()>>> boxes = {
        {TDlgIcon::Information, [] { Util1::fnMsg("Your video card's display is 800 x 600\nYou can't play: Kite"); }},
        {TDlgIcon::Question, [] { fnMessageService().Question("Restart this game?\nGame number: 1234567890123", true); }},
        {TDlgIcon::Question, [] { fnMessageService().Confirm("Quit this game?"); }},
    };
    for (const auto& [icon, fnOpen] : boxes) {
        QPixmap shown;
        ModalDriver driver;
        driver.then([&shown](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            shown = box->iconPixmap();
            w->close();
        });
        fnOpen();
        ASSERT_FALSE(shown.isNull());
        const QPixmap expected = fnDlgIcon(icon).pixmap(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio());
        EXPECT_TRUE(shown.toImage() == expected.toImage()) << "the stock sign, not the program's";
    }
    fnSetMessageService(previous);
}
