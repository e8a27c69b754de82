// The shell's graphics menu: dropdowns for the resolution, the quality preset, anti-aliasing,
// shadow quality and resolution, texture resolution and anisotropic filtering, toggles for full
// screen and vertical sync, and apply and revert buttons. Apply puts the chosen values into the
// engine and keeps them in the preferences store; revert reads the stored values back.
//
// Stored keys: "shadowQuality" and "shadowRes" (names such as "All" and "High"), "aliasing"
// (multisample count), "texRes" (0 full size, 1 half, ...), "aniso" (filtering level, 16 by
// default) and "vSync" (always 0: the menu switches vertical sync off).
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Button;
class Dropdown;
class Toggle;
}  // namespace engine

class QualitySettingsMenu : public engine::Behaviour {
  public:
    Ref<engine::Dropdown> resolutionDropdown;
    Ref<engine::Dropdown> qualityDropdown;
    Ref<engine::Dropdown> aliasingDropdown;
    Ref<engine::Dropdown> shadowQualityDropdown;
    Ref<engine::Dropdown> shadowResolutionDropdown;
    Ref<engine::Dropdown> textureDropdown;
    Ref<engine::Dropdown> anisoDropdown;
    Ref<engine::Toggle> fullScreenToggle;
    Ref<engine::Toggle> vSyncToggle;
    Ref<engine::Button> applyButton;
    Ref<engine::Button> revertButton;

    // The choices the dropdowns offer, in their order.
    static const std::vector<int> aliasingChoices;  // 0, 2, 4, 8
    static const std::vector<int> textureChoices;   // full, half, quarter, eighth
    static const std::vector<int> anisoChoices;     // 0, 2, 4, 8, 16

    void start() override;

    // Sets the engine from the stored values (the current ones where none is stored) and shows
    // them on the controls.
    void loadSettings();
    // Writes the stored values and saves the store.
    void saveSettings();
    // Puts the controls' choices into the engine, then saves.
    void applySettings();
    void revertSettings();

    int anisoLevel() const { return aniso_; }

  private:
    void fillOptions();
    void showCurrent();
    int aniso_ = 16;
};
