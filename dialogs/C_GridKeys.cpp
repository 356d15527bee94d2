#include "C_GridKeys.h"

#include <Qt>
#include <algorithm>

int fnGridStep(int iKey, int iIndex, int iColumns, int iCount)
{
    if (iCount <= 0)
        return -1;
    iColumns = std::max(1, iColumns);
    if (iIndex < 0 || iIndex >= iCount) {
        switch (iKey) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: return 0;
        default: return -1;
        }
    }
    int iNext = iIndex;
    switch (iKey) {
    case Qt::Key_Left: iNext = iIndex - 1; break;
    case Qt::Key_Right: iNext = iIndex + 1; break;
    case Qt::Key_Up: iNext = iIndex - iColumns; break;
    case Qt::Key_Down: iNext = iIndex + iColumns; break;
    default: return -1;
    }
    // Down from the last full row lands on the last cell; up from the first row stays.
    if (iNext < 0)
        return iKey == Qt::Key_Up ? iIndex : 0;
    return std::min(iNext, iCount - 1);
}
