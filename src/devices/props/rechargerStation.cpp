/*
 * Heals the player in its trigger through a cycle kept in three flags. `inside` follows the
 * trigger, `healing` lets update add health and energy each frame, and `fullyHealed` marks a
 * finished cycle, which blocks another until update finds something missing and enables the button
 * again. update also plays the animation backwards once a cycle has ended.
 */
#include "src/devices/props/rechargerStation.h"

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/powers/energyPowers/otherPowers.h"

void rechargerStation::start() {
    if (!mainAudioSource) mainAudioSource = sceneObject().getComponent<AudioSource>();
    if (AudioSource* s = mainAudioSource.get()) s->setClip(sound.get());
    soundAudioElement.clip = sound;
    // Copied only after the source has been looked up, so the element does not keep an empty
    // reference.
    soundAudioElement.audioSource = mainAudioSource;
    if (!buttonCollider && button) buttonCollider = button->getComponent<Collider>();
    // The button starts disabled; update enables it when a player inside lacks health or energy.
    if (Collider* c = buttonCollider.get()) c->setEnabled(false);
    if (!mainAnimation) mainAnimation = sceneObject().getComponent<engine::Animation>();
}

void rechargerStation::onTriggerEnter(Collider& other) {
    SceneObject& object = other.sceneObject();
    if (object.tag() != "Player") return;
    // These references are kept after the player leaves; `inside` is what tells whether he is
    // still there.
    player = &object;
    powerManager = object.getComponent<otherPowers>();
    currentHealth = object.getComponent<health>();
    inside = true;
}

void rechargerStation::onTriggerExit(Collider& other) {
    if (other.sceneObject().tag() != "Player") return;
    inside = false;
    // Leaving early also sets `fullyHealed`, which here means only that the cycle is over. It lets
    // the animation run back, and update clears it when a player who still lacks something is
    // inside.
    if (healing) stopHeal();
}

void rechargerStation::healPlayer() {
    if (!inside || fullyHealed) return;
    healing = true;
    playingAnimationForward = true;
    if (engine::Animation* anim = mainAnimation.get())
        if (engine::AnimationState* state = anim->state(animationName)) {
            state->speed = 1;
            anim->play(animationName);
        }
    if (AudioSource* s = mainAudioSource.get()) s->loop = true;
    Trelvik::Audio::AudioPlayer::Play(&soundAudioElement, &sceneObject());
    // Prevents a second press during healing. update also relies on the disabled state to know
    // that the button must be offered again.
    if (Collider* c = buttonCollider.get()) c->setEnabled(false);
}

void rechargerStation::stopHeal() {
    healing = false;
    fullyHealed = true;
    // Only the looping is ended; the sound is not stopped here.
    if (AudioSource* s = mainAudioSource.get()) s->loop = false;
}

void rechargerStation::readAmounts() {
    SceneObject* p = player.get();
    healthAmount = applyDamage::getCurrentHealthAmount(p);
    maxHealthAmount = applyDamage::getMaxHealthAmount(p);
    otherPowers* powers = powerManager.get();
    powerAmount = powers ? powers->getCurrentEnergyAmount() : 0;
    // Without a powers component both amounts are 0, which counts as full, so health alone decides
    // when healing ends.
    maxPowerAmount = powers ? powers->getMaxEnergyAmount() : 0;
}

void rechargerStation::update() {
    if (healing && !fullyHealed) {
        readAmounts();
        // Both tests use the amounts read before this frame's gain, so healing ends on the frame
        // after the last one is filled.
        const bool healthFull = healthAmount >= maxHealthAmount;
        const bool energyFull = powerAmount >= maxPowerAmount;
        if (!healthFull)
            if (health* h = currentHealth.get()) h->getHealth(Time::deltaTime() * healSpeed);
        if (!energyFull)
            if (otherPowers* powers = powerManager.get())
                powers->getEnergy(Time::deltaTime() * healSpeed);
        if (healthFull && energyFull) stopHeal();
    }
    Collider* buttonTrigger = buttonCollider.get();
    // The amounts are read only while the button is disabled, so this check stops once the button
    // has been enabled.
    if (inside && !healing && buttonTrigger && !buttonTrigger->enabled()) {
        readAmounts();
        if (healthAmount < maxHealthAmount || powerAmount < maxPowerAmount) {
            fullyHealed = false;
            buttonTrigger->setEnabled(true);
        }
    }
    engine::Animation* anim = mainAnimation.get();
    // Waits for the forward run to finish, even if healing ended sooner, so the animation does not
    // jump.
    if (anim && playingAnimationForward && fullyHealed && !anim->isPlaying(animationName))
        if (engine::AnimationState* state = anim->state(animationName)) {
            state->speed = -1;
            // Played at speed -1, the clip has to start from its end to run back to its beginning.
            state->time = state->length();
            anim->play(animationName);
            playingAnimationForward = false;
        }
}

const engine::MessageTable* rechargerStation::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                  .add("healPlayer", &rechargerStation::healPlayer)
                                                  .add("stopHeal", &rechargerStation::stopHeal);
    return &table;
}
