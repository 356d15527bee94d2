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

// The window stays, hidden, with its main window between openings: a new window would have its
// picture on the screen made afresh every time, tens of milliseconds at 200 %.
QPointer<TfrmJSelectGame> s_kept;
const TMahJong_Base* s_keptEngine = nullptr;

TfrmJSelectGame& fl_Kept(TMahJong_Base& engine, QWidget* parent)
{
    // One closed maximised is made anew: a hidden window coming back from that state does not return
    // to the size the player gave it.
    if (!s_kept || s_kept->parentWidget() != parent || s_keptEngine != &engine || s_kept->isMaximized()) {
        delete s_kept;
        s_kept = new TfrmJSelectGame(engine, parent);
        s_keptEngine = &engine;
    }
    return *s_kept;
}

} // namespace

TSelectGameChoice fnSelectGame_ShowModal(TMahJong_Base& engine, QWidget* parent)
{
    if (!parent) {
        TfrmJSelectGame form(engine, nullptr);
        return fl_Run(form);
    }
    return fl_Run(fl_Kept(engine, parent));
}

void fnSelectGame_MakeAhead(TMahJong_Base& engine, QWidget* parent)
{
    if (!parent || (s_kept && s_kept->isVisible()))
        return;
    // Built and styled while nothing waits: its first opening then only reads the settings and lays out.
    fl_Kept(engine, parent).ensurePolished();
}
