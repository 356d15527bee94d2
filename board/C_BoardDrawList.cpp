#include "C_BoardDrawList.h"

#include "C_BoardPicture.h"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Side of a cell of the coverage grid, in device pixels.
constexpr int kCell = 8;
// Pictures whose opaque parts are remembered, at most: the tile set's own pictures are a few dozen.
constexpr int kMaxCrosses = 512;

// The longest run of true values.
std::pair<int, int> longestRun(const std::vector<bool>& values)
{
    int bestFirst = 0, bestLength = 0;
    for (int i = 0; i < int(values.size());) {
        if (!values[size_t(i)]) {
            ++i;
            continue;
        }
        int end = i;
        while (end < int(values.size()) && values[size_t(end)])
            ++end;
        if (end - i > bestLength)
            bestFirst = i, bestLength = end - i;
        i = end;
    }
    return {bestFirst, bestLength};
}

// The bits of cells [iFirst, iLast] that fall in one 64-bit word of a grid row.
std::uint64_t wordMask(int iWord, int iFirst, int iLast)
{
    const int low = iWord == iFirst / 64 ? iFirst % 64 : 0;
    const int high = iWord == iLast / 64 ? iLast % 64 : 63;
    std::uint64_t mask = ~std::uint64_t(0) << low;
    if (high < 63)
        mask &= (std::uint64_t(1) << (high + 1)) - 1;
    return mask;
}

} // namespace

void C_BoardDrawList::fnAdd(const QImage& picture, int iLeft, int iTop)
{
    if (!picture.isNull())
        m_items.push_back({&picture, QRect(iLeft, iTop, fnPictureWidth(picture), fnPictureHeight(picture)), false, 0, 0});
}

C_BoardDrawList C_BoardDrawList::fnCopyKeepingPictures() const
{
    C_BoardDrawList copy;
    copy.m_items = m_items;
    copy.m_shown = m_shown;
    copy.m_bWholeRatio = m_bWholeRatio;
    // A tile set has a few dozen pictures, each drawn many times: one reference each.
    auto kept = std::make_shared<std::vector<QImage>>();
    QHash<const QImage*, size_t> index;
    for (const TItem& item : m_items)
        if (!index.contains(item.picture)) {
            index.insert(item.picture, kept->size());
            kept->push_back(*item.picture);
        }
    for (TItem& item : copy.m_items)
        item.picture = &(*kept)[index.value(item.picture)];
    copy.m_pKeptPictures = std::move(kept);
    return copy;
}

QRect C_BoardDrawList::fnBounds() const
{
    QRect bounds;
    for (const TItem& item : m_items)
        bounds |= item.place;
    return bounds;
}

const C_BoardDrawList::TOpaqueCross& C_BoardDrawList::fl_Cross(const QImage& picture)
{
    const auto found = m_crosses.constFind(picture.cacheKey());
    if (found != m_crosses.constEnd())
        return *found;
    if (m_crosses.size() >= kMaxCrosses)
        m_crosses.clear();
    TOpaqueCross cross;
    if (fnOpaqueBoardPicture(picture)) {
        cross.rows = cross.columns = picture.rect();
    } else if (picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32) {
        // One pass down the picture: which rows, and which columns, are opaque all through.
        std::vector<bool> rows(size_t(picture.height()), true), columns(size_t(picture.width()), true);
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(line[x]) != 255) {
                    rows[size_t(y)] = false;
                    columns[size_t(x)] = false;
                }
        }
        const auto [top, height] = longestRun(rows);
        const auto [left, width] = longestRun(columns);
        cross.rows = QRect(0, top, height > 0 ? picture.width() : 0, height);
        cross.columns = QRect(left, 0, width, width > 0 ? picture.height() : 0);
    }
    return *m_crosses.insert(picture.cacheKey(), cross);
}

template <typename TRun> void C_BoardDrawList::fl_OpenRuns(int iRow, int iFirst, int iLast, TRun fnRun) const
{
    const std::uint64_t* covered = &m_covered[size_t(iRow) * size_t(m_iWords)];
    int runStart = -1;
    for (int word = iFirst / 64; word <= iLast / 64; ++word) {
        const int low = word == iFirst / 64 ? iFirst % 64 : 0;
        const int high = word == iLast / 64 ? iLast % 64 : 63;
        // Outside [low, high] the bits of open are clear, so a run stops there unless high is 63.
        const std::uint64_t open = wordMask(word, iFirst, iLast) & ~covered[word];
        for (int bit = low; bit <= high;) {
            if (runStart < 0) {
                const std::uint64_t rest = open >> bit;
                if (rest == 0)
                    break;
                bit += std::countr_zero(rest);
                runStart = word * 64 + bit;
            } else {
                const std::uint64_t closed = ~open >> bit;
                if (closed == 0)
                    break; // open to the end of the word: the run goes on in the next
                bit += std::countr_zero(closed);
                fnRun(runStart, word * 64 + bit - 1);
                runStart = -1;
            }
        }
    }
    if (runStart >= 0)
        fnRun(runStart, iLast);
}

void C_BoardDrawList::fl_Cover(const QRect& oDeviceArea, const QRect& oTarget)
{
    const QRect inside = oDeviceArea & oTarget;
    if (inside.isEmpty())
        return;
    // Only cells wholly inside; a part cell at the target's edge counts when the area reaches the edge.
    const int firstColumn = (inside.left() + kCell - 1) / kCell;
    const int lastColumn = inside.right() == oTarget.right() ? m_iColumns - 1 : (inside.right() + 1) / kCell - 1;
    const int firstRow = (inside.top() + kCell - 1) / kCell;
    const int lastRow = inside.bottom() == oTarget.bottom() ? m_iRows - 1 : (inside.bottom() + 1) / kCell - 1;
    if (firstColumn > lastColumn)
        return;
    for (int word = firstColumn / 64; word <= lastColumn / 64; ++word) {
        const std::uint64_t mask = wordMask(word, firstColumn, lastColumn);
        for (int row = firstRow; row <= lastRow; ++row)
            m_covered[size_t(row) * size_t(m_iWords) + size_t(word)] |= mask;
    }
}

void C_BoardDrawList::fnCull(const QSize& oDeviceSize, qreal dRatio)
{
    m_covered.clear();
    m_bWholeRatio = dRatio == std::round(dRatio);
    // The cells must fall on whole logical pixels.
    if (dRatio != std::round(dRatio) || kCell % int(dRatio) != 0 || oDeviceSize.isEmpty()) {
        for (TItem& item : m_items)
            item.culled = false;
        return;
    }
    const int scale = int(dRatio);
    m_iColumns = (oDeviceSize.width() + kCell - 1) / kCell;
    m_iRows = (oDeviceSize.height() + kCell - 1) / kCell;
    m_iWords = (m_iColumns + 63) / 64;
    m_covered.assign(size_t(m_iRows) * size_t(m_iWords), 0);
    const QRect target(QPoint(0, 0), oDeviceSize);
    m_shown.clear();
    std::vector<QRect> previous, runs;
    // Back to front: what a picture leaves showing is known once everything drawn after it is.
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
        const QImage& picture = *item->picture;
        const QRect placed(item->place.topLeft() * scale, picture.size());
        const QRect area = placed & target;
        item->culled = true;
        item->first = int(m_shown.size());
        item->count = 0;
        if (area.isEmpty())
            continue;
        // Its open cells, row by row, as logical rectangles; a row like the one above lengthens them.
        previous.clear();
        size_t previousFirst = m_shown.size();
        const int lastRow = area.bottom() / kCell;
        for (int row = area.top() / kCell; row <= lastRow; ++row) {
            const int top = std::max(area.top(), row * kCell), bottom = std::min(area.bottom(), row * kCell + kCell - 1);
            runs.clear();
            fl_OpenRuns(row, area.left() / kCell, area.right() / kCell, [&](int first, int last) {
                const int left = std::max(area.left(), first * kCell), right = std::min(area.right(), last * kCell + kCell - 1);
                // Logical pixels holding all of it.
                runs.push_back(QRect(QPoint(left / scale, top / scale), QPoint((right + scale) / scale - 1, (bottom + scale) / scale - 1)));
            });
            const bool same = runs.size() == previous.size()
                && std::equal(runs.begin(), runs.end(), previous.begin(),
                              [](const QRect& a, const QRect& b) { return a.left() == b.left() && a.right() == b.right(); });
            if (same && !runs.empty()) {
                for (size_t i = 0; i < runs.size(); ++i)
                    m_shown[previousFirst + i].setBottom(runs[i].bottom());
            } else {
                previousFirst = m_shown.size();
                m_shown.insert(m_shown.end(), runs.begin(), runs.end());
            }
            std::swap(previous, runs);
        }
        item->count = int(m_shown.size()) - item->first;
        if (item->count == 1 && m_shown.back().contains(item->place)) {
            m_shown.pop_back();
            item->culled = false;
            item->count = 0;
        }
        // The cells wholly inside its opaque parts are covered for everything drawn before it.
        const TOpaqueCross& cross = fl_Cross(picture);
        fl_Cover(cross.rows.translated(placed.topLeft()), target);
        fl_Cover(cross.columns.translated(placed.topLeft()), target);
    }
}

void C_BoardDrawList::fnDraw(QPainter& painter, const QRect& oClip) const
{
    // Parts of pictures are drawn, never clipped: the painter's fast paths stay in use.
    const auto drawPart = [&painter](const TItem& item, const QRect& part) {
        fnDrawBoardPictureArea(painter, part, *item.picture, part.translated(-item.place.topLeft()));
    };
    if (!oClip.isNull() && !m_bWholeRatio) {
        // Parts off whole device pixels would be drawn otherwise than the whole: clipped instead.
        painter.save();
        painter.setClipRect(oClip);
        for (const TItem& item : m_items)
            fnDrawBoardPicture(painter, item.place.x(), item.place.y(), *item.picture);
        painter.restore();
        return;
    }
    for (const TItem& item : m_items) {
        if (!item.culled) {
            if (oClip.isNull())
                fnDrawBoardPicture(painter, item.place.x(), item.place.y(), *item.picture);
            else if (const QRect part = item.place & oClip; !part.isEmpty())
                drawPart(item, part);
            continue;
        }
        for (int i = item.first; i < item.first + item.count; ++i)
            if (const QRect part = oClip.isNull() ? m_shown[size_t(i)] : m_shown[size_t(i)] & oClip; !part.isEmpty())
                drawPart(item, part);
    }
}

void C_BoardDrawList::fnForUncovered(const QRect& oDeviceArea, const std::function<void(const QRect&)>& fnArea) const
{
    if (m_covered.empty()) {
        if (!oDeviceArea.isEmpty())
            fnArea(oDeviceArea);
        return;
    }
    const QRect area = oDeviceArea & QRect(0, 0, m_iColumns * kCell, m_iRows * kCell);
    if (area.isEmpty())
        return;
    for (int row = area.top() / kCell; row <= area.bottom() / kCell; ++row) {
        const int top = std::max(area.top(), row * kCell), bottom = std::min(area.bottom(), row * kCell + kCell - 1);
        fl_OpenRuns(row, area.left() / kCell, area.right() / kCell, [&](int first, int last) {
            const int left = std::max(area.left(), first * kCell), right = std::min(area.right(), last * kCell + kCell - 1);
            fnArea(QRect(QPoint(left, top), QPoint(right, bottom)));
        });
    }
}
