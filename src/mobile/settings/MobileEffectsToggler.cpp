/*
 * Switches a group of scene objects and scripts on or off together and keeps that one flag in a
 * JSON file. The flag lives in settings: load() fills it, and the two handlers that change it then
 * call UpdateUIAndEffects() to pass it to the scrollbar, the objects, the scripts and the
 * callbacks, and save it last. awake() has to run before load() and save(), because it builds the
 * path both of them use. At the start and after a scene load the file is read at once, while the
 * effects follow a moment later from a task.
 */
#include "src/mobile/settings/MobileEffectsToggler.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/jsonRecord.h"
#include "engine/ui/scrollbar.h"

namespace {

const char* trueFalse(bool v) {
    return v ? "True" : "False";
}

// The flag is read after the wait, not when the task is started, so a change made in between is
// the one that gets applied.
engine::Task callAfter(float seconds, MobileEffectsToggler& toggler) {
    co_await engine::waitForSeconds(seconds);
    toggler.UpdateUIAndEffects();
}

}  // namespace

void MobileEffectsToggler::log(const std::string& line) const {
    if (debugMode) engine::Debug::log(line);
}

void MobileEffectsToggler::awake() {
    savePath = engine::Files::join(engine::Application::persistentDataPath(), FILE_NAME);
    log("Путь к файлу эффектов: " + savePath);
    findScrollbar();
}

void MobileEffectsToggler::load() {
    if (!engine::Files::exists(savePath)) {
        // A missing file counts as a first run: the default is taken in memory and nothing is
        // written here.
        settings.effectsEnabled = enabledByDefault;
        log(std::string("Файл не найден → по умолчанию ") + trueFalse(settings.effectsEnabled));
        return;
    }
    const std::optional<std::string> text = engine::Files::readAll(savePath);
    EffectsSettingsData record;
    // A damaged file leaves the state as it was, and stays as it is until the next save.
    std::string error = "it cannot be read";
    if (!text || !engine::JsonRecord::readInto(record, *text, &error)) {
        engine::Debug::logWarning("The effects settings file " + savePath + " is damaged (" +
                                  error + "); the effects stay as they are");
        return;
    }
    settings = record;
    log(std::string("Загружено из файла: ") + trueFalse(settings.effectsEnabled));
}

// A reference that still holds is kept, so calling this again after a scene load adds no second
// listener. Otherwise the object named in fallbackName is tried before this object's own children.
void MobileEffectsToggler::findScrollbar() {
    if (effectsScrollbar) return;
    engine::Scrollbar* found = nullptr;
    if (SceneObject* named = SceneObject::find(fallbackName))
        found = named->getComponent<engine::Scrollbar>();
    if (!found) found = sceneObject().getComponentInChildren<engine::Scrollbar>(true);
    if (!found) {
        if (debugMode)
            engine::Debug::logError("❌ Scrollbar НЕ НАЙДЕН! Перетащи вручную в инспектор.");
        return;
    }
    effectsScrollbar = found;
    // This drops listeners that other code put on the bar too, leaving the one added next.
    found->onValueChanged.removeAllListeners();
    found->onValueChanged.addListener([this](float v) { OnSliderValueChanged(v); });
    log("✅ Scrollbar найден и слушатель подключён");
}

void MobileEffectsToggler::save() {
    std::string error;
    if (engine::Files::ensureFolder(engine::Application::persistentDataPath(), &error) &&
        engine::Files::writeAtomic(savePath, engine::JsonRecord::write(settings), &error))
        log(std::string("✅ СОХРАНЕНО: ") + trueFalse(settings.effectsEnabled));
}

// The flag must be set before this runs. If moving the bar calls OnSliderValueChanged(), that
// method finds the flag already equal and returns, so the two don't call each other in a loop.
void MobileEffectsToggler::UpdateUIAndEffects() {
    const bool on = settings.effectsEnabled;
    if (engine::Scrollbar* bar = effectsScrollbar.get()) {
        bar->setValue(on ? 1.0f : 0.0f);
        // Appended rather than joined with +: GCC 12 misjudges the bounds of the temporary.
        std::string line = "Ползунок принудительно установлен в: ";
        line += on ? '1' : '0';
        log(line);
    }
    for (const Ref<SceneObject>& object : effectsGameObjects)
        if (object) object->setActive(on);
    for (const Ref<engine::Behaviour>& script : effectsScripts)
        if (script) script->setEnabled(on);
    onEffectsStateChanged.invoke(on);
    log(std::string("Эффекты → ") + (on ? "ВКЛ" : "ВЫКЛ"));
}

void MobileEffectsToggler::SetEffectsEnabled(bool enabled) {
    settings.effectsEnabled = enabled;
    UpdateUIAndEffects();
    save();
}

void MobileEffectsToggler::OnSliderValueChanged(float value) {
    log("Ползунок изменён вручную: " + std::to_string(value));
    // Exactly 0.5 counts as off. Dragging from 0.2 to 0.6 switches on and moves the bar to 1;
    // going on from there to 0.8 changes no state and writes no file.
    const bool state = value > 0.5f;
    if (state == settings.effectsEnabled) return;
    settings.effectsEnabled = state;
    UpdateUIAndEffects();
    save();
}

void MobileEffectsToggler::updateAfter(float seconds) {
    startTask(callAfter(seconds, *this));
}

void MobileEffectsToggler::start() {
    load();
    updateAfter(0.05f);
}

void MobileEffectsToggler::onEnable() {
    sceneLoadedToken = engine::SceneManager::subscribeSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) {
            log("Сцена загружена: " + scene.name());
            findScrollbar();
            load();
            updateAfter(0.1f);
        });
}

void MobileEffectsToggler::onDisable() {
    engine::SceneManager::unsubscribeSceneLoaded(sceneLoadedToken);
    sceneLoadedToken = 0;
}

// Saves even when nothing was changed, so the default taken on a first run reaches the file here.
void MobileEffectsToggler::onApplicationQuit() {
    save();
}

const engine::MessageTable* MobileEffectsToggler::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("SetEffectsEnabled", &MobileEffectsToggler::SetEffectsEnabled)
            .add("OnSliderValueChanged", &MobileEffectsToggler::OnSliderValueChanged)
            .add("UpdateUIAndEffects", &MobileEffectsToggler::UpdateUIAndEffects);
    return &table;
}
