/*
 * Scales HUD elements and fades their groups from two values, which sliders change and which are
 * kept both in a small text file and in the preferences. `awake` claims the single live slot,
 * gathers the targets and loads the values; `start` then applies them and connects the sliders. A
 * slider change shows at once but is saved after a quiet spell, or early when the component is
 * disabled or destroyed or the application pauses or quits. A duplicate in the same scene marks
 * itself `removed` and stays out of all this.
 */
#include "src/mobile/settings/HUDCustomizationManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace {

// The one slot behind `Instance`, returned by reference so that `awake` and `onDestroy` can set
// it; null while no manager is live.
HUDCustomizationManager*& live() {
    static HUDCustomizationManager* instance = nullptr;
    return instance;
}

// Plain decimal notation with "." as the point, as short as it reads back.
std::string plain(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    float back = std::strtof(buffer, nullptr);
    // Nine significant digits restore any finite float, so the loop looks for the fewest that give
    // the same value: 0.1f is "0.100000001" with nine, but one digit, "0.1", already reads back
    // equal.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtof(buffer, nullptr) == back) break;
    }
    return buffer;
}

// For log lines: 1.25 becomes "1.250" and then "1.25"; 1 becomes "1.000", "1." and then "1".
std::string threeDecimals(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

bool blank(char c) {
    // The cast is needed because `isspace` is undefined for negative values, which non-ASCII bytes
    // have where `char` is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// `text` without the white space at either end.
std::string_view trim(std::string_view text) {
    std::size_t from = 0, to = text.size();
    while (from < to && blank(text[from])) ++from;
    while (to > from && blank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

// A finite number filling the whole of `text` (white space around it allowed).
bool parseFloat(std::string_view text, float& out) {
    // Copied because `strtof` needs a terminated string, which a view into a longer text is not.
    const std::string number(trim(text));
    if (number.empty()) return false;
    char* end = nullptr;
    out = std::strtof(number.c_str(), &end);
    // The end check turns down "1.2x"; the finite check turns down "inf" and "nan", which `strtof`
    // accepts.
    return end == number.c_str() + number.size() && std::isfinite(out);
}

int percent(float value) {
    // Rounded, so that a product just below a whole number does not show one percent less.
    return engine::Mathf::roundToInt(value * 100);
}

}  // namespace

HUDCustomizationManager* HUDCustomizationManager::Instance() {
    return live();
}

void HUDCustomizationManager::log(const std::string& line) const {
    if (showDebugInfo) engine::Debug::log(line);
}

std::string HUDCustomizationManager::backupPath() const {
    return engine::Application::persistentDataPath() + "/" + backupFileName;
}

void HUDCustomizationManager::awake() {
    if (HUDCustomizationManager* other = live(); other && other != this) {
        // Within one scene the earlier manager stays; one from another scene gives way to this
        // one.
        if (other->sceneObject().scene() == sceneObject().scene()) {
            // Set before the destruction, so callbacks that still arrive leave the live manager's
            // state alone.
            removed = true;
            engine::Object::destroy(this);
            return;
        }
        log("[HUDCustomizationManager] Обнаружен инстанс из сцены предыдущего уровня — передаю "
            "управление новому.");
    }
    live() = this;
    collectTargets();
    load();
}

void HUDCustomizationManager::collectTargets() {
    scaleItems.clear();
    initialScales.clear();
    targetGroups.clear();
    for (const Ref<engine::RectTransform>& target : customizationTargets) {
        engine::RectTransform* rect = target.get();
        if (!rect) continue;
        engine::CanvasGroup* group = rect->sceneObject().getComponent<engine::CanvasGroup>();
        // The fade works through a group, so a target without one is given one.
        if (!group) group = &rect->sceneObject().addComponent<engine::CanvasGroup>();
        targetGroups.push_back(group);
        // Scales the children in place of the target itself; a target with no children is scaled
        // directly.
        if (scaleTargetChildren && rect->childCount() > 0) {
            for (int i = 0; i < rect->childCount(); ++i)
                registerScaled(dynamic_cast<engine::RectTransform*>(rect->getChild(i)));
        } else {
            registerScaled(rect);
        }
    }
}

void HUDCustomizationManager::registerScaled(engine::RectTransform* element) {
    // Null comes from a child that is not a `RectTransform`. A repeated element keeps its first
    // recorded scale and is listed once.
    if (!element || initialScales.count(element)) return;
    initialScales[element] = element->localScale();
    scaleItems.push_back(element);
}

bool HUDCustomizationManager::TryLoadBackup(float& size, float& alpha) const {
    // Every failure leaves both outputs at 1.
    size = 1;
    alpha = 1;
    const std::string path = backupPath();
    if (!engine::Files::exists(path)) return false;
    std::error_code sizeError;
    // Checked before reading, so an oversized file is never loaded into memory. If the size itself
    // cannot be read, the read is still tried.
    if (const auto bytes = std::filesystem::file_size(path, sizeError);
        !sizeError && bytes > maxBackupBytes) {
        engine::Debug::logWarning("[HUDCustomizationManager] Backup-файл слишком большой (" +
                                  std::to_string(bytes) + " байт, допустимо не больше " +
                                  std::to_string(maxBackupBytes) + ") — не прочитан.");
        return false;
    }
    std::string error;
    const std::optional<std::string> text = engine::Files::readAll(path, &error);
    if (!text) {
        log("[HUDCustomizationManager] Не удалось прочитать backup-файл: " + error);
        return false;
    }
    std::string joined;
    if (!parseBackup(*text, size, alpha, &joined)) {
        size = 1;
        alpha = 1;
        if (showDebugInfo)
            engine::Debug::logWarning(
                "[HUDCustomizationManager] Backup-файл повреждён, содержимое: " + joined);
        return false;
    }
    return true;
}

bool HUDCustomizationManager::parseBackup(const std::string& text, float& size, float& alpha,
                                          std::string* joined) {
    // The parts joined again with "|" are the trimmed text itself.
    const std::string_view trimmed = trim(text);
    const std::size_t bar = trimmed.find('|');
    float s = 0, a = 0;
    // Exactly one bar with a number on each side: "1.2|0.8" passes, while "1.2", "|0.8" and
    // "1|2|3" fail.
    if (bar == std::string_view::npos || trimmed.find('|', bar + 1) != std::string_view::npos ||
        !parseFloat(trimmed.substr(0, bar), s) || !parseFloat(trimmed.substr(bar + 1), a)) {
        if (joined) *joined = std::string(trimmed);
        return false;
    }
    // Written only once both halves have parsed, so a failure leaves the caller's values
    // untouched.
    size = s;
    alpha = a;
    return true;
}

void HUDCustomizationManager::load() {
    using engine::Preferences;
    float size = 1, alpha = 1;
    // The file wins over the preferences, which are then brought into line with it. Values are
    // clamped because the file may hold numbers outside the present limits.
    if (TryLoadBackup(size, alpha)) {
        currentSize = std::clamp(size, minScale, maxScale);
        currentAlpha = std::clamp(alpha, minAlpha, maxAlpha);
        Preferences::setFloat(PREFS_SIZE, currentSize);
        Preferences::setFloat(PREFS_ALPHA, currentAlpha);
        Preferences::save();
        log("[HUDCustomizationManager] Загружено из backup-файла (источник истины, не зависит от "
            "очистки настроек): размер " +
            threeDecimals(currentSize) + ", прозрачность " + threeDecimals(currentAlpha) + ".");
        return;
    }
    // Both keys are needed; one alone counts as a first run. A damaged file also leads here, and
    // `Save` then replaces it.
    if (Preferences::hasKey(PREFS_SIZE) && Preferences::hasKey(PREFS_ALPHA)) {
        currentSize = std::clamp(Preferences::getFloat(PREFS_SIZE), minScale, maxScale);
        currentAlpha = std::clamp(Preferences::getFloat(PREFS_ALPHA), minAlpha, maxAlpha);
        Save();
        log("[HUDCustomizationManager] Backup-файла нет — восстановлено из настроек, файл создан: "
            "размер " +
            threeDecimals(currentSize) + ", прозрачность " + threeDecimals(currentAlpha) + ".");
        return;
    }
    // Clamped as well, since the limits may leave out 1.
    currentSize = std::clamp(1.0f, minScale, maxScale);
    currentAlpha = std::clamp(1.0f, minAlpha, maxAlpha);
    Save();
    log("[HUDCustomizationManager] Первый запуск — сохранены базовые настройки: размер " +
        threeDecimals(currentSize) + ", прозрачность " + threeDecimals(currentAlpha) + ".");
}

void HUDCustomizationManager::ApplyCustomization() {
    // Skips the walk over the elements when this size is already applied.
    if (!engine::Mathf::approximately(appliedSize, currentSize)) {
        for (const Ref<engine::RectTransform>& item : scaleItems) {
            auto it = initialScales.find(item.get());
            // Multiplies the recorded scale, not the current one, so repeated calls do not build
            // up: 0.5 at size 1.2 is 0.6 each time.
            if (item && it != initialScales.end()) item->setLocalScale(it->second * currentSize);
        }
        appliedSize = currentSize;
    }
    if (!engine::Mathf::approximately(appliedAlpha, currentAlpha)) {
        for (const Ref<engine::CanvasGroup>& group : targetGroups)
            if (group) group->alpha = currentAlpha;
        appliedAlpha = currentAlpha;
    }
    const auto show = [this](engine::Text* text, int value, int& last) {
        // Compares whole percents, so a slider move within the same percent does not rebuild the
        // text.
        if (!text || value == last) return;
        text->text = std::to_string(value) + (showPercentSign ? "%" : "");
        last = value;
    };
    show(sizeValueText.get(), percent(currentSize), lastSizePercent);
    show(alphaValueText.get(), percent(currentAlpha), lastAlphaPercent);
}

void HUDCustomizationManager::InitSliders() {
    if (engine::Slider* slider = sizeSlider.get()) {
        // Drops the earlier listener, so a second call does not leave two attached.
        if (sizeListenerAttached) slider->onValueChanged.removeListener(sizeListener);
        slider->setMinValue(minScale);
        slider->setMaxValue(maxScale);
        slider->setWholeNumbers(false);
        // Set silently, so showing the loaded value is not taken for a change.
        slider->setValueWithoutNotify(currentSize);
        sizeListener = slider->onValueChanged.addListener([this](float v) { OnSizeChanged(v); });
        sizeListenerAttached = true;
    }
    if (engine::Slider* slider = alphaSlider.get()) {
        if (alphaListenerAttached) slider->onValueChanged.removeListener(alphaListener);
        slider->setMinValue(minAlpha);
        slider->setMaxValue(maxAlpha);
        slider->setWholeNumbers(false);
        slider->setValueWithoutNotify(currentAlpha);
        alphaListener = slider->onValueChanged.addListener([this](float v) { OnAlphaChanged(v); });
        alphaListenerAttached = true;
    }
}

void HUDCustomizationManager::OnSizeChanged(float val) {
    if (isInitializing) return;
    val = std::clamp(val, minScale, maxScale);
    // Compared with the last accepted value, not the last event: from 1, a move to 1.0005 is
    // ignored, but slow steps still count once they add up to 0.001.
    if (std::fabs(val - currentSize) < 0.001f) return;
    currentSize = val;
    ApplyCustomization();
    requestSave();
}

void HUDCustomizationManager::OnAlphaChanged(float val) {
    if (isInitializing) return;
    val = std::clamp(val, minAlpha, maxAlpha);
    if (std::fabs(val - currentAlpha) < 0.001f) return;
    currentAlpha = val;
    ApplyCustomization();
    requestSave();
}

void HUDCustomizationManager::requestSave() {
    // Each change restarts the wait, so a drag across the slider ends in one write, not one for
    // each step.
    stopTask(pendingSaveRoutine);
    savePending = true;
    pendingSaveRoutine = startTask(debouncedSave());
}

engine::Task HUDCustomizationManager::debouncedSave() {
    co_await engine::waitForSeconds(saveDebounceSeconds);
    // Cleared before saving: the task is at its end, and a later flush must find nothing left to
    // write.
    pendingSaveRoutine = {};
    savePending = false;
    Save();
}

void HUDCustomizationManager::Save() {
    using engine::Preferences;
    // The preferences go first, so the values are still stored there if the file cannot be
    // written.
    Preferences::setFloat(PREFS_SIZE, currentSize);
    Preferences::setFloat(PREFS_ALPHA, currentAlpha);
    Preferences::save();
    std::string error;
    // The write is tried only if the folder is there; a failure of either is logged under
    // `showDebugInfo` and not passed on.
    if (!engine::Files::ensureFolder(engine::Application::persistentDataPath(), &error) ||
        !engine::Files::writeAtomic(backupPath(), plain(currentSize) + "|" + plain(currentAlpha),
                                    &error)) {
        log("[HUDCustomizationManager] Не удалось записать backup-файл: " + error);
        return;
    }
    log("[HUDCustomizationManager] Сохранено на диск: размер " + threeDecimals(currentSize) +
        ", прозрачность " + threeDecimals(currentAlpha) + ".");
}

void HUDCustomizationManager::FlushPendingSave() {
    if (!savePending) return;
    log("[HUDCustomizationManager] Досрочный сброс отложенного сохранения (панель "
        "закрыта/сцена сменилась/приложение свёрнуто до истечения debounce-таймера).");
    // Stops the timer first, so it cannot write a second time after this save.
    stopTask(pendingSaveRoutine);
    pendingSaveRoutine = {};
    savePending = false;
    Save();
}

void HUDCustomizationManager::ResetSettings() {
    currentSize = 1;
    currentAlpha = 1;
    // Saved at once, without the wait. A timer still running would only write the values current
    // when it ends.
    Save();
    ApplyCustomization();
    // Moved silently, so the reset does not come back through the slider callbacks.
    if (sizeSlider) sizeSlider->setValueWithoutNotify(currentSize);
    if (alphaSlider) alphaSlider->setValueWithoutNotify(currentAlpha);
    engine::Debug::log("[HUDCustomizationManager] Настройки сброшены.");
}

void HUDCustomizationManager::start() {
    if (removed) return;
    startTask(firstFrames());
}

engine::Task HUDCustomizationManager::firstFrames() {
    ApplyCustomization();
    InitSliders();
    // Until here the slider callbacks return at once, so setup cannot count as a player's change.
    isInitializing = false;
    co_await engine::nextFrame();
    ApplyCustomization();
}

void HUDCustomizationManager::onEnable() {
    if (removed) return;
    // The callback holds `this`, so `onDisable` has to end the subscription before the component
    // goes away.
    sceneLoadedToken = engine::SceneManager::subscribeSceneLoaded(
        [this](engine::Scene&, engine::LoadSceneMode) { ApplyCustomization(); });
}

void HUDCustomizationManager::onDisable() {
    if (removed) return;
    FlushPendingSave();
    engine::SceneManager::unsubscribeSceneLoaded(sceneLoadedToken);
    sceneLoadedToken = 0;
}

void HUDCustomizationManager::onApplicationPause(bool paused) {
    // A mobile system may end a paused application without a quit callback, so the pause is the
    // last sure moment to write.
    if (paused) FlushPendingSave();
}

void HUDCustomizationManager::onApplicationQuit() {
    FlushPendingSave();
}

void HUDCustomizationManager::onDestroy() {
    if (removed) return;
    FlushPendingSave();
    if (sizeListenerAttached && sizeSlider) sizeSlider->onValueChanged.removeListener(sizeListener);
    if (alphaListenerAttached && alphaSlider)
        alphaSlider->onValueChanged.removeListener(alphaListener);
    // After a handover the slot already belongs to the newer manager, and the old one must not
    // empty it.
    if (live() == this) live() = nullptr;
}
