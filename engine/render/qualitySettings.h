// Graphics quality: a table of named levels, each a full set of values, and the current values.
// Choosing a level copies that level's values over the current ones (shadows included, so a
// setting made before the change is replaced by the level's). Individual values can be changed
// afterwards without touching the table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class AnisotropicFiltering { Disable, Enable, ForceEnable };

// Enumerator names as the game prints them ("Disable", "HardOnly", "All"; "Low" ... "VeryHigh").
std::string_view shadowQualityName(ShadowQuality quality);
std::string_view shadowResolutionName(ShadowResolution resolution);
bool parseShadowQuality(std::string_view name, ShadowQuality& out);
bool parseShadowResolution(std::string_view name, ShadowResolution& out);

struct QualityLevel {
    std::string name;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 40.0f;
    int shadowCascades = 2;
    int vSyncCount = 1;
    float lodBias = 1.0f;
    int maximumLODLevel = 0;
    int antiAliasing = 0;  // multisample count: 0, 2, 4 or 8
    int pixelLightCount = 2;
    int globalTextureMipmapLimit = 0;  // 0 full size, 1 half, 2 quarter ...
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    bool softParticles = false;
    bool realtimeReflectionProbes = false;
    bool billboardsFaceCameraPosition = false;
    int particleRaycastBudget = 256;
};

// The quality state of one engine (kept by its render system).
struct QualityState {
    std::vector<QualityLevel> levels;
    int level = 3;
    QualityLevel current;
    int pendingAntiAliasing = -1;  // set by a change without expensive changes
};

class QualitySettings {
  public:
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
    static std::vector<std::string> names();
    static int levelCount();
    static int getQualityLevel();
    // Copies the level's values over the current ones. An index outside the table is clamped
    // with a warning. Without expensive changes the anti-aliasing (which rebuilds the back
    // buffers) keeps its value until a later change that allows them.
    static void setQualityLevel(int index, bool applyExpensiveChanges = true);
    static void increaseLevel(bool applyExpensiveChanges = false);
    static void decreaseLevel(bool applyExpensiveChanges = false);
    // The table entry (editable, e.g. to rename or retune a level); clamped index.
    static QualityLevel& level(int index);

    // The current values.
    static QualityLevel& current();
    static ShadowQuality shadows() { return current().shadows; }
    static void setShadows(ShadowQuality q) { current().shadows = q; }
    static ShadowResolution shadowResolution() { return current().shadowResolution; }
    static void setShadowResolution(ShadowResolution r) { current().shadowResolution = r; }
    static float shadowDistance() { return current().shadowDistance; }
    static void setShadowDistance(float d);
    static int vSyncCount() { return current().vSyncCount; }
    // 0 (off) to 4; other values are clamped.
    static void setVSyncCount(int count);
    static float lodBias() { return current().lodBias; }
    static void setLodBias(float bias);
    static int antiAliasing() { return current().antiAliasing; }
    // 0, 2, 4 or 8; other values are rounded down to one of them (1 reads 0).
    static void setAntiAliasing(int samples);
    static int pixelLightCount() { return current().pixelLightCount; }
    static void setPixelLightCount(int count);
    static int globalTextureMipmapLimit() { return current().globalTextureMipmapLimit; }
    static void setGlobalTextureMipmapLimit(int limit);
    static AnisotropicFiltering anisotropicFiltering() { return current().anisotropicFiltering; }
    static void setAnisotropicFiltering(AnisotropicFiltering f) {
        current().anisotropicFiltering = f;
    }

    // The built-in table.
    static std::vector<QualityLevel> defaultLevels();
};

}  // namespace engine
