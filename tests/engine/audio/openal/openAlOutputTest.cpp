// Sound mixed by OpenAL Soft on a loopback device: the samples written for a playing clip have
// its level and length, and a source off to one side is louder on that side.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioListener.h"
#include "engine/audio/audioSource.h"
#include "engine/audio/audioSystem.h"
#include "engine/audio/openal/openAlBackend.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;
constexpr int kFramesPerStep = kRate / 60;

class OpenAlOutput : public ::testing::Test {
  protected:
    Engine engine;
    OpenAlBackend* backend = nullptr;
    std::vector<std::int16_t> written;

    void SetUp() override {
        std::string error;
        auto made = OpenAlBackend::createLoopback(kRate, error);
        ASSERT_TRUE(made) << error;
        backend = made.get();
        engine.system<AudioSystem>().setBackend(std::move(made));
        SceneObject::create("Ears").addComponent<AudioListener>();
    }

    // A mono sine clip of `seconds` at amplitude 0.5.
    AudioClip* tone(float seconds) {
        const int n = int(seconds * kRate);
        std::vector<float> data(static_cast<size_t>(n), 0.0f);
        for (int i = 0; i < n; ++i)
            data[size_t(i)] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * i / kRate);
        return AudioClip::create("Tone", data, 1, kRate);
    }

    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            engine.runFrame(1.0f / 60.0f);
            backend->render(kFramesPerStep, written);
        }
    }

    // Root mean square of one channel (0 left, 1 right) over sample frames [from, to).
    double rms(int channel, size_t from, size_t to) const {
        double sum = 0;
        for (size_t f = from; f < to; ++f) {
            const double s = written[f * 2 + size_t(channel)] / 32768.0;
            sum += s * s;
        }
        return std::sqrt(sum / double(to - from));
    }
    // Sample frames up to the last one that is not silent.
    size_t soundingFrames() const {
        for (size_t f = written.size() / 2; f > 0; --f)
            if (std::abs(written[(f - 1) * 2]) > 30 || std::abs(written[(f - 1) * 2 + 1]) > 30)
                return f;
        return 0;
    }
};

}  // namespace

TEST_F(OpenAlOutput, ACentredClipSoundsAtItsLevelForItsLength) {
    auto& source = SceneObject::create("Speaker").addComponent<AudioSource>();
    source.setClip(tone(0.25f));
    source.play();
    run(30);  // 0.5 s
    // Equal on both sides; a 0.5 sine has an RMS of 0.354, spread over two channels.
    const double left = rms(0, 2000, 10000), right = rms(1, 2000, 10000);
    EXPECT_GT(left, 0.15);
    EXPECT_LT(left, 0.4);
    EXPECT_NEAR(left / right, 1.0, 0.05);
    // Sounds for the clip's 0.25 s, to within the frame it started in, and then stops.
    const double seconds = double(soundingFrames()) / kRate;
    EXPECT_NEAR(seconds, 0.25, 1.0 / 60.0 + 0.002);
    EXPECT_EQ(backend->voiceCount(), 0);
}

TEST_F(OpenAlOutput, ASourceToTheRightIsLouderOnTheRightAndVolumeScalesTheLevel) {
    auto& speaker = SceneObject::create("Speaker");
    speaker.transform().setPosition(Vector3(3, 0, 0));
    auto& source = speaker.addComponent<AudioSource>();
    source.setClip(tone(1.0f));
    source.setSpatialBlend(1.0f);
    source.loop = true;
    source.play();
    run(20);
    const double left = rms(0, 2000, 12000), right = rms(1, 2000, 12000);
    EXPECT_GT(right, 3 * left);

    // Half the volume: half the level on the loud side.
    source.setSpatialBlend(0.0f);
    run(10);
    const size_t mark = written.size() / 2;
    const double full = rms(0, mark - 4000, mark);
    source.setVolume(0.5f);
    run(10);
    const size_t end = written.size() / 2;
    EXPECT_NEAR(rms(0, end - 4000, end) / full, 0.5, 0.05);
}
