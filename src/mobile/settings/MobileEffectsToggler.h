// The phone's effects switch, stored in "effectsSettings.json": a chosen set of effect objects
// and components switched on or off together, the state reported through a callback list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/io/jsonSchema.h"
#include "src/prelude.h"

namespace engine {
class Scrollbar;
}

struct EffectsSettingsData {
    bool effectsEnabled = true;
    ENGINE_JSON_RECORD(EffectsSettingsData, effectsEnabled)
};

class MobileEffectsToggler : public engine::Behaviour {
  public:
    static constexpr const char* FILE_NAME = "effectsSettings.json";

    Ref<engine::Scrollbar> effectsScrollbar;
    std::string fallbackName = "Special Effects";
    std::vector<Ref<SceneObject>> effectsGameObjects;
    std::vector<Ref<engine::Behaviour>> effectsScripts;
    Event<bool> onEffectsStateChanged;
    bool enabledByDefault = true;
    bool debugMode = false;
    EffectsSettingsData settings;
    std::string savePath;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationQuit() override;

    // Sets the state, updates everything and saves, even when the state is unchanged.
    void SetEffectsEnabled(bool enabled);
    void OnSliderValueChanged(float value);
    void UpdateUIAndEffects();
    // Reads the file (done on the first frame); an options screen that shows the state before
    // then reads it first.
    void load();

    const engine::MessageTable* messageTable() const override;

  private:
    int sceneLoadedToken = 0;
    void findScrollbar();
    void save();
    void updateAfter(float seconds);
    void log(const std::string& line) const;
};
