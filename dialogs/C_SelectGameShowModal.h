#pragma once
// The game picker as the menu command opens it: read the settings, show modally, hand back the choice.
class QWidget;
class TMahJong_Base;

struct TSelectGameChoice {
    // The game chosen, -1 when none.
    int iGame = -1;
    // The player asked for the flow view instead.
    bool bFlowView = false;
};

TSelectGameChoice fnSelectGame_ShowModal(TMahJong_Base& engine, QWidget* parent);
// Makes the window the next opening over parent shows, hidden, when there is none yet.
void fnSelectGame_MakeAhead(TMahJong_Base& engine, QWidget* parent);
