// Library files read as data: the exported resource block found through the ELF dynamic symbols, and the
// check that decides whether the dynamic loader may be given the file. Whatever either finds is a valid block.
#include "C_ElfResourceReader.h"
#include "C_ResourceBlock.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
    const C_ElfResourceBlock found = fnReadResourceBlockFromElfImage(file);
    if (!found.block.isEmpty())
        FUZZ_CHECK(found.found && C_ResourceBlock(found.block).isValid());
    if (fnIsLoadableResourceLibraryImage(file))
        FUZZ_CHECK(found.found && !found.block.isEmpty());
    return 0;
}
