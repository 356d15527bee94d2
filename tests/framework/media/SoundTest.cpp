// The sound facade and the OpenAL player. A recording stand-in for OpenAL checks what the player asks
// of it; the real library is only opened, never required to find a device (CI machines have none).

#include "C_OpenALLibrary.h"
#include "C_TSounds.h"
#include "MediaTestSupport.h"
#include "TAppOpenAL.h"

#include <QElapsedTimer>

#include <dlfcn.h>

using namespace mediatest;

namespace {

// What the stand-in OpenAL was asked to do, and the failures it is told to report.
struct FakeOpenAL {
    // The made and deleted counts are kept apart so that a test can check that everything acquired
    // is given back.
    int devicesOpened = 0, devicesClosed = 0, contextsMade = 0, contextsDestroyed = 0;
    int buffersMade = 0, buffersDeleted = 0, sourcesMade = 0, sourcesDeleted = 0;
    int bufferFills = 0, plays = 0, stops = 0;
    std::vector<std::pair<int, int>> filled; // format, frequency
    bool failDevice = false, failContext = false, failGenBuffers = false, failBufferData = false;
    // A failing call sets this error and it stays until alGetError reads it, as in OpenAL itself.
    oal::ALenum error = oal::kNoError;
    // Buffers and sources draw their names from this one counter. It starts at 1, so no object
    // gets the name 0 and no two share one.
    oal::ALuint nextName = 1;
};
FakeOpenAL fake;
// Only the addresses of these are used, as non-null handles for the device and the context.
int deviceToken, contextToken;

// The entry points are lambdas without captures, as plain function pointers require. They can
// reach their state only through the global fake, which is why it is not a fixture member.
TOpenALEntryPoints fakeEntryPoints()
{
    TOpenALEntryPoints e;
    e.alcOpenDevice = [](const char*) -> oal::ALCdevice* {
        if (fake.failDevice)
            return nullptr;
        ++fake.devicesOpened;
        return reinterpret_cast<oal::ALCdevice*>(&deviceToken);
    };
    e.alcCloseDevice = [](oal::ALCdevice*) -> oal::ALCboolean {
        ++fake.devicesClosed;
        return oal::kTrue;
    };
    e.alcCreateContext = [](oal::ALCdevice*, const oal::ALCint*) -> oal::ALCcontext* {
        if (fake.failContext)
            return nullptr;
        ++fake.contextsMade;
        return reinterpret_cast<oal::ALCcontext*>(&contextToken);
    };
    e.alcMakeContextCurrent = [](oal::ALCcontext*) -> oal::ALCboolean { return oal::kTrue; };
    e.alcDestroyContext = [](oal::ALCcontext*) { ++fake.contextsDestroyed; };
    e.alGetError = []() -> oal::ALenum { return std::exchange(fake.error, oal::kNoError); };
    e.alListenerfv = [](oal::ALenum, const oal::ALfloat*) {};
    e.alGenBuffers = [](oal::ALsizei, oal::ALuint* names) {
        // On failure the name is left unwritten and only the error is set, so the player has to
        // check alGetError before using the name.
        if (fake.failGenBuffers) {
            fake.error = 0xA005;
            return;
        }
        ++fake.buffersMade;
        *names = fake.nextName++;
    };
    e.alDeleteBuffers = [](oal::ALsizei, const oal::ALuint*) { ++fake.buffersDeleted; };
    e.alBufferData = [](oal::ALuint, oal::ALenum format, const void*, oal::ALsizei, oal::ALsizei frequency) {
        if (fake.failBufferData) {
            fake.error = 0xA003;
            return;
        }
        ++fake.bufferFills;
        fake.filled.emplace_back(format, frequency);
    };
    e.alGenSources = [](oal::ALsizei, oal::ALuint* names) {
        ++fake.sourcesMade;
        *names = fake.nextName++;
    };
    e.alDeleteSources = [](oal::ALsizei, const oal::ALuint*) { ++fake.sourcesDeleted; };
    e.alSourcei = [](oal::ALuint, oal::ALenum, oal::ALint) {};
    e.alSourcef = [](oal::ALuint, oal::ALenum, oal::ALfloat) {};
    e.alSourcefv = [](oal::ALuint, oal::ALenum, const oal::ALfloat*) {};
    e.alSourcePlay = [](oal::ALuint) { ++fake.plays; };
    e.alSourceStop = [](oal::ALuint) { ++fake.stops; };
    return e;
}

class OpenALPlayerTest : public ConfigFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ConfigFixture::SetUp());
        // The fake is global and would otherwise carry counts and failure switches over from the
        // previous test.
        fake = FakeOpenAL();
        C_ResourceBlockWriter writer;
        writer.addNamed("sound_won", pcmWave(1, 22050, 8, "\x10\x20\x30"));
        writer.addNamed("sound_pairing", pcmWave(2, 48000, 16, QByteArray(16, 'p')));
        // This resource exists but cannot be read as a wave, which is a different case from a name
        // that is absent.
        writer.addNamed("sound_undo", "not a wave at all");
        config().m_hDllHandle = fnOpenResourceBlock(writer.build());
    }
    void TearDown() override
    {
        // The library is released while the configuration that holds its handle is still set up,
        // so this comes before the base class's TearDown.
        fnFreeLibrary(config().m_hDllHandle);
        ConfigFixture::TearDown();
    }
    TOpenALEntryPoints m_al = fakeEntryPoints();
};

} // namespace

TEST_F(OpenALPlayerTest, EachSoundIsReadOnceAndReplayed)
{
    {
        // The inner block ends the player's life before the counts below are checked, since its
        // destructor does the releasing.
        TAppOpenAL player(&m_al);
        ASSERT_TRUE(player.IsAudible());
        EXPECT_TRUE(player.PlaySound("SOUND_WON", false));
        // Sound names are matched without regard to case. Four calls with two distinct sounds give
        // four plays, but only two buffers are filled.
        EXPECT_TRUE(player.PlaySound("sound_won", false));
        EXPECT_TRUE(player.PlaySound("Sound_Pairing", false));
        EXPECT_TRUE(player.PlaySound("sound_pairing", false));
        EXPECT_EQ(player.SoundCount(), 2u);
        EXPECT_EQ(fake.bufferFills, 2);
        EXPECT_EQ(fake.plays, 4);
        EXPECT_EQ(fake.filled, (std::vector<std::pair<int, int>>{{oal::kFormatMono8, 22050}, {oal::kFormatStereo16, 48000}}));
    }
    EXPECT_EQ(fake.buffersDeleted, 2);
    EXPECT_EQ(fake.sourcesDeleted, 2);
    EXPECT_EQ(fake.contextsDestroyed, 1);
    EXPECT_EQ(fake.devicesClosed, 1);
}

TEST_F(OpenALPlayerTest, MissingOrDamagedSoundsStaySilentAndAreNotReadAgain)
{
    TAppOpenAL player(&m_al);
    for (int i = 0; i < 2; ++i) {
        player.PlaySound("sound_missing", false);
        player.PlaySound("sound_undo", false);
    }
    // Sounds that cannot be played are remembered too. Each of the two gets a buffer on its first
    // call, and the second round adds none.
    EXPECT_EQ(player.SoundCount(), 2u);
    EXPECT_EQ(fake.buffersMade, 2);
    EXPECT_EQ(fake.bufferFills, 0);
    EXPECT_EQ(fake.plays, 0);

    // A failed fill also counts as a result to keep: once OpenAL works again, the same sound stays
    // silent in this player.
    fake.failBufferData = true;
    player.PlaySound("sound_won", false);
    fake.failBufferData = false;
    player.PlaySound("sound_won", false);
    EXPECT_EQ(fake.plays, 0);
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(OpenALPlayerTest, WithoutTheResourceLibraryNothingIsKept)
{
    // The handle is set aside and put back later, both for the second half of the test and so that
    // TearDown can release it. With no library nothing is remembered, so the same sound plays once
    // the library is there.
    const TLibHandle library = config().m_hDllHandle;
    config().m_hDllHandle = 0;
    TAppOpenAL player(&m_al);
    player.PlaySound("sound_won", false);
    EXPECT_EQ(player.SoundCount(), 0u);
    config().m_hDllHandle = library;
    player.PlaySound("sound_won", false);
    EXPECT_EQ(fake.plays, 1);
}

TEST_F(OpenALPlayerTest, OpenALFailuresMeanSilence)
{
    fake.failGenBuffers = true;
    {
        TAppOpenAL player(&m_al);
        player.PlaySound("sound_won", false);
        // Without a buffer name there is nothing to remember, and no source may be requested.
        EXPECT_EQ(player.SoundCount(), 0u);
        EXPECT_EQ(fake.sourcesMade, 0);
    }
    // Each part needs fresh counts, because the previous player has already added its own.
    fake = FakeOpenAL();
    fake.failContext = true;
    {
        TAppOpenAL player(&m_al);
        EXPECT_FALSE(player.IsAudible());
        player.PlaySound("sound_won", false);
    }
    // The device was opened before the context failed, so it must still be closed exactly once.
    EXPECT_EQ(fake.devicesOpened, 1);
    EXPECT_EQ(fake.devicesClosed, 1);
    EXPECT_EQ(fake.buffersMade, 0);

    fake = FakeOpenAL();
    fake.failDevice = true;
    {
        TAppOpenAL player(&m_al);
        EXPECT_FALSE(player.IsAudible());
        player.PlaySound("sound_won", false);
    }
    // A device that did not open must not be closed.
    EXPECT_EQ(fake.devicesClosed, 0);
    EXPECT_EQ(fake.buffersMade, 0);

    TAppOpenAL noLibrary(nullptr);
    EXPECT_FALSE(noLibrary.IsAudible());
    // PlaySound returns true even when there is no OpenAL to play with.
    EXPECT_TRUE(noLibrary.PlaySound("sound_won", false));
}

TEST(OpenALLibrary, UnusableLibrariesLeaveTheTableUnbound)
{
    // Not there at all, and a real library that is not OpenAL.
    Dl_info info{};
    // dladdr gives the path of the loaded file that contains qVersion. That is the Qt library,
    // which can be opened but lacks the OpenAL functions.
    dladdr(reinterpret_cast<void*>(&qVersion), &info);
    for (const QString& name : {QString("libno-such-openal.so.1"), QString(""), QString::fromLocal8Bit(info.dli_fname)}) {
        SCOPED_TRACE(name.toStdString());
        const C_OpenALLibrary library(name);
        EXPECT_FALSE(library.IsBound());
        EXPECT_EQ(library.EntryPoints(), nullptr);
        C_TSounds sounds(name);
        EXPECT_FALSE(sounds.IsAudible());
        // Playing through an unbound library must simply return.
        sounds.PlaySound("sound_won");
    }
}

TEST_F(OpenALPlayerTest, SystemLibraryBindsAndPlaysWhateverTheDevice)
{
    const C_OpenALLibrary library;
    EXPECT_TRUE(library.IsBound()) << "libopenal1 is a dependency of the program";
    // With no audio device (as on CI) this is silent; with one, a three-sample sound plays.
    C_TSounds sounds;
    // The results are not checked, since they may depend on the machine's audio device. The calls
    // cover a good sound, an absent one and a damaged one.
    sounds.PlaySound("Sound_Won");
    sounds.PlaySound("sound_missing");
    sounds.PlaySound("sound_undo");
}
