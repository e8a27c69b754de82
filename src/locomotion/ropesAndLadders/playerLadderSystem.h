// Ladders on the character's side: while a ladder volume holds the character in first person,
// gravity and ground handling are off and the rigid body moves along the ladder with the input;
// at the top it walks onto the landing, at the bottom it steps back, and it can jump off with a
// half turn. In third person the ladder only records the state and raises callback lists.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class playerController;
class playerCamera;
class ladderSystem;

class playerLadderSystem : public engine::Behaviour {
  public:
    // Units per second, the upper limit on how far climb moves the body; it covers climbing and
    // sideways movement together.
    float ladderMoovementSpeed = 5;
    // Distance to the target point at full input, not a speed. Values below one step's reach slow
    // the movement down.
    float ladderVerticalMovementAmount = 0.3f;
    float ladderHorizontalMovementAmount = 0.1f;
    // Degrees between the view's and the ladder's forward; beyond this the input is reversed.
    float minAngleToInverseDirection = 100;
    // Combined by "or" with the state set through setLadderHorizontalMovementState, so true here
    // applies whatever that state says. The next flag pairs with useLocalMovementDirection in the
    // same way.
    bool useAlwaysHorizontalMovementOnLadder = false;
    bool useAlwaysLocalMovementDirection = false;
    // Inclusive range in degrees in which the input axes swap; read only while local movement
    // direction is on.
    float minAngleVerticalDirection = 60;
    float maxAngleVerticalDirection = 120;
    // Used by both the ray toward the ladder and the ray to the ground, so it has to cover the
    // surface behind the rungs and the floor.
    LayerMask layerToCheckLadderEnd;
    std::string climbLadderFootStepStateName = "Climb Ladders";
    bool jumpOnThirdPersonEnabled = false;
    bool jumpOnFirstPersonEnabled = false;
    // For the 3D world; y is along the body's up, z along its forward, and x is not read.
    Vector3 impulseOnJump;
    Vector3 impulseOnJump2_5d = Vector3(0, 15, -30);
    // The half turn takes 0.5 divided by this, in seconds, so a larger value turns faster.
    float jumpRotationSpeedThirdPerson = 1;
    float jumpRotationSpeedFirstPerson = 0.5f;
    bool showDebugPrint = false;
    bool useEventsOnThirdPerson = false;
    Event<> eventOnLocatedLadderOnThirdPerson;
    Event<> eventOnRemovedLadderOnThirdPerson;
    bool useEventsOnJump = false;
    Event<> eventOnJump;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<engine::Transform> playerCameraTransform;
    Ref<engine::Transform> playerPivotTransform;
    Ref<Rigidbody> mainRigidbody;

    // Run-time state.
    bool ladderLocated = false;
    // Drives climb, while ladderLocated is set in either view.
    bool ladderFoundFirstPerson = false;
    bool ladderFoundThirdPerson = false;
    Ref<ladderSystem> currentLadderSystem;
    Ref<ladderSystem> previousLadderSystem;
    // climb does nothing while this is null. The raycast direction may stay null, and this
    // transform's forward is then used.
    Ref<engine::Transform> ladderDirectionTransform;
    Ref<engine::Transform> ladderRaycastDirectionTransform;
    bool useLadderHorizontalMovement = false;
    bool moveInLadderCenter = false;
    bool useLocalMovementDirection = false;
    float verticalInput = 0;
    float horizontalInput = 0;
    // Either 1 or -1, multiplied into both input axes.
    int movementDirection = 1;
    float ladderAngle = 0;
    float ladderSignedAngle = 0;
    float currentVerticalInput = 0;
    float currentHorizontalInput = 0;
    float ladderVerticalInput = 0;
    float ladderHorizontalInput = 0;
    Vector3 currentPlayerPosition;
    Vector3 ladderMovementDirection;
    bool ladderEndDetected = false;
    bool ladderStartDetected = false;
    bool movingOnLadder = false;
    bool movingOnLadderPreviously = false;
    // Set while the dead character is on the ladder and cleared on the first step alive, which
    // releases the ladder.
    bool diedOnLadder = false;
    // Position at the last counted movement, not necessarily that of the last step.
    Vector3 lastPosition;
    Vector3 currentPositionOffset;
    engine::TaskHandle jumpCoroutine;

    void start() override;
    void fixedUpdate() override;
    const engine::MessageTable* messageTable() const override;

    void setLadderFoundState(bool state, ladderSystem* newLadderSystem);
    // Called by message; a press away from a ladder is ignored.
    void inputJumpFromLadder() {
        if (ladderLocated) activeJumpOnLadder();
    }
    void activeJumpOnLadder();
    void checkEventOnJump();
    // First person only: it stays false on a ladder entered in third person.
    bool isLadderFound() const { return ladderFoundFirstPerson; }
    void setLadderDirectionTransform(engine::Transform* direction,
                                     engine::Transform* raycastDirection) {
        ladderDirectionTransform = direction;
        ladderRaycastDirectionTransform = raycastDirection;
    }
    void setLadderHorizontalMovementState(bool state) { useLadderHorizontalMovement = state; }
    void setMoveInLadderCenterState(bool state) { moveInLadderCenter = state; }
    void setUseLocalMovementDirectionState(bool state) { useLocalMovementDirection = state; }
    void checkLadderEventsOnThirdPerson(bool state);
    void rotateCharacterOnJump();
    void stopRotateCharacterOnJumpCoroutine() { stopTask(jumpCoroutine); }

  private:
    void climb();
    void setFootStepState(bool climbing);
    engine::Task rotateOnJumpTask();
};
