// Pictures from outside: what the loader gives is 32-bit premultiplied with every pixel defined, and it
// is drawn and stretched as the game draws player pictures and backgrounds.
#include "C_PictureLoader.h"
#include "C_TBitmap.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    const QImage picture = fnLoadPictureData(fuzz::fnBytes(data, size));
    if (picture.isNull())
        return 0;
    FUZZ_CHECK(picture.format() == QImage::Format_ARGB32_Premultiplied);
    QImage stretched;
    fnBitmapStretch(97, 61, picture, stretched);
    C_TBitmap board(120, 80);
    board.Draw(-3, -2, picture);
    FUZZ_CHECK(stretched.size() == QSize(97, 61));
    return 0;
}
