// Audio elements played through an engine source, an external player or not at all; the
// holders that scene data uses; the audio manager's single instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/sceneObject.h"
#include "src/core/audio/AudioElement.h"
#include "src/core/audio/AudioElementHolder.h"
#include "src/core/audio/AudioElementHolderPlayer.h"
#include "src/core/audio/AudioManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/audio/IExternalAudioPlayer.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::AudioClip;
using Trelvik::Audio::AudioElement;
using Trelvik::Audio::AudioElementHolder;
using Trelvik::Audio::AudioElementHolderPlayer;
using Trelvik::Audio::AudioManager;
using Trelvik::Audio::AudioPlayer;
using Trelvik::Audio::AudioPlayMethod;

// An external player that writes each call it receives.
class RecordingPlayer : public engine::Behaviour, public Trelvik::Audio::IExternalAudioPlayer {
  public:
    std::vector<std::string>* calls = nullptr;

    void Play(AudioElement* e, SceneObject* o) override { note("Play", e, o); }
    void PlayOneShot(AudioElement* e, SceneObject* o, float volumeScale) override {
        note("PlayOneShot " + std::to_string(volumeScale).substr(0, 4), e, o);
    }
    void Stop(AudioElement* e, SceneObject* o) override { note("Stop", e, o); }
    void Pause(AudioElement* e, SceneObject* o) override { note("Pause", e, o); }
    void UnPause(AudioElement* e, SceneObject* o) override { note("UnPause", e, o); }

  private:
    void note(const std::string& call, AudioElement* e, SceneObject* o) {
        calls->push_back(call + " " + e->audioEventName + " " + (o ? o->name() : "-"));
    }
};

class AudioElementTest : public testing_support::SceneFixture {
  protected:
    AudioClip* clipA = AudioClip::create("A", 44100, 1, 44100);  // one second
    AudioClip* clipB = AudioClip::create("B", 44100, 1, 44100);

    engine::AudioSource& sourceOn(const std::string& name) {
        auto& source = objectWith<engine::AudioSource>(name);
        source.playOnAwake = false;
        return source;
    }

    // Every operation once, as a game component would call them.
    static void callAll(AudioElement* e, SceneObject* o) {
        AudioPlayer::Play(e, o);
        AudioPlayer::PlayOneShot(e, o, 0.5f);
        AudioPlayer::Pause(e, o);
        AudioPlayer::UnPause(e, o);
        AudioPlayer::Stop(e, o);
    }

    void TearDown() override { AudioManager::Init(); }
};

TEST_F(AudioElementTest, MethodNoneNeverTouchesTheSource) {
    auto& source = sourceOn("Speaker");
    source.setClip(clipB);
    source.play();
    AudioElement element;
    element.audioPlayMethod = AudioPlayMethod::None;
    element.clip = clipA;
    AudioPlayer::Stop(&element, &source.sceneObject());
    AudioPlayer::Pause(&element, &source.sceneObject());
    AudioPlayer::Play(&element, &source.sceneObject());
    AudioPlayer::PlayOneShot(&element, &source.sceneObject(), 1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    EXPECT_EQ(source.clip(), clipB);
    EXPECT_EQ(source.oneShotCount(), 0);
    EXPECT_FALSE(element.audioSourceAssigned);

    // A null element or object is harmless too.
    callAll(nullptr, &source.sceneObject());
    AudioElement loose;
    callAll(&loose, nullptr);
    EXPECT_FALSE(loose.audioSourceAssigned);
}

TEST_F(AudioElementTest, ElementWithoutSourceTakesAndKeepsTheObjectsSource) {
    auto& source = sourceOn("Speaker");
    AudioElement element;
    element.clip = clipA;
    AudioPlayer::Play(&element, &source.sceneObject());
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip(), clipA);
    EXPECT_EQ(element.audioSource.get(), &source);
    EXPECT_TRUE(element.audioSourceAssigned);

    // The found source stays the element's, whatever object a later call names.
    auto& other = sourceOn("Other");
    AudioPlayer::Stop(&element, &other.sceneObject());
    EXPECT_FALSE(source.isPlaying());
    // An owner that changes the source later is still heard.
    element.audioSource = &other;
    AudioPlayer::Play(&element, nullptr);
    EXPECT_TRUE(other.isPlaying());

    // On an object without a source the element stays unassigned and silent.
    AudioElement lonely;
    lonely.clip = clipA;
    AudioPlayer::Play(&lonely, &object("Mute"));
    EXPECT_FALSE(lonely.audioSourceAssigned);
}

TEST_F(AudioElementTest, ClipsPlayedAndRestarted) {
    auto& source = sourceOn("Speaker");
    source.setClip(clipB);
    AudioElement element;
    element.audioSource = &source;

    // Without a clip, PlayOneShot plays nothing and Play restarts the source's own clip.
    AudioPlayer::PlayOneShot(&element, nullptr, 1);
    EXPECT_EQ(source.oneShotCount(), 0);
    AudioPlayer::Play(&element, nullptr);
    step(30);
    EXPECT_GT(source.time(), 0.4f);
    AudioPlayer::Play(&element, nullptr);
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(source.clip(), clipB);

    element.clip = clipA;
    AudioPlayer::PlayOneShot(&element, nullptr, 0.5f);
    EXPECT_EQ(source.oneShotCount(), 1);
    EXPECT_EQ(source.clip(), clipB);  // a one-shot leaves the source's clip alone

    AudioPlayer::Pause(&element, nullptr);
    EXPECT_TRUE(source.isPaused());
    AudioPlayer::UnPause(&element, nullptr);
    EXPECT_TRUE(source.isPlaying());
    AudioPlayer::Stop(&element, nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 0);
}

TEST_F(AudioElementTest, DisabledSourceIgnoresPlayAndPlayOneShot) {
    auto& source = sourceOn("Speaker");
    source.setEnabled(false);
    AudioElement element;
    element.clip = clipA;
    AudioPlayer::Play(&element, &source.sceneObject());
    AudioPlayer::PlayOneShot(&element, &source.sceneObject(), 1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 0);
    // Play still hands the clip over before it finds the source switched off.
    EXPECT_EQ(source.clip(), clipA);
    source.setEnabled(true);
    AudioPlayer::Play(&element, nullptr);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioElementTest, ExternalElementsGoToThePluggedInPlayer) {
    std::vector<std::string> calls;
    AudioElement element;
    element.audioPlayMethod = AudioPlayMethod::External;
    element.audioEventName = "Door";
    SceneObject& door = object("Door Object");

    // No manager, then a manager without an external player: silent.
    callAll(&element, &door);
    SceneObject& managerObject = object("Audio Manager");
    managerObject.addComponent<AudioManager>();
    callAll(&element, &door);
    EXPECT_TRUE(calls.empty());

    managerObject.addComponent<RecordingPlayer>().calls = &calls;
    callAll(&element, &door);
    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "Play Door Door Object", "PlayOneShot 0.50 Door Door Object",
                  "Pause Door Door Object", "UnPause Door Door Object", "Stop Door Door Object"}));
    EXPECT_FALSE(element.audioSourceAssigned);  // no engine source is looked for
}

TEST_F(AudioElementTest, FirstAudioManagerStaysTheInstance) {
    AudioManager& first = objectWith<AudioManager>("First");
    SceneObject& secondObject = object("Second");
    secondObject.addComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), &first);
    step();
    EXPECT_EQ(secondObject.getComponent<AudioManager>(), nullptr);
    EXPECT_TRUE(secondObject.alive());
    EXPECT_EQ(AudioManager::Instance(), &first);

    engine::Object::destroy(&first.sceneObject());
    step();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

TEST_F(AudioElementTest, InstanceOfAFinishedRunReadsNull) {
    {
        engine::Engine other;
        objectWith<AudioManager>("Elsewhere");
        EXPECT_NE(AudioManager::Instance(), nullptr);
    }
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    AudioManager& here = objectWith<AudioManager>("Here");
    EXPECT_EQ(AudioManager::Instance(), &here);
}

TEST_F(AudioElementTest, HoldersPlayForTheHoldersObject) {
    auto& source = sourceOn("Holder");
    auto& holder = source.sceneObject().addComponent<AudioElementHolder>();
    holder.audioElement.clip = clipA;
    // The player sits on an object with a source of its own, which must stay silent.
    auto& playerSource = sourceOn("Player");
    auto& player = playerSource.sceneObject().addComponent<AudioElementHolderPlayer>();
    player.audioElementHolder = &holder;

    player.PlayOneShot();
    EXPECT_EQ(source.oneShotCount(), 1);
    EXPECT_EQ(playerSource.oneShotCount(), 0);
    player.Play();
    EXPECT_TRUE(source.isPlaying());
    player.Pause();
    EXPECT_TRUE(source.isPaused());
    player.UnPause();
    player.Stop();
    EXPECT_FALSE(source.isPlaying());

    // Scene data reaches the holder by name.
    engine::Event<> onUse;
    onUse.addPersistentListener(holder, "Play");
    onUse.addPersistentListener(holder, "PlayOneShot");
    onUse.invoke();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 1);
    EXPECT_EQ(playerSource.oneShotCount(), 0);

    // A player whose holder is gone does nothing.
    player.audioElementHolder = nullptr;
    player.Stop();
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
