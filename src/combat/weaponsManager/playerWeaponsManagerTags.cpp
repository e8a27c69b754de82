// Firing by what the camera rests on: automatic fire while the view ray rests on a target of a
// listed tag, and no fire while it rests on an object not to shoot at.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Casts a ray from the main camera along its view and turns what it hits into two decisions:
// whether automatic fire is active and whether shooting is blocked. Both checks work on the
// current firearm's settings, share the `hit` result and prefer the character or vehicle that owns
// the hit collider over the collider's own object. Each remembers its previous state, so an
// unchanged view does not repeat the switch.
bool listed(const std::vector<std::string>& tags, const SceneObject& object) {
    return std::find(tags.begin(), tags.end(), object.tag()) != tags.end();
}

}  // namespace

void playerWeaponsManager::checkAutoShootOnTag() {
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    const Transform* view = mainCameraTransform.get();
    // Without the weapon's permission, a firearm or a camera there is nothing to decide, and fire
    // already started by a tag has to be released.
    if (!currentWeaponCanAutoShootOnTag || !firearm || !view) {
        resetAutoShootValues();
        return;
    }
    const weaponInfo& w = firearm->weaponSettings;
    if (!engine::Physics::raycast(view->position(), view->forward(), hit, w.maxDistanceToRaycast,
                                  w.layerToAutoShoot.value) ||
        !hit.collider) {
        resetAutoShootValues();
        return;
    }
    SceneObject* detected = &hit.collider->sceneObject();
    currentTargetDetectedOnAutoShootOnTag = detected;
    // Resting on the same object keeps the decision taken when the ray reached it.
    if (previousTargetDetectedOnAutoShootOnTag &&
        previousTargetDetectedOnAutoShootOnTag.get() == detected)
        return;
    previousTargetDetectedOnAutoShootOnTag = detected;
    SceneObject* owner = applyDamage::getCharacterOrVehicle(detected);
    // A hit on a limb is judged by its owner's tag and layer; an object without an owner is judged
    // by its own.
    const SceneObject& tested = owner ? *owner : *detected;
    autoShootOnTagActive = listed(w.autoShootTagList, tested) ||
                           (w.shootAtLayerToo && w.layerToAutoShoot.contains(tested.layer()));
}

// Does nothing while automatic fire is off, so a ray that misses does not release a shot the
// player fires by hand.
void playerWeaponsManager::resetAutoShootValues() {
    if (!autoShootOnTagActive) return;
    if (usingDualWeapon)
        shootDualWeapon(false, false, true);
    else
        shootWeapon(false);
    previousTargetDetectedOnAutoShootOnTag = nullptr;
    currentTargetDetectedOnAutoShootOnTag = nullptr;
    autoShootOnTagActive = false;
}

void playerWeaponsManager::checkAvoidShootOnTag() {
    if (!currentWeaponCanWeaponAvoidShootAtTag) {
        // Lifts a block left over from a weapon that had this check; otherwise shooting would stay
        // disabled after changing to one that lacks it.
        if (avoidShootCurrentlyActive) {
            avoidShootCurrentlyActive = avoidShootPreviouslyActive = false;
            shootWeaponEnabled = true;
        }
        return;
    }
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    const Transform* view = mainCameraTransform.get();
    bool suppressed = false;
    const bool aimedOrFirstPerson =
        (aimingInThirdPerson && carryingWeaponInThirdPerson) || carryingWeaponInFirstPerson;
    if (firearm && view && aimedOrFirstPerson) {
        const weaponInfo& w = firearm->weaponSettings;
        if (engine::Physics::raycast(view->position(), view->forward(), hit,
                                     w.avoidShootMaxDistanceToRaycast, w.layertToAvoidShoot.value) &&
            hit.collider) {
            SceneObject& detected = hit.collider->sceneObject();
            SceneObject* owner = applyDamage::getCharacterOrVehicle(&detected);
            // The player's own body does not count as an owner; such a hit is judged by the object
            // itself.
            if (owner && owner != &sceneObject())
                suppressed = listed(w.avoidShootTagList, *owner);
            else
                suppressed = listed(w.avoidShootTagList, detected) ||
                             (w.avoidShootAtLayerToo && w.layerToAutoShoot.contains(detected.layer()));
        }
    }
    avoidShootCurrentlyActive = suppressed;
    // Acts only on a change, so between changes other code can set `shootWeaponEnabled` without
    // being overwritten. Going from false to true disables shooting once; going back enables it
    // once.
    if (avoidShootCurrentlyActive == avoidShootPreviouslyActive) return;
    avoidShootPreviouslyActive = avoidShootCurrentlyActive;
    shootWeaponEnabled = !avoidShootCurrentlyActive;
    if (firearm && firearm->weaponSettings.useLowerPositionOnAvoidShoot)
        carryWeaponInLowerPositionActive = avoidShootCurrentlyActive;
}
