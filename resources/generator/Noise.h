#pragma once
#include <cstdint>
#include <vector>

// Value noise that repeats with whole-number periods, so textures made from it tile
// without seams: sample at (u * px, v * py) with periods (px, py) for u, v in 0 .. 1.
class TileableNoise
{
public:
    explicit TileableNoise(uint64_t seed);

    // One octave; lattice spacing 1, repeating every px in x and py in y.
    double value(double x, double y, int px, int py) const;
    // Fractal sum of octaves, each at twice the frequency (periods double along). Roughly 0 .. 1.
    double fbm(double x, double y, int octaves, int px, int py, double persistence = 0.5) const;

private:
    double lattice(int x, int y, int px, int py, int octave) const;
    double valueOctave(double x, double y, int px, int py, int octave) const;

    std::vector<double> m_values; // 256 x 256 lattice of random values
};
