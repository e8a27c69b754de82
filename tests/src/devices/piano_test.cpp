// The piano: keys sound and tilt only while it is used, keys of one name all play, a pressed
// key's motion restarts, and a song's notes keep their rate and line pauses to its end list.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "src/devices/puzzles/pianoSystem.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class Pianos : public DevicesScene {
  protected:
    pianoSystem* piano = nullptr;
    engine::AudioSource* speaker = nullptr;
    recordingDevice* recorder = nullptr;
    std::vector<SceneObject*> keys;

    // Keys "C", "D" and a second "C".
    void build() {
        SceneObject& o = object("Piano");
        speaker = &o.addComponent<engine::AudioSource>();
        piano = &o.addComponent<pianoSystem>();
        for (const char* name : {"C", "D", "C"}) {
            SceneObject& key = object(std::string("Key ") + name, &o.transform());
            pianoSystem::keyInfo info;
            info.keyName = name;
            info.keySound = engine::AudioClip::create(name, 4800, 1, 48000);  // 0.1 s
            info.keyTransform = &key.transform();
            piano->keyInfoList.push_back(info);
            keys.push_back(&key);
        }
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        piano->useEventWhenAutoPlaySongEnds = true;
        piano->eventWhenAutoPlaySongEnds.addPersistentListener(*recorder,
                                                               &recordingDevice::started);
        step();
    }

    float tilt(int key) {
        return Quaternion::angle(keys[key]->transform().localRotation(), Quaternion::identity());
    }
};

TEST_F(Pianos, KeysOfOneNameAllSoundAndTiltOnlyWhileInUse) {
    build();
    piano->checkPressedKey("C");
    step(2);
    EXPECT_EQ(speaker->oneShotCount(), 0);
    EXPECT_EQ(tilt(0), 0);
    piano->startOrStopUsingPiano();
    piano->checkPressedKey("C");
    EXPECT_EQ(speaker->oneShotCount(), 2);
    step(3);
    EXPECT_GT(tilt(0), 5);
    EXPECT_GT(tilt(2), 5);
    EXPECT_EQ(tilt(1), 0);
    step(60);  // down to 30 degrees and back up
    EXPECT_LT(tilt(0), 0.1f);
    piano->checkPressedKey("E");            // no such key
    EXPECT_EQ(speaker->oneShotCount(), 0);  // the 0.1 s sounds have ended
}

// Four notes a line at 0.3 s, a 1 s pause after each line: the fifth note sounds
// 4 x 0.3 + 1 s after the first; a song on an unused piano keeps its timing and end list.
TEST_F(Pianos, ASongKeepsItsRateAndLinePauses) {
    build();
    piano->playRate = 0.3f;
    piano->songLineLength = 4;
    piano->songLineDelay = 1;
    piano->setUsingPianoState(true);
    piano->playSong("C D C D\nD");
    std::vector<int> noteFrames;
    for (int frame = 0; frame < 300; ++frame) {
        const int before = speaker->oneShotCount();
        step();
        if (speaker->oneShotCount() > before) noteFrames.push_back(frame);
    }
    ASSERT_EQ(noteFrames.size(), 5u);
    EXPECT_NEAR((noteFrames[4] - noteFrames[0]) / 60.0f, 2.2f, 0.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));

    calls.clear();
    piano->setUsingPianoState(false);
    piano->playSong("C D");
    step(60 + 36 + 5);  // 1 s, then two notes at 0.3 s
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));
}

}  // namespace
