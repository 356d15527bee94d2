#pragma once
// The layout file as text: its lines, the fixed-column header record, the rules line, the grid
// snapshot and the undo records, with the checks every file must pass before anything of it is used.
// No engine object: the build of the built-in layouts and the tests use it as well.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

constexpr int kLayoutHeaderLength = 378;
constexpr int kLayoutMinLines = 11;
constexpr int kLayoutSnapshotLine = 10;
constexpr int kLayoutSnapshotRecord = 12;
constexpr int kLayoutMaxTileNumber = 432;
constexpr int kLayoutMaxTiles = 432;
// Scores and penalties (header and undo records) lie within this distance of 0: far beyond any game, and
// small enough that sums and differences of a few of them fit an int.
constexpr int kLayoutScoreLimit = 99999999;

// ---- lines and their byte forms

// Far above any file the program writes (a few hundred reshuffle records); a larger file is not ours.
constexpr qint64 kLayoutMaxFileSize = 16 * 1024 * 1024;
// The stored bytes of a layout, saved-game or bookmark file; nothing when it is too large to be one
// or cannot be read.
std::optional<QByteArray> fnReadLayoutFileBytes(const QString& sPath);

// One line in its stored form: 8-bit, scrambled with the layout key. A plain character that would
// scramble to CR right before a scrambled LF becomes "?", so the line never holds CR LF.
QByteArray fnScrambleLayoutLine(const QString& sPlain);
QString fnUnscrambleLayoutLine(const QByteArray& scrambled);
// Line 0 as it stands, every later line scrambled, each line ended by CR LF.
QByteArray fnEncodeLayoutLines(const QStringList& slPlain);
// Split at CR LF only (a lone CR or LF belongs to its line); line 0 as it stands, later lines unscrambled.
QStringList fnDecodeLayoutLines(const QByteArray& file);
QList<QByteArray> fnSplitAtCrLf(const QByteArray& bytes);
// The resource form of a file: UTF-16 little-endian with a byte-order mark, one character per byte
// through the 8-bit code page. nullopt when the resource is not such a text.
QByteArray fnLayoutFileToResource(const QByteArray& file);
std::optional<QByteArray> fnLayoutResourceToFile(const QByteArray& resource);

// ---- contents

struct TJongLayoutHeader {
    int iSaveMode = 1;
    QString sShuffleNumber = QStringLiteral("0000000000000");
    QString sPlayer;
    int iSeconds = 0;
    QString sScoreType;
    int iTilesTotal = 0;
    bool bCustomLayout = false;
    int iGameNum = -1;
    int iTotalMoves = 0;
    int iTotalUndo = 0;
    int iScoreUndo = 0;
    int iTotalRedo = 0;
    int iScoreRedo = 0;
    int iTotalSuggestAMove = 0;
    int iScoreSuggestAMove = 0;
    int iReshuffleNum = 0;
    int iReshuffleScore = 0;
    int iTotalScore = 0;
    bool operator==(const TJongLayoutHeader&) const = default;
};

struct TJongLayoutRules {
    int iMatchNum = 2;
    int iMatchesThereAre = 2;
    int iTileDeleteCondition = 0;
    int iTilesSize = 0;
    int iMahJongMatchingType = 0;
    int iShowFaces = 0;
    bool operator==(const TJongLayoutRules&) const = default;
};

struct TJongSnapshotCell {
    int iLevel = 0;
    int iX = 0;
    int iY = 0;
    int iValue = 0;
};

struct TJongLayoutFile {
    TJongLayoutHeader header;
    TJongLayoutRules rules;
    int iGridX01 = 0; // line 3, written only
    int iGridY01 = 0;
    QString sHints;
    QString sSnapshot;
    QStringList slUndo;
    QStringList slRedo;
};

// The plain lines of a file: 0 "01", 1 header, 2 rules, 3 grid start, 4 hints, 5-9 empty, 10 snapshot,
// then the undo and redo blocks.
QStringList fnLayoutFileLines(const TJongLayoutFile& file);
// The header record; numbers too wide for their column are held at the column's limit, so that every
// header written reads back.
QString fnLayoutHeaderText(const TJongLayoutHeader& header);
QString fnLayoutRulesText(const TJongLayoutRules& rules);
// A score of a header or undo record in its 12 columns, held within the score limit so that it reads back.
QString fnLayoutScoreText(int iScore);

// ---- reading and its checks

enum class ELayoutFileError {
    None,
    Damaged,        // anything malformed outside the rules line and the snapshot
    TooFewLines,    // fewer than 11 lines
    ShowFacesRule,  // memory rule outside 0..1
    DeleteRule,     // side rule outside 0..1
    Snapshot,       // the grid snapshot
};

// Reads and checks every line; on any error `file` holds nothing of use.
ELayoutFileError fnParseLayoutLines(const QStringList& slLines, TJongLayoutFile& file);
// Whether the file at sPath passes every check of the reader; nothing is shown.
bool fnIsReadableLayoutFile(const QString& sPath);
bool fnParseLayoutHeader(const QString& sLine, TJongLayoutHeader& header);
// Rules as the reader takes them: a first ten characters that do not read as numbers give the default
// rules; characters 11-12 blank or not a number give no memory game; a stored 0 matches per face is 2.
// Refuses a tiles-per-match outside 2..4, any negative rule and the memory and side rules outside 0..1.
ELayoutFileError fnParseLayoutRules(const QString& sLine, TJongLayoutRules& rules);
// The snapshot's cells, checked: 12-character records, levels 1..5, columns and rows 1..200, values that
// are anchors, other cells or removed cells forming complete 2 by 2 tiles, tile numbers 1..432 used once,
// at most 432 tiles, no cell twice.
bool fnParseGridSnapshot(const QString& sSnapshot, std::vector<TJongSnapshotCell>& cells);
// An undo or redo record: a move of up to four tiles or a reshuffle holding a valid snapshot, with
// both scores readable.
bool fnIsValidUndoRecord(const QString& sRecord);
// Hints given: 5-character pieces of a 4-digit tile value and its letter "a" to "d".
bool fnIsValidHintHistory(const QString& sHints);
// A whole number written by the fixed-column routines: blanks around, an optional minus sign, digits.
std::optional<int> fnParseLayoutNumber(const QString& sText);
// Trims blanks only, so other characters of a player name survive.
QString fnTrimBlanks(const QString& sText);
