// The registry on every character's root: one link to each of the character's components, so
// that triggers, projectiles and other characters reach a character's parts through one place.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

// Names are enough here, because the class only stores links and returns pointers. Code that uses
// a component's members must include that component's header itself. A new component needs three
// entries: a declaration here, a Ref field and a getter.
class playerController;
class playerCamera;
class playerInputManager;
class menuPause;
class friendListManager;
class switchCompanionSystem;
class saveGameSystem;
class inventoryManager;
class playerWeaponsManager;
class meleeWeaponsGrabbedManager;
class grabbedObjectMeleeAttackSystem;
class closeCombatSystem;
class playerAbilitiesSystem;
class playerSkillsSystem;
class playerStatsSystem;
class bodyMountPointsSystem;
class characterFactionManager;
class health;
class playerScreenObjectivesSystem;
class findObjectivesSystem;
class craftingSystem;
class showGameInfoHud;
// Defined in src/character/headTrack.h, which a caller needs before it can pause the head look.
class headTrack;
class playerActionSystem;
class playerStatesManager;
class QRNConditionSystem;
class currencySystem;
// With this declaration alone, a caller can hold the pointer but neither call it nor convert it to
// gravityObjectManager; both need src/character/gravitySystem.h.
class gravitySystem;
class grabObjects;
class remoteEventSystem;
class otherPowers;
class ragdollActivator;
class mapSystem;
class setTransparentSurfaces;
// One type serves nine links below: the paraglider and the eight behaviours at the end of the
// field list.
class externalControllerBehavior;
class vehiclePassengerUnderwater;
class playerNavMeshSystem;
class usingDevicesSystem;
class footStepManager;
class IKSystem;
class playerInfoPanelOnScreenSystem;
class damageHitReactionSystem;
class characterPropertiesSystem;
class headBob;
class playerExperienceSystem;
class inventoryBankUISystem;
class vendorUISystem;
class playerHUDManager;
class staminaSystem;
class oxygenSystem;
class inventoryWeightManager;
class objectiveStationUISystem;
class buildPlayer;
class inventoryCharacterCustomizationSystem;
class craftingUISystem;
class characterToReceiveOrders;
class AIPatrolSystem;
class objectiveLogSystem;
class playerTutorialSystem;
class playerLadderSystem;
class pickUpsScreenInfo;
class overrideElementControlSystem;
class travelStationUISystem;
class playerOptionsEditorSystem;
class remotePlayerNavmeshOverride;
class AIAroundManager;
class turnBasedCombatTeamInfo;
class turnBasedCombatActionsSystem;
class jetpackSystem;
class flySystem;
class hideCharacterFixedPlaceSystemPlayerManagement;
class examineObjectSystemPlayerManagement;
class puzzleSystemPlayerManagement;
class padlockSystemPlayerManagement;
class grapplingHookTargetsSystem;
class weaponsAttachmentUIManager;
class climbLedgeSystem;
class damageInScreen;
class damageScreenSystem;
class dialogSystem;
class projectilesOnCharacterBodyManager;
class cameraCaptureSystem;
class customCharacterControllerManager;
class objectToAttractWithGrapplingHook;
class overrideInputManager;
class gravityWallRunSystem;
class objectsStatsSystem;
class matchPlayerToTargetSystem;

// Holds links and no logic of its own: there is no start or update here, and nothing in the class
// fills the fields, so whatever sets up the character has to assign them. Unlike
// parentAssignedSystem, it does not look for a missing link on the first query; an unset one stays
// null until somebody assigns it. The fields are public and may be replaced at run time.
class playerComponentsManager : public engine::Behaviour {
  public:
    // The leading :: looks the class up at global scope, past any member of the same name in this
    // class or its bases. The gravity component keeps its own links to the controller and camera,
    // so replacing these two does not redirect what it reports to them.
    Ref<::playerController> mainPlayerController;
    Ref<::playerCamera> mainPlayerCamera;
    Ref<::playerInputManager> mainPlayerInputManager;
    // Neither this field nor its getter, getPauseManager, carries the class name menuPause, so a
    // search for the class finds only the declarations.
    Ref<menuPause> mainPauseManager;
    Ref<friendListManager> mainFriendListManager;
    Ref<switchCompanionSystem> mainSwitchCompanionSystem;
    Ref<saveGameSystem> mainSaveGameSystem;
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    // Easily confused with the next link, but the two classes are unrelated as far as this header
    // knows, so returning one in place of the other does not compile.
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<closeCombatSystem> mainCloseCombatSystem;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<playerSkillsSystem> mainPlayerSkillsSystem;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<bodyMountPointsSystem> mainBodyMountPointsSystem;
    Ref<characterFactionManager> mainCharacterFactionManager;
    // The main prefix does real work here: a field called plain health would clash with the class
    // name that the getter also uses as its return type.
    Ref<health> mainHealth;
    Ref<playerScreenObjectivesSystem> mainPlayerScreenObjectivesSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<craftingSystem> mainCraftingSystem;
    // This link has no main prefix; its getter is getGameInfoHudManager.
    Ref<showGameInfoHud> gameInfoHudManager;
    // One component shared by everyone who reaches it through here. Its smooth pause is a plain
    // flag and not a counter, so when two callers pause it, the first one to resume ends the pause
    // for both.
    Ref<headTrack> mainHeadTrack;
    Ref<playerActionSystem> mainPlayerActionSystem;
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<QRNConditionSystem> mainQRNConditionSystem;
    Ref<currencySystem> mainCurrencySystem;
    // Typed as the concrete class and not as gravityObjectManager, so callers also reach the
    // volume, teleport and death calls that the interface does not declare.
    Ref<gravitySystem> mainGravitySystem;
    Ref<grabObjects> mainGrabObjects;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<otherPowers> mainOtherPowers;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<mapSystem> mainMapSystem;
    Ref<setTransparentSurfaces> mainSetTransparentSurfaces;
    // The character's paraglider behaviour (a locomotion behaviour).
    Ref<externalControllerBehavior> mainParagliderSystem;
    Ref<vehiclePassengerUnderwater> mainVehiclePassengerUnderwater;
    // Written NavMesh here but Navmesh in mainRemotePlayerNavmeshOverride; a case-sensitive search
    // for one form misses the other.
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;
    // The rest of the character's systems.
    Ref<usingDevicesSystem> mainUsingDevicesSystem;
    Ref<footStepManager> mainFootStepManager;
    Ref<IKSystem> mainIKSystem;
    Ref<playerInfoPanelOnScreenSystem> mainPlayerInfoPanelOnScreenSystem;
    Ref<damageHitReactionSystem> mainDamageHitReactionSystem;
    Ref<characterPropertiesSystem> mainCharacterPropertiesSystem;
    Ref<headBob> mainHeadBob;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;
    Ref<inventoryBankUISystem> mainInventoryBankUISystem;
    Ref<vendorUISystem> mainVendorUISystem;
    Ref<playerHUDManager> mainPlayerHUDManager;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<oxygenSystem> mainOxygenSystem;
    Ref<inventoryWeightManager> mainInventoryWeightManager;
    Ref<objectiveStationUISystem> mainObjectiveStationUISystem;
    Ref<buildPlayer> mainBuildPlayer;
    Ref<inventoryCharacterCustomizationSystem> mainInventoryCharacterCustomizationSystem;
    // Separate from mainCraftingSystem: either may be linked without the other, so code that uses
    // both has to test both.
    Ref<craftingUISystem> mainCraftingUISystem;
    Ref<characterToReceiveOrders> mainCharacterToReceiveOrders;
    Ref<AIPatrolSystem> mainAIPatrolSystem;
    Ref<objectiveLogSystem> mainObjectiveLogSystem;
    Ref<playerTutorialSystem> mainPlayerTutorialSystem;
    Ref<playerLadderSystem> mainPlayerLadderSystem;
    Ref<pickUpsScreenInfo> mainPickUpsScreenInfo;
    Ref<overrideElementControlSystem> mainOverrideElementControlSystem;
    Ref<travelStationUISystem> mainTravelStationUISystem;
    Ref<playerOptionsEditorSystem> mainPlayerOptionsEditorSystem;
    Ref<remotePlayerNavmeshOverride> mainRemotePlayerNavmeshOverride;
    Ref<AIAroundManager> mainAIAroundManager;
    Ref<turnBasedCombatTeamInfo> mainTurnBasedCombatTeamInfo;
    Ref<turnBasedCombatActionsSystem> mainTurnBasedCombatActionsSystem;
    Ref<jetpackSystem> mainJetpackSystem;
    Ref<flySystem> mainFlySystem;
    Ref<hideCharacterFixedPlaceSystemPlayerManagement>
        mainHideCharacterFixedPlaceSystemPlayerManagement;
    Ref<examineObjectSystemPlayerManagement> mainExamineObjectSystemPlayerManagement;
    Ref<puzzleSystemPlayerManagement> mainPuzzleSystemPlayerManagement;
    Ref<padlockSystemPlayerManagement> mainPadlockSystemPlayerManagement;
    Ref<grapplingHookTargetsSystem> mainGrapplingHookTargetsSystem;
    Ref<weaponsAttachmentUIManager> mainWeaponsAttachmentUIManager;
    Ref<climbLedgeSystem> mainClimbLedgeSystem;
    // This and the next link differ in type as well as in name, so each has its own getter and
    // neither stands in for the other.
    Ref<damageInScreen> mainDamageInScreen;
    Ref<damageScreenSystem> mainDamageScreenSystem;
    Ref<dialogSystem> mainDialogSystem;
    Ref<projectilesOnCharacterBodyManager> mainProjectilesOnCharacterBodyManager;
    Ref<cameraCaptureSystem> mainCameraCaptureSystem;
    Ref<customCharacterControllerManager> mainCustomCharacterControllerManager;
    Ref<objectToAttractWithGrapplingHook> mainObjectToAttractWithGrapplingHook;
    Ref<overrideInputManager> mainOverrideInputManager;
    // Distinct from wallRunningExternalControllerBehavior below, in type and in value; finding one
    // of them null says nothing about the other.
    Ref<gravityWallRunSystem> mainGravityWallRunSystem;
    Ref<objectsStatsSystem> mainObjectsStatsSystem;
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;
    // From here to the end of the list the links share one type, so the compiler cannot tell them
    // apart. Assigning the slide behaviour to the swim field, or returning it from the swim
    // getter, would build and then start the wrong movement; only the names keep them straight.
    Ref<externalControllerBehavior> wallRunningExternalControllerBehavior;
    Ref<externalControllerBehavior> swimExternalControllerBehavior;
    Ref<externalControllerBehavior> slideExternalControllerBehavior;
    // The endings vary among these fields (External, Exteral, Externa), and each getter repeats
    // its field's spelling, so type and search for them exactly as written.
    Ref<externalControllerBehavior> wallSlideJumpExteralControllerBehavior;
    Ref<externalControllerBehavior> railExternalControllerBehavior;
    Ref<externalControllerBehavior> walkOnBalanceExternaControllerBehavior;
    Ref<externalControllerBehavior> climbRopeExternaControllerBehavior;
    // The one behaviour whose getter is named differently: it is read through
    // getFreeClimbExternalControllerBehavior.
    Ref<externalControllerBehavior> freeClimbSystemBehavior;

    // The getters are const, yet they return pointers to non-const components: a caller holding a
    // const registry can still change the character's parts.
    vehiclePassengerUnderwater* getVehiclePassengerUnderwater() const {
        return mainVehiclePassengerUnderwater.get();
    }

    // One getter per reference, for scene-bound callbacks.
    playerController* getPlayerController() const { return mainPlayerController.get(); }
    // The getters do not follow the order of the fields, so match them by name when adding or
    // checking one. Each call reads the link afresh; a caller that keeps the pointer will not
    // notice a later replacement.
    inventoryManager* getInventoryManager() const { return mainInventoryManager.get(); }
    playerInputManager* getPlayerInputManager() const { return mainPlayerInputManager.get(); }
    playerWeaponsManager* getPlayerWeaponsManager() const { return mainPlayerWeaponsManager.get(); }
    usingDevicesSystem* getUsingDevicesSystem() const { return mainUsingDevicesSystem.get(); }
    footStepManager* getFootStepManager() const { return mainFootStepManager.get(); }
    // Test for null before use, as with the other getters: an unset link is handed out as it is,
    // without a message or a substitute.
    headTrack* getHeadTrack() const { return mainHeadTrack.get(); }
    otherPowers* getOtherPowers() const { return mainOtherPowers.get(); }
    // Order matters for a volume that uses this component: changeGravityDirectionDirectly and
    // deactivateGravityPower both clear currentSetGravityManager, so a volume that wants to stay
    // recorded must write itself there after the call, not before.
    gravitySystem* getGravitySystem() const { return mainGravitySystem.get(); }
    // Returns the component whose class is named grabObjects; the call itself grabs nothing.
    grabObjects* getGrabObjects() const { return mainGrabObjects.get(); }
    IKSystem* getIKSystem() const { return mainIKSystem.get(); }
    playerStatesManager* getPlayerStatesManager() const { return mainPlayerStatesManager.get(); }
    // Gives the health component, not an amount of health.
    health* getHealth() const { return mainHealth.get(); }
    characterFactionManager* getCharacterFactionManager() const {
        return mainCharacterFactionManager.get();
    }
    playerInfoPanelOnScreenSystem* getPlayerInfoPanelOnScreenSystem() const {
        return mainPlayerInfoPanelOnScreenSystem.get();
    }
    ragdollActivator* getRagdollActivator() const { return mainRagdollActivator.get(); }
    playerActionSystem* getPlayerActionSystem() const { return mainPlayerActionSystem.get(); }
    remoteEventSystem* getRemoteEventSystem() const { return mainRemoteEventSystem.get(); }
    damageHitReactionSystem* getDamageHitReactionSystem() const {
        return mainDamageHitReactionSystem.get();
    }
    characterPropertiesSystem* getCharacterPropertiesSystem() const {
        return mainCharacterPropertiesSystem.get();
    }
    QRNConditionSystem* getQRNConditionSystem() const { return mainQRNConditionSystem.get(); }
    closeCombatSystem* getCloseCombatSystem() const { return mainCloseCombatSystem.get(); }
    // This is the camera component. The scene object of the rig, which gravitySystem::setNewParent
    // moves along with the character, comes from the controller's playerCameraGameObject instead.
    playerCamera* getPlayerCamera() const { return mainPlayerCamera.get(); }
    headBob* getHeadBob() const { return mainHeadBob.get(); }
    playerExperienceSystem* getPlayerExperienceSystem() const {
        return mainPlayerExperienceSystem.get();
    }
    currencySystem* getCurrencySystem() const { return mainCurrencySystem.get(); }
    inventoryBankUISystem* getInventoryBankUISystem() const {
        return mainInventoryBankUISystem.get();
    }
    vendorUISystem* getVendorUISystem() const { return mainVendorUISystem.get(); }
    playerHUDManager* getPlayerHUDManager() const { return mainPlayerHUDManager.get(); }
    staminaSystem* getStaminaSystem() const { return mainStaminaSystem.get(); }
    oxygenSystem* getOxygenSystem() const { return mainOxygenSystem.get(); }
    // Not to be mixed up with getObjectsStatsSystem further down, which returns a different class
    // from a different link.
    playerStatsSystem* getPlayerStatsSystem() const { return mainPlayerStatsSystem.get(); }
    playerSkillsSystem* getPlayerSkillsSystem() const { return mainPlayerSkillsSystem.get(); }
    inventoryWeightManager* getInventoryWeightManager() const {
        return mainInventoryWeightManager.get();
    }
    playerAbilitiesSystem* getPlayerAbilitiesSystem() const {
        return mainPlayerAbilitiesSystem.get();
    }
    saveGameSystem* getSaveGameSystem() const { return mainSaveGameSystem.get(); }
    mapSystem* getMapSystem() const { return mainMapSystem.get(); }
    // Returns a menuPause; a caller has to include the header of that class, whatever the getter's
    // name suggests.
    menuPause* getPauseManager() const { return mainPauseManager.get(); }
    showGameInfoHud* getGameInfoHudManager() const { return gameInfoHudManager.get(); }
    objectiveStationUISystem* getObjectiveStationUISystem() const {
        return mainObjectiveStationUISystem.get();
    }
    bodyMountPointsSystem* getBodyMountPointsSystem() const {
        return mainBodyMountPointsSystem.get();
    }
    // Only hands out the link to the buildPlayer component; calling it starts no building.
    buildPlayer* getBuildPlayer() const { return mainBuildPlayer.get(); }
    inventoryCharacterCustomizationSystem* getInventoryCharacterCustomizationSystem() const {
        return mainInventoryCharacterCustomizationSystem.get();
    }
    // The UI component; getCraftingSystem, next, returns the other crafting link.
    craftingUISystem* getCraftingUISystem() const { return mainCraftingUISystem.get(); }
    craftingSystem* getCraftingSystem() const { return mainCraftingSystem.get(); }
    findObjectivesSystem* getFindObjectivesSystem() const { return mainFindObjectivesSystem.get(); }
    characterToReceiveOrders* getCharacterToReceiveOrders() const {
        return mainCharacterToReceiveOrders.get();
    }
    AIPatrolSystem* getAIPatrolSystem() const { return mainAIPatrolSystem.get(); }
    objectiveLogSystem* getObjectiveLogSystem() const { return mainObjectiveLogSystem.get(); }
    playerTutorialSystem* getPlayerTutorialSystem() const { return mainPlayerTutorialSystem.get(); }
    playerScreenObjectivesSystem* getPlayerScreenObjectivesSystem() const {
        return mainPlayerScreenObjectivesSystem.get();
    }
    playerLadderSystem* getPlayerLadderSystem() const { return mainPlayerLadderSystem.get(); }
    pickUpsScreenInfo* getPickUpsScreenInfo() const { return mainPickUpsScreenInfo.get(); }
    friendListManager* getFriendListManager() const { return mainFriendListManager.get(); }
    overrideElementControlSystem* getOverrideElementControlSystem() const {
        return mainOverrideElementControlSystem.get();
    }
    travelStationUISystem* getTravelStationUISystem() const {
        return mainTravelStationUISystem.get();
    }
    playerOptionsEditorSystem* getPlayerOptionsEditorSystem() const {
        return mainPlayerOptionsEditorSystem.get();
    }
    // The counterpart of mainGrabbedObjectMeleeAttackSystem; the getter after it returns the link
    // to the grabbed melee weapons manager.
    grabbedObjectMeleeAttackSystem* getGrabbedObjectMeleeAttackSystem() const {
        return mainGrabbedObjectMeleeAttackSystem.get();
    }
    meleeWeaponsGrabbedManager* getMeleeWeaponsGrabbedManager() const {
        return mainMeleeWeaponsGrabbedManager.get();
    }
    // Independent of getPlayerNavMeshSystem: this one returns the override component, and a null
    // here does not mean that the character has no nav mesh component.
    remotePlayerNavmeshOverride* getRemotePlayerNavmeshOverride() const {
        return mainRemotePlayerNavmeshOverride.get();
    }
    switchCompanionSystem* getSwitchCompanionSystem() const {
        return mainSwitchCompanionSystem.get();
    }
    AIAroundManager* getAIAroundManager() const { return mainAIAroundManager.get(); }
    turnBasedCombatTeamInfo* getTurnBasedCombatTeamInfo() const {
        return mainTurnBasedCombatTeamInfo.get();
    }
    turnBasedCombatActionsSystem* getTurnBasedCombatActionsSystem() const {
        return mainTurnBasedCombatActionsSystem.get();
    }
    jetpackSystem* getJetpackSystem() const { return mainJetpackSystem.get(); }
    flySystem* getFlySystem() const { return mainFlySystem.get(); }
    hideCharacterFixedPlaceSystemPlayerManagement*
    getHideCharacterFixedPlaceSystemPlayerManagement() const {
        return mainHideCharacterFixedPlaceSystemPlayerManagement.get();
    }
    examineObjectSystemPlayerManagement* getExamineObjectSystemPlayerManagement() const {
        return mainExamineObjectSystemPlayerManagement.get();
    }
    puzzleSystemPlayerManagement* getPuzzleSystemPlayerManagement() const {
        return mainPuzzleSystemPlayerManagement.get();
    }
    padlockSystemPlayerManagement* getPadlockSystemPlayerManagement() const {
        return mainPadlockSystemPlayerManagement.get();
    }
    grapplingHookTargetsSystem* getGrapplingHookTargetsSystem() const {
        return mainGrapplingHookTargetsSystem.get();
    }
    // The class itself is called setTransparentSurfaces, hence the double verb. This is a plain
    // getter and changes no surface.
    setTransparentSurfaces* getSetTransparentSurfaces() const {
        return mainSetTransparentSurfaces.get();
    }
    weaponsAttachmentUIManager* getWeaponsAttachmentUIManager() const {
        return mainWeaponsAttachmentUIManager.get();
    }
    climbLedgeSystem* getClimbLedgeSystem() const { return mainClimbLedgeSystem.get(); }
    damageInScreen* getDamageInScreen() const { return mainDamageInScreen.get(); }
    damageScreenSystem* getDamageScreenSystem() const { return mainDamageScreenSystem.get(); }
    // Keeps Main in its name, while the other getters for main fields drop it, so there is no
    // getDialogSystem to call.
    dialogSystem* getMainDialogSystem() const { return mainDialogSystem.get(); }
    projectilesOnCharacterBodyManager* getProjectilesOnCharacterBodyManager() const {
        return mainProjectilesOnCharacterBodyManager.get();
    }
    // Returns the general behaviour type although the name speaks of a paraglider; members that a
    // more specific class adds are out of reach without a cast.
    externalControllerBehavior* getParagliderSystem() const { return mainParagliderSystem.get(); }
    cameraCaptureSystem* getCameraCaptureSystem() const { return mainCameraCaptureSystem.get(); }
    customCharacterControllerManager* getCustomCharacterControllerManager() const {
        return mainCustomCharacterControllerManager.get();
    }
    playerNavMeshSystem* getPlayerNavMeshSystem() const { return mainPlayerNavMeshSystem.get(); }
    objectToAttractWithGrapplingHook* getObjectToAttractWithGrapplingHook() const {
        return mainObjectToAttractWithGrapplingHook.get();
    }
    // A different link from getPlayerInputManager; the registry does not switch between the two,
    // so a caller chooses which one it means.
    overrideInputManager* getOverrideInputManager() const { return mainOverrideInputManager.get(); }
    gravityWallRunSystem* getGravityWallRunSystem() const { return mainGravityWallRunSystem.get(); }
    objectsStatsSystem* getObjectsStatsSystem() const { return mainObjectsStatsSystem.get(); }
    matchPlayerToTargetSystem* getMatchPlayerToTargetSystem() const {
        return mainMatchPlayerToTargetSystem.get();
    }
    // A non-null result from this or the following getters says only that the behaviour is linked,
    // not that it is running at the moment.
    externalControllerBehavior* getWallRunningExternalControllerBehavior() const {
        return wallRunningExternalControllerBehavior.get();
    }
    externalControllerBehavior* getSwimExternalControllerBehavior() const {
        return swimExternalControllerBehavior.get();
    }
    externalControllerBehavior* getSlideExternalControllerBehavior() const {
        return slideExternalControllerBehavior.get();
    }
    // The return type is the same as that of its neighbours, so when copying one of these getters
    // check the field in the body: a leftover name from the copied one still compiles.
    externalControllerBehavior* getWallSlideJumpExteralControllerBehavior() const {
        return wallSlideJumpExteralControllerBehavior.get();
    }
    externalControllerBehavior* getRailExternalControllerBehavior() const {
        return railExternalControllerBehavior.get();
    }
    externalControllerBehavior* getWalkOnBalanceExternaControllerBehavior() const {
        return walkOnBalanceExternaControllerBehavior.get();
    }
    externalControllerBehavior* getClimbRopeExternaControllerBehavior() const {
        return climbRopeExternaControllerBehavior.get();
    }
    // The field behind this getter is freeClimbSystemBehavior, so renaming one by pattern with its
    // neighbours would miss the other.
    externalControllerBehavior* getFreeClimbExternalControllerBehavior() const {
        return freeClimbSystemBehavior.get();
    }
};
