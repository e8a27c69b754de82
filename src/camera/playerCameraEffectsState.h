// What the camera rig lays over the look and the view: shot noise and noise states, the shake
// in force, the field of view and zoom (and the scanner told of it), and the lean.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class scannerSystem;

struct playerCameraEffectsState {
    struct cameraNoiseState {
        std::string Name;
        Vector2 noiseAmount;
        Vector2 noiseSpeed;
        Vector2 currentNoise;
        float roughness = 0;
    };

    // ---- Shot noise and noise states ----
    Vector2 shotCameraNoise;
    bool addNoiseToCamera = false;
    bool shotCameraNoiseDurationActive = false;
    float shotCameraNoiseDuration = 0;
    float lastTimeShotCameraNoiseDurationActive = 0;
    std::vector<cameraNoiseState> cameraNoiseStateList;
    cameraNoiseState currentCameraNoiseState;
    bool cameraNoiseActive = false;
    Vector2 currentNoiseValues;
    float tick = 0;

    // ---- Shakes ----
    std::string currentCameraShakeStateName;

    // ---- Field of view and zoom ----
    float defaultNearClipPlane = 0.02f;
    float zoomSpeed = 120;
    float fovChangeSpeed = 0;
    bool fieldOfViewChanging = false;
    bool usingZoomOff = false;
    bool pauseChangeCameraFovActive = false;
    // Zoomed in; whether the zoom input is allowed is `settings.zoomEnabled`.
    bool usingZoomOn = false;
    // The shoulder view a third-person zoom took, left again when the zoom ends; empty when the
    // zoom took none.
    std::string zoomShoulderStateName;
    // The scanner on the character, told of the zoom; the view does not switch while it scans.
    Ref<::scannerSystem> scannerManager;
    bool scannerLocated = false;

    // ---- Lean ----
    bool leanActive = false;
    bool leanToRightActive = false;
    bool leanToLeftActive = false;
    bool obstacleOnLeanDetected = false;
    bool leanInputEnabled = true;
    float currentLeanAmount = 0;
    float currentLeanSpeed = 0;
    float currentLeanAmountToLerp = 0;
    bool checkToRemoveMainCameraPivotFromLeanPivot = false;
    // The pair between the rig root and the pivot: the roll turns about a point `leanHeight`
    // above the pivot.
    Ref<Transform> pivotLeanTransform;
    Ref<Transform> pivotLeanChildTransform;
};
