/*
 * Turns a first frame, a message or a physics collision into a single noise. The three routes meet
 * in activateNoise, which sends the signal to listening characters and adds a ring to the shared
 * mesh manager. A collision first leaves the object hit and the speed-based extras in members, and
 * activateNoise adds the extras to the base values and then clears them. useNoise gates every
 * route, so an unarmed object stays silent.
 */
#include "src/ai/senses/noiseSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/decalManager.h"
#include "src/combat/damage/decalTypeInformation.h"
#include "src/combat/health/healthManagement.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"

// Built once, on the first call, and shared by all instances. It starts from the Behaviour table
// so that inherited messages still resolve.
const engine::MessageTable* noiseSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateNoise", &noiseSystem::activateNoise)
            .add("activateNoiseExternally", &noiseSystem::activateNoiseExternally)
            .add("setUseNoiseState", &noiseSystem::setUseNoiseState)
            .add("setimpactObject", &noiseSystem::setimpactObject);
    return &table;
}

void noiseSystem::start() {
    if (activateNoiseAtStart) activateNoise();
}

void noiseSystem::onCollisionEnter(const engine::Collision& collision) {
    if (!useNoise || !usedOnRigidbody) return;
    // A contact without a collider leaves the earlier impactObject in place.
    if (engine::Collider* other = collision.collider.get()) impactObject = &other->sceneObject();
    if (useRigidbodyCollisionSpeed) {
        // The cap applies after the multiplier. With a relative speed of 8, a multiplier of 0.5
        // and a cap of 3, s goes from 4 to 3, so the radius grows by 3 and the ring's speed by 6.
        float s = collision.relativeVelocity.magnitude() * collisionNoiseMultiplier;
        if (s > maxCollisionSpeedValue) s = maxCollisionSpeedValue;
        extraNoiseRadiusValue = s;
        extraNoiseExpandSpeedValue = 2 * s;
        collisionSpeed = s;
    }
    activateNoise();
}

Vector3 noiseSystem::getNoisePosition() const {
    Vector3 position = sceneObject().transform().position();
    if (useNoisePositionOffset) position += noisePositionOffset;
    return position;
}

noiseMeshSystem* noiseSystem::getNoiseMeshManager() {
    // The reference is tested along with the flag, so an empty one leads to a new lookup instead
    // of a null result.
    if (noiseMeshManagerFound && noiseMeshManager) return noiseMeshManager.get();
    noiseMeshSystem* manager = findOrCreateMainManager<noiseMeshSystem>(mainNoiseMeshManagerName);
    noiseMeshManager = manager;
    noiseMeshManagerFound = manager != nullptr;
    return manager;
}

decalManager* noiseSystem::getDecalManager() {
    if (impactDecalManager) return impactDecalManager.get();
    decalManager* manager = findOrCreateMainManager<decalManager>(mainDecalManagerName);
    impactDecalManager = manager;
    return manager;
}

// The impact surface of the object hit: its decal marker while the marker is active, else what
// its damage receiver (a health, a body part's receiver, a vehicle or a vehicle part) reports.
int noiseSystem::getImpactSurfaceIndex(SceneObject& object) {
    // An active marker decides alone, even over a health component on the same object. An inactive
    // one falls through to the damage receiver.
    if (const decalTypeInformation* info = object.getComponent<decalTypeInformation>())
        if (info->decalSurfaceActive) return info->getDecalImpactIndex();
    if (healthManagement* receiver = object.getComponent<healthManagement>())
        return receiver->getDecalImpactIndexWithHealthManagement();
    return -1;
}

void noiseSystem::activateNoise() {
    if (!useNoise) return;
    if (SceneObject* impact = impactObject.get()) {
        // The surface's noise marking is asked for; the noise is made either way, at full
        // loudness, as a thrown object is heard whatever it lands on.
        if (decalManager* decals = getDecalManager()) {
            const int surface = getImpactSurfaceIndex(*impact);
            if (surface >= 0) (void)decals->surfaceUseNoise(surface);
        }
    }
    if (showDebugPrint)
        engine::Debug::log(std::string("activating noise ") +
                               (forceNoiseDetection ? "True" : "False") + " " +
                               std::to_string(noiseID),
                           this);
    // Position and radius are worked out once, so the signal and the ring describe the same noise.
    const Vector3 position = getNoisePosition();
    const float radius = noiseRadius + extraNoiseRadiusValue;
    if (useNoiseDetection)
        applyDamage::sendNoiseSignal(radius, position, noiseDetectionLayer, noiseDecibels,
                                     forceNoiseDetection, showNoiseDetectionGizmo, noiseID);
    if (useNoiseMesh)
        if (noiseMeshSystem* rings = getNoiseMeshManager())
            rings->addNoiseMesh(radius, position + Vector3::up() * 0.3f,
                                noiseExpandSpeed + extraNoiseExpandSpeedValue);
    // The extras belong to this noise only. Without the reset, a later noise started by a message
    // would still carry the last collision's speed.
    extraNoiseRadiusValue = 0;
    extraNoiseExpandSpeedValue = 0;
    // Comes last, so the noise is complete before the object is disarmed. setUseNoiseState(true)
    // arms it again.
    if (enableOnlyUsedByPlayer) useNoise = false;
}
