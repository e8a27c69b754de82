/*
 * Switches a body on and off and forwards animation values to the animator it was given. A state
 * change runs in a fixed order: the active flag, the plain events, the events that carry the
 * character object, then the meshes, so listeners run before the meshes change. The animator
 * writers do nothing while mainAnimator is empty.
 */
#include "src/character/states/customCharacterControllerBase.h"

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

// A body with characterControllerEnabled off ignores the call: no event fires, and its flag and
// meshes stay as they are.
void customCharacterControllerBase::setCharacterControllerActiveState(bool state) {
    if (!characterControllerEnabled) return;
    characterControllerActive = state;
    if (useEventsOnStateChange) {
        if (state)
            eventOnCharacterControllerActivated.invoke();
        else
            eventOnCharacterControllerDeactivated.invoke();
    }
    if (useEventToSendCharacterObjectOnStart) {
        // May be null, and listeners then receive null.
        SceneObject* body = characterGameObject.get();
        if (state)
            eventToSendCharacterObjectOnStart.invoke(body);
        else
            eventToSendCharacterObjectOnEnd.invoke(body);
    }
    enableOrDisableCharacterMeshesList(state);
}

// Compares with activeSelf first, so objects already in the wanted state get no call. Empty slots
// are skipped.
void customCharacterControllerBase::enableOrDisableCharacterMeshesList(bool state) {
    for (const Ref<SceneObject>& mesh : characterMeshesList)
        if (SceneObject* o = mesh.get(); o && o->activeSelf() != state) o->setActive(state);
}

void customCharacterControllerBase::updateAnimatorFloatValue(int hash, float value) {
    if (engine::Animator* a = mainAnimator.get()) a->setFloat(hash, value);
}

// A damped write: one call moves the parameter part of the way to the value, so it is meant to be
// repeated each step.
void customCharacterControllerBase::updateAnimatorFloatValueLerping(int hash, float value,
                                                                    float dampTime,
                                                                    float deltaTime) {
    if (engine::Animator* a = mainAnimator.get()) a->setFloat(hash, value, dampTime, deltaTime);
}

void customCharacterControllerBase::updateAnimatorIntegerValue(int hash, int value) {
    if (engine::Animator* a = mainAnimator.get()) a->setInteger(hash, value);
}

void customCharacterControllerBase::updateAnimatorBoolValue(int hash, bool value) {
    if (engine::Animator* a = mainAnimator.get()) a->setBool(hash, value);
}

void customCharacterControllerBase::setPlayerControllerTransform(Transform* newTransform) {
    playerControllerTransform = newTransform;
}

void customCharacterControllerBase::setCharacterTransform(Transform* newTransform) {
    characterTransform = newTransform;
}
