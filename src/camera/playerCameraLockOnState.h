// The camera rig's lock-on: how targets are searched and changed, the target in force and the
// speed the rig turns to it, the aim assist of locked views, and the events around a lock.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

struct playerCameraLockOnState {
    // ---- Lock-on ----
    std::vector<std::string> tagToLookList;
    bool useLayerToSearchTargets = false;
    int layerToLook = 0;
    bool lookOnlyIfTargetOnScreen = false;
    bool checkObstaclesToTarget = false;
    bool getClosestToCameraCenter = false;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;
    std::vector<Ref<Transform>> targetsListToLookTransform;
    // Aim at these named weak spots of characters instead of their aim point.
    bool lookAtBodyPartsOnCharacters = false;
    std::vector<std::string> bodyPartsToLook;
    Ref<Transform> lookAtTargetTransform;
    Ref<Transform> lastCharacterToLook;
    bool targetOnScreen = false;
    bool lookintAtTargetByInput = false;
    float lookCloserAtTargetSpeed = 3;
    bool canChangeTargetToLookWithCameraAxis = false;
    bool useOnlyHorizontalCameraDragValue = false;
    float minimumCameraDragToChangeTargetToLook = 1;
    float waitTimeToNextChangeTargetToLook = 0.5f;
    bool searchingToChangeTargetToLook = false;
    float lastTimeChangeCurrentTargetToLook = 0;
    int currentTargetToLookIndex = 0;
    float currentLookAtTargetSpeed = 0;

    // ---- Lock-on (read by the character and scene scripting) ----
    bool useLookTargetIcon = false;
    float maxDistanceToFindTarget = 0;
    float lookAtTargetSpeed = 0;
    bool usingScreenSpaceCamera = false;
    bool useEventsOnLockOn = false;
    Event<> eventOnLockOnEnd;
    bool lookingAtTarget = false;
    Ref<Transform> targetToLook;
    bool lookAtTargetSetByInput = false;
    bool lookAtTargetEnabled = false;
    bool canActivateLookAtTargetEnabled = true;
    bool lookAtTargetForcedDisabled = false;
    float originalLookAtTargetSpeed = 0;
    float originalMaxDistanceToFindTarget = 0;
    bool originalUseLookTargetIconValue = false;

    // ---- Lock-on in locked views ----
    bool lookingAtPoint = false;
    bool activeLookAtTargetOnLockedCamera = false;
    bool canActiveLookAtTargetOnLockedCamera = false;
    float lastTimeAimAsisst = 0;
    // How long an aim assist asked for by a weapon keeps lock-on available at a time.
    float timeToStopAimAssist = 0;
    bool originalUseMaxDistanceToCameraCenter = false;
    float originalMaxDistanceToCameraCenter = 0;

    // ---- Lock-on events and strafing ----
    Ref<Transform> temporalObjectToLookAtTarget;
    bool activateStrafeModeIfNoTargetsToLookFound = false;
    bool useRemoteEventsOnLockOn = false;
    std::vector<std::string> remoteEventOnLockOnStart;
    std::vector<std::string> remoteEventOnLockOnEnd;
    Ref<Transform> previousTargetToLook;

    Event<> eventOnLockOnStart;

    // ---- Lock-on on locked-view cursors ----
    bool searchingToTargetOnLockedCamera = false;
    bool strafeModeActivateFromNoTargetsFoundActive = false;
    Ref<engine::RectTransform> currentLockedCameraCursor;
};
