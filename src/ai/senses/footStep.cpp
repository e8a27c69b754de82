/*
 * Turns trigger contacts of one foot into steps. A contact must pass the foot's own flag, the
 * manager's flag, the layer and a minimum wait; then the manager is asked for a sound, which is
 * played at a random volume within volumeRange. Delayed switching runs as a task with one pending
 * change at a time.
 */
#include "src/ai/senses/footStep.h"

#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "src/ai/senses/footStepManager.h"
#include "src/character/controller/playerController.h"
#include "src/core/audio/AudioElement.h"
#include "src/core/audio/AudioPlayer.h"

using engine::Time;

void footStep::onTriggerEnter(engine::Collider& other) {
    checkStep(other.sceneObject());
}

bool footStep::checkStep(SceneObject& touched) {
    if (!footStepEnabled) return false;
    if (!playerControllerManagerAssigned && playerControllerManager)
        playerControllerManagerAssigned = true;
    // Read before the wait is chosen, so a change between walking and running already applies to
    // this contact.
    if (playerControllerManagerAssigned)
        if (const playerController* c = playerControllerManager.get()) running = c->running;
    footStepManager* manager = mainFootStepManager.get();
    if (!manager || !manager->stepsEnabled || !layer.contains(touched.layer())) return false;
    const float wait = running ? waitTimeBetwennRunSteps : waitTimeBetweenWalkSteps;
    // With the walk wait of 0.4 and a last step at 2.0, a contact at 2.3 is refused and one at 2.5
    // passes.
    if (!(Time::time() > lastTimeStep + wait)) return false;
    // Stamped before the sound is looked up, so a contact that yields no sound still uses up the
    // wait and returns true.
    lastTimeStep = Time::time();
    touching = true;
    currentSurface = &touched;
    soundEffect = manager->getSound(transform().position(), &touched, footSide);
    if (soundEffect && manager->soundsEnabled) {
        if (engine::AudioSource* source = audioSource.get()) soundEffect->audioSource = source;
        playSound(soundEffect);
    }
    return true;
}

void footStep::playSound(Trelvik::Audio::AudioElement* clip) {
    if (!clip) return;
    Trelvik::Audio::AudioPlayer::PlayOneShot(clip, &sceneObject(),
                                             engine::Random::range(volumeRange.x, volumeRange.y));
}

void footStep::setOriginalStepVolume() {
    if (const footStepManager* manager = mainFootStepManager.get())
        volumeRange = manager->feetVolumeRangeClamps;
}

void footStep::setFooStepStateWithDelay(bool state, float delayAmount) {
    // Drops a pending change, so that the latest request decides the flag.
    if (!delayCoroutine.empty()) stopTask(delayCoroutine);
    delayCoroutine = startTask(footStepStateWithDelay(state, delayAmount));
}

engine::Task footStep::footStepStateWithDelay(bool state, float delayAmount) {
    co_await engine::waitForSeconds(delayAmount);
    footStepEnabled = state;
}
