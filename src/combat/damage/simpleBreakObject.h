// An object that breaks on demand or on a hard enough collision: it hides its intact shape,
// shows or spawns a prepared set of pieces pushed apart, may explode with damage, and can fade
// and remove the pieces. It can be repaired and broken again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Material;
class Shader;
class Task;
}  // namespace engine

class simpleBreakObject : public engine::Behaviour {
  public:
    bool breakObjectEnabled = true;
    bool canBreakWithCollisionsEnabled = true;
    float minVelocityToBreak = 0;
    Ref<AudioClip> explosionSound;
    Trelvik::Audio::AudioElement explosionAudioElement;
    bool breakInPieces = false;
    bool objectIsKinematic = false;
    bool disableMainObject = false;
    bool disableMainObjectMesh = false;
    Ref<SceneObject> mainObjectToDisable;
    bool removePiecesParent = false;
    bool fadePiecesEnabled = false;
    float fadePiecesSpeed = 5;
    bool destroyObjectAfterFade = false;
    bool destroyFadedPieces = false;
    float timeToRemovePieces = 3;
    Ref<engine::Shader> transparentShader;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool useExplosionAroundEnabled = false;
    float explosionDamage = 0;
    bool ignoreShield = false;
    float damageRadius = 0;
    float explosionDelay = 0;
    bool canDamageToObjectOwner = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    float explosionForceToPieces = 5;
    float explosionRadiusToPieces = 30;
    engine::ForceMode forceModeToPieces = engine::ForceMode::Impulse;
    float explosionForce = 300;
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;
    bool pushCharacters = true;
    bool killObjectsInRadius = false;
    engine::ForceMode explosionForceMode = engine::ForceMode::Force;
    bool userLayerMask = false;
    LayerMask layer;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool searchClosestWeakSpot = false;
    bool useRemoteEventOnObjectsFound = false;
    std::string remoteEventName;
    bool useEventOnObjectBroken = false;
    Event<> eventOnObjectBroken;
    // The pieces: an inactive child shown in place, or a template spawned in the object's pose.
    Ref<SceneObject> brokenObjectPiecesParent;
    bool spawnBrokenObjectPiecesEnabled = false;
    Ref<SceneObject> explosionParticles;
    Ref<Rigidbody> mainRigidbody;
    Ref<SceneObject> objectOwner;
    Ref<AudioSource> mainAudioSource;

    // ---- run-time state ----
    bool canBreakStatePaused = false;
    bool broken = false;
    bool fadeInProcess = false;
    std::vector<Ref<engine::Material>> rendererParts;
    std::vector<Ref<SceneObject>> piecesList;
    float currentTimeToRemovePieces = 0;

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void activateBreakObject();
    void waitToBreak();
    void fixBrokenObject();
    // Stops the removal of the pieces and changes nothing else.
    void stopFadePiecesCoroutine() { stopTask(removalTask); }
    void setCanBreakStatePaused(bool state) { canBreakStatePaused = state; }
    void setObjectOwner(SceneObject* newObject) { objectOwner = newObject; }
    void setExplosionValues(float force, float radius) {
        explosionForce = force;
        damageRadius = radius;
    }
    // The pieces of the last break (those still there).
    const std::vector<Ref<SceneObject>>& getPieces() const { return piecesList; }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle removalTask;
    engine::TaskHandle delayTask;
    engine::Task removalCoroutine();
    engine::Task delayCoroutine();
};
