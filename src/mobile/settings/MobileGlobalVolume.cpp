/*
 * Turns a slider position into the game's loudness and keeps the position in a JSON file. A
 * position is clamped to the allowed range, bent by a curve, scaled for the platform and sent
 * either to the mixer in decibels or to the audio listener. The record, path, platform and last
 * applied value are shared by all instances, so a new scene's component goes on from memory
 * instead of reading the file again. awake() prepares the path and platform before it loads and
 * applies; the slider is set up in start() and given its value two frames later. Changes are saved
 * after a delay, or sooner on pause or quit.
 */
#include "src/mobile/settings/MobileGlobalVolume.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audioListener.h"
#include "engine/audio/audioMixer.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/jsonRecord.h"
#include "engine/ui/slider.h"
#include "src/ui/options/playerOptionsEditorSystem.h"

namespace {

// The lowest position used in place of zero, which has no logarithm. It equals -80 dB, the bottom
// of the range sent to the mixer.
constexpr float kLowest = 0.0001f;

struct SharedVolume {
    std::optional<VolumeSettingsData> settings;
    bool settingsLoaded = false;
    // Far outside the range of real volumes, so the first ApplyVolume() is not skipped as too
    // small a change.
    float lastAppliedVolume = -999;
    std::string cachedSavePath;
    MobileGlobalVolume::Platform currentPlatform = MobileGlobalVolume::Platform::Unknown;
    bool platformDetected = false;
};

SharedVolume& shared() {
    static SharedVolume state;
    return state;
}

// Text longer than 31 characters is cut off, not written past the buffer.
std::string fixed(float value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace

// Forgets everything shared, including the path and platform. Until the next awake() loads a
// record, the methods that change, apply or save the volume return without doing anything.
void MobileGlobalVolume::ResetSettingsCache() {
    shared() = SharedVolume{};
}

float MobileGlobalVolume::lastApplied() {
    return shared().lastAppliedVolume;
}

MobileGlobalVolume::Platform MobileGlobalVolume::currentPlatformValue() {
    return shared().currentPlatform;
}

const std::optional<VolumeSettingsData>& MobileGlobalVolume::sharedRecord() {
    return shared().settings;
}

void MobileGlobalVolume::log(const std::string& line) const {
    if (debugMode) engine::Debug::log(line);
}

// The cap depends on the flag in the loaded record, not on the component's default for it; with no
// record the limit is 1.
float MobileGlobalVolume::CurrentMaxVolume() const {
    const auto& settings = shared().settings;
    return settings && settings->limitMaxVolume ? safeMaxVolume : 1.0f;
}

float MobileGlobalVolume::PlatformMultiplier() const {
    switch (shared().currentPlatform) {
        case Platform::Android:
            return androidVolumeMultiplier;
        case Platform::iOS:
            return iosVolumeMultiplier;
        case Platform::PC:
            return pcVolumeMultiplier;
        case Platform::Unknown:
            break;
    }
    return 1;
}

float MobileGlobalVolume::ApplyVolumeCurve(float x) const {
    x = std::clamp(x, 0.0f, 1.0f);
    if (useVolumeCurve && volumeCurve.length() > 0) return volumeCurve.evaluate(x);
    const Platform platform = shared().currentPlatform;
    if (platform == Platform::Android || platform == Platform::iOS)
        return std::pow(std::max(x, kLowest), std::clamp(mobilePerceptualExponent, 2.0f, 4.0f));
    return x * x;
}

void MobileGlobalVolume::ApplyVolume(float position) {
    SharedVolume& s = shared();
    if (!s.settings) return;
    // std::clamp needs its lower bound not to exceed the upper one, so safeMaxVolume must be at
    // least kLowest.
    position = std::clamp(position, kLowest, CurrentMaxVolume());
    const float curved = ApplyVolumeCurve(position);
    // Compares curved values, before the platform's factor. With the square curve, going from 0.5
    // to 0.504 changes 0.25 to 0.254 and is skipped, while 0.51 gives 0.260 and is applied. The
    // comparison is with the last value applied, so small steps add up until one passes.
    if (std::fabs(curved - s.lastAppliedVolume) <= 0.005f) return;
    s.lastAppliedVolume = curved;
    if (useAudioMixer && masterMixer) {
        // Adding decibels multiplies the factors: a curved value of 0.25 is about -12 dB, and a
        // multiplier of 0.5 takes off 6 more, giving -18. The upper limit of 0 dB means a
        // multiplier above 1 can't boost past full level.
        const float dB = std::clamp(20 * std::log10(std::max(curved, kLowest)) +
                                        20 * std::log10(std::max(PlatformMultiplier(), kLowest)),
                                    -80.0f, 0.0f);
        masterMixer->setFloat(mixerParameterName, dB);
        log("[Volume] Mixer: slider=" + fixed(position, 3) + " curved=" + fixed(curved, 3) + " → " +
            fixed(dB, 1) + " dB");
        // With a mixer in use the listener's own volume is left alone, so the platform's factor is
        // not applied twice.
        return;
    }
    const float volume = std::clamp(curved * PlatformMultiplier(), 0.0f, 1.0f);
    engine::AudioListener::setVolume(volume);
    log("[Volume] Listener: slider=" + fixed(position, 3) + " curved=" + fixed(curved, 3) + " × " +
        fixed(PlatformMultiplier(), 2) + " = " + fixed(volume, 3));
}

// Forgets the last applied value first, so the output is set even when the position has not
// changed, as in a new scene.
void MobileGlobalVolume::ApplyVolumeImmediate(float position) {
    shared().lastAppliedVolume = -999;
    ApplyVolume(position);
}

// The entry for the options screen, which does nothing unless integration is on. The clamped value
// is what gets stored and shown, and the slider is moved without notifying so that it does not
// report the change back.
void MobileGlobalVolume::SetVolumeFromOptionsSystem(float sliderValue) {
    SharedVolume& s = shared();
    if (!integrateWithOptionsSystem || !s.settings) return;
    const float value = std::clamp(sliderValue, kLowest, CurrentMaxVolume());
    s.settings->masterVolume = value;
    ApplyVolume(value);
    if (engine::Slider* slider = volumeSlider.get()) slider->setValueWithoutNotify(value);
    ScheduleSave();
    log("[Volume] From the options: " + fixed(sliderValue, 3) + " → listener " +
        fixed(engine::AudioListener::volume(), 3));
}

// The direct route, attached to the slider only when integration is off. The slider itself is not
// moved, even when the cap lowers the stored value.
void MobileGlobalVolume::OnSliderValueChanged(float value) {
    SharedVolume& s = shared();
    if (!s.settings) return;
    s.settings->masterVolume = std::clamp(value, kLowest, CurrentMaxVolume());
    ApplyVolume(s.settings->masterVolume);
    ScheduleSave();
}

float MobileGlobalVolume::GetCurrentVolume() const {
    const auto& settings = shared().settings;
    return settings ? settings->masterVolume : defaultStartVolume;
}

// Each change restarts the countdown, so dragging the slider writes the file once, after
// SAVE_DELAY without a change. The dirty flag lets a pause save at once instead of waiting.
void MobileGlobalVolume::ScheduleSave() {
    settingsDirty = true;
    stopTask(pendingSave);
    pendingSave = startTask(delayedSave());
}

engine::Task MobileGlobalVolume::delayedSave() {
    // Waits in real time, so a game paused through its time scale still saves.
    co_await engine::waitForSecondsRealtime(SAVE_DELAY);
    SaveSettings();
    pendingSave = {};
}

void MobileGlobalVolume::SaveSettings() {
    SharedVolume& s = shared();
    if (!s.settings || s.cachedSavePath.empty()) return;
    std::string error;
    const std::string folder = engine::Application::persistentDataPath();
    if (!engine::Files::ensureFolder(folder, &error) ||
        !engine::Files::writeAtomic(s.cachedSavePath, engine::JsonRecord::write(*s.settings),
                                    &error)) {
        // Still dirty: the next pause or quit tries again.
        if (debugMode) engine::Debug::logError("[Volume] Ошибка сохранения: " + error);
        return;
    }
    settingsDirty = false;
    log("[Volume] Сохранено: " + fixed(s.settings->masterVolume, 3));
}

// Also resets the last applied value, so the default is sent out by the next ApplyVolume()
// whatever was playing before.
void MobileGlobalVolume::SetDefaults() {
    SharedVolume& s = shared();
    if (!s.settings) s.settings = VolumeSettingsData{};
    s.settings->masterVolume = defaultStartVolume;
    s.settings->limitMaxVolume = limitMaxVolumeByDefault;
    s.lastAppliedVolume = -999;
}

void MobileGlobalVolume::LoadSettings() {
    SharedVolume& s = shared();
    // SetDefaults() and SaveSettings() below work on this record, and the save would return early
    // without one.
    if (!s.settings) s.settings = VolumeSettingsData{};
    if (!engine::Files::exists(s.cachedSavePath)) {
        // On a first run the defaults are written straight away, so the next run finds a file.
        SetDefaults();
        SaveSettings();
        log("[Volume] Первый запуск → " + fixed(defaultStartVolume, 1));
        return;
    }
    std::string error;
    const std::optional<std::string> text = engine::Files::readAll(s.cachedSavePath, &error);
    // Read into a local record first, so a file that fails halfway leaves nothing of itself in the
    // shared one.
    VolumeSettingsData read;
    if (text && engine::JsonRecord::readInto(read, *text, &error)) {
        // Limited to 1 and not to CurrentMaxVolume(), which would still look at the old record's
        // flag. The cap from the file takes effect when the volume is applied. A stored 0 becomes
        // 0.0001.
        read.masterVolume = std::clamp(read.masterVolume, kLowest, 1.0f);
        s.settings = read;
        log("[Volume] Загружено: " + fixed(read.masterVolume, 3));
        return;
    }
    // A damaged file gives the defaults for this run; the next save rewrites it.
    if (debugMode) engine::Debug::logError("[Volume] Ошибка загрузки: " + error);
    engine::Debug::logWarning("The volume settings file " + s.cachedSavePath + " is damaged (" +
                              error + "); the volume starts at its default");
    SetDefaults();
}

void MobileGlobalVolume::awake() {
    SharedVolume& s = shared();
    if (s.cachedSavePath.empty())
        s.cachedSavePath =
            engine::Files::join(engine::Application::persistentDataPath(), FILE_NAME);
    // Must come before the volume is applied below, because both the curve and the multiplier
    // depend on the platform.
    if (!s.platformDetected) {
        // The phone build: the platform the game is told it runs on.
        switch (engine::Application::platform()) {
            case engine::Platform::Android:
                s.currentPlatform = Platform::Android;
                break;
            case engine::Platform::IOS:
                s.currentPlatform = Platform::iOS;
                break;
            case engine::Platform::Desktop:
                s.currentPlatform = Platform::PC;
                break;
        }
        s.platformDetected = true;
        log(std::string("[Volume] Платформа: ") +
            std::string(engine::Application::platformName(engine::Application::platform())));
    }
    // The file is read once per run. Reading it again in a later scene could bring back an older
    // volume while a delayed save is still waiting.
    if (!s.settingsLoaded) {
        LoadSettings();
        s.settingsLoaded = true;
        log("[Volume] Первая загрузка из файла.");
    } else {
        log("[Volume] Новая сцена — из памяти: " + fixed(GetCurrentVolume(), 3));
    }
    ApplyVolumeImmediate(GetCurrentVolume());
}

void MobileGlobalVolume::start() {
    FindAndSetupSlider();
    startTask(synchroniseSlider());
}

void MobileGlobalVolume::FindAndSetupSlider() {
    // An assigned slider is kept; then the named object is tried, then this object's children.
    if (!volumeSlider) {
        if (!sliderNameFallback.empty())
            if (SceneObject* named = SceneObject::find(sliderNameFallback))
                volumeSlider = named->getComponent<engine::Slider>();
        if (!volumeSlider)
            volumeSlider = sceneObject().getComponentInChildren<engine::Slider>(true);
    }
    engine::Slider* slider = volumeSlider.get();
    if (!slider) {
        if (debugMode) engine::Debug::logWarning("[Volume] Slider не найден.");
        return;
    }
    slider->setMinValue(kLowest);
    // The range goes up to 1 even when a lower cap is on; the cap is applied to the value when it
    // is handled.
    slider->setMaxValue(1);
    const bool direct = !integrateWithOptionsSystem;
    if (direct) {
        // Removes the slider's other listeners as well, so in direct mode this component alone
        // answers to it.
        slider->onValueChanged.removeAllListeners();
        sliderListener =
            slider->onValueChanged.addListener([this](float v) { OnSliderValueChanged(v); });
    }
    log(std::string("[Volume] Slider настроен. Прямая подписка: ") + (direct ? "True" : "False"));
}

// Values that other code gives the slider in the first two frames are overwritten here with the
// stored one.
engine::Task MobileGlobalVolume::synchroniseSlider() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    SharedVolume& s = shared();
    if (!s.settings) co_return;
    const float value = std::clamp(s.settings->masterVolume, kLowest, CurrentMaxVolume());
    if (engine::Slider* slider = volumeSlider.get()) slider->setValueWithoutNotify(value);
    // The options keep their own copy of the value, so the entry that uses this same slider object
    // is updated too; otherwise it would still hold the old number.
    if (integrateWithOptionsSystem && optionsSystem)
        for (playerOptionsEditorInfo::optionInfo& option : optionsSystem->optionInfoList)
            if (option.optionEnabled && option.useSlider && option.slider &&
                option.slider.get() == volumeSlider.get()) {
                option.currentSliderValue = value;
                option.slider->setValueWithoutNotify(value);
                break;
            }
    // A drawn curve that ends at 0.8, for example, would keep a full slider at 0.8 before the
    // platform's factor.
    if (useVolumeCurve && volumeCurve.length() > 0 && volumeCurve.evaluate(1) < 0.9f)
        engine::Debug::logWarning(
            "[Volume] Кривая при X=1.0 даёт Y=" + fixed(volumeCurve.evaluate(1), 2) +
            ". Это режет максимальную громкость! Поставь правую точку "
            "кривой Y=1.0, или выключи Use Volume Curve.");
    ApplyVolumeImmediate(s.settings->masterVolume);
    log("[Volume] Slider synchronised: " + fixed(value, 3) + " → listener " +
        fixed(engine::AudioListener::volume(), 3));
}

void MobileGlobalVolume::onApplicationPause(bool paused) {
    // A phone may end a paused app without a quit call, so unsaved changes are written now.
    if (paused && settingsDirty) SaveSettings();
}

void MobileGlobalVolume::onApplicationQuit() {
    SaveSettings();
}

const engine::MessageTable* MobileGlobalVolume::messageTable() const {
    // Built once, on the first call, from the base class's entries plus these. The strings are
    // what callers by name must use, so renaming a method does not change them.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("SetVolumeFromSettings", &MobileGlobalVolume::SetVolumeFromSettings)
            .add("OnSliderValueChanged", &MobileGlobalVolume::OnSliderValueChanged);
    return &table;
}
