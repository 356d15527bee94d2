#pragma once
// Pictures to be drawn in order over a board picture, each whole at a logical position, as tiles
// are stacked. Culled, each is drawn only over the cells of the target that no later opaque picture
// covers: a pixel that an opaque pixel is later drawn over comes out the same whatever lay under it,
// so a stack of tiles costs what shows of it, and the result is the plain drawing's to the pixel.
#include <QHash>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

class C_BoardDrawList {
public:
    void fnAdd(const QImage& picture, int iLeft, int iTop);
    // The logical area the pictures lie in.
    QRect fnBounds() const;
    void fnClear()
    {
        m_items.clear();
        m_shown.clear();
        m_covered.clear();
    }
    // Works out what shows of each picture over a target of this device size and pixel ratio
    // (nothing is culled at a ratio that is not whole or does not divide the cells).
    void fnCull(const QSize& oDeviceSize, qreal dRatio);
    // Draws the pictures, each inside its shown part (all of it before fnCull) and inside oClip
    // (logical; null: no limit).
    void fnDraw(QPainter& painter, const QRect& oClip = QRect()) const;
    // The device rectangles of oDeviceArea that no picture covers with opaque pixels (all of it
    // before fnCull): only they need what lies under the pictures.
    void fnForUncovered(const QRect& oDeviceArea, const std::function<void(const QRect&)>& fnArea) const;
    // A copy to draw with fnDraw that holds its own references to the pictures (their pixels shared,
    // not copied): it can be drawn on a worker while the board's pictures are replaced.
    C_BoardDrawList fnCopyKeepingPictures() const;

private:
    struct TItem {
        const QImage* picture;
        // Where the picture lies, logical.
        QRect place;
        // Culled: drawn only inside its shown rectangles (logical), m_shown[first, first + count).
        bool culled = false;
        int first = 0;
        int count = 0;
    };
    // The device rows and columns of a picture whose pixels are all opaque, as two rectangles.
    struct TOpaqueCross {
        QRect rows, columns;
    };
    const TOpaqueCross& fl_Cross(const QImage& picture);
    // Calls fnRun(first, last) for each run of cells of one grid row in [iFirst, iLast] that are not
    // covered.
    template <typename TRun> void fl_OpenRuns(int iRow, int iFirst, int iLast, TRun fnRun) const;
    void fl_Cover(const QRect& oDeviceArea, const QRect& oTarget);

    std::vector<TItem> m_items;
    std::vector<QRect> m_shown;
    // The pictures a copy's items point to, when it keeps its own.
    std::shared_ptr<const std::vector<QImage>> m_pKeptPictures;
    bool m_bWholeRatio = true;
    // The grid of cells over the target, a bit per cell: covered by an opaque picture drawn later.
    int m_iColumns = 0, m_iRows = 0, m_iWords = 0;
    std::vector<std::uint64_t> m_covered;
    QHash<qint64, TOpaqueCross> m_crosses;
};
