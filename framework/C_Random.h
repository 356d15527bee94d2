#pragma once
// The program's one random generator, seeded once at start-up.
#include <QtGlobal>

void fnRandomize();
void fnRandomSeed(quint32 seed);
// An integer from 0 to n - 1 (0 when n <= 0).
int fnRandom(int n);
