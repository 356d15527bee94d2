#pragma once
// The favourite backgrounds of the random rotation, in "rnd_cfg.dat": section [Backgrounds], one key
// per background (its text) whose value is "y" or "n", a blank and its tag. A missing file or key
// counts as a favourite; only the first character of a value decides.
#include <QList>
#include <QString>

struct TFavoriteBackground {
    QString sText;
    int iTag = 0;
    bool bFavorite = true;
};

class C_RandomBackgroundSettings {
public:
    // Sets each background's mark from the file.
    static void Load(QList<TFavoriteBackground>& backgrounds);
    // Rewrites the section with every background, in list order, then starts the rotation afresh by
    // emptying "rnd_read.dat". False, with the player told, when a file could not be written.
    static bool Save(const QList<TFavoriteBackground>& backgrounds);
};
