/*
 * Loads pictures out of resource libraries and files, and paints backgrounds with them. The
 * loaders that take a resource name all end in fnLoadImageFromDll, which opens a library only when
 * it gets no handle. Both it and fnAppRiempiImage read resources through readPictureResource,
 * which prefers a picture already decoded ahead. fnAppRiempiImage then stretches or tiles by the
 * picture's size. Failure travels as an empty optional, so a target bitmap is written only once a
 * picture exists.
 */
#include "C_ResPicture.h"

#include "C_App_Config.h"
#include "C_LibraryPicturesAhead.h"
#include "C_PictureLoader.h"
#include "C_TBitmap.h"

namespace {

// Smallest picture that is stretched over the destination rather than tiled.
constexpr int kStretchMinWidth = 512;
constexpr int kStretchMinHeight = 384;

// A null image has to become "nothing" here, because the C_TBitmap constructor would turn it into
// a 1 x 1 transparent bitmap and the failure would pass for a loaded picture.
std::optional<C_TBitmap> safeBitmap(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    return C_TBitmap(picture);
}

std::optional<C_TBitmap> decodePicture(const QByteArray& bytes)
{
    return safeBitmap(fnLoadPictureData(bytes));
}

std::optional<C_TBitmap> readPictureResource(TLibHandle handle, const QString& name)
{
    // An answer from the pictures decoded ahead is final: if it holds a null image the result is
    // nothing, and the resource is not read again.
    if (const std::optional<QImage> ahead = C_LibraryPicturesAhead::Picture(handle, name))
        return safeBitmap(*ahead);
    const std::optional<QByteArray> bytes = fnReadResource(handle, name);
    return bytes ? decodePicture(*bytes) : std::nullopt;
}

void tileInto(QImage& destination, int width, int height, const QImage& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    // The sides are the loop steps below, so a side of 0 would never advance.
    if (w <= 0 || h <= 0)
        return;
    for (int y = 0; y <= height; y += h) {
        for (int x = 0; x <= width; x += w)
            fnBitBlt(destination, x, y, w, h, picture, 0, 0);
    }
}

TLibHandle resourceLibrary()
{
    const TApplication_Config* config = fnAppConfig();
    return config ? TLibHandle(config->m_hDllHandle) : 0;
}

} // namespace

bool fnLoadImageFromDll(QImage& bitmap, const QString& name, const QString& libraryPath, TLibHandle handle)
{
    const TLibHandle library = handle != 0 ? handle : fnLoadLibraryAsData(libraryPath);
    if (library == 0)
        return false;
    const std::optional<C_TBitmap> picture = readPictureResource(library, name);
    // Only an opening made here is released; a caller's handle stays open. Releasing before the
    // result is tested covers the failure path too.
    if (handle == 0)
        fnFreeLibrary(library);
    if (!picture)
        return false;
    bitmap = *picture;
    return true;
}

bool fnAppResCaricaBmp(TLibHandle handle, QImage& bitmap, const QString& name)
{
    return fnLoadImageFromDll(bitmap, name, QString(), handle);
}

bool fnResCaricaBmpFromDll(QImage& bitmap, const QString& name, const QString& libraryPath)
{
    return fnLoadImageFromDll(bitmap, name, libraryPath, 0);
}

bool fnResCaricaJpegToBmp(QImage& bitmap, const QString& name, const QString& libraryPath, TLibHandle handle)
{
    return fnLoadImageFromDll(bitmap, name, libraryPath, handle);
}

void fnLoadBitmapFromRes(TLibHandle handle, const QString& name, QImage& bitmap)
{
    fnLoadImageFromDll(bitmap, name, QString(), handle);
}

bool fnAppRiempiImage(QImage& destination, int width, int height, const QString& nameOrPath, bool fromLibrary,
                      const QImage* source, int /*loaderChoice*/, bool /*wide*/)
{
    // With no area to fill nothing is drawn; the tiling loop would otherwise still place one copy.
    if (width <= 0 || height <= 0)
        return false;
    std::optional<C_TBitmap> picture;
    // A name takes precedence over `source`, which is used only when the name is empty, even with
    // `fromLibrary` set.
    if (!nameOrPath.isEmpty() && fromLibrary) {
        picture = readPictureResource(resourceLibrary(), nameOrPath);
    } else if (!nameOrPath.isEmpty()) {
        // A picture that is stretched is decoded straight to the size it is shown at.
        const TPictureFileCheck check = fnCheckPictureFile(nameOrPath);
        if (check.eState != TPictureFileState::Readable)
            return false;
        // Both sides must reach the minimum: 1024 x 768 is stretched, while 1024 x 300 is tiled
        // and so decoded at its own size.
        const bool bStretched = check.size.width() >= kStretchMinWidth && check.size.height() >= kStretchMinHeight;
        picture = safeBitmap(fnLoadPictureFile(nameOrPath, bStretched ? QSize(width, height) : QSize()));
    } else if (source && !source->isNull()) {
        picture = C_TBitmap(*source);
    }
    if (!picture)
        return false;

    if (picture->width() >= kStretchMinWidth && picture->height() >= kStretchMinHeight)
        fnBitmapStretch(width, height, *picture, destination);
    else
        tileInto(destination, width, height, *picture);
    return true;
}

QImage fnPictureFileFilled(const QString& path, const QSize& size)
{
    QImage filled(size, QImage::Format_ARGB32_Premultiplied);
    // An empty or negative size gives a null image, caught before anything is painted.
    if (filled.isNull())
        return QImage();
    // New QImage memory is uninitialised, and pictures with alpha are blended over it, so it must
    // be cleared first.
    filled.fill(Qt::transparent);
    return fnAppRiempiImage(filled, size.width(), size.height(), path, false, nullptr, 0, false) ? filled : QImage();
}

bool fnAppIsAValidImage(const QString& path)
{
    return !fnLoadPictureFile(path).isNull();
}

void fnImageConvertWideAspectRatio(QImage&) {}
