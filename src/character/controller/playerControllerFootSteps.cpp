// The footstep and head-bob states that the ground test reports: the state of the feet from
// running and crouching, and the state of the head bob from movement, each sent by name on
// change to whoever listens (the footstep manager and the head bob).
#include "src/character/controller/playerController.h"

#include "engine/core/sceneObject.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/headBob.h"

const char* playerController::footStepStateName(footStepState state) {
    switch (state) {
        case footStepState::Air_Landing:
            return "Air Landing";
        case footStepState::Running:
            return "Running";
        case footStepState::Run_Crouching:
            return "Run Crouching";
        case footStepState::Crouching:
            return "Crouching";
        case footStepState::Walking:
            return "Walking";
        case footStepState::Jumping:
            return "Jumping";
        case footStepState::None:
            break;
    }
    return "";
}

const char* playerController::headbobStateName(headbobState state) {
    switch (state) {
        case headbobState::Jump_Start:
            return "Jump Start";
        case headbobState::Jump_End:
            return "Jump End";
        case headbobState::Air:
            return "Air";
        case headbobState::Run_Crouching:
            return "Run Crouching";
        case headbobState::Running:
            return "Running";
        case headbobState::Crouching:
            return "Crouching";
        case headbobState::Walking:
            return "Walking";
        case headbobState::Dynamic_Idle:
            return "Dynamic Idle";
        case headbobState::Static_Idle:
            return "Static Idle";
        case headbobState::None:
            break;
    }
    return "";
}

void playerController::setFootStepState(footStepState state) {
    if (state == currentFootStepState) return;
    currentFootStepState = state;
    currentFootStepStateName = footStepStateName(state);
    if (footStepManager* steps = stepManager.get())
        steps->setFootStepState(currentFootStepStateName);
    if (onFootStepStateChanged) onFootStepStateChanged(currentFootStepStateName);
}

void playerController::setHeadBobState(headbobState state) {
    if (state == currentHeadbobState) return;
    currentHeadbobState = state;
    currentHeadbobStateName = headbobStateName(state);
    if (headBobManagerLocated)
        if (headBob* bob = headBobManager.get()) bob->setState(currentHeadbobStateName);
    if (onHeadbobStateChanged) onHeadbobStateChanged(currentHeadbobStateName);
}

void playerController::setCurrentFootStepsState() {
    if (!updateFootStepStateActive) return;
    // A delayed state the footstep manager is about to apply is not overwritten.
    if (const footStepManager* steps = stepManager.get(); steps && steps->isDelayToNewStateActive())
        return;
    if (running && crouching)
        setFootStepState(footStepState::Run_Crouching);
    else if (running)
        setFootStepState(footStepState::Running);
    else if (crouching)
        setFootStepState(footStepState::Crouching);
    else
        setFootStepState(footStepState::Walking);
}

// Standing still gives the static idle; the dynamic idle belongs to a head bob that asks for it,
// and none is attached to the motor itself.
void playerController::setCurrentHeadBobState() {
    if (!isMoving || obstacleToAvoidMovementFound) {
        setHeadBobState(headbobState::Static_Idle);
        return;
    }
    if (running && crouching)
        setHeadBobState(headbobState::Run_Crouching);
    else if (running)
        setHeadBobState(headbobState::Running);
    else if (crouching)
        setHeadBobState(headbobState::Crouching);
    else
        setHeadBobState(headbobState::Walking);
}
