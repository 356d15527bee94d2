// The splash window's picture is drawn on a worker while start-up loads: it is the picture the
// user-interface thread draws, and the window shows it.
#include "TfrmJSplashForm.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <future>

TEST(SplashForm, PictureDrawnOnAWorkerIsTheOneShown)
{
    // The worker first, as at start-up: its text is the first the process draws.
    const QImage drawnThere = std::async(std::launch::async, &TfrmJSplashForm::fnSplashPicture).get();
    const QImage drawnHere = TfrmJSplashForm::fnSplashPicture();
    ASSERT_FALSE(drawnThere.isNull());
    EXPECT_EQ(drawnThere, drawnHere);

    TfrmJSplashForm splash(drawnThere);
    const QImage shown = splash.grab().toImage().convertToFormat(drawnThere.format());
    ASSERT_EQ(shown.size(), drawnThere.size());
    // The title's gold and the tiles' ivory, where the picture has them.
    for (const QPoint point : {QPoint(240, 321), QPoint(150, 130), QPoint(240, 240)})
        EXPECT_EQ(shown.pixel(point), drawnThere.pixel(point)) << point.x() << "," << point.y();
}
