/*
 * Releases kinematic bodies and pushes them, either each body in rigidbodyList or the one on this
 * object. List entries that are gone or have no Rigidbody are skipped, and a null direction or
 * centre makes the whole call do nothing.
 */
#include "src/core/physics/setRigidbodyStateSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/rigidbody.h"

namespace {
void unfreeze(Rigidbody& body) {
    if (body.isKinematic()) body.setIsKinematic(false);
}
}  // namespace

void setRigidbodyStateSystem::setKinematicState(bool state) {
    for (const Ref<SceneObject>& object : rigidbodyList)
        if (object)
            if (Rigidbody* body = object->getComponent<Rigidbody>()) unfreeze(*body);
}

void setRigidbodyStateSystem::addForce(Transform* forceDirection) {
    if (!forceDirection) return;
    for (const Ref<SceneObject>& object : rigidbodyList)
        if (object)
            if (Rigidbody* body = object->getComponent<Rigidbody>()) {
                // Released before the push, because a kinematic body does not respond to forces.
                unfreeze(*body);
                // Only the up axis of the given transform counts; its position plays no part.
                body->addForce(forceDirection->up() * forceAmount, forceMode);
            }
}

void setRigidbodyStateSystem::addExplosiveForce(Transform* explosionCenter) {
    if (!explosionCenter) return;
    for (const Ref<SceneObject>& object : rigidbodyList)
        if (object)
            if (Rigidbody* body = object->getComponent<Rigidbody>()) {
                unfreeze(*body);
                body->addExplosionForce(forceAmount, explosionCenter->position(), explosionRadius,
                                        explosioUpwardAmount, forceMode);
            }
}

void setRigidbodyStateSystem::addForceToThis(Transform* forceDirection) {
    if (!forceDirection) return;
    Rigidbody* body = getComponent<Rigidbody>();
    if (!body && checkToAddRigidbodyIfNotFound) body = &sceneObject().addComponent<Rigidbody>();
    // Leaving here, ahead of the unparenting, keeps an object without a body attached to its
    // parent.
    if (!body) return;
    unfreeze(*body);
    if (unparentRigidbody && transform().parent()) transform().setParent(nullptr);
    body->addForce(forceDirection->up() * forceAmount, forceMode);
}
