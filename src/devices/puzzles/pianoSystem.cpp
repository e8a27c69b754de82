/*
 * Plays keys by name, whether pressed by hand or read from a song. Both ways meet in
 * checkPressedKey, which sounds the key and starts its tilt as a task of its own, so the tilts of
 * several keys can overlap. Leaving the piano during a song silences the remaining notes, while
 * the song's timing runs on to its end event.
 */
#include "src/devices/puzzles/pianoSystem.h"

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"

void pianoSystem::start() {
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    for (keyInfo& key : keyInfoList) {
        if (mainAudioSource) key.keySoundAudioElement.audioSource = mainAudioSource;
        // A clip set directly on the key replaces the one in its audio element; without one, the
        // element keeps its own.
        if (key.keySound) key.keySoundAudioElement.clip = key.keySound;
    }
}

void pianoSystem::setUsingPianoState(bool state) {
    usingPiano = state;
    if (state && !mainAudioSourceLocated && mainAudioSource) mainAudioSourceLocated = true;
}

void pianoSystem::checkPressedKey(const std::string& keyName) {
    if (!usingPiano) return;
    for (std::size_t i = 0; i < keyInfoList.size(); ++i) {
        // The search goes on after a match, so keys sharing a name all sound and tilt together.
        if (keyInfoList[i].keyName != keyName) continue;
        playSound(keyInfoList[i].keySoundAudioElement);
        rotatePressedKey(i);
    }
}

void pianoSystem::playSound(Trelvik::Audio::AudioElement& element) {
    QRN_Utils::checkAudioSourcePitch(mainAudioSource.get());
    if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

void pianoSystem::rotatePressedKey(std::size_t key) {
    if (key >= keyInfoList.size()) return;
    // Pressing a key again drops its unfinished tilt, so two tasks never pull the same key in
    // different directions. The new tilt starts from the current rotation.
    stopTask(keyInfoList[key].keyPressCoroutine);
    keyInfoList[key].keyPressCoroutine = startTask(rotatePressedKeyCoroutine(key));
}

engine::Task pianoSystem::rotatePressedKeyCoroutine(std::size_t key) {
    // The key rests at a local rotation of identity, and with the default amount it is pressed to
    // -30 degrees about x.
    const Quaternion targets[] = {Quaternion::euler(-static_cast<float>(keyRotationAmount), 0, 0),
                                  Quaternion::identity()};
    for (const Quaternion& target : targets) {
        while (true) {
            // Looked up again through the index each frame: a reference into the list would dangle
            // if the list grew while the task waited, and the transform itself may have gone.
            Transform* t = keyInfoList[key].keyTransform.get();
            if (!t || Quaternion::dot(t->localRotation(), target) > Quaternion::kEqualDot) break;
            // Covers a share of the remaining angle each frame, so the key slows as it nears the
            // target. At 60 frames a second and a speed of 30 the share is one half: 30 degrees
            // left, then 15, then 7.5.
            t->setLocalRotation(Quaternion::slerp(t->localRotation(), target,
                                                  Time::deltaTime() * keyRotationSpeed));
            co_await engine::nextFrame();
        }
    }
}

void pianoSystem::playSong(const std::string& notes) {
    // One song plays at a time, and a song cut short here does not reach its end event.
    stopTask(playSongCoroutine);
    playSongCoroutine = startTask(autoPlaySongCoroutine(notes));
}

// The notes are taken by value because the task outlives the call that started it, and a reference
// could be gone after the first wait.
engine::Task pianoSystem::autoPlaySongCoroutine(std::string notes) {
    co_await engine::waitForSeconds(1);
    // Every blank and line break separates two notes; an empty piece is a silent note.
    std::vector<std::string> song(1);
    // The text "C D", a line break and "E" give C, D and E; two blanks in a row give an empty
    // piece between them, which still takes up a beat.
    for (char c : notes) {
        if (c == ' ' || c == '\n')
            song.emplace_back();
        else
            song.back() += c;
    }
    if (showDebugPrint) Debug::log("Notes in the song: " + std::to_string(song.size()));
    int count = 0;
    for (const std::string& note : song) {
        if (showDebugPrint) Debug::log(note);
        checkPressedKey(note);
        ++count;
        co_await engine::waitForSeconds(playRate);
        // Lines are counted in notes, silent ones included, not by the line breaks in the text.
        // With a length of 4, a rate of 0.3 and a delay of 1, notes 4 and 5 lie 1.3 seconds apart.
        if (songLineLength != 0 && count % songLineLength == 0)
            co_await engine::waitForSeconds(songLineDelay);
    }
    if (useEventWhenAutoPlaySongEnds) eventWhenAutoPlaySongEnds.invoke();
    co_await engine::nextFrame();
}

const engine::MessageTable* pianoSystem::messageTable() const {
    using self = pianoSystem;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("startOrStopUsingPiano", &self::startOrStopUsingPiano)
            .add("setUsingPianoState", &self::setUsingPianoState)
            .add("checkPressedKey", &self::checkPressedKey)
            .add("autoPlaySong", &self::autoPlaySong)
            .add("playSong", &self::playSong);
    return &table;
}
