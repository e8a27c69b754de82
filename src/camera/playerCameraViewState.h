// The camera rig's views and aiming: first or third person, the view switches, third-person aiming
// and its side, crouch and driving, and the reticles the camera shows.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

struct playerCameraViewState {
    enum class sideToAim { Right = 1, Left = -1 };

    // ---- Views, aiming, crouch ----
    bool firstPersonActive = false;
    bool fullBodyAwarenessActive = false;
    bool fullBodyAwarenessEnabled = false;
    bool usingGenericModelActive = false;
    bool changeCameraViewEnabled = true;
    bool originalChangeCameraViewEnabled = true;
    bool pausePlayerCameraViewChange = false;
    bool toogleCameraViewToThirdFirstAndLockedEnabled = true;
    bool temporalCameraViewToLockedCameraActive = false;
    bool changeToNextFreeViewActive = false;
    bool useEventOnThirdFirstPersonViewChange = false;
    Event<> setThirdPersonEvent;
    Event<> setFirstPersonEvent;
    // Fired on each view change while full-body awareness is enabled: its view on or off.
    bool useEventOnFBAViewChange = false;
    Event<> eventOnEnableFBA;
    Event<> eventOnDisableFBA;
    bool aimingInThirdPerson = false;
    sideToAim aimSide = sideToAim::Right;
    bool changeCameraSideActive = true;
    bool checkToKeepAfterAimingFromShooting = false;
    bool aimingFromShooting = false;
    bool playerAiming = false;
    bool playerAimingPreviously = false;
    float lastTimeAiming = 0;
    bool useCustomThirdPersonAimActive = false;
    std::string customDefaultThirdPersonAimRightStateName;
    std::string customDefaultThirdPersonAimLeftStateName;
    bool useCustomThirdPersonAimCrouchActive = false;
    std::string customDefaultThirdPersonAimRightCrouchStateName;
    std::string customDefaultThirdPersonAimLeftCrouchStateName;
    bool useCustomThirdPersonAimActivePaused = false;
    bool crouching = false;
    bool driving = false;

    // ---- Reticles ----
    struct customReticleInfo {
        std::string Name;
        Ref<SceneObject> customReticleObject;
        bool isCurrentReticle = false;
    };
    // The camera decides whether its own reticle shows while weapons and powers show theirs.
    bool updateReticleActiveState = false;
    bool externalReticleCurrentlyActive = false;
    bool cameraReticleCurrentlyActive = false;
    bool useCameraReticleThirdPerson = false;
    bool useCameraReticleFirstPerson = false;
    Ref<SceneObject> cameraReticleGameObject;
    // Hidden in locked views.
    Ref<SceneObject> mainCameraReticleGameObject;
    Ref<Transform> mainCustomReticleParent;
    std::vector<customReticleInfo> customReticleInfoList;
    // The lock-on icon's rectangle; custom reticles sit beside it in the free camera.
    Ref<Transform> lookAtTargetIconRectTransform;
};
