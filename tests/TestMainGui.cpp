/*
 * Prepares the environment before QGuiApplication reads its platform from it, then runs the tests.
 */
#include "TestMainSetup.h"
#include <QGuiApplication>

int main(int argc, char** argv)
{
    prepareTestEnvironment();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
