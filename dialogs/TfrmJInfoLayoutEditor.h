#pragma once
// The layout editor's panel: how to add and remove tiles, and the counts of the layout being drawn,
// filled in by the editor.
#include "TfrmJInfoPanel.h"

class TfrmJInfoLayoutEditor : public TfrmJInfoPanel {
    Q_OBJECT
public:
    TfrmJInfoLayoutEditor(TfrmJMain& frmMain, TMahJong_interface& oJong);

    QLabel* lblTilesPlaced = nullptr;
    QLabel* lblTilesTotal = nullptr;
    QLabel* lblTilesAvailables = nullptr;
    QLabel* lblMustAdd = nullptr;
    QLabel* lblOrRemove = nullptr;
    QLabel* lblLevels = nullptr;
    QLabel* lblGameType = nullptr;

    void fnSetLayoutEditorInfo(const TLayoutEditorInfo& info);
    QPoint fnFirstPlace() const override;
};
