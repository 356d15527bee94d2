// Board geometry: the half-tile columns and rows laid over the canvas, centring and moving a layout,
// pixel to cell, the tiles under the pointer, and the order in which the renderer draws the tiles.
// Nothing here draws or asks a window: the board widget fills in the sizes it offers.
#include "TMahJong_Base.h"

#include "C_TMessages.h"
#include "Util1.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <queue>
#include <vector>

namespace {

// trunc(v / 2.0): halves round toward zero, negative values included.
int truncHalf(int v)
{
    return static_cast<int>(v / 2.0);
}

bool isAnchorOrRemovedAnchor(int v)
{
    return TMahJong_Base::fnIsAnchorValue(v) || v == kCellRemovedAnchor;
}

bool holdsTileOrRemovedTile(int v)
{
    return v > 0 || v == kCellRemovedAnchor || v == kCellRemovedOther;
}

// Same-level neighbours the draw order is checked against, in the order they are tested. Every one
// but kBelowLeft must be drawn before the cell; kBelowLeft (x-1, y+2) after it.
struct TOffset {
    int dx;
    int dy;
};
constexpr TOffset kOrderNeighbours[] = {{0, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}, {-2, 0}, {-2, -2}};
constexpr int kBelowLeft = 4;

// A numbered cell's place in scan order (level, then row, then column) as one comparable number.
int scanKey(int level, int x, int y)
{
    return (level * 256 + y) * 256 + x;
}

// How many half tiles fit along one side of the canvas, at most gridMax, and the room they take.
int gridRoom(int halfTile, int canvasSize, int border, int gridMax, int& lastGrid)
{
    int s = 0;
    int count = 0;
    while (count <= gridMax && s + border < canvasSize) {
        s += halfTile;
        ++count;
    }
    s -= halfTile;
    lastGrid = std::min(count, gridMax);
    return s;
}

int gridMaxFor(int canvasWidth, int tileWidth)
{
    return std::clamp(2 * (canvasWidth / std::max(1, tileWidth) + 1), 0, kJongGridSize - 1);
}

} // namespace

void TMahJong_Base::fnSetCanvasCoord()
{
    m_iTilesOnX = 0;
    m_iTilesOnY = 0;
    m_iFirstTileTop = m_iScreenHeight;

    const int margin = m_bStartPreview ? 2 : 5;
    m_iCanvasLeft = margin;
    m_iCanvasTop = m_bStartPreview ? margin : 0;
    if (!m_bCanvasOffscreen) {
        m_iCanvasWidth = m_iWindowClientWidth - m_iCanvasLeft - margin;
        m_iCanvasHeight = m_iWindowBoardHeight;
    } else {
        m_iCanvasWidth = m_iWidthMaxCanvas - m_iCanvasLeft - margin;
        m_iCanvasHeight = m_iHeightMaxCanvas - m_iCanvasTop - margin;
    }

    // Before any tile set is loaded a 1-pixel tile keeps every division defined.
    const int tileWidth = std::max(1, m_iTileWidth);
    const int tileHeight = std::max(1, m_iTileHeight);
    const int border = m_iTileSet_3D_Border_Width;
    m_iGridMax = gridMaxFor(m_iCanvasWidth, tileWidth);
    const int halfWidth = truncHalf(tileWidth);
    const int halfHeight = truncHalf(tileHeight);

    const int usedWidth = gridRoom(halfWidth, m_iCanvasWidth, border, m_iGridMax, m_iLastGridX);
    const int x1 = std::max(truncHalf(m_iCanvasWidth - usedWidth), m_iCanvasLeft + border);
    const int usedHeight = gridRoom(halfHeight, m_iCanvasHeight, border, m_iGridMax, m_iLastGridY);
    const int y1 = std::max(truncHalf(m_iCanvasHeight - usedHeight) + m_iCanvasTop, m_iCanvasTop + border);
    for (int i = 1; i <= kJongGridSize; ++i) {
        m_iGridX01[i] = x1 + (i - 1) * halfWidth;
        m_iGridY01[i] = y1 + (i - 1) * halfHeight;
    }
}

void TMahJong_Base::fnLayoutGridSetStartXY(int iX, int iY)
{
    if (iX < m_iCanvasLeft)
        iX = m_iCanvasLeft;
    if (iX < m_iTileSet_3D_Border_Width)
        iX = m_iTileSet_3D_Border_Width;
    if (iY < m_iCanvasTop + m_iTileSet_3D_Border_Width)
        iY = m_iCanvasTop + m_iTileSet_3D_Border_Width;
    const int halfWidth = truncHalf(m_iTileWidth);
    const int halfHeight = truncHalf(m_iTileHeight);
    m_iGridX01[1] = iX;
    m_iGridY01[1] = iY;
    for (int i = 2; i <= kJongGridSize; ++i) {
        m_iGridX01[i] = m_iGridX01[i - 1] + halfWidth;
        m_iGridY01[i] = m_iGridY01[i - 1] + halfHeight;
    }
}

bool TMahJong_Base::fnFindFirstLastGrids(int& iFirstGridX, int& iLastGridX, int& iFirstGridY, int& iLastGridY)
{
    if (m_iGridMaxX < 1 || m_iGridMaxX > kJongGridSize)
        m_iGridMaxX = kJongGridSize;
    if (m_iGridMaxY < 1 || m_iGridMaxY > kJongGridSize)
        m_iGridMaxY = kJongGridSize;

    iFirstGridX = kJongGridSize;
    iLastGridX = 1;
    iFirstGridY = kJongGridSize;
    iLastGridY = 1;
    bool found = false;
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= m_iGridMaxX; ++x) {
            if (!fnColumnHoldsCells(level, x, m_iGridMaxY))
                continue;
            const int32_t* column = m_iGridTile01[level][x];
            for (int y = 1; y <= m_iGridMaxY; ++y) {
                if (!isAnchorOrRemovedAnchor(column[y]))
                    continue;
                found = true;
                iFirstGridX = std::min(iFirstGridX, x);
                iLastGridX = std::max(iLastGridX, x);
                iFirstGridY = std::min(iFirstGridY, y);
                iLastGridY = std::max(iLastGridY, y);
            }
        }
    if (found) {
        // A tile reaches one column and one row past its anchor.
        ++iLastGridX;
        ++iLastGridY;
        m_iFirstTileTop = m_iGridY01[iFirstGridY] - m_iTileSet_3D_Border_Width;
    }
    m_iTilesOnX = iLastGridX - iFirstGridX + 1;
    m_iTilesOnY = iLastGridY - iFirstGridY + 1;
    return true;
}

bool TMahJong_Base::fnLayoutGridCenter(bool bMessages, bool bCenterPixels, bool bAlighTopLeft)
{
    int fx = 0, lx = 0, fy = 0, ly = 0;
    fnFindFirstLastGrids(fx, lx, fy, ly);
    const bool empty = fx > lx;
    const int firstRowTopBefore = m_iGridY01[fy];

    int dx = truncHalf(m_iLastGridX - lx + fx - 2) - (fx - 1);
    int dy = truncHalf(m_iLastGridY - ly + fy - 2) - (fy - 1);
    if (bAlighTopLeft && !m_bStartLayoutEditor) {
        dx = fx > 1 ? -(fx - 1) : 0;
        dy = fy > 1 ? -(fy - 1) : 0;
        if (fx + dx < 1)
            dx = 0;
        if (fy + dy < 1)
            dy = 0;
    }
    const bool moved = fl_LayoutMove(dx, dy, bMessages);

    if (bCenterPixels && !empty) {
        // A layout wider or taller than the grid stays where it is: centre what is on the board.
        if (!moved)
            dx = dy = 0;
        fx += dx;
        lx += dx;
        fy += dy;
        ly += dy;
        const int border = m_iTileSet_3D_Border_Width;
        const int width = truncHalf(m_iTileWidth) * (lx - fx + 1) - border;
        int x1 = m_iGridX01[1] + truncHalf(m_iCanvasWidth - width) - m_iGridX01[fx];
        if (x1 < m_iCanvasLeft + border)
            x1 = m_iCanvasLeft + border;
        const int height = truncHalf(m_iTileHeight) * (ly - fy + 1);
        int y1 = m_iGridY01[1] + truncHalf(m_iCanvasHeight - height) + m_iCanvasTop - m_iGridY01[fy]
            + truncHalf(std::abs(firstRowTopBefore - m_iFirstTileTop));
        if (y1 < m_iCanvasTop + border)
            y1 = m_iCanvasTop + border;
        fnLayoutGridSetStartXY(x1, y1);
        if (!m_bStartLayoutEditor && !m_bStartPreview)
            fl_KeepLayoutInside();
        fnFindFirstLastGrids(fx, lx, fy, ly);
    }
    return true;
}

// The centring above places the layout's cells; the tiles drawn over them reach further: each level
// lifts its tiles up and left, and the shadows spread round them. What pokes out of the area is
// moved back in, so no tile is cut off at the board's edge or laid over the background's frame.
void TMahJong_Base::fl_KeepLayoutInside()
{
    const QRect drawn = fnLayoutDrawnRect();
    if (drawn.isEmpty())
        return;
    const QRect area = fnLayoutArea();
    int dx = 0;
    int dy = 0;
    if (drawn.right() > area.right())
        dx = area.right() - drawn.right();
    if (drawn.left() + dx < area.left())
        dx = area.left() - drawn.left();
    if (drawn.bottom() > area.bottom())
        dy = area.bottom() - drawn.bottom();
    if (drawn.top() + dy < area.top())
        dy = area.top() - drawn.top();
    for (int i = 1; i <= kJongGridSize; ++i) {
        m_iGridX01[i] += dx;
        m_iGridY01[i] += dy;
    }
}

TMahJong_Base::TLayoutBox TMahJong_Base::fl_LayoutBox(int iTileWidth, int iTileHeight, int iBorder, bool bAtGrid) const
{
    const int halfWidth = truncHalf(iTileWidth);
    const int halfHeight = truncHalf(iTileHeight);
    const int bodyWidth = iTileWidth + iBorder;
    const int bodyHeight = iTileHeight + iBorder;
    const int shadowX = static_cast<int>(std::ceil(std::max(0.0, m_dShadowOverhangX) * bodyWidth));
    const int shadowY = static_cast<int>(std::ceil(std::max(0.0, m_dShadowOverhangY) * bodyHeight));
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int fx = INT_MAX, fy = INT_MAX, lx = INT_MIN, ly = INT_MIN;
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= kJongGridSize; ++x) {
            const int32_t* column = m_iGridTile01[level][x];
            for (int y = 1; y <= kJongGridSize; ++y) {
                if (!isAnchorOrRemovedAnchor(column[y]))
                    continue;
                const int px = (bAtGrid ? m_iGridX01[x] : (x - 1) * halfWidth) - level * iBorder;
                const int py = (bAtGrid ? m_iGridY01[y] : (y - 1) * halfHeight) - level * iBorder;
                left = std::min(left, px - shadowX);
                top = std::min(top, py - shadowY);
                right = std::max(right, px + bodyWidth + shadowX);
                bottom = std::max(bottom, py + bodyHeight + shadowY);
                fx = std::min(fx, x);
                fy = std::min(fy, y);
                lx = std::max(lx, x);
                ly = std::max(ly, y);
            }
        }
    TLayoutBox box;
    if (left == INT_MAX)
        return box;
    box.drawn = QRect(left, top, right - left, bottom - top);
    // A tile reaches one column and one row past its anchor.
    box.iColumns = lx - fx + 2;
    box.iRows = ly - fy + 2;
    return box;
}

QRect TMahJong_Base::fnLayoutDrawnRect() const
{
    return fl_LayoutBox(m_iTileWidth, m_iTileHeight, m_iTileSet_3D_Border_Width, true).drawn;
}

bool TMahJong_Base::fnLayoutFitsInside(const QRect& area) const
{
    const QRect drawn = fl_LayoutBox(m_iTileWidth, m_iTileHeight, m_iTileSet_3D_Border_Width, false).drawn;
    return drawn.width() <= area.width() && drawn.height() <= area.height();
}

QRect TMahJong_Base::fnLayoutArea() const
{
    const QRect canvas(m_iCanvasLeft, m_iCanvasTop, m_iCanvasWidth, m_iCanvasHeight);
    const QRect frame = m_oBackgroundFrame & canvas;
    return !frame.isEmpty() && fnLayoutFitsInside(frame) ? frame : canvas;
}

QSize TMahJong_Base::fnLayoutMinimumBoardSize() const
{
    int w = m_iTileWidth, h = m_iTileHeight, b = m_iTileSet_3D_Border_Width;
    fnTileSetSizeOfLetter(QStringLiteral("N"), false, w, h, b);
    const TLayoutBox box = fl_LayoutBox(w, h, b, false);
    if (box.drawn.isEmpty())
        return {};
    // The canvas must hold the drawn tiles, and the grid laid over it the layout's columns and rows
    // with one to spare (none spare on a small screen), as the fit test asks.
    const int spare = m_iScreenWidth < 900 ? 0 : 1;
    constexpr int kLargest = 1 << 15;
    int canvasWidth = box.drawn.width();
    int lastGrid = 0;
    while (canvasWidth < kLargest) {
        gridRoom(truncHalf(w), canvasWidth, b, gridMaxFor(canvasWidth, w), lastGrid);
        if (lastGrid - spare >= box.iColumns)
            break;
        ++canvasWidth;
    }
    int canvasHeight = box.drawn.height();
    while (canvasHeight < kLargest) {
        gridRoom(truncHalf(h), canvasHeight, b, gridMaxFor(canvasWidth, w), lastGrid);
        if (lastGrid - spare >= box.iRows)
            break;
        ++canvasHeight;
    }
    const int margin = m_bStartPreview ? 2 : 5;
    return QSize(canvasWidth + 2 * margin, canvasHeight + (m_bStartPreview ? 2 * margin : 0));
}

bool TMahJong_Base::fl_LayoutMove(int iAddX, int iAddY, bool bMessages)
{
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= kJongGridSize; ++x) {
            if (!fnColumnHoldsCells(level, x, kJongGridSize))
                continue;
            for (int y = 1; y <= kJongGridSize; ++y) {
                if (!holdsTileOrRemovedTile(m_iGridTile01[level][x][y]))
                    continue;
                const int nx = x + iAddX;
                const int ny = y + iAddY;
                const char* refusal = nullptr;
                if (nx < 1)
                    refusal = "Layout already in the first column on the left.";
                else if (nx > m_iLastGridX)
                    refusal = "Layout already in the last column on the right.";
                else if (ny < 1)
                    refusal = "Layout already in the first row on the top.";
                else if (ny > m_iLastGridY)
                    refusal = "Layout already in the last row on the bottom.";
                if (refusal) {
                    if (bMessages)
                        Util1::fnMsg(QString::fromLatin1(refusal));
                    return false;
                }
            }
        }

    // Only the columns that hold cells move; what is not a tile or a removed tile is dropped.
    constexpr size_t kColumnBytes = sizeof(int32_t) * kJongGridAlloc;
    std::vector<int32_t> saved;
    for (int level = 1; level <= kJongTileLevels; ++level) {
        std::vector<int> columns;
        for (int x = 1; x <= kJongGridSize; ++x)
            if (fnColumnHoldsCells(level, x, kJongGridSize))
                columns.push_back(x);
        saved.resize(columns.size() * kJongGridAlloc);
        for (size_t i = 0; i < columns.size(); ++i) {
            std::memcpy(&saved[i * kJongGridAlloc], m_iGridTile01[level][columns[i]], kColumnBytes);
            std::memset(m_iGridTile01[level][columns[i]], 0, kColumnBytes);
        }
        m_bsGridColumns[level].reset();
        for (size_t i = 0; i < columns.size(); ++i) {
            const int32_t* column = &saved[i * kJongGridAlloc];
            for (int y = 1; y <= kJongGridSize; ++y)
                if (holdsTileOrRemovedTile(column[y])) {
                    m_iGridTile01[level][columns[i] + iAddX][y + iAddY] = column[y];
                    fl_MarkColumns(level, columns[i] + iAddX, 1);
                }
        }
    }
    m_bLayoutSaved = false;
    return true;
}

bool TMahJong_Base::fnLayoutOKOnScreen() const
{
    int columns = m_iLastGridX - 1;
    int rows = m_iLastGridY - 1;
    if (m_iScreenWidth < 900) {
        ++columns;
        ++rows;
    }
    if (m_iTilesOnX > columns || m_iTilesOnY > rows)
        return false;
    // The columns and rows alone leave out what is drawn past them: the levels' lift and the
    // shadows. The tiles as drawn must fit the canvas too.
    return fnLayoutFitsInside(QRect(m_iCanvasLeft, m_iCanvasTop, m_iCanvasWidth, m_iCanvasHeight));
}

void TMahJong_Base::fnCopyBoardMeasures(const TMahJong_Base& from)
{
    m_iScreenWidth = from.m_iScreenWidth;
    m_iScreenHeight = from.m_iScreenHeight;
    m_iWindowClientWidth = from.m_iWindowClientWidth;
    m_iWindowBoardHeight = from.m_iWindowBoardHeight;
    m_bCanvasOffscreen = from.m_bCanvasOffscreen;
    m_iWidthMaxCanvas = from.m_iWidthMaxCanvas;
    m_iHeightMaxCanvas = from.m_iHeightMaxCanvas;
    m_bStartPreview = from.m_bStartPreview;
    m_iTileFormat = from.m_iTileFormat;
    m_iTileSet_Number = from.m_iTileSet_Number;
    m_sTileSet_Size = from.m_sTileSet_Size;
    m_bAutomaticTileSet_Size = from.m_bAutomaticTileSet_Size;
    fnTileSetSizeVar();
}

void TMahJong_Base::fnCoordToGrid(int iGridLevel, int iLeft, int iTop, int& iGridX1, int& iGridY1) const
{
    const int depth = m_bStartLayoutEditor ? iGridLevel - 1 : iGridLevel;
    const int shift = depth * m_iTileSet_3D_Border_Width;
    const int max = std::clamp(m_iGridMax, 0, kJongGridSize);
    iGridX1 = 0;
    iGridY1 = 0;
    for (int i = 1; i <= max; ++i)
        if (m_iGridX01[i] - shift >= iLeft) {
            iGridX1 = i - 1;
            break;
        }
    for (int j = 1; j <= max; ++j)
        if (m_iGridY01[j] - shift >= iTop) {
            iGridY1 = j - 1;
            break;
        }
}

bool TMahJong_Base::fnFindStartGrid(int iGridLevel, int& iGridX1, int& iGridY1) const
{
    if (iGridX1 < 1 || iGridY1 < 1)
        return false;
    const int cell = fnCell(iGridLevel, iGridX1, iGridY1);
    if (cell == 0 || (cell >= 1 && cell <= 999))
        return false;
    // Any other cell of tile n holds n + 2000; its anchor holds n + 1000.
    const int v = cell - kCellAnchorBase;
    int& x = iGridX1;
    int& y = iGridY1;
    if (fnCell(iGridLevel, x + 1, y) == v)
        ++x;
    if (x > 1 && fnCell(iGridLevel, x - 1, y) == v)
        --x;
    if (fnCell(iGridLevel, x, y + 1) == v)
        ++y;
    if (y > 1 && fnCell(iGridLevel, x, y - 1) == v)
        --y;
    if (fnCell(iGridLevel, x + 1, y + 1) == v) {
        ++x;
        ++y;
    }
    if (x > 1 && y > 1 && fnCell(iGridLevel, x - 1, y - 1) == v) {
        --x;
        --y;
    }
    return true;
}

bool TMahJong_Base::fnPointerOnPile(int iGridLevel, int iLeft, int iTop, int iRight, int iBottom, int iTileWidth,
                                    int iTileHeight, QStringList& slTmp) const
{
    if (m_bStartLayoutEditor)
        return fl_PointerOnPile(iGridLevel, iLeft, iTop, iRight, iBottom, iTileWidth, iTileHeight, slTmp);
    slTmp.clear();
    int x = 0, y = 0;
    fnCoordToGrid(iGridLevel, iLeft, iTop, x, y);
    fnFindStartGrid(iGridLevel, x, y);
    if (x > 0 && y > 0)
        slTmp << QStringLiteral("000001") + fnIntToStrZero(x, 3) + fnIntToStrZero(y, 3);
    slTmp.sort();
    return false;
}

bool TMahJong_Base::fl_PointerOnPile(int iGridLevel, int iLeft, int iTop, int iRight, int iBottom, int iTileWidth,
                                     int iTileHeight, QStringList& slTmp) const
{
    slTmp.clear();
    int x = 0, y = 0;
    fnCoordToGrid(iGridLevel, iLeft, iTop, x, y);
    const int e = (iGridLevel - 1) * m_iTileSet_3D_Border_Width;
    const TRect16 pointer{int16_t(iLeft), int16_t(iTop), int16_t(iRight), int16_t(iBottom)};
    for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b) {
            const int cx = x + a;
            const int cy = y + b;
            if (cx <= 0 || cy <= 0 || cx > kJongGridSize || cy > kJongGridSize)
                continue;
            const int left = m_iGridX01[cx] - e;
            const int top = m_iGridY01[cy] - e;
            const TRect16 tile{int16_t(left), int16_t(top), int16_t(left + iTileWidth), int16_t(top + iTileHeight)};
            slTmp << fnIntToStrZero(fnAreaRect(tile, pointer), 6) + fnIntToStrZero(cx, 3) + fnIntToStrZero(cy, 3);
        }
    slTmp.sort();
    return false;
}

void TMahJong_Base::fnPaintSequenceCreateList()
{
    auto& sequence = m_iPaintSequence_GridTile01;
    std::memset(sequence.get(), 0, sizeof(TJongGridCells) * (kJongLevels + 1));
    const int max = std::clamp(m_iGridMax, 0, kJongGridSize - 1);

    auto isAnchorAt = [this, max](int level, int x, int y) {
        return x >= 1 && y >= 1 && x <= max && y <= max && fnIsAnchorValue(m_iGridTile01[level][x][y]);
    };

    // Step 1: number the anchors in scan order. A tile up and to the right that was numbered
    // earlier must be drawn after this one (its front covers this tile's right edge), so the
    // numbered tiles from its column rightwards and from its row upwards are numbered again after
    // this one: column pair by column pair, each pair row by row, the right column of a pair first.
    int counter = 1;
    std::vector<TJongAnchor> numbered;
    for (int level = 1; level <= kJongTileLevels; ++level) {
        numbered.clear();
        for (int y = 1; y <= max; ++y)
            for (int x = 1; x <= max; ++x) {
                if (!fnIsAnchorValue(m_iGridTile01[level][x][y]))
                    continue;
                sequence[level][x][y] = counter;
                auto qualifies = [&](int cx, int cy) {
                    return isAnchorAt(level, cx, cy) && sequence[level][cx][cy] > 0 && sequence[level][cx][cy] <= counter;
                };
                int qx = 0, qy = 0;
                if (qualifies(x + 2, y - 1)) {
                    qx = x + 2;
                    qy = y - 1;
                } else if (qualifies(x + 3, y - 3)) {
                    qx = x + 3;
                    qy = y - 3;
                }
                if (qx > 0) {
                    std::vector<TJongAnchor> region;
                    for (const TJongAnchor& t : numbered)
                        if (t.x >= qx && t.y <= qy)
                            region.push_back(t);
                    std::sort(region.begin(), region.end(), [qx](const TJongAnchor& a, const TJongAnchor& b) {
                        const int pairA = (a.x - qx) / 2;
                        const int pairB = (b.x - qx) / 2;
                        if (pairA != pairB)
                            return pairA < pairB;
                        if (a.y != b.y)
                            return a.y < b.y;
                        return a.x > b.x;
                    });
                    for (const TJongAnchor& t : region)
                        sequence[level][t.x][t.y] = ++counter;
                }
                numbered.push_back({0, level, x, y});
                ++counter;
            }
    }

    // Step 2: swap sequence numbers of neighbours drawn in the wrong order until none is, always
    // mending the first wrong pair in scan order. Every swap puts a pair right that is wrong with
    // respect to the order by x + y, so the swaps are bounded by the pairs of tiles; equal numbers are
    // never swapped. Rather than rescanning from the start after each swap, only the cells whose
    // checks a swap touched are looked at again, which finds the same first wrong pair.
    std::vector<int> cells;
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int y = 1; y <= max; ++y)
            for (int x = 1; x <= max; ++x)
                if (sequence[level][x][y] > 0)
                    cells.push_back(scanKey(level, x, y));
    std::priority_queue<int, std::vector<int>, std::greater<int>> recheck;
    size_t next = 0;
    const long long swapLimit = static_cast<long long>(cells.size()) * static_cast<long long>(cells.size()) + 16;
    long long swaps = 0;
    while (swaps <= swapLimit) {
        const int frontier = next < cells.size() ? cells[next] : INT_MAX;
        int key;
        bool fromFrontier;
        if (!recheck.empty() && recheck.top() < frontier) {
            key = recheck.top();
            recheck.pop();
            fromFrontier = false;
        } else if (next < cells.size()) {
            key = frontier;
            fromFrontier = true;
        } else {
            break;
        }
        const int x = key % 256;
        const int y = (key / 256) % 256;
        const int level = key / 65536;
        const int s = sequence[level][x][y];
        int wrong = -1;
        for (int k = 0; k < 7 && wrong < 0; ++k) {
            const int nx = x + kOrderNeighbours[k].dx;
            const int ny = y + kOrderNeighbours[k].dy;
            if (nx < 1 || ny < 1 || nx > max || ny > max)
                continue;
            const int n = sequence[level][nx][ny];
            if (n <= 0)
                continue;
            if (k == kBelowLeft ? n < s : n > s)
                wrong = k;
        }
        if (wrong < 0) {
            if (fromFrontier)
                ++next;
            continue;
        }
        const int nx = x + kOrderNeighbours[wrong].dx;
        const int ny = y + kOrderNeighbours[wrong].dy;
        std::swap(sequence[level][x][y], sequence[level][nx][ny]);
        ++swaps;
        // Cells whose checks read one of the two swapped numbers: the two themselves and every cell
        // that has one of them as a neighbour. Those at or past the frontier are scanned anyway.
        const int frontierNow = next < cells.size() ? cells[next] : INT_MAX;
        auto again = [&](int cx, int cy) {
            if (cx < 1 || cy < 1 || cx > max || cy > max || sequence[level][cx][cy] <= 0)
                return;
            const int k = scanKey(level, cx, cy);
            if (k < frontierNow)
                recheck.push(k);
        };
        for (const auto& [px, py] : {std::pair{x, y}, std::pair{nx, ny}}) {
            again(px, py);
            for (const TOffset& o : kOrderNeighbours)
                again(px - o.dx, py - o.dy);
        }
    }

    // Step 3: the draw list in sequence order.
    std::vector<std::pair<int, TJongPaintEntry>> keyed;
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int y = 1; y <= max; ++y)
            for (int x = 1; x <= max; ++x)
                if (sequence[level][x][y] > 0)
                    keyed.push_back({sequence[level][x][y], {m_iGridTile01[level][x][y], level, x, y}});
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const TJongPaintEntry& p = a.second;
        const TJongPaintEntry& q = b.second;
        if (p.value != q.value)
            return p.value < q.value;
        if (p.level != q.level)
            return p.level < q.level;
        if (p.x != q.x)
            return p.x < q.x;
        return p.y < q.y;
    });
    m_iTotPaintSequence = std::min(static_cast<int>(keyed.size()), kJongMaxTiles);
    for (int i = 0; i < m_iTotPaintSequence; ++i)
        m_iPaintSequence[i + 1] = keyed[i].second;
}

bool TMahJong_Base::fnPaintEntryToXY(const TJongPaintEntry& entry, int& iLeft, int& iTop) const
{
    // The rows fnTileToXY scans end two before the grid's last.
    const int maxX = std::clamp(m_iGridMax, 0, kJongGridSize);
    const int maxY = std::clamp(m_iGridMax - 2, 0, kJongGridSize);
    if (entry.level < 1 || entry.level > kJongTileLevels || entry.x < 1 || entry.x > maxX || entry.y < 1 || entry.y > maxY)
        return false;
    if (m_iGridTile01[entry.level][entry.x][entry.y] != entry.value)
        return false;
    iLeft = m_iGridX01[entry.x] - entry.level * m_iTileSet_3D_Border_Width;
    iTop = m_iGridY01[entry.y] - entry.level * m_iTileSet_3D_Border_Width;
    return true;
}

void TMahJong_Base::fnMinMaxCoordClearValues()
{
    m_iLayoutMinLeft = 99999;
    m_iLayoutMinTop = 99999;
    m_iLayoutMaxRight = -99999;
    m_iLayoutMaxBottom = -99999;
}

void TMahJong_Base::fnMinMaxSetCoord(int iLeft, int iTop)
{
    m_iLayoutMinLeft = std::min(m_iLayoutMinLeft, iLeft);
    m_iLayoutMinTop = std::min(m_iLayoutMinTop, iTop);
    m_iLayoutMaxRight = std::max(m_iLayoutMaxRight, iLeft + m_iTileWidth);
    m_iLayoutMaxBottom = std::max(m_iLayoutMaxBottom, iTop + m_iTileHeight);
}
