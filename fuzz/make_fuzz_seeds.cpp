// Writes the fuzz targets' seed files with the program's own writers (and resources of the program's
// resource library): make_fuzz_seeds <seed folder> <path of libpavane.so>. scripts/fuzz.sh seeds runs it.
#include "C_App_Config.h"
#include "C_FavoriteGames.h"
#include "C_CustomizedBackgrounds.h"
#include "C_Files.h"
#include "C_IniTextRoutines.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewLoader.h"
#include "C_ResLibrary.h"
#include "C_RandomBackgroundSettings.h"
#include "C_ResourceBlockWriter.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "CodePage1252.h"
#include "ElfLibraryBytes.h"
#include "FuzzSupport.h"
#include "FuzzWindows.h"
#include "Jong_GameCatalogueLines.h"
#include "TMahJong_interface.h"
#include "Jong_RandomBackgroundFiles.h"
#include "Jong_LayoutFileFormat.h"
#include "PictureBytes.h"
#include "StatFuzz.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTime>
#include <QtEndian>

#include <cstdio>

namespace {

// Root folder of all seeds. main sets it before the first call of seed, which builds every path
// from it.
QString g_sSeeds;

// Writes one seed as <seed folder>/<target>/<name>, making the folders on the way and replacing an
// older file. A failure is only reported on stderr: the run goes on and the exit code does not
// show it.
void seed(const QString& target, const QString& name, const QByteArray& bytes)
{
    const QString path = g_sSeeds + QLatin1Char('/') + target + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, hence the comparison with the full size.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Reads back what the program's writers left in the data folder. A file that is absent or cannot
// be opened gives an empty array, just as an empty file does. The name is appended directly, so
// the folder text has to end with its separator.
QByteArray dataFile(const QString& name)
{
    QFile file(fuzz::fnDataFolder() + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two tiles side by side on level 1 (tile numbers a and b), as the grid snapshot writes them.
QString snapshot(int a, int b)
{
    // Each tile covers 2 by 2 cells, and each cell becomes 12 characters: level, x, y and a
    // four-digit number. The cell at the tile's own corner gets 1000 + n, the other three 2000 +
    // n. For a = 1 the text starts 010100201001, 010100212001, 010110202001, 010110212001; both
    // tiles together make 96 characters.
    QString s;
    for (const auto& [x, n] : {std::pair{10, a}, std::pair{12, b}})
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                s += QStringLiteral("01%1%2%3").arg(x + dx, 3, 10, QLatin1Char('0')).arg(20 + dy, 3, 10, QLatin1Char('0')).arg(dx || dy ? 2000 + n : 1000 + n);
    return s;
}

// The first samples of a WAVE, with its RIFF and "data" sizes made to match: a small seed that still reads.
QByteArray shortenedWave(const QByteArray& wave, int samples)
{
    // The search starts at 12, behind "RIFF", its size and "WAVE". Without a complete 8-byte
    // "data" header there is nothing to adjust, and the bytes go back unchanged.
    const qsizetype data = wave.indexOf("data", 12);
    if (data < 0 || data + 8 > wave.size())
        return wave;
    // The limit counts bytes of sound data, whatever the sample width. With "data" at 36 and a
    // limit of 4096, 4140 bytes are kept, the data size becomes 4096 and the RIFF size 4132. A
    // shorter sound keeps its length.
    QByteArray shortened = wave.left(qMin(wave.size(), data + 8 + samples));
    qToLittleEndian<quint32>(quint32(shortened.size() - data - 8), shortened.data() + data + 4);
    // The RIFF size at offset 4 leaves out the first 8 bytes of the file. Both sizes must follow
    // the cut, or they would promise more bytes than are there.
    qToLittleEndian<quint32>(quint32(shortened.size() - 8), shortened.data() + 4);
    return shortened;
}

// Makes two seeds from one board: a bare layout, and a saved game that adds player, scores, hints
// and undo and redo steps.
void layoutSeeds()
{
    TJongLayoutFile layout;
    layout.sSnapshot = snapshot(1, 2);
    layout.header.iTilesTotal = 2;
    seed("layout_file", "layout.dat", fnEncodeLayoutLines(fnLayoutFileLines(layout)));

    // A copy, so the snapshot and the tile total of 2 carry over and only the fields of a game in
    // progress are added.
    TJongLayoutFile game = layout;
    game.header.iSaveMode = 2;
    game.header.sShuffleNumber = QStringLiteral("0012345678901");
    game.header.sPlayer = QStringLiteral("Ann");
    game.header.sScoreType = kMahJongScoring;
    game.header.iGameNum = 12;
    game.header.iTotalMoves = 1;
    game.header.iTotalUndo = 1;
    game.header.iScoreUndo = 4;
    game.header.iTotalScore = -57;
    game.sHints = QStringLiteral("1001a1002b");
    // The first step names the corner cells of the two tiles in snapshot(1, 2), at x 10 and 12,
    // then 24 blanks and two score texts. The second step carries the whole 96-character snapshot
    // in their place. Cell texts here must keep the 12-character form that snapshot writes.
    game.slUndo << QStringLiteral("0100000000") + QStringLiteral("010100201001") + QStringLiteral("010120201002") + QString(24, QLatin1Char(' '))
                       + fnLayoutScoreText(0) + fnLayoutScoreText(60)
                << QStringLiteral("0200000000") + snapshot(1, 2) + fnLayoutScoreText(60) + fnLayoutScoreText(-40);
    game.slRedo << game.slUndo.first();
    seed("layout_file", "saved_game.mjg", fnEncodeLayoutLines(fnLayoutFileLines(game)));
}

void settingsSeeds()
{
    // An empty folder first, so that cnfg.dat holds just the keys written below.
    fuzz::fnClearDataFolder();
    {
        C_TIniFile ini(fuzz::fnDataFolder() + QStringLiteral("cnfg.dat"));
        ini.WriteString(QStringLiteral("Preference"), QStringLiteral("UserDefault"), QStringLiteral("Ann"));
        ini.WriteInteger(QStringLiteral("Preference"), QStringLiteral("MainClientWidth"), 1280);
        ini.WriteInteger(QStringLiteral("Forms"), QStringLiteral("frmJMain_Left"), 40);
        ini.WriteBool(QStringLiteral("Forms"), QStringLiteral("frmJMain_Visible"), true);
        // Three keys, Game0000 to Game0002, get the same value, so the seed also shows a favourite
        // listed more than once.
        for (int i = 0; i < 3; ++i)
            ini.WriteString(QStringLiteral("Favorite Games"), QStringLiteral("Game000") + QString::number(i), QStringLiteral("0100012Twelve"));
        ini.WriteString(QStringLiteral("Last Played Games"), QStringLiteral("Game001"), QStringLiteral("00012"));
        // Has to come before the read below: dataFile looks at the file on disk, not at this
        // object.
        ini.UpdateFile();
    }
    seed("settings", "cnfg.dat", dataFile(QStringLiteral("cnfg.dat")));
}

// Builds a small resource block of its own, then takes real pictures, sounds and layouts from the
// opened library. A resource the library does not have is passed over without a message.
void resourceSeeds(TLibHandle library)
{
    C_ResourceBlockWriter writer;
    writer.addNamed(QStringLiteral("player00001"), testpictures::pictureBytes(testpictures::solidPicture(4, 4, Qt::red)), 10);
    // The length 6 is given because the bytes contain zeros, which would end a plain C string.
    // They are a byte order mark and "01" in UTF-16, low byte first. The literal is split so that
    // "0" is not taken into the \xFE escape, nor "1" into the \0 before it.
    writer.addNamed(QStringLiteral("G00000"), QByteArray("\xFF\xFE" "0\0" "1\0", 6));
    writer.addNumbered(7, QByteArray("seven"), 10);
    const QByteArray block = writer.build(8);
    seed("resource_block", "block.bin", block);
    // The same block again, this time wrapped in an ELF library.
    seed("elf_reader", "library.so", testelf::elfLibrary(block));

    // Pictures and sounds the resource library carries, and the built-in layouts.
    for (const char* name : {"movableimage_icon_close", "sel_game_preview"}) {
        const std::optional<QByteArray> bytes = fnReadResource(library, QString::fromLatin1(name));
        // Pictures of 64 KiB or more are left out, which keeps the seeds small.
        if (bytes && bytes->size() < 65536)
            seed("picture", QString::fromLatin1(name), *bytes);
    }
    for (const char* name : {"sound_undo", "sound_redo", "sound_new"}) {
        const std::optional<QByteArray> bytes = fnReadResource(library, QString::fromLatin1(name));
        if (bytes)
            seed("wav", QString::fromLatin1(name) + QStringLiteral(".wav"), shortenedWave(*bytes, 4096));
    }
    for (const char* name : {"G00000", "G00012"}) {
        const std::optional<QByteArray> resource = fnReadResource(library, QString::fromLatin1(name));
        // Two steps can come up empty, the resource itself and its conversion to the file form; a
        // seed is written only when both succeed.
        if (resource)
            if (const std::optional<QByteArray> file = fnLayoutResourceToFile(*resource))
                seed("layout_file", QString::fromLatin1(name) + QStringLiteral(".dat"), *file);
    }
}

void pictureSeeds()
{
    using namespace testpictures;
    // One small picture for each format. The JPG and BMP ones are made as RGB32, without an alpha
    // channel.
    seed("picture", "small.png", pictureBytes(solidPicture(6, 4, Qt::blue)));
    seed("picture", "small.jpg", pictureBytes(solidPicture(8, 8, Qt::green, QImage::Format_RGB32), "JPG"));
    seed("picture", "small.bmp", pictureBytes(solidPicture(5, 3, Qt::red, QImage::Format_RGB32), "BMP"));
    seed("picture", "short_rle8.bmp", shortRle8Bmp(40, 30, 1, 10, 7));
    QImage indexed(8, 4, QImage::Format_Indexed8);
    // Every pixel holds index 1, so the picture is plain blue and the red entry stays unused.
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexed.fill(1);
    seed("picture", "indexed.png", pictureBytes(indexed));
}

void catalogueAndPackSeeds()
{
    fuzz::fnClearDataFolder();
    TMahJong_Base engine;
    int number = 0;
    engine.fnCustomGame_SaveName(QStringLiteral("My Turtle"), number);
    engine.fnCustomGame_SaveName(QStringLiteral("Second"), number);
    // Two files travel in one input, parted by a zero byte; a target that takes this seed has to
    // split it there.
    seed("custom_catalogue", "catalogue", dataFile(QStringLiteral("cl/cl.dat")) + '\0' + dataFile(QStringLiteral("cl/cl2.dat")));

    // A background index (UTF-16 lines key "=" name) and a pack library with its picture.
    const QString index = QStringLiteral("gb001=Green Hills\r\ngb002=Blue Sea\r\n");
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : index) {
        // Low byte first, to agree with the mark FF FE above: 'g' becomes 67 00.
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    C_ResourceBlockWriter writer;
    // The library holds gb001 only, while the index also lists gb002, so the seed covers a name
    // without a picture too.
    writer.addNamed(QStringLiteral("gb001"), testpictures::pictureBytes(testpictures::solidPicture(6, 4, Qt::darkGreen)), 10);
    // Index and library are parted by four zero bytes. The length is spelled out, as the literal
    // alone would count as empty.
    seed("graphics_pack", "pack", utf16 + QByteArray("\0\0\0\0", 4) + testelf::elfLibrary(writer.build(8)));
}

void statisticsSeeds()
{
    fuzz::fnClearDataFolder();
    TMahJong_Base& engine = fuzz::fnStatEngine();
    TMahJong_Statistics stats(engine);
    // Comes before the games are posted, so the score file is there for them to go into.
    stats.fnStatScrCreate();
    for (int i = 0; i < 3; ++i) {
        // Games 5, 6 and 7 are posted in turn, the first and third with true and the second with
        // false, so both outcomes reach the files.
        engine.m_iGameNum = 5 + i;
        stats.fnPostGameStatistics(i % 2 == 0, 300 + i, QDate(2013, 3, 15 + i), QTime(21, 5, 9));
    }
    // The loop ends on 7 as well. It is the game that fuzz_stat_results reads and updates for Ann,
    // so its seed has a record to find.
    engine.m_iGameNum = 7;
    seed("stat_results", "stat.dat", dataFile(QStringLiteral("stat.dat")));
    seed("stat_log", "stat_log.dat", dataFile(QStringLiteral("stat_log.dat")));
    seed("stat_hiscores", "stat_scr.dat", dataFile(QStringLiteral("stat_scr.dat")));
    seed("stat_global", "stat_glo.dat", dataFile(QStringLiteral("stat_glo.dat")));
    // The file's name in the data folder depends on the player and is asked for; the seed's own
    // name is fixed.
    seed("stat_progression", "stat_prg_ann.dat", dataFile(stats.fnStatPrgFileName(QStringLiteral("Ann"))));
}

void handOffSeeds()
{
    const QStringList lines = fnGameCatalogueLines();
    seed("flow_handoff", "catalogue.dat", fnGameHandOffBytes(lines));
    // Entries 10 to 12, counted from 0; a shorter list would give fewer.
    seed("flow_handoff", "three_games.dat", fnGameHandOffBytes(lines.mid(10, 3)));
}

// Cache files as the preview builder writes them: a game drawn, and the preview frame left empty.
void previewSeeds()
{
    C_JCreateGamesPreview previews;
    const QString path = previews.GetFileNameAndPathPreview(1);
    // The file must be read before the next step, which writes the placeholder to the same path.
    if (previews.Preview_Create(1, true))
        seed("game_preview", "G0100001.jpg", fnReadWholeFile(path));
    if (C_JCreateGamesPreview::fnWritePreviewFile(path, C_JGamePreviewLoader::fnPlaceholder()))
        seed("game_preview", "placeholder.jpg", fnReadWholeFile(path));
}

// Layouts as the editor saves them and Export copies them: four tiles, and a built-in game kept as
// a layout of the player's own.
void importSeeds()
{
    fuzz::fnClearDataFolder();
    TMahJong_Base catalogue;
    // A negative number means the layout was not saved, and then there is no file to copy.
    if (const int iCastle = fuzz::fnSaveFourTileLayout(QStringLiteral("Castle")); iCastle >= 0)
        seed("layout_import", "Castle.mjl", fnReadWholeFile(catalogue.fnCustomGame_FileName(iCastle)));
    TMahJong_interface turtle;
    turtle.m_bStartPreview = true;
    if (turtle.fnLoadLayout(kLoadEditor, QString(), 0)) {
        // Name and custom flag are set between loading and saving, so the built-in board is stored
        // as the player's own layout. The number for the file name is read only after the save,
        // when the engine holds the one it was saved under.
        turtle.m_sLayoutFileName = QStringLiteral("My Turtle");
        turtle.m_bCustomLayout = true;
        if (turtle.fnSaveLayout(1, QString()))
            seed("layout_import", "My Turtle.mjl", fnReadWholeFile(turtle.fnCustomGame_FileName(turtle.m_iGameNum)));
    }
}

// Favourites as the favourites window stores them, beside a few other settings.
void favoriteSeeds()
{
    fuzz::fnClearDataFolder();
    TMahJong_Base engine;
    int number = 0;
    // Castle is registered first because the favourites below name it beside two other games.
    engine.fnCustomGame_SaveName(QStringLiteral("Castle"), number);
    C_TIni().WriteString(QStringLiteral("Preference"), QStringLiteral("UserDefault"), QStringLiteral("Ann"));
    // The settings file is copied only when the favourites were stored, so a seed never lacks
    // them.
    if (fnSaveFavoritesToList(engine, {QStringLiteral("Standard"), QStringLiteral("Bridges"), QStringLiteral("Castle")}, true))
        seed("favorite_games", "cnfg.dat", fnReadWholeFile(C_TIni().FileName()));
}

// Own pictures as the background picker adds them, the rotation on, and favourites as the
// favourite-backgrounds window stores them; then a picture to add.
void ownBackgroundSeeds()
{
    fuzz::fnClearDataFolder();
    C_TIni().WriteBool(QStringLiteral("Preference"), QStringLiteral("Random_Background"), true);
    QString key;
    // The second Add overwrites key, so afterwards it belongs to beach.jpg; the first picture is
    // reached through KeyOf(0) instead.
    C_CustomizedBackgrounds::Add(fuzz::fnOwnPicturePath(), key);
    C_CustomizedBackgrounds::Add(QStringLiteral("/home/ann/Pictures/beach.jpg"), key);
    const QList<TFavoriteBackground> favourites = {{C_CustomizedBackgrounds::Value(C_CustomizedBackgrounds::KeyOf(0)), -102, true},
                                                   {C_CustomizedBackgrounds::Value(key), -102, false},
                                                   {QStringLiteral("Bamboo Clearing"), 412, true}};
    // One input carries three parts with a zero byte between them: the settings, the rotation file
    // and the path of a picture to add, written without its leading slash.
    if (C_RandomBackgroundSettings::Save(favourites))
        seed("own_backgrounds", "own_and_rotation",
             fnReadWholeFile(C_TIni().FileName()) + '\0' + fnReadWholeFile(fnRandomBackgroundConfigFile()) + '\0'
                 + QByteArray("home/ann/Pictures/2024 (summer)/beach.jpg"));
}

// Places as the windows save them on closing: pickers, flow views and panels.
void windowPlaceSeeds()
{
    fuzz::fnClearDataFolder();
    C_TIni ini;
    for (const char* prefix : {"Select_Game", "Select_Tile_Set"}) {
        const QString sPrefix = QLatin1String(prefix);
        ini.WriteInteger(QStringLiteral("Preference"), sPrefix + QStringLiteral("_Left"), 120);
        ini.WriteInteger(QStringLiteral("Preference"), sPrefix + QStringLiteral("_Top"), 80);
        ini.WriteInteger(QStringLiteral("Preference"), sPrefix + QStringLiteral("_ClientWidth"), 900);
        ini.WriteInteger(QStringLiteral("Preference"), sPrefix + QStringLiteral("_ClientHeight"), 640);
        // Outer size is client size plus a frame of 16 by 40: 900 + 16 = 916 and 640 + 40 = 680.
        // fuzz_window_places tries the same frame.
        ini.WriteInteger(QStringLiteral("Preference"), sPrefix + QStringLiteral("_Width"), 916);
        ini.WriteInteger(QStringLiteral("Preference"), sPrefix + QStringLiteral("_Height"), 680);
        ini.WriteBool(QStringLiteral("Preference"), sPrefix + QStringLiteral("_Maximized"), false);
    }
    // These keys end in the text of StrDpi, so the seed fits the resolution setting it was made
    // under.
    ini.WriteInteger(QStringLiteral("Preference"), QStringLiteral("Select_Background_ClientWidth_") + ini.StrDpi(), 1000);
    ini.WriteInteger(QStringLiteral("Preference"), QStringLiteral("Select_Background_ClientHeight_") + ini.StrDpi(), 700);
    for (const char* ident : {"SelectGameFlow", "SelectPlayerFlow"}) {
        ini.WriteInteger(QStringLiteral("FormsData"), QLatin1String(ident) + QStringLiteral("_Width"), 1013);
        ini.WriteInteger(QStringLiteral("FormsData"), QLatin1String(ident) + QStringLiteral("_Height"), 614);
        ini.WriteString(QStringLiteral("FormsData"), QLatin1String(ident) + QStringLiteral("_Maximized"), QStringLiteral("0"));
    }
    // One panel is stored as visible and one as hidden, in the same file as the places above.
    fnFormSavePosition(ini.FileName(), QStringLiteral("info_game"), 700, 20, true);
    fnFormSavePosition(ini.FileName(), QStringLiteral("info_legend_mahjong"), 30, 200, false);
    seed("window_places", "cnfg.dat", fnReadWholeFile(ini.FileName()));
}

// Favourite backgrounds as the favourite-backgrounds window stores them, then two own pictures' texts.
void favoriteBackgroundSeeds()
{
    fuzz::fnClearDataFolder();
    const QList<TFavoriteBackground> favourites = {{QStringLiteral("Bamboo Clearing"), 412, true},
                                                   {QStringLiteral("Green Hills"), 413, false},
                                                   {QStringLiteral("beach.jpg (/home/ann/Pictures/)"), -102, false}};
    // Each text after the file is a zero byte, 'y' or 'n', then the text. The length 55 is 33
    // bytes for the first and 22 for the second, zeros included, and must be changed along with
    // the literal.
    if (C_RandomBackgroundSettings::Save(favourites))
        seed("favorite_backgrounds", "rnd_cfg.dat",
             fnReadWholeFile(fnRandomBackgroundConfigFile()) + QByteArray("\0nbeach.jpg (/home/ann/Pictures/)\0ysea.png (/home/ann/)", 55));

    // Texts an INI key cannot hold as they are, written by the same writer.
    const QStringList texts = {QStringLiteral("beach.jpg (/home/ann/2024=summer/)"), QStringLiteral("a\r\nb.png (/x/)"),
                               QStringLiteral("[x].png (/x/)"), QStringLiteral(";x.png (/x/)"), QStringLiteral(" blank.png (/x/) "),
                               QStringLiteral("Case.png (/x/)"), QStringLiteral("case.png (/x/)")};
    QList<TFavoriteBackground> own;
    QByteArray listed;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The on flag and the letter in the next line come from the same test, so list and file
        // agree: texts 0, 2, 4 and 6 are on with 'y', the others off with 'n'. The last two texts
        // differ only in case.
        own << TFavoriteBackground{texts.at(i), -102, i % 2 == 0};
        listed += '\0' + QByteArray(i % 2 == 0 ? "y" : "n") + fnStrTo8Bit(texts.at(i));
    }
    if (C_RandomBackgroundSettings::Save(own))
        seed("favorite_backgrounds", "texts_keys_cannot_hold", fnReadWholeFile(fnRandomBackgroundConfigFile()) + listed);
}

} // namespace

// Ignores its input; the seeds are written by main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t)
{
    return 0;
}

// Returns 2 when arguments are missing and 1 when the library cannot be read. Otherwise it returns
// 0, even if single seeds could not be written.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <seed folder> <libpavane.so>\n");
        return 2;
    }
    // Runs before everything else that uses Qt, as pictures and windows need the application
    // object.
    fuzz::fnStartWindows();
    g_sSeeds = QString::fromLocal8Bit(argv[1]);
    const TLibHandle library = fnLoadLibraryAsData(QString::fromLocal8Bit(argv[2]));
    if (library == 0) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    // Several of these steps clear the shared data folder, so each has to copy its files into the
    // seed folder before it returns. Nothing may count on files left by an earlier step.
    layoutSeeds();
    settingsSeeds();
    resourceSeeds(library);
    pictureSeeds();
    catalogueAndPackSeeds();
    statisticsSeeds();
    handOffSeeds();
    previewSeeds();
    importSeeds();
    favoriteSeeds();
    ownBackgroundSeeds();
    windowPlaceSeeds();
    favoriteBackgroundSeeds();
    return 0;
}
