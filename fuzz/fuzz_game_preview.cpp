// The game-preview cache files ("qxvp/G01" + number + ".jpg", PNG data). Whatever a file holds, a
// preview handed over is preview-sized: the file's own picture when it is a whole PNG preview,
// otherwise the game drawn again, which then replaces the file.
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewEngine.h"
#include "C_JGamePreviewLoader.h"
#include "FuzzSupport.h"
#include "FuzzWindows.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace {

constexpr int kGame = 1;
const QSize kPreviewSize(C_JGamePreviewEngine::kPreviewWidth, C_JGamePreviewEngine::kPreviewHeight);

QImage premultiplied(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture of a complete PNG file of the preview's size; a null picture otherwise.
QImage wholePngPreview(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    QImage picture;
    if (!reader.read(&picture) || picture.size() != kPreviewSize)
        return {};
    return premultiplied(picture);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStartWindows();
    static const QImage drawn = [] {
        C_JGamePreviewEngine engine;
        QImage picture;
        if (!engine.fnDrawGamePreview(kGame, picture))
            fuzz::fnFail("the game's preview could not be drawn", __FILE__, __LINE__);
        return premultiplied(picture);
    }();
    static C_JGamePreviewLoader* loader = new C_JGamePreviewLoader(1);
    static QList<QImage>* answers = [] {
        auto* list = new QList<QImage>;
        QObject::connect(loader, &C_JGamePreviewLoader::PreviewReady, loader, [list](int iGame, const QImage& picture) {
            if (iGame == kGame)
                list->append(picture);
        });
        return list;
    }();

    const QByteArray bytes = fuzz::fnBytes(data, size);
    const QString path = C_JCreateGamesPreview().GetFileNameAndPathPreview(kGame);
    fuzz::fnWriteInput(QDir(fuzz::fnDataFolder()).relativeFilePath(path), bytes);
    const QImage whole = wholePngPreview(bytes);

    // The readers of the game grid and the flow view.
    QImage read;
    if (C_JCreateGamesPreview::fnLoadGamePreview(path, read))
        FUZZ_CHECK(read.size() == kPreviewSize && premultiplied(read) == whole);

    answers->clear();
    loader->fnRequest(kGame);
    FUZZ_CHECK(loader->fnWaitForDone(60000));
    FUZZ_CHECK(answers->size() == 1);
    const QImage shown = premultiplied(answers->constFirst());
    FUZZ_CHECK(shown.size() == kPreviewSize);
    FUZZ_CHECK(shown == drawn || shown == whole);
    QImage cached;
    FUZZ_CHECK(C_JCreateGamesPreview::fnLoadGamePreview(path, cached) && premultiplied(cached) == shown);
    return 0;
}
