#pragma once
// Reads the resource block of a picture library straight from its ELF file, without loading it:
// a downloaded library is data to us, never code to run.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The outcome for a library file. `found` is false when the file cannot be read, is not a 64-bit
// little-endian ELF file, or does not export SysinitResSym; `block` holds the block's bytes when
// they form a valid block and is empty when the exported block is damaged.
struct C_ElfResourceBlock
{
    bool found = false;
    QByteArray block;
};

C_ElfResourceBlock fnReadResourceBlockFromElf(const QString& path);
// The same on a file already in memory.
C_ElfResourceBlock fnReadResourceBlockFromElfImage(QByteArrayView file);

// Whether the dynamic loader may be given this file: a 64-bit shared object for this machine whose
// header tables and loadable segments all lie inside the file, whose dynamic section and exported
// SysinitResSym lie inside the file and inside a loadable segment, and whose resource block there is
// well formed.
// The loader maps segments without looking at the file's size, so a cut copy would crash it.
bool fnIsLoadableResourceLibrary(const QString& path);
bool fnIsLoadableResourceLibraryImage(QByteArrayView file);
