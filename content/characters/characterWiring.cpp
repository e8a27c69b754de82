/*
 * Fills the links between the systems of one character once its parts are in place. The registry
 * is filled first from the components on the body; the states manager and the action runner then
 * take their siblings from the registry, and from the body for classes it is not given here. Last
 * come two listeners on the health's events, one for death and one for damage with a known
 * attacker. Links that a builder has already set are kept throughout, so the wiring adds to
 * earlier choices and does not replace them.
 */
#include "content/characters/characterWiring.h"

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

// The device classes (hiding places, examined objects, puzzles, padlocks) before their users'
// records, whose headers link them inline.
#include "src/actions/playerActionSystem.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListManager.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystem.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystemPlayerManagement.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/senses/footStepManager.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamInfo.h"
#include "src/camera/captures/cameraCaptureSystem.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/camera/setTransparentSurfaces.h"
#include "src/character/appearance/buildPlayer.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/body/IKFootSystem.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/bodyMountPointsSystem.h"
#include "src/character/body/handsOnSurfaceIKSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/characterPropertiesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/customCharacterControllerManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/attachments/weaponsAttachmentUIManager.h"
#include "src/combat/damage/damageHitReactionSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/damageInScreen.h"
#include "src/combat/health/damageScreenSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/projectiles/projectilesOnCharacterBodyManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/QRNConditionSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/managers/switchCompanionSystem.h"
#include "src/core/physics/vehiclePassengerUnderwater.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/examine/examineObjectSystemPlayerManagement.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "src/devices/puzzles/puzzleSystemPlayerManagement.h"
#include "src/devices/terminals/padlockSystem.h"
#include "src/devices/terminals/padlockSystemPlayerManagement.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/navigation/remotePlayerNavmeshOverride.h"
#include "src/input/playerInputManager.h"
#include "src/items/bank/inventoryBankUISystem.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/items/stats/objectsStatsSystem.h"
#include "src/items/vendors/currencySystem.h"
#include "src/items/vendors/vendorUISystem.h"
#include "src/locomotion/flight/flySystem.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "src/locomotion/grapplingHook/grapplingHookTargetsSystem.h"
#include "src/locomotion/grapplingHook/objectToAttractWithGrapplingHook.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/gravityBoots/gravityWallRunSystem.h"
#include "src/powers/meters/oxygenSystem.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "src/powers/scanner/scannerSystem.h"
#include "src/progression/dialog/dialogSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/missions/objectiveStationUISystem.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/hud/playerInfoPanelOnScreenSystem.h"
#include "src/ui/hud/showGameInfoHud.h"
#include "src/ui/options/playerOptionsEditorSystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/tutorials/playerTutorialSystem.h"
#include "src/vehicles/hud/playerHUDManager.h"

namespace content {
namespace {

// A reference the character's parts left empty takes the character's own component of that
// class, when it has one.
template <class T>
void adopt(engine::Ref<T>& reference, engine::SceneObject& character) {
    // The class to look for is deduced from the reference's own type, so callers name the field
    // and nothing else. A filled reference is left alone and costs no lookup, and a missing
    // component leaves an empty one empty, so running this twice gives the same links as running
    // it once.
    if (!reference)
        if (T* own = character.getComponent<T>()) reference = own;
}

// Every system on the character's root that the registry has a reference for. The named
// locomotion behaviours share one class and are registered by the parts that make them.
void registerSystems(playerComponentsManager& registry, engine::SceneObject& character) {
    // The lookup goes by class alone. That is why the locomotion behaviours cannot be done here:
    // with one class between them, nothing would tell which behaviour belongs in which field.
    adopt(registry.mainPlayerController, character);
    adopt(registry.mainPlayerCamera, character);
    adopt(registry.mainPlayerInputManager, character);
    adopt(registry.mainPauseManager, character);
    adopt(registry.mainFriendListManager, character);
    adopt(registry.mainSwitchCompanionSystem, character);
    adopt(registry.mainSaveGameSystem, character);
    adopt(registry.mainInventoryManager, character);
    adopt(registry.mainPlayerWeaponsManager, character);
    adopt(registry.mainMeleeWeaponsGrabbedManager, character);
    adopt(registry.mainGrabbedObjectMeleeAttackSystem, character);
    adopt(registry.mainCloseCombatSystem, character);
    // A character fresh from buildAICharacter may have no abilities yet. addCharacterAbilities
    // adds them after this pass and writes this entry itself.
    adopt(registry.mainPlayerAbilitiesSystem, character);
    adopt(registry.mainPlayerSkillsSystem, character);
    adopt(registry.mainPlayerStatsSystem, character);
    adopt(registry.mainBodyMountPointsSystem, character);
    adopt(registry.mainCharacterFactionManager, character);
    // Both listeners that completeCharacterWiring adds hang on this health, so a character without
    // one gets neither.
    adopt(registry.mainHealth, character);
    adopt(registry.mainPlayerScreenObjectivesSystem, character);
    // buildAICharacter has set this entry to its core before the wiring runs, and it is kept. On a
    // character without a decision core it stays empty, and the listener for attackers is then
    // left out.
    adopt(registry.mainFindObjectivesSystem, character);
    adopt(registry.mainCraftingSystem, character);
    adopt(registry.gameInfoHudManager, character);
    adopt(registry.mainHeadTrack, character);
    // completeCharacterWiring asks the registry for the action runner and the states manager right
    // after this pass, so these two entries decide whether the linking steps run at all.
    adopt(registry.mainPlayerActionSystem, character);
    adopt(registry.mainPlayerStatesManager, character);
    adopt(registry.mainQRNConditionSystem, character);
    adopt(registry.mainCurrencySystem, character);
    adopt(registry.mainGravitySystem, character);
    adopt(registry.mainGrabObjects, character);
    adopt(registry.mainRemoteEventSystem, character);
    adopt(registry.mainOtherPowers, character);
    adopt(registry.mainRagdollActivator, character);
    adopt(registry.mainMapSystem, character);
    adopt(registry.mainSetTransparentSurfaces, character);
    adopt(registry.mainVehiclePassengerUnderwater, character);
    adopt(registry.mainPlayerNavMeshSystem, character);
    // For a computer-run character this is already the devices user that buildAICharacter made and
    // registered, so the line changes nothing there.
    adopt(registry.mainUsingDevicesSystem, character);
    adopt(registry.mainFootStepManager, character);
    adopt(registry.mainIKSystem, character);
    adopt(registry.mainPlayerInfoPanelOnScreenSystem, character);
    adopt(registry.mainDamageHitReactionSystem, character);
    adopt(registry.mainCharacterPropertiesSystem, character);
    // The action runner later takes the head bob from the registry, as it does the head track
    // above.
    adopt(registry.mainHeadBob, character);
    adopt(registry.mainPlayerExperienceSystem, character);
    adopt(registry.mainInventoryBankUISystem, character);
    adopt(registry.mainVendorUISystem, character);
    adopt(registry.mainPlayerHUDManager, character);
    adopt(registry.mainStaminaSystem, character);
    adopt(registry.mainOxygenSystem, character);
    adopt(registry.mainInventoryWeightManager, character);
    adopt(registry.mainObjectiveStationUISystem, character);
    adopt(registry.mainBuildPlayer, character);
    adopt(registry.mainInventoryCharacterCustomizationSystem, character);
    adopt(registry.mainCraftingUISystem, character);
    adopt(registry.mainCharacterToReceiveOrders, character);
    adopt(registry.mainAIPatrolSystem, character);
    adopt(registry.mainObjectiveLogSystem, character);
    adopt(registry.mainPlayerTutorialSystem, character);
    adopt(registry.mainPlayerLadderSystem, character);
    adopt(registry.mainPickUpsScreenInfo, character);
    adopt(registry.mainOverrideElementControlSystem, character);
    adopt(registry.mainTravelStationUISystem, character);
    adopt(registry.mainPlayerOptionsEditorSystem, character);
    adopt(registry.mainRemotePlayerNavmeshOverride, character);
    adopt(registry.mainAIAroundManager, character);
    adopt(registry.mainTurnBasedCombatTeamInfo, character);
    adopt(registry.mainTurnBasedCombatActionsSystem, character);
    adopt(registry.mainJetpackSystem, character);
    adopt(registry.mainFlySystem, character);
    adopt(registry.mainExamineObjectSystemPlayerManagement, character);
    adopt(registry.mainPuzzleSystemPlayerManagement, character);
    adopt(registry.mainPadlockSystemPlayerManagement, character);
    adopt(registry.mainGrapplingHookTargetsSystem, character);
    adopt(registry.mainWeaponsAttachmentUIManager, character);
    adopt(registry.mainClimbLedgeSystem, character);
    adopt(registry.mainDamageInScreen, character);
    adopt(registry.mainDamageScreenSystem, character);
    adopt(registry.mainDialogSystem, character);
    adopt(registry.mainProjectilesOnCharacterBodyManager, character);
    adopt(registry.mainCameraCaptureSystem, character);
    adopt(registry.mainCustomCharacterControllerManager, character);
    adopt(registry.mainObjectToAttractWithGrapplingHook, character);
    adopt(registry.mainOverrideInputManager, character);
    adopt(registry.mainGravityWallRunSystem, character);
    adopt(registry.mainObjectsStatsSystem, character);
    adopt(registry.mainMatchPlayerToTargetSystem, character);
    // A further system needs its field in the registry, a line in this list and its header
    // included above, since the lookup works on the class itself.
    adopt(registry.mainHideCharacterFixedPlaceSystemPlayerManagement, character);
}

// The siblings the states manager puts away before something takes the character over (a seat,
// a hiding place, death) and switches with the character's component group.
void linkStatesManager(playerStatesManager& states, const playerComponentsManager& registry,
                       engine::SceneObject& character) {
    // Like adopt, but the caller supplies the candidate. Taking it from the registry passes on
    // whatever a builder registered, even a component that lives on another object, which a search
    // of this body might miss. A null candidate is skipped, so an absent system leaves the field
    // as it was.
    const auto take = [](auto& reference, auto* component) {
        if (!reference && component) reference = component;
    };
    // These lines do not depend on one another, but they do depend on the registry having been
    // filled before.
    take(states.playerManager, registry.getPlayerController());
    take(states.weaponsManager, registry.getPlayerWeaponsManager());
    take(states.grabManager, registry.getGrabObjects());
    take(states.gravityManager, registry.getGravitySystem());
    take(states.powersManager, registry.getOtherPowers());
    take(states.mainPlayerAbilitiesSystem, registry.getPlayerAbilitiesSystem());
    take(states.playerCameraManager, registry.getPlayerCamera());
    // The close combat system goes here; the manager of fire weapons has its own field,
    // weaponsManager, above.
    take(states.combatManager, registry.getCloseCombatSystem());
    take(states.IKSystemManager, registry.getIKSystem());
    take(states.usingDevicesManager, registry.getUsingDevicesSystem());
    take(states.pauseManager, registry.getPauseManager());
    take(states.mainRagdollActivator, registry.getRagdollActivator());
    // Empty for a character with no decision core, such as one that only a player moves.
    take(states.mainFindObjectivesSystem, registry.getFindObjectivesSystem());
    // The scanner and the navigation driver are not among the systems registerSystems fills, so
    // they are looked up on the body directly.
    adopt(states.scannerManager, character);
    adopt(states.mainAINavMesh, character);
}

// The character's own systems the action runner pauses and restores around an action, and
// the motor's way to the runner (its root-motion pass and custom actions).
void linkActionRunner(playerActionSystem& runner, const playerComponentsManager& registry,
                      engine::SceneObject& character) {
    // The same rule as in linkStatesManager: fill what is empty, and never with null.
    const auto take = [](auto& reference, auto* component) {
        if (!reference && component) reference = component;
    };
    // A character always has a transform, so the one thing that can stop this link is an earlier
    // value.
    take(runner.playerTransform, &character.transform());
    // The animator, collider and rigidbody are engine components with no line in registerSystems,
    // so the body is asked for them.
    adopt(runner.mainAnimator, character);
    take(runner.mainPlayerController, registry.getPlayerController());
    take(runner.mainPlayerCamera, registry.getPlayerCamera());
    adopt(runner.mainCollider, character);
    adopt(runner.mainRigidbody, character);
    take(runner.mainHeadbob, registry.getHeadBob());
    take(runner.mainHeadTrack, registry.getHeadTrack());
    // The foot and hand IK systems are also absent from that list. The general IK system is in it,
    // but is not linked to the runner here.
    adopt(runner.mainIKFootSystem, character);
    adopt(runner.mainHandsOnSurfaceIKSystem, character);
    take(runner.mainPlayerInputManager, registry.getPlayerInputManager());
    take(runner.mainRemoteEventSystem, registry.getRemoteEventSystem());
    take(runner.pauseManager, registry.getPauseManager());
    take(runner.mainPlayerWeaponsManager, registry.getPlayerWeaponsManager());
    take(runner.mainOtherPowers, registry.getOtherPowers());
    take(runner.mainUsingDevicesSystem, registry.getUsingDevicesSystem());
    take(runner.mainPlayerNavMeshSystem, registry.getPlayerNavMeshSystem());
    // Found on a character from buildAICharacter, which adds its navigation driver to the body
    // before the wiring starts.
    adopt(runner.mainAINavmesh, character);
    take(runner.mainFindObjectivesSystem, registry.getFindObjectivesSystem());
    take(runner.mainHealth, registry.getHealth());
    // The link back from motor to runner. It needs a registered motor, and a motor that already
    // has a runner keeps it, so the two can differ if a builder chose another one.
    if (playerController* motor = registry.getPlayerController())
        take(motor->mainPlayerActionSystem, &runner);
}

}  // namespace

// Call it once for a character, after its components have been added: a system added later is not
// picked up and must be linked by whoever adds it. A second call would leave the filled links as
// they are, but would add both listeners again, so one death would run the drop check twice.
void completeCharacterWiring(engine::SceneObject& character) {
    auto* registry = character.getComponent<playerComponentsManager>();
    // Without a registry nothing is wired, the listeners on the health included, and the caller is
    // not told.
    if (!registry) return;
    // This has to come first, because everything below gets its systems from the registry. Were it
    // run last, the linking steps would see just the entries the builders had set by hand.
    registerSystems(*registry, character);
    // The states manager and the action runner are both optional, and each is linked independently
    // of the other.
    if (playerStatesManager* states = registry->getPlayerStatesManager())
        linkStatesManager(*states, *registry, character);
    if (playerActionSystem* runner = registry->getPlayerActionSystem())
        linkActionRunner(*runner, *registry, character);

    // Death: what the hands hold falls (a melee weapon is kept when the grabber says so).
    health* life = registry->getHealth();
    // Needs both a health to listen to and a grabber to act. A listener that the character's
    // builder added to the same event, such as the one that pauses its AI, stays beside this one.
    if (grabObjects* grab = registry->getGrabObjects(); life && grab)
        life->deadFuncionCall.addListener([hands = engine::Ref<grabObjects>(grab)] {
            // The listener holds a reference object and not a bare pointer, and asks it again when
            // death comes. If it then yields nothing, there is nothing to drop and the call is
            // skipped.
            if (grabObjects* g = hands.get()) g->checkToDropObjectOnDeath();
        });
    // A computer-run character hurt by someone takes the attacker for an enemy, seen or not.
    if (findObjectivesSystem* brain = registry->getFindObjectivesSystem(); life && brain) {
        // Set for every character with both a brain and a health, whatever value the builder left
        // there, because the listener below relies on the event that carries the attacker.
        life->useEventOnDamageWithAttacker = true;
        life->eventOnDamageWithAttacker.addListener(
            [mind = engine::Ref<findObjectivesSystem>(brain)](engine::SceneObject* attacker) {
                // Two things can be missing when the event comes: the brain, if its reference is
                // now empty, and the attacker, if the damage names nobody. In either case the hit
                // makes no enemy; with both present, the attacker itself is handed to the brain as
                // the origin of the shot.
                if (findObjectivesSystem* m = mind.get(); m && attacker)
                    m->checkShootOrigin(attacker);
            });
    }
}

}  // namespace content
