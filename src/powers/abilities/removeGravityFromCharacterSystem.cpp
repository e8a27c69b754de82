/*
 * Runs one throw as a frame-by-frame task: it switches gravity off on the ragdoll's parts, gives
 * them a shared velocity, spins the hips, waits out the duration and switches gravity back on.
 * currentPush carries the velocity from the first push through the optional fade. The message
 * table lets activateRemoveGravity be called by name.
 */
#include "src/powers/abilities/removeGravityFromCharacterSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/character/ragdoll/ragdollActivator.h"

const engine::MessageTable* removeGravityFromCharacterSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateRemoveGravity", &removeGravityFromCharacterSystem::activateRemoveGravity);
    return &table;
}

void removeGravityFromCharacterSystem::activateRemoveGravity() {
    // Two running tasks would both write currentPush and the part velocities, and the older one
    // would restore gravity in the middle of the newer throw.
    stopTask(removeGravityCoroutine);
    removeGravityCoroutine = startTask(removeGravityTask());
}

void removeGravityFromCharacterSystem::setPartsGravity(bool state) {
    if (const ragdollActivator* ragdoll = mainRagdollActivator.get())
        for (const Ref<Rigidbody>& part : ragdoll->getBodyRigidbodyList())
            if (Rigidbody* body = part.get()) body->setUseGravity(state);
}

void removeGravityFromCharacterSystem::setPartsVelocity(Vector3 velocity) {
    if (const ragdollActivator* ragdoll = mainRagdollActivator.get())
        for (const Ref<Rigidbody>& part : ragdoll->getBodyRigidbodyList())
            if (Rigidbody* body = part.get()) body->setVelocity(velocity);
}

engine::Task removeGravityFromCharacterSystem::removeGravityTask() {
    ragdollActivator* ragdoll = mainRagdollActivator.get();
    const Transform* character = characterTransform.get();
    if (!ragdoll || !character) co_return;
    ragdoll->pushCharacterWithoutForceXAmountOfTime(removeGravityDuration);
    setPartsGravity(false);
    // The push follows the character's own up axis, so a leaning character is thrown along its
    // lean. It is set as a velocity, which replaces the parts' earlier motion and acts alike on
    // light and heavy parts.
    currentPush = character->up() * extraGravityForce;
    setPartsVelocity(currentPush);
    if (Rigidbody* hips = ragdoll->getHipsRigidbody()) {
        hips->addRelativeTorque(character->forward() * extraTorqueForce, torqueForceMode);
        hips->addRelativeTorque(character->right() * extraTorqueForce, torqueForceMode);
    }
    float timer = 0;
    bool fading = false;
    bool finished = false;
    while (!finished) {
        timer += engine::Time::deltaTime();
        if (pauseExtraForceAfterDelay) {
            // Velocities are rewritten only during the fade; before it the parts move freely after
            // the first push. At a length of 0.05 or less the writing ends.
            if (fading && currentPush.magnitude() > 0.05f) {
                currentPush = Vector3::moveTowards(currentPush, Vector3::zero(),
                                                   timer * pauseExtraForceSpeed);
                setPartsVelocity(currentPush);
            }
            // The fading starts on the frame after the delay is reached.
            if (timer >= pauseExtraForceDelay) fading = true;
        }
        // Tested before the wait, so gravity returns one frame after the limit is reached, and a
        // duration of 0 still gives one frame without it.
        if (timer >= removeGravityDuration) finished = true;
        co_await engine::nextFrame();
    }
    setPartsGravity(true);
}
