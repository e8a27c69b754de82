// A surface that catches deflectable projectiles (a shield, a raised melee shield, a blocking
// weapon): a trigger volume on the "Armor Surface" layer. Caught projectiles hang on it, paused,
// until its owner throws them back or destroys them. It may also stop projectiles that break
// through objects, by priority, and may have health of its own.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/combat/projectiles/projectileInfo.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class projectileSystem;

class armorSurfaceSystem : public engine::Behaviour {
  public:
    // addProjectile does not test this, so it is for the caller to ask isArmorEnabled first.
    bool armorActive = true;
    // Passed to returnBullet with each projectile thrown back.
    Ref<SceneObject> armorOwner;
    // This and the angle matter to throwProjectilesStoredCheckingDirection alone; when off, the
    // previous owner is not ignored there.
    bool useMinAngleToReturnProjectileToOwner = false;
    float minAngleToReturnProjectileToOwner = 0;
    // When off, setArmorDamage and addArmorHealth do nothing.
    bool useArmorHealthAmount = false;
    // Starts at zero, so unless it is filled the first damage counts as emptying it.
    float armorHealthAmount = 0;
    float maxArmorHealthAmount = 0;
    bool disableArmorOnEmptyHealth = false;
    // The surface just reports this and the priority through getters; it does not act on them
    // itself.
    bool blockProjectilesFromBreakingThroughSurfaceEnabled = false;
    int armorSurfacePriorityValue = -1;
    // Read by throwProjectilesStored; the direction-checking throw decides by angle instead.
    bool throwProjectilesToPreviousOwnerEnabled = true;
    bool useNewDamageLayerOnReturnProjectiles = false;
    LayerMask newDamageLayerOnReturnProjectiles;
    // Decides whether the tag setting is replaced at all; the next flag is the value handed over,
    // so replacing with false is possible.
    bool setUseCustomIgnoreTagsOnReturnProjectilesState = false;
    bool useCustomIgnoreTagsOnReturnProjectilesState = false;
    // Starts as an empty list rather than a null pointer.
    projectileInfo::StringList customTagsToIgnoreOnReturnProjectilesList =
        std::make_shared<std::vector<std::string>>();
    // References may outlive their projectiles, so each is checked before use.
    std::vector<Ref<projectileSystem>> projectilesStored;
    bool returnProjectilesOnContact = false;
    Event<> eventToReturnProjectilesOnContact;
    bool useEventOnDeflectProjectilesActivated = false;
    Event<> eventOnDeflectProjectilesActivated;
    bool useEventOnArmorHealthEmpty = false;
    Event<> eventOnArmorHealthEmpty;
    bool useEventOnArmorHealthDamaged = false;
    Event<> eventOnArmorHealthDamaged;
    Ref<BoxCollider> mainCollider;
    // Holds the one timed change that may be pending; a new request stops it first.
    engine::TaskHandle armorSurfaceStateChangeCoroutine;
    bool changeArmorActiveStateCoroutineActive = false;

    void start() override;

    void addProjectile(projectileSystem* projectile);
    void throwProjectilesStored(Vector3 throwDirection);
    void throwProjectilesStoredCheckingDirection(engine::Transform* playerTransform,
                                                 engine::Transform* mainCameraTransform);
    void destroyProjetilesOnShield();
    bool thereAreProjectilesStored() const;
    bool isArmorEnabled() const { return armorActive; }
    bool isBlockProjectilesFromBreakingThroughSurfaceEnabled() const {
        return blockProjectilesFromBreakingThroughSurfaceEnabled;
    }
    int getArmorSurfacePriorityValue() const { return armorSurfacePriorityValue; }
    bool isUseArmorHealthAmountEnabled() const { return useArmorHealthAmount; }
    // Replaces the owner for later throws. A null given after start is not filled in again.
    void setNewArmorOwner(SceneObject* owner) { armorOwner = owner; }
    void setArmorActiveState(bool state);
    void setEnableArmorSurfaceStateWithDuration(float delayDuration, bool stateBeforeDelay,
                                                bool stateAfterDelay);
    void stopSetArmorSurfaceStateAfterDelayCoroutine();
    void setTriggerScaleValues(Vector3 center, Vector3 size);
    void setArmorDamage(float amount);
    void addArmorHealth(float amount);

  private:
    // Started through setEnableArmorSurfaceStateWithDuration, which keeps the handle needed to
    // cancel it.
    engine::Task setArmorStateAfterDelay(float delayDuration, bool stateBeforeDelay,
                                         bool stateAfterDelay);
};
