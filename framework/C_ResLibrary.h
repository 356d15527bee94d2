#pragma once
// Opening resource libraries and reading their raw resources by name.
//
// A library handle is a small id into a table of open libraries; 0 means no library. The resource
// library installed with the program is opened with the dynamic loader; picture libraries from
// elsewhere are read as data. Either way every lookup goes through a checked C_ResourceBlock.

#include "C_ResourceKey.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtGlobal>

#include <optional>

using TLibHandle = quint32;

// "lib" + base name + ".so".
QString fnGetDllName(const QString& baseName);

// Opens the shared library at that path with the dynamic loader and finds its block through the
// exported SysinitResSym; 0 when it cannot be opened or exports no block.
TLibHandle fnLoadLibrary(const QString& path);
// Reads the block of the library at that path from the file without loading it; 0 when the file
// cannot be read or exports no block.
TLibHandle fnLoadLibraryAsData(const QString& path);
// A handle on a block already in memory (built-in fixtures, blocks read elsewhere).
TLibHandle fnOpenResourceBlock(const QByteArray& block);
// Releases one opening; unknown handles and 0 are ignored.
void fnFreeLibrary(TLibHandle handle);

// Non-zero when the library holds a resource of that name and type, 0 otherwise.
quint32 fnFindResource(TLibHandle handle, const QString& name, int type);
// The bytes of that resource, or nothing when the library does not hold it.
std::optional<QByteArray> fnReadResource(TLibHandle handle, const QString& name,
                                         int type = ResourceKey::kRawDataType);
// Writes the bytes of the raw-data resource into the stream. False, with the stream untouched, when
// the library does not hold the name (callers report it); false too when the stream refuses the bytes.
bool fnLoadCustomResource(TLibHandle handle, const QString& name, QIODevice& stream);

// A copy of the whole block behind the handle (empty when the block is damaged or the handle unknown).
QByteArray fnCopyResourceBlock(TLibHandle handle);
