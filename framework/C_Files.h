#pragma once
// File and folder routines. Folder paths the program builds end with "/".
#include <QByteArray>
#include <QString>
#include <QStringList>

bool fnFileExists(const QString& path);
bool fnDirExists(const QString& folder);
// Creates every missing folder up to the last "/" of the path; true only when it created something.
bool fnForceDirectories(const QString& path);
bool fnDeleteFile(const QString& path);
// Creates an empty file when none exists; false (and the file untouched) when one does.
bool fnCreateFile(const QString& path);
// Appends the bytes (no line end is added), creating the file when missing; false when the write failed.
bool fnAppendToFile(const QString& path, const QByteArray& bytes);
// Size in bytes; -1 when the file cannot be opened.
qint64 fnFileSize(const QString& path);
bool fnIsValidFileName(const QString& name);
// The characters fnIsValidFileName refuses, in the order messages list them.
QString fnFileNameRefusedCharacters();
bool fnGetFileTemp(QString& path);
QString fnDeleteExtFromFile(const QString& fileName);
void fnAddBackSlash(QString& folder);
void fnStringCRLF2Stringlist(const QString& text, QStringList& list);
QString fnGetMyDocumentsFolder();
QString fnGetAppDataFolder();
QString fnGetCommonAppDataFolder();
QString fnGetInstallationFolder();
inline bool fnIsWindowsVistaOrUpper() { return false; }
inline bool fnIsWindowsXPorUpper() { return false; }

// Whole-file rewrite: a temporary file in the same folder renamed over the old one, so a failed
// write leaves the old file as it was. The temporary is "." + the file's name + "." + six letters or
// digits; one that a killed write left behind is removed at the next write of that file. After the
// rename the folder is synced, so the new name survives a power loss. NoSync writes files that can
// always be made again (the preview cache): neither the data nor the folder is synced, as a write
// lost to a crash costs nothing.
enum class EAtomicWrite { Durable, NoSync };
bool fnWriteFileAtomic(const QString& path, const QByteArray& bytes, EAtomicWrite eMode = EAtomicWrite::Durable);
// Removes the temporaries of fnWriteFileAtomic left in the folder by killed writes: of the file named
// `fileName`, or of every file when it is empty. Only regular files untouched for 10 seconds go, so a
// write running in another instance of the program keeps its own.
void fnRemoveStaleTemporaries(const QString& folder, const QString& fileName = QString());
// The whole file, or an empty array (ok = false) when it cannot be read.
QByteArray fnReadWholeFile(const QString& path, bool* ok = nullptr);
