#pragma once
// Bitmaps with alpha and the copy, draw and stretch routines built on QPainter.
#include <QImage>
#include <QRect>

class C_TBitmap : public QImage {
public:
    // A 1 x 1 transparent bitmap.
    C_TBitmap();
    C_TBitmap(int width, int height);
    explicit C_TBitmap(const QImage& image);
    C_TBitmap& operator=(const QImage& image);

    // Resizes to width x height; the content is cleared.
    void SetSize(int width, int height);
    void Draw(int left, int top, const QImage& source);
    void CopyRect(const QRect& destination, const QImage& source, const QRect& sourceRect);
    void DrawTo(const QImage& source, const QRect& destination);
    void DrawTo(const QImage& source, const QRect& destination, const QRect& sourceRect);
};

class TBitmap32 : public C_TBitmap {
public:
    using C_TBitmap::C_TBitmap;
    using C_TBitmap::operator=;
};

// Integer rectangles of these routines run from (left, top) to (right, bottom) exclusive.
struct TRectI {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Copies the source rectangle onto the destination rectangle, scaled, nearest-pixel; edges of the
// source rectangle outside the source are clipped from both sides alike.
void fnBitmapCopyRect(QImage& destination, TRectI destRect, const QImage& source, TRectI sourceRect);
void fnBitmapCopyRect_NoScene(QImage& destination, TRectI destRect, const QImage& source, TRectI sourceRect);
void fnBitmapDraw(QImage& destination, int x, int y, const QImage& source);
void fnBitBlt(QImage& destination, int x, int y, int width, int height, const QImage& source, int sourceX, int sourceY);
void fnClearBitmap(QImage& bitmap);
// Clears the destination, sizes it width x height and draws the whole source into it, smoothed.
void fnBitmapStretch(int width, int height, const QImage& source, QImage& destination);
void fnBitmapStretch(int width, int height, QImage& bitmap);
void fnBitmap32Stretch(int width, int height, QImage& bitmap);
void fnBitmapStretchUnsharp(int width, int height, QImage& bitmap);
void fnResizePreservingAspectRatio(int sourceWidth, int sourceHeight, int& width, int& height);
inline void fnBitmap32bitToGrayscale(QImage&) {}
