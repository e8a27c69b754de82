// Clips generated in code and decoded from files through libsndfile, by path and by URL.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioClipLoader.h"
#include "engine/audio/audioSource.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "tests/engine/io/tempFolder.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// Makes sound clips from values in memory and from small files written to a temporary folder, then
// checks their size, rate and samples, or the null and warning that bad input gives. writeSound()
// and the two byte builders produce the files, which the loader then reads by path, by URL or
// through a request that finishes on a later step. Sizes are counted in sample frames, one value
// per channel, so length is frames divided by rate. The last test follows clips across scene
// loads.
class AudioClipTest : public testing_support::SceneFixture {
  protected:
    // Writes a sine of `frames` sample frames through libsndfile in the given format.
    std::string writeSound(const std::string& name, int frames, int channels, int rate,
                           int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
        const std::string path = folder / name;
        // Zeroed first because libsndfile reads this struct when opening for writing; the three
        // fields set below describe the new file.
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns a string.
        EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
        // Channels are interleaved, so the buffer holds frames * channels values. The cast comes
        // before the multiplication so that it is done in size_t, not int.
        std::vector<float> data(static_cast<size_t>(frames) * channels);
        for (size_t i = 0; i < data.size(); ++i) data[i] = 0.5f * std::sin(0.05f * i);
        // This call counts frames, not single values; passing data.size() for a stereo file would
        // read past the buffer.
        sf_writef_float(f, data.data(), frames);
        // Closing completes the header and flushes the data, so it must happen before the path is
        // handed to a loader.
        sf_close(f);
        return path;
    }
    engine::test::TempFolder folder;
};

TEST_F(AudioClipTest, GeneratedClipsHoldTheirDataAndReportTheirLength) {
    AudioClip* c = AudioClip::create("tone", 22050, 2, 44100);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "tone");
    EXPECT_FLOAT_EQ(c->length(), 0.5f);
    EXPECT_EQ(c->samples(), 22050);
    EXPECT_EQ(c->channels(), 2);
    EXPECT_EQ(c->frequency(), 44100);

    // The offset is in frames and 22049 is the last one. Of the two stereo frames given, 0.1 and
    // 0.2 land there, while 0.3 and 0.4 wrap to frame 0, which is why rawData()[0] is 0.3 below.
    EXPECT_TRUE(c->setData({0.1f, 0.2f, 0.3f, 0.4f}, 22049));  // wraps past the end
    std::vector<float> out(4);
    EXPECT_TRUE(c->getData(out, 22049));
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(c->rawData()[0], 0.3f);

    // Five values over two channels make two whole frames with one value left over.
    AudioClip* fromData = AudioClip::create("blip", {1, 2, 3, 4, 5}, 2, 8000);
    EXPECT_EQ(fromData->samples(), 2);  // the half frame is dropped

    Ref<AudioClip> held(c);
    EXPECT_TRUE(held);
}

TEST_F(AudioClipTest, BadSizesAreRefusedWithAWarning) {
    // One argument is out of range in each call (length, channels, then frequency), and each call
    // must log exactly one message.
    EXPECT_EQ(AudioClip::create("none", 0, 1, 44100), nullptr);
    EXPECT_EQ(AudioClip::create("mono", 10, 0, 44100), nullptr);
    EXPECT_EQ(AudioClip::create("slow", 10, 1, -1), nullptr);
    EXPECT_EQ(log.messages().size(), 3u);
    EXPECT_EQ(log.messages()[0],
              "AudioClip::create: 'none' needs positive length (0), channels (1) and frequency "
              "(44100)");
}

TEST_F(AudioClipTest, FilesWrittenByLibsndfileLoadWithTheirLength) {
    struct Case {
        std::string file;
        int format;
        int frames, channels, rate;
    };
    const std::vector<Case> cases = {
        {"step.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025, 1, 22050},
        {"music.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, 48000},
        {"voice.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 16000, 1, 16000},
    };
    for (const Case& c : cases) {
        const std::string path = writeSound(c.file, c.frames, c.channels, c.rate, c.format);
        AudioClip* clip = AudioClipLoader::load(path);
        ASSERT_NE(clip, nullptr) << c.file;
        // The clip is named after the file up to its first dot, so step.wav gives step.
        EXPECT_EQ(clip->name(), c.file.substr(0, c.file.find('.')));
        EXPECT_EQ(clip->samples(), c.frames) << c.file;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.rate);
    }
    // The lossless file decodes to what was written (16-bit precision).
    AudioClip* step = AudioClipLoader::load(folder / "step.wav");
    // The file is mono, so value 10 is 0.5 * sin(0.05 * 10). A 16-bit step is about 0.00003, well
    // inside the tolerance.
    EXPECT_NEAR(step->rawData()[10], 0.5f * std::sin(0.5f), 1e-4);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AudioClipTest, MissingAndCorruptFilesWarnAndGiveNull) {
    EXPECT_EQ(AudioClipLoader::load(folder / "absent.wav"), nullptr);
    folder.write("broken.wav", "RIFF\x10\x00\x00\x00WAVEjunkjunkjunk");
    EXPECT_EQ(AudioClipLoader::load(folder / "broken.wav"), nullptr);
    folder.write("empty.ogg", "");
    EXPECT_EQ(AudioClipLoader::load(folder / "empty.ogg"), nullptr);
    ASSERT_EQ(log.messages().size(), 3u);
    EXPECT_EQ(log.messages()[0],
              "AudioClipLoader: cannot load '" + (folder / "absent.wav") + "': no such file");
    // Just the start is compared, since the reason after it depends on how the decoder words its
    // failure.
    EXPECT_EQ(log.messages()[1].rfind(
                  "AudioClipLoader: cannot load '" + (folder / "broken.wav") + "': ", 0),
              0u);
    EXPECT_EQ(log.entries()[1].type, LogType::Warning);
}

// An MP3 of three frames whose first frame's tag claims 25,000 frames (28.8 M samples).
std::string mp3ClaimingMinutes() {
    auto frame = [](bool tagged) {
        std::string f(417, '\0');
        f[0] = '\xFF', f[1] = '\xFB', f[2] = '\x90', f[3] = '\x64';
        if (tagged) {
            // The last four bytes are the frame count, high byte first: 0x61A8 is 25,000, and at
            // 1152 samples a frame that gives the 28.8 million.
            const char tag[12] = {'X', 'i', 'n', 'g', 0, 0, 0, 1, 0, 0, 0x61, (char)0xA8};
            f.replace(36, 12, tag, 12);
        }
        return f;
    };
    return frame(true) + frame(false) + frame(false);
}

// A WAV header for `channels` channels of 16-bit samples at 8 kHz, with `dataBytes` of data.
std::string wavHeader(int channels, std::uint32_t dataBytes) {
    // The bytes are copied in the machine's own order, which matches WAV's little-endian fields on
    // a little-endian host.
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the data.
    return "RIFF" + u32(36 + dataBytes) + "WAVEfmt " + u32(16) + u16(1) + u16(channels) +
           u32(8000) + u32(8000 * 2 * channels) + u16(2 * channels) + u16(16) + "data" +
           u32(dataBytes) + std::string(dataBytes, '\0');
}

TEST_F(AudioClipTest, HeadersClaimingMoreThanTheFileHoldsAreNotTrusted) {
    const std::string mp3 = mp3ClaimingMinutes();
    ASSERT_EQ(mp3.size(), 1251u);
    folder.write("claims.mp3", mp3);
    // Only what decodes is kept: a few frames, not the 28.8 million the tag claims.
    if (AudioClip* clip = AudioClipLoader::load(folder / "claims.mp3")) {
        // Three frames of 1152 samples give at most 3456, far below the bound. A null result is
        // accepted as well, since decoders may refuse such a file.
        EXPECT_LT(clip->samples(), 10000);
    }

    log.clear();
    // 800 bytes are four whole frames of 100 channels at 2 bytes each, so the header agrees with
    // its data and the channel count is what gets the file refused.
    folder.write("many.wav", wavHeader(100, 200 * 4));
    EXPECT_EQ(AudioClipLoader::load(folder / "many.wav"), nullptr);
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"AudioClipLoader: cannot load '" + (folder / "many.wav") +
                                       "': unsupported format (100 channels, "
                                       "8000 Hz)"});
}

TEST_F(AudioClipTest, UrlsNameLocalFilesOnly) {
    writeSound("my song.wav", 800, 1, 8000);
    // The %20 must be decoded to a space to find the file. The check after it passes a plain path
    // with a real space and no scheme, which is accepted too.
    AudioClip* byUrl = AudioClipLoader::loadFromUrl("file://" + folder.path() + "/my%20song.wav");
    ASSERT_NE(byUrl, nullptr);
    EXPECT_FLOAT_EQ(byUrl->length(), 0.1f);
    EXPECT_NE(AudioClipLoader::loadFromUrl(folder / "my song.wav"), nullptr);

    EXPECT_EQ(AudioClipLoader::loadFromUrl("https://example.org/song.wav"), nullptr);
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "AudioClipLoader: refused URL 'https://example.org/song.wav': "
                                  "only local files (file://) can be loaded"});
}

TEST_F(AudioClipTest, RequestsCompleteOnTheNextFrame) {
    writeSound("late.wav", 400, 1, 8000);
    auto ok = AudioClipLoader::requestFromUrl("file://" + (folder / "late.wav"));
    auto bad = AudioClipLoader::requestFromUrl("file://" + (folder / "gone.wav"));
    // A request is not done when it is returned, even for a small local file, so callers have to
    // wait a frame before using clip().
    EXPECT_FALSE(ok->isDone());
    step();
    ASSERT_TRUE(ok->isDone());
    ASSERT_NE(ok->clip(), nullptr);
    EXPECT_FLOAT_EQ(ok->clip()->length(), 0.05f);
    EXPECT_TRUE(ok->error().empty());
    ASSERT_TRUE(bad->isDone());
    EXPECT_EQ(bad->clip(), nullptr);
    // The request carries the reason without the AudioClipLoader prefix that load() puts in the
    // log.
    EXPECT_EQ(bad->error(), "cannot load '" + (folder / "gone.wav") + "': no such file");
}

TEST_F(AudioClipTest, TheShippedBeepLoads) {
    AudioClip* beep =
        AudioClipLoader::load(std::string(PROJECT_SOURCE_DIR) + "/content/audio/beep.wav");
    ASSERT_NE(beep, nullptr);
    // At 16000 Hz this is 4000 frames.
    EXPECT_FLOAT_EQ(beep->length(), 0.25f);
    EXPECT_EQ(beep->frequency(), 16000);
}

}  // namespace

// A clip made while a level plays goes when the level is unloaded and nothing holds it: one the
// test still holds goes at a later load once the test lets go, while a clip a kept source plays
// stays playable.
TEST_F(AudioClipTest, ALevelsClipsGoWithItUnlessAKeptSourceHoldsOne) {
    Ref<AudioClip> loose, kept;
    SceneManager::registerScene("Level", [&] {
        loose = AudioClip::create("loose", 100, 1, 44100);
        kept = AudioClip::create("kept", 100, 1, 44100);
        SceneObject& radio = SceneObject::create("radio");
        // The source gets its own hold on the clip, and keeping the radio across loads keeps that
        // hold alive.
        radio.addComponent<AudioSource>().setClip(kept.get());
        Object::dontDestroyOnLoad(&radio);
    });
    SceneManager::registerScene("Next", [] {});
    SceneManager::loadScene("Level");
    step();
    ASSERT_TRUE(loose && kept);
    SceneManager::loadScene("Next");
    step();
    ASSERT_TRUE(loose);
    // Held here, it stays listed and goes at a later single load once let go.
    const std::size_t assets = engine::Engine::current()->assetCount();
    // Drops the last hold on the loose clip. The load that follows is what the test expects to
    // remove it.
    loose = nullptr;
    SceneManager::loadScene("Next");
    step();
    // Next makes no clips, so a drop of exactly one means the loose clip went and the one on the
    // radio stayed.
    EXPECT_EQ(engine::Engine::current()->assetCount(), assets - 1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(SceneObject::find("radio")->getComponent<AudioSource>()->clip(), kept.get());
}
