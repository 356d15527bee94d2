/*
 * Interpolates between random values on a wrapped grid, giving smooth noise that repeats at the
 * requested periods. Both public samplers raise the periods to at least 1 before any wrapping,
 * since a period of zero would divide by zero.
 */
#include "Noise.h"
#include "Random.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kLattice = 256;

// The slope is zero at 0 and 1, so neighbouring cells meet without a visible crease.
double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
// The remainder of a negative number is negative in C++, so the period is added once: wrap(-1, 4)
// goes from -1 to 3.
int wrap(int v, int period) { return ((v % period) + period) % period; }
} // namespace

TileableNoise::TileableNoise(uint64_t seed) : m_values(kLattice * kLattice)
{
    Random random(seed);
    for (double& v : m_values)
        v = random.uniform();
}

double TileableNoise::lattice(int x, int y, int px, int py, int octave) const
{
    // Each octave reads another part of the lattice, so octaves do not repeat one another.
    x = wrap(x, px) + octave * 61;
    // Wrapping comes before the octave shift, so node py still reads the same value as node 0.
    y = wrap(y, py) + octave * 97;
    return m_values[size_t((y % kLattice) * kLattice + (x % kLattice))];
}

double TileableNoise::valueOctave(double x, double y, int px, int py, int octave) const
{
    // floor, not a plain cast, keeps the fraction in 0 .. 1 for negative input: -0.25 lies in cell
    // -1 at 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = lattice(ix, iy, px, py, octave);
    const double b = lattice(ix + 1, iy, px, py, octave);
    const double c = lattice(ix, iy + 1, px, py, octave);
    const double d = lattice(ix + 1, iy + 1, px, py, octave);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double TileableNoise::value(double x, double y, int px, int py) const
{
    return valueOctave(x, y, std::max(1, px), std::max(1, py), 0);
}

double TileableNoise::fbm(double x, double y, int octaves, int px, int py, double persistence) const
{
    px = std::max(1, px);
    py = std::max(1, py);
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueOctave(x, y, px, py, i);
        total += amplitude;
        amplitude *= persistence;
        x *= 2;
        y *= 2;
        px *= 2;
        py *= 2;
    }
    // Dividing by the summed weights, 1.75 for three octaves at persistence 0.5, keeps the result
    // in the range of one octave. At least one octave is needed, or this is 0 / 0.
    return sum / total;
}
