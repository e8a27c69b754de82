/*
 * Forwards each operation to AudioPlayer with the referenced holder's element and scene object,
 * without going through the holder's own methods. The holder is read again at each call, so a
 * changed reference takes effect at once. Because the element itself is shared, a source found
 * through this component is also the one the holder uses afterwards.
 */
#include "src/core/audio/AudioElementHolderPlayer.h"

#include "engine/core/messageTable.h"
#include "src/core/audio/AudioElementHolder.h"
#include "src/core/audio/AudioPlayer.h"

namespace Trelvik::Audio {

// Without a holder (unset or destroyed) every operation does nothing.
void AudioElementHolderPlayer::Play() {
    if (AudioElementHolder* holder = audioElementHolder.get())
        AudioPlayer::Play(&holder->audioElement, &holder->sceneObject());
}

void AudioElementHolderPlayer::PlayOneShot(float volumeScale) {
    if (AudioElementHolder* holder = audioElementHolder.get())
        AudioPlayer::PlayOneShot(&holder->audioElement, &holder->sceneObject(), volumeScale);
}

void AudioElementHolderPlayer::PlayOneShot() {
    // Goes through the overload with a volume, which also does the check for a missing holder.
    PlayOneShot(1.0f);
}

void AudioElementHolderPlayer::Stop() {
    if (AudioElementHolder* holder = audioElementHolder.get())
        AudioPlayer::Stop(&holder->audioElement, &holder->sceneObject());
}

void AudioElementHolderPlayer::Pause() {
    if (AudioElementHolder* holder = audioElementHolder.get())
        AudioPlayer::Pause(&holder->audioElement, &holder->sceneObject());
}

void AudioElementHolderPlayer::UnPause() {
    if (AudioElementHolder* holder = audioElementHolder.get())
        AudioPlayer::UnPause(&holder->audioElement, &holder->sceneObject());
}

const engine::MessageTable* AudioElementHolderPlayer::messageTable() const {
    using P = AudioElementHolderPlayer;
    // One table serves all instances; the cast selects the overload without an argument.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("Play", &P::Play)
            .add("PlayOneShot", static_cast<void (P::*)()>(&P::PlayOneShot))
            .add("Stop", &P::Stop)
            .add("Pause", &P::Pause)
            .add("UnPause", &P::UnPause);
    return &table;
}

}  // namespace Trelvik::Audio
