/*
 * Holds the fixed table of backgrounds and answers questions about it. The table is built on the
 * first request and shared by all callers afterwards; the search by text hands out pointers into
 * it. The tag test works on the number alone and does not look at the table.
 */
#include "C_BackgroundCatalogue.h"

const QList<TBackgroundCategory>& C_BackgroundCatalogue::Categories()
{
    // A function-local static: the lambda runs once, even if several threads ask at the same time,
    // and references to the list stay valid until the program ends.
    static const QList<TBackgroundCategory> categories = [] {
        // A pack picture has no number and is found by its text, so rewording the text here breaks
        // the link to the pack index.
        auto pack = [](const char* sText) { return TBackgroundEntry{QLatin1String(sText), kBackgroundTagPackPicture, 0}; };
        // The number must stay above 2, since 1 and 2 are the colour tags. It also names the
        // resource: 413 gives "B413_thumb" in the thumbnail code.
        auto picture = [](const char* sText, int iNumber) { return TBackgroundEntry{QLatin1String(sText), iNumber, 0}; };
        // The colour is too large for a signed 32-bit int: 4281882300 is FF3856BC, opaque with red
        // 56, green 86 and blue 188.
        auto colour = [](const char* sText, double dColour) { return TBackgroundEntry{QLatin1String(sText), kBackgroundTagFixedColour, dColour}; };
        QList<TBackgroundCategory> list;
        list << TBackgroundCategory{QStringLiteral("Orient"), 0,
                                    {pack("Ancient Chinese Fortress"), picture("Antique Chinese Paper with Frame", 413),
                                     pack("Antique Paper with Bamboo Frame"), picture("Bamboo Clearing", 412), pack("Chinese Gate"),
                                     pack("Chinese Pattern"), pack("Japanese Dream"), pack("Japanese Woman on Reed Mat"), pack("Tao Symbol"),
                                     pack("Torii Shrine Gate at Sunset"), pack("Yin Yang")}};
        list << TBackgroundCategory{QStringLiteral("Nature"), 0,
                                    {pack("Cherry Blossoms"), pack("Dawn at the Lake"), pack("Detian Waterfall - China"), pack("Grand Canyon"),
                                     pack("Green Bamboo"), picture("Japanese Garden Bridge", 411), pack("Massage Stones on Water"),
                                     picture("Sky and Meadow", 410), pack("Spring Orange Tulips")}};
        list << TBackgroundCategory{QStringLiteral("Textures"), 0,
                                    {pack("Bamboo Floor"), pack("Blue Backdrop"), pack("Blue Marble"), pack("Green Felt"),
                                     pack("Grunge Arabesque"), pack("Seagrass Mat"), pack("Yellow Petals"), pack("Yellow Stones")}};
        list << TBackgroundCategory{QStringLiteral("Colors"), kBackgroundCategoryColours,
                                    {TBackgroundEntry{QStringLiteral("(Custom color)"), kBackgroundTagCustomColour, 0},
                                     colour("Blue", 4281882300.0), colour("Green", 4287421324.0), colour("Maroon", 4292060440.0),
                                     colour("White", 4294835709.0)}};
        // Empty here, as the player's own pictures are not part of the fixed table.
        list << TBackgroundCategory{QStringLiteral("Customized"), kBackgroundCategoryCustomized, {}};
        return list;
    }();
    return categories;
}

const TBackgroundCategory* C_BackgroundCatalogue::Category(const QString& sText)
{
    // The text must match exactly, case included.
    for (const TBackgroundCategory& category : Categories())
        if (category.sText == sText)
            return &category;
    return nullptr;
}

bool C_BackgroundCatalogue::IsBackgroundTag(int iTag)
{
    // Zero and the category tags -100 and -112 give false.
    return iTag > 0 || iTag == kBackgroundTagOwnPicture || iTag == kBackgroundTagPackPicture;
}
