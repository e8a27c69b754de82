// The display of a material extraction station: how many zones it works, what each still
// holds, and its energy.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class materialExtractionStationSystem;
namespace engine {
class Text;
}  // namespace engine

class materialExtractionStationUISystem : public engine::Behaviour {
  public:
    bool stationEnabled = true;
    std::string noZonesLocatedString = "No Material Zons Located";
    bool showMaxAndRemainEnergyAmount = false;
    bool stationActive = false;
    float currentEnergyAmount = 0;
    Ref<engine::Text> numberOfZonesLocatedText;
    Ref<engine::Text> materialsZonesStateText;
    Ref<engine::Text> stationEnergyAmountText;
    Ref<materialExtractionStationSystem> mainMaterialExtractionStationSystem;
    int numberOfZonesLocated = 0;
    std::string materialsZonesStateString;

    void setExtractionActiveState(bool state);
    // One refresh of the texts (the running display does it every physics step).
    void updateTexts();

  private:
    void updateEnergyText();
    engine::Task displayTask();
    engine::TaskHandle mainTask;
};
