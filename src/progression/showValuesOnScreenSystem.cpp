/*
 * A short delayed task reads the configured stat or item count once, and that read and the values
 * pushed in by callbacks meet in the float overload of `updateValueAmount`. That overload reveals
 * the panel on its first call and then rewrites the text.
 */
#include "src/progression/showValuesOnScreenSystem.h"

#include <charconv>

#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/core/utils/QRN_Utils.h"

std::string showValuesOnScreenSystem::valueString(float value) {
    // The shortest text that reads back as the same number.
    char buffer[32];
    // `to_chars` writes no terminating zero, so `result.ptr` marks the end of the text; 32
    // characters hold the shortest form of any float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void showValuesOnScreenSystem::start() {
    if (!showValueEnabled && valueTextPanel && valueTextPanel->activeSelf())
        valueTextPanel->setActive(false);
    if (showStatValueOnStart || showInventoryObjectAmountOnStart)
        startTaskHandle = startTask(showOnStart());
}

engine::Task showValuesOnScreenSystem::showOnStart() {
    co_await engine::waitForSeconds(0.3f);
    // With both switches on the stat is shown last and stays on screen.
    if (showInventoryObjectAmountOnStart) showInventoryObjectAmountByName();
    if (showStatValueOnStart) showStatByName();
}

void showValuesOnScreenSystem::updateValueAmount(float newValue) {
    if (!showValueEnabled) return;
    // The flag latches on the first value, so code that hides the panel later has to clear it for
    // the next value to reveal the panel again.
    if (!panelActive) {
        if (valueTextPanel) valueTextPanel->setActive(true);
        panelActive = true;
    }
    if (!valueText) return;
    std::string text = valueString(newValue);
    if (addExtraString) text = addExtraStringAtStart ? extraString + text : text + extraString;
    valueText->text = text;
}

void showValuesOnScreenSystem::updateValueAmount(int, float newValue) {
    updateValueAmount(newValue);
}

void showValuesOnScreenSystem::showStatByName() {
    if (statNameToShow.empty()) return;
    const float value = QRN_Utils::getStateValueByName(statNameToShow, playerGameObject.get());
    // A result of -1 means nothing to show, while 0 is a real value and is written.
    if (value > -1) updateValueAmount(value);
}

void showValuesOnScreenSystem::showInventoryObjectAmountByName() {
    if (inventoryObjectNameToShow.empty()) return;
    const float value = QRN_Utils::getInventoryObjectAmountByName(inventoryObjectNameToShow,
                                                                  playerGameObject.get());
    if (value > -1) updateValueAmount(value);
}
