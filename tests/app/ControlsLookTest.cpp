// Controls that must show what they are on the rendered picture, where the player meets them: the
// tile legend's tick box on the board while unticked, the arrows of the Options spin box.
#include "C_TMovableRectangle.h"
#include "TJInfoPanels.h"
#include "ProgramLookFixture.h"
#include "ReadableText.h"
#include "TfrmJOptions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>

namespace {

// A drawn part of a control stands out from what is around it as a control should (3:1).
constexpr double kPartContrast = 3.0;

// The widths of the rows of ink (pixels standing out from the area's ground) in an area, top down.
std::vector<int> inkRows(const QImage& picture, const QRect& area)
{
    const TShownText shown = fnAreaContrast(picture, area);
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int iInk = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            if (fnContrastRatio(picture.pixel(x, y), shown.ground) >= kPartContrast)
                ++iInk;
        if (iInk > 0)
            rows.push_back(iInk);
    }
    return rows;
}

void savePicture(const QImage& picture, const QString& sName)
{
    QDir().mkpath(QStringLiteral(TESSALINE_PROGRAM_PICTURES "/controls"));
    picture.save(QStringLiteral(TESSALINE_PROGRAM_PICTURES "/controls/") + sName + ".png");
}

} // namespace

using ControlsLook = ProgramLookFixture;

TEST_F(ControlsLook, TheTileLegendsTickBoxShowsWhileUnticked)
{
    startLooking();
    // The panels' contents as the program hands them to its window.
    auto panels = std::make_unique<TJInfoPanels>(window(), jong());
    // The panels save their places while the window closes, and go before it.
    const auto closeFirst = qScopeGuard([this, &panels] {
        window().close();
        panels.reset();
    });
    auto shownBox = [this]() -> QCheckBox* {
        for (QCheckBox* candidate : window().findChildren<QCheckBox*>(QStringLiteral("chkShowTileValue")))
            if (candidate->isVisible())
                return candidate;
        return nullptr;
    };
    // The command shows the legend or takes it down.
    for (int i = 0; i < 2 && !shownBox(); ++i)
        runCommand("mnuShowTileLegend");
    QCheckBox* box = shownBox();
    ASSERT_NE(box, nullptr) << "the legend is on the board";
    ASSERT_FALSE(box->isChecked());
    // The legend's frame on the board, as the player sees it.
    QWidget* panel = box->parentWidget();
    while (panel && !qobject_cast<C_TMovableRectangle*>(panel))
        panel = panel->parentWidget();
    ASSERT_NE(panel, nullptr);
    const QImage picture = panel->grab().toImage();
    savePicture(picture, "tile_legend");
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    // The box with a little of the panel round it: its edge must stand out from the panel.
    const TShownText shown = fnAreaContrast(picture, indicator.adjusted(-2, -2, 2, 2).translated(box->mapTo(panel, QPoint(0, 0))));
    EXPECT_GE(shown.dRatio, kPartContrast) << fnDescribe(shown);
}

TEST_F(ControlsLook, TheOptionsSpinBoxShowsItsArrows)
{
    startLooking();
    bool bSeen = false;
    ModalDriver driver;
    driver.then([&bSeen](QWidget* w) {
        auto* options = dynamic_cast<TfrmJOptions*>(w);
        if (!options) {
            ADD_FAILURE() << "no Options";
            w->close();
            return;
        }
        [&] {
        options->ShowPage(2);
        QApplication::processEvents();
        QSpinBox* spin = options->edtWinningTime;
        ASSERT_TRUE(spin->isVisible());
        spin->setValue(30);
        const QImage picture = w->grab().toImage();
        savePicture(picture, "options_animations");
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_All;
        for (QStyle::SubControl part : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect button = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, part, spin);
            ASSERT_TRUE(button.isValid());
            // Inside the button, clear of the box's rim: the arrow.
            const QRect inside = button.adjusted(3, 2, -3, -2).translated(spin->mapTo(w, QPoint(0, 0)));
            // An arrow: its ink narrows to the point it shows, up or down (a bar would not).
            const std::vector<int> rows = inkRows(picture, inside);
            ASSERT_GE(rows.size(), 2u) << (part == QStyle::SC_SpinBoxUp ? "up" : "down") << ": no arrow";
            if (part == QStyle::SC_SpinBoxUp)
                EXPECT_LT(rows.front(), rows.back()) << "up: no arrow pointing up";
            else
                EXPECT_GT(rows.front(), rows.back()) << "down: no arrow pointing down";
        }
        bSeen = true;
        }();
        options->btnCancel->click();
    });
    runCommand("mnuOptions");
    EXPECT_TRUE(bSeen);
}
