#pragma once
// Reads RIFF WAVE sound data (uncompressed PCM, 8 or 16 bits, mono or stereo) into what OpenAL's
// buffer takes. The bytes come from the resource library and are checked like any other input: a
// damaged or unsupported WAVE is refused, never read past its end.

#include <QByteArray>
#include <QIODevice>

struct TWavData {
    int format = 0;    // oal::kFormatMono8 ... oal::kFormatStereo16
    QByteArray data;   // the samples, whole frames only
    int frequency = 0; // samples per second
    int loop = 0;      // always 0: no WAVE here asks to loop
};

// Reads the stream from its current position to its end. True when it held a "data" chunk of a
// supported format; false (with `wav` empty) when the WAVE is damaged, truncated or unsupported.
bool LoadWavStream(QIODevice& stream, TWavData& wav);
bool LoadWavStream(const QByteArray& bytes, TWavData& wav);
