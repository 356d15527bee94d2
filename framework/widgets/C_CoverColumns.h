#pragma once
// A cover turned about its upright axis, drawn straight into a picture's pixels. Under that
// perspective every column of pixels on the screen shows one column of the face, scaled and moved:
// each pixel is a smooth sample of the face down its column, with no perspective division per pixel.
// The face is read from a copy turned on its side, so a column of the face lies in memory in one
// piece. Rows are independent, so parts of a frame can be drawn on several threads at once.
#include <QImage>
#include <QRect>
#include <QTransform>

#include <vector>

class C_CoverColumns {
public:
    // The face turned on its side: row x holds the face's column x, top first; with bHalf at half
    // the face's size, each pixel the mean of four.
    static QImage Columns(const QImage& oFace, bool bHalf);
    // Whether the face (of that size in pixels) is shrunk so much there that its half size is enough:
    // a quarter of the pixels to read, and smoother.
    static bool Shrunk(const QSize& oFace, const QTransform& toDevice);

    // oColumns: Columns of the face of oFace pixels, at half size when bHalf; the picture is in the
    // face's rows above dPictureHeight, its mirror picture below. toDevice: the face's pixels to the
    // target's. Covers set back are in the shade: the picture part is drawn partly see-through
    // (dShade) over black, the whole at dOpacity.
    C_CoverColumns(const QImage& oColumns, bool bHalf, const QSize& oFace, double dPictureHeight, const QTransform& toDevice,
                   double dOpacity, double dShade);

    // The target pixels the cover touches (empty when it is seen edge-on).
    QRect Bounds() const { return m_oBounds; }
    // Covers drawn in this order, the farthest first: each leaves out the rows that nearer ones hide
    // under the solid part of their pictures (the shaded ones, at full opacity).
    static void HideBehind(std::vector<C_CoverColumns>& covers);
    // Blends the cover over the pixels of oClip in the target, whose pixel (0, 0) is oOrigin in the
    // target's pixels. The target is 32-bit premultiplied or opaque (RGB32).
    void Draw(QImage& target, const QPoint& oOrigin, const QRect& oClip) const;

private:
    struct TColumn {
        // The face column sampled with its right neighbour, and the weight of the neighbour, of 256.
        int iX0 = 0, iWeightX = 0;
        // Where the face's top, the picture's bottom and the face's bottom come on this column.
        float fTop = 0, fPictureBottom = 0, fBottom = 0;
        // Rows wholly inside the face, and those wholly inside its picture.
        int iInsideFrom = 0, iInsideTo = 0, iPictureTo = 0;
        // The face row sampled for target row y, as a fixed-point number with 16 bits of fraction:
        // iRowAt + y * iRowStep.
        qint64 iRowAt = 0, iRowStep = 0;
        // Opacity of the face and of the black under it, as far as the column is covered, of 255.
        float fAlpha = 0, fBlack = 0;
        quint32 iAlpha = 0, iBlack = 0;
        // Rows nearer covers hide.
        int iHiddenFrom = 0, iHiddenTo = 0;
    };

    // Blends the column's rows from iFrom up to iTo over the target's pixels from pTarget down.
    void fl_DrawRows(const TColumn& column, int iFrom, int iTo, uchar* pTarget, qsizetype iLine, quint32 iOpaque) const;

    QImage m_oColumns;
    QRect m_oBounds;
    std::vector<TColumn> m_oColumnTable;
};
