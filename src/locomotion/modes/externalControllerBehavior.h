// The base of the exchangeable locomotion behaviours (jetpack, swimming, fly, paraglider, ...).
// The character motor holds at most one current behaviour and hands it each physics step; the
// behaviours switch themselves on and off and displace one another by name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Task;
}  // namespace engine
class playerController;
class playerCamera;

class externalControllerBehavior : public engine::Behaviour {
  public:
    std::string behaviorName;
    // The behaviour takes jump requests while it is current and active.
    bool externalControllerJumpEnabled = false;
    // May start while another behaviour is current (displacing it when the lists allow).
    bool canBeActivatedIfOthersBehaviorsActive = false;
    // When starting, may displace any current behaviour.
    bool disableAllOthersBehaviorsOnActive = false;
    // Names of the behaviours this one may displace when starting.
    std::vector<std::string> listOfBehaviorToDisableOnActive;
    // Action categories set on the action runner while active and when ending (negative: none).
    int customActionCategoryID = -1;
    int regularActionCategoryID = -1;
    bool behaviorCurrentlyActive = false;

    // The active behaviour's per-physics-step update, called by the motor after the ground or
    // air velocity.
    virtual void updateControllerBehavior() {}
    virtual bool isCharacterOnGround() { return false; }
    virtual bool isBehaviorActive() { return false; }
    virtual void setExternalForceActiveState(bool state) {}
    virtual void setExternalForceEnabledState(bool state) {}
    virtual void updateExternalForceActiveState(Vector3 forceDirection, float forceAmount) {}
    // The wall-running behaviour decides whether to start; called each physics step in the air.
    virtual void checkIfActivateExternalForce() {}
    virtual void setJumpActiveForExternalForce() {}
    virtual void setExtraImpulseForce(Vector3 forceAmount, bool useCameraDirection) {}
    // Ends the behaviour and hands the character back to the regular motor.
    virtual void disableExternalControllerState() {}
    virtual void checkIfResumeExternalControllerState() {}
    // Whether this behaviour may displace the one named (true for an unnamed one).
    virtual bool checkIfCanEnableBehavior(const std::string& otherBehaviorName);
    virtual void setBehaviorCurrentlyActiveState(bool state) { behaviorCurrentlyActive = state; }
    bool isBehaviorCurrentlyActive() const { return behaviorCurrentlyActive; }
    virtual void setCurrentPlayerActionSystemCustomActionCategoryID() {}
    virtual void checkPauseStateDuringExternalForceOrBehavior() {}
    virtual void checkResumeStateAfterExternalForceOrBehavior() {}

  protected:
    // The displacement rule shared by every behaviour that starts: with no other behaviour
    // current it may start; with one, only when this one may start over others and its lists
    // allow, and then the other ends first (so its exit handling runs). False: refused.
    bool displaceCurrentBehavior(playerController& motor);
    // Writes the action category of the current state to the motor's action runner.
    void applyActionCategory(playerController& motor);
    // Makes this the motor's current behaviour, or, when ending, clears it unless another
    // behaviour has already taken over.
    void handOverMotor(playerController& motor, bool state);

    // Taking the character from the motor: off the ground, the motor's ground check paused and
    // its on-ground animator value held at 0.
    static void suspendMotorGroundCheck(playerController& motor);
    // Handing it back: the ground check resumes and the held animator value is let go, eased
    // back over time.
    static void resumeMotorGroundCheck(playerController& motor);
    // While aiming in third person the behaviour moves at `speedOnAim` with the motor's turn and
    // forward animator values held (`turnAndForwardPaused` notes that this behaviour holds them);
    // otherwise at full speed with them let go. Returns the speed multiplier.
    static float aimSpeedMultiplier(playerController& motor, float speedOnAim,
                                    bool& turnAndForwardPaused);
    // Starting, the camera takes `cameraState` and the state it leaves is noted in
    // `previousCameraState`; ending, the noted state comes back (unless it is `cameraState`
    // itself) and the note is cleared.
    static void swapThirdPersonCameraState(playerCamera& camera, bool state,
                                           const std::string& cameraState,
                                           std::string& previousCameraState);
    // A change of velocity for leaving the behaviour: `forceAmount`, or with `maxVelocityChange`
    // above 0 the step from the body's velocity toward it, capped at that. Told to the motor and
    // applied to the body; returns the change.
    static Vector3 applyVelocityChange(playerController& motor, Rigidbody& rigidbody,
                                       Vector3 forceAmount, float maxVelocityChange);
    // Riding a moving path as its child: starting, the character and its camera go under
    // `parent`, the parent left noted in `previousParent` (unless one is noted already); ending,
    // they go back under the noted parent and the note is cleared.
    static void rideAsChild(playerController& motor, engine::Transform& body, bool state,
                            engine::Transform* parent, Ref<engine::Transform>& previousParent);
    // Jumps the character off with `impulse` along its own up (y) and forward (z).
    static void jumpAlongBody(playerController& motor, const engine::Transform& body,
                              Vector3 impulse);
    // Turns `object` back upright against `normal` at `speed`, giving up after 2 seconds.
    static engine::Task turnUprightTask(Ref<engine::Transform> object, Vector3 normal, float speed);
};
