#pragma once
// The tile legend of mahjong games: the 42 faces by family (characters, circles, bamboos, winds,
// dragons, flowers, seasons) with the families' notes.
#include "TfrmJInfoLegendBase.h"

class TfrmJInfoLegend : public TfrmJInfoLegendBase {
    Q_OBJECT
public:
    static constexpr int kTileWidth = 38;
    static constexpr int kTileHeight = 54;
    static constexpr int kTileStep = 43;

    TfrmJInfoLegend(TfrmJMain& frmMain, TMahJong_interface& oJong);

    QLabel* lblCharacters = nullptr;
    QLabel* lblCircles = nullptr;
    QLabel* lblBamboos = nullptr;
    QLabel* lblWinds = nullptr;
    QLabel* lblDragons = nullptr;
    QLabel* lblFlowers = nullptr;
    QLabel* lblSeasons = nullptr;

protected:
    bool fl_SuitsGame() const override;
    void fl_DrawFaces() override;

private:
    // Faces first..last in a row from x, under the label.
    void fl_DrawRow(const QLabel* label, int x, int iFirst, int iLast);
};
