#pragma once
// The tile legend of matching and memory games: the faces a matching tile set uses, nine to a row.
#include "TfrmJInfoLegendBase.h"

class TfrmJInfoLegendMatching : public TfrmJInfoLegendBase {
    Q_OBJECT
public:
    static constexpr int kTileWidth = 38;
    static constexpr int kTileHeight = 54;
    static constexpr int kTileStep = 43;
    static constexpr int kRowStep = 60;

    TfrmJInfoLegendMatching(TfrmJMain& frmMain, TMahJong_interface& oJong);

    QLabel* lblTiles = nullptr;

protected:
    bool fl_SuitsGame() const override;
    void fl_DrawFaces() override;
};
