/*
 * Stores a drawn grid as its distinct pixel rows plus, for each device row, the index of the
 * stored row that equals it, and copies any block of it back into another picture. Rows are
 * compared byte for byte, so only 32-bit pictures are accepted; with others, or a null one, the
 * grid stays cleared.
 */
#include "C_EditorGrid.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <unordered_map>

void C_EditorGrid::fnKeepRows(const QImage& grid)
{
    fnClear();
    if (grid.isNull() || grid.depth() != 32)
        return;
    const size_t rowBytes = size_t(grid.width()) * 4;
    // A view into the grid's own pixels, not a copy; it serves as map key only while the grid is
    // unchanged.
    const auto row = [&](int y) { return std::string_view(reinterpret_cast<const char*>(grid.constScanLine(y)), rowBytes); };
    // The first row of each pattern stands for every row like it.
    std::unordered_map<std::string_view, int> seen;
    // Rows A, A, B, A give firstOf {0, 2} and m_iRowOf {0, 0, 1, 0}.
    std::vector<int> firstOf;
    m_iRowOf.resize(size_t(grid.height()));
    for (int y = 0; y < grid.height(); ++y) {
        // Most rows repeat the row above: compared first, hashed only where the pattern changes.
        if (y > 0 && row(y) == row(y - 1)) {
            m_iRowOf[size_t(y)] = m_iRowOf[size_t(y - 1)];
            continue;
        }
        const auto [at, added] = seen.emplace(row(y), int(firstOf.size()));
        if (added)
            firstOf.push_back(y);
        m_iRowOf[size_t(y)] = at->second;
    }
    m_oRows = QImage(grid.width(), int(firstOf.size()), grid.format());
    for (int i = 0; i < int(firstOf.size()); ++i)
        std::memcpy(m_oRows.scanLine(i), grid.constScanLine(firstOf[size_t(i)]), rowBytes);
    m_dRatio = grid.devicePixelRatio();
    // Shared by all grids and counted from 1, so no two kept grids have the same key and 0 means
    // cleared.
    static std::atomic<qint64> s_iKeys{0};
    m_iKey = ++s_iKeys;
}

void C_EditorGrid::fnClear()
{
    m_oRows = QImage();
    m_iRowOf.clear();
    m_iKey = 0;
}

void C_EditorGrid::fnCopyRows(QImage& target, int iFirstRow, int iRows, int iFirstColumn, int iColumns) const
{
    const int first = std::max(0, iFirstRow);
    // Summed in 64 bits: the default column count is the largest int, and adding a first column to
    // it would overflow.
    const int end = int(std::min<qint64>({qint64(iFirstRow) + iRows, target.height(), qint64(m_iRowOf.size())}));
    const int left = std::max(0, iFirstColumn);
    const int right = int(std::min<qint64>({qint64(iFirstColumn) + iColumns, target.width(), m_oRows.width()}));
    if (first >= end || left >= right || target.depth() != 32)
        return;
    const size_t offset = size_t(left) * 4;
    const size_t bytes = size_t(right - left) * 4;
    uchar* const bits = target.bits();
    for (int y = first; y < end; ++y)
        std::memcpy(bits + y * target.bytesPerLine() + offset, m_oRows.constScanLine(m_iRowOf[size_t(y)]) + offset, bytes);
}
