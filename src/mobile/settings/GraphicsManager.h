// Sets the engine's quality level at start and stores it in "GraphicsQualityLevel".
#pragma once

#include "engine/core/behaviour.h"

class GraphicsManager : public engine::Behaviour {
  public:
    // The engine's quality level index.
    enum class QualityLevel { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4, Ultra = 5 };
    static constexpr const char* graphicsKey = "GraphicsQualityLevel";

    bool applyOnlyOnFirstLaunch = false;
    QualityLevel selectedQualityLevel = QualityLevel::High;
    bool saveGraphicsSettings = true;

    void start() override { ApplyGraphicsSettings(); }

    static void SetQualityLevel(QualityLevel level);
    static void SaveQualityLevel(QualityLevel level);
    void LoadQualityLevel();
    void ApplyGraphicsSettings();
    static const char* levelName(QualityLevel level);
};
