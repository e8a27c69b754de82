/*
 * Connects the grab and melee attack components already on the player to a weapons manager, to the
 * points where held things sit, to the journal and to the input router. addPlayerMelee is the full
 * set-up; it calls addPlayerMeleeWeapons, which can also be called earlier by itself and adds a
 * manager only where there is none. addTrainingSwordManager holds the part that suits other
 * characters with the two components. After set-up the code here runs only through the event
 * listeners, with no per-frame work.
 */
#include "content/player/playerMelee.h"

#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "content/weapons/meleeWeaponProfiles.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"

namespace content {

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The action table's "Melee" group, added to the level's table and bound on the player's
// router.
void bindMeleeActions(SceneObject& player, grabObjects& grab,
                      grabbedObjectMeleeAttackSystem& runner) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    using B = inputManager::buttonType;
    // The numbers 0, 1 and 2 in the second list are positions in the first, so the two lists
    // change together; the names are used again in the bindings below.
    addLevelKeyGroup(
        *router, "Melee",
        {{"Grab", KeyCode::F}, {"Draw Weapon", KeyCode::V}, {"Attack", KeyCode::Mouse0}},
        {{"Grab", 0, B::getKeyDown},
         {"Draw Weapon", 1, B::getKeyDown},
         {"Attack", 2, B::getKeyDown}});
    router->bindInputHandler("Melee", "Grab", grab, "inputGrabObject");
    router->bindInputHandler("Melee", "Draw Weapon", runner, "drawOrKeepMeleeWeapon");
    router->bindInputHandler("Melee", "Attack", runner, "inputActivateAttack");
}

}  // namespace

// Adds a manager each time it is called, so a caller that may run twice checks for one first, as
// addPlayerMeleeWeapons does. The manager and the runner each get a pointer to the other.
meleeWeaponsGrabbedManager& addTrainingSwordManager(SceneObject& character, grabObjects& grab,
                                                    grabbedObjectMeleeAttackSystem& runner) {
    auto& manager = character.addComponent<meleeWeaponsGrabbedManager>();
    manager.mainGrabObjects = &grab;
    manager.mainGrabbedObjectMeleeAttackSystem = &runner;
    manager.meleeWeaponPrefabInfoList.push_back(
        {"Training Sword", &createTrainingSwordTemplate(kTriggerVolumeLayer), 0});
    manager.startGameWithListOfWeapons = true;
    // Names the prefab entry pushed above, so the two spellings have to stay the same.
    manager.listOfWeaponsToStart = {"Training Sword"};
    runner.mainMeleeWeaponsGrabbedManager = &manager;
    return manager;
}

void addPlayerMeleeWeapons(SceneObject& player) {
    auto* grab = player.getComponent<grabObjects>();
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    // An existing manager ends the call here, so the call from addPlayerMelee changes nothing when
    // the weapons were added earlier. The inventory link below is skipped with it, so the
    // inventory has to be on the player by the first call.
    if (!grab || !runner || player.getComponent<meleeWeaponsGrabbedManager>()) return;
    meleeWeaponsGrabbedManager& manager = addTrainingSwordManager(player, *grab, *runner);
    // A melee weapon item used from the inventory is equipped through his melee manager.
    if (auto* bag = player.getComponent<inventoryManager>();
        bag && !bag->mainMeleeWeaponsGrabbedManager)
        bag->mainMeleeWeaponsGrabbedManager = &manager;
}

void addPlayerMelee(SceneObject& player, std::vector<std::string>& journal) {
    auto* grab = player.getComponent<grabObjects>();
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    if (!grab || !runner) return;

    // The sword sits in front of the right shoulder and follows the body.
    SceneObject& hold = SceneObject::create("Weapon Hold", &player.transform());
    hold.transform().setLocalPosition(Vector3(0.3f, 1.15f, 0.35f));
    grab->weaponHoldTransform = &hold.transform();
    // All layers but two: with the player on layer 3 and trigger volumes on layer 5, for example,
    // the bits 8 and 32 are cleared and the rest stay set, which leaves out his own layer and the
    // trigger volumes.
    grab->layer = ~((1 << player.layer()) | (1 << kTriggerVolumeLayer));
    // The aim and grab rays look along the view, as the powers' do.
    if (auto* motor = player.getComponent<playerController>(); motor && !grab->mainCameraTransform)
        grab->mainCameraTransform = motor->mainCameraTransform;

    // Boxes ride in front of the chest with both hands on them through the IK hub.
    SceneObject& carryPoint =
        SceneObject::create("Place To Carry Physical Objects", &player.transform());
    carryPoint.transform().setLocalPosition(Vector3(0, 1.05f, 0.7f));
    grab->placeToCarryPhysicalObjectsThirdPerson = &carryPoint.transform();
    grab->mainIKSystem = player.getComponent<IKSystem>();
    grabObjects::handInfo left, right;
    left.IKGoal = engine::AvatarIKGoal::LeftHand;
    left.IKHint = engine::AvatarIKHint::LeftElbow;
    right.IKGoal = engine::AvatarIKGoal::RightHand;
    right.IKHint = engine::AvatarIKHint::RightElbow;
    // The list takes copies, so the goals and hints have to be set before this line; each hand's
    // goal goes with the elbow of the same side.
    grab->handInfoList = {left, right};
    // The sword's blade blocks; swings and blocks follow the game's weapon profiles.
    applyMeleeWeaponProfiles(*runner);
    if (!runner->mainHealth) runner->mainHealth = player.getComponent<health>();

    addPlayerMeleeWeapons(player);

    // The listener keeps a reference to the journal and a pointer to the grab component, so both
    // must last as long as the event can fire. A null object is written as "?", and the second
    // line needs an object that is carried with its hand IK on.
    grab->eventOnGrabObject.addListener([&journal, grab](SceneObject* o) {
        journal.push_back(timeStamp() + "melee: grabbed " + (o ? o->name() : std::string("?")));
        if (o && grab->isCarryingPhysicalObject() &&
            grab->isIKSystemEnabledOnCurrentGrabbedObject())
            journal.push_back(timeStamp() + "melee: carrying " + o->name() + " in both hands");
    });
    grab->eventOnDropObject.addListener([&journal](SceneObject* o) {
        journal.push_back(timeStamp() + "melee: dropped " + (o ? o->name() : std::string("?")));
    });
    runner->useEventsOnAttack = true;
    runner->eventOnAttackStart.addListener([&journal, runner] {
        // The attack is looked up when the event fires, not at set-up, and a null one is written
        // as "?".
        const auto* attack = runner->getCurrentAttackInfo();
        journal.push_back(timeStamp() + "melee: attack " + (attack ? attack->Name : "?"));
    });
    bindMeleeActions(player, *grab, *runner);
}

}  // namespace content
