/*
 * Builds the table of resources the content tests expect, giving a name and a format for each and,
 * depending on the kind, a pixel size, a range for the sides or the sound parameters. Nothing is
 * loaded or compared here. build() fills the table group by group, mostly through two small
 * helpers, one for pictures and one for sounds, and composes many names from a stem, a number and
 * a suffix. expectedResources() runs it once and hands the same table to its callers, so a changed
 * resource means a changed entry in build().
 */
#include "ContentCatalogue.h"

#include <QStringList>

namespace {

QVector<ExpectedResource> build()
{
    QVector<ExpectedResource> all;
    // Appends by position, so the order name, format, width, height must match the members of
    // ExpectedResource.
    auto picture = [&](const QString& name, ResourceFormat f, int w, int h) { all.append({name, f, w, h}); };
    auto sound = [&](const char* name, int rate, int channels, int bits) {
        // Only name and format are set by position; rate, channels and bits are assigned by name,
        // and the picture sizes keep their defaults.
        ExpectedResource r{QString::fromLatin1(name), ResourceFormat::Wav};
        r.rate = rate;
        r.channels = channels;
        r.bits = bits;
        all.append(r);
    };

    sound("sound_about", 11025, 2, 16);
    sound("sound_hiscore", 11025, 2, 16);
    sound("sound_new", 11025, 2, 16);
    sound("sound_pairing", 48000, 2, 16);
    sound("sound_redo", 44100, 2, 16);
    sound("sound_undo", 44100, 2, 16);
    sound("sound_restart", 22050, 1, 16);
    sound("sound_won", 22050, 1, 8);

    // One row describes four pictures: a sheet with its own size and three borders that share the
    // body size.
    struct Set { const char* code; int sheetW, sheetH, bodyW, bodyH; };
    const Set sets[] = {{"001", 748, 556, 104, 132}, {"003", 694, 516, 96, 122}, {"004", 802, 606, 110, 142},
                        {"005", 802, 606, 110, 142}, {"006", 802, 606, 110, 142}, {"007", 802, 606, 112, 144},
                        {"503", 802, 606, 110, 142}, {"504", 802, 606, 110, 142}, {"505", 802, 606, 110, 142},
                        {"506", 802, 446, 110, 110}};
    for (const Set& s : sets) {
        const QString base = QStringLiteral("tiles_x_") + QLatin1String(s.code);
        picture(base, ResourceFormat::Png, s.sheetW, s.sheetH);
        // For code "001" this gives "tiles_x_001_1_3d_border" to "tiles_x_001_3_3d_border", each
        // 104 x 132.
        for (int k = 1; k <= 3; ++k)
            picture(base + QStringLiteral("_%1_3d_border").arg(k), ResourceFormat::Png, s.bodyW, s.bodyH);
    }
    // Both layer families have these three states at one size per family. The shadows are larger,
    // 140 x 175 against 108 x 140, and so are listed apart.
    for (const char* layer : {"highlight", "select", "suggestmove"}) {
        picture(QStringLiteral("layer_0001_") + QLatin1String(layer), ResourceFormat::Png, 108, 140);
        picture(QStringLiteral("layer_0002_") + QLatin1String(layer), ResourceFormat::Png, 100, 100);
    }
    picture(QStringLiteral("layer_0001_shadow"), ResourceFormat::Png, 140, 175);
    picture(QStringLiteral("layer_0002_shadow"), ResourceFormat::Png, 135, 135);
    picture(QStringLiteral("tile_pointer"), ResourceFormat::Png, 98, 130);

    // The literals are joined before split(), so the space at the end of a piece matters: without
    // the one after "modern" the list would hold "modernoriental". A doubled space would add an
    // empty name.
    const QStringList mahjong = QStringLiteral("antique bamboo cards children classic golden great_wall large_print modern "
                                               "oriental traditional_chinese yellow_river").split(' ');
    const QStringList matching =
        QStringLiteral("african_animals amazing_places american_flags animal_clipart animal_photos beautiful_scenery "
                       "billiard birds butterflies buttons cats color_swirls dogs easter_eggs eggs emoticons flags "
                       "flowers flowers_and_sky food fruit_prints fruits house_objects kittens landscapes "
                       "letters_and_numbers native_americans objects outdoor_dogs parrots sea_shells shapes signals "
                       "sports summer_scenery tropical_beaches wild_flowers")
            .split(' ');
    for (const QString& n : mahjong)
        picture(QStringLiteral("preview_tiles_mahjong_") + n, ResourceFormat::Png, 210, 108);
    for (const QString& n : matching)
        picture(QStringLiteral("preview_tiles_matching_") + n, ResourceFormat::Png, 210, 108);

    picture(QStringLiteral("preview_001"), ResourceFormat::Png, 118, 86);
    picture(QStringLiteral("preview_002"), ResourceFormat::Png, 100, 71);
    // Four suffixes for two stems make eight pictures, 16 x 20 for preview_001 and 12 x 16 for
    // preview_002.
    for (const QString& part : {QStringLiteral("_1_3d_border"), QStringLiteral("_2_3d_border"), QStringLiteral("_3_3d_border"),
                                QStringLiteral("_tile")}) {
        picture(QStringLiteral("preview_001") + part, ResourceFormat::Png, 16, 20);
        picture(QStringLiteral("preview_002") + part, ResourceFormat::Png, 12, 16);
    }
    picture(QStringLiteral("tiles_preview_shadow"), ResourceFormat::Png, 221, 119);
    picture(QStringLiteral("tiles_preview_shadow_square"), ResourceFormat::Png, 221, 119);

    // These backgrounds differ in size, so they carry limits of 50 and 512 for their sides instead
    // of an exact width and height. That is why they bypass the picture helper.
    for (int n : {258, 259, 260, 267, 268, 269, 270, 272, 273, 276, 279, 285, 288, 289, 291, 297, 299, 302, 303, 311,
                  312, 313, 315, 316, 318, 319, 320, 321, 323, 402, 403, 404, 405, 408}) {
        ExpectedResource r{QStringLiteral("b%1").arg(n), ResourceFormat::Jpeg};
        r.minSide = 50;
        r.maxSide = 512;
        all.append(r);
    }
    // Each number stands for a full picture and its thumbnail. b413 is 1921 pixels wide, one more
    // than the others, so the exception has to stay.
    for (int n : {410, 411, 412, 413, 701}) {
        picture(QStringLiteral("b%1").arg(n), ResourceFormat::Jpeg, n == 413 ? 1921 : 1920, 1200);
        picture(QStringLiteral("b%1_thumb").arg(n), ResourceFormat::Jpeg, 250, 156);
    }
    picture(QStringLiteral("background_available_gp"), ResourceFormat::Jpeg, 250, 156);

    // Both ends are included and the number is padded to five digits: player00005 to player00019,
    // fifteen pictures.
    for (int n = 5; n <= 19; ++n)
        picture(QStringLiteral("player%1").arg(n, 5, 10, QLatin1Char('0')), ResourceFormat::Bmp24, 120, 140);
    // Text has neither a pixel size nor sound values, so name and format are all that is given.
    all.append({QStringLiteral("common_players"), ResourceFormat::Utf16Text});

    picture(QStringLiteral("sel_game_bck"), ResourceFormat::Jpeg, 1632, 907);
    picture(QStringLiteral("sel_game_top"), ResourceFormat::Jpeg, 1655, 50);
    picture(QStringLiteral("sel_game_bottom"), ResourceFormat::Jpeg, 1655, 50);
    picture(QStringLiteral("sel_game_preview"), ResourceFormat::Bmp, 320, 208);
    picture(QStringLiteral("sel_game_preview_shadow"), ResourceFormat::Png, 360, 248);
    picture(QStringLiteral("sel_background_select"), ResourceFormat::Png, 280, 212);
    picture(QStringLiteral("sel_background_shadow"), ResourceFormat::Png, 260, 166);

    picture(QStringLiteral("remove_tile_01_01a"), ResourceFormat::Png, 24, 24);
    picture(QStringLiteral("remove_tile_01_01b"), ResourceFormat::Png, 24, 24);
    picture(QStringLiteral("remove_tile_01_03b"), ResourceFormat::Png, 50, 50);
    picture(QStringLiteral("remove_tile_01_04a"), ResourceFormat::Png, 50, 50);
    picture(QStringLiteral("remove_tile_01_04b"), ResourceFormat::Png, 50, 50);
    picture(QStringLiteral("remove_tile_01_05a"), ResourceFormat::Png, 30, 30);
    picture(QStringLiteral("pause_image"), ResourceFormat::Jpeg, 382, 122);
    picture(QStringLiteral("movableimage_icon_close"), ResourceFormat::Png, 12, 13);
    return all;
}

} // namespace

const QVector<ExpectedResource>& expectedResources()
{
    // Built on the first call and kept until the program ends, so references to the table and its
    // entries stay valid between tests. C++ runs this initialisation once even if several threads
    // make the first call together.
    static const QVector<ExpectedResource> table = build();
    return table;
}
