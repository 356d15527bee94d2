// WAVE sounds: what the reader accepts is whole frames of a supported format, never more than the input.
#include "FuzzSupport.h"
#include "LoadWavStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TWavData wav;
    if (LoadWavStream(fuzz::fnBytes(data, size), wav)) {
        FUZZ_CHECK(wav.data.size() <= qsizetype(size));
        FUZZ_CHECK(wav.frequency > 0);
    } else {
        FUZZ_CHECK(wav.data.isEmpty());
    }
    return 0;
}
