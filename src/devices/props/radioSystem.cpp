/*
 * Plays one song at a time from a list through a single audio source and keeps the panel in step
 * with it. `currentIndex` picks the song, PlayCurrent copies that list entry into
 * `currentSongAudioElement` and starts it, and update watches the playing position to move the
 * slider and go on to the next song. The list starts as the radio's own clips and is replaced once
 * by the manager's. Pausing leaves `playingSong` true and sets `songPaused`, so a paused song can
 * be told from a stopped one.
 */
#include "src/devices/props/radioSystem.h"

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/songsManager.h"

namespace {
// Share of a song played after which it counts as finished.
constexpr float kSongEnd = 0.99f;
}  // namespace

std::string radioSystem::displayName(const std::string& clipName) {
    // Cuts at the first dot, not the last: "Track.v2.mp3" becomes "Track". A name without a dot is
    // returned whole.
    const size_t dot = clipName.find('.');
    return dot == std::string::npos ? clipName : clipName.substr(0, dot);
}

void radioSystem::InitializeAudioElements() {
    // A source set beforehand wins, then one already on this object; a new one is added only when
    // both are absent.
    if (!source) source = sceneObject().getComponent<AudioSource>();
    if (!source) source = &sceneObject().addComponent<AudioSource>();
    if (!clips.empty()) {
        audioElements = std::make_shared<std::vector<Trelvik::Audio::AudioElement>>();
        for (const Ref<AudioClip>& clip : clips) {
            Trelvik::Audio::AudioElement element;
            element.clip = clip;
            audioElements->push_back(element);
        }
    }
    // With no clips the list is still the empty vector from the member's initializer, so the
    // dereference is valid and the loop does nothing.
    for (Trelvik::Audio::AudioElement& element : *audioElements) element.audioSource = source;
    currentSongAudioElement.audioSource = source;
    // PlayCurrent refuses to start, and stopCurrentSong skips the audio call, while this is false.
    currentSongAudioElementAssigned = static_cast<bool>(source);
}

void radioSystem::findSongsManager() {
    if (!mainSongsManager)
        mainSongsManager = findOrCreateMainManager<songsManager>(mainManagerName);
}

void radioSystem::start() {
    // The row is only a template: it is hidden here, and getSongsList activates the copies it
    // makes of it.
    if (SceneObject* row = songListElement.get()) row->setActive(false);
    // Has to come before the volume is set, because it may be what finds or adds the source.
    InitializeAudioElements();
    if (engine::Scrollbar* bar = volumeScrollbar.get()) bar->setValue(radioVolume);
    if (AudioSource* s = source.get()) s->setVolume(radioVolume);
    findSongsManager();
    // Without a manager, update returns at once, so no list is loaded and songs do not follow one
    // another.
    if (!mainSongsManager) radioCanBeUsed = false;
    if (engine::Text* text = currentSongNameText.get()) text->text = "...";
}

void radioSystem::updatePositionSlider() {
    engine::Slider* slider = songLenghtSlider.get();
    AudioSource* s = source.get();
    // The length check avoids a division by zero before a song is chosen. At 45 s of a 180 s song
    // the slider stands at 0.25.
    if (slider && s && currentSongLength > 0) slider->setValue(s->time() / currentSongLength);
}

void radioSystem::update() {
    if (!radioCanBeUsed) return;
    if (radioActive && playingSong) {
        AudioSource* s = source.get();
        const float played = s && currentSongLength > 0 ? s->time() / currentSongLength : 0;
        // While the listener drags the slider, its value is left alone, so the drag is not
        // overwritten each frame.
        if (!movingSongLenghtSlider) updatePositionSlider();
        // A source that stopped by itself at the clip's end reads time 0: it finished too.
        const bool stoppedAtEnd = s && !s->isPlaying() && !songPaused;
        // A paused source is not playing either, so without the pause test a pause would count as
        // the end. By the share played, a 200 s song is finished just after 198 s.
        if (!songPaused && (played > kSongEnd || stoppedAtEnd)) {
            const int last = static_cast<int>(audioElements->size()) - 1;
            if (currentIndex >= last) {
                if (repeatList) {
                    // At the last index the sequential step wraps round to the first song.
                    setNextSong();
                } else {
                    // This clears `playingSong`, so the end is handled once and not again on the
                    // next frame; index 0 makes the next play start the list over.
                    stopCurrentSong();
                    currentIndex = 0;
                    setPlayPauseButtonState(true);
                }
            } else if (playSongsRandomly) {
                setRandomSongIndex();
                setPlayPauseButtonState(false);
                PlayCurrent();
            } else {
                setNextSong();
            }
        }
    }
    // Runs once, on the first frame where the radio is active and the manager has finished
    // loading.
    if (radioActive && !songsLoaded && mainSongsManager && mainSongsManager->allSongsLoaded()) {
        getSongsList();
        songsLoaded = true;
    }
    // Waits for the manager's list, which is loaded only while the radio is active. Clearing the
    // flag makes this a single start.
    if (playSongsOnStart && songsLoaded) {
        setRadioActiveState(true);
        playSongsOnStart = false;
    }
}

void radioSystem::getSongsList() {
    songsManager* manager = mainSongsManager.get();
    if (!manager) return;
    audioElements = manager->getSongsList();
    for (const Ref<SceneObject>& row : songRows)
        if (SceneObject* o = row.get()) engine::Object::destroy(*o);
    // Rows are found by position in selectSongOnList, so the old ones must be dropped before new
    // ones are added, or row and song indices would no longer agree.
    songRows.clear();
    for (Trelvik::Audio::AudioElement& element : *audioElements) {
        element.audioSource = source;
        const std::string name = displayName(element.clip ? element.clip->name() : std::string());
        SceneObject* rowTemplate = songListElement.get();
        // Without a template no rows are made, but every element still gets its source.
        if (!rowTemplate) continue;
        SceneObject& row = engine::instantiate(*rowTemplate);
        row.setActive(true);
        if (Transform* parent = songListElementParent.get()) row.transform().setParent(parent);
        // Scale and position are relative to the parent, so they are reset after the row has been
        // attached to it.
        row.transform().setLocalScale(Vector3::one());
        row.transform().setLocalPosition(Vector3::zero());
        row.setName("Song List Element (" + name + ")");
        if (auto* text = row.getComponentInChildren<engine::Text>()) text->text = name;
        songRows.push_back(&row);
    }
}

// Starts the song at `currentIndex` from its beginning. The next, previous, random and list
// selections set the index first and then end here.
void radioSystem::PlayCurrent() {
    if (audioElements->empty() || !currentSongAudioElementAssigned) return;
    // The index may be left over from another list: index 7 with five songs falls back to 0.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(audioElements->size()))
        currentIndex = 0;
    currentSongAudioElement = (*audioElements)[static_cast<size_t>(currentIndex)];
    // The working copy is pointed at this radio's own source, whatever source the list entry
    // holds.
    currentSongAudioElement.audioSource = source;
    AudioSource* s = source.get();
    if (s) s->setTime(0);
    Trelvik::Audio::AudioPlayer::Play(&currentSongAudioElement, &sceneObject());
    AudioClip* clip = currentSongAudioElement.clip.get();
    if (engine::Text* text = currentSongNameText.get())
        text->text = displayName(clip ? clip->name() : std::string());
    playingSong = true;
    // Length 0 for a missing clip switches off the slider update and the share-played test in
    // update.
    currentSongLength = clip ? clip->length() : 0;
    updatePositionSlider();
}

void radioSystem::setNextSong() {
    if (audioElements->empty()) return;
    if (playSongsRandomly)
        setRandomSongIndex();
    else
        currentIndex = (currentIndex + 1) % static_cast<int>(audioElements->size());
    setPlayPauseButtonState(false);
    PlayCurrent();
}

void radioSystem::setPreviousSong() {
    if (audioElements->empty()) return;
    if (playSongsRandomly) {
        setRandomSongIndex();
    } else {
        currentIndex--;
        // Stepping back from the first song goes to the last one.
        if (currentIndex < 0) currentIndex = static_cast<int>(audioElements->size()) - 1;
    }
    setPlayPauseButtonState(false);
    PlayCurrent();
}

void radioSystem::setRandomSong() {
    setRandomSongIndex();
    PlayCurrent();
}

void radioSystem::setRandomSongIndex() {
    const int size = static_cast<int>(audioElements->size());
    // Redraws until the index differs from the current one, so the same song is not picked twice
    // running. The cap of 100 draws ends the loop when no other index turns up, as with an empty
    // list at index 0; the index then stays as it was.
    for (int draw = 0; draw < 100; ++draw) {
        const int index = size > 0 ? engine::Random::range(0, size) : 0;
        if (index != currentIndex) {
            currentIndex = index;
            return;
        }
    }
    Debug::log("loop error");
}

// Switching off stops a playing song and hides the list panel. Switching on starts a song only
// when `playSongsOnActive` is set, and does not show the list.
void radioSystem::setRadioActiveState(bool state) {
    radioActive = state;
    if (!state) {
        if (playingSong) {
            stopCurrentSong();
            setPlayPauseButtonState(true);
        }
        if (SceneObject* list = songListContent.get()) list->setActive(false);
        return;
    }
    if (playSongsOnActive) {
        if (playSongsRandomly) setRandomSongIndex();
        PlayCurrent();
        setPlayPauseButtonState(false);
    }
}

// Starts the indexed song when none is current, resumes a paused one, and otherwise calls Play
// again on the current one.
void radioSystem::playCurrentSong() {
    if (!playingSong) {
        PlayCurrent();
    } else {
        // A paused song goes on from where it stopped.
        AudioSource* s = source.get();
        if (songPaused && s)
            Trelvik::Audio::AudioPlayer::UnPause(&currentSongAudioElement, &sceneObject());
        else
            Trelvik::Audio::AudioPlayer::Play(&currentSongAudioElement, &sceneObject());
        AudioClip* clip = currentSongAudioElement.clip.get();
        currentSongLength = clip ? clip->length() : 0;
        updatePositionSlider();
    }
    // Cleared last, because the branch above needs it to choose between resuming and playing.
    songPaused = false;
}

void radioSystem::pauseCurrentSong() {
    // `playingSong` stays true, which is how playCurrentSong knows to resume instead of starting
    // over.
    songPaused = true;
    Trelvik::Audio::AudioPlayer::Pause(&currentSongAudioElement, &sceneObject());
}

void radioSystem::stopCurrentSong() {
    if (currentSongAudioElementAssigned)
        Trelvik::Audio::AudioPlayer::Stop(&currentSongAudioElement, &sceneObject());
    playingSong = false;
    // update no longer moves the slider once `playingSong` is false, so it is reset here.
    if (engine::Slider* slider = songLenghtSlider.get()) slider->setValue(0);
}

// True shows the play button and hides the pause button; false does the reverse.
void radioSystem::setPlayPauseButtonState(bool state) {
    if (SceneObject* play = playButton.get()) play->setActive(state);
    if (SceneObject* pause = pauseButton.get()) pause->setActive(!state);
}

void radioSystem::setRadioVolume() {
    if (engine::Scrollbar* bar = volumeScrollbar.get()) radioVolume = bar->value();
    // InitializeAudioElements gives this element its source, so the volume can be changed before
    // any song has played.
    if (AudioSource* s = currentSongAudioElement.audioSource.get()) s->setVolume(radioVolume);
}

void radioSystem::setMovingSongLenghtSliderState(bool state) {
    if (playingSong) movingSongLenghtSlider = state;
}

void radioSystem::setSongPart() {
    AudioSource* s = source.get();
    engine::Slider* slider = songLenghtSlider.get();
    AudioClip* clip = currentSongAudioElement.clip.get();
    // The slider holds a share of the song: 0.5 on a 180 s clip seeks to 90 s.
    if (playingSong && s && slider && clip) s->setTime(clip->length() * slider->value());
}

// The row pressed is matched to its own song; a row the radio did not make falls back to the
// first song whose name contains the row's text.
void radioSystem::selectSongOnList(SceneObject* row) {
    if (!row) return;
    for (size_t i = 0; i < songRows.size(); ++i)
        if (songRows[i].get() == row) {
            currentIndex = static_cast<int>(i);
            PlayCurrent();
            return;
        }
    auto* text = row->getComponentInChildren<engine::Text>();
    if (!text) return;
    for (size_t i = 0; i < audioElements->size(); ++i) {
        AudioClip* clip = (*audioElements)[i].clip.get();
        // An empty text is found in any name, so a blank row takes the first song that has a clip.
        if (clip && clip->name().find(text->text) != std::string::npos) {
            currentIndex = static_cast<int>(i);
            PlayCurrent();
            return;
        }
    }
}

const engine::MessageTable* radioSystem::messageTable() const {
    // Built on the first call and shared by all radios, starting from the base class's entries.
    // Senders use the strings, so a renamed method must keep its string here.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setRadioActiveState", &radioSystem::setRadioActiveState)
            .add("setOnlyRadioActiveState", &radioSystem::setOnlyRadioActiveState)
            .add("playCurrentSong", &radioSystem::playCurrentSong)
            .add("pauseCurrentSong", &radioSystem::pauseCurrentSong)
            .add("stopCurrentSong", &radioSystem::stopCurrentSong)
            .add("setNextSong", &radioSystem::setNextSong)
            .add("setPreviousSong", &radioSystem::setPreviousSong)
            .add("setRandomSong", &radioSystem::setRandomSong)
            .add("setRadioVolume", &radioSystem::setRadioVolume)
            .add("setPlaySongsRandomlyState", &radioSystem::setPlaySongsRandomlyState)
            .add("setRepeatListState", &radioSystem::setRepeatListState)
            .add("setMovingSongLenghtSliderState", &radioSystem::setMovingSongLenghtSliderState)
            .add("setSongPart", &radioSystem::setSongPart)
            .add("selectSongOnList", &radioSystem::selectSongOnList);
    return &table;
}
