#pragma once
// Memory the program has freed goes back to the system. The C library keeps freed blocks for reuse,
// and each thread that allocated has a heap of its own: after large pictures or a worker's engines
// are freed, their pages would otherwise stay counted against the program.

// The C library's own limits are left as they are: fixing them low made every large picture a fresh
// mapping whose first touch cost the window tens of milliseconds (a new deal, the layout editor),
// for a megabyte or two less at the peak.
// Every heap's free pages go back, on a worker (after the preview engines were freed).
void fnReturnFreedMemory();
