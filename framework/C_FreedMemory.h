#pragma once
// Memory the program has freed goes back to the system. The C library keeps freed blocks for reuse,
// and each thread that allocated has a heap of its own: after large pictures or a worker's engines
// are freed, their pages would otherwise stay counted against the program.

// At start-up, before anything is allocated: a block of 4 MB or more (a decoded picture) is mapped on
// its own and unmapped when freed, and a heap keeps at most 2 MB free at its top. Left alone, the C
// library raises both limits each time such a block is freed, up to 32 and 64 MB, and from then on
// keeps the freed memory of every thread's heap.
void fnSetUpFreedMemoryReturn();
// Every heap's free pages go back, on a worker (after the preview engines were freed).
void fnReturnFreedMemory();
