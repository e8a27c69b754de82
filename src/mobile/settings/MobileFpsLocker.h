// The phone's frame-rate cap: one of four caps, chosen in the options' frame-rate drop-down and
// stored as the frame rate itself. Applied at creation and again after scene loads, on regaining
// focus and on resuming; checked once a second. One locker lives for the whole run.
#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Dropdown;
class Task;
}  // namespace engine

class MobileFpsLocker : public engine::Behaviour {
  public:
    // The caps by drop-down index: "Off", "60", "90", "120".
    static constexpr std::array<int, 4> FPS_VALUES{300, 60, 90, 120};
    static constexpr const char* PREFS_KEY = "MobileFpsLimitValue";
    static constexpr float CHECK_INTERVAL = 1.0f;

    int defaultFpsIndex = 1;
    bool autoDetectDefaultAndroid = true;
    bool autoDetectDefaultIOS = true;
    Ref<engine::Dropdown> fpsDropdown;

    static MobileFpsLocker* Instance();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

    // A choice of the drop-down, from the options screen.
    void ForceSyncFromIndex(int index) { OnDropdownChanged(index); }
    int GetIndexFromFpsValue(int fpsValue) const;
    int GetSavedIndex() const;
    int GetCurrentIndex() const { return cachedFpsIndex; }
    int GetCurrentIndexCached() const { return cachedFpsIndex; }
    engine::Dropdown* GetFPSDropdown() const { return fpsDropdown.get(); }
    void AttachListenerPublic();
    void DetachListenerPublic();
    void SyncDropdownValue();

    bool isInitializingState() const { return isInitializing; }

  private:
    int cachedFpsIndex = -1;
    bool listenerAttached = false;
    float lastCheckTime = 0;
    bool isInitializing = true;
    int sceneLoadedToken = 0;
    engine::ListenerToken listenerToken;
    engine::TaskHandle lateStartCoroutine;

    int defaultIndex() const;
    void applyIndex(int index);
    void OnDropdownChanged(int index);
    void UpdateQrnSystems(int index);
    void startReapply();
    engine::Task reapplyTask();
    engine::Task lateStartTask();
};
