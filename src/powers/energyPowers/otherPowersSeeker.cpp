// The target of a seeker shot: the closest living object of the power's tags that the shot can
// see (and, when asked, that is on screen), looked for at the moment of the shot.
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"

SceneObject* otherPowers::setSeekerProjectileInfo() {
    const Powers* power = getCurrentPower();
    engine::Transform* shootPoint = shootsettings.shootZone.get();
    if (!power || !shootPoint) return nullptr;
    if (!mainCamera)
        if (playerCamera* rig = playerCameraManager.get()) {
            mainCamera = rig->getMainCamera();
            usingScreenSpaceCamera = rig->usingScreenSpaceCamera;
        }
    const LayerMask sight =
        weaponsManager ? weaponsManager->targetToDamageLayer : shootsettings.targetToDamageLayer;
    return applyDamage::setSeekerProjectileInfo(
        shootPoint->position(), power->tagToLocate, usingScreenSpaceCamera,
        power->targetOnScreenForSeeker, mainCamera.get(), sight, transform().position(), true,
        playerCollider.get());
}
