/*
 * Copies a station's zone count, zone stocks and energy into up to three texts, once per physics
 * step while the display is on. Switching it on starts a loop that calls updateTexts, which passes
 * on to updateEnergyText for stations that need energy. Data is pulled from the station, and any
 * of the texts may be unset.
 */
#include "src/items/stations/materialExtractionStationUISystem.h"

#include <sstream>

#include "engine/ui/text.h"
#include "src/items/stations/materialExtractionStationSystem.h"
#include "src/items/stations/materialsZoneSystem.h"

namespace {

// Stream formatting drops trailing zeros: 50 gives "50" and 12.5 gives "12.5", where
// std::to_string would give "50.000000".
std::string number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void materialExtractionStationUISystem::setExtractionActiveState(bool state) {
    // A repeated request changes nothing, so a second "on" does not restart the loop. While
    // stationEnabled is false, both directions are refused.
    if (!stationEnabled || state == stationActive) return;
    stationActive = state;
    stopTask(mainTask);
    // Switching off refreshes the energy once more, so the text keeps the latest amount after the
    // loop has ended.
    if (state)
        mainTask = startTask(displayTask());
    else
        updateEnergyText();
}

engine::Task materialExtractionStationUISystem::displayTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        updateTexts();
    }
}

void materialExtractionStationUISystem::updateTexts() {
    materialExtractionStationSystem* station = mainMaterialExtractionStationSystem.get();
    if (!station) return;
    numberOfZonesLocated = station->numberOfZonesLocated;
    std::string lines;
    const auto& zones = station->materialsZoneSystemLocatedList;
    // Zones holding 12 and 0 followed by a null slot give "Station 1 : 12", "Station 2 : 0" and
    // "Station 3 : EMPTY": a used-up zone still shows its number.
    for (size_t i = 0; i < zones.size(); ++i) {
        lines += "Station " + std::to_string(i + 1) + " : ";
        if (numberOfZonesLocated == 0 || !zones[i])
            lines += "EMPTY";
        else
            lines += std::to_string(zones[i]->getRemainMaterialsAmount());
        lines += "\n";
    }
    if (numberOfZonesLocatedText)
        numberOfZonesLocatedText->text =
            numberOfZonesLocated == 0 ? noZonesLocatedString : std::to_string(numberOfZonesLocated);
    materialsZonesStateString = "Material Zones Located Info\n" + lines;
    if (materialsZonesStateText) materialsZonesStateText->text = materialsZonesStateString;
    if (station->useEnergyToExtract) updateEnergyText();
}

void materialExtractionStationUISystem::updateEnergyText() {
    materialExtractionStationSystem* station = mainMaterialExtractionStationSystem.get();
    if (!station || !stationEnergyAmountText) return;
    currentEnergyAmount = std::max(0.0f, station->currentEnergyAmount);
    std::string text = number(currentEnergyAmount);
    // The maximum comes first: 40 stored of 100 reads "100/40".
    if (showMaxAndRemainEnergyAmount) text = number(station->maxEnergyAmount) + "/" + text;
    stationEnergyAmountText->text = text;
}
