/*
 * A trigger contact claims the gear, detaches it from its carrier and its physics body, and starts
 * a task that aligns it. One frame later the disposed flag lets update move it, first to the
 * initial position and then to the final one, after which the component disables itself.
 */
#include "src/core/physics/putGear.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/physics/rotatoryGear.h"
#include "src/core/utils/QRN_Utils.h"

void putGear::start() {
    if (initPos) movePos = initPos->transform().position();
}

void putGear::onTriggerEnter(Collider& other) {
    SceneObject& candidate = other.sceneObject();
    if (!candidate.getComponent<rotatoryGear>()) return;
    // A seated gear stays; contacts still reach a socket that has finished (disabled).
    if (gear || !parent || !finalPos) return;
    gear = &candidate;
    // The character carrying the gear lets go of it before it is fixed to the socket.
    currentGrabbedObject = candidate.getComponent<grabbedObjectState>();
    if (currentGrabbedObject) QRN_Utils::checkDropObject(&candidate);
    // Without its body the gear is no longer moved by physics and can follow the socket as a
    // child.
    if (Rigidbody* body = candidate.getComponent<Rigidbody>()) engine::Object::destroy(body);
    candidate.transform().setParent(&parent->transform());
    eventOnGearPlaced.invoke();
    startTask(seatTask());
}

engine::Task putGear::seatTask() {
    if (gear && finalPos) gear->transform().setRotation(finalPos->transform().rotation());
    co_await engine::nextFrame();
    disposed = true;
}

void putGear::update() {
    if (!disposed || !gear) return;
    Transform& gearTransform = gear->transform();
    const Vector3 position = gearTransform.position();
    const Vector3 toTarget = movePos - position;
    const float step = 5 * Time::deltaTime();
    // The step is capped to avoid overshoot: a 0.02 s frame allows 0.1 units, so a gear 0.04 away
    // lands exactly on the target.
    gearTransform.setPosition(
        toTarget.magnitude() <= step ? movePos : position + toTarget.normalized() * step);
    if ((gearTransform.position() - movePos).sqrMagnitude() >= Vector3::kEqualSqrEpsilon) return;
    if (!engaged) {
        // The first arrival only switches the target; engaged is true just during this second
        // stage.
        if (finalPos) movePos = finalPos->transform().position();
        engaged = true;
    } else {
        engaged = false;
        setEnabled(false);
    }
}
