// How far the cameras draw: a distance in metres from a slider becomes every camera's far clip
// plane and, per layer, a culling distance scaled from it. Stored in "ViewDistanceMeters";
// until the player chooses, the default comes from the device's memory.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

namespace engine {
class Slider;
class Task;
class Text;
}  // namespace engine

class ViewDistanceManager : public engine::Behaviour {
  public:
    struct RamTier {
        float minRamGB = 0;
        float distance = 0;
    };
    struct LayerCullMultiplier {
        int layerIndex = 0;
        float multiplier = 1;
    };
    static constexpr const char* PREFS_KEY = "ViewDistanceMeters";

    Ref<engine::Slider> viewDistanceSlider;
    Ref<engine::Text> valueText;
    bool disableAutoUISearch = false;
    Ref<Camera> targetCamera;
    bool applyToAllCameras = true;
    bool useLayerCulling = true;
    std::vector<LayerCullMultiplier> layerMultipliers;
    bool overrideSliderRange = false;
    float minDistance = 50;
    float maxDistance = 300;
    bool autoDetectByRam = true;
    std::vector<RamTier> ramTiers{{7.5f, 250}, {5.5f, 150}, {3.5f, 100}, {2.5f, 75}, {0, 50}};
    std::vector<RamTier> iosRamTiers{{5.5f, 250}, {3.5f, 150}, {2.5f, 100}, {1.5f, 75}, {0, 50}};
    float fallbackDefaultDistance = 100;
    bool showDebugInfo = false;

    static ViewDistanceManager* Instance();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void OnSliderChanged(float value);
    void Reapply() { ApplyDistance(currentDistance); }
    void ResetSavedDistance();
    float GetDefaultByRam() const;
    float currentDistanceValue() const { return currentDistance; }

  private:
    float currentDistance = 0;
    bool listenerAttached = false;
    bool isInitializing = true;
    bool duplicate = false;
    engine::ListenerToken sliderListener;
    std::vector<Camera*> cameraArray = std::vector<Camera*>(8, nullptr);
    std::array<float, 32> cullDistances{};
    int lastAppliedInt = -1;
    int sceneLoadedToken = 0;

    void FindUIReferences();
    void SyncRangeFromSlider();
    float LoadOrDetect() const;
    void ApplyDistance(float distance);
    void InitSlider();
    engine::Task firstFrames();
};
