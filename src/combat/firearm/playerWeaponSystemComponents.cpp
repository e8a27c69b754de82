// The firearm's wiring to the character that carries it: the held weapon, its weapons manager,
// the manager's camera and colliders, and the weapon object's own sound source, clip player and
// launch preview. It runs when a weapon joins a character's list, also for a weapon made from a
// template while the game runs, whose copied references still point at the template's owner.
#include "engine/animation/animation.h"
#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

void playerWeaponSystem::getWeaponComponents() {
    // The held weapon sits on the parent object (or, for a one-object weapon, on this one).
    IKWeaponSystem* held = nullptr;
    if (Transform* parent = transform().parent())
        held = parent->sceneObject().getComponent<IKWeaponSystem>();
    if (!held) held = sceneObject().getComponentInParent<IKWeaponSystem>(true);
    if (held) IKWeaponManager = held;
    IKWeaponManagerLocated = static_cast<bool>(IKWeaponManager);

    if (IKWeaponManager && IKWeaponManager->weaponsManager)
        weaponsManager = IKWeaponManager->weaponsManager;
    weaponsManagerLocated = static_cast<bool>(weaponsManager);

    // What belongs to the character comes from its manager, so nothing of another owner stays.
    if (playerWeaponsManager* manager = weaponsManager.get()) {
        engine::Camera* lens = manager->getMainCamera();
        mainCamera = lens;
        Transform* view = manager->getMainCameraTransform();
        if (!view && lens) view = &lens->transform();
        mainCameraTransform = view;
        playerCollider = manager->mainCollider.get();
        FBAWeaponCollider = manager->getExtraColliderOnFireWeaponOnFBA();
        headColliderOnFBA = manager->getHeadColliderOnFBA();
    }
    mainCameraLocated = static_cast<bool>(mainCamera);
    mainCameraTransformLocated = static_cast<bool>(mainCameraTransform);
    playerColliderLocated = static_cast<bool>(playerCollider);
    FBAWeaponColliderLocated = static_cast<bool>(FBAWeaponCollider);
    headColliderOnFBALocated = static_cast<bool>(headColliderOnFBA);

    // The weapon object's own parts; a part it lacks keeps what the weapon was given.
    if (auto* source = getComponent<AudioSource>()) weaponEffectsSource = source;
    weaponEffectsSourceAssigned = static_cast<bool>(weaponEffectsSource);
    if (auto* clips = getComponent<engine::Animation>()) weaponAnimation = clips;
    weaponAnimationLocated = static_cast<bool>(weaponAnimation);
    if (auto* preview = sceneObject().getComponentInChildren<launchTrayectory>(true))
        parable = preview;
    parableLocated = static_cast<bool>(parable);
}
