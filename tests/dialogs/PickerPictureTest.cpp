// The picker as the player sees it, written to the build folder to be looked at.
#include "C_JSelectImages.h"
#include "PickerFixture.h"
#include "TfrmJSelectGame.h"
#include "TSelectGameInfoPanel.h"

#include "WaitFor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

class PickerPicture : public PickerFixture {};

TEST_F(PickerPicture, WindowWithHoverAndPanel)
{
    m_engine->m_iGameNum = 0;
    TfrmJSelectGame form(*m_engine);
    form.CreateVar();
    form.resize(1010, 670);
    form.show();
    QApplication::processEvents();
    C_JSelectImages* grid = form.PreviewImages();
    // The parchment and the shadows, read on workers, are on the page.
    ASSERT_TRUE(waitFor([grid] { return !C_PictureLoader::Instance().Busy() && !grid->ArrivalsPending(); }));
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->FItemsPage.size(), 1);

    int x = 0, y = 0;
    grid->SelectNumber2XY(1, x, y);
    form.imgMainMouseMove(x + 10, y + 10);
    form.imgMainMouseMove(x + 12, y + 12);
    form.TimerPanelInfoTimer();
    QApplication::processEvents();
    EXPECT_TRUE(form.rectPanelInfo->isVisible());
    const QImage picture = form.grab().toImage();
    EXPECT_TRUE(picture.save(outputFolder() + "picker.png"));
    form.reject();
}

TEST_F(PickerPicture, SmallestWindowHoveringTheFirstCell)
{
    m_engine->m_iGameNum = 0;
    fnAppConfig()->Ini->WriteInteger("Preference", "Select_Game_Filter", 2);
    TfrmJSelectGame form(*m_engine);
    form.CreateVar();
    form.resize(745, 500);
    form.show();
    QApplication::processEvents();
    C_JSelectImages* grid = form.PreviewImages();
    // The parchment and the shadows, read on workers, are on the page.
    ASSERT_TRUE(waitFor([grid] { return !C_PictureLoader::Instance().Busy() && !grid->ArrivalsPending(); }));
    ASSERT_NE(grid, nullptr);
    int x = 0, y = 0;
    grid->SelectNumber2XY(0, x, y);
    form.imgMainMouseMove(x + 10, y + 10);
    form.imgMainMouseMove(x + 12, y + 12);
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().toImage().save(outputFolder() + "picker-small.png"));
    form.reject();
}
