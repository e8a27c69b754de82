// Perception and target tracking of a computer-run character, and its partner to follow.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class findObjectivesSystem : public engine::Behaviour {
  public:
    // Goes with currentPartner: the methods that set or clear the partner change both, and code
    // that writes one must write the other.
    bool partnerFound = false;
    // Lets checkTriggerInfo adopt a detected character of the partner faction; without it such a
    // character is only listed as not an enemy.
    bool followPartnerOnTrigger = false;
    bool ignoreWaitToAttackWithOtherAIAroundEnabled = false;

    // Run-time state: the partner followed, and whether partner removal is paused (turn-based
    // combat).
    Ref<SceneObject> currentPartner;
    bool removePartnerPaused = false;

    void removePartner();
    void addPlayerAsPartner(SceneObject* objectToCheck);
    // Also withdraws followPartnerOnTrigger, so the next detection does not bring a partner back,
    // which can happen after a plain removePartner.
    void removeCurrentPartner();
    virtual void forceFovTriggerToDetectAnythingAround();
    virtual void clearFullEnemiesList();
    virtual void removeCharacterAsTargetOnSameFaction();
    virtual void resetAITargets();
    virtual void setObjectOutOfRange(SceneObject* objectToCheck);
    virtual void setAICharacterOnVehicle(SceneObject* newVehicle);
    virtual void getOffFromVehicle();
    virtual void setWaitToActivateAttackActiveState(bool state);
    virtual void setUseRandomWalkEnabledState(bool state);
    virtual void setOriginalUseRandomWalkEnabledState();
    virtual void enableOrDisable2_5ModeOnAIWithPivotPositionValues(
        bool state, Vector3 newLockedCameraPivotPosition, bool moveInXAxisOn2_5dModeState);
    void removeTargetInfo();
    void checkAIBehaviorStateOnCharacterSpawn();
    void checkAIBehaviorStateOnCharacterDespawn();
    void resetAIToOriginalPosition();
};
