/*
 * Takes the weapon from a companion and sends it towards whoever gave the order. One call does it
 * all: the character's component registry leads to the managers, the drop yields the weapon
 * object, a push moves it, and an optional last step makes the order's owner use it at once. A
 * missing component or weapon ends the order early, and nothing is kept between calls.
 */
#include "src/ai/orders/customOrderBehaviorToBorrowWeapon.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/behaviours/detection/simpleActionButton.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Debug;

void customOrderBehaviorToBorrowWeapon::activateOrder(Transform* character, Transform* orderOwner) {
    if (!orderEnabled || !character) return;
    auto* registry = character->sceneObject().getComponent<playerComponentsManager>();
    findObjectivesSystem* core = registry ? registry->getFindObjectivesSystem() : nullptr;
    // Checked before the weapons are looked at, because both kinds of drop go through this system.
    if (!core) return;
    SceneObject* weapon = nullptr;
    playerWeaponsManager* weapons = registry->getPlayerWeaponsManager();
    meleeWeaponsGrabbedManager* melee = registry->getMeleeWeaponsGrabbedManager();
    // The mode says which weapon is handed over: a melee weapon in the hand outside the fire
    // weapons mode, the fire weapon in use inside it.
    const bool fireWeaponsMode = weapons && weapons->isWeaponsModeActive();
    Transform* held =
        !fireWeaponsMode && melee ? melee->getCurrentGrabbedObjectTransform() : nullptr;
    if (held) {
        // The weapon in the hand is what the drop throws down.
        weapon = &held->sceneObject();
        // The object was noted first because the melee manager is asked for what is grabbed at the
        // moment of the call.
        core->dropWeapon();
        if (showDebugPrint) Debug::log("dropping melee weapon", this);
    } else if (fireWeaponsMode && weapons->isUsingWeapons()) {
        core->dropWeapon();
        // The order is the reverse of the melee case: the manager is asked for its last dropped
        // object, so the drop has to come first.
        weapon = weapons->getLastWeaponDroppedObject();
        if (showDebugPrint) Debug::log("dropping fire weapon", this);
    }
    if (!weapon) return;
    if (showDebugPrint) Debug::log("weapon dropped located", this);
    if (auto* body = weapon->getComponent<engine::Rigidbody>(); body && orderOwner) {
        if (useParableSpeed) {
            Vector3 v = QRN_Utils::getParableSpeed(body->position(), orderOwner->position(),
                                                   character->forward(), character, true, false, 0);
            // A zero result would leave the weapon without a push, so it is sent straight ahead of
            // the companion instead.
            if (v == Vector3::zero()) v = character->forward() * 100;
            body->addForce(v, engine::ForceMode::VelocityChange);
        } else {
            // Normalizing makes the push independent of the distance: with the weapon at (0,0,0),
            // the owner at (0,0,10) and the default amount of 5, it is (0,0,5).
            body->addForce(
                (orderOwner->position() - body->position()).normalized() * extraForceAmount,
                dropForceMode);
        }
    }
    if (!pickWeaponDirectlyOnPlayer || !orderOwner) return;
    auto* ownerRegistry = orderOwner->sceneObject().getComponent<playerComponentsManager>();
    playerController* controller = ownerRegistry ? ownerRegistry->getPlayerController() : nullptr;
    // For a busy player the order stops here and the weapon is left to the push it was given.
    if (!controller || controller->playerIsBusy()) return;
    // The object with the action button is used if the weapon has one among its children,
    // otherwise the weapon itself.
    auto* button = weapon->getComponentInChildren<simpleActionButton>();
    QRN_Utils::useObjectExternally(&orderOwner->sceneObject(),
                                   button ? &button->sceneObject() : weapon);
}
