/*
 * Turns the bytes of a WAVE into samples with their OpenAL format and rate. The stream overload
 * reads everything and hands it to the byte overload, which parses into a local result and passes
 * that on only on success. The parser settles the format from the fixed header first, then walks
 * the chunks behind it for the samples.
 */
#include "LoadWavStream.h"

#include "C_OpenALLibrary.h"

#include <QByteArrayView>
#include <QtEndian>

namespace {

constexpr qsizetype kFixedHeaderBytes = 36;
constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatExtensible = 0xFFFE;
// Highest sample rate taken as real; anything above is a damaged header.
constexpr quint32 kMaxFrequency = 768000;

// u16 and u32 make no bounds check of their own, so the caller must know beforehand that the bytes
// from `at` on exist.
class WavBytes {
public:
    explicit WavBytes(QByteArrayView bytes) : m_bytes(bytes) {}
    qsizetype size() const { return m_bytes.size(); }
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(m_bytes.data() + at); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(m_bytes.data() + at); }
    bool idAt(qsizetype at, const char* id) const { return m_bytes.sliced(at, 4) == QByteArrayView(id, 4); }
    QByteArrayView sliced(qsizetype at, qsizetype length) const { return m_bytes.sliced(at, length); }

private:
    QByteArrayView m_bytes;
};

// 0 stands for a combination that is not supported, such as 24 bits; parse refuses the WAVE on it.
int openALFormat(quint16 channels, quint16 bits)
{
    if (channels == 1 && bits == 8)
        return oal::kFormatMono8;
    if (channels == 1 && bits == 16)
        return oal::kFormatMono16;
    if (channels == 2 && bits == 8)
        return oal::kFormatStereo8;
    if (channels == 2 && bits == 16)
        return oal::kFormatStereo16;
    return 0;
}

// RIFF chunks start on even offsets: an odd-sized chunk is followed by one pad byte.
qint64 paddedSize(quint32 size)
{
    // Widened before the addition: 0xFFFFFFFF plus its pad byte would wrap to 0 in 32 bits, and
    // the chunk walk would not move past the chunk's data.
    return qint64(size) + (size & 1);
}

bool parse(const WavBytes& wav, TWavData& out)
{
    if (wav.size() < kFixedHeaderBytes || !wav.idAt(0, "RIFF") || !wav.idAt(8, "WAVE") || !wav.idAt(12, "fmt "))
        return false;
    const quint32 fmtSize = wav.u32(16);
    if (fmtSize < 16)
        return false;
    const qint64 fmtStart = 20;
    quint16 tag = wav.u16(fmtStart);
    const quint16 channels = wav.u16(fmtStart + 2);
    const quint32 frequency = wav.u32(fmtStart + 4);
    const quint16 bits = wav.u16(fmtStart + 14);
    if (tag == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format, 24 bytes into the fmt chunk.
        if (fmtSize < 40 || wav.size() < fmtStart + 40)
            return false;
        tag = wav.u16(fmtStart + 24);
    }
    const int format = openALFormat(channels, bits);
    if (tag != kFormatPcm || format == 0 || frequency == 0 || frequency > kMaxFrequency)
        return false;

    QByteArrayView samples;
    bool found = false;
    // A chunk needs 8 bytes for its id and size. An oversized chunk other than the first "data"
    // only carries `at` past the end, which ends the walk.
    for (qint64 at = fmtStart + paddedSize(fmtSize); at + 8 <= wav.size();) {
        const bool isData = wav.idAt(at, "data");
        const quint32 size = wav.u32(at + 4);
        at += 8;
        if (isData && !found) {
            if (size > wav.size() - at)
                return false; // truncated
            samples = wav.sliced(at, size);
            found = true;
        }
        at += paddedSize(size);
    }
    // The format check leaves 1 or 2 channels of 8 or 16 bits, so this is never 0. In 16-bit
    // stereo a frame has 4 bytes, and 10 sample bytes are cut to 8.
    const qsizetype frameBytes = qsizetype(channels) * (bits / 8);
    const qsizetype wholeFrames = samples.size() - samples.size() % frameBytes;
    if (!found || wholeFrames == 0)
        return false;
    out.format = format;
    out.frequency = int(frequency);
    // A real copy, because `samples` only points into the caller's bytes.
    out.data = samples.first(wholeFrames).toByteArray();
    out.loop = 0;
    return true;
}

} // namespace

bool LoadWavStream(const QByteArray& bytes, TWavData& wav)
{
    wav = TWavData();
    TWavData read;
    if (!parse(WavBytes(bytes), read))
        return false;
    wav = read;
    return true;
}

bool LoadWavStream(QIODevice& stream, TWavData& wav)
{
    return LoadWavStream(stream.readAll(), wav);
}
