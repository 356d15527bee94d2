#include "C_FreedMemory.h"

#include <QThreadPool>

// Names the C library (__GLIBC__) before the test below.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void fnReturnFreedMemory()
{
#if defined(__GLIBC__)
    // On a worker: giving back tens of megabytes page by page takes milliseconds.
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
}
