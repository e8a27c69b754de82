// What gravity volumes and the ragdoll ask of the character's custom gravity.
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"

// Changes the mode without starting a turn itself. Free floating is left first, whichever state is
// asked for. Controller and camera hold their own copy of the mode, so both are told as well.
void gravitySystem::setZeroGravityModeOnStateWithOutRotation(bool state) {
    if (freeFloatingModeOn) setfreeFloatingModeOnState(false);
    zeroGravityModeOn = state;
    disableCameraShake();
    if (playerController* controller = playerControllerManager.get())
        controller->setZeroGravityModeOnState(state);
    if (playerCamera* camera = playerCameraManager.get()) camera->zeroGravityModeOn = state;
    checkEventsOnZeroGravityModeStateChange(state);
}

// While active, a task makes the external transform's up the character's normal, so gravity
// follows an object that turns.
void gravitySystem::setUpdateCurrentNormalByExternalTransformState(bool state,
                                                                   Transform* externalTransform,
                                                                   bool ignoreRecalculateSurface) {
    updateCurrentNormalByExternalTransformActive = state;
    externalTransformForCurrentNormal = externalTransform;
    // The parameter hides the member of the same name, hence the explicit this. Leaving always
    // stores false, whatever the caller passed.
    this->ignoreRecalculateSurface = state && ignoreRecalculateSurface;
    // Stopping the old task first keeps a repeated activation from leaving two followers running.
    stopTask(followExternalTransformTask);
    if (state) {
        if (ignoreRecalculateSurface) recalculatingSurface = false;
        followExternalTransformTask = startTask([](gravitySystem* self) -> engine::Task {
            while (self->updateCurrentNormalByExternalTransformActive) {
                // The transform is read anew every frame, so a missing one merely pauses the
                // following. setNormal is called only when the up has really changed.
                if (Transform* t = self->externalTransformForCurrentNormal.get())
                    if (!sameNormal(self->currentNormal, t->up())) self->setNormal(t->up());
                co_await engine::nextFrame();
            }
        }(this));
        return;
    }
    // Leaving: the last up stays, unless it is all but the regular one.
    if (Vector3::angle(currentNormal, regularGravity) < 1) setNormal(regularGravity);
}
