#pragma once
// The one list of backgrounds: five categories of entries, each entry with its text and tag (and a
// colour for the colour entries). The background picker shows it; the favourite-backgrounds window
// takes its pictures from it.
//
// Tags: above 2 a built-in picture ("B" + number); 1 the custom colour; 2 a fixed colour; -103 a
// graphics-pack picture found by its text in the pack index; -102 one of the player's own pictures.
#include <QList>
#include <QString>

constexpr int kBackgroundTagCustomColour = 1;
constexpr int kBackgroundTagFixedColour = 2;
constexpr int kBackgroundTagOwnPicture = -102;
constexpr int kBackgroundTagPackPicture = -103;
// Category tags.
constexpr int kBackgroundCategoryCustomized = -100;
constexpr int kBackgroundCategoryColours = -112;

struct TBackgroundEntry {
    QString sText;
    int iTag = 0;
    // Fixed colours: the 32-bit colour (alpha, red, green, blue).
    double dColour = 0;
};

struct TBackgroundCategory {
    QString sText;
    int iTag = 0;
    QList<TBackgroundEntry> entries;
};

class C_BackgroundCatalogue {
public:
    static const QList<TBackgroundCategory>& Categories();
    // The category of that text, or nullptr.
    static const TBackgroundCategory* Category(const QString& sText);
    // Entries that stand for a background of their own (pictures, the custom colour, fixed colours).
    static bool IsBackgroundTag(int iTag);
};
