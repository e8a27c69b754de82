// A noisy object: it makes a noise (a point, a radius, a loudness, a force flag and a noise id)
// on its first frame, when called, or when it collides, sends it to the computer-run characters
// around through the damage system's noise signal, and shows it as an expanding ring.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class noiseMeshSystem;
class decalManager;

class noiseSystem : public engine::Behaviour {
  public:
    bool useNoise = false;
    float noiseRadius = 0;
    float noiseExpandSpeed = 0;
    bool useNoiseDetection = false;
    LayerMask noiseDetectionLayer;
    float noiseDecibels = 1;
    bool useNoisePositionOffset = false;
    Vector3 noisePositionOffset;
    // Disarms after each noise; whoever throws the object arms it again.
    bool enableOnlyUsedByPlayer = false;
    bool forceNoiseDetection = false;
    int noiseID = -1;
    bool activateNoiseAtStart = false;
    bool usedOnRigidbody = false;
    bool useRigidbodyCollisionSpeed = false;
    float maxCollisionSpeedValue = 0;
    float collisionNoiseMultiplier = 1;
    std::string mainDecalManagerName = "Decal Manager";
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    bool useNoiseMesh = true;
    bool showDebugPrint = false;
    bool showGizmo = false;
    bool showNoiseDetectionGizmo = false;

    // ---- run-time state ----
    // Added to the next noise only.
    float extraNoiseRadiusValue = 0;
    float extraNoiseExpandSpeedValue = 0;
    float collisionSpeed = 0;
    Ref<SceneObject> impactObject;

    const engine::MessageTable* messageTable() const override;
    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void activateNoise();
    void activateNoiseExternally() {
        if (useNoise) activateNoise();
    }
    void setUseNoiseState(bool state) { useNoise = state; }
    void setimpactObject(SceneObject* newObject) { impactObject = newObject; }
    Vector3 getNoisePosition() const;

  private:
    noiseMeshSystem* getNoiseMeshManager();
    decalManager* getDecalManager();
    // The impact surface's index for the decal manager, or -1.
    static int getImpactSurfaceIndex(SceneObject& object);

    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;
    Ref<decalManager> impactDecalManager;
};
