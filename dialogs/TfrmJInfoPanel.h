#pragma once
// What the floating information panels share: each is the content of one of the main window's
// movable panels, put into that frame when it is made (never a window of its own); the frame is
// placed the first time it shows in a run, at its saved place or at the panel's first place; the
// place and whether the panel shows are saved in [Forms] under the panel's name.
#include "TJongInfoPanels.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class C_TMovableRectangle;
class QGridLayout;
class QLabel;
class TMahJong_interface;
class TfrmJMain;

class TfrmJInfoPanel : public QWidget {
    Q_OBJECT
public:
    // sFormName: the settings name ("info_game"); size: the panel's size on the board.
    TfrmJInfoPanel(TfrmJMain& frmMain, TMahJong_interface& oJong, EJongInfoPanel ePanel, const QString& sFormName, const QSize& size);

    // Not placed yet in this run.
    bool FFirstDisplay = true;
    const QString m_sFormName;

    C_TMovableRectangle* Frame() const;
    // Shows the frame (placed at its first show in the run) or hides it.
    void fnShowFrame(bool bShow);
    // Saves the frame's place and whether it shows.
    void m_fnSaveCfg();
    // Where the frame goes when no place was saved.
    virtual QPoint fnFirstPlace() const = 0;

protected:
    // Places the frame once per run: the saved place, or the first place when none was saved or the
    // saved one would not show on the board; always wholly on the board.
    void fl_FirstPlacement();
    // A caption and a value label in a grid row; the value label is returned.
    QLabel* fl_AddValueRow(QGridLayout* grid, int row, const QString& sCaption, const char* sValueName);
    // A thin line across a grid row, between groups of rows.
    void fl_AddRule(QGridLayout* grid, int row);
    static QString fl_SettingsFile();
    // What the saved "_Visible" key records: whether the panel shows.
    virtual bool fl_SavedVisible() const;

    TfrmJMain& m_frmMain;
    TMahJong_interface& m_oJong;
    const EJongInfoPanel m_ePanel;
    const QSize m_oSize;
};
