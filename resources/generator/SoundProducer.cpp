/*
 * Synthesises short sounds from formulas and stores them as WAVE files. Each block in
 * produceSounds starts a silent Mix, layers notes, clicks or noise onto it at times given in
 * seconds, and passes it to write, which fades and scales the mix and sends the interleaved
 * samples to ResourceWriter. Layers simply add up, so their amplitudes are relative to each other
 * and finish sets the level. One seeded Random feeds all the noise in turn, so an extra draw
 * changes the later sounds that use it.
 */
#include "SoundProducer.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A stereo mix in floating point; written out at the end in the wanted format.
class Mix
{
public:
    // The length is cut to whole frames (22050 * 1.55 = 34177.5 gives 34177). m_right takes its
    // size from m_left, so m_left must stay declared before it.
    Mix(int rate, double seconds) : m_rate(rate), m_left(size_t(rate * seconds)), m_right(m_left.size()) {}

    int rate() const { return m_rate; }
    size_t frames() const { return m_left.size(); }

    void add(size_t i, double value, double pan)
    {
        // Tails running past the end of the mix are dropped here, so callers need not shorten
        // their notes.
        if (i >= m_left.size())
            return;
        // Equal-power panning: the squares of the two gains add up to 1, and pan 0 gives 0.7071 on
        // each side. Pan must stay within -1 .. 1, or a square root gets a negative argument.
        m_left[i] += value * std::sqrt(0.5 * (1 - pan));
        m_right[i] += value * std::sqrt(0.5 * (1 + pan));
    }

    // A struck tone: partials with their own decay, an attack of a few milliseconds.
    // Partials above the rate's limit are left out, so nothing aliases.
    void strike(double start, double frequency, double amplitude, const std::vector<std::pair<double, double>>& partials,
                double decay, double pan = 0, double attack = 0.004)
    {
        const size_t first = size_t(start * m_rate);
        // After seven decay times a tone is below a thousandth of its level (e^-7 = 0.0009), so
        // the rest is not computed. A decay of 0.35 gives 2.45 s.
        const size_t length = size_t(std::min(decay * 7, 4.0) * m_rate);
        for (const auto& [ratio, gain] : partials) {
            const double f = frequency * ratio;
            // At 11025 Hz the limit is 4961 Hz: for C6 (1046.5 Hz) the bell partial at ratio 4.07
            // (4259 Hz) sounds, the one at 5.4 (5651 Hz) is skipped.
            if (f > m_rate * 0.45)
                continue;
            // Higher partials die away sooner: ratio 4.07 about halves the decay time.
            const double partialDecay = decay / std::sqrt(ratio);
            for (size_t n = 0; n < length; ++n) {
                const double t = double(n) / m_rate;
                const double envelope = std::min(1.0, t / attack) * std::exp(-t / partialDecay);
                add(first + n, amplitude * gain * envelope * std::sin(2 * M_PI * f * t), pan);
            }
        }
    }

    // A held tone with a brass-like spectrum (partials falling off as 1/n), a gentle vibrato.
    void blow(double start, double duration, double frequency, double amplitude, double pan = 0)
    {
        const size_t first = size_t(start * m_rate);
        // The extra 0.12 s holds the release, which falls to about 3 % by then (exp(-0.12 /
        // 0.035)).
        const size_t length = size_t((duration + 0.12) * m_rate);
        for (size_t n = 0; n < length; ++n) {
            const double t = double(n) / m_rate;
            const double attack = std::min(1.0, t / 0.025);
            const double release = t < duration ? 1.0 : std::exp(-(t - duration) / 0.035);
            const double vibrato = 1 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.15);
            double v = 0;
            for (int k = 1; k <= 8; ++k) {
                // Harmonics rise with k, so the first one above the limit can end the loop; strike
                // has to test each ratio, as its list may be in any order.
                if (frequency * k > m_rate * 0.45)
                    break;
                // Brighter while the note opens, mellower as it holds.
                const double bright = 1.0 / k * (k == 1 ? 1.0 : 0.55 + 0.45 * std::exp(-t / 0.2));
                v += bright * std::sin(2 * M_PI * frequency * k * vibrato * t);
            }
            add(first + n, amplitude * attack * release * v, pan);
        }
    }

    // A sine gliding from one pitch to another with a smooth rise and fall.
    void glide(double start, double duration, double from, double to, double amplitude, double pan = 0)
    {
        const size_t first = size_t(start * m_rate);
        const size_t length = size_t(duration * m_rate);
        double phase = 0;
        for (size_t n = 0; n < length; ++n) {
            const double x = double(n) / double(length);
            // Moves by pitch ratio with a smooth start and stop: from 659 to 440 Hz the halfway
            // point is 539 Hz, the geometric mean. Both frequencies must be above zero.
            const double f = from * std::pow(to / from, x * x * (3 - 2 * x));
            // Adding up the phase step by step keeps the wave continuous while f changes.
            phase += 2 * M_PI * f / m_rate;
            const double envelope = std::sin(M_PI * x) * std::sin(M_PI * x);
            add(first + n, amplitude * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase)), pan);
        }
    }

    // A hard, short knock: damped high resonances over a one-millisecond noise transient.
    void click(double start, double amplitude, double pitch, double pan, Random& random)
    {
        const size_t first = size_t(start * m_rate);
        const std::pair<double, double> modes[4] = {{2300, 0.012}, {3650, 0.009}, {5300, 0.006}, {7900, 0.004}};
        for (const auto& [f, decay] : modes) {
            const double freq = f * pitch;
            if (freq > m_rate * 0.45)
                continue;
            for (size_t n = 0; n < size_t(decay * 8 * m_rate); ++n) {
                const double t = double(n) / m_rate;
                add(first + n, amplitude * 0.35 * std::exp(-t / decay) * std::sin(2 * M_PI * freq * t), pan);
            }
        }
        double previous = 0;
        // Takes one random number per sample, 16 at 11025 Hz, so the rate also decides how far the
        // shared generator advances.
        for (size_t n = 0; n < size_t(0.0015 * m_rate); ++n) {
            const double white = random.range(-1, 1);
            const double high = white - previous; // first difference: keep the crack, drop the thump
            previous = white;
            const double t = double(n) / (0.0015 * m_rate);
            add(first + n, amplitude * 0.5 * high * (1 - t), pan);
        }
    }

    // Filtered noise whose brightness follows a rise and fall: a soft whoosh.
    void whoosh(double start, double duration, double amplitude, Random& random)
    {
        const size_t first = size_t(start * m_rate);
        const size_t length = size_t(duration * m_rate);
        double low = 0;
        for (size_t n = 0; n < length; ++n) {
            const double x = double(n) / double(length);
            const double shape = std::sin(M_PI * x);
            const double cutoff = 300 + 2600 * shape;
            // One-pole low-pass coefficient for the current cutoff: at 22050 Hz it rises from 0.08
            // (300 Hz) to 0.56 (2900 Hz) in the middle and falls back.
            const double a = 1 - std::exp(-2 * M_PI * cutoff / m_rate);
            low += a * (random.range(-1, 1) - low);
            add(first + n, amplitude * shape * shape * low, (x - 0.5) * 0.6);
        }
    }

    // Ends the sound softly and scales it to a comfortable peak.
    void finish(double peak)
    {
        const size_t fadeIn = size_t(0.002 * m_rate);
        const size_t fadeOut = size_t(0.02 * m_rate);
        const size_t n = frames();
        // The fades come before the peak search because they can lower the loudest sample. The
        // last frame gets a gain of 0, so the sound does not end in a click.
        for (size_t i = 0; i < n; ++i) {
            double g = 1;
            if (i < fadeIn)
                g = double(i) / double(fadeIn);
            if (i + fadeOut >= n)
                g = std::min(g, double(n - 1 - i) / double(fadeOut));
            m_left[i] *= g;
            m_right[i] *= g;
        }
        // The tiny floor keeps a silent mix from dividing by zero. Both channels share one factor,
        // which preserves the panning.
        double highest = 1e-9;
        for (size_t i = 0; i < n; ++i)
            highest = std::max({highest, std::abs(m_left[i]), std::abs(m_right[i])});
        for (size_t i = 0; i < n; ++i) {
            m_left[i] *= peak / highest;
            m_right[i] *= peak / highest;
        }
    }

    std::vector<float> interleaved(int channels) const
    {
        std::vector<float> out;
        out.reserve(frames() * size_t(channels));
        for (size_t i = 0; i < frames(); ++i) {
            if (channels == 1) {
                // Undoes the split made by add: a centred sample, 0.7071 on each side, returns to
                // its full value.
                out.push_back(float((m_left[i] + m_right[i]) * 0.7071));
            } else {
                out.push_back(float(m_left[i]));
                out.push_back(float(m_right[i]));
            }
        }
        return out;
    }

private:
    int m_rate;
    std::vector<double> m_left;
    std::vector<double> m_right;
};

// Pairs of frequency ratio and gain; the ratios that are not whole numbers give the tone its
// struck, metallic colour.
const std::vector<std::pair<double, double>> kBell = {{1, 1.0}, {2.0, 0.45}, {2.76, 0.3}, {4.07, 0.15}, {5.4, 0.08}};
const std::vector<std::pair<double, double>> kMallet = {{1, 1.0}, {3.9, 0.25}, {9.2, 0.06}};

// Twelve semitones double the frequency: C5 = 3 gives 440 * 2^0.25 = 523.25 Hz.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G4 = -2, C4 = -9, G6 = 22;

// Changes the mix in place, so each Mix is written once; a second call would fade it again.
void write(ResourceWriter& out, const char* name, Mix& mix, int channels, int bits, double peak)
{
    mix.finish(peak);
    out.wav(QString::fromLatin1(name), mix.interleaved(channels), mix.rate(), channels, bits);
}

} // namespace

void produceSounds(ResourceWriter& out)
{
    Random random(4128);

    { // a gentle bell arpeggio
        // Notes start at 0.01, 0.14, 0.27 and 0.40 s, moving from left to right; the ringing tails
        // overlap until the mix ends.
        Mix m(11025, 1.6);
        const int notes[4] = {C5, E5, G5, C6};
        for (int i = 0; i < 4; ++i)
            m.strike(0.01 + i * 0.13, note(notes[i]), 1.0, kBell, 0.35, -0.4 + i * 0.27);
        write(out, "sound_about", m, 2, 16, 0.7);
    }
    { // a quick rising run, then a ringing chord
        Mix m(11025, 1.8);
        const int run[6] = {C5, D5, E5, G5, A5, C6};
        for (int i = 0; i < 6; ++i)
            m.strike(0.01 + i * 0.07, note(run[i]), 0.8, kMallet, 0.12, -0.5 + i * 0.2);
        for (int n : {C5, E5, G5, C6})
            m.strike(0.48, note(n), 0.7, kBell, 0.4, n == C6 ? 0.3 : -0.1);
        m.strike(0.62, note(E6), 0.35, kBell, 0.25, 0.4);
        write(out, "sound_hiscore", m, 2, 16, 0.75);
    }
    { // tiles shuffled onto the table, then two chimes
        // The clicks start at random times between 0.01 and 0.43 s, leaving the chimes at 0.5 and
        // 0.6 s in the clear.
        Mix m(11025, 1.0);
        for (int i = 0; i < 16; ++i)
            m.click(0.01 + random.range(0, 0.42), random.range(0.25, 0.6), random.range(0.55, 0.8), random.range(-0.7, 0.7), random);
        m.strike(0.5, note(G5), 0.7, kBell, 0.2, -0.2);
        m.strike(0.6, note(C6), 0.7, kBell, 0.25, 0.2);
        write(out, "sound_new", m, 2, 16, 0.7);
    }
    { // a crisp tile click: two tiles meeting
        // The second knock follows 32 ms after the first, softer and slightly lower.
        Mix m(48000, 0.16);
        m.click(0.002, 1.0, 1.0, -0.1, random);
        m.click(0.034, 0.55, 0.93, 0.15, random);
        write(out, "sound_pairing", m, 2, 16, 0.8);
    }
    { // undo glides down, redo glides up
        // A5 - 12 is A4, 440 Hz; redo swaps the two pitches and the side.
        Mix undo(44100, 0.24);
        undo.glide(0.0, 0.22, note(E5), note(A5 - 12), 0.8, -0.2);
        write(out, "sound_undo", undo, 2, 16, 0.6);
        Mix redo(44100, 0.24);
        redo.glide(0.0, 0.22, note(A5 - 12), note(E5), 0.8, 0.2);
        write(out, "sound_redo", redo, 2, 16, 0.6);
    }
    { // a sweep of air and a low knock: the deal starts again
        Mix m(22050, 0.5);
        m.whoosh(0.0, 0.38, 1.0, random);
        m.strike(0.3, note(C4), 0.6, kMallet, 0.08);
        write(out, "sound_restart", m, 1, 16, 0.7);
    }
    { // a short fanfare
        // The closing chord uses lower amplitudes because four notes sound together. It ends at
        // 0.72 + 0.62 + 0.12 = 1.46 s, inside the mix.
        Mix m(22050, 1.55);
        m.blow(0.0, 0.11, note(G4), 0.5);
        m.blow(0.13, 0.11, note(C5), 0.5);
        m.blow(0.26, 0.11, note(E5), 0.5);
        m.blow(0.39, 0.3, note(G5), 0.55);
        m.blow(0.72, 0.62, note(C5), 0.35);
        m.blow(0.72, 0.62, note(E5), 0.3);
        m.blow(0.72, 0.62, note(G5), 0.3);
        m.blow(0.72, 0.62, note(C6), 0.32);
        m.strike(0.72, note(G6), 0.15, kBell, 0.3);
        write(out, "sound_won", m, 1, 8, 0.8);
    }
}
