#include "Noise.h"
#include "Random.h"

#include <cmath>

namespace {
constexpr int kLattice = 256;

double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
} // namespace

TileableNoise::TileableNoise(uint64_t seed, int period) : m_period(period), m_values(kLattice * kLattice)
{
    Random random(seed);
    for (double& v : m_values)
        v = random.uniform();
}

double TileableNoise::lattice(int x, int y, int period, int octave) const
{
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    // Each octave reads another part of the lattice, so octaves do not repeat one another.
    x += octave * 61;
    y += octave * 97;
    return m_values[size_t((y % kLattice) * kLattice + (x % kLattice))];
}

double TileableNoise::valueWithPeriod(double x, double y, int period, int octave) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = lattice(ix, iy, period, octave);
    const double b = lattice(ix + 1, iy, period, octave);
    const double c = lattice(ix, iy + 1, period, octave);
    const double d = lattice(ix + 1, iy + 1, period, octave);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double TileableNoise::value(double x, double y) const { return valueWithPeriod(x, y, m_period, 0); }

double TileableNoise::fbm(double x, double y, int octaves, double persistence) const
{
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    int period = m_period;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueWithPeriod(x, y, period, i);
        total += amplitude;
        amplitude *= persistence;
        x *= 2;
        y *= 2;
        period *= 2;
    }
    return sum / total;
}
