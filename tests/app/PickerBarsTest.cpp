// The bars of the pickers at every size the pickers open at (their first sizes for each class of
// screen and their smallest size): no visible control of a bar stands on another or runs off it.
#include "ProgramFixture.h"
#include "TfrmJSelectGame.h"
#include "TfrmJSelectTiles.h"
#include "C_TStretchedBar.h"
#include "TfrmSelectImageFlow.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace {

struct TBarCase {
    const char* sName;
    const char* sCommand;
    // The flow view is reached through the game picker's "Flow View" button.
    bool bFlowView;
    std::vector<QSize> sizes;
};

// The visible controls laid on a bar (not the parts of a control).
std::vector<QWidget*> barControls(QWidget* bar)
{
    std::vector<QWidget*> controls;
    for (QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(bar->window()))
            controls.push_back(child);
    return controls;
}

void expectBarsClear(QWidget* picker, const std::vector<QWidget*>& bars, const QString& sPicture)
{
    for (QWidget* bar : bars) {
        const std::vector<QWidget*> controls = barControls(bar);
        for (size_t i = 0; i < controls.size(); ++i) {
            const QRect a = controls[i]->geometry();
            EXPECT_TRUE(bar->rect().contains(a)) << controls[i]->objectName().toStdString() << " runs off its bar";
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(a.intersects(controls[j]->geometry()))
                    << controls[i]->metaObject()->className() << " \"" << controls[i]->property("text").toString().toStdString() << "\" on "
                    << controls[j]->metaObject()->className() << " \"" << controls[j]->property("text").toString().toStdString() << "\"";
        }
    }
    QDir().mkpath(QStringLiteral(TESSALINE_PROGRAM_PICTURES "/bars"));
    picker->grab().save(QStringLiteral(TESSALINE_PROGRAM_PICTURES "/bars/") + sPicture + ".png");
}

// The bars of a picker window: its direct children that hold controls of their own.
std::vector<QWidget*> barsOf(QWidget* picker)
{
    if (auto* flow = qobject_cast<TfrmSelectImageFlow*>(picker))
        return {static_cast<QWidget*>(flow->RectangleBottom)};
    auto* paged = dynamic_cast<TfrmJPagedPicker*>(picker);
    EXPECT_NE(paged, nullptr);
    return paged ? std::vector<QWidget*>{paged->cboFilter->parentWidget(), paged->btnPageNumNext->parentWidget()} : std::vector<QWidget*>{};
}

} // namespace

using PickerBars = ProgramFixture;

TEST_F(PickerBars, NoControlOfABarStandsOnAnotherAtTheSizesThePickersTake)
{
    startPlaying();
    const QSize smallest(TfrmJPagedPicker::kMinWidth, TfrmJPagedPicker::kMinHeight);
    const std::vector<TBarCase> cases = {
        {"tile_set_picker", "mnuSelectTiles", false,
         {TfrmJSelectTiles::fnDefaultClientSize(800, 600), TfrmJSelectTiles::fnDefaultClientSize(1024, 768),
          TfrmJSelectTiles::fnDefaultClientSize(1280, 800), TfrmJSelectTiles::fnDefaultClientSize(1920, 1200), smallest}},
        {"game_picker", "mnuSelectGame", false,
         {TfrmJSelectGame::fnDefaultClientSize(800, 600), TfrmJSelectGame::fnDefaultClientSize(1024, 768),
          TfrmJSelectGame::fnDefaultClientSize(1280, 720), TfrmJSelectGame::fnDefaultClientSize(1440, 900),
          TfrmJSelectGame::fnDefaultClientSize(1920, 1200), smallest}},
        {"flow_view", "mnuSelectGame", true, {QSize(TfrmSelectImageFlow::kDesignWidth, TfrmSelectImageFlow::kDesignHeight), QSize(560, 360)}},
    };
    for (const TBarCase& c : cases) {
        SCOPED_TRACE(c.sName);
        bool bChecked = false;
        auto check = [&c, &bChecked](QWidget* picker) {
            for (const QSize& size : c.sizes) {
                SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
                picker->resize(size);
                QApplication::processEvents();
                ASSERT_EQ(picker->size(), size);
                expectBarsClear(picker, barsOf(picker), QStringLiteral("%1_%2x%3").arg(c.sName).arg(size.width()).arg(size.height()));
            }
            bChecked = true;
            picker->close();
        };
        ModalDriver driver;
        if (c.bFlowView)
            driver.then([](QWidget* w) { dynamic_cast<TfrmJSelectGame*>(w)->btnFlowView->click(); });
        driver.then(check);
        runCommand(c.sCommand);
        EXPECT_TRUE(bChecked);
    }
}
