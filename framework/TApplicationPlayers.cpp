/*
 * Manages the players and their pictures with the settings file as the store: slots, window place
 * and last import number are looked up there when needed, and only the current name is held in the
 * object. LoadPlayerImage settles which id to show, from its argument, the current player's slot
 * or the default, and ImageLoad picks the source by the id's prefix. Imports are checked, shrunk
 * and saved as numbered PNG files. The slot lookup compares with the current name, so that has to
 * be set first, as ReadUsername does.
 */
#include "TApplicationPlayers.h"

#include "C_AppHooks.h"
#include "C_App_Config.h"
#include "C_Files.h"
#include "C_PictureLoader.h"
#include "C_ResPicture.h"
#include "C_TBitmap.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "TGraphicsPack.h"
#include "Util1.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace {

const QString kUsers = QStringLiteral("Users");
const QString kPreference = QStringLiteral("Preference");
const QString kParameters = QStringLiteral("Parameters");
// Means that no place is stored: ReadCfg passes it as the default, and fnPlayerImagePlace replaces
// it with a computed value, separately for left and top.
constexpr int kAutoPlace = -1000;
constexpr int kNarrowScreen = 1100;
// The largest number that still has 5 digits, the only length isFiveDigits accepts.
constexpr int kLastPictureNumber = 99999;
constexpr int kDefaultLastImported = 1000;

QString settingsFile()
{
    return C_TIni().FileName();
}

// Only ASCII digits pass, so no dot, path separator or digit of another script gets into a file
// name made from the text.
bool isFiveDigits(const QString& text)
{
    return text.size() == 5 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The picture is encoded in memory first, so one that cannot be encoded leaves an existing file at
// `path` untouched.
bool writePng(const QString& path, const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") && fnWriteFileAtomic(path, bytes);
}

QImage emptyPicture()
{
    return C_TBitmap(1, 1);
}

} // namespace

QString TApplicationPlayers::fnUserKey(int slot)
{
    return QStringLiteral("User") + fnIntToStrZero(slot, 3);
}

QString TApplicationPlayers::fnImageKey(int slot)
{
    return QStringLiteral("Image") + fnIntToStrZero(slot, 3);
}

void TApplicationPlayers::ReadUsername()
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return;
    C_TIniFile ini(file);
    fUsername = ini.ReadString(kPreference, QStringLiteral("UserDefault"), QString());
    if (!fUsername.isEmpty())
        return;
    // The default name and the three slots are saved together by the one UpdateFile below. If that
    // fails the user gets a message, and "Player 1" is still the current player for this run.
    fUsername = QStringLiteral("Player 1");
    ini.WriteString(kPreference, QStringLiteral("UserDefault"), fUsername);
    for (int slot = 1; slot <= 3; ++slot)
        ini.WriteString(kUsers, fnUserKey(slot), QStringLiteral("Player ") + QString::number(slot));
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + file);
}

QPoint TApplicationPlayers::ReadCfg(int mainFormWidth)
{
    C_TIni ini;
    const int left = ini.ReadInteger(kPreference, QStringLiteral("PlayerImageForm_Left"), kAutoPlace, -kScreenPlaceLimit, kScreenPlaceLimit);
    const int top = ini.ReadInteger(kPreference, QStringLiteral("PlayerImageForm_Top"), kAutoPlace, -kScreenPlaceLimit, kScreenPlaceLimit);
    // An empty version entry means that the old pictures have not been converted; the entry is
    // filled right after the conversion so that the folder is not scanned again.
    if (ini.ReadString(kPreference, QStringLiteral("PlayerImageVersion"), QString()).isEmpty()) {
        ConvertBmpImages();
        ini.WriteString(kPreference, QStringLiteral("PlayerImageVersion"), QStringLiteral("1"));
    }
    return fnPlayerImagePlace(left, top, mainFormWidth, fnAppGetStatusBarTop(), fnAppGetStatusBarHeight(),
                              fnGetScreenWidth(), fnGetScreenHeight());
}

// Without a stored place, a main window 1000 wide gives left 1000 - 120 - 30 = 850, and a status
// bar 20 high at 700 gives top 700 - 140 - 20 - 30 = 510. On a screen 768 high, top is at most
// 722.
QPoint TApplicationPlayers::fnPlayerImagePlace(int left, int top, int mainFormWidth, int statusBarTop,
                                               int statusBarHeight, int screenWidth, int screenHeight)
{
    if (left == kAutoPlace)
        left = mainFormWidth - FPlayerImageWidth - 30;
    if (top == kAutoPlace)
        top = statusBarTop - FPlayerImageHeight - statusBarHeight - 30;
    // Keep enough of the window on the screen to grab it again.
    if (left + 40 > screenWidth)
        left = screenWidth - 40;
    if (top + 46 > screenHeight)
        top = screenHeight - 46;
    // Comes after the bottom limit so that it wins over it: on a screen less than 46 high the top
    // edge is put at 0.
    if (top < 0)
        top = 0;
    return {left, top};
}

void TApplicationPlayers::SaveCfg(const QPoint& position, bool visible)
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return;
    C_TIniFile ini(file);
    ini.WriteInteger(kPreference, QStringLiteral("PlayerImageForm_Left"), position.x());
    ini.WriteInteger(kPreference, QStringLiteral("PlayerImageForm_Top"), position.y());
    ini.WriteBool(kPreference, QStringLiteral("Show_Player_Image"), visible);
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + file);
}

bool TApplicationPlayers::fnShowPlayerImage(int screenWidth) const
{
    const QString fallback = screenWidth < kNarrowScreen ? QStringLiteral("N") : QStringLiteral("Y");
    // The fallback serves only when the entry is missing; a stored value counts whatever the
    // screen width, and only an exact "Y" shows the window.
    return C_TIni().ReadString(kPreference, QStringLiteral("Show_Player_Image"), fallback) == QStringLiteral("Y");
}

bool TApplicationPlayers::LoadPlayerImage(const QString& sImage, QImage& bitmap, QRect& closeArea) const
{
    if (C_TIni().ReadString(kPreference, QStringLiteral("Show_Player_Image"), QStringLiteral("Y")) == QStringLiteral("N"))
        return false;
    QString id = sImage;
    // An id given by the caller needs no slot. A player whose slot has no picture id gets through
    // here with an empty id and takes the default below.
    if (id.isEmpty() && !PlayerName2Image(id))
        return false;
    if (id.isEmpty())
        id = kDefaultImage;

    // This size is the box into which ImageLoad shrinks an imported picture. ImageLoad then
    // replaces the whole bitmap, so the close icon can be drawn only after it.
    bitmap = C_TBitmap(FPlayerImageWidth, FPlayerImageHeight);
    ImageLoad(bitmap, id);

    const TApplication_Config* config = fnAppConfig();
    QImage icon;
    // Stays without any extent when the icon cannot be loaded, as there is then nothing to click.
    closeArea = QRect(2, 2, 0, 0);
    if (config && fnLoadImageFromDll(icon, QStringLiteral("movableimage_icon_close"), QString(), config->m_hDllHandle)) {
        QPainter painter(&bitmap);
        painter.drawImage(2, 2, icon);
        closeArea = QRect(2, 2, icon.width(), icon.height());
    }
    return true;
}

void TApplicationPlayers::ImageLoad(QImage& bitmap, const QString& sImage) const
{
    // Taken at the start because `bitmap` is replaced at the end, and its size on entry is the
    // limit for an imported picture.
    const QSize entrySize = bitmap.size();
    QImage work = emptyPicture();
    // "stnd_00009" splits into "stnd_" and "00009" and asks the resource library for
    // "player00009"; "cust_01001" leads to the file "01001.png". With an unknown prefix no source
    // is asked and `work` stays 1 x 1.
    const QString prefix = sImage.left(5);
    const QString rest = sImage.mid(5);
    const TApplication_Config* config = fnAppConfig();
    if (prefix == QStringLiteral("stnd_")) {
        if (config)
            fnLoadImageFromDll(work, QStringLiteral("player") + rest, QString(), config->m_hDllHandle);
    } else if (prefix == QStringLiteral("gpst_")) {
        if (config && config->GraphicsPack)
            config->GraphicsPack->LoadImage(work, QStringLiteral("player") + rest, TGraphicsPack::kPlayers);
    } else if (prefix == QStringLiteral("cust_")) {
        // The id comes from the settings file: only an imported picture's 5 digits name a file.
        const QImage picture = isFiveDigits(rest) ? fnLoadPictureFile(fnPlayerImageFile(rest)) : QImage();
        if (!picture.isNull()) {
            work = picture;
            PlayerImageResizeCustomized(work, entrySize.width(), entrySize.height());
        }
    }
    bitmap = C_TBitmap(work);
}

void TApplicationPlayers::PlayerImageResizeCustomized(QImage& bitmap, int width, int height)
{
    // 64 bits keep the cross products below from overflowing with large pictures.
    const qint64 w = width;
    const qint64 h = height;
    const qint64 W = bitmap.width();
    const qint64 H = bitmap.height();
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0 || (W <= w && H <= h))
        return;
    qint64 newWidth = w;
    qint64 newHeight = h;
    // Compares the proportions without dividing; the side that limits the picture takes the full
    // box. For a box of 240 x 280, a 500 x 1000 picture has 240000 > 140000 and becomes 140 x 280,
    // while a 1000 x 500 one has 120000 against 280000 and becomes 240 x 120.
    if (w * H > h * W)
        newWidth = h * W / H;
    else
        newHeight = w * H / W;
    // A very thin picture still keeps one row or column.
    fnBitmapStretchUnsharp(int(std::max<qint64>(newWidth, 1)), int(std::max<qint64>(newHeight, 1)), bitmap);
}

bool TApplicationPlayers::PlayerName2Image(QString& sImage) const
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return false;
    const C_TIniFile ini(file);
    // The first slot with the name wins. True with an empty id means that the player has a slot
    // but no picture of their own.
    for (int slot = 1; slot <= kMaxPlayers; ++slot) {
        if (ini.ReadString(kUsers, fnUserKey(slot), QString()) == fUsername) {
            sImage = ini.ReadString(kUsers, fnImageKey(slot), QString());
            return true;
        }
    }
    return false;
}

QString TApplicationPlayers::PlayerImage2ResName(const QString& sImage)
{
    const QString prefix = sImage.left(5);
    if (prefix == QStringLiteral("stnd_") || prefix == QStringLiteral("gpst_"))
        return QStringLiteral("player") + sImage.mid(5);
    // The bare digits are the form that fnAddCustomPlayerImage returns and DeleteCustomImage
    // expects.
    if (prefix == QStringLiteral("cust_"))
        return sImage.mid(5);
    return QString();
}

bool TApplicationPlayers::PlayerExists(const QString& sPlayer) const
{
    QStringList names;
    FillStringListPlayers(names);
    return names.contains(sPlayer, Qt::CaseSensitive);
}

void TApplicationPlayers::FillStringListPlayers(QStringList& slArray) const
{
    slArray.clear();
    const QString file = settingsFile();
    if (file.isEmpty())
        return;
    const C_TIniFile ini(file);
    // Unused slots are left out and the names are sorted afterwards, so an index into this list is
    // not a slot number.
    for (int slot = 1; slot <= kMaxPlayers; ++slot) {
        const QString name = ini.ReadString(kUsers, fnUserKey(slot), QString());
        if (!name.isEmpty())
            slArray << name;
    }
    // The stable sort keeps names that differ only in case in slot order.
    std::stable_sort(slArray.begin(), slArray.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

int TApplicationPlayers::fnFindPlayer(const QStringList& names, const QString& sPlayerSelect)
{
    // Both sides are lowered and trimmed alike, so "Anna " finds "anna". PlayerExists, in
    // contrast, would treat them as two names.
    const QString wanted = fnRTrim(sPlayerSelect.toLower());
    for (qsizetype i = 0; i < names.size(); ++i)
        if (fnRTrim(names.at(i).toLower()) == wanted)
            return int(i);
    return -1;
}

QString TApplicationPlayers::fnPlayerImagesFolder()
{
    const TApplication_Config* config = fnAppConfig();
    // Empty without a configuration object. Callers that write or delete test for this, since a
    // path built on it would be a bare file name in the working directory.
    return config ? config->m_sDataFolder + QStringLiteral("Player Images/") : QString();
}

QString TApplicationPlayers::fnPlayerImageFile(const QString& digits)
{
    return fnPlayerImagesFolder() + digits + QStringLiteral(".png");
}

void TApplicationPlayers::DeleteCustomImage(const QString& sImage)
{
    // Only an imported picture's own file, never a path smuggled in through the code.
    if (isFiveDigits(sImage) && !fnPlayerImagesFolder().isEmpty())
        fnDeleteFile(fnPlayerImageFile(sImage));
}

void TApplicationPlayers::ConvertBmpImages()
{
    const QString folder = fnPlayerImagesFolder();
    if (folder.isEmpty() || !fnDirExists(folder))
        return;
    // The list is complete before the loop starts, so PNG files written along the way are not
    // visited.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& name : files) {
        if (!name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
            continue;
        const QImage picture = fnLoadPictureFile(folder + name);
        if (picture.isNull()) {
            qWarning("Player picture %s cannot be read; left as it is", qPrintable(folder + name));
            continue;
        }
        // Drops the 4 characters of the extension in whatever case: "01001.BMP" becomes
        // "01001.png".
        const QString png = folder + name.chopped(4) + QStringLiteral(".png");
        // The BMP file goes only once its PNG is written, so a failure never costs the picture.
        if (writePng(png, picture))
            fnDeleteFile(folder + name);
        else
            qWarning("Player picture %s could not be written; the BMP file stays", qPrintable(png));
    }
}

QString TApplicationPlayers::fnImportPlayerImage()
{
    // The dialog opens in the folder of the last accepted import, or in the documents folder
    // before the first one.
    const QString folder = C_TIni().ReadString(kPreference, QStringLiteral("Dir_Player_Image"), fnGetMyDocumentsFolder());
    const QString fileName =
        fnMessageService().OpenFileName(QString(), folder, QStringLiteral("Image files (*.jpg *.png *.bmp)"));
    if (fileName.isEmpty())
        return QString();
    return fnAddCustomPlayerImage(fileName);
}

QString TApplicationPlayers::fnAddCustomPlayerImage(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString extension = QLatin1Char('.') + info.suffix();
    // A file that is not a picture is refused like a wrong extension, before anything is stored.
    const bool bImportable = kImportFilter.toLower().contains(extension.toLower());
    QImage picture = bImportable ? fnLoadPictureFile(fileName) : QImage();
    if (picture.isNull()) {
        // A picture refused for its size says so, with the largest accepted.
        const TPictureFileCheck check = bImportable ? fnCheckPictureFile(fileName) : TPictureFileCheck();
        Util1::fnMsg(check.eState == TPictureFileState::TooLarge
                         ? QStringLiteral("File is not valid.\n") + fnPictureTooLargeText(check.size)
                         : QStringLiteral("File is not valid."));
        return QString();
    }
    // Reached only with a readable picture, so a refused file does not change the remembered
    // folder.
    C_TIni ini;
    ini.WriteString(kPreference, QStringLiteral("Dir_Player_Image"), info.absolutePath());
    PlayerImageResizeCustomized(picture, FPlayerImageWidthCustomized, FPlayerImageHeightCustomized);

    const QString folder = fnPlayerImagesFolder();
    if (folder.isEmpty())
        return QString();
    // The search starts after the last number, from 1 when that would be 99999 or more or below 1 (compared
    // before adding, so no stored value can overflow).
    const int last = ini.ReadInteger(kParameters, QStringLiteral("Player_Image_Last_Num"), kDefaultLastImported);
    // With nothing stored the first number tried is 1001; a stored 99998 leads back to 1.
    int number = (last >= kLastPictureNumber - 1 || last < 0) ? 1 : last + 1;
    QString digits;
    // Tries each number from 1 to 99999 at most once, going from 99999 on to 1, so gaps left by
    // deleted pictures are found again. `digits` stays empty only when every number is taken.
    for (int tried = 0; tried < kLastPictureNumber; ++tried) {
        if (!fnFileExists(fnPlayerImageFile(fnIntToStrZero(number, 5)))) {
            digits = fnIntToStrZero(number, 5);
            break;
        }
        number = number >= kLastPictureNumber ? 1 : number + 1;
    }
    if (digits.isEmpty()) {
        Util1::fnMsg(QStringLiteral("There is no free number for another picture in the folder: ") + folder);
        return QString();
    }
    // Recorded before the picture is written, so after a failed write the next search begins
    // behind this number.
    ini.WriteInteger(kParameters, QStringLiteral("Player_Image_Last_Num"), number);

    fnForceDirectories(folder);
    const QString target = fnPlayerImageFile(digits);
    if (!writePng(target, picture)) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + target);
        return QString();
    }
    // Only the digits: ImageLoad needs "cust_" in front of them to find the picture.
    return digits;
}
