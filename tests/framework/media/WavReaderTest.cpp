// The WAVE reader on good files and on damaged ones: truncated, wrong chunk sizes, huge sizes,
// unsupported formats.

#include "C_OpenALLibrary.h"
#include "LoadWavStream.h"
#include "MediaTestSupport.h"

#include <QBuffer>

using namespace mediatest;

namespace {
// Eight bytes are whole frames in each format that uses them: two of 16-bit stereo, four of 16-bit
// mono or of 8-bit stereo.
const QByteArray kStereo16 = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
// The odd length matters: RIFF pads a chunk to an even size without counting the pad byte, so the
// reader must skip it to find the next chunk and leave it out of the samples.
const QByteArray kMono8 = QByteArray("\x10\x20\x30\x40\x50", 5);
const QByteArray kList = chunk("LIST", "INFOISFT\x05\0\0\0tool\0");
}

TEST(WavReader, ReadsPcmWaves)
{
    struct Case {
        const char* what;
        QByteArray file;
        int format;
        int frequency;
        QByteArray samples;
    };
    const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 2, 48000, 16));
    const QByteArray fmt8 = chunk("fmt ", fmtBody(1, 1, 22050, 8));
    // WAVE_FORMAT_EXTENSIBLE: size 2 + 22 bytes of extension, sub-format PCM.
    const QByteArray extension = le16(22) + le16(16) + le32(3) + le16(1) + QByteArray(14, 'g');
    // In the partial frame case ten bytes are given, but a 16-bit stereo frame takes four, so only
    // the first eight are kept.
    const Case cases[] = {
        {"16-bit stereo", pcmWave(2, 48000, 16, kStereo16), oal::kFormatStereo16, 48000, kStereo16},
        {"8-bit mono, odd size", pcmWave(1, 22050, 8, kMono8), oal::kFormatMono8, 22050, kMono8},
        {"16-bit mono", pcmWave(1, 22050, 16, kStereo16), oal::kFormatMono16, 22050, kStereo16},
        {"8-bit stereo", pcmWave(2, 11025, 8, kStereo16), oal::kFormatStereo8, 11025, kStereo16},
        {"LIST before data", wave(fmt16 + kList + chunk("data", kStereo16)), oal::kFormatStereo16, 48000, kStereo16},
        {"LIST after odd data", wave(fmt8 + chunk("data", kMono8) + kList), oal::kFormatMono8, 22050, kMono8},
        {"18-byte fmt", wave(chunk("fmt ", fmtBody(1, 2, 44100, 16, le16(0))) + chunk("data", kStereo16)),
         oal::kFormatStereo16, 44100, kStereo16},
        {"extensible PCM", wave(chunk("fmt ", fmtBody(0xFFFE, 2, 44100, 16, extension)) + chunk("data", kStereo16)),
         oal::kFormatStereo16, 44100, kStereo16},
        {"partial frame dropped", pcmWave(2, 44100, 16, kStereo16 + "\x09\x0A"), oal::kFormatStereo16, 44100, kStereo16},
        {"second data chunk ignored", wave(fmt16 + chunk("data", kStereo16) + chunk("data", "zzzz")),
         oal::kFormatStereo16, 48000, kStereo16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TWavData wav;
        ASSERT_TRUE(LoadWavStream(c.file, wav));
        EXPECT_EQ(wav.format, c.format);
        EXPECT_EQ(wav.frequency, c.frequency);
        EXPECT_EQ(wav.data, c.samples);
        // These waves carry no loop information, so loop is expected to be 0.
        EXPECT_EQ(wav.loop, 0);
    }

    // The overload that takes a device must give the same samples as the one that takes bytes. The
    // buffer has to be open for reading first.
    QBuffer stream;
    stream.setData(pcmWave(1, 22050, 8, kMono8));
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    TWavData wav;
    ASSERT_TRUE(LoadWavStream(stream, wav));
    EXPECT_EQ(wav.data, kMono8);
}

TEST(WavReader, RefusesDamagedAndUnsupportedWaves)
{
    const QByteArray good = pcmWave(2, 48000, 16, kStereo16);
    // Overwrites four bytes in a copy of the good wave. The RIFF header takes 12 bytes and each
    // chunk header 8, so the size of the fmt chunk is at 16 and its body runs from 20 to 35. The
    // data chunk starts at 36, with its size at 40 and its samples from 44.
    auto withU32 = [&](qsizetype at, quint32 value) {
        QByteArray file = good;
        qToLittleEndian(value, file.data() + at);
        return file;
    };
    const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 2, 48000, 16));
    struct Case {
        const char* what;
        QByteArray file;
    };
    // Each case changes one thing, so the refusal has one cause. The 24-bit case has 12 bytes of
    // samples, two frames of 6, and the six-channel case 24 bytes, two frames of 12: they are
    // refused for their format, not for a partial frame. Cutting at 35 bytes takes the last byte
    // off the fmt body, and the two bytes in "less than one frame" are half of a four-byte frame.
    const Case cases[] = {
        {"empty", ""},
        {"header cut short", good.left(35)},
        {"no data chunk", wave(fmt16)},
        {"data cut short", good.left(good.size() - 1)},
        {"data size huge", withU32(40, 0xFFFFFFFFu)},
        {"data size one too many", withU32(40, quint32(kStereo16.size() + 1))},
        {"chunk before data too large", wave(fmt16 + QByteArray("LIST") + le32(0xFFFFFFF0u) + chunk("data", kStereo16))},
        {"fmt size huge", withU32(16, 0xFFFFFFFFu)},
        {"fmt size too small", withU32(16, 8)},
        {"not RIFF", "RIFX" + good.mid(4)},
        {"not WAVE", good.left(8) + "AVI " + good.mid(12)},
        {"no fmt chunk first", good.left(12) + "junk" + good.mid(16)},
        {"empty data", pcmWave(2, 48000, 16, "")},
        {"less than one frame", pcmWave(2, 48000, 16, "\x01\x02")},
        {"float samples", wave(chunk("fmt ", fmtBody(3, 2, 48000, 32)) + chunk("data", kStereo16))},
        {"ADPCM", wave(chunk("fmt ", fmtBody(2, 1, 22050, 4)) + chunk("data", kStereo16))},
        {"mu-law", wave(chunk("fmt ", fmtBody(7, 1, 8000, 8)) + chunk("data", kStereo16))},
        {"24-bit", pcmWave(2, 48000, 24, kStereo16 + "1234")},
        {"six channels", pcmWave(6, 48000, 16, QByteArray(24, 'x'))},
        {"no channels", pcmWave(0, 48000, 16, kStereo16)},
        {"rate zero", pcmWave(2, 0, 16, kStereo16)},
        {"rate absurd", pcmWave(2, 0xF0000000u, 16, kStereo16)},
        {"extensible too short", wave(chunk("fmt ", fmtBody(0xFFFE, 2, 44100, 16, le16(0))) + chunk("data", kStereo16))},
        {"extensible float",
         wave(chunk("fmt ", fmtBody(0xFFFE, 2, 44100, 16, le16(22) + le16(16) + le32(3) + le16(3) + QByteArray(14, 'g')))
              + chunk("data", kStereo16))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TWavData wav;
        // The format starts at a value no case expects, so the 0 below proves that a failed read
        // resets the result instead of leaving it as it was.
        wav.format = 99;
        EXPECT_FALSE(LoadWavStream(c.file, wav));
        EXPECT_EQ(wav.format, 0);
        EXPECT_TRUE(wav.data.isEmpty());
    }
}
