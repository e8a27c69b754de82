// The scene's impact decals. A named scene manager: one per scene, found
// through `Instance` or created by name through the manager administrator.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
struct RaycastHit;
}

class decalManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Decal Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static decalManager* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    // One surface impact entry; its position in `impactListInfo` is its index.
    struct impactInfo {
        std::string name;
        bool decalEnabled = true;
        std::string surfaceName;
        Ref<AudioClip> impactSound;
        Trelvik::Audio::AudioElement impactAudioElement;
        Ref<SceneObject> scorch;
        float scorchScale = 0;
        // The entry's decals fade out at this speed.
        bool fadeScorch = false;
        float timeToFade = 0;
        Ref<SceneObject> impactParticles;
        bool useRandomImpactParticles = false;
        std::vector<Ref<SceneObject>> randomImpactParticlesList;
        bool useRandomScorch = false;
        std::vector<Ref<SceneObject>> randomScorchList;
        bool useNoise = true;
    };

    bool disableFullDecallSystem = false;
    bool decalsPlacedOnSurfacesEnabled = true;
    bool particlesPlacedOnSurfaceEnabled = true;
    bool soundsPlacedOnSurfaceEnabled = true;
    // Decals placed by `setScorch` fade out at this speed.
    bool fadeDecals = false;
    float fadeSpeed = 0;
    int maxActiveDecals = 30;
    std::vector<impactInfo> impactListInfo;

    // ---- impact operations, answered without a manager reference ----
    // The surface entry of an object: its receiver's decal index when 0 or more, else its
    // `decalTypeInformation` index (-1 while inactive), else -1.
    static int checkIfHasDecalImpact(SceneObject* objectToCheck);
    // The entry's sound, decal and particles at the surface in front of the projectile; false
    // when no enabled entry has that index (the caller then uses its own effects).
    static bool setImpactDecal(int impactIndex, Transform* projectile, SceneObject* objectToDamage,
                               float projectileRayDistance, LayerMask projectilelayer,
                               bool useSorch, bool projectilesPoolEnabled);
    static void setScorch(Quaternion rotation, SceneObject* scorch, const engine::RaycastHit& hit,
                          SceneObject* collision, bool projectilesPoolEnabled);
    static bool placeProjectileInSurface(Quaternion rotation, Transform* projectile,
                                         const engine::RaycastHit& hit, SceneObject* objectToDamage,
                                         bool attachToLimbs,
                                         bool ignoreSetProjectilePositionOnImpact);
    static void setImpactSoundParent(Transform* newImpactSound);
    static Transform* getDecalParent();
    // Counts a decal against the limit; the oldest beyond it goes back to its pool.
    static void registerActiveDecal(SceneObject* decal);
    bool surfaceUseNoise(int surfaceIndex) const;

    void start() override;
    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<decalManager> _decalManagerInstance;
    bool instanceInitialized = false;
    // Shared by every caller, also before a manager has started (the last manager to start
    // sets them): the decals alive, oldest first, their limit, and the fade of `setScorch`.
    static std::vector<Ref<SceneObject>> activeDecalsList;
    static int maxActiveDecalsValue;
    static bool fadeDecalsValue;
    static float fadeSpeedValue;
    // The object that collects loose decals and sounds.
    Ref<Transform> decalParent;
};
