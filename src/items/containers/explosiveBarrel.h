// An explosive barrel: a fast enough hit (or a callback list, or a vehicle weapon) makes it
// explode once, damaging and pushing everything around through the shared explosion; it may
// burst into pieces, which then fade out before the barrel removes itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
// Forward declarations are enough here: the header uses these types only as Ref arguments and as
// the return type of declared functions. A file that defines the tasks or works on the materials
// needs the full types.
class Material;
class Shader;
class Task;
}  // namespace engine

// The settings are public fields with defaults, and the inline setters only store a value: none of
// them starts, delays or stops an explosion.
class explosiveBarrel : public engine::Behaviour {
  public:
    bool breakInPieces = false;
    bool canDamageToExplosiveBarrelOwner = true;
    float explosionForceToBarrelPieces = 5;
    float explosionRadiusToBarrelPieces = 30;
    engine::ForceMode forceModeToBarrelPieces = engine::ForceMode::Impulse;
    float explosionDamage = 0;
    bool ignoreShield = false;
    float damageRadius = 0;
    float minVelocityToExplode = 0;
    float explosionDelay = 0;
    float explosionForce = 300;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool pushCharacters = true;
    bool killObjectsInRadius = false;
    engine::ForceMode explosionForceMode = engine::ForceMode::Force;
    bool userLayerMask = false;
    LayerMask layer;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool searchClosestWeakSpot = false;
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;
    Ref<AudioClip> explosionSound;
    Trelvik::Audio::AudioElement explosionAudioElement;
    bool useRemoteEventOnObjectsFound = false;
    std::string remoteEventName;
    bool fadeBrokenPieces = true;
    bool removeBrokenPiecesEnabled = true;
    float timeToRemove = 3;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool useCustomShader = false;
    Ref<engine::Shader> customShader;
    std::string colorPropertyName = "_Color";
    bool showDebugPrint = false;
    bool canExplode = true;
    Ref<SceneObject> brokenBarrel;
    Ref<SceneObject> explosionParticles;
    Ref<engine::Shader> transparentShader;
    Ref<Rigidbody> mainRigidbody;
    // Starts false. None of the inline setters clears it, so canExplodeState(true) changes
    // canExplode alone.
    bool exploded = false;
    std::vector<Ref<engine::Material>> rendererParts;
    Ref<SceneObject> barrelOwner;

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void explodeBarrel();
    void waitToExplode();
    // Stores the permission only; a delay or removal already running is not touched from here.
    void canExplodeState(bool state) { canExplode = state; }
    // Replaces the previous owner without a check, so passing null leaves the barrel with none.
    void setExplosiveBarrelOwner(SceneObject* owner) { barrelOwner = owner; }
    void setBarrelRigidbody(Rigidbody* body);
    // Force and radius change together, while explosionDamage keeps its value. The radius starts
    // at 0, so a barrel that relies on this call has no reach until it is made.
    void setExplosionValues(float force, float radius) {
        explosionForce = force;
        damageRadius = radius;
    }

    const engine::MessageTable* messageTable() const override;

  private:
    // Returns a task, so the body can suspend, and fields may change between its steps.
    engine::Task delayedExplosion();
    engine::Task removeTask();
    // Keeps a hold on a started task so that it can be stopped later.
    engine::TaskHandle removal;
};
