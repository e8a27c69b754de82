// Plays a first-person weapon's own animator (arms and weapon rig) from the held weapon's
// states: idle, walk, run, draw, holster, aim in and out, shoot, last shot, reload (whole or one
// unit at a time) and melee attack. Each state change is a 0.1 s cross-fade; the shot, reload
// and melee states are timed here and their end is reported back to the held weapon.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class IKWeaponSystem;
class playerWeaponSystem;
namespace engine {
class Task;
}

class weaponAnimatorSystem : public engine::Behaviour {
  public:
    struct weaponMeleeAttackInfo {
        std::string meleeAttackAnimatorName = "Melee Attack";
        float meleeAttackAnimationDuration = 1;
        float meleeAttackStartDuration = 0.4f;
        float meleeAttackMiddleDuration = 0.3f;
        float meleeAttackEndDuration = 0.3f;
    };
    struct weaponMeshPartInfo {
        Ref<Transform> weaponMeshTransform;
        Vector3 originalWeaponMeshPosition;
        Quaternion originalWeaponMeshRotation;
    };

    bool weaponAnimatorEnabled = true;
    std::string idleAnimatorName = "Idle";
    std::string walkAnimatorName = "Walk";
    std::string runAnimatorName = "Run";
    std::string shootAnimatorName = "Shoot";
    std::string shootAimAnimatorName = "Aim Shoot";
    std::string reloadWithAmmoAnimatorName = "Reload With Ammo";
    std::string reloadWithoutAmmoAnimatorName = "Reload Without Ammo";
    std::string reloadProjectileCloseAnimatorName = "Reload Close";
    std::string drawAnimatorname = "Draw";
    std::string holsterAnimatorName = "Holster";
    std::string aimInAnimatorName = "Aim In";
    std::string aimOutAnimatorName = "Aim Out";
    std::string meleeAttackAnimatorName = "Melee Attack";
    std::string noAmmoAnimatorName = "No Ammo";
    std::string shootLastProjectileAnimatorName = "Shoot Last Projectile";
    float shootDuration = 0.1f;
    // Also the time per unit in one-by-one reloads.
    float reloadWithAmmoDuration = 4.5f;
    float reloadWithoutAmmoDuration = 4.5f;
    float drawDuration = 0.8f;
    float holsterDuration = 0.8f;
    bool useMeleeAttackAnimation = false;
    float meleeAttackAnimationDuration = 1;
    float meleeAttackStartDuration = 0.4f;
    float meleeAttackMiddleDuration = 0.3f;
    float meleeAttackEndDuration = 0.3f;
    bool useMultipleMeleeAttacks = false;
    std::vector<weaponMeleeAttackInfo> meleeAttackAnimatorNameList;
    bool useReloadPosition = false;
    Ref<Transform> reloadPosition;
    bool reloadProjectilesOneByOne = false;
    float reloadProjectileOpenDuration = 0.5f;
    float reloadProjectileCloseDuration = 0.5f;
    bool useReloadProjectileClose = false;
    bool pauseRegularReloadSound = false;
    bool useIdleAnimation = true;
    bool useWalkAnimation = true;
    bool useRunAnimation = true;
    bool useAimInAnimation = true;
    bool useAimOutAnimation = true;
    bool useAimExtraMovement = true;
    bool useWalkRunExtraMovement = false;
    bool useAnimationForRecoilWithoutAim = false;
    bool useAnimationForRecoilWithAim = false;
    bool checkIfNoAmmoRemain = false;
    Ref<Transform> mainWeaponMeshParent;
    Vector3 weaponMeshOffsetAnimatorFirstPerson;
    std::vector<weaponMeshPartInfo> weaponMeshPartInfoList;
    bool showDebugPrint = false;
    Event<> eventOnReloadProjectileOpen;
    Event<> eventOnReloadProjectileOneByone;
    Event<> eventOnReloadProjectileClose;
    Ref<IKWeaponSystem> mainIKWeaponSystem;
    Ref<Animator> weaponAnimator;

    // ---- run-time flags ----
    bool idleActive = false, walkActive = false, runActive = false;
    bool drawActive = false, holsterActive = false;
    bool aimInActive = false, aimOutActive = false;
    bool meleeAttackActive = false, noAmmoActive = false;
    bool idleCurrentlyActive = false, walkCurrentlyActive = false, runCurrentlyActive = false;
    bool shootActive = false, reloadActive = false, aimActive = false;
    bool reloadWithoutAmmoActive = false, aimingPreviously = false;
    bool weaponInFirstPersonStateActive = false, meleeAttackCurrentlyActive = false;
    weaponMeleeAttackInfo currentWeaponMeleeAttackInfo;
    bool meleeAttackInfoChosen = false;

    void start() override;

    void setIdleState(bool state);
    void setWalkState(bool state);
    void setRunState(bool state);
    void setShootState(bool state);
    void setReloadState(bool state);
    void setAimState(bool state);
    void setDrawState(bool state);
    void setHolsterState(bool state);
    // False when refused (disabled, reloading, or already in that state).
    bool setMeleeAttackState(bool state);
    void setMeleeAttackInfo();
    float getMeleeAttackStartDuration() const;
    float getMeleeAttackMiddleDuration() const;
    float getMeleeAttackEndDuration() const;
    float getDrawDuration() const { return drawDuration; }
    float getHolsterDuration() const { return holsterDuration; }
    void setWeaponInFirstPersonStateActiveState(bool state);
    void resetActiveStates();
    void stopAnimatorCoroutine();
    // Applies the pending requests: locomotion, draw or holster, aim, then the action.
    void updateAnimatorValues();
    // The state played last (for the journal and tests).
    const std::string& getLastStatePlayed() const { return lastStatePlayed; }
    bool isAnimatorTaskRunning() const { return animatorCoroutine.running(); }

  private:
    engine::TaskHandle animatorCoroutine;
    std::string lastStatePlayed;
    bool originalPosesRecorded = false;
    playerWeaponSystem* firearm() const;
    void play(const std::string& stateName);
    void setLocomotion(int which, bool state);
    void recordMeshParts();
    engine::Task shootTask(bool lastShot);
    engine::Task reloadTask();
    engine::Task meleeTask();
};
