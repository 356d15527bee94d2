/*
 * Shows how to add and remove tiles and, below a rule, the running figures of the layout being
 * drawn. The constructor builds a two-column grid once and keeps a pointer to each value label;
 * fnSetLayoutEditorInfo then only replaces their texts. Nothing is computed here: the figures are
 * shown as they come in the TLayoutEditorInfo.
 */
#include "TfrmJInfoLayoutEditor.h"

#include "TfrmJMain.h"

#include <QGridLayout>
#include <QLabel>

TfrmJInfoLayoutEditor::TfrmJInfoLayoutEditor(TfrmJMain& frmMain, TMahJong_interface& oJong)
    : TfrmJInfoPanel(frmMain, oJong, EJongInfoPanel::LayoutEditor, QStringLiteral("info_layout_editor"), QSize(174, 315))
{
    setObjectName(QStringLiteral("frmJInfoLayoutEditor"));
    setWindowTitle(QStringLiteral("Layout info"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setVerticalSpacing(7);
    // One counter runs through the whole grid: the hints take rows 0 and 1, the rule row 2 and the
    // values rows 3 to 9. A line added anywhere moves the later ones down by itself.
    int row = 0;
    for (const QString& hint : {QStringLiteral("Left click: Insert a tile"), QStringLiteral("Ctrl+Left click: Remove a tile")}) {
        auto* label = new QLabel(hint, this);
        label->setProperty("panelNote", true);
        grid->addWidget(label, row++, 0, 1, 2);
    }
    fl_AddRule(grid, row++);
    lblTilesPlaced = fl_AddValueRow(grid, row++, QStringLiteral("Tiles placed:"), "lblTilesPlaced");
    lblTilesTotal = fl_AddValueRow(grid, row++, QStringLiteral("Total tiles:"), "lblTilesTotal");
    lblTilesAvailables = fl_AddValueRow(grid, row++, QStringLiteral("Tiles available:"), "lblTilesAvailables");
    lblMustAdd = fl_AddValueRow(grid, row++, QStringLiteral("Must add:"), "lblMustAdd");
    lblOrRemove = fl_AddValueRow(grid, row++, QStringLiteral("Or remove:"), "lblOrRemove");
    lblLevels = fl_AddValueRow(grid, row++, QStringLiteral("Levels:"), "lblLevels");
    lblGameType = fl_AddValueRow(grid, row++, QStringLiteral("Type:"), "lblGameType");
    // row is now 10, an empty row that takes up the spare height, so that the rows above stay
    // packed at the top.
    grid->setRowStretch(row, 1);
}

void TfrmJInfoLayoutEditor::fnSetLayoutEditorInfo(const TLayoutEditorInfo& info)
{
    lblTilesPlaced->setText(QString::number(info.iTilesPlaced));
    lblTilesTotal->setText(QString::number(info.iTilesTotal));
    lblTilesAvailables->setText(QString::number(info.iTilesAvailables));
    lblMustAdd->setText(QString::number(info.iMustAdd));
    lblOrRemove->setText(QString::number(info.iOrRemove));
    lblLevels->setText(QString::number(info.iLevels));
    lblGameType->setText(info.sGameType);
}

// With the status bar at 700, the top is 700 - 315 - 30 = 355, which leaves 30 pixels between
// panel and bar.
QPoint TfrmJInfoLayoutEditor::fnFirstPlace() const
{
    // Near the board's bottom-left corner, above the status bar.
    return {20, m_frmMain.fnGetStatusBarTop() - m_oSize.height() - 30};
}
