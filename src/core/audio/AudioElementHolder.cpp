/*
 * Forwards each operation to AudioPlayer with the holder's own element and scene object, so a
 * missing source is looked for on that object. The message table offers the same operations by
 * name.
 */
#include "src/core/audio/AudioElementHolder.h"

#include "engine/core/messageTable.h"
#include "src/core/audio/AudioPlayer.h"

namespace Trelvik::Audio {

void AudioElementHolder::Play() {
    AudioPlayer::Play(&audioElement, &sceneObject());
}

void AudioElementHolder::PlayOneShot(float volumeScale) {
    AudioPlayer::PlayOneShot(&audioElement, &sceneObject(), volumeScale);
}

void AudioElementHolder::PlayOneShot() {
    PlayOneShot(1.0f);
}

void AudioElementHolder::Stop() {
    AudioPlayer::Stop(&audioElement, &sceneObject());
}

void AudioElementHolder::Pause() {
    AudioPlayer::Pause(&audioElement, &sceneObject());
}

void AudioElementHolder::UnPause() {
    AudioPlayer::UnPause(&audioElement, &sceneObject());
}

const engine::MessageTable* AudioElementHolder::messageTable() const {
    using H = AudioElementHolder;
    // Built on first use and shared by all holders. The cast is needed because PlayOneShot has two
    // overloads and its bare address would be ambiguous.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("Play", &H::Play)
            .add("PlayOneShot", static_cast<void (H::*)()>(&H::PlayOneShot))
            .add("Stop", &H::Stop)
            .add("Pause", &H::Pause)
            .add("UnPause", &H::UnPause);
    return &table;
}

}  // namespace Trelvik::Audio
