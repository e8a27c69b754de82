// A cable ride between two points. The device adapter on the same object hands the rider over
// (`setCurrentPlayer`) and calls `activateZipLine` on each change of its use state: the first use
// hangs the character from the handle at the near end and carries it to the far end; a second
// use during the ride lets go and throws the character forward; arriving lets go without the
// throw. While riding, the character's controller is off, its body kinematic, and its IK holds
// hands and feet on the handle. A cable can start disconnected and grow to its length later.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class electronicDevice;
class playerInputManager;
class menuPause;
class playerController;
class playerComponentsManager;
class IKSystem;
class usingDevicesSystem;

class zipline : public engine::Behaviour {
  public:
    // A hand or foot goal of the rider, and a knee or elbow hint.
    // (The label comes last so that a goal reads {limb, position} in code.)
    struct IKGoalsZiplinePositions {
        engine::AvatarIKGoal limb = engine::AvatarIKGoal::LeftHand;
        Ref<Transform> position;
        std::string Name;
    };
    struct IKHintsZiplinePositions {
        engine::AvatarIKHint limb = engine::AvatarIKHint::LeftElbow;
        Ref<Transform> position;
        std::string Name;
    };
    // The rider's IK while on the line: limb goals and hints, and where the body hangs.
    struct IKZiplineInfo {
        std::vector<IKGoalsZiplinePositions> IKGoals;
        std::vector<IKHintsZiplinePositions> IKHints;
        Ref<Transform> bodyPosition;
    };

    float extraDistance = 0;
    float speed = 0;
    float maxSpeed = 0;
    float minSpeed = 0;
    bool ziplineConnected = true;
    float connectZiplineSpeed = 5;
    IKZiplineInfo IKZipline;
    bool usingZipline = false;
    bool showGizmo = false;
    Ref<electronicDevice> deviceManager;
    Ref<Collider> trigger;
    Ref<Transform> finalPosition;
    Ref<Transform> initialPosition;
    Ref<Transform> movingTransform;
    Ref<Transform> middleLine;
    Ref<Transform> middleLinePivot;

    // ---- run-time state ----
    Ref<SceneObject> currentPlayer;
    float originalSpeed = 0;
    bool stoppedByPlayer = false;
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<IKSystem> currentIKSystem;
    Ref<usingDevicesSystem> currentUsingDevicesSystem;
    Vector3 movingTransformTargetPosition;
    Vector2 axisValues;

    void start() override;

    void setCurrentPlayer(SceneObject* player);
    void activateZipLine();
    void changeZiplineState(bool state);
    void checkZiplineMovement();
    void setZiplineConnectedState(bool state);
    void connectZipine();
    void stopUpdateCoroutine();
    void updateState();

    // Whether the handle is travelling, and whether the cable is growing.
    bool isHandleMoving() const { return ziplineMovementCoroutine.running(); }
    bool isConnecting() const { return connectCoroutine.running(); }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle ziplineMovementCoroutine;
    engine::TaskHandle connectCoroutine;
    engine::TaskHandle mainCoroutine;
    engine::Task moveHandle();
    engine::Task pollInput();
    engine::Task growCable();
};
