/*
 * Carries out each operation by switching on the element's play method. For engine audio the
 * source is first resolved and cached in the element, then driven directly. For the external
 * method the call is handed to the player found through the audio manager, and no source is
 * resolved. The class keeps no state of its own: what is remembered between calls lives in the
 * element.
 */
#include "src/core/audio/AudioPlayer.h"

#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "src/core/audio/AudioElement.h"
#include "src/core/audio/AudioManager.h"
#include "src/core/audio/IExternalAudioPlayer.h"

namespace Trelvik::Audio {

namespace {

// The external player is looked up at each call, so one plugged in later is found.
IExternalAudioPlayer* externalPlayer() {
    // Either step can come up empty: no manager in the scene, or a manager whose object has no
    // external player.
    AudioManager* manager = AudioManager::Instance();
    return manager ? manager->GetExternalAudioPlayer() : nullptr;
}

// The element's engine source, after resolving it; null when there is none.
AudioSource* engineSource(AudioElement* audioElement, SceneObject* gameObject) {
    // Callers check the element for null first, because it is dereferenced right after this call.
    AudioPlayer::GetComponentAudioSourceIfNull(audioElement, gameObject);
    return audioElement->audioSource.get();
}

}  // namespace

void AudioPlayer::GetComponentAudioSourceIfNull(AudioElement* audioElement,
                                                SceneObject* gameObject) {
    // Once marked as assigned, the object is not searched again, even if the source has become
    // null since.
    if (!audioElement || audioElement->audioSourceAssigned) return;
    if (audioElement->audioSource) {
        audioElement->audioSourceAssigned = true;
        return;
    }
    // A failed search leaves the element unassigned, so the next call searches again and finds a
    // source added in the meantime.
    AudioSource* found = gameObject ? gameObject->getComponent<AudioSource>() : nullptr;
    audioElement->audioSource = found;
    audioElement->audioSourceAssigned = found != nullptr;
}

void AudioPlayer::Play(AudioElement* audioElement, SceneObject* gameObject) {
    if (!audioElement) return;
    switch (audioElement->audioPlayMethod) {
        case AudioPlayMethod::EngineAudio:
            if (AudioSource* source = engineSource(audioElement, gameObject)) {
                // The clip is set even on a disabled source, which then holds it without playing.
                if (AudioClip* clip = audioElement->clip.get()) source->setClip(clip);
                if (source->enabled()) source->play();
            }
            break;
        case AudioPlayMethod::External:
            if (IExternalAudioPlayer* player = externalPlayer())
                player->Play(audioElement, gameObject);
            break;
        case AudioPlayMethod::None:
            break;
    }
}

void AudioPlayer::PlayOneShot(AudioElement* audioElement, SceneObject* gameObject,
                              float volumeScale) {
    if (!audioElement) return;
    switch (audioElement->audioPlayMethod) {
        case AudioPlayMethod::EngineAudio:
            if (AudioSource* source = engineSource(audioElement, gameObject)) {
                AudioClip* clip = audioElement->clip.get();
                // The element's own clip is required here: unlike Play, there is no falling back
                // to the clip already on the source, and the source's clip is not replaced.
                if (clip && source->enabled()) source->playOneShot(clip, volumeScale);
            }
            break;
        case AudioPlayMethod::External:
            if (IExternalAudioPlayer* player = externalPlayer())
                player->PlayOneShot(audioElement, gameObject, volumeScale);
            break;
        case AudioPlayMethod::None:
            break;
    }
}

void AudioPlayer::Stop(AudioElement* audioElement, SceneObject* gameObject) {
    if (!audioElement) return;
    switch (audioElement->audioPlayMethod) {
        case AudioPlayMethod::EngineAudio:
            // Resolving happens here too, so stopping an element that has not yet played can act
            // on the object's source.
            if (AudioSource* source = engineSource(audioElement, gameObject)) source->stop();
            break;
        case AudioPlayMethod::External:
            if (IExternalAudioPlayer* player = externalPlayer())
                player->Stop(audioElement, gameObject);
            break;
        case AudioPlayMethod::None:
            break;
    }
}

void AudioPlayer::Pause(AudioElement* audioElement, SceneObject* gameObject) {
    if (!audioElement) return;
    switch (audioElement->audioPlayMethod) {
        case AudioPlayMethod::EngineAudio:
            // Only the source is paused; the element keeps no record of it, so other users of the
            // same source are affected as well.
            if (AudioSource* source = engineSource(audioElement, gameObject)) source->pause();
            break;
        case AudioPlayMethod::External:
            if (IExternalAudioPlayer* player = externalPlayer())
                player->Pause(audioElement, gameObject);
            break;
        case AudioPlayMethod::None:
            break;
    }
}

void AudioPlayer::UnPause(AudioElement* audioElement, SceneObject* gameObject) {
    if (!audioElement) return;
    switch (audioElement->audioPlayMethod) {
        case AudioPlayMethod::EngineAudio:
            // Does not set the element's clip, so it continues with whatever the source holds.
            if (AudioSource* source = engineSource(audioElement, gameObject)) source->unPause();
            break;
        case AudioPlayMethod::External:
            if (IExternalAudioPlayer* player = externalPlayer())
                player->UnPause(audioElement, gameObject);
            break;
        case AudioPlayMethod::None:
            break;
    }
}

}  // namespace Trelvik::Audio
