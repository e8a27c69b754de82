// What a dying character's weapons manager stops: nothing it started keeps running (a message
// left on screen, a zoom, a held trigger firing on) while the body falls.
#include "src/combat/playerWeaponsManager.h"

void playerWeaponsManager::stopAllCoroutinesOnDeath() {
    stopShowObjectMessageCoroutine();
    stopChangeWeaponsCameraFovCoroutine();
    stopTask(disableWeaponsHUDCoroutine);
    stopSetExtraRotationCoroutine();
    stopUpdateHoldShootWeaponCoroutine();
    stopTask(holdShootRightWeaponCoroutine);
    stopTask(holdShootLeftWeaponCoroutine);
    holdShootActive = false;
    holdRightShootActive = false;
    holdLeftShootActive = false;
}
