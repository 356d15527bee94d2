#include "C_SelectGameShowModal.h"

#include "TfrmJSelectGame.h"

TSelectGameChoice fnSelectGame_ShowModal(TMahJong_Base& engine, QWidget* parent)
{
    TfrmJSelectGame form(engine, parent);
    form.CreateVar();
    form.exec();
    TSelectGameChoice choice;
    if (form.m_bOKClick)
        choice.iGame = form.m_iGameNum;
    choice.bFlowView = form.m_bSwitchSelectGameForm;
    return choice;
}
