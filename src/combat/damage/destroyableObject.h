// An object that, once destroyed, turns its own meshes into loose physical debris that flies
// apart, may explode with damage, then fades the debris and removes itself. Scene data drives
// it (usually the death callback list of the object's own health).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class mapObjectInformation;
namespace engine {
class Material;
class Shader;
}  // namespace engine

class destroyableObject : public engine::Behaviour {
  public:
    bool explosionEnabled = true;
    Ref<SceneObject> destroyedParticles;
    Ref<AudioClip> destroyedSound;
    Trelvik::Audio::AudioElement destroyedAudioElement;
    bool useExplosionForceWhenDestroyed = false;
    float explosionRadius = 0;
    float explosionForce = 0;
    float explosionDamage = 0;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool killObjectsInRadius = false;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool pushCharactersOnExplosion = true;
    bool searchClosestWeakSpot = false;
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;
    bool userLayerMask = false;
    LayerMask layer;
    bool useRemoteEventOnObjectsFound = false;
    std::string removeEventName;
    bool fadePiecesEnabled = true;
    float timeToFadePieces = 0;
    bool storeRendererParts = true;
    bool disableColliders = true;
    bool destroyObjectAfterFacePieces = true;
    Ref<engine::Shader> transparentShader;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    float meshesExplosionForce = 500;
    float meshesExplosionRadius = 50;
    engine::ForceMode meshesExplosionForceMode = engine::ForceMode::Force;
    bool useExtraParts = false;
    std::vector<Ref<SceneObject>> extraParts;
    bool useEventOnObjectDestroyed = false;
    Event<> eventOnObjectDestroyed;
    bool useEventOnObjectBeforeDestroyed = false;
    Event<> eventOnObjectBeforeDestroyed;
    Ref<Rigidbody> mainRigidbody;
    Ref<mapObjectInformation> mapInformationManager;
    Ref<AudioSource> destroyedSource;
    Ref<Transform> explosionCenter;

    // ---- run-time state ----
    bool destroyed = false;
    std::vector<Ref<engine::Material>> rendererParts;
    // The work after destruction is over (the debris stays or the object is gone).
    bool objectDisabled = false;

    void start() override;
    void update() override;

    // Once: debris, explosion, events. Nothing while destruction is switched off.
    void destroyObject();

    const engine::MessageTable* messageTable() const override;
};
