/*
 * Applies graphics options chosen by name or value to the engine's quality, screen and frame-rate
 * settings. Quality and resolution each keep a list in which choosing an entry clears the other
 * flags, sets its own and records its index. The windowed state later reads the recorded
 * resolution index to know which size to apply. The setters do nothing while
 * graphicSettingsEnabled is off.
 */
#include "src/ui/options/graphicQualitySettingsSystem.h"

#include <charconv>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/render/frameRate.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/screen.h"
#include "src/mobile/settings/MobileFpsLocker.h"

void graphicQualitySettingsSystem::print(const std::string& text) const {
    if (showDebugPrint) engine::Debug::log(text);
}

void graphicQualitySettingsSystem::setGraphicQualityValue(const std::string& newValue) {
    if (!graphicSettingsEnabled) return;
    // The loop stops at the first match, so with duplicate names only the first entry can be
    // chosen. An unknown name leaves the current setting as it was.
    int found = -1;
    for (size_t i = 0; i < qualitySettingInfoList.size() && found < 0; ++i)
        if (qualitySettingInfoList[i].Name == newValue) found = static_cast<int>(i);
    if (found < 0) {
        print("Quality Settings not found " + newValue);
        return;
    }
    qualitySettingInfo& entry = qualitySettingInfoList[static_cast<size_t>(found)];
    // Choosing the current entry again ends here, without touching the engine, raising events or
    // printing.
    if (entry.isCurrentSetting) return;
    for (qualitySettingInfo& other : qualitySettingInfoList) other.isCurrentSetting = false;
    entry.isCurrentSetting = true;
    currentSettingIndex = found;
    // The entry is marked current even if the engine already runs at its level; in that case
    // vertical sync, the frame rate and the entry's event are left alone.
    if (engine::QualitySettings::getQualityLevel() != entry.qualityValue) {
        engine::QualitySettings::setQualityLevel(entry.qualityValue);
        engine::QualitySettings::setVSyncCount(0);
        // A new level must not lift the phone's frame-rate cap.
        if (MobileFpsLocker* locker = MobileFpsLocker::Instance()) {
            const int index = locker->GetCurrentIndexCached();
            // Only indexes 0 to 3 are looked up in FPS_VALUES. Any other index gives 0, and a
            // value below 1 becomes a target of 300: index -1 gives 0, then 300, while an entry of
            // 60 stays 60.
            const int allowed =
                index >= 0 && index < 4 ? MobileFpsLocker::FPS_VALUES[size_t(index)] : 0;
            engine::FrameRate::setTargetFrameRate(allowed < 1 ? 300 : allowed);
        }
        if (entry.useEventsOnStateChange) entry.eventOnStateChange.invoke();
    }
    print("Quality Settings configured as " + entry.Name);
}

void graphicQualitySettingsSystem::setScreenResolution(const std::string& newValue) {
    if (!graphicSettingsEnabled) return;
    int found = -1;
    for (size_t i = 0; i < resolutionSettingInfoList.size() && found < 0; ++i)
        if (resolutionSettingInfoList[i].Name == newValue) found = static_cast<int>(i);
    if (found < 0) {
        print("Resolution Settings not found " + newValue);
        return;
    }
    resolutionSettingInfo& entry = resolutionSettingInfoList[static_cast<size_t>(found)];
    if (entry.isCurrentSetting) return;
    for (resolutionSettingInfo& other : resolutionSettingInfoList) other.isCurrentSetting = false;
    entry.isCurrentSetting = true;
    currentResolutionIndex = found;
    // The sizes are stored as vector components and the cast drops any fraction, so 1920.0 becomes
    // 1920.
    const int width = static_cast<int>(entry.resolutionValues.x);
    const int height = static_cast<int>(entry.resolutionValues.y);
    // The last argument asks for full screen, so a change of size also leaves windowed mode. When
    // the size already matches, the window mode stays as it is. The events below are raised in
    // both cases.
    if (engine::Screen::width() != width || engine::Screen::height() != height)
        engine::Screen::setResolution(width, height, true);
    if (entry.useEventsOnStateChange) entry.eventOnStateChange.invoke();
    if (useEventsOnResolutionChange) eventOnResolutionChange.invoke();
    print("Resolution Settings configured as " + entry.Name);
}

void graphicQualitySettingsSystem::setGameWindowedState(bool state) {
    if (!graphicSettingsEnabled || !canChangeGameWindowedStateEnabled) return;
    // Despite the method's name, a state of true means full screen. The switch needs a valid
    // current resolution, because the size is passed along with the mode; with no such entry the
    // screen is left unchanged.
    if (state != engine::Screen::fullScreen() && currentResolutionIndex >= 0 &&
        currentResolutionIndex < static_cast<int>(resolutionSettingInfoList.size())) {
        const Vector2 size =
            resolutionSettingInfoList[static_cast<size_t>(currentResolutionIndex)].resolutionValues;
        engine::Screen::setResolution(static_cast<int>(size.x), static_cast<int>(size.y), state);
    }
    print(std::string("Windowed Settings configured as ") + (state ? "True" : "False"));
}

void graphicQualitySettingsSystem::setAntiAliasingState(const std::string& valueString) {
    int value = 0;
    const char* end = valueString.data() + valueString.size();
    const auto [ptr, error] = std::from_chars(valueString.data(), end, value);
    // The whole string must be a number: "4" is applied, while "", "4x" and " 4" are ignored
    // without a message.
    if (error == std::errc() && ptr == end) setAntiAliasingState(value);
}

void graphicQualitySettingsSystem::setAntiAliasingState(int newValue) {
    if (!graphicSettingsEnabled || !canChangeAntiAliasingEnabled) return;
    if (engine::QualitySettings::antiAliasing() != newValue)
        engine::QualitySettings::setAntiAliasing(newValue);
    print("AntiAliasing Settings configured as " + std::to_string(newValue));
}

const engine::MessageTable* graphicQualitySettingsSystem::messageTable() const {
    using self = graphicQualitySettingsSystem;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setGraphicQualityValue", &self::setGraphicQualityValue)
            .add("setScreenResolution", &self::setScreenResolution)
            .add("setGameWindowedState", &self::setGameWindowedState);
    return &table;
}
