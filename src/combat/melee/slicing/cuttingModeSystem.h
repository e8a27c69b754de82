// A precise cutting stance with a blade: the character may stop, the camera may switch state
// and stop turning, time may slow down, and a cutting panel is shown whose roll the player turns
// with the camera axis. Each cut input sweeps a reference point across the panel from one side
// to the other, flips the cut direction and the cut particles, and fires the cut callbacks that
// scene data binds to the slicing system. The upper body follows the point through two animator
// floats.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerController;
class playerCamera;
class playerInputManager;
class timeBullet;
class staminaSystem;
class headTrack;

class cuttingModeSystem : public engine::Behaviour {
  public:
    float cuttingPanelRotationSpeed = 5;
    float cuttingSpeed = 10;
    bool playerCanMoveOnCuttingModeActive = true;
    bool useCameraStateOnCuttingMode = false;
    std::string cameraStateNameOnCuttingMode;
    bool setBulletTime = false;
    float bulletTimeScale = 0;
    float delayToSetBulletTime = 0;
    bool canToggleCameraRotation = false;
    bool pauseCameraRotationAtStartOnCutModeActive = true;
    int cuttingModeStateID = 50000;
    std::string cuttingModeActionActiveName = "Action Active Upper Body";
    std::string cuttingModeActionIDName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    std::string verticalAnimatorName = "Vertical Action";
    bool useStaminaOnSliceEnabled = true;
    std::string sliceStaminaState = "Slice Object";
    float staminaToUseOnSlice = 10;
    float customRefillStaminaDelayAfterSlice = 0;
    float generalStaminaUseMultiplier = 1;
    float headTrackBodyWeightOnAim = 1;
    std::string customAimReticleName = "Reticle 1";
    Event<> eventOnCuttingModeStart;
    Event<> eventOnCuttingModeEnd;
    Event<> eventOnCutting;

    Ref<Transform> cutParticlesParent;
    Ref<SceneObject> cuttingPanelGameObject;
    Ref<Transform> cuttingPanelTransform;
    Ref<Transform> cuttingPanelTransformReference;
    Ref<Transform> cuttingPanelFirstReferenceTransform;
    Ref<Transform> cuttingPanelSecondReferenceTransform;
    Ref<Transform> cuttingDirectionTransform;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<timeBullet> timeBulletManager;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<Animator> mainAnimator;
    Ref<headTrack> mainHeadTrack;

    // Run-time state.
    bool cuttingModeActive = false;
    bool cutPanelRotationActive = true;
    int cutDirection = 1;
    bool cuttingInProcess = false;
    bool sliceInputPausedForStamina = false;
    float horizontalOffset = 0.3f;
    float verticalOffset = 0.18f;
    Vector2 currentAxisValues;
    std::string previousCameraStateName;
    bool isPlayerMovingOn3dWorld = false;
    bool isCameraTypeFree = false;
    bool bodyAimActive = false;

    void start() override;
    void update() override;

    void setCuttingModeActiveState(bool state);
    void inputActivateCut();
    void inputToggleCameraRotation();
    void setSliceInputPausedForStaminaState(bool state) { sliceInputPausedForStamina = state; }
    void setGeneralStaminaUseMultiplierValue(float value) { generalStaminaUseMultiplier = value; }
    void setUseStaminaOnSliceEnabledState(bool state) { useStaminaOnSliceEnabled = state; }
    // The body aims with the camera while the mode is on (not in a free 3D camera).
    void checkBodyAimState(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    engine::TaskHandle cutCoroutine;
    engine::TaskHandle bulletTimeCoroutine;
    engine::Task cutSweep();
    engine::Task delayedBulletTime();
    void setCameraRotationState(bool state);
};
