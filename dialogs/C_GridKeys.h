#pragma once
// The arrow keys on a grid of cells laid out row by row: the cell they move the choice to.

// The index iIndex moves to with the key, kept inside the iCount cells of iColumns columns (Left and
// Right run on across rows); -1 when the key is no arrow or iCount is 0. A choice outside the cells
// (iIndex < 0) starts at the first cell.
int fnGridStep(int iKey, int iIndex, int iColumns, int iCount);
