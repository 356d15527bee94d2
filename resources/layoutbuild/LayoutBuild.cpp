// layoutbuild: turns the layout sources into the built-in layouts of the resource library.
//
//   layoutbuild <sources folder> <output folder> <manifest>
//
// Each source NNNNN-name.txt is built into a board by the engine, with the rules of its kind, and written
// through the engine's layout writer as a layout (save mode 1): <output>/files/GNNNNN.dat, the 8-bit file
// a player could import. Its resource form (UTF-16 with a byte-order mark) goes to <output>/GNNNNN, and
// the manifest lists every resource as "gNNNNN<TAB>path" for the packer. Files are rewritten only when
// their contents change, so an unchanged layout does not make the library relink.
#include "TMahJong_Base.h"
#include "Jong_GameCatalogueLines.h"
#include "Jong_LayoutFileFormat.h"
#include "LayoutSource.h"

#include "C_Files.h"
#include "Util1.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <map>

namespace {

void fnReport(const QString& sText)
{
    std::fprintf(stderr, "layoutbuild: %s\n", qPrintable(sText));
}

bool fnWriteIfChanged(const QString& sPath, const QByteArray& bytes)
{
    bool bRead = false;
    if (fnReadWholeFile(sPath, &bRead) == bytes && bRead)
        return true;
    return fnWriteFileAtomic(sPath, bytes);
}

// The board of one source in an engine, with the rules of its kind, as the editor would hold it.
void fnBuildBoard(const TLayoutSource& layout, TMahJong_Base& engine)
{
    engine.fnClearGridTile();
    engine.m_iEditorTileNum = 0;
    for (const TLayoutTile& tile : layout.vTiles)
        engine.fnCreateTile(tile.iLevel, tile.iX, tile.iY, -1);
    engine.m_iTilesTotal = static_cast<int>(layout.vTiles.size());
    engine.m_iTilesLeft = engine.m_iTilesTotal;
    engine.fnSetDefaultRules();
    // Pairs: two tiles a match under the side rule. Memory: faces hidden, and any tile with nothing
    // on it may be turned over, as in a game of concentration.
    const bool memory = layout.eRules == ELayoutRules::Memory;
    engine.m_iRule_Match_Num = 2;
    engine.m_iRule_Tile_Delete_Condition = memory ? 1 : 0;
    engine.m_iRule_Show_Faces = memory ? 1 : 0;
    engine.m_bCustomLayout = false;
    engine.m_sLayoutFileName = layout.sName;
    engine.m_iGameNum = layout.iNumber;
}

// The layout file of one source; empty after a reported failure.
QByteArray fnBuildLayoutFile(const TLayoutSource& layout, const QString& sFilePath)
{
    TMahJong_Base engine;
    fnBuildBoard(layout, engine);
    if (!engine.fnSaveLayout(1, sFilePath)) {
        fnReport(QStringLiteral("%1: the layout could not be written to %2").arg(layout.sFile, sFilePath));
        return {};
    }
    const QByteArray file = fnReadWholeFile(sFilePath);
    // The written file must read back with every tile of the source.
    TJongLayoutFile check;
    std::vector<TJongSnapshotCell> cells;
    if (fnParseLayoutLines(fnDecodeLayoutLines(file), check) != ELayoutFileError::None || !fnParseGridSnapshot(check.sSnapshot, cells)
        || cells.size() != 4 * layout.vTiles.size()) {
        fnReport(QStringLiteral("%1: the written layout does not read back").arg(layout.sFile));
        return {};
    }
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        fnReport(QStringLiteral("usage: layoutbuild <sources folder> <output folder> <manifest>"));
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QString sManifest = QString::fromLocal8Bit(argv[3]);
    if (!output.mkpath(QStringLiteral("files"))) {
        fnReport(QStringLiteral("cannot create %1").arg(output.absolutePath()));
        return 1;
    }

    const int iGames = static_cast<int>(fnGameCatalogueLines().size());
    std::map<int, QString> resources;
    bool bOk = true;
    for (const QString& sFile : sources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        TLayoutSource layout;
        QStringList slErrors;
        if (!fnReadLayoutSourceFile(sources.filePath(sFile), layout, slErrors)) {
            for (const QString& sError : slErrors)
                fnReport(sError);
            bOk = false;
            continue;
        }
        if (layout.iNumber < 0 || layout.iNumber >= iGames || resources.count(layout.iNumber) != 0) {
            fnReport(QStringLiteral("%1: game number %2 is not a free built-in game number").arg(sFile).arg(layout.iNumber));
            bOk = false;
            continue;
        }
        const QString sName = QStringLiteral("G") + fnIntToStrZero(layout.iNumber, 5);
        const QByteArray file = fnBuildLayoutFile(layout, output.filePath(QStringLiteral("files/") + sName + QStringLiteral(".dat")));
        const QString sResource = output.absoluteFilePath(sName);
        if (file.isEmpty() || !fnWriteIfChanged(sResource, fnLayoutFileToResource(file))) {
            fnReport(QStringLiteral("%1: cannot write %2").arg(sFile, sResource));
            bOk = false;
            continue;
        }
        resources[layout.iNumber] = sResource;
    }
    if (!bOk)
        return 1;

    QByteArray manifest;
    for (const auto& [iNumber, sPath] : resources)
        manifest += (QStringLiteral("g") + fnIntToStrZero(iNumber, 5) + QLatin1Char('\t') + sPath + QLatin1Char('\n')).toUtf8();
    if (!fnWriteFileAtomic(sManifest, manifest)) {
        fnReport(QStringLiteral("cannot write %1").arg(sManifest));
        return 1;
    }
    return 0;
}
