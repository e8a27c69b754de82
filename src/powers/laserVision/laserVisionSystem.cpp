/*
 * Tracks where the beam lands while the laser is on and slices once that point has moved far
 * enough and the rate interval has passed. Each update tests the stored point first and casts the
 * ray afterwards, so a cut works with the hit of an earlier frame. The cut then makes its own
 * position and time the baseline for the next one.
 */
#include "src/powers/laserVision/laserVisionSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/combat/melee/slicing/sliceSystem.h"

const engine::MessageTable* laserVisionSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setLaserVisionActiveState", &laserVisionSystem::setLaserVisionActiveState)
            .add("toggleLaserVisionActiveState", &laserVisionSystem::toggleLaserVisionActiveState);
    return &table;
}

void laserVisionSystem::setLaserVisionActiveState(bool state) {
    if (!laserVisionEnabled) return;
    // The state is not compared with the old one, so repeating it restarts the tracking and fires
    // the event again.
    laserVisionActive = state;
    if (laserGameObject) laserGameObject->setActive(state);
    lastTimeSliceActive = 0;
    previousLaserPosition = Vector3::zero();
    if (state)
        eventOnLaserVisionEnabled.invoke();
    else
        eventOnLaserVisionDisabled.invoke();
}

void laserVisionSystem::update() {
    if (!laserVisionActive || !sliceWithLaserEnabled) return;
    const float now = engine::Time::time();
    if (now > lastTimeSliceActive + sliceObjectsActiveRate &&
        Vector3::distance(currentLaserPosition, previousLaserPosition) >
            minLaserMovementToActivateSlice)
        cut();

    if (!laserPositionTransform || !laserDirectionTransform) return;
    // A miss leaves the stored point alone, so sweeping over empty space adds no movement.
    if (!engine::Physics::raycast(laserPositionTransform->position(),
                                  laserDirectionTransform->forward(), hit, laserRaycastDistance,
                                  mainLayermask.value))
        return;
    currentLaserPosition = hit.point;
    // Keeps the reference 1.5 behind the hit along its own forward: a hit at z = 10 with forward
    // (0, 0, 1) puts it at z = 8.5.
    if (cutParentRefence)
        cutParentRefence->setPosition(hit.point - cutParentRefence->forward() * 1.5f);
    // A previous position still at zero counts as unset and takes this hit, so the next distance
    // is measured from there and not from the world origin.
    if (previousLaserPosition.sqrMagnitude() < 1e-10f) previousLaserPosition = hit.point;
}

void laserVisionSystem::cut() {
    if (Transform* reference = cutParentRefence.get()) {
        // The cut plane turns with the beam's movement about the reference's forward axis.
        const Vector3 movement = currentLaserPosition - previousLaserPosition;
        // Movement along the reference's right gives 0 degrees; movement straight up or down
        // relative to it gives a quarter turn, with the sign telling the side.
        const float angle =
            Vector3::signedAngle(reference->right(), movement, reference->forward());
        reference->setEulerAngles(reference->forward() * angle);
        const Vector3 local = reference->localEulerAngles();
        // Only the local roll is kept, so the reference stays aligned with its parent on the other
        // two axes.
        reference->setLocalEulerAngles(Vector3(0, 0, local.z));
    }
    if (sliceSystem* cutter = mainSliceSystem.get()) {
        // The box, transforms and plane points are handed over before the cut is activated, so it
        // runs with this laser's values.
        cutter->setCustomCutTransformValues(cutOverlapBoxSize, cutPositionTransform.get(),
                                            cutDirectionTransform.get(), planeDefiner1.get(),
                                            planeDefiner2.get(), planeDefiner3.get());
        cutter->activateCutExternally();
    }
    lastTimeSliceActive = engine::Time::time();
    previousLaserPosition = currentLaserPosition;
}
