/*
 * Derives one canvas scale from the component's settings and the current screen size or dpi. Each
 * mode puts its candidate in a shared local, and a single check at the end decides whether it is
 * usable. Nothing is stored, so every call answers for the screen as it is then.
 */
#include "engine/ui/canvasScaler.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/math/mathf.h"
#include "engine/ui/uiScreen.h"

namespace engine {

float CanvasScaler::computeScaleFactor() const {
    // Shared way out for bad settings: logs the reason with the object's name and yields 1.
    auto bad = [this](const std::string& what) {
        Debug::logWarning("CanvasScaler " + sceneObject().name() + ": " + what + ", using scale 1",
                          this);
        return 1.0f;
    };
    float scale = 1;
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            scale = scaleFactor;
            break;
        case ScaleMode::ScaleWithScreenSize: {
            // Written as !(x > 0) so that NaN is refused along with zero and negatives, before the
            // divisions below.
            if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0))
                return bad("reference resolution must be positive");
            const Vector2 screen = UiScreen::size();
            const float wr = screen.x / referenceResolution.x;
            const float hr = screen.y / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    const float match = Mathf::clamp01(matchWidthOrHeight);
                    // A 1600 x 600 screen against 800 x 600 has ratios 2 and 1, so logs 1 and 0;
                    // match 0.5 gives 2^0.5, about 1.41.
                    const float logScale = Mathf::lerp(std::log2(wr), std::log2(hr), match);
                    scale = std::exp2(logScale);
                    break;
                }
                case ScreenMatchMode::Expand:
                    scale = std::fmin(wr, hr);
                    break;
                case ScreenMatchMode::Shrink:
                    scale = std::fmax(wr, hr);
                    break;
            }
            break;
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = UiScreen::dpi() > 0 ? UiScreen::dpi() : fallbackScreenDPI;
            float perInch = 1;
            switch (physicalUnit) {
                case Unit::Centimeters:
                    perInch = 2.54f;
                    break;
                case Unit::Millimeters:
                    perInch = 25.4f;
                    break;
                case Unit::Inches:
                    perInch = 1;
                    break;
                case Unit::Points:
                    perInch = 72;
                    break;
                case Unit::Picas:
                    perInch = 6;
                    break;
            }
            // At 96 dpi a point gives 96 / 72, about 1.33 pixels.
            scale = dpi / perInch;
            break;
        }
    }
    // Catches what the modes let through, such as a scaleFactor of 0 or an Expand ratio of 0 on a
    // screen without width.
    if (!std::isfinite(scale) || scale <= 0)
        return bad("scale " + std::to_string(scale) + " is not positive");
    return scale;
}

}  // namespace engine
