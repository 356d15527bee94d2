#pragma once
// What the log window's grid shows of the game log: 18 cells per logged game, newest first.
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

constexpr int kLogGridColumns = 18;
// Grid columns the log window reads back.
constexpr int kLogColGame = 3;
constexpr int kLogColPlayer = 15;
constexpr int kLogColDeal = 16;

// The 18 headers.
QStringList fnStatLogGridHeaders();
// The cells of one log line; an empty line gives empty cells. Number fields are read in the log's
// column order, and from the first one that is not a number on every later one shows 0.
QStringList fnStatLogGridCells(const QString& line);

// A read-only grid of cell rows.
class TStatLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(QList<QStringList> rows);
    QString Cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<QStringList> m_aRows;
    QStringList m_slHeaders = fnStatLogGridHeaders();
};
