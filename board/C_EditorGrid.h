#pragma once
// The layout editor's paper under the tiles, kept as the distinct device rows of the drawn grid: a
// few hundred rows of one pattern or another, where a second board-sized picture would be tens of
// megabytes at 200 % (and its first touch the slowest part of opening the editor).
#include <QImage>

#include <limits>
#include <vector>

class C_EditorGrid {
public:
    // Keeps the rows of the grid as drawn in that picture (32 bits a pixel).
    void fnKeepRows(const QImage& grid);
    void fnClear();
    bool fnIsKept() const { return !m_iRowOf.empty(); }
    // Device size, format and pixel ratio of the picture the rows came from.
    QSize fnSize() const { return QSize(m_oRows.width(), int(m_iRowOf.size())); }
    QImage::Format fnFormat() const { return m_oRows.format(); }
    qreal fnDevicePixelRatio() const { return m_dRatio; }
    // Changes with every fnKeepRows: what was restored from earlier rows is known by it.
    qint64 fnKey() const { return m_iKey; }
    // Distinct rows kept.
    int fnRowsKept() const { return m_oRows.height(); }
    // Device rows [iFirstRow, iFirstRow + iRows) of the grid over the same rows of the target, as far
    // as both reach; only device columns [iFirstColumn, iFirstColumn + iColumns) when given. The
    // target has the format of the grid.
    void fnCopyRows(QImage& target, int iFirstRow, int iRows, int iFirstColumn = 0,
                    int iColumns = std::numeric_limits<int>::max()) const;

private:
    QImage m_oRows;
    std::vector<int> m_iRowOf;
    qreal m_dRatio = 1.0;
    qint64 m_iKey = 0;
};
