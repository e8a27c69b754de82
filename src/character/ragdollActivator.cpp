#include "src/character/ragdollActivator.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace {

template <typename T>
T* inUse(const Ref<T>& current, const Ref<T>& main) {
    T* value = current.get();
    return value ? value : main.get();
}

}  // namespace

void ragdollActivator::disabledCheckGetUpPaused() {
    checkGetUpPaused = false;
}

void ragdollActivator::setCharacterBodyParentOut() {
    if (SceneObject* body = inUse(currentCharacterBody, characterBody))
        body->transform().setParent(nullptr);
}

void ragdollActivator::setCharacterBodyActiveState(bool state) {
    SceneObject* body = characterBody.get();
    if (body && body->activeSelf() != state) body->setActive(state);
}

void ragdollActivator::pushCharacter(Vector3 direction) {
    Rigidbody* hips = hipsRigidbody.get();
    if (!hips) return;
    damagePos = hips->position();
    damageDirection = direction;
    damageToFall();
}

// The limp body, its forces and the get-up timer belong to the ragdoll itself; the fall is
// recorded as the character's condition.
void ragdollActivator::damageToFall() {
    if (playerState == healthState::dead) return;
    playerState = healthState::fallen;
}

void ragdollActivator::setModelAndSkeletonParentInsideCharacter() {
    if (playerState != healthState::dead && playerState != healthState::fallen) return;
    SceneObject* body = inUse(currentCharacterBody, characterBody);
    Transform* centre = playerCOM.get();
    if (!body || !centre || body->transform().parent() == centre) return;
    body->transform().setParent(centre);
    Transform* hips = inUse(currentRootMotion, rootMotion);
    if (SceneObject* skeletonObject = skeleton.get(); hips && skeletonObject)
        hips->setParent(&skeletonObject->transform());
}
