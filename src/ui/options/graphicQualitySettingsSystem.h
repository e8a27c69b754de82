// Maps quality and resolution names (the texts of option drop-downs) to the engine's settings,
// and sets the window mode and anti-aliasing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

// Pairs displayed names with quality numbers or pixel sizes in two lists, and offers setters that
// take the name as text instead of a list position. Each entry has a current flag and an event of
// its own, while the class keeps one index per list. The current choice is thus represented twice,
// and a change to one form has to take the other into account.
class graphicQualitySettingsSystem : public engine::Behaviour {
  public:
    struct qualitySettingInfo {
        std::string Name;
        int qualityValue = 0;
        bool isCurrentSetting = false;
        bool useEventsOnStateChange = false;
        Event<> eventOnStateChange;
    };
    struct resolutionSettingInfo {
        std::string Name;
        // Width and height in pixels.
        Vector2 resolutionValues;
        bool isCurrentSetting = false;
        bool useEventsOnStateChange = false;
        Event<> eventOnStateChange;
    };

    bool graphicSettingsEnabled = true;
    bool canChangeGameWindowedStateEnabled = true;
    bool canChangeAntiAliasingEnabled = true;
    // Starts at 0 even while the list is empty, so check the list's size before indexing with it.
    int currentSettingIndex = 0;
    int currentResolutionIndex = 0;
    bool showDebugPrint = false;
    std::vector<qualitySettingInfo> qualitySettingInfoList;
    std::vector<resolutionSettingInfo> resolutionSettingInfoList;
    bool useEventsOnResolutionChange = false;
    Event<> eventOnResolutionChange;

    void setGraphicQualityValue(const std::string& newValue);
    void setScreenResolution(const std::string& newValue);
    // True means full screen.
    void setGameWindowedState(bool state);
    void setAntiAliasingState(const std::string& valueString);
    // A plain 0 selects this overload, because an exact int match beats converting a null pointer
    // constant to a string.
    void setAntiAliasingState(int newValue);

    const engine::MessageTable* messageTable() const override;

  private:
    void print(const std::string& text) const;
};
