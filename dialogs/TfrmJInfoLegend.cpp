/*
 * Arranges the labels of the mahjong legend and draws faces 1 to 42 beneath them. The labels are
 * also the anchors of the drawing: fl_DrawRow takes its height from a label, and the second family
 * of a shared row takes its x from one, so the constructor has to make them before anything is
 * painted. The base class's fnPaint drives the drawing: it asks fl_SuitsGame first, then calls
 * fl_DrawFaces.
 */
#include "TfrmJInfoLegend.h"

#include "Jong_Constants.h"
#include "TMahJong_interface.h"

#include <QLabel>

namespace {
// Row label tops; each row's tiles lie 16 pixels below its label.
constexpr int kRowTops[] = {2, 80, 158, 236, 334};
// Where the second family of a shared row begins.
constexpr int kSecondFamilyX = 200;
} // namespace

TfrmJInfoLegend::TfrmJInfoLegend(TfrmJMain& frmMain, TMahJong_interface& oJong)
    : TfrmJInfoLegendBase(frmMain, oJong, EJongInfoPanel::Legend, QStringLiteral("info_legend_mahjong"), QSize(401, 471),
                          QStringLiteral("Tile_Legend_Show_Values"))
{
    setObjectName(QStringLiteral("frmJInfoLegend"));
    // A family's name with its note just after it.
    auto family = [this](const QString& sName, const char* sObject, const QString& sNote, int x, int y) {
        QLabel* label = fl_AddLabel(sName, x, y, sObject);
        // The name label already has its final size when fl_AddLabel returns, so its right edge is
        // where the note can start. The note sits one pixel lower than the name.
        fl_AddLabel(sNote, label->geometry().right() + 8, y + 1, nullptr, true);
        return label;
    };
    const QString suits = QStringLiteral("36 tiles: 4 series numbered from 1 to 9");
    lblCharacters = family(QStringLiteral("Characters (cracks, actors)"), "lblCharacters", suits, 8, kRowTops[0]);
    lblCircles = family(QStringLiteral("Circles (dots)"), "lblCircles", suits, 8, kRowTops[1]);
    lblBamboos = family(QStringLiteral("Bamboos (sticks)"), "lblBamboos", suits, 8, kRowTops[2]);
    lblWinds = family(QStringLiteral("Winds"), "lblWinds", QStringLiteral("16 tiles: 4 series of 4"), 8, kRowTops[3]);
    lblDragons = family(QStringLiteral("Dragons"), "lblDragons", QStringLiteral("12 tiles: 4 series of 3"), kSecondFamilyX, kRowTops[3]);
    lblFlowers = family(QStringLiteral("Flowers"), "lblFlowers", QStringLiteral("4 tiles"), 8, kRowTops[4]);
    lblSeasons = family(QStringLiteral("Seasons"), "lblSeasons", QStringLiteral("4 tiles"), kSecondFamilyX, kRowTops[4]);
    // The names of the honour tiles under their faces.
    constexpr int namesTop = kRowTops[3] + 16 + kTileHeight + 2;
    // Each name gets a label 42 pixels wide that starts 2 pixels left of its 38 pixel face, so the
    // text is centred under the face. For the face at 8 the label covers 6 to 47, and the next one
    // starts at 49.
    auto names = [this](const QStringList& list, int x) {
        for (const QString& name : list) {
            QLabel* label = fl_AddLabel(name, x, namesTop, nullptr, true);
            label->setFixedWidth(kTileWidth + 4);
            label->move(x - 2, namesTop);
            label->setAlignment(Qt::AlignHCenter);
            x += kTileStep;
        }
    };
    names({QStringLiteral("East"), QStringLiteral("South"), QStringLiteral("West"), QStringLiteral("North")}, 8);
    names({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("White")}, kSecondFamilyX);
    // 334 + 16 + 54 + 10 = 414, ten pixels below the flower and season faces and within the
    // panel's height of 471.
    fl_PlaceTickBox(kRowTops[4] + 16 + kTileHeight + 10);
}

bool TfrmJInfoLegend::fl_SuitsGame() const
{
    return m_oJong.m_sScoreType == kMahJongScoring;
}

void TfrmJInfoLegend::fl_DrawRow(const QLabel* label, int x, int iFirst, int iLast)
{
    // The row at 80 has its faces from 96 to 150, which leaves 8 pixels before the next label at
    // 158.
    const int y = label->y() + 16;
    // Both ends are included. Nine faces from x = 8 put the last one at 8 + 8 * 43 = 352, ending
    // at 390 in a panel 401 wide.
    for (int face = iFirst; face <= iLast; ++face, x += kTileStep)
        fl_DrawFace(face, x, y, kTileWidth, kTileHeight);
}

void TfrmJInfoLegend::fl_DrawFaces()
{
    fl_DrawRow(lblCharacters, 8, 1, 9);
    fl_DrawRow(lblCircles, 8, 10, 18);
    fl_DrawRow(lblBamboos, 8, 19, 27);
    fl_DrawRow(lblWinds, 8, 28, 31);
    // Dragons share the winds' row: the height comes from lblWinds, the start from the dragons'
    // own label at 200. The fourth wind ends at 175, so the families do not touch.
    fl_DrawRow(lblWinds, lblDragons->x(), 32, 34);
    fl_DrawRow(lblFlowers, 8, 35, 38);
    fl_DrawRow(lblFlowers, lblSeasons->x(), 39, 42);
}
