// A radio in the world: plays the scene's songs through its own audio source with a small panel
// (play, pause, previous, next, random order, repeat, volume, a position slider and the song
// list). It takes its songs from the scene's songs manager once that has loaded them; using the
// radio as a device switches it on and off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Scrollbar;
class Slider;
class Text;
}  // namespace engine
class songsManager;

class radioSystem : public engine::Behaviour {
  public:
    // ---- settings ----
    float radioVolume = 1;
    bool playSongsOnStart = false;
    bool playSongsOnActive = false;
    bool playSongsRandomly = false;
    bool repeatList = false;
    std::string mainManagerName = "Songs Manager";
    std::vector<Ref<AudioClip>> clips;
    Ref<engine::Scrollbar> volumeScrollbar;
    Ref<engine::Text> currentSongNameText;
    Ref<engine::Slider> songLenghtSlider;
    Ref<SceneObject> playButton;
    Ref<SceneObject> pauseButton;
    Ref<SceneObject> songListContent;
    Ref<Transform> songListElementParent;
    Ref<SceneObject> songListElement;
    Ref<AudioSource> source;
    Ref<songsManager> mainSongsManager;

    // ---- run-time state ----
    // The current song list: the radio's own clips, then the manager's list (shared with it).
    std::shared_ptr<std::vector<Trelvik::Audio::AudioElement>> audioElements =
        std::make_shared<std::vector<Trelvik::Audio::AudioElement>>();
    int currentIndex = 0;
    bool playingSong = false;
    bool songPaused = false;
    float currentSongLength = 0;
    bool radioActive = false;
    bool movingSongLenghtSlider = false;
    bool songsLoaded = false;
    bool radioCanBeUsed = true;
    Trelvik::Audio::AudioElement currentSongAudioElement;
    bool currentSongAudioElementAssigned = false;

    void start() override;
    void update() override;

    void setRadioActiveState(bool state);
    void setOnlyRadioActiveState(bool state) { radioActive = state; }
    void playCurrentSong();
    void pauseCurrentSong();
    void stopCurrentSong();
    void setNextSong();
    void setPreviousSong();
    void setRandomSong();
    void setRadioVolume();
    void setPlaySongsRandomlyState(bool state) { playSongsRandomly = state; }
    void setRepeatListState(bool state) { repeatList = state; }
    void setMovingSongLenghtSliderState(bool state);
    void setSongPart();
    void selectSongOnList(SceneObject* row);

    void PlayCurrent();
    void setRandomSongIndex();
    void setPlayPauseButtonState(bool state);
    void getSongsList();
    void InitializeAudioElements();

    // A song's shown name: its clip name cut before the first ".".
    static std::string displayName(const std::string& clipName);

    const engine::MessageTable* messageTable() const override;

  private:
    void findSongsManager();
    void updatePositionSlider();
    // The list rows made for the songs, in song order.
    std::vector<Ref<SceneObject>> songRows;
};
