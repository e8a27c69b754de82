// A playable piano: pressing a key by name sounds it and tilts it down and back up; a song given
// as a text of key names plays one note after another at `playRate`, pausing after each line,
// and raises its end list when it is over. Keys react only while the piano is in use.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class pianoSystem : public engine::Behaviour {
  public:
    struct keyInfo {
        std::string keyName;
        Ref<AudioClip> keySound;
        Trelvik::Audio::AudioElement keySoundAudioElement;
        Ref<Transform> keyTransform;
        engine::TaskHandle keyPressCoroutine;
    };

    int keyRotationAmount = 30;
    float keyRotationSpeed = 30;
    std::string songToPlay;
    float playRate = 0.3f;
    int songLineLength = 0;
    float songLineDelay = 0;
    std::vector<keyInfo> keyInfoList;
    bool showDebugPrint = false;
    bool usingPiano = false;
    bool useEventWhenAutoPlaySongEnds = false;
    Event<> eventWhenAutoPlaySongEnds;
    Ref<AudioSource> mainAudioSource;
    bool mainAudioSourceLocated = false;

    void start() override;

    void startOrStopUsingPiano() { setUsingPianoState(!usingPiano); }
    void setUsingPianoState(bool state);
    void checkPressedKey(const std::string& keyName);
    void autoPlaySong() { playSong(songToPlay); }
    void playSong(const std::string& notes);
    void playSound(Trelvik::Audio::AudioElement& element);
    void rotatePressedKey(std::size_t key);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle playSongCoroutine;
    engine::Task autoPlaySongCoroutine(std::string notes);
    engine::Task rotatePressedKeyCoroutine(std::size_t key);
};
