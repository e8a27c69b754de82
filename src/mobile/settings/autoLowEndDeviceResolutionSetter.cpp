/*
 * Start launches a task that waits for the options system, checks the marker file, and compares
 * the device's memory with androidRamThresholdGB. Below the threshold, each enabled option goes
 * through applyMinimumOption, and if one was moved the options section is saved to the path built
 * from gameManager. The marker is written when this ends, and also when there is enough memory, so
 * later starts stop early until resetFlag removes it.
 */
#include "src/mobile/settings/autoLowEndDeviceResolutionSetter.h"

#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/platform/systemInfo.h"
#include "engine/ui/dropdown.h"
#include "src/core/managers/gameManager.h"
#include "src/save/sections/savePlayerOptionsInfo.h"
#include "src/ui/options/playerOptionsEditorSystem.h"

namespace {

// Formatting with %g drops trailing zeros, so 8.0f is logged as "8" and 7.5f as "7.5".
std::string plainNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

std::string autoLowEndDeviceResolutionSetter::markerPath() const {
    return engine::Application::persistentDataPath() + "/lowEndAutoSetDone.flag";
}

// Removes only the marker. Option values already applied stay as they are, and the setup can act
// again the next time setUp reaches its marker check.
void autoLowEndDeviceResolutionSetter::resetFlag() {
    const std::string path = markerPath();
    if (engine::Files::exists(path)) {
        engine::Files::remove(path);
        engine::Debug::log("[autoLowEndSetter] Флаг сброшен: " + path);
    } else {
        engine::Debug::log("[autoLowEndSetter] Флаг не найден: " + path);
    }
}

void autoLowEndDeviceResolutionSetter::start() {
    startTask(setUp());
}

// The folder is ensured first so that the write has somewhere to go. setUp tests only whether the
// marker exists, not what it contains.
void autoLowEndDeviceResolutionSetter::writeMarker() {
    engine::Files::ensureFolder(engine::Application::persistentDataPath());
    engine::Files::writeAtomic(markerPath(), "done");
}

std::string autoLowEndDeviceResolutionSetter::optionsSectionPath() const {
    gameManager* game = gameManager::Instance();
    if (!game) game = engine::findObjectOfType<gameManager>(true);
    // An empty path means that no gameManager was found; setUp tests for it before saving.
    if (!game) return {};
    // No separator is added between the data path and the file name. With the default name the
    // result is the data path, then "Player Options", a space, the version number and the
    // extension.
    return game->getDataPath() + optionsSaveFileName + " " + game->getVersionNumber() +
           game->getFileExtension();
}

// Returns true only after the dropdown was moved. A missing options system, an unknown name, an
// entry without a dropdown or an index past the end returns false and leaves the option untouched.
bool autoLowEndDeviceResolutionSetter::applyMinimumOption(const std::string& optionName, int index,
                                                          const std::string& label) {
    playerOptionsEditorSystem* options = mainPlayerOptionsEditorSystem.get();
    if (!options) return false;
    playerOptionsEditorInfo::optionInfo* entry = nullptr;
    // Names are compared exactly, and the first match wins.
    for (playerOptionsEditorInfo::optionInfo& option : options->optionInfoList)
        if (option.Name == optionName) {
            entry = &option;
            break;
        }
    if (!entry) {
        engine::Debug::logWarning("[autoLowEndSetter] Опция «" + optionName +
                                  "» не найдена в optionInfoList.");
        return false;
    }
    engine::Dropdown* list = entry->dropDown.get();
    if (!entry->useDropDown || !list) {
        engine::Debug::logWarning("[autoLowEndSetter] Dropdown не настроен для опции «" +
                                  optionName + "».");
        return false;
    }
    // The size is cast to int so that both sides are signed. A list of three choices refuses index
    // 3.
    if (index >= static_cast<int>(list->options.size())) {
        engine::Debug::logWarning("[autoLowEndSetter] Индекс " + std::to_string(index) +
                                  " выходит за пределы списка опции «" + optionName + "».");
        return false;
    }
    // The dropdown already holds the new index when it is passed to the options system; the
    // entry's own index is then brought into line with it.
    list->setValue(index);
    options->setOptionByDropDown(list);
    entry->currentDropDownValue = index;
    engine::Debug::log("[autoLowEndSetter] Установлено " + label + ": индекс " +
                       std::to_string(index) + " («" + list->options[size_t(index)].text + "»)");
    return true;
}

engine::Task autoLowEndDeviceResolutionSetter::setUp() {
    // The task keeps waiting while the reference is empty or the values are not initialized, and
    // no marker is written in that time.
    co_await engine::waitUntil([this] {
        return mainPlayerOptionsEditorSystem && mainPlayerOptionsEditorSystem->valuesInitialized;
    });
    if (engine::Files::exists(markerPath())) {
        engine::Debug::log(
            "[autoLowEndSetter] Автонастройка уже была применена ранее — пропускаем.");
        co_return;
    }
    // The factor is 1/1024, turning megabytes into gigabytes: 6144 becomes 6.0.
    const float memory = static_cast<float>(engine::SystemInfo::systemMemorySize()) * 0.0009765625f;
    char gb[16];
    std::snprintf(gb, sizeof gb, "%.1f", memory);
    engine::Debug::log(std::string("[autoLowEndSetter] Android RAM: ~") + gb + " ГБ, порог: < " +
                       plainNumber(androidRamThresholdGB) + " ГБ");
    // Memory equal to the threshold counts as enough: with a threshold of 8, 8192 MB gives 8.0 and
    // changes nothing, while 7600 MB gives about 7.4 and goes on.
    if (memory >= androidRamThresholdGB) {
        writeMarker();
        co_return;
    }
    // The two options are tried independently: |= still makes the second call when the first
    // returned true, and one success is enough to save.
    bool changed = false;
    if (autoSetResolutionEnabled)
        changed |=
            applyMinimumOption(resolutionOptionName, minimumResolutionDropdownIndex, "разрешение");
    if (autoSetGraphicsQualityEnabled)
        changed |= applyMinimumOption(graphicsQualityOptionName,
                                      minimumGraphicsQualityDropdownIndex, "качество графики");
    if (changed && mainSavePlayerOptionsInfo) {
        // The section reference is tested before this wait and fetched again after it, because the
        // object may be gone by then.
        co_await engine::waitForSeconds(0.1f);
        const std::string path = optionsSectionPath();
        if (path.empty()) {
            engine::Debug::logWarning(
                "[autoLowEndSetter] Не удалось получить путь сохранения — gameManager не найден.");
        } else if (savePlayerOptionsInfo* section = mainSavePlayerOptionsInfo.get()) {
            section->saveGameContent(saveNumber, playerID, path, showDebugInfo, false);
            engine::Debug::log("[autoLowEndSetter] Настройки сохранены по пути: " + path);
        }
    }
    // Reached whether or not an option was changed, so an option that was not found is not tried
    // again at the next start.
    writeMarker();
    engine::Debug::log("[autoLowEndSetter] Флаг первого запуска записан: " + markerPath());
}
