#pragma once
// What the two tile legends share: the faces of the current tile set drawn in a fixed arrangement
// onto one picture, each optionally with its score value in a small box, and the "Show Tiles values"
// tick box, remembered in the settings when the legend is closed.
#include "C_TBitmap.h"
#include "TfrmJInfoPanel.h"

class QCheckBox;

class TfrmJInfoLegendBase : public TfrmJInfoPanel {
    Q_OBJECT
public:
    // sValuesKey: the [Settings] key of the tick box.
    TfrmJInfoLegendBase(TfrmJMain& frmMain, TMahJong_interface& oJong, EJongInfoPanel ePanel, const QString& sFormName,
                        const QSize& size, const QString& sValuesKey);

    QLabel* imgMain = nullptr;
    QCheckBox* chkShowTileValue = nullptr;
    // The drawing surface, the size of imgMain.
    C_TBitmap m_oBmpBackground;
    bool m_bShowTileValue = false;
    const QString m_sValuesKey;

    // Draws the faces when this legend suits the running game.
    void fnPaint();
    // The player closed the legend: the tick box is remembered, the legend is hidden and no longer
    // wanted.
    void FormClose();
    void chkShowTileValueClick(bool bChecked);
    QPoint fnFirstPlace() const override;

protected:
    virtual bool fl_SuitsGame() const = 0;
    virtual void fl_DrawFaces() = 0;
    // Face 1 to 42 of the tile set stretched to width x height at (x, y), with its value box when
    // values are on.
    void fl_DrawFace(int iFace, int x, int y, int width, int height);
    // A label over the picture at (x, y); a note is the smaller, paler kind.
    QLabel* fl_AddLabel(const QString& sText, int x, int y, const char* sName = nullptr, bool bNote = false);
    // Puts the tick box at that height.
    void fl_PlaceTickBox(int y);

private:
    // Writes the tick box's state to the settings.
    void fl_SaveShowTileValue() const;
};
