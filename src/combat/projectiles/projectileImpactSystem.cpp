/*
 * Moves the impact object to the point of impact, sets its removal time from the length of the
 * clip, makes sure it is active and plays the sound through its own audio source.
 */
#include "src/combat/projectiles/projectileImpactSystem.h"

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/damage/decalManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/behaviours/lifetime/destroyGameObject.h"
#include "src/core/utils/QRN_Utils.h"

void projectileImpactSystem::activateImpactElements(Vector3 position,
                                                    Trelvik::Audio::AudioElement& sound) {
    transform().setPosition(position);
    // The element comes in by reference, so the caller's own record keeps this source after the
    // call.
    if (AudioSource* source = mainAudioSource.get()) sound.audioSource = source;
    destroyGameObject* remover = mainDestroyGameObject.get();
    // The extra 0.2 s lets the sound ring out before removal: a clip of 1.5 s gives a timer of 1.7
    // s. Without a clip the timer keeps its value.
    if (remover && sound.clip) remover->timer = sound.clip->length() + 0.2f;
    if (sceneObject().activeSelf()) {
        if (remover) remover->checkToDestroyObjectInTime(false);
    } else {
        sceneObject().setActive(true);
    }
    QRN_Utils::checkAudioSourcePitch(mainAudioSource.get());
    Trelvik::Audio::AudioPlayer::Play(&sound, &sceneObject());
    decalManager::setImpactSoundParent(&transform());
}

void projectileImpactSystem::setSendObjectToPoolSystemToDisableState(bool state) {
    if (destroyGameObject* remover = mainDestroyGameObject.get())
        remover->setSendObjectToPoolSystemToDisableState(state);
}

void projectileImpactSystem::changeDestroyForSetActiveFunction(bool state) {
    if (destroyGameObject* remover = mainDestroyGameObject.get())
        remover->changeDestroyForSetActiveFunction(state);
}
