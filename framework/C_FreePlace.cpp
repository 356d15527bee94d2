#include "C_FreePlace.h"

#include "C_PanelPlace.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {

// More places than this along one axis are thinned out evenly (only a board with hundreds of tile
// columns at odd pixel places gets there).
constexpr size_t kMostPlaces = 600;

// The places along one axis worth trying: where the window is, both ends, and every place where an
// edge of the window meets an edge of an obstacle (only there can a count change, so the best place
// is among them).
std::vector<int> fl_Axis(std::vector<int> values, int current, int room)
{
    values.push_back(0);
    values.push_back(room);
    for (int& value : values)
        value = std::clamp(value, 0, room);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    if (values.size() > kMostPlaces) {
        std::vector<int> thinned;
        for (size_t i = 0; i < kMostPlaces; ++i)
            thinned.push_back(values[i * (values.size() - 1) / (kMostPlaces - 1)]);
        values = std::move(thinned);
    }
    values.insert(std::lower_bound(values.begin(), values.end(), current), current);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// How many obstacles each candidate place meets, filled box by box through a table of differences.
class TPlaceCounts {
public:
    TPlaceCounts(const std::vector<int>& xs, const std::vector<int>& ys) : m_xs(xs), m_ys(ys), m_counts((xs.size() + 1) * (ys.size() + 1), 0) {}

    // One more for every place whose left lies in [x0, x1] and top in [y0, y1].
    void add(qint64 x0, qint64 x1, qint64 y0, qint64 y1)
    {
        const size_t i0 = first(m_xs, x0), i1 = pastLast(m_xs, x1);
        const size_t j0 = first(m_ys, y0), j1 = pastLast(m_ys, y1);
        if (i0 >= i1 || j0 >= j1)
            return;
        ++cell(i0, j0);
        --cell(i1, j0);
        --cell(i0, j1);
        ++cell(i1, j1);
    }
    // Turns the differences into counts.
    void total()
    {
        for (size_t i = 0; i <= m_xs.size(); ++i)
            for (size_t j = 0; j <= m_ys.size(); ++j)
                cell(i, j) += (i > 0 ? cell(i - 1, j) : 0) + (j > 0 ? cell(i, j - 1) : 0) - (i > 0 && j > 0 ? cell(i - 1, j - 1) : 0);
    }
    int at(size_t i, size_t j) const { return m_counts[i * (m_ys.size() + 1) + j]; }

private:
    static size_t first(const std::vector<int>& axis, qint64 value)
    {
        return size_t(std::lower_bound(axis.begin(), axis.end(), value, [](int a, qint64 v) { return a < v; }) - axis.begin());
    }
    static size_t pastLast(const std::vector<int>& axis, qint64 value)
    {
        return size_t(std::upper_bound(axis.begin(), axis.end(), value, [](qint64 v, int a) { return v < a; }) - axis.begin());
    }
    int& cell(size_t i, size_t j) { return m_counts[i * (m_ys.size() + 1) + j]; }

    const std::vector<int>& m_xs;
    const std::vector<int>& m_ys;
    std::vector<int> m_counts;
};

} // namespace

QPoint fnPlaceOffTiles(const QRect& rect, const QSize& area, const TFreePlaceObstacles& given)
{
    // A window at a place reaches an obstacle with what it shows when the window itself meets the
    // obstacle widened by that reach on the opposite sides.
    TFreePlaceObstacles obstacles = given;
    const QMargins& reach = given.reach;
    for (std::vector<QRect>* list : {&obstacles.tiles, &obstacles.others})
        for (QRect& r : *list)
            r.adjust(-reach.right(), -reach.bottom(), reach.left(), reach.top());

    const QPoint start = fnKeepInside(rect, area);
    const QRect window(start, rect.size());
    if (std::none_of(obstacles.tiles.begin(), obstacles.tiles.end(), [&window](const QRect& tile) { return window.intersects(tile); }))
        return start;

    const int width = rect.width();
    const int height = rect.height();
    std::vector<int> xs, ys;
    // Just beside an obstacle, and just short of holding a target whole.
    for (const std::vector<QRect>* list : {&obstacles.tiles, &obstacles.others})
        for (const QRect& r : *list) {
            xs.insert(xs.end(), {r.left() - width, r.right() + 1});
            ys.insert(ys.end(), {r.top() - height, r.bottom() + 1});
        }
    for (const QRect& r : obstacles.targets) {
        xs.insert(xs.end(), {r.right() - width, r.left() + 1});
        ys.insert(ys.end(), {r.bottom() - height, r.top() + 1});
    }
    xs = fl_Axis(std::move(xs), start.x(), std::max(0, area.width() - width));
    ys = fl_Axis(std::move(ys), start.y(), std::max(0, area.height() - height));

    // A window at (x, y) meets r when x lies in [r.left - width + 1, r.right] (and so for y); it
    // holds r whole when x lies in [r.right - width + 1, r.left].
    auto meeting = [&](const std::vector<QRect>& list) {
        TPlaceCounts counts(xs, ys);
        for (const QRect& r : list)
            counts.add(qint64(r.left()) - width + 1, r.right(), qint64(r.top()) - height + 1, r.bottom());
        counts.total();
        return counts;
    };
    TPlaceCounts whole(xs, ys);
    for (const QRect& r : obstacles.targets)
        whole.add(qint64(r.right()) - width + 1, r.left(), qint64(r.bottom()) - height + 1, r.top());
    whole.total();
    const TPlaceCounts tiles = meeting(obstacles.tiles);
    const TPlaceCounts others = meeting(obstacles.others);

    using TRank = std::tuple<int, int, int, qint64>;
    TRank best{INT32_MAX, INT32_MAX, INT32_MAX, INT64_MAX};
    QPoint place = start;
    for (size_t i = 0; i < xs.size(); ++i)
        for (size_t j = 0; j < ys.size(); ++j) {
            const qint64 dx = xs[i] - start.x();
            const qint64 dy = ys[j] - start.y();
            const TRank rank{whole.at(i, j), tiles.at(i, j), others.at(i, j), dx * dx + dy * dy};
            if (rank < best) {
                best = rank;
                place = QPoint(xs[i], ys[j]);
            }
        }
    return place;
}
