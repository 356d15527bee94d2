#pragma once
#include <cstdint>
#include <vector>

// Value noise that repeats with a whole-number period, so textures made from it tile without seams.
class TileableNoise
{
public:
    TileableNoise(uint64_t seed, int period);

    // One octave at lattice scale 1: repeats every `period` units in x and y.
    double value(double x, double y) const;
    // Fractal sum of octaves; each octave doubles the frequency (and the period stays whole).
    // Result roughly in 0 .. 1.
    double fbm(double x, double y, int octaves, double persistence = 0.5) const;

private:
    double lattice(int x, int y, int period, int octave) const;
    double valueWithPeriod(double x, double y, int period, int octave) const;

    int m_period;
    std::vector<double> m_values; // 256 x 256 lattice of random values
};
