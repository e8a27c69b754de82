// The gravity of a character getting off, decided by the vehicle's gravity component (none, or
// its "regular gravity for the driver" and "change the driver's gravity" settings) and by the
// character's own gravity: the character is turned upright, takes the vehicle's surface normal,
// or, still walking on a custom surface, is put back at the seat's preferred get-off place.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace {
gravitySystem* gravityOf(SceneObject* character) {
    if (auto* registry = character->getComponent<playerComponentsManager>())
        if (gravitySystem* g = registry->getGravitySystem()) return g;
    return character->getComponent<gravitySystem>();
}

bool sameNormal(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
}  // namespace

IKDrivingSystem::getOffGravityCase IKDrivingSystem::setPassengerGravityOnGetOff(
    SceneObject* passenger, Vector3& normal, vehicleController* vehicleKind) {
    gravitySystem* own = gravityOf(passenger);
    const bool characterRegular = !own || own->isUsingRegularGravity();
    const bool world3d = !vehicleKind || vehicleKind->playerMovingOn3dWorld;
    Transform& body = passenger->transform();
    const auto faceLast2_5dDirection = [&] {
        const Vector3 facing = vehicleKind ? vehicleKind->getLastLookingInRightDirectionOn2_5d()
                                           : Vector3::forward();
        body.setRotation(Quaternion::lookRotation(facing, Vector3::up()));
    };
    // Upright in the world, or facing along the side view's last direction.
    const auto standUpright = [&] {
        if (!characterRegular) return;
        if (world3d) {
            // Upright, facing the way the vehicle faces (the level scripts walk on from there).
            Vector3 heading = vehicle ? vehicle->transform().forward() : Vector3::forward();
            heading.y = 0;
            body.setRotation(heading.sqrMagnitude() > 1e-6f
                                 ? Quaternion::lookRotation(heading, Vector3::up())
                                 : Quaternion::identity());
        } else
            faceLast2_5dDirection();
    };
    // The character walks on the vehicle's surface: it takes the vehicle's normal.
    const auto takeVehicleNormal = [&] {
        if (!world3d && own && sameNormal(own->getCurrentNormal(), normal))
            faceLast2_5dDirection();
        else if (own)
            own->setNormal(normal);
    };

    vehicleHUDManager* hub = HUDManager.get();
    vehicleGravityControl* vehicleGravity = hub ? hub->getVehicleGravityControl() : nullptr;
    if (!vehicleGravity) {
        standUpright();
        return getOffGravityCase::noVehicleGravity;
    }
    if (!vehicleGravity->setVehicleRegularGravityOnDriverGetOff) {
        if (!vehicleGravity->changeDriverGravityWhenGetsOff) {
            standUpright();
            return vehicleGravity->isUsingRegularGravity() ? getOffGravityCase::keepGravity
                                                           : getOffGravityCase::keepGravityVehicleOnSurface;
        }
        takeVehicleNormal();
        return getOffGravityCase::nothingMore;
    }
    if (!vehicleGravity->isUsingRegularGravity()) {
        // The vehicle gives up its surface: it and its driver take the regular gravity.
        vehicleGravity->changeGravityControlState(false);
        vehicleGravity->currentNormal = vehicleGravity->regularGravity;
        normal = vehicleGravity->regularGravity;
        takeVehicleNormal();
        return getOffGravityCase::vehicleBackToRegularGravity;
    }
    if (vehicleGravity->changeDriverGravityWhenGetsOff) takeVehicleNormal();
    return getOffGravityCase::nothingMore;
}

void IKDrivingSystem::placePassengerAfterGravityOnGetOff(getOffGravityCase gravityCase,
                                                         SceneObject* passenger,
                                                         const IKDrivingInformation& seat,
                                                         playerCamera* camera) {
    if (gravityCase == getOffGravityCase::nothingMore) return;
    gravitySystem* own = gravityOf(passenger);
    const bool characterRegular = !own || own->isUsingRegularGravity();
    if (characterRegular) {
        // The vehicle stays on its surface while the character stands in the regular gravity:
        // the view is levelled.
        const bool levelView = gravityCase == getOffGravityCase::keepGravityVehicleOnSurface ||
                               gravityCase == getOffGravityCase::vehicleBackToRegularGravity;
        if (levelView && camera) camera->transform().setRotation(Quaternion::identity());
        return;
    }
    // Still on a custom surface: beside the seat on its preferred side, the view with it, the
    // character's own gravity set again.
    Transform& body = passenger->transform();
    if (const Transform* side = seat.vehicleSeatInfo.getOffPlace == seatInfo::getOffSide::right
                                    ? seat.vehicleSeatInfo.rightGetOffPosition.get()
                                    : seat.vehicleSeatInfo.leftGetOffPosition.get())
        body.setPosition(side->position());
    if (camera) camera->transform().setPosition(body.position());
    if (own) own->setNormal(own->getCurrentNormal());
}
