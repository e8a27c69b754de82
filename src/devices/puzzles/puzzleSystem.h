// A puzzle station with loose pieces. While the player uses it, pieces are grabbed with a finger
// or the mouse, dragged at their depth before the camera, turned and pushed nearer or farther,
// and the view can orbit the puzzle. Slots count the pieces they take; at the target count the
// puzzle is solved. Pieces leaving the puzzle's volume come back, and pieces can be reset.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/input/touch.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
// `Task` is only a return type in this header, which C++ allows for an incomplete class. A source
// file that defines or calls one of these coroutines needs the complete type.
class Task;
class PhysicMaterial;
}  // namespace engine

// These four classes appear here only as arguments of `Ref`, so a change in their own headers
// doesn't force a rebuild of everything that includes this one.
class electronicDevice;
class deviceStringAction;
class playerInputManager;
class puzzleSystemPlayerManagement;

class puzzleSystem : public engine::Behaviour {
  public:
    // Pairs a piece with a pose. The position and rotation are plain values, not views of the
    // transform, so they keep what was stored while the piece itself is moved and turned.
    struct grabableObjectsInfo {
        Ref<SceneObject> grabableGameObject;
        Ref<Transform> grabableTransform;
        Vector3 originalPosition;
        // Identity means "no turn". An all-zero quaternion would not describe a rotation at all.
        Quaternion originalRotation = Quaternion::identity();
    };

    std::vector<Ref<SceneObject>> dragableElements;
    bool respawnDragableElements = false;
    bool respawnDragableElementsInOriginalPosition = false;
    Ref<Transform> respawnPosition;
    float dragVelocity = 8;
    // `~0` sets every bit, so the default mask takes in every layer. Clearing a bit leaves that
    // layer out: `~(1 << 3)` excludes layer 3 alone.
    LayerMask layer = LayerMask(~0);
    float maxRaycastDistance = 0;
    bool freezeRotationWhenGrabbed = false;
    bool objectCanBeRotated = false;
    float rotateSpeed = 0;
    bool horizontalRotationEnabled = true;
    bool verticalRotationEnabled = true;
    bool rotateToCameraInFixedPosition = false;
    float rotationSpeed = 0;
    float changeHoldDistanceSpeed = 2;
    bool useColliderMaterialWhileGrabbed = false;
    Ref<engine::PhysicMaterial> grabbedColliderMaterial;
    bool resetObjectsWhenStopUse = false;
    bool canResetObjectsWhileUsing = false;
    int numberObjectsToPlace = 0;
    bool disableObjectActionAfterResolve = false;
    float waitDelayToStopUsePuzzleAfterResolve = 0;
    bool rotateAroundPointEnabled = false;
    float rotateAroundPointSpeed = 0;
    Ref<Transform> rotationPointPivot;
    Ref<Transform> rotationPointCamera;
    Ref<Transform> cameraPosition;
    bool useVerticalRotationLimit = false;
    bool useHorizontalRotationLimit = false;
    // Each limit is a pair held in one vector, lower value in x and upper in y; the default spans
    // 180 around zero.
    Vector2 verticalRotationLimit = Vector2(-90, 90);
    Vector2 horizontalRotationLimit = Vector2(-90, 90);
    bool activateActionScreen = true;
    std::string actionScreenName = "Use Puzzle System";
    bool useMeshTextForClues = false;
    Ref<SceneObject> meshTextGameObject;
    bool usePuzzleSolvedSound = false;
    Ref<AudioClip> puzzleSolvedSound;
    Trelvik::Audio::AudioElement puzzleSolvedAudioElement;
    bool puzzleSolved = false;
    bool usingPuzzle = false;
    int currentNumberObjectsPlaced = 0;
    bool useEventOnResetPuzzle = false;
    Event<> resetPuzzleEvent;
    Event<> puzzleSolvedEvent;
    bool useEventAfterResolveDelay = false;
    Event<> eventAfterResolveDelay;
    Ref<electronicDevice> electronicDeviceManager;
    Ref<deviceStringAction> deviceStringActionManager;
    Ref<AudioSource> mainAudioSource;

    // ---- run-time state ----
    Ref<SceneObject> currentDragableElement;
    Ref<playerInputManager> playerInput;
    Ref<SceneObject> currentPlayer;
    bool touchPlatform = false;
    // Held by value, so the touch header has to be included in full and a forward declaration
    // would not do.
    engine::Touch currentTouch;
    bool touching = false;
    bool movingObject = false;
    Ref<SceneObject> currentGrabbedObject;
    Ref<Rigidbody> currentGrabbedObjectRigidbody;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    float currentDistanceGrabbedObject = 0;
    Vector3 touchPosition;
    Vector3 nextPosition;
    Vector3 currentPosition;
    bool rotatingObject = false;
    bool increaseHoldObjectDistance = false;
    bool decreaseHoldObjectDistance = false;
    Quaternion originalRotationPointPivotRotation = Quaternion::identity();
    Quaternion oriinalRotationPointCameraRotation = Quaternion::identity();
    Ref<Collider> grabbedObjectCollider;
    Ref<engine::PhysicMaterial> originalGrabbedColliderMaterial;
    Vector2 lookAngle;
    float lastTimeMouseWheelUsed = 0;
    bool mouseWheelUsedPreviously = false;
    std::vector<grabableObjectsInfo> grabableObjectsInfoList;
    Ref<puzzleSystemPlayerManagement> puzzleSystemPlayerManager;
    Vector2 axisValues;

    void start() override;
    void update() override;
    void onTriggerExit(Collider& other) override;

    void startOrStopPuzzle();
    void setCurrentPlayer(SceneObject* player);
    void increaseNumberObjectsPlaced();
    // Clears the count alone: `puzzleSolved`, the pieces and a running coroutine stay as they are.
    // With 2 of 3 pieces counted, three more are needed after this call.
    void resetNumberObjectsPlaced() { currentNumberObjectsPlaced = 0; }
    void checkIfObjectGrabbed(SceneObject* object);
    void solvePuzzle();
    void resetObjects();
    void dropObject();
    SceneObject* canBeDragged(SceneObject* object) const;
    void removeDeviceFromList();
    void playSound(Trelvik::Audio::AudioElement& element);
    void resetCurrentObjectRotation();

    // The player's side relays to this and the four inputs below only while its `usingPuzzle` is
    // set and it has a current puzzle.
    void inputSetRotateObjectState(bool state);
    void inputIncreaseObjectHolDistanceByButton(bool state);
    void inputDecreaseObjectHolDistanceByButton(bool state);
    // The bool is a direction here, not a button state as in the two methods above: true for
    // farther, false for nearer.
    void inputSetObjectHolDistanceByMouseWheel(bool farther);
    void inputResetPuzzle();

    const engine::MessageTable* messageTable() const override;

  private:
    // Each coroutine has a handle of its own, so one can be stopped or restarted without touching
    // the other.
    engine::TaskHandle resetObjectRotationCoroutine;
    engine::TaskHandle waitingAfterUnlockCoroutine;
    // `target` is taken by value because a coroutine can run on after the call returns. Its frame
    // keeps the copy, where a reference could outlive the caller's quaternion.
    engine::Task resetObjectRotation(Quaternion target);
    engine::Task waitingAfterUnlock();
    // An ordinary function, unlike the coroutines above, so the referenced record has to live no
    // longer than the call.
    void pointerStep(const engine::Touch& record);
    void grab(const engine::Touch& record);
    void drag(const engine::Touch& record);
    void orbit();
    // Gives read access only, so a caller can't alter a stored pose through the result. Test the
    // pointer for null before use.
    const grabableObjectsInfo* recorded(const SceneObject* piece) const;
};
