/*
 * Moves the player's settings between the settings file and the engine's fields. At start-up
 * fnReadPreferences fills the fields through helpers for the tile set, the background and the
 * sounds, while fnStartupLibraryPictures works from the file alone and names the pictures worth
 * decoding early. The other functions write back the run counter, the values kept at close, and
 * the tile set that belongs to another score type. Each public function opens its own C_TIniFile
 * on the path given by settingsPath and follows its writes with UpdateFile.
 */
#include "Jong_Preferences.h"

#include "C_App_Config.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "Jong_Constants.h"
#include "TMahJong_graphic.h"
#include "TTilesList.h"

#include <QLocale>

#include <algorithm>

namespace {

const QString kPreference = QStringLiteral("Preference");
const QString kForms = QStringLiteral("Forms");
const QString kSettings = QStringLiteral("Settings");
const QString kParameters = QStringLiteral("Parameters");

// A colour stored as 0 means "never chosen": an opaque dark blue-grey stands in.
constexpr double kDefaultBackgroundColour = -16777201.0;
constexpr int kRunCounterCap = 51;
constexpr int kDefaultCursor = 10001;

// An empty result means there is no configuration or no settings file. Every caller tests for it
// before opening a C_TIniFile.
QString settingsPath()
{
    const TApplication_Config* config = fnAppConfig();
    return config && config->Ini ? config->Ini->FileName() : QString();
}

// Reals are stored with "." whatever the player's locale; text that is not a number gives the default.
double readReal(const C_TIniFile& ini, const QString& section, const QString& key, double defaultValue)
{
    // A missing key reads as empty text, which fails the conversion and so also ends in the
    // default. A stored "0" converts, so it comes back as 0 and not as the default.
    bool ok = false;
    const double value = QLocale::c().toDouble(ini.ReadString(section, key, QString()).trimmed(), &ok);
    return ok ? value : defaultValue;
}

bool isSizeLetter(const TMahJong_Base& oJong, const QString& sSize)
{
    // The lookup insists on somewhere to put the measures; only its yes or no counts here. The
    // length test comes first, so empty or longer text never reaches the lookup.
    int width = 0, height = 0, border = 0;
    return sSize.size() == 1 && oJong.fnTileSetSizeOfLetter(sSize, false, width, height, border);
}

// Looks the number up in the list of tile sets and throws the description away; only whether it
// was found matters.
bool isKnownTileSet(int iTileSet)
{
    QString unused;
    return TTilesList().Num2Desc(iTileSet, 1, unused);
}

// The built-in tile set under the key, or the default when it names none the program has.
int readTileSetNumber(const C_TIniFile& ini, const QString& sKey, int iDefaultSet)
{
    const int tileSet = ini.ReadInteger(kPreference, sKey, iDefaultSet);
    return isKnownTileSet(tileSet) ? tileSet : iDefaultSet;
}

// The order matters: the score type is settled first because the default tile set is derived from
// it, and the size is read before the screen check at the end may replace it.
void readTileSet(C_TIniFile& ini, TMahJong_graphic& oJong)
{
    oJong.m_sScoreType = ini.ReadString(kPreference, QStringLiteral("Score_Type"), kMahJongScoring);
    if (!oJong.fnIsValidScoreType())
        oJong.m_sScoreType = kMahJongScoring;

    const QString defaultSize = oJong.fnTileSetSizeDefault();
    oJong.m_sTileSet_Size = ini.ReadString(kPreference, QStringLiteral("Tile_Set_Size"), defaultSize).trimmed();
    if (!isSizeLetter(oJong, oJong.m_sTileSet_Size))
        oJong.m_sTileSet_Size = defaultSize;

    // Uses the score type as corrected above, so an invalid stored type cannot decide the default
    // set.
    oJong.m_iTileSet_Number = readTileSetNumber(ini, QStringLiteral("Tile_Set"), TMahJong_Base::fnDefaultTileNumber(oJong.m_sScoreType));

    oJong.m_bAutomaticTileSet_Size = ini.ReadBool(kPreference, QStringLiteral("Automatic_Tile_Size"), true);
    // Only whether a name is stored is kept for these two; the name itself stays in the settings.
    oJong.m_bCustomizedTileSet = !ini.ReadString(kPreference, QStringLiteral("Customized_Tile_Set"), QString()).isEmpty();
    oJong.m_bAdditionalTileSet = !ini.ReadString(kPreference, QStringLiteral("Additional_Tile_Set"), QString()).isEmpty();

    // A size chosen to fit another screen starts again from the default.
    if (oJong.m_bAutomaticTileSet_Size) {
        // Missing keys default to the present screen, so they count as no change. With 1920 x 1080
        // stored and a present screen of 1280 x 800, the size read above is dropped for the
        // default; one differing dimension is enough.
        const int screenWidth = ini.ReadInteger(kPreference, QStringLiteral("ScreenWidth"), oJong.m_iScreenWidth);
        const int screenHeight = ini.ReadInteger(kPreference, QStringLiteral("ScreenHeight"), oJong.m_iScreenHeight);
        if (screenWidth != oJong.m_iScreenWidth || screenHeight != oJong.m_iScreenHeight)
            oJong.m_sTileSet_Size = defaultSize;
    }
}

void readBackground(C_TIniFile& ini, TMahJong_graphic& oJong)
{
    // A one-time request: the key is deleted and the file written before the reset, so the next
    // start does not reset again. The fields are filled only afterwards.
    if (ini.ReadBool(kPreference, QStringLiteral("Background_def"), false)) {
        ini.DeleteKey(kPreference, QStringLiteral("Background_def"));
        ini.UpdateFile();
        oJong.fnBackgroundResetToDefault();
    }
    oJong.m_iBackgroundBmp = ini.ReadInteger(kPreference, QStringLiteral("Background_bmp"), kDefaultBackground, 0, 999);
    oJong.m_iBackgroundFixed = readReal(ini, kPreference, QStringLiteral("Background_Fixed_Col2"), 0);
    oJong.m_iBackgroundCol = readReal(ini, kPreference, QStringLiteral("Background_Col2"), kDefaultBackgroundColour);
    if (oJong.m_iBackgroundCol == 0)
        oJong.m_iBackgroundCol = kDefaultBackgroundColour;
    // As with the tile set, a non-empty name only switches the flag on.
    oJong.m_bBackgroundCustomized = !ini.ReadString(kPreference, QStringLiteral("Customized_Background"), QString()).isEmpty();
    oJong.m_bBackgroundAdditional = !ini.ReadString(kPreference, QStringLiteral("Additional_Background"), QString()).isEmpty();
}

// A sound whose key is missing counts as switched on.
void readSounds(const C_TIniFile& ini, TMahJong_graphic& oJong)
{
    auto on = [&ini](const char* key) { return ini.ReadBool(kPreference, QLatin1String(key), true); };
    oJong.m_bSounds_Enabled = on("Sounds_Enabled");
    oJong.m_bSounds_About = on("Sounds_About");
    oJong.m_bSounds_New_HiScores = on("Sounds_NewHiScores");
    oJong.m_bSounds_Game_Won = on("Sounds_GameWon");
    oJong.m_bSound_New_Game = on("Sounds_NewGame");
    oJong.m_bSounds_Pairing = on("Sounds_Pairing");
    oJong.m_bSounds_Redo = on("Sounds_Redo");
    oJong.m_bSounds_Restart = on("Sounds_Restart");
    oJong.m_bSounds_Undo = on("Sounds_Undo");
}

} // namespace

// Repeats the choices of readBackground and readTileSet without an engine object. It writes
// nothing, so "Background_def" is obeyed here but left in place for fnReadPreferences to consume.
// A change to how those helpers choose a picture has to be made here too, or the wrong pictures
// are decoded ahead.
QStringList fnStartupLibraryPictures()
{
    const QString path = settingsPath();
    if (path.isEmpty())
        return {};
    const C_TIniFile ini(path);
    QStringList names;
    // The background first: it is the largest picture and the first activation's longest wait.
    // "Background_def" puts the default back in place of whatever was chosen.
    const bool bDefault = ini.ReadBool(kPreference, QStringLiteral("Background_def"), false);
    // True when the built-in number will not decide the picture. Random rotation counts even when
    // the default is asked for, while a customized or additional picture or a fixed colour counts
    // only when it is not.
    const bool bOtherBackground = ini.ReadBool(kPreference, QStringLiteral("Random_Background"), false)
                                  || (!bDefault
                                      && (!ini.ReadString(kPreference, QStringLiteral("Customized_Background"), QString()).isEmpty()
                                          || !ini.ReadString(kPreference, QStringLiteral("Additional_Background"), QString()).isEmpty()
                                          || readReal(ini, kPreference, QStringLiteral("Background_Fixed_Col2"), 0) != 0));
    const int background = bDefault ? kDefaultBackground
                                    : ini.ReadInteger(kPreference, QStringLiteral("Background_bmp"), kDefaultBackground, 0, 999);
    // Below this the number names a colour, the player's own picture or a pack's.
    constexpr int kFirstBuiltInPicture = 4;
    // With the limit at 4, number 3 adds no name and number 4 is the first that does.
    if (!bOtherBackground && background >= kFirstBuiltInPicture)
        names << TMahJong_graphic::fnBackgroundPictureName(background);
    if (ini.ReadString(kPreference, QStringLiteral("Additional_Tile_Set"), QString()).isEmpty()) {
        const int defaultSet = TMahJong_Base::fnDefaultTileNumber(ini.ReadString(kPreference, QStringLiteral("Score_Type"), kMahJongScoring));
        names << TMahJong_graphic::fnTileSetPictureNames(readTileSetNumber(ini, QStringLiteral("Tile_Set"), defaultSet));
    }
    return names;
}

// Needs the screen width and height already set in oJong, since readTileSet compares them with the
// stored ones. Without a settings path it returns at once and the fields keep the values they had.
void fnReadPreferences(TMahJong_graphic& oJong)
{
    const QString path = settingsPath();
    if (path.isEmpty())
        return;
    C_TIniFile ini(path);

    oJong.m_bFadeBackground = ini.ReadBool(kPreference, QStringLiteral("Fade_Background"), true);
    readTileSet(ini, oJong);
    oJong.m_bShowInfoGame = ini.ReadBool(kForms, QStringLiteral("info_game_Visible"), false);
    oJong.m_bShowInfoLegend = ini.ReadBool(kForms, QStringLiteral("info_legend_Visible"), false);
    readBackground(ini, oJong);

    // The last game chosen; one that is no longer in the catalogue gives the first built-in game.
    oJong.m_iGameNum = ini.ReadInteger(kPreference, QStringLiteral("Game"), 0);
    if (oJong.fnGameNumToName(oJong.m_iGameNum).isEmpty())
        oJong.m_iGameNum = 0;
    oJong.m_sLayoutFileName = ini.ReadString(kPreference, QStringLiteral("Game_name"), QString());
    oJong.m_iUndoEnabled = ini.ReadInteger(kPreference, QStringLiteral("Undo_Enabled"), 0, 0, 2);
    oJong.m_bConfirmQuitGame = ini.ReadBool(kPreference, QStringLiteral("ConfirmQuitGame"), false);
    oJong.m_bConfirmEnterHiScores = ini.ReadBool(kPreference, QStringLiteral("ConfirmEnterHiScores"), true);
    oJong.m_iDealAnimationType = ini.ReadInteger(kPreference, QStringLiteral("Deal_Animation_Type"), 1);
    oJong.m_bRemoveTilesAnimation = ini.ReadBool(kPreference, QStringLiteral("Effects_Tile_Removing"), true);
    readSounds(ini, oJong);
    oJong.m_bRandomBackground = ini.ReadBool(kPreference, QStringLiteral("Random_Background"), false);
    // Starts out equal to the preference just read, so it has to follow that line.
    oJong.m_bFirstRandomBackground = oJong.m_bRandomBackground;
    oJong.m_bMainPopupMenu = ini.ReadBool(kPreference, QStringLiteral("Show_Main_Popup_Menu"), true);
    oJong.m_bShowPartialHiddenTile = ini.ReadBool(kPreference, QStringLiteral("Show_Partial_Hidden_Tile"), true);
    // Stored as a yes or no but held as a number: 1 when statistics are disabled, 0 otherwise.
    oJong.m_iDisableStatistics = ini.ReadBool(kPreference, QStringLiteral("Disable_Statistics"), false) ? 1 : 0;
    if (TApplication_Config* config = fnAppConfig())
        config->CursorSet(ini.ReadInteger(kPreference, QStringLiteral("Cursor"), kDefaultCursor));
    oJong.m_iRandomGameType = ini.ReadInteger(kSettings, QStringLiteral("Random_Game_Type"), 2, 1, 2);
}

int fnAdvanceRunCounter()
{
    const QString path = settingsPath();
    if (path.isEmpty())
        return 0;
    C_TIniFile ini(path);
    // A stored 50 becomes 51 and is written; from 51 on the value is returned as it is and the
    // file is not touched. A negative value is lifted to 0 first, so -5 gives 1.
    int runs = ini.ReadInteger(kParameters, QStringLiteral("Run_Exe"), 0);
    if (runs < kRunCounterCap) {
        runs = std::max(runs, 0) + 1;
        ini.WriteInteger(kParameters, QStringLiteral("Run_Exe"), runs);
        ini.UpdateFile();
    }
    return runs;
}

void fnSavePreferencesAtClose(const TMahJong_graphic& oJong)
{
    const QString path = settingsPath();
    if (path.isEmpty())
        return;
    C_TIniFile ini(path);
    ini.WriteInteger(kSettings, QStringLiteral("Random_Game_Type"), oJong.m_iRandomGameType);
    // With automatic size off, the stored size is left alone. With it on, the size written here is
    // what readTileSet finds at the next start and keeps if the screen is still the same.
    if (oJong.m_bAutomaticTileSet_Size)
        ini.WriteString(kPreference, QStringLiteral("Tile_Set_Size"), oJong.m_sTileSet_Size);
    // A settings file that cannot be written does not hold up the close.
    ini.UpdateFile();
}

void fnLoadTileSetOfScoreType(TMahJong_graphic& oJong)
{
    const QString path = settingsPath();
    const QString type = oJong.m_sScoreType;
    const int defaultSet = TMahJong_Base::fnDefaultTileNumber(type);
    if (!path.isEmpty()) {
        C_TIniFile ini(path);
        // The number is checked against the known sets before use, so an unknown one is neither
        // put in the field nor copied to the common key below.
        const int tileSet = readTileSetNumber(ini, type + QStringLiteral("_Tile_Set"), defaultSet);
        const QString customized = ini.ReadString(kPreference, type + QStringLiteral("_Customized_Tile_Set"), QString());
        const QString additional = ini.ReadString(kPreference, type + QStringLiteral("_Additional_Tile_Set"), QString());
        oJong.m_iTileSet_Number = tileSet;
        oJong.m_bCustomizedTileSet = !customized.isEmpty();
        oJong.m_bAdditionalTileSet = !additional.isEmpty();
        // Copies the type's own values to the common keys, the ones readTileSet and
        // fnStartupLibraryPictures read at start-up. Empty names are written as well, which clears
        // a name left there by the other score type.
        ini.WriteInteger(kPreference, QStringLiteral("Tile_Set"), tileSet);
        ini.WriteString(kPreference, QStringLiteral("Customized_Tile_Set"), customized);
        ini.WriteString(kPreference, QStringLiteral("Additional_Tile_Set"), additional);
        ini.UpdateFile();
    } else {
        oJong.m_iTileSet_Number = defaultSet;
    }
    // Comes last, once the set number is in place, and runs with or without a settings file.
    oJong.fnLoadTilesSet(-1, QString());
}
