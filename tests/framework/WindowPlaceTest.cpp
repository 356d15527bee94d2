// A window place read back from the settings: whatever the numbers, the window lies wholly on the
// screen's free area and is never smaller than its minimum.
#include "C_Files.h"
#include "C_TIniFile.h"
#include "C_WindowPlace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TPlaceCase {
    const char* sWhat;
    const char* sSettings; // lines of [Preference]
    QPoint oTopLeft;
    QSize oClient;
    bool bPlaceSaved;
};

} // namespace

TEST(WindowPlace, ReadPlacesLieWhollyOnTheFreeArea)
{
    // A screen with a panel above: the free area starts at y = 30. The frame adds 4 x 24.
    const QRect area(0, 30, 1920, 1050);
    const QSize frame(4, 24);
    const QSize minimum(600, 460);
    const QSize defaultClient(990, 735);
    const TPlaceCase cases[] = {
        {"nothing saved", "", {50, 50}, defaultClient, false},
        {"a place and a client size", "P_Left=100\nP_Top=200\nP_ClientWidth=700\nP_ClientHeight=500\n", {100, 200}, {700, 500}, true},
        {"the outer size counts over the client size", "P_Left=0\nP_Top=30\nP_ClientWidth=700\nP_Width=804\nP_Height=524\n",
         {0, 30}, {800, 500}, true},
        {"right of the screen", "P_Left=3000\nP_Top=50\n", {1920 - 994, 50}, defaultClient, true},
        {"below the screen", "P_Left=10\nP_Top=5000\n", {10, 1080 - 759}, defaultClient, true},
        {"above the free area", "P_Left=10\nP_Top=0\n", {10, 30}, defaultClient, true},
        // Numbers no screen has are damage: the window opens as if nothing was saved.
        {"the largest numbers", "P_Left=2147483647\nP_Top=2147483647\nP_Width=2147483647\nP_Height=2147483647\n", {50, 50},
         defaultClient, false},
        {"the smallest numbers", "P_Left=-2147483648\nP_Top=-2147483648\nP_ClientWidth=-2147483648\n", {50, 50}, defaultClient, false},
        {"far beyond the screen", "P_Left=99999\nP_Top=-99999\n", {1920 - 994, 30}, defaultClient, true},
        {"smaller than the window may be", "P_Left=5\nP_Top=40\nP_Width=20\nP_ClientHeight=1\n", {5, 40}, minimum, true},
        {"larger than the screen", "P_Left=5\nP_Top=40\nP_ClientWidth=5000\nP_ClientHeight=5000\n", {0, 30}, {1916, 1026}, true},
        {"not numbers", "P_Left=x\nP_Top=12a\nP_ClientWidth=\nP_Height=1e3\n", {50, 50}, defaultClient, false},
    };
    for (const TPlaceCase& c : cases) {
        SCOPED_TRACE(c.sWhat);
        QTemporaryDir dir;
        const QString path = dir.filePath("cnfg.dat");
        ASSERT_TRUE(fnWriteFileAtomic(path, QByteArray("[Preference]\n") + c.sSettings));
        const C_TIniFile ini(path);
        const TSavedWindowPlace place = fnReadWindowPlace(ini, "Preference", "P", {50, 50}, defaultClient, minimum, frame, area);
        EXPECT_EQ(place.oTopLeft, c.oTopLeft);
        EXPECT_EQ(place.oClient, c.oClient);
        EXPECT_EQ(place.bPlaceSaved, c.bPlaceSaved);
        EXPECT_TRUE(area.contains(QRect(place.oTopLeft, place.oClient + frame)));
    }
}

TEST(WindowPlace, AWindowLargerThanTheAreaKeepsItsMinimumAtTheAreasCorner)
{
    const QRect small(100, 50, 500, 400);
    EXPECT_EQ(fnPlaceOnScreen(900, 900, 300, 300, {600, 460}, small), QRect(100, 50, 600, 460));
    EXPECT_EQ(fnPlaceOnScreen(-900, 60, 300, 300, {200, 200}, small), QRect(100, 60, 300, 300));
}
