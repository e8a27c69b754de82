/*
 * Lends the grenade this component sits on to a character's throw ability and takes it back. An
 * add stores the character and runs checkPlayer(true); a removal runs checkPlayer(false) on that
 * stored character, so the two have to come in pairs for the inventory amount to balance. A
 * confirm between them readies the projectile for a new flight and marks the coming removal as a
 * real throw.
 */
#include "src/powers/grenades/addGrenadeToThrowAwayFromCharacter.h"

#include "src/powers/abilities/playerAbilitiesUISystem.h"

#include <string>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/items/inventory/getObjectFromInventorySystem.h"
#include "src/powers/abilities/abilityInfo.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/ui/hud/showMessageOnHUDSystem.h"

const engine::MessageTable* addGrenadeToThrowAwayFromCharacter::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("addGrenadeToCharacterSystem",
                 &addGrenadeToThrowAwayFromCharacter::addGrenadeToCharacterSystem)
            .add("removeGrenadeToCharacterSystem",
                 &addGrenadeToThrowAwayFromCharacter::removeGrenadeToCharacterSystem)
            .add("confirmThrowAwayGrenade",
                 &addGrenadeToThrowAwayFromCharacter::confirmThrowAwayGrenade);
    return &table;
}

void addGrenadeToThrowAwayFromCharacter::addGrenadeToCharacterSystem(SceneObject* playerToCheck) {
    if (!checkGrenadeOnCharacterEnabled || !playerToCheck) return;
    currentPlayer = playerToCheck;
    checkPlayer(true);
}

void addGrenadeToThrowAwayFromCharacter::removeGrenadeToCharacterSystem() {
    if (!checkGrenadeOnCharacterEnabled || !currentPlayer) return;
    checkPlayer(false);
}

void addGrenadeToThrowAwayFromCharacter::checkPlayer(bool addingGrenade) {
    SceneObject* player = currentPlayer.get();
    if (!player) return;
    auto* registry = player->getComponent<playerComponentsManager>();
    playerAbilitiesSystem* abilities = registry ? registry->getPlayerAbilitiesSystem() : nullptr;
    abilityInfo* ability =
        abilities ? abilities->getAbilityByName(throwGrenadeAbilityName) : nullptr;
    // The lookups come before the first change, so a character without the ability or its
    // inventory getter is left as it was. The weapon and the message panel are optional and are
    // skipped when absent.
    if (!ability) return;
    SceneObject& abilityObject = ability->sceneObject();
    auto* getter = abilityObject.getComponentInChildren<getObjectFromInventorySystem>();
    if (!getter) return;
    auto* weapon = abilityObject.getComponentInChildren<simpleWeaponSystem>();
    auto* messages = abilityObject.getComponentInChildren<showMessageOnHUDSystem>();

    if (addingGrenade) {
        // Balanced by the -1 of the removal: one add and one removal sum to zero.
        getter->addExtraInventoryObjectAmount(1);
        if (setThrowGrenadeAbilityAutomatically)
            if (playerAbilitiesUISystem* ui = abilities->mainPlayerAbilitiesUISystem.get())
                ui->selectAbilityByName(throwGrenadeAbilityName);
        if (weapon) weapon->addExternalProjectileToFire(&sceneObject());
        if (messages) messages->showMessagePanel(messagePanelName);
        return;
    }
    if (messages) messages->hideMessagePanel(messagePanelName);
    getter->addExtraInventoryObjectAmount(-1);
    if (weapon) weapon->removeExternalProjectileToFire(&sceneObject());
    currentPlayer = nullptr;
    // A removal without a confirm means the grenade was withdrawn while the ability might still be
    // held, so the press is cancelled. After a confirm the press is left to finish. The flag is
    // then reset, so the next offer starts unconfirmed.
    if (!confirmThrowGrenadeActive) abilities->cancelPressAbility();
    confirmThrowGrenadeActive = false;
}

void addGrenadeToThrowAwayFromCharacter::confirmThrowAwayGrenade() {
    // Set before the projectile is looked up, so the removal counts as a confirmed throw even when
    // no projectile is assigned.
    confirmThrowGrenadeActive = true;
    projectileSystem* projectile = mainProjectileSystem.get();
    if (!projectile) return;
    projectile->projectileInitialized = false;
    projectile->setProjectileUsedState(false);
    SceneObject* owner = projectile->currentProjectileInfo.owner.get();
    Collider* ownerCollider = owner ? owner->getComponent<Collider>() : nullptr;
    // The projectile's own main collider is preferred; the component on its object is only the
    // fallback.
    Collider* grenadeCollider = projectile->mainCollider
                                    ? projectile->mainCollider.get()
                                    : projectile->sceneObject().getComponent<Collider>();
    // Passing false ends the ignoring between this pair, so the returned grenade can hit the owner
    // recorded in its projectile info.
    if (ownerCollider && grenadeCollider)
        engine::Physics::ignoreCollision(*grenadeCollider, *ownerCollider, false);
}
