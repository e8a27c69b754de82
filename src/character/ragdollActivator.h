// The ragdoll of a humanoid character: death and falls into ragdoll, getting up and revival.
// This declaration holds what the framework core reads and calls (the quick get-up switches and
// the operations that pooled computer-run characters use), with the body references those
// operations need; the ragdoll itself is built with the character body.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class ragdollActivator : public engine::Behaviour {
  public:
    // The character's condition.
    enum class healthState : int { alive = 0, dead = 1, fallen = 2 };

    healthState playerState = healthState::alive;
    // Stops the get-up timer.
    bool checkGetUpPaused = false;
    // The model root, the centre-of-mass object it hangs under, the hips bone and its parent.
    Ref<SceneObject> characterBody;
    Ref<Transform> playerCOM;
    Ref<Transform> rootMotion;
    Ref<SceneObject> skeleton;
    // The body and hips in use (an extra ragdoll's, or the main ones when unset).
    Ref<SceneObject> currentCharacterBody;
    Ref<Transform> currentRootMotion;
    // The hips' rigid body of the main ragdoll; pushes need it.
    Ref<Rigidbody> hipsRigidbody;
    // Where and along which direction the last damage or push reached the body.
    Vector3 damagePos;
    Vector3 damageDirection;
    // When both are set before a revival, the character stands up at once with the quick
    // get-up instead of the regular one.
    bool activateQuickGetUpInsteadOfRegularGetUp = false;
    bool forceQuickGetUpOnCharacter = false;

    // Clears the get-up pause without restarting the timer.
    void disabledCheckGetUpPaused();
    // Moves the body in use to the scene root.
    void setCharacterBodyParentOut();
    // Shows or hides `characterBody` when its active state differs.
    void setCharacterBodyActiveState(bool state);
    // Throws the character into ragdoll along `direction` (its length is the force).
    virtual void pushCharacter(Vector3 direction);
    // Falls into ragdoll without dying.
    void damageToFall();
    // While dead or fallen: puts the body back under `playerCOM` and the hips back under the
    // skeleton, when the body is not there already.
    void setModelAndSkeletonParentInsideCharacter();
};
