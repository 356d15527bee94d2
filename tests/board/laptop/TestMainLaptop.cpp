// The test main of the laptop tests: the headless platform with one screen of 1366 x 768.
#include "TestMainSetup.h"
#include <QApplication>

int main(int argc, char** argv)
{
    prepareTestEnvironment();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + LAPTOP_SCREEN_CONFIG);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
