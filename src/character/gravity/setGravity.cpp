/*
 * Applies a volume's gravity settings to what enters or leaves it, or to objects handed in by
 * other code or by the initial list. Colliders pass through checkTriggerType to
 * checkObjectOnGravitySystem, which sends the object to exactly one handler or drops it: tagged
 * characters first, then vehicles, then plain rigidbodies. The handlers share getGravityDirection,
 * which measures from objectToChangeGravity, so that field must be set before they run. Two lists
 * remember the vehicles and rigidbodies under the volume's influence, to avoid handling a vehicle
 * twice and to reach the rigidbodies again when the direction is reversed.
 */
#include "src/character/gravity/setGravity.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/objectToUseArtificialGravitySystem.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"

namespace {

// The limit applies to the squared length, so vectors count as equal when they differ by less than
// 0.00001. A difference of 0.000001 passes and one of 0.001 does not.
bool sameVector(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

template <typename T>
bool contains(const std::vector<Ref<T>>& list, const T* item) {
    for (const Ref<T>& entry : list)
        if (entry.get() == item) return true;
    return false;
}

// Removes the first match only, which is enough because the lists are checked with contains before
// each addition. It must return right after the erase, which invalidates the iterator. An item
// that is not listed changes nothing.
template <typename T>
void remove(std::vector<Ref<T>>& list, const T* item) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == item) {
            list.erase(it);
            return;
        }
}

}  // namespace

void setGravity::print(const std::string& text) const {
    if (showDebugPrint) engine::Debug::log(text);
}

// Fills in what was left unset: the animation comes from this object, and is switched off if there
// is none; the centre point falls back to the volume's own transform.
void setGravity::start() {
    if (useAnimation && !mainAnimation)
        mainAnimation = sceneObject().getComponent<engine::Animation>();
    if (!mainAnimation) useAnimation = false;
    if (!centerPoint) centerPoint = &transform();
}

void setGravity::update() {
    if (useAnimation)
        if (engine::Animation* animation = mainAnimation.get()) animation->play(animationName);
    // The initial objects are handled once, in the first update, as if they had entered. They go
    // straight to the gravity check, so neither the trigger type nor a collider is needed.
    if (useInitialObjectsOnGravityList && !initialObjectLisChecked) {
        for (const Ref<SceneObject>& entry : initialObjectsOnGravityList)
            if (SceneObject* object = entry.get()) checkObjectOnGravitySystem(object, true);
        initialObjectLisChecked = true;
    }
}

void setGravity::onTriggerEnter(Collider& other) {
    if (typeOfTrigger == triggerType::enter || typeOfTrigger == triggerType::both)
        checkTriggerType(&other, true);
}

void setGravity::onTriggerExit(Collider& other) {
    if (typeOfTrigger == triggerType::exit || typeOfTrigger == triggerType::both) {
        // This is reached only by a volume that does not act on leaving. The vehicle is merely
        // forgotten and keeps the gravity it was given.
        checkTriggerType(&other, false);
    } else if (useWithVehicles && !other.isTrigger()) {
        // An entering volume forgets a vehicle that leaves it, so that it acts on the vehicle
        // again the next time it enters.
        if (vehicleGravityControl* gravity = findVehicleGravity(other.sceneObject()))
            remove(vehicleGameObjectList, &gravity->sceneObject());
    }
}

// Trigger colliders are ignored, so an object is handled through its solid colliders only.
void setGravity::checkTriggerType(Collider* col, bool isEnter) {
    if (!col) return;
    if (col->isTrigger()) {
        print("trigger collider ignored; vehicle: " +
              std::string(applyDamage::isVehicle(&col->sceneObject()) ? "true" : "false"));
        return;
    }
    checkObjectOnGravitySystem(&col->sceneObject(), isEnter);
}

// Lets other code act as if the object had entered, whatever typeOfTrigger says. The object still
// needs a collider of its own that is not a trigger; otherwise nothing happens.
void setGravity::checkObjectGravityOnEnter(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    checkTriggerType(objectToCheck->getComponent<Collider>(), true);
}

void setGravity::checkObjectGravityOnExit(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    checkTriggerType(objectToCheck->getComponent<Collider>(), false);
}

// The first source that applies wins: the custom direction, then the volume's up when no centre is
// used, then the nearest listed point or the single centre. The custom direction is returned as it
// stands, without being normalized.
Vector3 setGravity::getGravityDirection(Vector3 objectPosition) {
    if (useCustomGravityDirection) return customGravityDirection;
    if (!useCenterPoint) return transform().up();
    Transform* centre = centerPoint.get();
    if (useCenterPointList) {
        Transform* nearest = nullptr;
        float best = INFINITY;
        for (const Ref<Transform>& entry : centerPointList) {
            Transform* candidate = entry.get();
            // Empty entries are skipped; if no entry is left, the single centre stays in use.
            if (!candidate) continue;
            const float d = (candidate->position() - objectPosition).magnitude();
            if (d < best) {
                best = d;
                nearest = candidate;
            }
        }
        if (nearest) {
            // With the option on, a listed point replaces the centre only if it is at least as far
            // from the object as the centre is. With the centre 8 units away, a nearest point at 3
            // is passed over and one at 10 is used.
            const bool tooClose = centre && useCenterIfPointListTooClose &&
                                  best < (objectPosition - centre->position()).magnitude();
            if (!tooClose) centre = nearest;
        }
    }
    if (!centre) return transform().up();
    SceneObject* handled = objectToChangeGravity.get();
    // The object being handled takes precedence over the position passed in, which otherwise
    // serves to pick the nearest point. An object at the origin with its centre at (0, -4, 0) gets
    // (0, -1, 0), the direction towards the centre.
    const Vector3 from = handled ? handled->transform().position() : objectPosition;
    const Vector3 d = centre->position() - from;
    // An object exactly at the centre has no direction to it: the volume's up stands in.
    return d.sqrMagnitude() < 1e-10f ? transform().up() : d.normalized();
}

// Only rigidbodies already on the list are told at once. Those that come later receive the current
// flag in checkRigidbody.
void setGravity::reverseGravityDirection() {
    useInverseDirectionToCenterPoint = !useInverseDirectionToCenterPoint;
    for (const Ref<artificialObjectGravity>& entry : artificialObjectGravityList)
        if (artificialObjectGravity* gravity = entry.get())
            gravity->setUseInverseDirectionToCenterPointState(useInverseDirectionToCenterPoint);
}

void setGravity::checkObjectOnGravitySystem(SceneObject* objectToCheck, bool isEnter) {
    if (!objectToCheck) return;
    // Recorded before any handler runs, since getGravityDirection takes the object's position from
    // here.
    objectToChangeGravity = objectToCheck;
    print("Checking gravity on " + objectToCheck->name());
    const bool character = (useWithPlayer && objectToCheck->compareTag(playerTag)) ||
                           (useWithNPC && (objectToCheck->compareTag(friendTag) ||
                                           objectToCheck->compareTag(enemyTag)));
    // A tagged character ends here even if checkCharacter does nothing with it, so it is never
    // treated as a loose rigidbody.
    if (character) {
        checkCharacter(*objectToCheck, isEnter);
        return;
    }
    // A plain object needs a Rigidbody of its own. For a vehicle this result is replaced below,
    // because the collider that entered may belong to a part without one.
    bool candidate = objectToCheck->getComponent<Rigidbody>() != nullptr;
    vehicleGravityControl* vehicleGravity = nullptr;
    if (useWithVehicles) {
        vehicleGravity = findVehicleGravity(*objectToCheck);
        // If four colliders of one vehicle enter, the first puts the vehicle on the list and the
        // other three are turned away. Leaving is not filtered this way.
        if (vehicleGravity) {
            print("Vehicle located " + objectToCheck->name());
            // A vehicle inside is handled once, however many of its colliders enter.
            candidate =
                !isEnter || !contains(vehicleGameObjectList, &vehicleGravity->sceneObject());
        }
    }
    currentVehicleGravityControl = vehicleGravity;
    print(std::string("candidate: ") + (candidate ? "true" : "false"));
    if (!candidate) return;
    currentGrabbedObject = objectToCheck->getComponent<grabbedObjectState>();
    // A held object is taken from its holder before its gravity changes. An object carried
    // physically is left in hand when only the other kind is to be dropped.
    if (grabbedObjectState* grabbed = currentGrabbedObject.get();
        grabbed && dropObjectIfGabbed &&
        !(dropObjectOnlyIfNotGrabbedPhysically && grabbed->carryingObjectPhysically))
        if (SceneObject* holder = grabbed->getCurrentHolder())
            QRN_Utils::dropObject(holder, objectToCheck);
    print(std::string(useWithVehicles ? "true" : "false") + " " +
          (vehicleGravity ? "true" : "false"));
    if (vehicleGravity) {
        print("VEHICLE LOCATED, SETTING NEW GRAVITY " + objectToCheck->name());
        checkVehicle(*vehicleGravity, isEnter);
        return;
    }
    if (!objectToCheck->getComponent<Rigidbody>()) return;
    // Either option lets the object through; checkRigidbody then applies the stricter rule for
    // marked objects.
    if (useWithAnyRigidbody || checkOnlyForArtificialGravitySystem) checkRigidbody(*objectToCheck);
}

// Looks on the object itself first and then on the vehicle it belongs to, so any part of a vehicle
// leads to the same control. The result is null when there is neither.
vehicleGravityControl* setGravity::findVehicleGravity(SceneObject& objectToCheck) {
    if (auto* gravity = objectToCheck.getComponent<vehicleGravityControl>()) return gravity;
    print("Checking if object has vehicle gravity control " + objectToCheck.name());
    SceneObject* vehicle = applyDamage::getVehicle(&objectToCheck);
    return vehicle ? vehicle->getComponent<vehicleGravityControl>() : nullptr;
}

// A vehicle whose gravity control is disabled is turned away before the list is touched, so it can
// still be picked up on a later entry once enabled.
void setGravity::checkVehicle(vehicleGravityControl& gravity, bool isEnter) {
    if (!gravity.gravityControlEnabled) return;
    SceneObject* vehicle = &gravity.sceneObject();
    if (isEnter) {
        if (!contains(vehicleGameObjectList, vehicle)) vehicleGameObjectList.push_back(vehicle);
    } else {
        remove(vehicleGameObjectList, vehicle);
    }
    if (setRegularGravity) {
        gravity.deactivateGravityPower();
        return;
    }
    // The centre point is switched on when entering and off when leaving.
    if (useCenterPoint && useCenterPointOnVehicle)
        gravity.setUseCenterPointActiveState(isEnter, centerPoint.get());
    const Vector3 d = getGravityDirection(vehicle->transform().position());
    // Without rotation the direction is applied directly. With rotation, a centre point gives a
    // direction to cast towards, while a volume without a centre passes the opposite one: an up of
    // (0, 1, 0) is handed over as (0, -1, 0).
    if (!rotateVehicleToGravityDirection)
        gravity.activateGravityPower(d, transform().right());
    else if (useCenterPoint)
        gravity.rotateVehicleToRaycastDirection(d);
    else
        gravity.rotateVehicleToLandSurface(-d);
}

void setGravity::checkCharacter(SceneObject& objectToCheck, bool isEnter) {
    playerController* controller = objectToCheck.getComponent<playerController>();
    // A character that is driving is left alone, as is one without a controller or gravity
    // component.
    if (!controller || controller->driving) return;
    gravitySystem* gravity = objectToCheck.getComponent<gravitySystem>();
    if (!gravity) return;
    if (storeSetGravityManager) {
        if (gravity->currentSetGravityManager.get() == this) return;
        gravity->currentSetGravityManager = isEnter ? this : nullptr;
    }
    // Each of these settings comes as a pair: the first flag says whether the volume touches the
    // character's value at all, the second is the value written.
    if (setCheckSurfaceInFrontState) gravity->checkSurfaceInFront = checkSurfaceInFrontState;
    if (setCheckSurfaceBelowLedgeState)
        gravity->checkSurfaceBelowLedge = checkSurfaceBelowLedgeState;
    if (setCircumnavigateSurfaceState)
        gravity->setCircumnavigateSurfaceState(circumnavigateSurfaceState);

    // One mode is applied, in a fixed order of priority: regular gravity, zero gravity, the move
    // to a surface, and last a new direction. If several are ticked, the later ones are ignored.
    if (setGravityMode) {
        if (setRegularGravity) {
            // A character in zero gravity has to leave through that mode's own switch; otherwise
            // it is enough to end its gravity power.
            if (gravity->isZeroGravityModeOn())
                gravity->setZeroGravityModeOnState(false);
            else
                gravity->deactivateGravityPower();
        } else if (setZeroGravity) {
            gravity->setZeroGravityModeOnState(true);
        } else if (movePlayerToGravityPosition) {
            if (Transform* origin = raycastPositionToGetGravityPosition.get()) {
                // The surface is looked up along the ray at the moment of the call, with no limit
                // on distance. Without a hit the character stays where it is.
                engine::RaycastHit hit;
                if (engine::Physics::raycast(origin->position(), origin->forward(), hit, INFINITY,
                                             layermaskToGetGravityPosition))
                    gravity->teleportPlayer(hit.point, teleportSpeed, hit.normal, rotationSpeed);
            }
        } else {
            // Zero gravity is left without a turn, because the new direction set below brings its
            // own.
            if (disableZeroGravity) gravity->setZeroGravityModeOnStateWithOutRotation(false);
            const Vector3 d = getGravityDirection(objectToCheck.transform().position());
            if (changeGravityDirectionActive) {
                // The direction points the way things fall, and the character's normal is its
                // opposite: (0, -1, 0) gives an up of (0, 1, 0). A character that already has this
                // up is not turned again.
                if (!sameVector(gravity->currentNormal, -d))
                    gravity->changeGravityDirectionDirectly(-d, preservePlayerVelocity);
                // The parent is set even when the direction was already right and no turn was
                // started.
                if (setTargetParent) gravity->addParent(targetParent.get());
            } else {
                // The new up takes the character out of whatever it held or aimed; its own
                // gravity power is left to the gravity component.
                if (auto* states = objectToCheck.getComponent<playerStatesManager>())
                    states->checkPlayerStates(true, true, true, true, true, false, true, true);
                if (rotateToSurfaceSmoothly)
                    gravity->changeOnTrigger(d, transform().right());
                else
                    gravity->setNormal(d);
            }
        }
    }
    if (setCustomGravityForceOnCharactersEnabled && setCustomGravityForce) {
        // The custom force lasts from entering to leaving, so it is restored only if the volume is
        // also set to act on exit.
        if (isEnter)
            controller->setGravityForceValue(false, customGravityForce);
        else
            controller->setOriginalGravityForceValue();
    }
    // A volume that does not use its centre on characters also clears one set earlier by another
    // volume. With the option on but no centre point in use, the earlier one stays.
    if (useCenterPointOnCharacters) {
        if (useCenterPoint && centerPoint) gravity->setCurrentGravityCenterPoint(centerPoint.get());
    } else {
        gravity->setCurrentGravityCenterPoint(nullptr);
    }
}

// Gives a loose object its own artificial gravity, adding the component on first contact, or takes
// that gravity away again when the volume restores the regular one.
void setGravity::checkRigidbody(SceneObject& objectToCheck) {
    artificialObjectGravity* gravity = objectToCheck.getComponent<artificialObjectGravity>();
    // In the restricted mode an object must already have artificial gravity or carry the marker;
    // others are left untouched.
    if (checkOnlyForArtificialGravitySystem && !gravity &&
        !objectToCheck.getComponent<objectToUseArtificialGravitySystem>())
        return;
    if (!gravity) gravity = &objectToCheck.addComponent<artificialObjectGravity>();
    if (setRegularGravity) {
        // Once off the list, the object is no longer reached by reverseGravityDirection.
        remove(artificialObjectGravityList, gravity);
        gravity->removeGravity();
        if (setRigidbodiesParent) objectToCheck.transform().setParent(nullptr);
        return;
    }
    // Keeping entries unique lets a single removal forget the object completely.
    if (!contains(artificialObjectGravityList, gravity))
        artificialObjectGravityList.push_back(gravity);
    if (useCenterPointForRigidbodies && centerPoint)
        gravity->setUseCenterPointActiveState(true, centerPoint.get());
    if (useCenterPointListForRigidbodies)
        gravity->setUseCenterPointListForRigidbodiesState(true, centerPointList);
    gravity->setUseInverseDirectionToCenterPointState(useInverseDirectionToCenterPoint);
    gravity->setCurrentGravity(getGravityDirection(objectToCheck.transform().position()));
    if (setCustomGravityForce) gravity->setGravityForceValue(false, customGravityForce);
    // Without parenting or a target parent the object is moved to the scene's root, whatever
    // parent it had before.
    if (setRigidbodiesParent && targetParent)
        objectToCheck.transform().setParent(&targetParent->transform());
    else
        objectToCheck.transform().setParent(nullptr);
}
