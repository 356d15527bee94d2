#pragma once
// Routines over INI texts: window positions, batches of keys, and direct line scans of the statistics
// files (which match section headers and keys exactly, case included).
#include <QString>
#include <QStringList>
#include <functional>

class C_TIniFile;

void fnFormSavePosition(const QString& iniPath, const QString& windowName, int left, int top, bool visible);
// The three keys of a window as saved: left and top (-1 when missing or not a number), visible.
void fnFormReadPosition(const QString& iniPath, const QString& windowName, int& left, int& top, bool& visible);
// fnFormReadPosition, then a place that lies mostly beyond the screen's right or bottom edge is
// pulled back so that a third of the window shows.
void fnFormRestorePosition(const QString& iniPath, const QString& windowName, int& left, int& top, bool& visible, int windowWidth,
                           int windowHeight);

bool fnIniFileReadStringList(const QString& file, const QString& section, const QStringList& keys, const QStringList& defaults,
                             QStringList& values);
void fnIniFileReplaceStringList(const QString& file, const QString& section, const QStringList& keys, const QStringList& values);
void fnIniFileReadSections(const QString& file, QStringList& names);
void fnIniFileReadSection(const QString& file, const QString& section, QStringList& keys);
QString fnIniFileReadString(C_TIniFile* ini, const QString& file, const QString& section, const QString& key, const QString& defaultValue);
void fnIniFileWriteString(C_TIniFile* ini, const QString& file, const QString& section, const QString& key, const QString& value);
// Rewrites the file, replacing `oldText` at the 1-based position of every line that holds it there;
// everything else, line ends included, stays byte for byte. The progress callback receives the count of
// lines done.
void fnReplaceSubStrInFile(const QString& file, int position, const QString& oldText, const QString& newText,
                           const std::function<void(int)>& progress = {});
// The lines of an 8-bit text file (LF or CR LF ends); empty when the file is missing.
QStringList fnReadTextFileLines(const QString& file);
