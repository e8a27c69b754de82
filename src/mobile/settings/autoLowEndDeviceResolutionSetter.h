// Once per installation: on a device with less than 8 GB of memory, moves the options screen's
// resolution and graphics quality entries to their lowest choices and saves the options; then a
// marker file keeps it from acting again.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerOptionsEditorSystem;
class savePlayerOptionsInfo;
namespace engine {
class Task;
}

class autoLowEndDeviceResolutionSetter : public engine::Behaviour {
  public:
    Ref<playerOptionsEditorSystem> mainPlayerOptionsEditorSystem;
    Ref<savePlayerOptionsInfo> mainSavePlayerOptionsInfo;
    std::string optionsSaveFileName = "Player Options";
    int saveNumber = 0;
    int playerID = 0;
    bool showDebugInfo = false;
    bool autoSetResolutionEnabled = true;
    std::string resolutionOptionName = "Resolution";
    int minimumResolutionDropdownIndex = 0;
    bool autoSetGraphicsQualityEnabled = true;
    std::string graphicsQualityOptionName = "Graphics Quality Selector";
    int minimumGraphicsQualityDropdownIndex = 0;
    float androidRamThresholdGB = 8;
    float iosRamThresholdGB = 4;

    void start() override;
    void resetFlag();
    std::string markerPath() const;

  private:
    engine::Task setUp();
    bool applyMinimumOption(const std::string& optionName, int index, const std::string& label);
    std::string optionsSectionPath() const;
    void writeMarker();
};
