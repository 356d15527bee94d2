/*
 * Draws the legend of matching and memory games from a fixed table of four rows of nine faces, all
 * placed relative to the "Tiles:" label. The base class's fnPaint calls fl_SuitsGame and then
 * fl_DrawFaces, and adds the value boxes itself.
 */
#include "TfrmJInfoLegendMatching.h"

#include "Jong_Constants.h"
#include "TMahJong_interface.h"

#include <QLabel>

TfrmJInfoLegendMatching::TfrmJInfoLegendMatching(TfrmJMain& frmMain, TMahJong_interface& oJong)
    : TfrmJInfoLegendBase(frmMain, oJong, EJongInfoPanel::LegendMatching, QStringLiteral("info_legend_matching"),
                          QSize(399, 312), QStringLiteral("Tile_Legend_Matching_Show_Values"))
{
    setObjectName(QStringLiteral("frmJInfoLegendMatching"));
    lblTiles = fl_AddLabel(QStringLiteral("Tiles:"), 8, 0, "lblTiles");
    // 0 + 18 + 3 * 60 + 54 + 4 = 256, just below the fourth row, which ends at 252 when the faces
    // are tall.
    fl_PlaceTickBox(lblTiles->y() + 18 + 3 * kRowStep + kTileHeight + 4);
}

bool TfrmJInfoLegendMatching::fl_SuitsGame() const
{
    return m_oJong.m_sScoreType == kMatchingScoring || m_oJong.fnIsMemoryTypeGame();
}

void TfrmJInfoLegendMatching::fl_DrawFaces()
{
    // Square tile sets show square faces.
    const int height = m_oJong.m_iTileFormat == 2 ? kTileWidth : kTileHeight;
    // Nine faces a row; the last row ends with the one flower and the one season face (35, 39).
    constexpr int kRows[4][9] = {{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                 {10, 11, 12, 13, 14, 15, 16, 17, 18},
                                 {19, 20, 21, 22, 23, 24, 25, 26, 27},
                                 {28, 29, 30, 31, 32, 33, 34, 35, 39}};
    // The rows start at 18, 78, 138 and 198. The step stays 60 for square faces too, so the tick
    // box keeps its place whatever the tile format.
    int y = lblTiles->y() + 18;
    for (const auto& row : kRows) {
        int x = 8;
        for (int face : row) {
            fl_DrawFace(face, x, y, kTileWidth, height);
            x += kTileStep;
        }
        y += kRowStep;
    }
}
