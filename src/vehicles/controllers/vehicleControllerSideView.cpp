// The 2.5D side view of every vehicle kind: while the vehicle camera is locked to a side view
// the vehicle is held on the view's plane and turned to face the view's right or left when the
// stick is pushed fully that way, and a slow correction takes out the yaw it drifts by.
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace {
// An angle folded into -90..90: a turn past a quarter counts from the other side.
float folded(float a) {
    return std::fabs(a) > 90 ? (a < 0 ? -1.0f : 1.0f) * (180 - std::fabs(a)) : a;
}
std::string eulerText(Vector3 e) {
    // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
    return std::string("(").append(std::to_string(e.x)) + ", " + std::to_string(e.y) + ", " +
           std::to_string(e.z) + ")";
}
}  // namespace

Vector3 vehicleController::getLastLookingInRightDirectionOn2_5d() const {
    if (lastLookingInRightDirectionOn2_5d.sqrMagnitude() >= 1e-10f)
        return lastLookingInRightDirectionOn2_5d;
    return moveInXAxisOn2_5d ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
}

void vehicleController::update2_5DState() {
    vehicleCameraController* camera = getVehicleCamera();
    if (!camera) return;
    Transform& own = transform();
    Rigidbody* body = mainRigidbody.get();
    // 1. On the view's plane. The plane is compared by its signed coordinate: a vehicle at the
    // mirrored coordinate is as far off the plane as any other.
    const Vector3 plane = camera->getOriginalLockedCameraPivotPosition();
    const Vector3 at = own.position();
    Vector3 onPlane = at;
    if (moveInXAxisOn2_5d) {
        if (std::fabs(at.z - plane.z) > 0.3f) onPlane.z = plane.z;
    } else if (std::fabs(at.x - plane.x) > 0.3f) {
        onPlane.x = plane.x;
    }
    if (onPlane != at) {
        if (body)
            body->movePosition(onPlane);
        else
            own.setPosition(onPlane);
    }
    // 2. The view's right.
    currentLockedCameraTransform = camera->getLockedCameraTransform();
    const Transform* locked = currentLockedCameraTransform.get();
    if (!locked || pauseUpdate2_5dRotationToLeftOrRightByInputDebug) return;
    const Vector3 R = locked->right();
    const float now = engine::Time::time();

    if (forceVehicleRotationTo2_5dViewDirection) {
        auto face = [&](Vector3 along, Vector3 measuredTo, const char* line) {
            const Vector3 v = body ? body->velocity() : Vector3();
            const Quaternion target = Quaternion::lookRotation(along, Vector3::up());
            if (updateOnlyRightAxisRotationOn2_5d) {
                own.setRotation(target);
            } else {
                const float a =
                    folded(Vector3::signedAngle(own.forward(), measuredTo, own.right()));
                own.setRotation(Quaternion::euler(target.eulerAngles() - R * a));
            }
            if (body) {
                body->setRotation(own.rotation());
                if (keepVelocityOnChangeOfDirectionOn2_5dView)
                    body->setVelocity(own.forward() * v.magnitude());
            }
            if (showDebugPrint)
                engine::Debug::log(std::string(line) + eulerText(own.eulerAngles()), this);
            lastTimeRotatedToLeftOrRight = now;
        };
        // A full push turns the vehicle once; held, it keeps the facing up to date with the view.
        if (rawAxisValues.x == 1) {
            if (!rotatingVehicleIn2_5dToRight) face(R, -R, "rotatingVehicleIn2_5dToRight ");
            rotatingVehicleIn2_5dToRight = true;
            rotatingVehicleIn2_5dToRLeft = false;
            lastLookingInRightDirectionOn2_5d = R;
        }
        if (rawAxisValues.x == -1) {
            if (!rotatingVehicleIn2_5dToRLeft) face(-R, R, "rotatingVehicleIn2_5dToRLeft ");
            rotatingVehicleIn2_5dToRLeft = true;
            rotatingVehicleIn2_5dToRight = false;
            lastLookingInRightDirectionOn2_5d = -R;
        }
        // Drift correction, from 0.6 s after the last turn on.
        if (!pauseUpdate2_5dRotationToLeftOrRightDebug && update2_5dRotationLeftOrRightEnabled &&
            lastTimeRotatedToLeftOrRight != 0 && now >= lastTimeRotatedToLeftOrRight + 0.6f) {
            const Vector3 up = camera->transform().up();
            const float a = Vector3::signedAngle(own.right(), locked->forward(), up);
            float turn = 0;
            if (std::fabs(a) < 100 && std::fabs(a) > 3)
                turn = a;
            else if (std::fabs(a) >= 100 && 180 - std::fabs(a) > 3)
                // Facing the other way: the right axis comes back onto the camera's backward
                // axis, the short way round.
                turn = a > 0 ? a - 180 : a + 180;
            if (turn != 0) {
                own.setRotation(Quaternion::angleAxis(turn, own.up()) * own.rotation());
                if (body) body->setRotation(own.rotation());
            }
        }
        return;
    }
    if (!update2_5dRotationLeftOrRightEnabled) return;
    const float speed = body ? body->velocity().magnitude() : 0;
    if (rawAxisValues.x == 1) {
        if (!rotatingVehicleIn2_5dToRight && keepVelocityOnChangeOfDirectionOn2_5dView && body)
            body->setVelocity(R * speed);
        rotatingVehicleIn2_5dToRight = true;
        rotatingVehicleIn2_5dToRLeft = false;
        lastLookingInRightDirectionOn2_5d = R;
    } else if (rawAxisValues.x == -1) {
        if (!rotatingVehicleIn2_5dToRLeft && keepVelocityOnChangeOfDirectionOn2_5dView && body)
            body->setVelocity(-R * speed);
        rotatingVehicleIn2_5dToRLeft = true;
        rotatingVehicleIn2_5dToRight = false;
        lastLookingInRightDirectionOn2_5d = -R;
    }
}
