// The paged image grid: layout, pages, keys, hit test, hover and captions, on a grid whose cells are
// plain coloured pictures.
#include "C_TSelectImages.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Gives the grid cells that need no image files: Preview_Draw fills each with one colour taken
// from its item number. The hue steps by 37, which shares no factor with 360, so items 0 to 359
// all get different hues and a wrong cell shows up when images are compared.
class TColourGrid : public C_TSelectImages {
public:
    TColourGrid()
    {
        FbmpPreview_Width = 320;
        FbmpPreview_Height = 208;
        FbmpPreview_TextHeight = 28;
        FbmpPreview_MinWidth = 208;
        FbmpPreview_MinHeight = 135;
        FbmpPreview_MaxWidth = 320;
        FbmpPreview_MaxHeight = 208;
        F3DFontColor1 = QColor(0xD3, 0xB1, 0xAB);
        F3DFontColor2 = QColor(0x40, 0x00, 0x00);
    }
    // A negative width or height asks for the grid's current cell size, so the layout must have
    // been worked out before such a call.
    void Preview_Draw(int iItem, QImage& oBmpDest, QString& sName, int iWidth, int iHeight, int, int) override
    {
        ++m_iDraws;
        oBmpDest = QImage(iWidth < 0 ? FItemWidth : iWidth, iHeight < 0 ? FItemHeightNoText : iHeight, QImage::Format_ARGB32_Premultiplied);
        oBmpDest.fill(QColor::fromHsv((iItem * 37) % 360, 200, 200));
        sName = QStringLiteral("Item %1").arg(iItem);
    }
    int m_iDraws = 0;
};

// Builds 55-character items whose key is the position plus iFirstKey. With 100, position 6 has key
// "00106", so a lookup that mixes up keys and positions fails.
QStringList items(int iCount, int iFirstKey = 0)
{
    QStringList list;
    for (int i = 0; i < iCount; ++i)
        list << QStringLiteral("Item %1").arg(i).leftJustified(50, ' ') + QStringLiteral("%1").arg(iFirstKey + i, 5, 10, QLatin1Char('0'));
    return list;
}

// Lays the grid out as the picker does: area, then the page painted.
void layout(TColourGrid& grid, int& w, int& h)
{
    // FormResizeEvent takes w and h by reference and can enlarge them (100 x 100 becomes 240 x
    // 179), so the image size is copied from them after the call, not before.
    grid.FormResizeEvent(w, h);
    grid.WidthImage = w;
    grid.HeightImage = h;
    grid.PaintImage();
}

} // namespace

// An area to lay out and the geometry expected from it; outW and outH are the area as
// FormResizeEvent leaves it.
struct LayoutCase {
    int w, h;
    // The pitch is cell plus gap, with the 28 pixel caption counted in the height: 207 + 26 = 233
    // across and 135 + 28 + 13 = 176 down. Widths follow from the heights at 320:208, cut to whole
    // pixels: 135 gives 207.69, so 207.
    int itemWidth, itemHeightNoText, gapH, gapV, pitchX, pitchY, cols, rows, outW, outH;
};

class SelectImagesLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SelectImagesLayout, CellsPitchAndPage)
{
    const LayoutCase c = GetParam();
    TColourGrid grid;
    grid.FItemsList = items(10);
    int w = c.w, h = c.h;
    grid.FormResizeEvent(w, h);
    EXPECT_EQ(grid.FItemWidth, c.itemWidth);
    EXPECT_EQ(grid.FItemHeightNoText, c.itemHeightNoText);
    EXPECT_EQ(grid.FItemHeight, c.itemHeightNoText + 28);
    EXPECT_EQ(grid.FAddMargBordersHoriz, c.gapH);
    EXPECT_EQ(grid.FAddMargBordersVert, c.gapV);
    EXPECT_EQ(grid.FAddWidth, c.pitchX);
    EXPECT_EQ(grid.FAddHeight, c.pitchY);
    EXPECT_EQ(grid.FNumCols, c.cols);
    EXPECT_EQ(grid.FNumRows, c.rows);
    EXPECT_EQ(w, c.outW);
    EXPECT_EQ(h, c.outH);
}

INSTANTIATE_TEST_SUITE_P(Areas, SelectImagesLayout,
                         ::testing::Values(
                             // The smallest picker: clamped to the smallest cell, then fitted to 320:208.
                             LayoutCase{745, 412, 207, 135, 26, 13, 233, 176, 3, 2, 745, 412},
                             LayoutCase{1060, 752, 303, 197, 39, 19, 342, 244, 3, 3, 1060, 752},
                             // Too small for one cell: the area grows to hold one column and one row.
                             LayoutCase{100, 100, 207, 135, 0, 0, 207, 163, 1, 1, 240, 179}));

TEST(SelectImages, PagesKeysAndLookups)
{
    TColourGrid grid;
    int w = 745, h = 412;
    // This area holds 3 columns by 2 rows, so six items fill one page and a seventh opens the
    // second.
    grid.FItemsList = items(6, 100);
    grid.FormResizeEvent(w, h);
    EXPECT_EQ(grid.FNumberOfPages, 1) << "exactly one page of items";
    grid.FItemsList = items(7, 100);
    grid.FormResizeEvent(w, h);
    EXPECT_EQ(grid.FNumberOfPages, 2);
    grid.FItemsList.clear();
    grid.FormResizeEvent(w, h);
    EXPECT_EQ(grid.FNumberOfPages, 0);

    grid.FItemsList = items(14, 100);
    grid.FormResizeEvent(w, h);
    // Cells count from 0 and pages from 1: cell 0 of page 2 is position (2 - 1) * 6 + 0 = 6, which
    // has key 106.
    EXPECT_EQ(grid.SelectNumber2Name(0, 2), "00106");
    EXPECT_EQ(grid.SelectNumber2Name(1, 3), "00113");
    EXPECT_EQ(grid.SelectNumber2Name(2, 3), "") << "past the end of the list";
    EXPECT_EQ(grid.SelectNumber2Name(-1, 1), "");
    int n = 0, page = 0;
    grid.SelectName2Number("00109", n, page);
    EXPECT_EQ(std::pair(n, page), std::pair(3, 2));
    grid.SelectName2Number("99999", n, page);
    // An unknown key overwrites both results with -1, so the 3 and 2 of the lookup before do not
    // linger.
    EXPECT_EQ(std::pair(n, page), std::pair(-1, -1));
    grid.FPageNumber = 2;
    EXPECT_EQ(grid.CurrentPageFirstNumDisplayed(), 6);
    EXPECT_EQ(grid.CurrentPageLastNumDisplayed(), 11);
    grid.SetPageForGame(424, false);
    EXPECT_EQ(grid.FPageNumber, 2) << "an unknown key leaves the page";
    // Key 113 is position 13, on page 3 at six a page; passing true also makes it the selected
    // item.
    grid.SetPageForGame(113, true);
    EXPECT_EQ(grid.FPageNumber, 3);
    EXPECT_EQ(grid.FSelectName, "00113");

    // A page beyond the list loads nothing and paints only the background.
    grid.FPageNumber = 9;
    grid.LoadVar();
    EXPECT_TRUE(grid.FItemsPage.isEmpty());
    grid.WidthImage = w;
    grid.HeightImage = h;
    grid.PaintImage();
}

TEST(SelectImages, FirstLayoutShowsTheRunningGameAndRelayoutKeepsTheFirstItem)
{
    TColourGrid grid;
    grid.FItemsList = items(30);
    // Set before the first layout, which is the one that opens the page of the running game.
    grid.RunningGameNum = 20;
    int w = 745, h = 412;
    layout(grid, w, h);
    EXPECT_EQ(grid.FPageNumber, 4) << "6 a page: item 20 is on page 4";
    EXPECT_EQ(grid.FSelectName, "00020");
    EXPECT_EQ(grid.FItemsPage.first(), "00018");

    // Larger window, 9 a page: the page holding item 18 stays in view.
    w = 1060, h = 752;
    layout(grid, w, h);
    EXPECT_EQ(grid.ItemsPerPage(), 9);
    // The first item shown decides the page, not the old page number: 18 / 9 = 2 gives page 3,
    // while page 4 would now begin at item 27.
    EXPECT_EQ(grid.FPageNumber, 3);
    EXPECT_TRUE(grid.FItemsPage.contains("00018"));
}

TEST(SelectImages, HugeWindowsKeepPagesWithinTheCellSlots)
{
    TColourGrid grid;
    grid.FItemsList = items(300);
    int w = 5000, h = 4000;
    layout(grid, w, h);
    EXPECT_LE(grid.ItemsPerPage(), C_TSelectImages::kMaxPageItems);
    EXPECT_EQ(grid.FItemsPage.size(), grid.ItemsPerPage());
    // Division rounded up, so a partly filled last page counts: 7 items at 6 a page give (7 + 5) /
    // 6 = 2.
    EXPECT_EQ(grid.FNumberOfPages, (300 + grid.ItemsPerPage() - 1) / grid.ItemsPerPage());
}

TEST(SelectImages, HitTestCountsThePictureWithItsEdgesAndNotTheCaption)
{
    TColourGrid grid;
    grid.FItemsList = items(8);
    int w = 745, h = 412;
    layout(grid, w, h);
    grid.FPageNumber = 2;
    grid.LoadVar();
    grid.PaintImage();
    int x = 0, y = 0;
    grid.SelectNumber2XY(1, x, y);
    // Both edges still belong to the picture, so the first miss to the right is at right + 1. The
    // probe at bottom + 5 lies within the 28 pixel caption.
    const int right = x + grid.FItemWidth, bottom = y + grid.FItemHeightNoText;
    struct Probe {
        int x, y, cell;
    };
    for (const Probe p : {Probe{x, y, 1}, Probe{right, bottom, 1}, Probe{right + 1, y, -1}, Probe{x, bottom + 5, -1}}) {
        // n starts at 0, a valid cell, so a miss passes only if the call really writes -1.
        int n = 0, key = 0, left = 0, top = 0;
        EXPECT_EQ(grid.XY2CellNumberCoord(p.x, p.y, n, key, left, top), p.cell >= 0) << p.x << "," << p.y;
        EXPECT_EQ(n, p.cell);
        if (p.cell >= 0) {
            // Cell 1 of page 2 is position 6 + 1 = 7. The corner returned is the cell's own, even
            // for the probe at the opposite corner.
            EXPECT_EQ(std::tuple(key, left, top), std::tuple(7, x, y));
        }
    }
    // The second page holds two items: the third cell's place is empty.
    grid.SelectNumber2XY(2, x, y);
    int n = 0;
    EXPECT_FALSE(grid.XY2CellNumber(x + 5, y + 5, n));
}

TEST(SelectImages, HoverPaintsOverThePageAndRestoresIt)
{
    TColourGrid grid;
    grid.FItemsList = items(12);
    int w = 745, h = 412;
    layout(grid, w, h);
    // A deep copy, so later painting into the grid's buffer cannot change the page compared
    // against.
    const QImage page = grid.FimgBufferList.copy();

    grid.PaintMouseOverCell(true, 0, 1);
    EXPECT_EQ(grid.FMouseOverName, "00000");
    EXPECT_EQ(grid.FimgBufferList, page) << "the first event after entering only records the key";

    grid.PaintMouseOverCell(true, 0, 1);
    EXPECT_NE(grid.FimgBufferList, page);
    const QImage hovered = grid.FimgBufferList.copy();
    grid.PaintMouseOverCell(true, 0, 1);
    EXPECT_EQ(grid.FimgBufferList, hovered) << "hovering the same cell again paints the same frame";

    grid.PaintMouseOverCell(true, 4, 1);
    EXPECT_EQ(grid.FMouseOverName, "00004");
    // Equality with the clean page shows that the highlight of cell 0 was undone as well as that
    // of cell 4.
    grid.RestoreMouseOverCell();
    EXPECT_EQ(grid.FimgBufferList, page) << "moving off the cells restores the page";
    // Restoring with nothing highlighted must leave the page as it is.
    grid.RestoreMouseOverCell();
    EXPECT_EQ(grid.FimgBufferList, page);

    // After a page change the first event on the new page only records the key.
    grid.FPageNumber = 2;
    grid.LoadVar();
    grid.PaintImage();
    const QImage second = grid.FimgBufferList.copy();
    grid.PaintMouseOverCell(true, 1, 2);
    EXPECT_EQ(grid.FMouseOverName, "00007");
    EXPECT_EQ(grid.FimgBufferList, second);
    // Off every cell the last hovered key is kept.
    grid.PaintMouseOverCell(true, -1, 2);
    EXPECT_EQ(grid.FMouseOverName, "00007");
}

TEST(SelectImages, LongCaptionsEndInDotsAndFitTheirCell)
{
    TColourGrid grid;
    grid.FItemsList = items(1);
    int w = 745, h = 412;
    layout(grid, w, h);
    EXPECT_EQ(grid.FitCaption("Tao", grid.FItemWidth), "Tao");
    const QString sLong = QString("The Very Long Name of a Most Elaborate Layout").repeated(2);
    const QString sShown = grid.FitCaption(sLong, grid.FItemWidth);
    EXPECT_TRUE(sShown.endsWith("..."));
    // Without its three dots the caption must be an unchanged beginning of the name.
    EXPECT_TRUE(sLong.startsWith(sShown.chopped(3)));
    // Measured in the caption font with the dots included, so they have to fit as well.
    EXPECT_LE(QFontMetrics(grid.FCaptionFont).horizontalAdvance(sShown), grid.FItemWidth);
    // With no room at all the dots still come back, so the width limit does not hold for cells
    // narrower than they are.
    EXPECT_EQ(grid.FitCaption("Anything", 0), "...");
}
