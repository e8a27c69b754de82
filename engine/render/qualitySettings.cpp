/*
 * Reads and changes the quality state held by the render system: a table of levels, the chosen
 * index and a working copy of the values. Choosing a level overwrites the working copy, and the
 * single-value setters then adjust that copy alone. Anti-aliasing is the exception, as its change
 * can be parked in a pending field, where -1 means nothing is waiting.
 */
#include "engine/render/qualitySettings.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/renderSystem.h"

namespace engine {
namespace {

QualityState& state() {
    return RenderSystem::instance().quality;
}

// Indexed by enumerator value, so the order must match the enum declarations. The parse loops
// below also repeat the array lengths.
constexpr std::string_view kShadowNames[] = {"Disable", "HardOnly", "All"};
constexpr std::string_view kResolutionNames[] = {"Low", "Medium", "High", "VeryHigh"};

// Passes a valid index through silently. With six levels, 9 becomes 5 and -2 becomes 0, each with
// a warning that names the calling function.
int clampIndex(int index, const char* what) {
    int count = QualitySettings::levelCount();
    if (index >= 0 && index < count) return index;
    int clamped = std::clamp(index, 0, count - 1);
    Debug::logWarning(std::string(what) + ": quality level " + std::to_string(index) +
                      " is outside 0.." + std::to_string(count - 1) + "; using " +
                      std::to_string(clamped));
    return clamped;
}

}  // namespace

std::string_view shadowQualityName(ShadowQuality q) {
    return kShadowNames[int(q)];
}
std::string_view shadowResolutionName(ShadowResolution r) {
    return kResolutionNames[int(r)];
}

// The match is exact and case-sensitive. On failure `out` keeps its previous value, so a caller
// can preload a default.
bool parseShadowQuality(std::string_view name, ShadowQuality& out) {
    for (int i = 0; i < 3; ++i)
        if (kShadowNames[i] == name) {
            out = ShadowQuality(i);
            return true;
        }
    return false;
}

bool parseShadowResolution(std::string_view name, ShadowResolution& out) {
    for (int i = 0; i < 4; ++i)
        if (kResolutionNames[i] == name) {
            out = ShadowResolution(i);
            return true;
        }
    return false;
}

std::vector<QualityLevel> QualitySettings::defaultLevels() {
    // name, shadows, resolution, distance, cascades, vsync, lod bias, AA, pixel lights,
    // texture limit, anisotropic, soft particles, reflection probes.
    auto make = [](const char* name, ShadowQuality sh, ShadowResolution res, float dist,
                   int cascades, int vsync, float lod, int aa, int lights, int texLimit,
                   AnisotropicFiltering aniso, bool soft, bool probes, int budget) {
        // Fields not assigned below, such as maximumLODLevel, keep the struct's defaults in every
        // built-in level.
        QualityLevel l;
        l.name = name;
        l.shadows = sh;
        l.shadowResolution = res;
        l.shadowDistance = dist;
        l.shadowCascades = cascades;
        l.vSyncCount = vsync;
        l.lodBias = lod;
        l.antiAliasing = aa;
        l.pixelLightCount = lights;
        l.globalTextureMipmapLimit = texLimit;
        l.anisotropicFiltering = aniso;
        l.softParticles = soft;
        l.realtimeReflectionProbes = probes;
        l.particleRaycastBudget = budget;
        return l;
    };
    using S = ShadowQuality;
    using R = ShadowResolution;
    using A = AnisotropicFiltering;
    // The position in this list is the level index, and increaseLevel and decreaseLevel step
    // through it, so entries run from cheapest to most costly. Index 3, the initial level in
    // QualityState, is "High".
    return {
        make("Very Low", S::Disable, R::Low, 15, 1, 0, 0.3f, 0, 0, 1, A::Disable, false, false, 4),
        make("Low", S::Disable, R::Low, 20, 1, 0, 0.4f, 0, 0, 0, A::Disable, false, false, 16),
        make("Medium", S::HardOnly, R::Low, 20, 1, 1, 0.7f, 0, 1, 0, A::Enable, false, false, 64),
        make("High", S::All, R::Medium, 40, 2, 1, 1.0f, 0, 2, 0, A::Enable, false, true, 256),
        make("Very High", S::All, R::High, 70, 2, 1, 1.5f, 4, 3, 0, A::Enable, true, true, 1024),
        make("Ultra", S::All, R::High, 150, 4, 1, 2.0f, 4, 4, 0, A::Enable, true, true, 4096),
    };
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const auto& l : state().levels) out.push_back(l.name);
    return out;
}

int QualitySettings::levelCount() {
    return int(state().levels.size());
}
int QualitySettings::getQualityLevel() {
    return state().level;
}

void QualitySettings::setQualityLevel(int index, bool applyExpensiveChanges) {
    QualityState& s = state();
    // An empty table has no index to clamp to, so the state stays untouched.
    if (s.levels.empty()) return;
    index = clampIndex(index, "QualitySettings.setQualityLevel");
    // Must be read before the level's values are copied over it below.
    int keptAntiAliasing = s.current.antiAliasing;
    s.level = index;
    s.current = s.levels[index];
    if (applyExpensiveChanges) {
        s.pendingAntiAliasing = -1;
    } else if (s.current.antiAliasing != keptAntiAliasing) {
        // Going from "High" to "Ultra" without expensive changes leaves the current count at 0 and
        // records 4 as pending, while the other values switch at once.
        s.pendingAntiAliasing = s.current.antiAliasing;
        s.current.antiAliasing = keptAntiAliasing;
    }
}

void QualitySettings::increaseLevel(bool applyExpensiveChanges) {
    int l = getQualityLevel();
    // At the top level this does nothing, and checking here avoids the out-of-range warning.
    if (l + 1 < levelCount()) setQualityLevel(l + 1, applyExpensiveChanges);
}

void QualitySettings::decreaseLevel(bool applyExpensiveChanges) {
    int l = getQualityLevel();
    if (l > 0) setQualityLevel(l - 1, applyExpensiveChanges);
}

// Returns a reference into the table. Edits do not reach the current values until the level is set
// again, even if it is the active one.
QualityLevel& QualitySettings::level(int index) {
    return state().levels[clampIndex(index, "QualitySettings.level")];
}

// The working copy itself: writes through this reference take effect without the range limits the
// setters below apply.
QualityLevel& QualitySettings::current() {
    return state().current;
}

void QualitySettings::setShadowDistance(float d) {
    current().shadowDistance = std::max(d, 0.0f);
}
void QualitySettings::setVSyncCount(int count) {
    current().vSyncCount = std::clamp(count, 0, 4);
}
void QualitySettings::setLodBias(float bias) {
    current().lodBias = std::max(bias, 0.0f);
}

void QualitySettings::setAntiAliasing(int samples) {
    // Rounds down to a supported count: 6 gives 4, 16 gives 8, and negative input gives 0.
    int v = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
    current().antiAliasing = v;
    // An explicit choice replaces any value still waiting from an earlier level change.
    state().pendingAntiAliasing = -1;
}

void QualitySettings::setPixelLightCount(int count) {
    current().pixelLightCount = std::max(count, 0);
}

void QualitySettings::setGlobalTextureMipmapLimit(int limit) {
    current().globalTextureMipmapLimit = std::clamp(limit, 0, 14);
}

}  // namespace engine
