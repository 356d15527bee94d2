#include "C_CoverColumns.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Two premultiplied pixels mixed, the weights adding up to 256.
inline quint32 fl_Mix(quint32 x, quint32 a, quint32 y, quint32 b)
{
    quint32 t = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    t = (t >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    return (x & 0xff00ff00) | t;
}

// Bytes of pixels, and the same as 16-bit lanes: the four bytes of a pixel mixed at once.
using TBytes = quint8 __attribute__((vector_size(8)));
using TLanes = quint16 __attribute__((vector_size(16)));

// Two pixels one after the other in memory.
inline TLanes fl_Pair(const quint32* pPixels)
{
    TBytes bytes;
    std::memcpy(&bytes, pPixels, sizeof(bytes));
    return __builtin_convertvector(bytes, TLanes);
}

// A sample (the low four lanes, premultiplied, already at its opacity) over a pixel with black under
// the sample at iBlack of 255.
inline quint32 fl_Blend(quint32 pixel, TLanes sample, quint32 iBlack)
{
    TBytes bytes{};
    std::memcpy(&bytes, &pixel, sizeof(pixel));
    const TLanes under = __builtin_convertvector(bytes, TLanes);
    const quint32 through = 255 - sample[3];
    const quint32 keep = iBlack == 0 ? through : ((255 - iBlack) * through + 127) / 255;
    // Times keep / 255, rounded.
    TLanes kept = under * quint16(keep) + 128;
    kept = (kept + (kept >> 8)) >> 8;
    TLanes out = sample + kept;
    out[3] += quint16((iBlack * through + 127) / 255);
    bytes = __builtin_convertvector(out, TBytes);
    std::memcpy(&pixel, &bytes, sizeof(pixel));
    return pixel;
}

// How much of the pixel row or column [i, i + 1) lies between from and to.
inline float fl_Overlap(int i, float from, float to)
{
    return std::clamp(std::min(float(i + 1), to) - std::max(float(i), from), 0.0f, 1.0f);
}

} // namespace

QImage C_CoverColumns::Columns(const QImage& oFace, bool bHalf)
{
    const QImage face = oFace.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = face.width(), h = face.height();
    if (w < 1 || h < 1)
        return QImage();
    const int step = bHalf ? 2 : 1;
    // At least two pixels each way: samples read two neighbours.
    QImage columns(std::max(2, (h + step - 1) / step), std::max(2, (w + step - 1) / step), QImage::Format_ARGB32_Premultiplied);
    if (columns.isNull())
        return columns;
    const auto pixel = [&face, w, h](int x, int y) {
        return reinterpret_cast<const quint32*>(face.constScanLine(std::min(y, h - 1)))[std::min(x, w - 1)];
    };
    // In blocks of rows, so the face's rows read stay at hand while their columns are written.
    constexpr int kBlock = 16;
    for (int from = 0; from < columns.width(); from += kBlock) {
        const int to = std::min(from + kBlock, columns.width());
        for (int x = 0; x < columns.height(); ++x) {
            auto* row = reinterpret_cast<quint32*>(columns.scanLine(x));
            for (int y = from; y < to; ++y)
                row[y] = !bHalf ? pixel(x, y)
                                : fl_Mix(fl_Mix(pixel(2 * x, 2 * y), 128, pixel(2 * x + 1, 2 * y), 128), 128,
                                         fl_Mix(pixel(2 * x, 2 * y + 1), 128, pixel(2 * x + 1, 2 * y + 1), 128), 128);
        }
    }
    return columns;
}

bool C_CoverColumns::Shrunk(const QSize& oFace, const QTransform& toDevice)
{
    const double w = oFace.width(), h = oFace.height();
    const double across = w / std::max(std::abs(toDevice.map(QPointF(w, 0)).x() - toDevice.map(QPointF(0, 0)).x()), 1e-3);
    const double down = h / std::max(toDevice.map(QPointF(w / 2, h)).y() - toDevice.map(QPointF(w / 2, 0)).y(), 1e-3);
    return across >= 2.0 && down >= 2.0;
}

C_CoverColumns::C_CoverColumns(const QImage& oColumns, bool bHalf, const QSize& oFace, double dPictureHeight, const QTransform& toDevice,
                               double dOpacity, double dShade)
    : m_oColumns(oColumns)
{
    bool bInvertible = false;
    const QTransform inverse = toDevice.inverted(&bInvertible);
    const double w = oFace.width(), h = oFace.height();
    if (!bInvertible || w < 1 || h < 1 || m_oColumns.width() < 2 || m_oColumns.height() < 2 ||
        m_oColumns.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const QPointF corners[] = {toDevice.map(QPointF(0, 0)), toDevice.map(QPointF(w, 0)), toDevice.map(QPointF(0, h)), toDevice.map(QPointF(w, h))};
    double left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
    for (const QPointF& corner : corners) {
        left = std::min(left, corner.x());
        right = std::max(right, corner.x());
        top = std::min(top, corner.y());
        bottom = std::max(bottom, corner.y());
    }
    if (!(right - left > 1e-3) || !(bottom - top > 1e-3) || right - left > 1e6 || bottom - top > 1e6)
        return;
    m_oBounds = QRect(QPoint(int(std::floor(left)), int(std::floor(top))), QPoint(int(std::ceil(right)) - 1, int(std::ceil(bottom)) - 1));
    const double scale = bHalf ? 0.5 : 1.0;
    const int faceWidth = m_oColumns.height();
    const double middleY = (top + bottom) / 2.0;
    const double opacity = std::clamp(dOpacity, 0.0, 1.0), shade = std::clamp(dShade, 0.0, 1.0);
    m_oColumnTable.resize(size_t(m_oBounds.width()));
    for (int i = 0; i < m_oBounds.width(); ++i) {
        const int x = m_oBounds.left() + i;
        TColumn& column = m_oColumnTable[size_t(i)];
        const double cover = fl_Overlap(x, float(left), float(right));
        // A column the cover's edge cuts is sampled inside the cover.
        const double centre = std::clamp(x + 0.5, left, right);
        const double u = std::clamp(inverse.map(QPointF(centre, middleY)).x(), 0.0, w);
        const double columnTop = toDevice.map(QPointF(u, 0)).y(), columnBottom = toDevice.map(QPointF(u, h)).y();
        if (!(columnBottom - columnTop > 1e-3))
            continue;
        const double pictureBottom = toDevice.map(QPointF(u, dPictureHeight)).y();
        column.fTop = float(columnTop);
        column.fPictureBottom = float(pictureBottom);
        column.fBottom = float(columnBottom);
        column.iInsideFrom = int(std::ceil(columnTop));
        column.iInsideTo = int(std::floor(columnBottom));
        column.iPictureTo = std::min(int(std::floor(pictureBottom)), column.iInsideTo);
        // Pixel centres sit half a pixel in, as in the raster engine's smooth drawing.
        const double step = h * scale / (columnBottom - columnTop);
        column.iRowStep = qint64(std::llround(step * 65536.0));
        column.iRowAt = qint64(std::llround(((0.5 - columnTop) * step - 0.5) * 65536.0));
        // Two neighbours are read at once: at the face's edges, the one inside takes the whole weight.
        const double sx = u * scale - 0.5;
        const double x0 = std::floor(sx);
        column.iX0 = std::clamp(int(x0), 0, faceWidth - 2);
        column.iWeightX = x0 < 0 ? 0 : x0 > faceWidth - 2 ? 256 : std::clamp(int((sx - x0) * 256.0), 0, 256);
        column.fAlpha = float(255.0 * cover * opacity * (1.0 - shade));
        column.fBlack = shade > 0 ? float(255.0 * cover * opacity) : 0.0f;
        column.iAlpha = quint32(column.fAlpha + 0.5f);
        column.iBlack = quint32(column.fBlack + 0.5f);
    }
}

void C_CoverColumns::HideBehind(std::vector<C_CoverColumns>& covers)
{
    QRect bounds;
    for (const C_CoverColumns& cover : covers)
        bounds |= cover.m_oBounds;
    // Per screen column, the rows hidden so far, nearest covers first.
    std::vector<std::pair<int, int>> hidden(size_t(std::max(0, bounds.width())), {0, 0});
    for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover)
        for (size_t i = 0; i < cover->m_oColumnTable.size(); ++i) {
            TColumn& column = cover->m_oColumnTable[i];
            auto& [from, to] = hidden[size_t(cover->m_oBounds.left() - bounds.left()) + i];
            column.iHiddenFrom = from;
            column.iHiddenTo = to;
            // Black at full opacity under the picture: what lies behind does not show through.
            if (column.fBlack != 255.0f || column.iInsideFrom >= column.iPictureTo)
                continue;
            const int solidFrom = column.iInsideFrom, solidTo = column.iPictureTo;
            if (from >= to || (solidFrom <= to && solidTo >= from)) {
                from = from >= to ? solidFrom : std::min(from, solidFrom);
                to = std::max(to, solidTo);
            } else if (solidTo - solidFrom > to - from) {
                from = solidFrom;
                to = solidTo;
            }
        }
}

inline void C_CoverColumns::fl_DrawRows(const TColumn& column, int iFrom, int iTo, uchar* pTarget, qsizetype iLine, quint32 iOpaque) const
{
    const auto* left = reinterpret_cast<const quint32*>(m_oColumns.constScanLine(column.iX0));
    const auto* right = reinterpret_cast<const quint32*>(m_oColumns.constScanLine(column.iX0 + 1));
    const quint16 weightX = quint16(column.iWeightX), keepX = quint16(256 - weightX);
    const int lastPair = m_oColumns.width() - 2;
    qint64 at = column.iRowAt + iFrom * column.iRowStep;
    for (int y = iFrom; y < iTo; ++y, at += column.iRowStep, pTarget += iLine) {
        quint32 alpha = column.iAlpha, black = 0;
        if (y >= column.iInsideFrom && y < column.iInsideTo) {
            if (y < column.iPictureTo)
                black = column.iBlack;
            else if (y == column.iPictureTo)
                black = quint32(column.fBlack * fl_Overlap(y, column.fTop, column.fPictureBottom) + 0.5f);
        } else {
            // Rows the cover's top or bottom edge cuts are covered in part.
            alpha = quint32(column.fAlpha * fl_Overlap(y, column.fTop, column.fBottom) + 0.5f);
            black = quint32(column.fBlack * fl_Overlap(y, column.fTop, column.fPictureBottom) + 0.5f);
        }
        // The two face rows sampled, and the weight of the lower, of 256.
        int y0 = int(at >> 16);
        quint16 weightY = quint16(at >> 8) & 0xff;
        if (at < 0 || y0 > lastPair) {
            weightY = at < 0 ? 0 : 256;
            y0 = at < 0 ? 0 : lastPair;
        }
        const TLanes across = (fl_Pair(left + y0) * keepX + fl_Pair(right + y0) * weightX) >> 8;
        // The opacity goes into the weights down, which then add up to less than 256.
        const quint16 opacity = quint16(alpha + (alpha >> 7)), upper = quint16(((256 - weightY) * opacity) >> 8),
                      lower = quint16((weightY * opacity) >> 8);
        const TLanes down = across * TLanes{upper, upper, upper, upper, lower, lower, lower, lower};
        quint32 pixel;
        std::memcpy(&pixel, pTarget, sizeof(pixel));
        pixel = fl_Blend(pixel, (down + __builtin_shufflevector(down, down, 4, 5, 6, 7, 0, 1, 2, 3)) >> 8, black) | iOpaque;
        std::memcpy(pTarget, &pixel, sizeof(pixel));
    }
}

void C_CoverColumns::Draw(QImage& target, const QPoint& oOrigin, const QRect& oClip) const
{
    const QRect area = oClip & m_oBounds & QRect(oOrigin, target.size());
    if (area.isEmpty())
        return;
    const quint32 opaque = target.format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
    // The painter's own buffer: bits() would part a shared picture from it.
    uchar* bits = const_cast<uchar*>(target.constBits());
    const qsizetype line = target.bytesPerLine();
    for (int x = area.left(); x <= area.right(); ++x) {
        const TColumn& column = m_oColumnTable[size_t(x - m_oBounds.left())];
        const int from = std::max(area.top(), int(std::floor(column.fTop))), to = std::min(area.bottom() + 1, int(std::ceil(column.fBottom)));
        if (from >= to || column.fAlpha + column.fBlack <= 0.0f)
            continue;
        uchar* column0 = bits + (x - oOrigin.x()) * 4;
        const auto run = [&](int iFrom, int iTo) {
            if (iFrom < iTo)
                fl_DrawRows(column, iFrom, iTo, column0 + (iFrom - oOrigin.y()) * line, line, opaque);
        };
        if (column.iHiddenFrom >= column.iHiddenTo) {
            run(from, to);
            continue;
        }
        run(from, std::min(to, column.iHiddenFrom));
        run(std::max(from, column.iHiddenTo), to);
    }
}
