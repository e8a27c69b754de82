/*
 * Pulls two marked objects together with forces on each physics step. Two activations mark them
 * through markObject; the second one also prepares both and starts a coroutine that calls
 * updateSystem. That method aims the effects, pushes the bodies and ends the join on timeout, on
 * contact, or when nothing is left to pull. Each ending goes through removeObjectsjoin, which
 * undoes the setup and clears the marks so that the next activation starts over.
 */
#include "src/powers/powerEffects/joinObjectsPower.h"

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particleSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/behaviours/detection/checkCollisionType.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/powerEffects/launchedObjects.h"

const engine::MessageTable* joinObjectsPower::messageTable() const {
    using self = joinObjectsPower;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activatePower", &self::activatePower)
            .add("removeObjectsjoin", &self::removeObjectsjoin);
    return &table;
}

namespace {
bool isInside(const engine::Transform& part, const engine::Transform& root) {
    for (const engine::Transform* t = &part; t; t = t->parent())
        if (t == &root) return true;
    return false;
}
}  // namespace

void joinObjectsPower::markObject(bool first) {
    SceneObject* struck = &hit.collider->sceneObject();
    SceneObject* owner = applyDamage::getCharacterOrVehicle(struck);
    // A character or vehicle is marked as a whole, whichever of its colliders was hit; anything
    // else is marked by the struck collider alone.
    engine::Transform* marked = owner ? &owner->transform() : &hit.collider->transform();
    const bool isVehicle = applyDamage::isVehicle(struck);
    const bool fixed = !applyDamage::canApplyForce(struck);
    SceneObject* effect = nullptr;
    if (SceneObject* prefab = impactParticles.get()) {
        effect =
            &engine::instantiate(*prefab, hit.point, Quaternion::lookRotation(hit.normal), marked);
        effect->setActive(true);
    }
    if (first) {
        joinObject1 = marked;
        currentRigidbody1IsVehicle = isVehicle;
        joinKinematic1 = fixed;
        // The exact point matters for something like a long wall, whose own position may be far
        // from where it was hit.
        if (fixed) joinPosition1 = hit.point;
        joinParticles1 = effect;
        particles1 = effect ? effect->getComponentInChildren<engine::ParticleSystem>() : nullptr;
    } else {
        joinObject2 = marked;
        currentRigidbody2IsVehicle = isVehicle;
        joinKinematic2 = fixed;
        if (fixed) joinPosition2 = hit.point;
        joinParticles2 = effect;
        particles2 = effect ? effect->getComponentInChildren<engine::ParticleSystem>() : nullptr;
    }
}

void joinObjectsPower::activatePower() {
    if (!powerEnabled) return;
    // The raycast runs only while a mark is missing; a shot that hits nothing keeps the first
    // mark.
    if (!joinObject1 || !joinObject2) {
        if (otherPowers* powers = powersManager.get()) powers->createShootParticles();
        const engine::Transform* camera = mainCameraTransform.get();
        if (!camera || !engine::Physics::raycast(camera->position(), camera->forward(), hit,
                                                 engine::Physics::infinity, layer.value))
            return;
        if (!joinObject1) {
            markObject(true);
            return;
        }
        // A second shot on the first object, or on a part of it, marks nothing.
        if (isInside(hit.collider->transform(), *joinObject1)) return;
        markObject(false);
    }
    // An activation during a running join changes nothing, not even its timer.
    if (joinObjects) return;

    lastTimeJoined = engine::Time::time();
    joinObjects = true;
    SceneObject& object1 = joinObject1->sceneObject();
    SceneObject& object2 = joinObject2->sceneObject();
    currentCheckCollisionType1 = object1.getComponent<checkCollisionType>();
    currentCheckCollisionType2 = object2.getComponent<checkCollisionType>();
    // These calls return the body to push; a null one is skipped in updateSystem, so only the
    // other object moves.
    currentRigidbody1 = applyDamage::applyForce(&object1);
    currentRigidbody2 = applyDamage::applyForce(&object2);
    if (!currentCheckCollisionType1 && !currentCheckCollisionType2) {
        const auto watch = [](SceneObject& on, SceneObject& other) {
            auto& checker = on.addComponent<checkCollisionType>();
            checker.onCollisionEnter = true;
            checker.objectToCollide = &other;
            return &checker;
        };
        currentCheckCollisionType1 = watch(object1, object2);
        currentCheckCollisionType2 = watch(object2, object1);
        collisionCheckersAdded = true;
    }
    // Gravity would drag the objects off the line between them; removeObjectsjoin switches it on
    // again.
    for (Rigidbody* body : {currentRigidbody1.get(), currentRigidbody2.get()})
        if (body) body->setUseGravity(false);
    for (SceneObject* object : {&object1, &object2})
        if (applyDamage::canApplyForce(object))
            object->addComponent<launchedObjects>().setCurrentPlayer(playerGameObject.get());
    // Stops a leftover loop first, so that two never push the same pair in one step.
    stopUpdateCoroutine();
    updateCoroutine = startTask(updateSystemCoroutine());
}

engine::Task joinObjectsPower::updateSystemCoroutine() {
    while (true) {
        // Forces belong to the fixed step; applied per frame, the pull would vary with the frame
        // rate.
        co_await engine::waitForFixedUpdate();
        updateSystem();
    }
}

void joinObjectsPower::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

void joinObjectsPower::updateSystem() {
    if (!joinObjects) return;
    // With the default of 5 seconds, a join begun at 12 ends on the first step after 17.
    if (engine::Time::time() > lastTimeJoined + timeToRemoveJoin || !joinObject1 || !joinObject2) {
        removeObjectsjoin();
        return;
    }
    if (!currentCheckCollisionType1 || !currentCheckCollisionType2) return;
    const Vector3 position1 = joinObject1->position();
    const Vector3 position2 = joinObject2->position();
    // A fixed object is represented by its marked point, a movable one by its current position.
    const Vector3 from1 = joinKinematic1 ? joinPosition1 : position1;
    const Vector3 from2 = joinKinematic2 ? joinPosition2 : position2;
    heading1 = position2 - from1;
    if (SceneObject* effect = joinParticles2.get()) effect->transform().lookAt(from1);
    joinDirection1 = heading1.normalized();
    heading2 = position1 - from2;
    if (SceneObject* effect = joinParticles1.get()) effect->transform().lookAt(from2);
    joinDirection2 = heading2.normalized();
    // The beams reach halfway across each second.
    if (engine::ParticleSystem* p = particles1.get())
        p->main.startSpeed =
            engine::MinMaxCurve(Vector3::distance(p->transform().position(), position2) / 2);
    if (engine::ParticleSystem* p = particles2.get())
        p->main.startSpeed =
            engine::MinMaxCurve(Vector3::distance(p->transform().position(), position1) / 2);

    Rigidbody* body1 = currentRigidbody1.get();
    Rigidbody* body2 = currentRigidbody2.get();
    // With no body on either side nothing can move, so the join ends at once instead of waiting
    // for the timeout.
    if (!body1 && !body2) {
        removeObjectsjoin();
        return;
    }
    // Each body follows the reversed direction of the other, because that direction starts at the
    // other's marked point. Take body 1 at x = 0 with mass 2 and a wall marked at x = 10:
    // joinDirection2 is -1 along x, so body 1 gets +1 * 40 * 2 = 80 toward the mark. The factor of
    // mass makes light and heavy objects accelerate alike under ForceMode::Force.
    if (body1)
        addForce(-joinDirection2 * (joinObjectsForce * body1->mass()), body1, forceModeObject1,
                 currentRigidbody1IsVehicle);
    if (body2)
        addForce(-joinDirection1 * (joinObjectsForce * body2->mass()), body2, forceModeObject2,
                 currentRigidbody2IsVehicle);
    if (currentCheckCollisionType1->active || currentCheckCollisionType2->active)
        removeObjectsjoin();
}

void joinObjectsPower::addForce(Vector3 direction, Rigidbody* rigidbodyAffected,
                                engine::ForceMode forceModeToUsse, bool isVehicle) {
    if (!rigidbodyAffected) return;
    if (isVehicle) direction = direction * extraForceOnVehicles;
    if (useForceMode)
        rigidbodyAffected->addForce(direction, forceModeToUsse);
    else
        rigidbodyAffected->addForce(direction);
}

// Undoes activatePower and resets both marks. The references are tested before use, so it also
// works when only the first object is marked. updateSystem must not use the join's references
// after calling it, since they are cleared here.
void joinObjectsPower::removeObjectsjoin() {
    if (collisionCheckersAdded) {
        if (checkCollisionType* checker = currentCheckCollisionType1.get())
            engine::Object::destroy(checker);
        if (checkCollisionType* checker = currentCheckCollisionType2.get())
            engine::Object::destroy(checker);
    }
    collisionCheckersAdded = false;
    // The component may already be gone, since launchedObjects can remove itself on impact.
    for (const Ref<engine::Transform>& marked : {joinObject1, joinObject2})
        if (engine::Transform* t = marked.get())
            if (auto* launched = t->sceneObject().getComponent<launchedObjects>())
                engine::Object::destroy(launched);
    for (Rigidbody* body : {currentRigidbody1.get(), currentRigidbody2.get()})
        if (body) body->setUseGravity(true);
    currentRigidbody1 = currentRigidbody2 = nullptr;
    currentCheckCollisionType1 = currentCheckCollisionType2 = nullptr;
    stopUpdateCoroutine();
    joinObjects = false;
    joinObject1 = joinObject2 = nullptr;
    joinKinematic1 = joinKinematic2 = false;
    currentRigidbody1IsVehicle = currentRigidbody2IsVehicle = false;
    // The effects were created as children of the marked objects and would stay on them after the
    // join.
    if (SceneObject* effect = joinParticles1.get()) engine::Object::destroy(effect);
    if (SceneObject* effect = joinParticles2.get()) engine::Object::destroy(effect);
    joinParticles1 = joinParticles2 = nullptr;
    particles1 = particles2 = nullptr;
}
