#pragma once
// The main window's four information panels (game information, the two tile legends, the layout
// editor's counts), made once with the main window and handed to the game controller, which shows,
// hides and refreshes them through TJongInfoPanels.
#include "TJongInfoPanels.h"

#include <QPointer>

class TMahJong_interface;
class TfrmJInfoGame;
class TfrmJInfoLayoutEditor;
class TfrmJInfoLegend;
class TfrmJInfoLegendBase;
class TfrmJInfoLegendMatching;
class TfrmJInfoPanel;
class TfrmJMain;

class TJInfoPanels : public TJongInfoPanels {
public:
    TJInfoPanels(TfrmJMain& frmMain, TMahJong_interface& oJong);
    ~TJInfoPanels() override;
    TJInfoPanels(const TJInfoPanels&) = delete;
    TJInfoPanels& operator=(const TJInfoPanels&) = delete;

    // The panels live in the main window's frames and go with it.
    QPointer<TfrmJInfoGame> frmJInfoGame;
    QPointer<TfrmJInfoLegend> frmJInfoLegend;
    QPointer<TfrmJInfoLegendMatching> frmJInfoLegendMatching;
    QPointer<TfrmJInfoLayoutEditor> frmJInfoLayoutEditor;

    bool fnPanelVisible(EJongInfoPanel ePanel) const override;
    void fnPaintPanel(EJongInfoPanel ePanel) override;
    void fnShowPanel(EJongInfoPanel ePanel, bool bShow) override;
    void fnClosePanel(EJongInfoPanel ePanel) override;
    void fnSetGameInfo(const TJongGameInfo& info) override;
    void fnSetLayoutEditorInfo(const TLayoutEditorInfo& info) override;
    void fnSaveCfg() override;

private:
    TfrmJInfoPanel* fl_Panel(EJongInfoPanel ePanel) const;
    TfrmJInfoLegendBase* fl_Legend(EJongInfoPanel ePanel) const;
    TfrmJMain& m_frmMain;
    TMahJong_interface& m_oJong;
};
