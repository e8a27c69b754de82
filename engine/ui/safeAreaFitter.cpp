/*
 * Clamps the platform's safe area to the screen and writes it as anchor fractions to the object's
 * rect transform. Enabling and the late update both run the same fit, which writes nothing when
 * the values already match.
 */
#include "engine/ui/safeAreaFitter.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/uiScreen.h"

namespace engine {

Rect SafeAreaFitter::safeArea() {
    const float w = static_cast<float>(UiScreen::width());
    const float h = static_cast<float>(UiScreen::height());
    const Rect area = Screen::safeArea();
    const float xmin = std::clamp(area.xMin(), 0.0f, w);
    const float ymin = std::clamp(area.yMin(), 0.0f, h);
    const float xmax = std::clamp(area.xMax(), 0.0f, w);
    const float ymax = std::clamp(area.yMax(), 0.0f, h);
    // NaN fails both tests as well.
    if (!(xmax > xmin) || !(ymax > ymin)) return Rect(0, 0, w, h);
    return Rect::fromMinMax(xmin, ymin, xmax, ymax);
}

void SafeAreaFitter::fit() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    const float w = static_cast<float>(UiScreen::width());
    const float h = static_cast<float>(UiScreen::height());
    // Leaves the anchors alone without a rect transform, and keeps the divisions below away from
    // zero.
    if (!rect || !(w > 0) || !(h > 0)) return;
    const Rect area = safeArea();
    // On a screen 2000 pixels high, an area from 100 to 1900 gives vertical anchors of 0.05 and
    // 0.95.
    const Vector2 min{area.xMin() / w, area.yMin() / h};
    const Vector2 max{area.xMax() / w, area.yMax() / h};
    if (rect->anchorMin == min && rect->anchorMax == max && rect->sizeDelta == Vector2::zero() &&
        rect->anchoredPosition == Vector2::zero())
        return;
    rect->anchorMin = min;
    rect->anchorMax = max;
    rect->sizeDelta = Vector2::zero();
    rect->anchoredPosition = Vector2::zero();
}

}  // namespace engine
