// The per-character table of what happens to fire weapons, grabbed melee weapons and named input
// groups when a locomotion behaviour starts and when it ends. The motor calls it on every change
// of its current behaviour.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class externalControllerBehavior;
class playerInputManager;
class playerWeaponsManager;

class externalControllerBehaviorManager : public engine::Behaviour {
  public:
    struct inputToPauseOnActionInfo {
        std::string inputName;
        bool previousActiveState = false;
    };

    struct externalControllerInfo {
        std::string Name;
        Ref<externalControllerBehavior> mainExternalControllerBehavior;
        bool keepWeaponsDuringAction = true;
        bool disableIKWeaponsDuringAction = true;
        bool drawWeaponsAfterAction = false;
        bool keepMeleeWeaponGrabbed = true;
        bool drawMeleeWeaponGrabbedOnActionEnd = true;
        std::vector<inputToPauseOnActionInfo> customInputToPauseOnActionInfoList;
        bool useEventsOnStateChange = false;
        Event<> eventOnStateActive;
        Event<> eventOnStatDeactive;
    };

    std::vector<externalControllerInfo> externalControllerInfoList;
    bool showDebugPrint = false;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<engine::Transform> playerTransform;

    // Run-time state.
    bool carryingWeaponsPreviously = false;
    bool aimingWeaponsPrevously = false;

    void setExternalControllerActive(const std::string& nameToCheck) {
        setExternalControllerState(nameToCheck, true);
    }
    void setExternalControllerDeactive(const std::string& nameToCheck) {
        setExternalControllerState(nameToCheck, false);
    }
    // The entry or exit handling of the behaviour named; unknown names are ignored.
    void setExternalControllerState(const std::string& nameToCheck, bool state);
    // Switches the listed input groups off (remembering whether each was on) or back on (only
    // those that were on before).
    void checkInputListToPauseDuringAction(std::vector<inputToPauseOnActionInfo>& inputList,
                                           bool state);
};
