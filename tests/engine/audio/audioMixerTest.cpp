// Mixer groups, exposed decibel parameters and snapshot transitions over the clock.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioMixer.h"
#include "engine/audio/audioMixerGroup.h"
#include "engine/audio/audioMixerSnapshot.h"
#include "engine/audio/audioSource.h"
#include "engine/core/time.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// Each test starts from a fresh mixer with a Music and an SFX group and three exposed parameters:
// two drive the volume of a group in decibels, and the third is a plain number. The tests write
// parameters by name, read them back through value() and compare the linear gain the groups derive
// from them. Snapshot tests also advance the clock with step(), since a timed transition moves
// only as frames run.
class AudioMixerTest : public testing_support::SceneFixture {
  protected:
    void SetUp() override {
        mixer = AudioMixer::create("Main");
        music = mixer->addGroup("Master/Music");
        sfx = mixer->addGroup("SFX");
        mixer->exposeParameter("MasterVolume", *mixer->masterGroup());
        mixer->exposeParameter("musicVolume", *music);
        mixer->exposeParameter("lowpass", 22000.0f);
    }
    float value(const std::string& name) {
        // The start value lies outside the mixer's decibel range, so a failed lookup can't pass
        // for a real level.
        float v = -999;
        EXPECT_TRUE(mixer->getFloat(name, v)) << name;
        return v;
    }
    AudioMixer* mixer = nullptr;
    AudioMixerGroup* music = nullptr;
    AudioMixerGroup* sfx = nullptr;
};

TEST_F(AudioMixerTest, GroupsFormATreeUnderMaster) {
    EXPECT_EQ(music->path(), "Master/Music");
    EXPECT_EQ(sfx->path(), "Master/SFX");
    EXPECT_EQ(mixer->addGroup("Master/Music"), music);
    // Missing groups on the path are created too: Stems comes into being here, which makes Music
    // the grandparent of Drums.
    AudioMixerGroup* stems = mixer->addGroup("Music/Stems/Drums");
    EXPECT_EQ(stems->path(), "Master/Music/Stems/Drums");
    EXPECT_EQ(stems->parent()->parent(), music);
    EXPECT_EQ(mixer->findGroup("SFX"), sfx);
    // Music, Stems and Drums match; the wider search below adds Master and SFX, giving 5.
    EXPECT_EQ(mixer->findMatchingGroups("Master/Music").size(), 3u);
    EXPECT_EQ(mixer->findMatchingGroups("Master").size(), 5u);
    EXPECT_EQ(mixer->findGroup("Voices"), nullptr);
}

TEST_F(AudioMixerTest, DecibelParametersAttenuateTheirGroupAndItsChildren) {
    EXPECT_TRUE(mixer->setFloat("musicVolume", -20.0f));
    EXPECT_FLOAT_EQ(value("musicVolume"), -20.0f);
    EXPECT_FLOAT_EQ(music->gain(), 0.1f);
    EXPECT_TRUE(mixer->setFloat("MasterVolume", -6.0f));
    // Gains multiply down the tree: -20 dB is 10^(-20/20) = 0.1 and -6 dB is about 0.501, so Music
    // ends near 0.0501.
    EXPECT_NEAR(music->gain(), 0.1f * 0.501187f, 1e-6);
    EXPECT_NEAR(sfx->gain(), 0.501187f, 1e-6);

    // The mixer's range is -80..20 dB, and -80 is silence.
    mixer->setFloat("MasterVolume", -200.0f);
    EXPECT_FLOAT_EQ(value("MasterVolume"), -80.0f);
    // Exact zero is expected, not the 0.0001 that the decibel formula gives for -80.
    EXPECT_EQ(sfx->gain(), 0.0f);

    AudioSource& s = objectWith<AudioSource>("Radio");
    s.outputAudioMixerGroup = music;
    mixer->setFloat("MasterVolume", 0.0f);
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.1f);
}

TEST_F(AudioMixerTest, UnknownOrInvalidParametersAreRefused) {
    float v = 1.5f;
    EXPECT_FALSE(mixer->setFloat("sfxVolume", -10.0f));
    EXPECT_FALSE(mixer->getFloat("sfxVolume", v));
    EXPECT_FALSE(mixer->clearFloat("sfxVolume"));
    // A refused read leaves the caller's variable as it was.
    EXPECT_EQ(v, 1.5f);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_FALSE(mixer->setFloat("musicVolume", std::nanf("")));
    EXPECT_FLOAT_EQ(value("musicVolume"), 0.0f);
    EXPECT_FALSE(mixer->exposeParameter("musicVolume", 3.0f));  // names are unique
}

TEST_F(AudioMixerTest, ClearFloatHandsTheParameterBackToTheSnapshot) {
    mixer->setFloat("musicVolume", -30.0f);
    EXPECT_TRUE(mixer->clearFloat("musicVolume"));
    EXPECT_FLOAT_EQ(value("musicVolume"), 0.0f);
    EXPECT_FLOAT_EQ(music->volumeDecibels(), 0.0f);
}

TEST_F(AudioMixerTest, SnapshotTransitionsInterpolateOverGameTime) {
    AudioMixerSnapshot* paused = mixer->addSnapshot("Paused");
    paused->setValue("musicVolume", -40.0f);
    paused->setValue("lowpass", 2000.0f);
    EXPECT_EQ(mixer->findSnapshot("Paused"), paused);
    EXPECT_EQ(mixer->findSnapshot("Nope"), nullptr);

    paused->transitionTo(1.0f);
    step(1, 0.25f);
    // A quarter of the way: 0 to -40 gives -10, and 22000 to 2000 gives 17000.
    EXPECT_FLOAT_EQ(value("musicVolume"), -10.0f);
    EXPECT_FLOAT_EQ(value("lowpass"), 17000.0f);
    step(3, 0.25f);
    EXPECT_FLOAT_EQ(value("musicVolume"), -40.0f);
    EXPECT_FALSE(mixer->inTransition());
    EXPECT_EQ(mixer->currentSnapshot(), paused);

    // An override wins over the snapshot until cleared; the transition goes on beneath it.
    mixer->findSnapshot("Snapshot")->transitionTo(0.5f);
    mixer->setFloat("musicVolume", -5.0f);
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(value("musicVolume"), -5.0f);
    mixer->clearFloat("musicVolume");
    // Half of the 0.5 s transition ran under the override, so the level is midway between -40 and
    // 0.
    EXPECT_FLOAT_EQ(value("musicVolume"), -20.0f);

    // Normal update mode follows game time: nothing moves at time scale 0.
    paused->transitionTo(1.0f);
    Time::setTimeScale(0.0f);
    step(4, 0.25f);
    EXPECT_FLOAT_EQ(value("musicVolume"), -20.0f);
    mixer->updateMode = AudioMixerUpdateMode::UnscaledTime;
    step(2, 0.25f);
    // The new transition set out from -20, where the interrupted one stood. The frozen steps count
    // for nothing; 0.5 s of unscaled time covers half the way to -40.
    EXPECT_FLOAT_EQ(value("musicVolume"), -30.0f);

    paused->transitionTo(0.0f);  // at once
    // No step is needed: a zero duration applies within the call.
    EXPECT_FLOAT_EQ(value("musicVolume"), -40.0f);
}

}  // namespace
