// On the character: the shooters that fire the range attacks of the melee weapon in hand, one
// per range ID. It switches the right shooter on, hands it the weapon's muzzles, fires once or
// holds the trigger, and while holding puts the character into aiming.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabbedObjectMeleeAttackSystem;
class headTrack;
class meleeWeaponRangeAttacksSystem;
class playerCamera;
class playerController;
class simpleWeaponSystem;

class meleeWeaponRangeAttacksManager : public engine::Behaviour {
  public:
    // One shooter of the character.
    struct rangeWeaponSystemInfo {
        std::string Name;
        int rangeWeaponID = 0;
        bool isCurrentWeapon = false;
        bool useStrafeMode = false;
        int strafeIDUsed = 0;
        bool previousStrafeMode = false;
        // -1 while nothing is stored.
        int previousStrafeID = -1;
        bool setNewCrouchID = false;
        int crouchIDUsed = 0;
        int previousCrouchID = -1;
        Ref<simpleWeaponSystem> mainSimpleWeaponSystem;
    };

    bool rangeAttacksActive = false;
    float aimingActiveBodyWeight = 0.5f;
    bool showDebugPrint = false;
    int currentRangeWeaponID = 0;
    int currentRangeWeaponInfo = 0;
    bool aimingActive = false;
    std::vector<rangeWeaponSystemInfo> rangeWeaponSystemInfoList;
    bool useEventsOnAim = false;
    Event<> eventOnStartAiming;
    Event<> eventOnStopAiming;
    bool callEventsOnDisableRangeAttacksState = false;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;
    Ref<headTrack> mainHeadTrack;

    // ---- run-time state ----
    Ref<meleeWeaponRangeAttacksSystem> currentMeleeWeaponRangeAttacksSystem;
    // Index in `rangeWeaponSystemInfoList` of the current shooter entry, -1 for none.
    int currentRangeWeaponSystemInfo = -1;
    Ref<simpleWeaponSystem> currentSimpleWeaponSystem;
    bool currentSimpleWeaponSystemAssigned = false;
    bool firingCurrentSimpleWeaponSystem = false;

    void setMeleeWeaponRangeAttackManagerActiveState(bool state);
    void setCurrentRangeWeaponSystemByID(int rangeWeaponID);
    void fireCurrentRangeWeapon();
    void fireCurrentRangeWeaponByAttackRangeID(int newRangeID);
    void startFireCurrentRangeWeapon();
    void startFireCurrentRangeWeaponByAttackRangeID(int newRangeID);
    void stopFireCurrentRangeWeapon();
    void forceStopFireCurrentRangeWeapon();
    void checkEventsOnStateChange(bool state);
    void inputSetAimState(bool state);
    void setAimState(bool state);
    void inputToggleAimState();
    void enableCustomReticle(const std::string& reticleName);
    void disableCustomReticle(const std::string& reticleName);
    void disableAllCustomReticle();

    const engine::MessageTable* messageTable() const override;

  private:
    rangeWeaponSystemInfo* currentEntry();
    // Fires the callback of the weapon's range entry at `currentRangeWeaponInfo`.
    void checkEventOnCurrentRangeEntry();
    bool giveMuzzlesOfID(int id);
};
