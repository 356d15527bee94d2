#pragma once
// The players object: up to 20 named players kept in the settings file ([Users] "User001".."User020"
// with their picture ids in "Image001".."Image020"), the current player, and the players' pictures.
//
// A picture id is a 5-character prefix and 5 digits: "stnd_" a picture of the resource library,
// "gpst_" a picture of the player-picture graphics pack, "cust_" a picture the user imported
// (data folder + "Player Images/" + digits + ".png").
//
// Start-up (main window's first activation): `Player = std::make_shared<TApplicationPlayers>()` on the
// configuration object and `ReadUsername()`. The picture window on the board is a widget of its own
// (TPlayerPictureWindow, in the framework's window library) that reads and writes its place here.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class TApplicationPlayers {
public:
    static constexpr int kMaxPlayers = 20;
    // Size of a player picture in the picture window, and the box an imported picture is shrunk into.
    static constexpr int FPlayerImageWidth = 120;
    static constexpr int FPlayerImageHeight = 140;
    static constexpr int FPlayerImageWidthCustomized = 240;
    static constexpr int FPlayerImageHeightCustomized = 280;
    // Stands in wherever a player has no picture.
    static inline const QString kDefaultImage = QStringLiteral("stnd_00009");
    // What the import accepts; the extension test looks for the file's extension in this text.
    static inline const QString kImportFilter = QStringLiteral("Image files|*.jpg;*.png;*.bmp");

    TApplicationPlayers() = default;

    // The current player's name.
    QString fUsername;

    // Settings keys of a slot (1 to 20): "User001", "Image001", ...
    static QString fnUserKey(int slot);
    static QString fnImageKey(int slot);

    // Reads [Preference] "UserDefault" into fUsername. On a first start (empty) seeds "Player 1" to
    // "Player 3" into the first three slots and makes "Player 1" current.
    void ReadUsername();

    // Converts old BMP pictures once, then gives the picture window's place: the saved position, or
    // beside the main window's right edge above the status bar, kept on the screen.
    QPoint ReadCfg(int mainFormWidth);
    // The placement rule of ReadCfg with every input given.
    static QPoint fnPlayerImagePlace(int left, int top, int mainFormWidth, int statusBarTop, int statusBarHeight,
                                     int screenWidth, int screenHeight);
    // Writes the picture window's position and whether it is shown.
    void SaveCfg(const QPoint& position, bool visible);

    // Whether the picture window is shown: [Preference] "Show_Player_Image", which defaults to "N"
    // on a screen narrower than 1100 pixels and to "Y" otherwise.
    bool fnShowPlayerImage(int screenWidth) const;
    // The picture window's picture: `bitmap` becomes the picture with id `sImage` (empty: the current
    // player's) with the close icon at (2, 2), `closeArea` the icon's rectangle. False, with nothing
    // changed, when pictures are switched off or the current player has no slot.
    bool LoadPlayerImage(const QString& sImage, QImage& bitmap, QRect& closeArea) const;
    // Loads the picture with that id into `bitmap`. An imported picture is shrunk to fit the size the
    // bitmap had on entry; standard and pack pictures keep their own size. An unknown id, a missing
    // file or resource gives an empty 1 x 1 bitmap.
    void ImageLoad(QImage& bitmap, const QString& sImage) const;
    // Shrinks the bitmap to fit width x height keeping its proportions; never enlarges.
    static void PlayerImageResizeCustomized(QImage& bitmap, int width, int height);

    // The current player's picture id; false (and sImage unchanged) when no slot holds the name exactly.
    bool PlayerName2Image(QString& sImage) const;
    // The picture chooser's item code of an id: "player" + digits for standard and pack pictures,
    // the digits alone for imported ones, empty otherwise.
    static QString PlayerImage2ResName(const QString& sImage);
    // Whether a slot holds exactly this name (case counts).
    bool PlayerExists(const QString& sPlayer) const;
    // The names of the used slots, sorted without regard to case.
    void FillStringListPlayers(QStringList& slArray) const;
    void FillStringsPlayers(QStringList& strings) const { FillStringListPlayers(strings); }
    // Index of the first name equal to `sPlayerSelect` ignoring case and trailing blanks; -1 when none.
    static int fnFindPlayer(const QStringList& names, const QString& sPlayerSelect);

    // Folder of the imported pictures: data folder + "Player Images/".
    static QString fnPlayerImagesFolder();
    // The file of the imported picture with these 5 digits.
    static QString fnPlayerImageFile(const QString& digits);
    // Deletes the imported picture with these 5 digits.
    static void DeleteCustomImage(const QString& sImage);
    // Replaces every BMP file in the imported-pictures folder by a PNG file of the same name.
    static void ConvertBmpImages();

    // The import of the picture chooser: asks for a picture file and stores it (fnAddCustomPlayerImage).
    // The item code of the new picture, or empty when cancelled or refused.
    QString fnImportPlayerImage();
    // Stores the picture file as a new imported picture, shrunk to fit 240 x 280: the 5-digit item
    // code, or empty (after a message) when the file is refused.
    QString fnAddCustomPlayerImage(const QString& fileName);
};
