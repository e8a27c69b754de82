/*
 * Applies a quality level and stores it as its plain index, so the enum's values must keep to the
 * engine's level order. At start the level applied is the selected field; the stored number is
 * read back only by `LoadQualityLevel`.
 */
#include "src/mobile/settings/GraphicsManager.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/io/preferences.h"
#include "engine/render/qualitySettings.h"

const char* GraphicsManager::levelName(QualityLevel level) {
    switch (level) {
        case QualityLevel::VeryLow:
            return "VeryLow";
        case QualityLevel::Low:
            return "Low";
        case QualityLevel::Medium:
            return "Medium";
        case QualityLevel::High:
            return "High";
        case QualityLevel::VeryHigh:
            return "VeryHigh";
        case QualityLevel::Ultra:
            return "Ultra";
    }
    // Reached by a number outside the enum, which the cast in `LoadQualityLevel` can produce.
    return "?";
}

void GraphicsManager::SetQualityLevel(QualityLevel level) {
    engine::QualitySettings::setQualityLevel(static_cast<int>(level), true);
    engine::Debug::log(std::string("Graphics quality set to: ") + levelName(level));
}

void GraphicsManager::SaveQualityLevel(QualityLevel level) {
    engine::Preferences::setInt(graphicsKey, static_cast<int>(level));
    engine::Preferences::save();
}

void GraphicsManager::LoadQualityLevel() {
    if (!engine::Preferences::hasKey(graphicsKey)) return;
    selectedQualityLevel = static_cast<QualityLevel>(engine::Preferences::getInt(graphicsKey));
    SetQualityLevel(selectedQualityLevel);
}

void GraphicsManager::ApplyGraphicsSettings() {
    // The stored key is the sign of an earlier launch. With `saveGraphicsSettings` off this method
    // never writes it, so the level may be applied at each start.
    if (applyOnlyOnFirstLaunch && engine::Preferences::hasKey(graphicsKey)) return;
    SetQualityLevel(selectedQualityLevel);
    if (saveGraphicsSettings) SaveQualityLevel(selectedQualityLevel);
}
