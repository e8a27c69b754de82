// A ladder: a trigger volume with a direction transform (forward from the climber into the
// ladder, up along it) and a ray-direction transform that finds the top. Entering hands the
// ladder to the character's ladder component; leaving takes it back.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class playerComponentsManager;
class playerLadderSystem;

class ladderSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool ladderActive = true;
    bool useLadderHorizontalMovement = true;
    bool moveInLadderCenter = false;
    bool useLocalMovementDirection = false;
    bool jumpOnThirdPersonEnabled = true;
    bool jumpOnFirstPersonEnabled = true;
    bool useEventsEnterExitLadder = false;
    Event<SceneObject*> eventToSendCurrentPlayerOnEnter;
    Event<SceneObject*> eventToSendCurrentPlayerOnExit;
    bool useEventsOnJump = false;
    Event<> eventOnJump;
    Ref<engine::Transform> ladderDirectionTransform;
    Ref<engine::Transform> ladderRaycastDirectionTransform;
    bool showGizmo = true;
    Color gizmoColor = Color(1, 0, 0, 1);
    float gizmoLength = 4;

    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerLadderSystem> mainPlayerLadderSystem;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& col, bool isEnter);
    void checkEventOnJump() {
        if (useEventsOnJump) eventOnJump.invoke();
    }
    bool isJumpOnThirdPersonEnabled() const { return jumpOnThirdPersonEnabled; }
    bool isJumpOnFirstPersonEnabled() const { return jumpOnFirstPersonEnabled; }
};
