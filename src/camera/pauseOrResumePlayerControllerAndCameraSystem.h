// Freezes the player while a scripted sequence runs and gives control back afterwards: movement
// and input, the camera rig, head bob and head look, aiming and powers, the HUD and touch
// controls, optionally the cursor, the time scale and the computer-run characters. The camera
// can be detached for a scene script to move and brought back before control returns.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class headBob;
class headTrack;
class menuPause;
class playerCamera;
class playerComponentsManager;
class playerController;
class playerInputManager;
class playerStatesManager;
namespace engine {
class Task;
}

class pauseOrResumePlayerControllerAndCameraSystem : public engine::Behaviour {
  public:
    bool searchPlayerOnSceneIfNotAssigned = true;
    bool assignPlayerManually = false;
    Ref<SceneObject> currentPlayer;
    Ref<SceneObject> playerCameraGameObject;
    bool unlockCursor = false;
    bool enableGamepadCursor = false;
    bool resumePlayerAfterDelay = false;
    float delayToResumePlayer = 0;
    bool activatePlayerMeshModel = true;
    bool pauseEscapeMenu = false;
    bool setCustomTimeScale = false;
    float customTimeScale = 0;
    bool pauseAIWhenOpenMenu = false;
    int pauseCharacterPriority = 1;
    bool ignoreChangeFixedDeltaTime = false;
    bool cameraIsMoved = false;
    // Metres per second of the camera's return; must be positive when the camera is moved.
    float resetCameraPositionSpeed = 0;
    bool setCameraDirectionAtEnd = false;
    Ref<Transform> cameraDirection;
    Ref<Transform> pivotDirection;
    bool setNewCameraParent = false;
    Ref<Transform> newCameraParent;
    bool disableSecondaryPlayerHUD = false;
    bool disableAllPlayerHUD = true;
    bool disableTouchControls = true;
    bool disableDynamiUIElements = false;
    bool playerComponentsPaused = false;
    bool useEventOnPause = false;
    Event<> eventOnPause;
    Event<SceneObject*> eventToSendCamera;
    bool useEventOnResume = false;
    Event<> eventOnResume;

    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBobManager;
    Ref<playerStatesManager> statesManager;
    Ref<menuPause> pauseManager;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerInputManager> playerInput;
    Ref<headTrack> mainHeadTrack;
    Ref<Transform> previousCameraParent;
    Vector3 previousCameraPosition;
    Ref<Transform> mainCamera;
    bool playerIsDriving = false;
    bool usingDevicePreviously = false;
    bool headScaleChanged = false;
    bool playerAssignedProperly = false;

    void start() override;

    // Takes the player and its components (not while paused).
    void getCurrentPlayer(SceneObject* player);
    void findPlayerOnScene();
    // True pauses the player, false gives control back; a repeat of the current state is refused.
    void pauseOrPlayPlayerComponents(bool state);
    void pausePlayer() { pauseOrPlayPlayerComponents(true); }
    void resumePlayer() { pauseOrPlayPlayerComponents(false); }
    void resumePlayerAfterTimeDelay();
    void stopResumePlayerAfterTimeDelay();
    void setTimeScale(float newValue);
    // Brings a detached camera back to its place, then resumes the player.
    void resetCameraPosition();
    void checkCharacterMesh(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle resumePlayerCoroutine;
    engine::TaskHandle resetCameraPositionCoroutine;
    engine::Task resumeAfterDelayTask();
    engine::Task resetCameraPositionTask();
    void pauseOrPlayCharacter(bool state);
};
