// Draws and synthesises every picture, sound and text of the resource library into one
// folder and lists them in a manifest for the library packer; or draws the program's icon.
//
//   tessaline_content_generator <content folder> <contact-sheet folder> <manifest file>
//   tessaline_content_generator --icons <folder> <size>...   writes the program's icon, <size>.png a size
#include "AppIconProducer.h"
#include "BackgroundProducer.h"
#include "ContactSheets.h"
#include "GlyphPainter.h"
#include "InterfaceArtProducer.h"
#include "OverlayProducer.h"
#include "Parallel.h"
#include "ParticleProducer.h"
#include "PlayerProducer.h"
#include "ResourceWriter.h"
#include "SoundProducer.h"
#include "TextureProducer.h"
#include "TileSetPreviewProducer.h"
#include "TileSetProducer.h"
#include "TileSetStyle.h"

#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {
// The offscreen platform complains about a missing runtime folder, which is harmless here.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Matches the start of the raw text, before formatting; messages with any other start still go
    // to stderr.
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
} // namespace

int main(int argc, char** argv)
{
    // Installed before the application object, since its start-up can already produce messages.
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    // The icon form with a single size also has an argc of 4, so the count alone cannot tell the
    // two forms apart. The count is tested first, which keeps argv[1] in range. This runs after
    // QGuiApplication, which takes the options it knows out of argc and argv.
    const bool icons = argc >= 4 && QByteArray(argv[1]) == "--icons";
    if (argc != 4 && !icons) {
        std::fprintf(stderr, "usage: %s <content folder> <contact-sheet folder> <manifest file>\n"
                             "       %s --icons <folder> <size>...\n", argv[0], argv[0]);
        return 2;
    }
    // Checked before any drawing, as Qt quietly replaces a font it cannot find and the pictures
    // would come out different.
    const QStringList missing = GlyphPainter::missingFonts();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "missing fonts (run scripts/install-deps.sh): %s\n", qPrintable(missing.join(", ")));
        return 1;
    }
    try {
        if (icons) {
            QVector<int> sizes;
            // A size that is not a number turns into 0 and is raised to 1, while 5000 is lowered
            // to 1024.
            for (int i = 3; i < argc; ++i)
                sizes << std::clamp(QByteArray(argv[i]).toInt(), 1, 1024);
            if (!writeAppIcons(QString::fromLocal8Bit(argv[2]), sizes))
                throw std::runtime_error("cannot write the icons");
            return 0;
        }
        ResourceWriter out(QString::fromLocal8Bit(argv[1]));
        const QString contact = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(contact);

        // Sized beforehand so that each job fills its own slot by index and no job makes the
        // vector grow under another.
        QVector<RenderedTileSet> sets(tileSetStyles().size());
        parallelFor(int(sets.size()), [&](int i) { sets[i] = produceTileSet(tileSetStyles()[i], out); });
        const QVector<QImage> overlays = produceOverlays(out);
        // Needs the finished sets, because it builds on their fronts and bodies.
        const QVector<QImage> previews = produceTileSetPreviews(sets, out);
        ContactSheets::writeFaces(contact, sets);
        ContactSheets::writeTilesAtLargestSize(contact, sets, overlays);
        ContactSheets::writeImages(contact, QStringLiteral("tile_set_previews.png"), previews, 7, QColor(0xFB, 0xFB, 0xF9));

        const QVector<QImage> textures = produceTextures(out);
        const Backgrounds backgrounds = produceBackgrounds(out);
        ContactSheets::writeBackgrounds(contact, backgrounds.large, backgrounds.thumbs, textures);

        ContactSheets::writeImages(contact, QStringLiteral("players.png"), producePlayers(out), 8, QColor(0xFB, 0xFB, 0xF9));
        QVector<QImage> pictures = produceInterfaceArt(out);
        pictures += produceParticles(out);
        ContactSheets::writeImages(contact, QStringLiteral("window_pictures.png"), pictures, 4, QColor(0x80, 0x80, 0x80), 420);

        produceSounds(out);

        // Comes last, when the producers above have handed their pictures and sounds to the
        // writer.
        out.writeManifest(QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& e) {
        // A standard exception that reaches main ends the run with exit code 1, as missing fonts
        // do; a wrong command line gives 2.
        std::fprintf(stderr, "content generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
