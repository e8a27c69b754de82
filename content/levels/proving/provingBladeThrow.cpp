/*
 * Equips the player to throw a blade and call it back, linking three parts: the throwing system,
 * the melee attack system that drives it, and the input that reaches them. The key calls the
 * attack system, which holds the link to the thrower.
 */
#include "content/levels/proving/provingBladeThrow.h"

#include "content/scenes/levelActions.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/layerMask.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {

meleeCombatThrowReturnWeaponSystem* provingBladeThrow(engine::SceneObject& player) {
    // An existing system means the key is bound too, so returning early keeps a second station
    // from adding the group again.
    if (auto* made = player.getComponent<meleeCombatThrowReturnWeaponSystem>()) return made;
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    auto* router = player.getComponent<playerInputManager>();
    auto* weapons = player.getComponent<playerWeaponsManager>();
    engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
    // Checked before anything is added, so a failed call changes nothing and a later one can still
    // succeed.
    if (!runner || !router || !view) return nullptr;
    // The throw aims along the view, and looks for a marked object where the view rests.
    auto& thrower = player.addComponent<meleeCombatThrowReturnWeaponSystem>();
    thrower.mainCameraTransform = view;
    thrower.throwObjectsForceMode = engine::ForceMode::VelocityChange;
    // 1 << 0 is 1, a mask holding layer 0 alone.
    thrower.throwObjectsLayerToCheck = engine::LayerMask(1 << 0);
    thrower.checkIfObjectToFollowOnThrowMeleeWeapon = true;
    thrower.useStaminaOnThrowObjectEnabled = false;
    thrower.useStaminaOnReturnObjectEnabled = false;
    thrower.useHoldToThrowObjectOnAllWeaponsOn2_5dEnabled = false;
    thrower.useHoldToThrowObjectOnAllWeaponsOn3dLockedViewEnabled = false;
    thrower.player = &player;
    // The flag and the pointer below belong together: one turns throwing on in the attack system,
    // the other tells it which thrower to use.
    runner->useThrowReturnMeleeWeaponSystemEnabled = true;
    runner->mainMeleeCombatThrowReturnWeaponSystem = &thrower;
    addLevelKeyGroup(*router, kBladeThrowGroup, {{kBladeThrowAction, kHomingBladeThrowKey}},
                     {{kBladeThrowAction, 0, inputManager::buttonType::getKeyDown}});
    router->bindInputHandler(kBladeThrowGroup, kBladeThrowAction, *runner,
                             "inputThrowOrReturnObject");
    return &thrower;
}

}  // namespace content
