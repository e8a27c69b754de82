/*
 * Holds caught projectiles in one list until they are returned or destroyed, and keeps the
 * surface's on/off state and health. Whatever empties the list swaps it into a local one first, so
 * a projectile that calls back in meets an empty list and not one being walked. The active state
 * can be set directly, for a limited time, or by health running out or being restored. A direct or
 * timed request first cancels a pending timed change.
 */
#include "src/combat/projectiles/armorSurfaceSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/combat/projectiles/projectileSystem.h"

// An owner assigned before this runs is kept; otherwise the surface's own object stands in.
void armorSurfaceSystem::start() {
    if (!armorOwner) armorOwner = &sceneObject();
}

void armorSurfaceSystem::addProjectile(projectileSystem* projectile) {
    if (!projectile) return;
    // A projectile already on the list is not stored twice, but the contact event below still
    // fires for it.
    const bool stored =
        std::any_of(projectilesStored.begin(), projectilesStored.end(),
                    [&](const Ref<projectileSystem>& p) { return p.get() == projectile; });
    if (!stored) projectilesStored.emplace_back(projectile);
    // Fired after storing, so a handler that throws the projectiles back finds this one too.
    if (returnProjectilesOnContact) eventToReturnProjectilesOnContact.invoke();
}

void armorSurfaceSystem::throwProjectilesStored(Vector3 throwDirection) {
    // Taken out first: throwing may lead back here.
    std::vector<Ref<projectileSystem>> thrown;
    thrown.swap(projectilesStored);
    for (const Ref<projectileSystem>& p : thrown)
        if (projectileSystem* projectile = p.get())
            projectile->returnBullet(throwDirection, armorOwner.get(),
                                     !throwProjectilesToPreviousOwnerEnabled);
}

void armorSurfaceSystem::throwProjectilesStoredCheckingDirection(
    engine::Transform* playerTransform, engine::Transform* mainCameraTransform) {
    (void)mainCameraTransform;
    // Leaves before the event, so a deflection with nothing stored goes unannounced.
    if (projectilesStored.empty() || !playerTransform) return;
    if (useEventOnDeflectProjectilesActivated) eventOnDeflectProjectilesActivated.invoke();
    std::vector<Ref<projectileSystem>> thrown;
    thrown.swap(projectilesStored);
    const Vector3 holder = playerTransform->position();
    // A point one unit above and one ahead of the holder: from (0,0,0), with up (0,1,0) and
    // forward (0,0,1), it is (0,1,1).
    const Vector3 front = holder + playerTransform->up() + playerTransform->forward();
    for (const Ref<projectileSystem>& p : thrown) {
        projectileSystem* projectile = p.get();
        if (!projectile) continue;
        const Vector3 toHolder = (holder - projectile->transform().position()).normalized();
        // Measured from the holder's forward to the line from projectile to holder: about a half
        // turn for a projectile straight ahead, near zero for one behind. The sign is dropped
        // below, so left and right count alike.
        const float angle =
            Vector3::signedAngle(playerTransform->forward(), toHolder, playerTransform->up());
        const bool ignoreOwner = useMinAngleToReturnProjectileToOwner &&
                                 std::fabs(angle) > minAngleToReturnProjectileToOwner;
        // Layer and tags are replaced before returnBullet, so they are in place when it runs.
        if (useNewDamageLayerOnReturnProjectiles)
            projectile->setTargetToDamageLayer(newDamageLayerOnReturnProjectiles);
        if (setUseCustomIgnoreTagsOnReturnProjectilesState)
            projectile->setUseCustomIgnoreTags(useCustomIgnoreTagsOnReturnProjectilesState,
                                               customTagsToIgnoreOnReturnProjectilesList);
        projectile->returnBullet(front, armorOwner.get(), ignoreOwner);
    }
}

void armorSurfaceSystem::destroyProjetilesOnShield() {
    std::vector<Ref<projectileSystem>> stored;
    stored.swap(projectilesStored);
    for (const Ref<projectileSystem>& p : stored)
        if (projectileSystem* projectile = p.get()) projectile->destroyProjectile();
}

// Looks for a live reference, as the list may still hold projectiles that no longer exist.
bool armorSurfaceSystem::thereAreProjectilesStored() const {
    return std::any_of(projectilesStored.begin(), projectilesStored.end(),
                       [](const Ref<projectileSystem>& p) { return p.get() != nullptr; });
}

void armorSurfaceSystem::setArmorActiveState(bool state) {
    armorActive = state;
    // Otherwise a timed change still waiting would overwrite this state when its delay ended.
    stopSetArmorSurfaceStateAfterDelayCoroutine();
}

void armorSurfaceSystem::setEnableArmorSurfaceStateWithDuration(float delayDuration,
                                                                bool stateBeforeDelay,
                                                                bool stateAfterDelay) {
    stopSetArmorSurfaceStateAfterDelayCoroutine();
    // On an inactive object the request is dropped and armorActive keeps its value, though the
    // earlier timed change is already cancelled.
    if (!sceneObject().activeInHierarchy()) return;
    armorSurfaceStateChangeCoroutine =
        startTask(setArmorStateAfterDelay(delayDuration, stateBeforeDelay, stateAfterDelay));
}

// With a delay of 2, true before and false after, the surface is on for two seconds and then off.
engine::Task armorSurfaceSystem::setArmorStateAfterDelay(float delayDuration, bool stateBeforeDelay,
                                                         bool stateAfterDelay) {
    changeArmorActiveStateCoroutineActive = true;
    armorActive = stateBeforeDelay;
    co_await engine::waitForSeconds(delayDuration);
    armorActive = stateAfterDelay;
    changeArmorActiveStateCoroutineActive = false;
}

void armorSurfaceSystem::stopSetArmorSurfaceStateAfterDelayCoroutine() {
    stopTask(armorSurfaceStateChangeCoroutine);
    // A task stopped during its wait does not reach its own last line, so the flag is cleared
    // here.
    changeArmorActiveStateCoroutineActive = false;
}

void armorSurfaceSystem::setTriggerScaleValues(Vector3 center, Vector3 size) {
    if (BoxCollider* box = mainCollider.get()) {
        box->setCenter(center);
        box->setSize(size);
    }
}

void armorSurfaceSystem::setArmorDamage(float amount) {
    if (!useArmorHealthAmount) return;
    armorHealthAmount -= amount;
    // Health 10 with damage 15 gives -5, stored as 0. The hit that empties the armor raises the
    // empty event, not the damaged one.
    if (armorHealthAmount <= 0) {
        armorHealthAmount = 0;
        if (disableArmorOnEmptyHealth) armorActive = false;
        if (useEventOnArmorHealthEmpty) eventOnArmorHealthEmpty.invoke();
    } else if (useEventOnArmorHealthDamaged) {
        eventOnArmorHealthDamaged.invoke();
    }
}

void armorSurfaceSystem::addArmorHealth(float amount) {
    if (!useArmorHealthAmount) return;
    // With a maximum of 100, 90 plus 30 ends at 100. The maximum must not be negative, since
    // std::clamp needs ordered bounds.
    armorHealthAmount = std::clamp(armorHealthAmount + amount, 0.0f, maxArmorHealthAmount);
    // Any health left switches the surface on, even if something other than damage had turned it
    // off.
    if (armorHealthAmount > 0) armorActive = true;
}
