/*
 * Turns fixed-column log lines into rows of display strings and serves those rows to a Qt item
 * view. fnStatLogGridCells slices one line by character position, and the rows built from such
 * cells go into TStatLogModel through SetRows, after which the view and Cell read the same stored
 * strings. Nothing is parsed again at paint time. The header list, the cell indexes and the column
 * numbers tested in data() describe one layout, so a column moved in one must move in the others.
 */
#include "StatWin_LogGrid.h"

#include "Jong_Constants.h"
#include "StatWin_Text.h"
#include "Stat_Text.h"
#include "Util1.h"

namespace {
// Log columns (1-based) and widths of the number fields, in the log's order.
struct NumberField {
    int column;
    int width;
};
// The enum below indexes this table, so both must keep the same order. {122, 12} covers characters
// 122 to 133 of the line.
constexpr NumberField kNumbers[] = {{122, 12}, {156, 6}, {163, 6}, {170, 12}, {183, 6}, {190, 12},
                                    {203, 6},  {210, 12}, {223, 6}, {230, 6},  {237, 6}, {244, 12}};
enum { nScore, nMoves, nUndo, nUndoSum, nRedo, nRedoSum, nHints, nHintSum, nTiles, nTilesLeft, nShuffles, nShuffleSum };

QString field(const QString& line, int column, int width)
{
    // mid() counts from 0, so column 19 starts at index 18. A line that ends early gives a short
    // or empty field.
    return line.mid(column - 1, width);
}

// A penalty sum is stored positive and shown as the points it took.
QString negated(qint64 value)
{
    return QString::number(-value);
}
}

QStringList fnStatLogGridHeaders()
{
    return {QStringLiteral("Date"),          QStringLiteral("Start"),          QStringLiteral("Time"),       QStringLiteral("Game"),
            QStringLiteral("W/L"),           QStringLiteral("Score"),          QStringLiteral("Tiles Left"), QStringLiteral("Shuffles"),
            QStringLiteral("Sugg. Move"),    QStringLiteral("Undo"),           QStringLiteral("Redo"),       QStringLiteral("Score Shuffles"),
            QStringLiteral("Score Sugg. Move"), QStringLiteral("Score Undo"), QStringLiteral("Score Redo"), QStringLiteral("Player"),
            QStringLiteral("Game Number"),   QStringLiteral("Game Type")};
}

QStringList fnStatLogGridCells(const QString& line)
{
    QStringList cells;
    for (int i = 0; i < kLogGridColumns; ++i)
        cells << QString();
    if (line.isEmpty())
        return cells;
    qint64 n[std::size(kNumbers)] = {};
    // Fields after the break keep their initial 0: if the one at column 163 fails, score and moves
    // survive and everything from undo on is lost.
    for (size_t i = 0; i < std::size(kNumbers); ++i)
        if (!fnStatParseInt(field(line, kNumbers[i].column, kNumbers[i].width), n[i]))
            break;
    int elapsed = 0;
    // Parsed apart from the number run, so a bad time blanks just its own cell.
    const bool timeRead = fnStatParseInt(field(line, 19, 6), elapsed) && elapsed >= 0;
    const QString type = field(line, 119, 2);
    cells[0] = fnStatShortDate(field(line, 1, 8));
    cells[1] = field(line, 10, 5);
    cells[2] = timeRead ? fnFormatTime(elapsed, 1) : QString();
    cells[3] = field(line, 32, 50).trimmed();
    // The comparison includes the trailing space; any other text, even a blank field, counts as
    // lost.
    cells[4] = field(line, 114, 4) == QStringLiteral("Won ") ? QStringLiteral("Won") : QStringLiteral("Lost");
    cells[5] = QString::number(n[nScore]);
    cells[6] = QString::number(n[nTilesLeft]);
    cells[7] = QString::number(n[nShuffles]);
    cells[8] = QString::number(n[nHints]);
    cells[9] = QString::number(n[nUndo]);
    cells[10] = QString::number(n[nRedo]);
    cells[11] = negated(n[nShuffleSum]);
    cells[12] = negated(n[nHintSum]);
    cells[13] = negated(n[nUndoSum]);
    cells[14] = negated(n[nRedoSum]);
    cells[kLogColPlayer] = field(line, 83, 30);
    cells[kLogColDeal] = fnLTrim(field(line, 135, 13));
    cells[17] = type == kMahJongScoring ? QStringLiteral("MahJong") : type == kMatchingScoring ? QStringLiteral("Matching") : QString();
    return cells;
}

void TStatLogModel::SetRows(QList<QStringList> rows)
{
    // The rows must be swapped between these two calls, or views would keep indexes into the old
    // list.
    beginResetModel();
    m_aRows = std::move(rows);
    endResetModel();
}

QString TStatLogModel::Cell(int row, int column) const
{
    // value() yields an empty string for a row or column out of range.
    return m_aRows.value(row).value(column);
}

int TStatLogModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_aRows.size());
}

int TStatLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kLogGridColumns;
}

QVariant TStatLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Cell(index.row(), index.column());
    // Numbers line up on the right.
    if (role == Qt::TextAlignmentRole && index.column() >= 5 && index.column() <= 14)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::TextAlignmentRole && (index.column() == 4 || index.column() == 17))
        return int(Qt::AlignCenter);
    return {};
}

QVariant TStatLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_slHeaders.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
