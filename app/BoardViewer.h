#pragma once
// Until the main window and the start of a game arrive, the program shows one board: the Standard
// layout dealt from a fixed shuffle number, in the default tile set and background.
#include "Jong_Graphic.h"

#include <QMainWindow>

class C_BoardWidget;

class C_BoardViewer : public QMainWindow {
    Q_OBJECT
public:
    C_BoardViewer();

    // The shuffle number the viewer deals.
    static constexpr const char* kShuffleNumber = "4711081512345";

private:
    void fl_FitAndPaint();

    TMahJong_graphic m_engine;
    C_BoardWidget* m_board = nullptr;
    qreal m_dLoadedPixelRatio = 0;
};

// Loads the Standard layout and deals it: false, with a message shown, when the layout cannot be read.
bool fnDealStandardBoard(TMahJong_graphic& engine, const QString& sShuffleNumber);
