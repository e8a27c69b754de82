// Lets any object make named noises: each state carries the radius, loudness and id of a noise
// heard by computer-run characters, a ring to show it and callbacks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class noiseMeshSystem;

class customNoiseSystem : public engine::Behaviour {
  public:
    struct noiseStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool useNoise = false;
        float noiseRadius = 0;
        float noiseExpandSpeed = 0;
        bool useNoiseDetection = false;
        LayerMask noiseDetectionLayer;
        bool showNoiseDetectionGizmo = false;
        float noiseDecibels = 1;
        bool forceNoiseDetection = false;
        int noiseID = -1;
        bool useNoiseEvent = false;
        Event<> noiseEvent;
    };

    std::vector<noiseStateInfo> noiseStateInfoList;
    bool useNoiseMesh = true;
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    Ref<Transform> noiseOriginTransform;
    int currentNoiseState = -1;

    const engine::MessageTable* messageTable() const override;
    void start() override;
    void setNoiseState(const std::string& stateName);
    void activateNoise();

  private:
    noiseMeshSystem* getNoiseMeshManager();
    Ref<noiseMeshSystem> noiseMeshManager;
};
