// The registry on every character's root: one link to each of the character's components, so
// that triggers, projectiles and other characters reach a character's parts through one place.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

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
class headTrack;
class playerActionSystem;
class playerStatesManager;
class QRNConditionSystem;
class currencySystem;
class gravitySystem;
class grabObjects;
class remoteEventSystem;
class otherPowers;
class ragdollActivator;
class mapSystem;
class setTransparentSurfaces;
class externalControllerBehavior;
class vehiclePassengerUnderwater;
class playerNavMeshSystem;

class playerComponentsManager : public engine::Behaviour {
  public:
    Ref<::playerController> mainPlayerController;
    Ref<::playerCamera> mainPlayerCamera;
    Ref<::playerInputManager> mainPlayerInputManager;
    Ref<menuPause> mainPauseManager;
    Ref<friendListManager> mainFriendListManager;
    Ref<switchCompanionSystem> mainSwitchCompanionSystem;
    Ref<saveGameSystem> mainSaveGameSystem;
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<closeCombatSystem> mainCloseCombatSystem;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<playerSkillsSystem> mainPlayerSkillsSystem;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<bodyMountPointsSystem> mainBodyMountPointsSystem;
    Ref<characterFactionManager> mainCharacterFactionManager;
    Ref<health> mainHealth;
    Ref<playerScreenObjectivesSystem> mainPlayerScreenObjectivesSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<craftingSystem> mainCraftingSystem;
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<headTrack> mainHeadTrack;
    Ref<playerActionSystem> mainPlayerActionSystem;
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<QRNConditionSystem> mainQRNConditionSystem;
    Ref<currencySystem> mainCurrencySystem;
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
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;

    vehiclePassengerUnderwater* getVehiclePassengerUnderwater() const {
        return mainVehiclePassengerUnderwater.get();
    }
};
