// Draws and synthesises every picture, sound and text of the resource library into one
// folder and lists them in a manifest for the library packer.
//
//   tessaline_content_generator <content folder> <contact-sheet folder> <manifest file>
#include "ContactSheets.h"
#include "GlyphPainter.h"
#include "ResourceWriter.h"
#include "TileSetProducer.h"
#include "TileSetStyle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <content folder> <contact-sheet folder> <manifest file>\n", argv[0]);
        return 2;
    }
    const QStringList missing = GlyphPainter::missingFonts();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "missing fonts (run scripts/install-deps.sh): %s\n", qPrintable(missing.join(", ")));
        return 1;
    }
    try {
        ResourceWriter out(QString::fromLocal8Bit(argv[1]));
        const QString contact = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(contact);

        QVector<RenderedTileSet> sets;
        for (const TileSetStyle& style : tileSetStyles())
            sets << produceTileSet(style, out);
        ContactSheets::writeFaces(contact, sets);

        out.writeManifest(QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
