// The scene's noise rings ("Noise Mesh Manager"): each noise can be shown as a ring that grows to
// the noise's radius and then disappears. One per scene, found through `Instance` or created by
// name through the manager administrator.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class noiseMeshSystem : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Noise Mesh Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    bool noiseMeshesEnabled = true;
    std::string noiseMeshParentName = "Noise Mesh Parent";
    // The ring template.
    Ref<SceneObject> noiseMeshPrefab;
    Ref<Transform> noiseMeshesParent;

    // The registered manager of the running scene, or null.
    static noiseMeshSystem* Instance();
    // Registers this manager (a later one destroys its own scene object); also the answer to
    // the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

    // A ring at the position, growing to `scaleMultiplier` at `noiseExpandSpeed` per second.
    void addNoiseMesh(float scaleMultiplier, Vector3 noisePosition, float noiseExpandSpeed);

  private:
    engine::Task growRing(Ref<SceneObject> ring, float scaleMultiplier, float noiseExpandSpeed);

    static engine::Ref<noiseMeshSystem> _noiseMeshSystemInstance;
    bool instanceInitialized = false;
};
