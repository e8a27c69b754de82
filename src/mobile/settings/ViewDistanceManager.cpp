/*
 * Keeps one live instance whose distance is loaded or detected in awake and written to the cameras
 * by ApplyDistance, the single place that clamps it and updates the text. The first frame, the
 * frame after it, a scene load, a slider change and Reapply all go through that function. awake's
 * order matters: the slider is found first, its range is adopted next, and only then is the
 * distance loaded and clamped to that range.
 */
#include "src/mobile/settings/ViewDistanceManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/io/preferences.h"
#include "engine/math/mathf.h"
#include "engine/platform/systemInfo.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace {

// The pointer does not own the manager: awake sets it and onDestroy clears it.
ViewDistanceManager*& live() {
    static ViewDistanceManager* instance = nullptr;
    return instance;
}

// Looks at direct children only. The first child with the name decides, even if it carries no text
// component.
engine::Text* childText(engine::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (engine::Transform* child = parent.getChild(i);
            child && child->sceneObject().name() == name)
            return child->sceneObject().getComponent<engine::Text>();
    return nullptr;
}

}  // namespace

ViewDistanceManager* ViewDistanceManager::Instance() {
    return live();
}

// Takes the tier with the highest minimum that the memory reaches, so the list needs no particular
// order. With the default tiers, 6144 gives 6.0, which passes 5.5, 3.5, 2.5 and 0; 5.5 is the
// highest, so the distance is 150.
float ViewDistanceManager::GetDefaultByRam() const {
    if (!autoDetectByRam || ramTiers.empty()) return fallbackDefaultDistance;
    const float memory = static_cast<float>(engine::SystemInfo::systemMemorySize()) * 0.0009765625f;
    float distance = fallbackDefaultDistance;
    // Starts below zero so that a tier with a minimum of 0 can still be chosen.
    float best = -1;
    for (const RamTier& tier : ramTiers)
        if (memory >= tier.minRamGB && tier.minRamGB > best) {
            best = tier.minRamGB;
            distance = tier.distance;
        }
    if (showDebugInfo) {
        char line[160];
        std::snprintf(
            line, sizeof line,
            "[ViewDistanceManager] Первый запуск (%s). ОЗУ ~%.1f ГБ -> дальность %.0f",
            std::string(engine::Application::platformName(engine::Application::platform())).c_str(),
            memory, distance);
        engine::Debug::log(line);
    }
    return distance;
}

float ViewDistanceManager::LoadOrDetect() const {
    const float distance = engine::Preferences::hasKey(PREFS_KEY)
                               ? engine::Preferences::getFloat(PREFS_KEY)
                               : GetDefaultByRam();
    // A stored 400 becomes 300 in the default range. std::clamp requires the minimum not to exceed
    // the maximum.
    return std::clamp(distance, minDistance, maxDistance);
}

void ViewDistanceManager::FindUIReferences() {
    if (disableAutoUISearch) return;
    if (!viewDistanceSlider) {
        viewDistanceSlider = sceneObject().getComponentInChildren<engine::Slider>(true);
        if (!viewDistanceSlider)
            if (SceneObject* named = SceneObject::find("View DistanceSlider"))
                viewDistanceSlider = named->getComponent<engine::Slider>();
    }
    // The search widens step by step: own children, the parent's children, then the whole scene by
    // name.
    if (!valueText) {
        const std::string name = "View Distance Value Text";
        engine::Text* text = childText(transform(), name);
        if (!text && transform().parent()) text = childText(*transform().parent(), name);
        if (!text)
            if (SceneObject* named = SceneObject::find(name))
                text = named->getComponent<engine::Text>();
        valueText = text;
    }
}

// The range flows one way or the other: here the slider dictates it, while with the override set
// InitSlider writes it to the slider.
void ViewDistanceManager::SyncRangeFromSlider() {
    if (overrideSliderRange || !viewDistanceSlider) return;
    minDistance = viewDistanceSlider->minValue();
    maxDistance = viewDistanceSlider->maxValue();
}

void ViewDistanceManager::ApplyDistance(float distance) {
    currentDistance = std::clamp(distance, minDistance, maxDistance);
    const int whole = engine::Mathf::roundToInt(currentDistance);
    // The text is rebuilt only when the whole number changes; the initial -1 lets the first
    // distance through.
    if (valueText && whole != lastAppliedInt) {
        valueText->text = std::to_string(whole);
        lastAppliedInt = whole;
    }
    if (useLayerCulling) {
        // Zeroed first so that a layer dropped from the list does not keep its old value. A
        // multiplier of 0.5 at distance 200 gives that layer 100, and indices outside 0 to 31 are
        // skipped because the array has 32 slots.
        cullDistances.fill(0);
        for (const LayerCullMultiplier& m : layerMultipliers)
            if (m.layerIndex >= 0 && m.layerIndex < 32)
                cullDistances[static_cast<size_t>(m.layerIndex)] = m.multiplier * currentDistance;
    }
    const auto set = [this](Camera* camera) {
        if (!camera) return;
        camera->farClipPlane = currentDistance;
        if (useLayerCulling) {
            camera->layerCullDistances = cullDistances;
            camera->layerCullSpherical = true;
        }
    };
    if (applyToAllCameras) {
        const std::vector<Camera*> all = Camera::allCameras();
        // The buffer only grows, so slots past the current count may hold old pointers; the loop
        // stops at all.size() and never touches them.
        if (all.size() > cameraArray.size()) cameraArray.resize(all.size());
        std::copy(all.begin(), all.end(), cameraArray.begin());
        for (size_t i = 0; i < all.size(); ++i) set(cameraArray[i]);
    } else {
        set(targetCamera ? targetCamera.get() : Camera::main());
    }
}

void ViewDistanceManager::OnSliderChanged(float value) {
    if (isInitializing) return;
    const float whole = engine::Mathf::round(value);
    // Movement within the same whole number ends here: at 120, a value of 120.4 rounds to 120 and
    // causes no write to the preferences.
    if (engine::Mathf::approximately(whole, currentDistance)) return;
    ApplyDistance(whole);
    // Saves the member rather than the argument, because ApplyDistance may have clamped it.
    engine::Preferences::setFloat(PREFS_KEY, currentDistance);
    engine::Preferences::save();
    if (showDebugInfo)
        engine::Debug::log("[ViewDistanceManager] Выбрана дальность: " +
                           std::to_string(static_cast<int>(currentDistance)));
}

// Removes an earlier listener before adding one, so repeated calls leave a single subscription.
// The range is set before the value, so that the value meets its final limits.
void ViewDistanceManager::InitSlider() {
    engine::Slider* slider = viewDistanceSlider.get();
    if (!slider) return;
    if (listenerAttached) {
        slider->onValueChanged.removeListener(sliderListener);
        listenerAttached = false;
    }
    if (overrideSliderRange) {
        slider->setMinValue(minDistance);
        slider->setMaxValue(maxDistance);
    }
    slider->setWholeNumbers(true);
    slider->setValueWithoutNotify(currentDistance);
    if (!listenerAttached) {
        sliderListener =
            slider->onValueChanged.addListener([this](float v) { OnSliderChanged(v); });
        listenerAttached = true;
    }
}

// Deletes the stored key only. The cameras keep the current distance, and detection runs when a
// later instance wakes without a stored value.
void ViewDistanceManager::ResetSavedDistance() {
    engine::Preferences::deleteKey(PREFS_KEY);
    engine::Preferences::save();
    engine::Debug::log("[ViewDistanceManager] Сброшено.");
}

void ViewDistanceManager::awake() {
    if (live() && live() != this) {
        // The flag keeps start and onEnable from acting for the surplus instance if they still run
        // after destroy is requested.
        duplicate = true;
        engine::Object::destroy(&sceneObject());
        return;
    }
    live() = this;
    FindUIReferences();
    SyncRangeFromSlider();
    currentDistance = LoadOrDetect();
}

void ViewDistanceManager::start() {
    if (!duplicate) startTask(firstFrames());
}

// The distance is clamped before the slider receives it, and slider events count only after the
// flag is cleared. The second application reaches cameras that appeared during the first frame.
engine::Task ViewDistanceManager::firstFrames() {
    ApplyDistance(currentDistance);
    InitSlider();
    isInitializing = false;
    co_await engine::nextFrame();
    ApplyDistance(currentDistance);
}

void ViewDistanceManager::onEnable() {
    if (duplicate) return;
    sceneLoadedToken = engine::SceneManager::subscribeSceneLoaded(
        [this](engine::Scene&, engine::LoadSceneMode) { ApplyDistance(currentDistance); });
}

void ViewDistanceManager::onDisable() {
    engine::SceneManager::unsubscribeSceneLoaded(sceneLoadedToken);
    sceneLoadedToken = 0;
}

void ViewDistanceManager::onDestroy() {
    if (listenerAttached && viewDistanceSlider)
        viewDistanceSlider->onValueChanged.removeListener(sliderListener);
    // Only the registered instance clears the pointer; a destroyed duplicate must leave the live
    // one reachable.
    if (live() == this) live() = nullptr;
}
