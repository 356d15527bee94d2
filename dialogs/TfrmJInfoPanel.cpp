/*
 * Ties a panel's content to a frame owned by the main window, and handles the frame's showing,
 * placing and saving. The frame is looked up by panel kind through the main window instead of
 * being stored. FFirstDisplay links the steps: fnShowFrame places the frame while it is set, and
 * m_fnSaveCfg uses it to tell whether the frame's position means anything yet.
 */
#include "TfrmJInfoPanel.h"

#include "C_App_Config.h"
#include "C_BoardWidget.h"
#include "C_IniTextRoutines.h"
#include "C_PanelPlace.h"
#include "C_TIni.h"
#include "C_TMovableRectangle.h"
#include "TfrmJMain.h"

#include <QGridLayout>
#include <QLabel>
#include <QBoxLayout>
#include <QFrame>

TfrmJInfoPanel::TfrmJInfoPanel(TfrmJMain& frmMain, TMahJong_interface& oJong, EJongInfoPanel ePanel, const QString& sFormName,
                               const QSize& size)
    : QWidget(frmMain.fnPanelFrame(ePanel)), m_sFormName(sFormName), m_frmMain(frmMain), m_oJong(oJong), m_ePanel(ePanel),
      m_oSize(size)
{
    C_TMovableRectangle* frame = Frame();
    // The frame must already have a layout, and a QBoxLayout at that, as the cast is unchecked.
    // The stretch of 1 gives the content the space that the frame's other items leave.
    static_cast<QBoxLayout*>(frame->layout())->addWidget(this, 1);
    frame->resize(size);
}

C_TMovableRectangle* TfrmJInfoPanel::Frame() const
{
    return m_frmMain.fnPanelFrame(m_ePanel);
}

QString TfrmJInfoPanel::fl_SettingsFile()
{
    const TApplication_Config* config = fnAppConfig();
    return config && config->Ini ? config->Ini->FileName() : QString();
}

void TfrmJInfoPanel::fl_FirstPlacement()
{
    if (!FFirstDisplay)
        return;
    // Cleared before placing, so later shows leave the frame where the player moved it.
    FFirstDisplay = false;
    // These values stand when there is no settings file. fnRestoredPanelPlace receives them
    // together with the first place and settles the position; the visible flag read along with
    // them is not used here.
    int left = -1;
    int top = -1;
    bool visible = false;
    const QString file = fl_SettingsFile();
    if (!file.isEmpty())
        fnFormReadPosition(file, m_sFormName, left, top, visible);
    Frame()->resize(m_oSize);
    Frame()->SetPosition(fnRestoredPanelPlace(left, top, m_oSize, m_frmMain.imgMain->size(), fnFirstPlace()));
}

void TfrmJInfoPanel::fnShowFrame(bool bShow)
{
    C_TMovableRectangle* frame = Frame();
    if (bShow) {
        // Placed before it is shown, so the frame does not appear in one spot and jump to another.
        fl_FirstPlacement();
        frame->resize(m_oSize);
        frame->show();
        frame->raise();
    } else {
        frame->hide();
    }
}

// Saves nothing when there is no settings file. The visibility written comes from fl_SavedVisible,
// even when the place is the one saved earlier.
void TfrmJInfoPanel::m_fnSaveCfg()
{
    const QString file = fl_SettingsFile();
    if (file.isEmpty())
        return;
    int left = Frame()->x();
    int top = Frame()->y();
    // Not placed in this run: the place saved before stays.
    if (FFirstDisplay) {
        // Needed only as an argument: the saved flag is read back and dropped, while left and top
        // are overwritten with the saved place.
        bool visible = false;
        fnFormReadPosition(file, m_sFormName, left, top, visible);
    }
    // The board's own coordinates: the panel lives on the board.
    fnFormSavePosition(file, m_sFormName, left, top, fl_SavedVisible());
}

// Derived panels may override this to record something other than the frame's present state.
bool TfrmJInfoPanel::fl_SavedVisible() const
{
    return Frame()->Shown();
}

QLabel* TfrmJInfoPanel::fl_AddValueRow(QGridLayout* grid, int row, const QString& sCaption, const char* sValueName)
{
    grid->addWidget(new QLabel(sCaption, this), row, 0);
    auto* value = new QLabel(this);
    value->setObjectName(QLatin1String(sValueName));
    value->setProperty("panelValue", true);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, row, 1);
    return value;
}

void TfrmJInfoPanel::fl_AddRule(QGridLayout* grid, int row)
{
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("panelRule"));
    rule->setFixedHeight(1);
    grid->addWidget(rule, row, 0, 1, 2);
}
