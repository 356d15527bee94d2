/*
 * Reports the size and resolution of the primary screen, with fixed values when there is none, and
 * keeps the program's cursor number. C_TScreenBusy sets that number and Qt's wait cursor together
 * and undoes both.
 */
#include "C_TScreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int C_TScreen::FCursor = 0;

namespace {
// Without a screen (tests, early start-up) a common desktop size stands in.
constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
constexpr int kDefaultDpi = 96;

QScreen* primaryScreen()
{
    // Only a QGuiApplication has screens, so a plain QCoreApplication, or none at all, gives null.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}
}

int C_TScreen::GetWidth()
{
    QScreen* screen = primaryScreen();
    return screen ? int(std::lround(screen->geometry().width())) : kDefaultWidth;
}

int C_TScreen::GetHeight()
{
    QScreen* screen = primaryScreen();
    return screen ? int(std::lround(screen->geometry().height())) : kDefaultHeight;
}

int C_TScreen::GetPixelsPerInch()
{
    QScreen* screen = primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInch())) : kDefaultDpi;
}

int fnGetScreenCursor()
{
    return C_TScreen::FCursor;
}

void fnSetScreenCursor(int cursor)
{
    C_TScreen::FCursor = cursor;
}

C_TScreenBusy::C_TScreenBusy() : m_iSavedCursor(C_TScreen::FCursor), m_bOverride(primaryScreen() != nullptr)
{
    C_TScreen::FCursor = -11;
    if (m_bOverride)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

C_TScreenBusy::~C_TScreenBusy()
{
    // Nested objects unwind in order: an inner one saved -11 and puts it back, then the outer one
    // returns the earlier number.
    C_TScreen::FCursor = m_iSavedCursor;
    if (m_bOverride)
        QGuiApplication::restoreOverrideCursor();
}
