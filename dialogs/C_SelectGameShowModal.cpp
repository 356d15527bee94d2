#include "C_SelectGameShowModal.h"

#include "TfrmJSelectGame.h"

#include <QPointer>

namespace {

TSelectGameChoice fl_Run(TfrmJSelectGame& form)
{
    form.CreateVar();
    form.exec();
    TSelectGameChoice choice;
    if (form.m_bOKClick)
        choice.iGame = form.m_iGameNum;
    choice.bFlowView = form.m_bSwitchSelectGameForm;
    return choice;
}

} // namespace

TSelectGameChoice fnSelectGame_ShowModal(TMahJong_Base& engine, QWidget* parent)
{
    if (!parent) {
        TfrmJSelectGame form(engine, nullptr);
        return fl_Run(form);
    }
    // The window stays, hidden, with its main window between openings: a new window would have its
    // picture on the screen made afresh every time, tens of milliseconds at 200 %.
    static QPointer<TfrmJSelectGame> kept;
    static const TMahJong_Base* keptEngine = nullptr;
    // One closed maximised is made anew: a hidden window coming back from that state does not return
    // to the size the player gave it.
    if (!kept || kept->parentWidget() != parent || keptEngine != &engine || kept->isMaximized()) {
        delete kept;
        kept = new TfrmJSelectGame(engine, parent);
        keptEngine = &engine;
    }
    return fl_Run(*kept);
}
