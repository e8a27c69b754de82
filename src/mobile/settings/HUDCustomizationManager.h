// The player's size and transparency of the on-screen controls and HUD, set with two sliders.
// The size multiplies each listed element's starting scale; the transparency goes to a canvas
// group on each. Stored in two preferences and in a one-line backup file that wins over them,
// so the settings survive a wipe of the preferences; writes wait 0.3 s after the last change.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Slider;
class Task;
class Text;
}  // namespace engine

class HUDCustomizationManager : public engine::Behaviour {
  public:
    static constexpr const char* PREFS_SIZE = "HUD_ManualSize";
    static constexpr const char* PREFS_ALPHA = "HUD_ManualAlpha";

    Ref<engine::Slider> sizeSlider;
    Ref<engine::Slider> alphaSlider;
    Ref<engine::Text> sizeValueText;
    Ref<engine::Text> alphaValueText;
    bool showPercentSign = true;
    std::vector<Ref<engine::RectTransform>> customizationTargets;
    float minScale = 0.6f;
    float maxScale = 1.25f;
    bool scaleTargetChildren = true;
    float minAlpha = 0;
    float maxAlpha = 1;
    bool showDebugInfo = false;
    float saveDebounceSeconds = 0.3f;
    std::string backupFileName = "hud_customization_backup.txt";

    static HUDCustomizationManager* Instance();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    void OnSizeChanged(float val);
    void OnAlphaChanged(float val);
    float GetSize() const { return currentSize; }
    float GetAlpha() const { return currentAlpha; }
    void Reapply() { ApplyCustomization(); }
    void ResetSettings();

    // The backup holds two short numbers; a larger file is refused unread, with a warning.
    static constexpr std::size_t maxBackupBytes = 1024;

    std::string backupPath() const;
    // Reads "size|alpha"; false (and 1, 1) when the file is missing, damaged or too large.
    bool TryLoadBackup(float& size, float& alpha) const;
    // The backup's text: exactly two numbers split at "|" (white space around the whole
    // trimmed). On failure `parts` holds the pieces joined again with "|".
    static bool parseBackup(const std::string& text, float& size, float& alpha,
                            std::string* parts = nullptr);

  private:
    float currentSize = 1;
    float currentAlpha = 1;
    bool isInitializing = true;
    bool removed = false;
    bool sizeListenerAttached = false;
    bool alphaListenerAttached = false;
    engine::ListenerToken sizeListener;
    engine::ListenerToken alphaListener;
    engine::TaskHandle pendingSaveRoutine;
    bool savePending = false;
    float appliedSize = std::numeric_limits<float>::quiet_NaN();
    float appliedAlpha = std::numeric_limits<float>::quiet_NaN();
    int lastSizePercent = -1;
    int lastAlphaPercent = -1;
    int sceneLoadedToken = 0;
    std::vector<Ref<engine::RectTransform>> scaleItems;
    std::map<const engine::RectTransform*, Vector3> initialScales;
    std::vector<Ref<engine::CanvasGroup>> targetGroups;

    void collectTargets();
    void registerScaled(engine::RectTransform* element);
    void load();
    void ApplyCustomization();
    void InitSliders();
    void requestSave();
    engine::Task debouncedSave();
    void Save();
    void FlushPendingSave();
    engine::Task firstFrames();
    void log(const std::string& line) const;
};
