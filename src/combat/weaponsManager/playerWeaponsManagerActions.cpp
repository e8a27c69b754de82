// What the weapons manager answers and does for a character's other parts: whether a weapon
// fires, the last fire time and the held weapon's head look for the IK hub.
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

bool playerWeaponsManager::isCharacterShooting() const {
    if (usingDualWeapon) return shootingRightWeapon || shootingLeftWeapon;
    return shootingActive;
}

void playerWeaponsManager::setLastTimeFired() {
    lastTimeFired = engine::Time::time();
    if (playerController* controller = playerControllerManager.get())
        controller->setLastTimeFiring();
}

namespace {

// The weapon whose head look counts: the selected one, or the right one in dual use.
const IKWeaponSystem* headLookWeapon(bool dual, const Ref<IKWeaponSystem>& single,
                                     const Ref<IKWeaponSystem>& right) {
    return dual ? right.get() : single.get();
}

}  // namespace

bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() const {
    const IKWeaponSystem* weapon =
        headLookWeapon(usingDualWeapon, currentIKWeapon, currentRightIKWeapon);
    return weapon && weapon->headLookWhenAiming;
}

float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() const {
    const IKWeaponSystem* weapon =
        headLookWeapon(usingDualWeapon, currentIKWeapon, currentRightIKWeapon);
    return weapon ? weapon->headLookSpeed : 0.0f;
}

Vector3 playerWeaponsManager::getCurrentHeadLookTargetPosition() const {
    const IKWeaponSystem* weapon =
        headLookWeapon(usingDualWeapon, currentIKWeapon, currentRightIKWeapon);
    if (!weapon) return Vector3::zero();
    const Transform* target = weapon->currentHeadLookTarget ? weapon->currentHeadLookTarget.get()
                                                            : weapon->headLookTarget.get();
    return target ? target->position() : Vector3::zero();
}
