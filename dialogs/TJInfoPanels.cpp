/*
 * Creates the four information panels and routes calls from the game to the right one by its
 * EJongInfoPanel value. The constructor registers this object with the game object, and the
 * destructor takes that back before deleting the panels. Most calls go through fl_Panel or
 * fl_Legend and do nothing when these return null.
 */
#include "TJInfoPanels.h"

#include "C_App_Config.h"
#include "C_IniTextRoutines.h"
#include "C_TIni.h"
#include "C_TMovableRectangle.h"
#include "TfrmJInfoGame.h"
#include "TfrmJInfoLayoutEditor.h"
#include "TfrmJInfoLegend.h"
#include "TfrmJInfoLegendMatching.h"
#include "TfrmJMain.h"
#include "TMahJong_interface.h"

TJInfoPanels::TJInfoPanels(TfrmJMain& frmMain, TMahJong_interface& oJong) : m_frmMain(frmMain), m_oJong(oJong)
{
    frmJInfoGame = new TfrmJInfoGame(frmMain, oJong);
    frmJInfoLegend = new TfrmJInfoLegend(frmMain, oJong);
    frmJInfoLegendMatching = new TfrmJInfoLegendMatching(frmMain, oJong);
    frmJInfoLayoutEditor = new TfrmJInfoLayoutEditor(frmMain, oJong);
    // The game object now holds this pointer, and the callback captures it too, so neither may
    // outlive this object.
    m_oJong.m_oInfoPanels = this;
    m_oJong.m_oUpdateLayoutEditorPanel = [this](const TLayoutEditorInfo& info) { fnSetLayoutEditorInfo(info); };
}

TJInfoPanels::~TJInfoPanels()
{
    // Cleared only while the registration is still this object's own, so that one made later by
    // another instance survives.
    if (m_oJong.m_oInfoPanels == this) {
        m_oJong.m_oInfoPanels = nullptr;
        m_oJong.m_oUpdateLayoutEditorPanel = nullptr;
    }
    m_oJong.m_bShowInfoGame = false;
    delete frmJInfoGame.data();
    delete frmJInfoLegend.data();
    delete frmJInfoLegendMatching.data();
    delete frmJInfoLayoutEditor.data();
}

// The result can be null for a known value too, when that panel's pointer is null, so callers test
// it.
TfrmJInfoPanel* TJInfoPanels::fl_Panel(EJongInfoPanel ePanel) const
{
    switch (ePanel) {
    case EJongInfoPanel::Game: return frmJInfoGame;
    case EJongInfoPanel::Legend: return frmJInfoLegend;
    case EJongInfoPanel::LegendMatching: return frmJInfoLegendMatching;
    case EJongInfoPanel::LayoutEditor: return frmJInfoLayoutEditor;
    }
    return nullptr;
}

// Null for the game and layout editor panels, which lets callers use the result as the test for a
// legend.
TfrmJInfoLegendBase* TJInfoPanels::fl_Legend(EJongInfoPanel ePanel) const
{
    if (ePanel == EJongInfoPanel::Legend)
        return frmJInfoLegend;
    if (ePanel == EJongInfoPanel::LegendMatching)
        return frmJInfoLegendMatching;
    return nullptr;
}

bool TJInfoPanels::fnPanelVisible(EJongInfoPanel ePanel) const
{
    const TfrmJInfoPanel* panel = fl_Panel(ePanel);
    return panel && panel->Frame()->Shown();
}

// Has an effect on the two legends only.
void TJInfoPanels::fnPaintPanel(EJongInfoPanel ePanel)
{
    if (TfrmJInfoLegendBase* legend = fl_Legend(ePanel))
        legend->fnPaint();
}

void TJInfoPanels::fnShowPanel(EJongInfoPanel ePanel, bool bShow)
{
    if (TfrmJInfoPanel* panel = fl_Panel(ePanel))
        panel->fnShowFrame(bShow);
}

void TJInfoPanels::fnClosePanel(EJongInfoPanel ePanel)
{
    // The game panel and the legends close through their own FormClose; the layout editor falls
    // through to having its frame hidden. With no game panel, Game reaches the last branch, where
    // fl_Panel is null as well.
    if (ePanel == EJongInfoPanel::Game && frmJInfoGame)
        frmJInfoGame->FormClose();
    else if (TfrmJInfoLegendBase* legend = fl_Legend(ePanel))
        legend->FormClose();
    else if (TfrmJInfoPanel* panel = fl_Panel(ePanel))
        panel->fnShowFrame(false);
}

void TJInfoPanels::fnSetGameInfo(const TJongGameInfo& info)
{
    if (frmJInfoGame)
        frmJInfoGame->fnSetGameInfo(info);
}

void TJInfoPanels::fnSetLayoutEditorInfo(const TLayoutEditorInfo& info)
{
    if (frmJInfoLayoutEditor)
        frmJInfoLayoutEditor->fnSetLayoutEditorInfo(info);
}

void TJInfoPanels::fnSaveCfg()
{
    const TApplication_Config* config = fnAppConfig();
    if (!config || !config->Ini)
        return;
    // The list needs a single element type, hence the casts to the common base.
    for (TfrmJInfoPanel* panel : {static_cast<TfrmJInfoPanel*>(frmJInfoGame), static_cast<TfrmJInfoPanel*>(frmJInfoLegend),
                                  static_cast<TfrmJInfoPanel*>(frmJInfoLegendMatching), static_cast<TfrmJInfoPanel*>(frmJInfoLayoutEditor)})
        if (panel)
            panel->m_fnSaveCfg();
    // "info_legend" tells the next start whether the player wants a legend with each game.
    const C_TMovableRectangle* legend = m_frmMain.rectInfoLegendMatching->Shown() ? m_frmMain.rectInfoLegendMatching : m_frmMain.rectInfoLegend;
    // Both legends share this entry: the position is the matching legend's while that is shown,
    // otherwise the plain one's.
    fnFormSavePosition(config->Ini->FileName(), QStringLiteral("info_legend"), legend->x(), legend->y(), m_oJong.m_bShowInfoLegend);
}
